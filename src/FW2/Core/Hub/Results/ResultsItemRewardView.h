#pragma once

#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Widgets/Windows/CardItemContainerView.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

#include <string>

namespace Quill::FW2 {

class ResourceAnimator;
class ResultsController;
class TooltipSource;

/// A reward's key up to its first "_", which names its animator: "coin_c01" flies as "coin".
std::string AnimatorIdOfKey(const std::string& key);

/// A results card of one resource reward: its icon, its amount, a tooltip, and the icons that fly from it.
class ResultsItemRewardView : public CardItemContainerView {
public:
    static void Describe(TypeBuilder<ResultsItemRewardView>& type);

    void AssignRewardConfig(const Ref<IRewardConfig>& config);
    void LocalizeTooltip(const Ref<IRewardConfig>& config);
    /// How many icons fly; the animator caps it at its pool.
    void SetResourceFlyCount(int count, const std::string& resourceID);
    /// Called by content, typically as the card hides.
    void AnimateReward(const std::string& resourceID);
    void AssignStartAnimateValueListener(const std::string& resourceID, const Action<float>& listener);
    void AssignOnFirstResourceAnimateValueListener(const std::string& resourceID,
                                                   const Action<Handle<SceneObject>>& listener);
    /// The tooltip toggles a frame after each tap of the card.
    void AssignResolver(const Handle<ResultsController>& resultsController);

    /// The animator id of the card's resource; empty until a resource reward is assigned.
    const std::string& ResourceId() const { return id; }
    const Handle<ResourceAnimator>& GetResourceAnimator() const { return _resourceAnimator; }

protected:
    std::string AnimatorId(const std::string& resourceID) const;

    Handle<ResourceAnimator> _resourceAnimator;
    Handle<UIButton> _button;
    Handle<TooltipSource> _tooltip;
    Handle<Engine::Text> _tooltipText;
    // Named as content knows it.
    std::string id;

private:
    Subscriptions _subscriptions;
};

} // namespace Quill::FW2
