#pragma once

#include "FW2/Core/Economy/Containers/Requirement.h"
#include "FW2/Core/Rules/Progression/RequirementEvaluator.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <optional>

namespace Quill::FW2 {

class AdPresenter;

/// Shows an interstitial advertisement of the game's own accord, when the player's save allows one.
///
/// One is due once the save's waiting time and level count are used up, unless forced advertisements were switched
/// off for good. `ForcedAdCountdown` uses them up.
class ForcedAdPresenter final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ForcedAdPresenter>& type);

    using AvailabilityRequirementDefinition = RequirementDefinition;

    /// Whether a forced advertisement may show now, besides the requirements given.
    class ForcedAdEvaluator final : public RequirementEvaluator {
    public:
        using RequirementEvaluator::Evaluate;

        bool Evaluate(const RequirementList& requirements) const override;
    };

    /// Starts the show and does not wait for it.
    void TryPresentForcedAd();

private:
    Ref<RequirementEvaluator> _evaluator;
    RequirementList _availabilityRequirements;
    Handle<AdPresenter> _adPresenter;
};

/// Makes the player wait the configured time and levels after a forced advertisement.
class ForcedAdResetter final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ForcedAdResetter>& type);

    void ResetForcedAdTimer();
};

/// Uses up the save's waiting time and level count as the player plays: each level left takes one off the count and
/// the time it was open off the waiting time, neither below zero. Without it no forced advertisement would follow the
/// first.
class ForcedAdCountdown final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ForcedAdCountdown>& type);

    /// A level has opened: its time counts from now.
    void StartLevel();
    /// The level has been left, won, lost or quit.
    void CountLevel();

private:
    std::optional<double> _levelStartedAt;
};

/// Switches forced advertisements off for good once the player has bought something.
class ForcedAdDisabler final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ForcedAdDisabler>& type);

    void TryDisableForcedAds();
    void TryDisableForcedAds(const Ref<IPlayerSaveData>& playerSaveData);
};

} // namespace Quill::FW2
