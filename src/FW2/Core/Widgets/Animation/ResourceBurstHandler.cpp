/*
 * Prepares a ResourceAnimator for a reward burst and lets content start the flight later. A
 * broadcast burst event binds the reward's icon, stores the quantity, moves the origin and raises
 * the claim event that fits the reward's type. SpawnFliers then uses the key and quantity stored
 * by that event, so it has to come after it. The listener methods share the same stored key, and
 * so attach to the burst bound last.
 */
#include "FW2/Core/Widgets/Animation/ResourceBurstHandler.h"

#include "Engine/Core/Strings/Strings.h"
#include "FW2/Core/Config/Rewards/CollectibleRewardConfigs.h"
#include "FW2/Core/Economy/Resources/ResourceConfig.h"
#include "FW2/Core/Economy/Rewards/ResourceRewardConfigs.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "Vellum/Core/GameSessionEventPublisher.h"

namespace Quill::FW2 {

QUILL_REGISTER(ResourceBurstHandler, BaseBehaviour);

void ResourceBurstHandler::Describe(TypeBuilder<ResourceBurstHandler>& type) {
    type.Field<&ResourceBurstHandler::_onGemClaim>("onGemClaim")
        .Field<&ResourceBurstHandler::_onCoinClaim>("onCoinClaim")
        .Field<&ResourceBurstHandler::_onTokenClaim>("onTokenClaim")
        .Field<&ResourceBurstHandler::_resourceAnimator>("resourceAnimator")
        .Field<&ResourceBurstHandler::_originTransform>("originTransform")
        .Method<&ResourceBurstHandler::SpawnFliers>("SpawnFliers");
}

// Bursts are heard only while the component is enabled, since OnDisable drops the subscription.
void ResourceBurstHandler::OnEnable() {
    _disposable += GameSessionEventBroadcaster::Subscribe<IResourceBurstEventData>(
        this, &ResourceBurstHandler::OnResourceBurstStart);
}

void ResourceBurstHandler::OnDisable() {
    _disposable.Clear();
}

void ResourceBurstHandler::OnResourceBurstStart(const IResourceBurstEventData& e) {
    // Comes first because it sets _animatorKey, under which the callback below is added.
    BindIcon(e);
    _value = e.resourceQuantity;
    if (_resourceAnimator && e.callback) {
        // Each burst's callback keeps listening, as the popup of every burst waits for its own last icon.
        _resourceAnimator->AddOnLastResourceReachTargetListener(_animatorKey, this, e.callback);
    }
    if (_originTransform && e.originTransform) {
        _originTransform->SetPosition(e.originTransform->Position());
    }
    // A missing definition gives a null reward, which matches none of the types below, so no claim
    // event is raised. A reward of another type raises none either, though its icon may still fly.
    const Ref<IRewardConfig> reward = e.rewardDefinition ? e.rewardDefinition->Config() : nullptr;
    if (reward.Is<CoinRewardConfig>()) {
        _onCoinClaim.Raise();
    } else if (reward.Is<GemRewardConfig>()) {
        _onGemClaim.Raise();
    } else if (reward.Is<FriendshipTokenRewardConfig>()) {
        _onTokenClaim.Raise();
    }
}

void ResourceBurstHandler::BindIcon(const IResourceBurstEventData& e) {
    const Ref<IRewardConfig> reward = e.rewardDefinition ? e.rewardDefinition->Config() : nullptr;
    const Ref<ResourceConfig> resource = reward ? reward->UntypedContent().As<ResourceConfig>() : nullptr;
    // The checks run left to right, so the skins are read only once the content has proved to be a
    // resource. With no skins or no animator there is nothing to bind.
    if (!resource || resource->TypedSkins().empty() || !_resourceAnimator) {
        return;
    }
    const Ref<ResourceConfig::SkinConfig> skin = resource->GetDefaultOrFirstSkin();
    AssetReference icon;
    if (!skin || !skin->TryGetAssetForType(Constants::ResourceAssetType::DailyRewardIcon, icon) || !icon.IsSet()) {
        return;
    }
    // Warms the icon up for the animator, which loads its own copy.
    icon.LoadSeparatelyAsync<SceneObject>();
    _resourceAnimator->AssignResource(reward->Key(), icon);
    // The animator receives the reward's key as written, while later calls from here use the
    // lowercase form: "Gems" is kept as "gems".
    _animatorKey = ToLower(reward->Key());
    // Activated only after the icon is assigned, so a burst without a usable icon does not switch
    // the animator on.
    _resourceAnimator->SetActive(true);
}

void ResourceBurstHandler::SpawnFliers() {
    if (!_resourceAnimator) {
        return;
    }
    // The amount is set before the spawn, so that the spawn finds this burst's quantity.
    _resourceAnimator->SetAmountToAnimate(_animatorKey, _value);
    // The burst has only just handed the animator its icon, whose template is still loading.
    _resourceAnimator->SafeSpawnResource(_animatorKey);
}

// The listener goes under the current key, so callers should attach it after the burst event has
// bound its icon.
void ResourceBurstHandler::AssignStartAnimateValueListener(const Action<float>& callback) {
    if (_resourceAnimator) {
        _resourceAnimator->AddOnStartAnimateValue(_animatorKey, this, callback);
    }
}

void ResourceBurstHandler::AssignOnFirstResourceReach(const IconCallback& callback) {
    if (_resourceAnimator) {
        _resourceAnimator->AddOnFirstResourceReachTargetListener(_animatorKey, this, callback);
    }
}

void ResourceBurstHandler::AssignOnLastResourceReach(const IconCallback& callback) {
    if (_resourceAnimator) {
        _resourceAnimator->AddOnLastResourceReachTargetListener(_animatorKey, this, callback);
    }
}

// Closes nothing itself: the callback does that, and it is kept in the same way as any other
// last-icon listener.
void ResourceBurstHandler::ClosePopUp(const IconCallback& callback) {
    AssignOnLastResourceReach(callback);
}

} // namespace Quill::FW2
