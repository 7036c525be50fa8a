#pragma once

#include "FW2/Core/Level/Badges/BonusView.h"
#include "FW2/Core/Level/Pests/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Quill::Engine {
class FeedbackPlayer;
class WorldSkeleton;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// Tells content whether a pest wears one of its female skins, so that it can sound like it.
class PestViewSkinEvaluator final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PestViewSkinEvaluator>& type);

    const std::string& CurrentSkin() const { return _currentSkin; }
    /// Any skin that is not listed as female counts as male.
    void EvaluateSkin();

private:
    Handle<WorldSkeleton> _skeletonAnimation;
    std::vector<std::string> _maleSkinNames;
    std::vector<std::string> _femaleSkinNames;
    Event<> _onMaleSkin;
    Event<> _onFemaleSkin;
    Event<> _onStart;
    std::string _currentSkin;
};

/// Makes a scale effect last as long as the pest's config says its speed is, so that a pest that appears out of thin
/// air grows at its own pace.
class SetPestMovementSpeedAsScaleFeedbackDuration final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SetPestMovementSpeedAsScaleFeedbackDuration>& type);

    void SetFeedbackDuration(const Handle<IPest>& pest);

private:
    Handle<FeedbackPlayer> _feedbackPlayer;
};

/// Shows the coins an earnings thief has taken, once it has.
class EarningsStolenView final : public BonusView {
public:
    static void Describe(TypeBuilder<EarningsStolenView>& type);

    void OnStealerPhaseChanged(const Handle<StealerBehaviour>& stealer);
};

} // namespace Quill::FW2
