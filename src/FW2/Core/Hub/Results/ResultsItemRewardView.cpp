/*
 * Fills a reward card from its config and ties it to the animator that sends its icons flying.
 * AssignRewardConfig derives an animator id from the reward's key and keeps it in `id`;
 * SetResourceFlyCount and AnimateReward reach the same animator entry through AnimatorId, so the
 * config should be assigned before them. The listener methods use the id they are given unchanged.
 * Listeners and the click handler are all held in `_subscriptions`.
 */
#include "FW2/Core/Hub/Results/ResultsItemRewardView.h"

#include "Engine/Core/Strings/Strings.h"
#include "FW2/Core/Economy/Resources/ResourceConfig.h"
#include "FW2/Core/Economy/Rewards/RewardConfig.h"
#include "FW2/Core/Hub/Results/ResultsController.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "FW2/Core/Widgets/Tooltips/TooltipSource.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

QUILL_REGISTER(ResultsItemRewardView, CardItemContainerView);

std::string AnimatorIdOfKey(const std::string& key) {
    // Only the first underscore counts: "gem_a_b" gives "gem", a key without one is returned
    // whole, and a key that starts with one gives an empty id.
    const std::size_t underscore = key.find('_');
    return underscore == std::string::npos ? key : key.substr(0, underscore);
}

void ResultsItemRewardView::Describe(TypeBuilder<ResultsItemRewardView>& type) {
    type.Field<&ResultsItemRewardView::_resourceAnimator>("resourceAnimator")
        .Field<&ResultsItemRewardView::_button>("button")
        .Field<&ResultsItemRewardView::_tooltip>("tooltip")
        .Field<&ResultsItemRewardView::_tooltipText>("tooltipText")
        .Method<&ResultsItemRewardView::AnimateReward>("AnimateReward");
}

void ResultsItemRewardView::AssignRewardConfig(const Ref<IRewardConfig>& config) {
    if (!config) {
        return;
    }
    // Done before the resource check, so a reward whose content is not a ResourceConfig still gets
    // its tooltip text, while its icon, flier and `id` are left as they were.
    LocalizeTooltip(config);
    const Ref<ResourceConfig> resource = config->Content().As<ResourceConfig>();
    if (!resource) {
        return;
    }
    const auto skin = resource->GetDefaultSkin();
    AssetReference icon;
    if (skin && skin->TryGetAssetForType(Constants::ResourceAssetType::ResultsRewardIcon, icon)) {
        LoadIconAsset(icon);
    }
    const std::string animatorId = AnimatorIdOfKey(config->Key());
    AssetReference flier;
    // The flier is registered under the same id that is stored below, which is how later calls
    // find it.
    if (_resourceAnimator && skin && skin->TryGetAssetForType(Constants::ResourceAssetType::FlierIcon, flier)) {
        _resourceAnimator->AssignResource(animatorId, flier);
    }
    // Set even when the skin has no icon or flier, since AnimatorId depends on it.
    id = animatorId;
}

void ResultsItemRewardView::LocalizeTooltip(const Ref<IRewardConfig>& config) {
    if (!_tooltipText || !config) {
        return;
    }
    const std::string displayType = config->DisplayType();
    // An empty display type keeps the text already in the tooltip.
    if (!displayType.empty()) {
        _tooltipText->SetText(displayType);
    }
}

std::string ResultsItemRewardView::AnimatorId(const std::string& resourceID) const {
    // The assigned id wins over the argument: after a config with key "coin_c01", any argument
    // gives "coin". Without a config, "Coin" is lowered to "coin".
    return id.empty() ? ToLower(resourceID) : id;
}

void ResultsItemRewardView::SetResourceFlyCount(int count, const std::string& resourceID) {
    const std::string animatorId = AnimatorId(resourceID);
    // The id is empty only when no id was assigned and the argument is empty too; there is then no
    // entry to set.
    if (_resourceAnimator && !animatorId.empty()) {
        _resourceAnimator->SetAmountToAnimate(animatorId, count);
    }
}

void ResultsItemRewardView::AnimateReward(const std::string& resourceID) {
    if (_resourceAnimator) {
        _resourceAnimator->SpawnResource(AnimatorId(resourceID));
    }
}

void ResultsItemRewardView::AssignStartAnimateValueListener(const std::string& resourceID,
                                                            const Action<float>& listener) {
    if (_resourceAnimator) {
        // The id goes in as given, with neither the lowering nor the fallback of AnimatorId, so it
        // must already match the animator's own id.
        _subscriptions += _resourceAnimator->AddOnStartAnimateValue(resourceID, this, listener);
    }
}

void ResultsItemRewardView::AssignOnFirstResourceAnimateValueListener(const std::string& resourceID,
                                                                      const Action<Handle<SceneObject>>& listener) {
    if (_resourceAnimator) {
        _subscriptions += _resourceAnimator->AddOnFirstResourceReachTargetListener(resourceID, this, listener);
    }
}

void ResultsItemRewardView::AssignResolver(const Handle<ResultsController>& resultsController) {
    if (!_button || !resultsController) {
        return;
    }
    _button->OnClick().AddResolver(resultsController);
    // The handler captures this copy by value, because it runs after this call has returned, when
    // the referenced argument may be gone.
    const Handle<ResultsController> controller = resultsController;
    _subscriptions +=
        _button->OnClickAsObservable().Subscribe(this, [this, controller](const Ref<UIButtonClickEvent>& click) {
            // The toggle is handed to the controller as a callback and not run in the click
            // itself, so `_tooltip` is tested when the callback runs.
            controller->OnClickButtonCallback(click, WhileAlive(this, [this] {
                                                  if (_tooltip) {
                                                      _tooltip->ToggleTooltip();
                                                  }
                                              }));
        });
}

} // namespace Quill::FW2
