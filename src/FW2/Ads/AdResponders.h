#pragma once

#include "FW2/Ads/AdEvents.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Base of the components that content binds to a presenter's events, to narrow them down for a screen.
class AdResponder : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<AdResponder>& type);

    virtual void OnAdWaiting(const Ref<IOnAdWaitingEventData>& /*e*/) {}
    virtual void OnAdReady(const Ref<IOnAdReadyEventData>& /*e*/) {}
    virtual void OnAdFailed(const Ref<IOnAdFailedEventData>& /*e*/) {}
    virtual void OnAdShown(const Ref<IOnAdShownEventData>& /*e*/) {}
    virtual void OnAdClosed(const Ref<IOnAdClosedEventData>& /*e*/) {}
};

/// Tells apart a closed advertisement that the player clicked from one they did not.
class ClickedCloseAdEventEmitter final : public AdResponder {
public:
    static void Describe(TypeBuilder<ClickedCloseAdEventEmitter>& type);

    void OnAdClosed(const Ref<IOnAdClosedEventData>& e) override;

private:
    Event<> _onClosedWithClick;
    Event<> _onClosedNoClick;
};

/// Tells apart a closed rewarded advertisement that earned its reward from one that did not. Other closes are not
/// its business.
class RewardedCloseAdEventEmitter final : public AdResponder {
public:
    static void Describe(TypeBuilder<RewardedCloseAdEventEmitter>& type);

    void OnAdClosed(const Ref<IOnAdClosedEventData>& e) override;

private:
    Event<> _onClosedWithReward;
    Event<> _onClosedNoReward;
};

/// Turns a presenter's failure into its error code, for handlers that take one.
class OnAdFailedEvent final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OnAdFailedEvent>& type);

    void OnAdFailed(const Ref<IOnAdFailedEventData>& e);

private:
    Event<AdErrorCode> _onAdFailed;
};

/// Adds what each rewarded advertisement earned to the player's total.
class RewardedAdRevenueTracker final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<RewardedAdRevenueTracker>& type);

    /// Dropped while there is no save.
    void TrackRewardedAdRevenue(double revenue);
};

} // namespace Quill::FW2
