#pragma once

#include "FW2/Ads/AdEvents.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::FW2 {

/// Shows the advertisements of one placement for a screen, and tells content what became of each show.
///
/// A screen's button starts a show; its end reaches the screen through the events, narrowed by responders. Several
/// shows may run at once, each with its own events. A show that ends after its presenter is gone tells nobody.
class AdPresenter : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<AdPresenter>& type);

    const std::string& Placement() const { return _placement; }

    /// False while there is no mediation service.
    virtual bool IsAdReady() const = 0;
    /// Raises the ready event when an advertisement is ready and the config knows the placement.
    virtual void EmitIfAdReady() = 0;
    virtual Task<> LoadAdPlacementAsync() = 0;
    virtual Task<> PresentAdPlacementAsync() = 0;

    virtual Observable<Ref<IOnAdWaitingEventData>> OnAdWaitingAsObservable() const = 0;
    virtual Observable<Ref<IOnAdReadyEventData>> OnAdReadyAsObservable() const = 0;
    virtual Observable<Ref<IOnAdFailedEventData>> OnAdFailedAsObservable() const = 0;
    virtual Observable<Ref<IOnAdShownEventData>> OnAdShownAsObservable() const = 0;
    virtual Observable<Ref<IOnAdClosedEventData>> OnAdClosedAsObservable() const = 0;

    // For content and the forced-ad rule: they start the work and do not wait for it.
    void InvokeLoadAdPlacementAsync() { LoadAdPlacementAsync(); }
    void InvokePresentAdPlacementAsync() { PresentAdPlacementAsync(); }

    class AdEventData : public virtual IAdEventData {
    public:
        explicit AdEventData(Ref<IAdPlacement> adPlacement) : _adPlacement(std::move(adPlacement)) {}
        Ref<IAdPlacement> AdPlacement() const override { return _adPlacement; }

    private:
        Ref<IAdPlacement> _adPlacement;
    };

    template <class TInterface>
    class AdEventDataOf final : public AdEventData, public virtual TInterface {
    public:
        using AdEventData::AdEventData;
    };

    using AdWaitingEventData = AdEventDataOf<IOnAdWaitingEventData>;
    using AdReadyEventData = AdEventDataOf<IOnAdReadyEventData>;
    using AdShownEventData = AdEventDataOf<IOnAdShownEventData>;
    using AdClickedEventData = AdEventDataOf<IOnAdClickedEventData>;

    class AdFailedEventData final : public AdEventData, public virtual IOnAdFailedEventData {
    public:
        AdFailedEventData(Ref<IAdPlacement> adPlacement, Ref<IAdError> error)
            : AdEventData(std::move(adPlacement)), _error(std::move(error)) {}
        Ref<IAdError> Error() const override { return _error; }

    private:
        Ref<IAdError> _error;
    };

    class AdClosedEventData : public AdEventData, public virtual IOnAdClosedEventData {
    public:
        using AdEventData::AdEventData;
        bool IsClicked() const override { return _isClicked; }
        void SetIsClicked(bool isClicked) { _isClicked = isClicked; }

    private:
        bool _isClicked = false;
    };

private:
    std::string _placement;
};

/// Shows interstitial advertisements.
class InterstitialAdPresenter final : public AdPresenter {
public:
    static void Describe(TypeBuilder<InterstitialAdPresenter>& type);

    bool IsAdReady() const override;
    void EmitIfAdReady() override;
    Task<> LoadAdPlacementAsync() override;
    Task<> PresentAdPlacementAsync() override;

    Observable<Ref<IOnAdWaitingEventData>> OnAdWaitingAsObservable() const override { return _onAdWaiting; }
    Observable<Ref<IOnAdReadyEventData>> OnAdReadyAsObservable() const override { return _onAdReady; }
    Observable<Ref<IOnAdFailedEventData>> OnAdFailedAsObservable() const override { return _onAdFailed; }
    Observable<Ref<IOnAdShownEventData>> OnAdShownAsObservable() const override { return _onAdShown; }
    Observable<Ref<IOnAdClickedEventData>> OnAdClickedAsObservable() const { return _onAdClicked; }
    Observable<Ref<IOnAdClosedEventData>> OnAdClosedAsObservable() const override { return _onAdClosed; }

private:
    void OnFirstFrame() override;
    Task<> ReadyOnStartAsync();

    bool _readyOnStart = false;
    Event<Ref<IOnAdWaitingEventData>> _onAdWaiting;
    Event<Ref<IOnAdReadyEventData>> _onAdReady;
    Event<Ref<IOnAdFailedEventData>> _onAdFailed;
    Event<Ref<IOnAdShownEventData>> _onAdShown;
    Event<Ref<IOnAdClickedEventData>> _onAdClicked;
    Event<Ref<IOnAdClosedEventData>> _onAdClosed;
};

/// Shows rewarded advertisements, and tells whether the player earned the reward.
class RewardedAdPresenter final : public AdPresenter {
public:
    static void Describe(TypeBuilder<RewardedAdPresenter>& type);

    using AdRewardedEventData = AdEventDataOf<IOnAdRewardedEventData>;

    class AdClosedEventData final : public AdPresenter::AdClosedEventData, public virtual IOnRewardedAdClosedEventData {
    public:
        using AdPresenter::AdClosedEventData::AdClosedEventData;
        bool IsRewarded() const override { return _isRewarded; }
        void SetIsRewarded(bool isRewarded) { _isRewarded = isRewarded; }

    private:
        bool _isRewarded = false;
    };

    bool IsAdReady() const override;
    void EmitIfAdReady() override;
    Task<> LoadAdPlacementAsync() override;
    Task<> PresentAdPlacementAsync() override;

    Observable<Ref<IOnAdWaitingEventData>> OnAdWaitingAsObservable() const override { return _onAdWaiting; }
    Observable<Ref<IOnAdReadyEventData>> OnAdReadyAsObservable() const override { return _onAdReady; }
    Observable<Ref<IOnAdFailedEventData>> OnAdFailedAsObservable() const override { return _onAdFailed; }
    Observable<Ref<IOnAdShownEventData>> OnAdShownAsObservable() const override { return _onAdShown; }
    Observable<Ref<IOnAdClickedEventData>> OnAdClickedAsObservable() const { return _onAdClicked; }
    Observable<Ref<IOnAdRewardedEventData>> OnAdRewardedAsObservable() const { return _onAdRewarded; }
    Observable<Ref<IOnRewardedAdClosedEventData>> OnRewardedAdClosedAsObservable() const { return _onAdClosed; }
    Observable<Ref<IOnAdClosedEventData>> OnAdClosedAsObservable() const override {
        return OnRewardedAdClosedAsObservable().As<Ref<IOnAdClosedEventData>>();
    }

private:
    void OnFirstFrame() override;
    Task<> ReadyOnStartAsync();

    bool _readyOnStart = false;
    Event<Ref<IOnAdWaitingEventData>> _onAdWaiting;
    Event<Ref<IOnAdReadyEventData>> _onAdReady;
    Event<Ref<IOnAdFailedEventData>> _onAdFailed;
    Event<Ref<IOnAdShownEventData>> _onAdShown;
    Event<Ref<IOnAdClickedEventData>> _onAdClicked;
    Event<Ref<IOnAdRewardedEventData>> _onAdRewarded;
    Event<Ref<IOnRewardedAdClosedEventData>> _onAdClosed;
};

} // namespace Quill::FW2
