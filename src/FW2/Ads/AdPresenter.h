#pragma once

#include "FW2/Ads/AdEvents.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::FW2 {

/// Shows the advertisements of one placement for a screen, and tells content what became of each show.
///
/// A screen's button starts a show; its end reaches the screen through the events, narrowed by responders. A presenter
/// shows one advertisement at a time: asked again while its show waits for an advertisement or is on the screen, it
/// changes nothing and raises nothing, since the screen pays its reward for each show that ends. A show that ends after
/// its presenter is gone tells nobody.
class AdPresenter : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<AdPresenter>& type);

    const std::string& Placement() const { return _placement; }

    /// False while there is no mediation service.
    virtual bool IsAdReady() const = 0;
    /// Raises the ready event when an advertisement is ready and the config knows the placement.
    virtual void EmitIfAdReady() = 0;
    virtual Task<> LoadAdPlacementAsync() = 0;
    /// Nothing while a show of this presenter's is under way.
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

protected:
    /// What one show remembers between its steps: whether it has said that it waits.
    class ShowState final : public Object {
    public:
        bool hasWaited = false;
    };

private:
    std::string _placement;
};

class AdMediationController;

/// What sets interstitial advertisements apart for a presenter.
struct InterstitialAdKind {
    using Progress = IShowInterstitialAdProgress;
    using Step = ShowInterstitialAdStep;
    using Result = IShowInterstitialAdResult;
    using ClosedEventData = IOnAdClosedEventData;

    static bool HasAdReady(const AdMediationController& controller, const std::string& placement);
    static bool TryGetPlacement(const AdMediationController& controller, const std::string& placement,
                                Ref<IAdPlacement>& adPlacement);
    static Task<> Load(const AdMediationController& controller, const std::string& placement);
    static Task<Ref<Result>> Show(const AdMediationController& controller, const std::string& placement,
                                  IProgress<Progress> progress);
};

/// What sets rewarded advertisements apart for a presenter.
struct RewardedAdKind {
    using Progress = IShowRewardedAdProgress;
    using Step = ShowRewardedAdStep;
    using Result = IShowRewardedAdResult;
    using ClosedEventData = IOnRewardedAdClosedEventData;

    static bool HasAdReady(const AdMediationController& controller, const std::string& placement);
    static bool TryGetPlacement(const AdMediationController& controller, const std::string& placement,
                                Ref<IAdPlacement>& adPlacement);
    static Task<> Load(const AdMediationController& controller, const std::string& placement);
    static Task<Ref<Result>> Show(const AdMediationController& controller, const std::string& placement,
                                  IProgress<Progress> progress);
};

/// The presenter of one kind of advertisement.
template <class TKind>
class AdPresenterOf : public AdPresenter {
public:
    using ClosedEventData = typename TKind::ClosedEventData;

    static void Describe(TypeBuilder<AdPresenterOf>& type);

    bool IsAdReady() const override;
    void EmitIfAdReady() override;
    Task<> LoadAdPlacementAsync() override;
    Task<> PresentAdPlacementAsync() override;

    Observable<Ref<IOnAdWaitingEventData>> OnAdWaitingAsObservable() const override { return _onAdWaiting; }
    Observable<Ref<IOnAdReadyEventData>> OnAdReadyAsObservable() const override { return _onAdReady; }
    Observable<Ref<IOnAdFailedEventData>> OnAdFailedAsObservable() const override { return _onAdFailed; }
    Observable<Ref<IOnAdShownEventData>> OnAdShownAsObservable() const override { return _onAdShown; }
    Observable<Ref<IOnAdClickedEventData>> OnAdClickedAsObservable() const { return _onAdClicked; }
    Observable<Ref<IOnAdClosedEventData>> OnAdClosedAsObservable() const override {
        return Observable<Ref<ClosedEventData>>(_onAdClosed).template As<Ref<IOnAdClosedEventData>>();
    }

protected:
    /// A step of this kind that all kinds do not share. Nothing for an interstitial.
    virtual void OnOwnStep(typename TKind::Step /*step*/, const Ref<IAdPlacement>& /*adPlacement*/) {}
    virtual Ref<ClosedEventData> ClosedEventDataOf(const Ref<typename TKind::Result>& result,
                                                   const Ref<IAdPlacement>& adPlacement) const = 0;

    Event<Ref<ClosedEventData>> _onAdClosed;

private:
    void OnFirstFrame() override;
    Task<> ReadyOnStartAsync();
    void OnStep(typename TKind::Step step, const Ref<IAdPlacement>& adPlacement, const Ref<ShowState>& show);

    bool _readyOnStart = false;
    /// From a show's start until its end has been told.
    bool _isShowing = false;
    Event<Ref<IOnAdWaitingEventData>> _onAdWaiting;
    Event<Ref<IOnAdReadyEventData>> _onAdReady;
    Event<Ref<IOnAdFailedEventData>> _onAdFailed;
    Event<Ref<IOnAdShownEventData>> _onAdShown;
    Event<Ref<IOnAdClickedEventData>> _onAdClicked;
};

/// Shows interstitial advertisements.
class InterstitialAdPresenter final : public AdPresenterOf<InterstitialAdKind> {
public:
    static void Describe(TypeBuilder<InterstitialAdPresenter>& type);

private:
    Ref<IOnAdClosedEventData> ClosedEventDataOf(const Ref<IShowInterstitialAdResult>& result,
                                                const Ref<IAdPlacement>& adPlacement) const override;
};

/// Shows rewarded advertisements, and tells whether the player earned the reward.
class RewardedAdPresenter final : public AdPresenterOf<RewardedAdKind> {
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

    Observable<Ref<IOnAdRewardedEventData>> OnAdRewardedAsObservable() const { return _onAdRewarded; }
    Observable<Ref<IOnRewardedAdClosedEventData>> OnRewardedAdClosedAsObservable() const { return _onAdClosed; }

private:
    void OnOwnStep(ShowRewardedAdStep step, const Ref<IAdPlacement>& adPlacement) override;
    Ref<IOnRewardedAdClosedEventData> ClosedEventDataOf(const Ref<IShowRewardedAdResult>& result,
                                                        const Ref<IAdPlacement>& adPlacement) const override;

    Event<Ref<IOnAdRewardedEventData>> _onAdRewarded;
};

} // namespace Quill::FW2
