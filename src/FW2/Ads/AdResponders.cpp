/*
 * Turns the event data that presenters raise into simpler events for content: closed with or
 * without a click, closed with or without a reward, and failed with an error code. The revenue
 * tracker stands apart from these, adding a paid amount to the total in the player's save.
 */
#include "FW2/Ads/AdResponders.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Save/Player/PlayerAdModuleSaveData.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(AdResponder, BaseBehaviour);
QUILL_REGISTER(ClickedCloseAdEventEmitter, AdResponder);
QUILL_REGISTER(RewardedCloseAdEventEmitter, AdResponder);
QUILL_REGISTER(OnAdFailedEvent, BaseBehaviour);
QUILL_REGISTER(RewardedAdRevenueTracker, BaseBehaviour);

void AdResponder::Describe(TypeBuilder<AdResponder>& type) {
    type.Method<&AdResponder::OnAdWaiting>("OnAdWaiting")
        .Method<&AdResponder::OnAdReady>("OnAdReady")
        .Method<&AdResponder::OnAdFailed>("OnAdFailed")
        .Method<&AdResponder::OnAdShown>("OnAdShown")
        .Method<&AdResponder::OnAdClosed>("OnAdClosed");
}

void ClickedCloseAdEventEmitter::Describe(TypeBuilder<ClickedCloseAdEventEmitter>& type) {
    type.Field<&ClickedCloseAdEventEmitter::_onClosedWithClick>("onClosedWithClick")
        .Field<&ClickedCloseAdEventEmitter::_onClosedNoClick>("onClosedNoClick");
}

void ClickedCloseAdEventEmitter::OnAdClosed(const Ref<IOnAdClosedEventData>& e) {
    if (e->IsClicked()) {
        _onClosedWithClick.Raise();
    } else {
        _onClosedNoClick.Raise();
    }
}

void RewardedCloseAdEventEmitter::Describe(TypeBuilder<RewardedCloseAdEventEmitter>& type) {
    type.Field<&RewardedCloseAdEventEmitter::_onClosedWithReward>("onClosedWithReward")
        .Field<&RewardedCloseAdEventEmitter::_onClosedNoReward>("onClosedNoReward");
}

void RewardedCloseAdEventEmitter::OnAdClosed(const Ref<IOnAdClosedEventData>& e) {
    // The handler receives the general closed event, so the cast finds out whether its data tells
    // of a reward. An interstitial's closed data does not, and then neither event is raised, not
    // even the one for no reward.
    const Ref<IOnRewardedAdClosedEventData> rewarded = e.As<IOnRewardedAdClosedEventData>();
    if (!rewarded) {
        return;
    }
    if (rewarded->IsRewarded()) {
        _onClosedWithReward.Raise();
    } else {
        _onClosedNoReward.Raise();
    }
}

void OnAdFailedEvent::Describe(TypeBuilder<OnAdFailedEvent>& type) {
    type.Field<&OnAdFailedEvent::_onAdFailed>("onAdFailed").Method<&OnAdFailedEvent::OnAdFailed>("OnAdFailed");
}

void OnAdFailedEvent::OnAdFailed(const Ref<IOnAdFailedEventData>& e) {
    // Relies on the error being set, which holds for a presenter's failed event, since that is
    // raised only for a result with an error.
    _onAdFailed.Raise(e->Error()->Code());
}

void RewardedAdRevenueTracker::Describe(TypeBuilder<RewardedAdRevenueTracker>& type) {
    type.Method<&RewardedAdRevenueTracker::TrackRewardedAdRevenue>("TrackRewardedAdRevenue");
}

void RewardedAdRevenueTracker::TrackRewardedAdRevenue(double revenue) {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> save;
    // The save is read only after the session call succeeds, hence the order of the tests. If
    // either fails, the revenue is not counted.
    if (GameSessionUtility::GetAndInitialize(gameConfig, save) && save->AdModule()) {
        const Ref<IPlayerAdModuleData>& adModule = save->AdModule();
        // Adds to the stored total and does not replace it: 1.50 with a payment of 0.25 becomes
        // 1.75.
        adModule->SetTotalRewardedAdRevenuePaid(adModule->TotalRewardedAdRevenuePaid() + revenue);
    }
}

} // namespace Quill::FW2
