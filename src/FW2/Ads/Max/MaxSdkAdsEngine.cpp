/*
 * Plays ads by id through the mediation SDK and reports their outcome to AdsController. A rewarded
 * request puts its id into _requestedAdIds and starts a load; from there the SDK's notifications
 * drive it, through showing and reward to the hidden or failed report that removes the id and
 * closes the ad. Until a successful initialization has been reported, each Play method closes its
 * ad through the scheduler instead of loading it.
 */
#include "FW2/Ads/Max/MaxSdkAdsEngine.h"

#include "Engine/Async/Scheduler.h"

namespace Quill::FW2 {

QUILL_REGISTER(MaxSdkAdsEngine, AdsEngine);

void MaxSdkAdsEngine::Describe(TypeBuilder<MaxSdkAdsEngine>& type) {
    type.Field<&MaxSdkAdsEngine::_onAdSkipped>("onAdSkipped")
        .Field<&MaxSdkAdsEngine::_onBannerAdPlayed>("onBannerAdPlayed")
        .Field<&MaxSdkAdsEngine::_onInterstitialAdPlayed>("onInterstitialAdPlayed")
        .Field<&MaxSdkAdsEngine::_onRewardedAdPlayed>("onRewardedAdPlayed")
        .Field<&MaxSdkAdsEngine::_onRewardedAdReceivedReward>("onRewardedAdReceivedReward");
}

void MaxSdkAdsEngine::Initialize() {
    IAdMediationSdk& sdk = GetPort<IAdMediationSdk>();
    // Each subscription is tied to this engine, so it ends with it.
    sdk.OnInitialized().Subscribe(this, [this](const AdSdkConfiguration& configuration) {
        // Takes the reported outcome, so an unsuccessful start leaves the engine refusing
        // requests.
        _isInitialized = configuration.isSuccessfullyInitialized;
    });
    // Comes after the subscription above, so that a result reported during this very call still
    // reaches the flag.
    sdk.Initialize({});
    const AdSdkNotifications& rewarded = sdk.Notifications(AdFormat::Rewarded);
    rewarded.rewardReceived.Subscribe(this, &MaxSdkAdsEngine::OnAdReceivedReward);
    rewarded.displayed.Subscribe(this, &MaxSdkAdsEngine::OnAdDisplayed);
    rewarded.clicked.Subscribe(this, &MaxSdkAdsEngine::OnAdClicked);
    rewarded.loaded.Subscribe(this, &MaxSdkAdsEngine::OnAdLoaded);
    rewarded.loadFailed.Subscribe(this, &MaxSdkAdsEngine::OnAdLoadFailed);
    rewarded.displayFailed.Subscribe(this, &MaxSdkAdsEngine::OnAdDisplayFailed);
    rewarded.hidden.Subscribe(this, &MaxSdkAdsEngine::OnAdHidden);
}

// Requests.

void MaxSdkAdsEngine::PlayRewardedAd(const std::string& adId) {
    if (!_isInitialized) {
        CloseWithServiceLater(adId);
        return;
    }
    // Recorded before Load, so that a report arriving during that call already finds the id. Being
    // a set, it holds a repeated id once, and the first ending removes it.
    _requestedAdIds.insert(adId);
    GetPort<IAdMediationSdk>().Load(AdFormat::Rewarded, adId);
    // Marks the request as passed on, not the ad as visible; showing is left to OnAdLoaded.
    _onRewardedAdPlayed.Raise(adId);
}

void MaxSdkAdsEngine::PlayInterstitialAd(const std::string& adId) {
    if (!_isInitialized) {
        CloseWithServiceLater(adId);
        return;
    }
    GetPort<IAdMediationSdk>().Load(AdFormat::Interstitial, adId);
    _onInterstitialAdPlayed.Raise(adId);
}

void MaxSdkAdsEngine::PlayBannerAd(const std::string& adId) {
    if (!_isInitialized) {
        CloseWithServiceLater(adId);
        return;
    }
    GetPort<IAdMediationSdk>().LoadBanner(adId);
    _onBannerAdPlayed.Raise(adId);
}

// What the mediation service reports of rewarded advertisements.

void MaxSdkAdsEngine::OnAdLoaded(const std::string& adUnitId, const AdSdkInfo& /*adInfo*/) {
    IAdMediationSdk& sdk = GetPort<IAdMediationSdk>();
    if (_requestedAdIds.contains(adUnitId) && sdk.IsReady(AdFormat::Rewarded, adUnitId)) {
        sdk.Show(AdFormat::Rewarded, adUnitId, {}, {});
    }
}

void MaxSdkAdsEngine::OnAdReceivedReward(const std::string& adUnitId, const AdSdkReward& /*reward*/,
                                         const AdSdkInfo& /*adInfo*/) {
    Ref<AdsController> controller;
    // The id is only looked up here, not erased, because the hidden notification must still find
    // it to close the ad.
    if (_requestedAdIds.contains(adUnitId) && AdsController::TryGetInstance(controller)) {
        // The mediation service's label and amount are not the game's reward.
        controller->RewardedAdReceived({});
    }
}

void MaxSdkAdsEngine::OnAdHidden(const std::string& adUnitId, const AdSdkInfo& /*adInfo*/) {
    // erase returns 1 for a requested id and 0 for a foreign or already ended one, so a request is
    // closed once. Removing it before closing lets a new request for the same id, made during the
    // close, be recorded afresh.
    if (_requestedAdIds.erase(adUnitId) > 0) {
        CloseWithService(adUnitId);
    }
}

void MaxSdkAdsEngine::OnAdLoadFailed(const std::string& adUnitId, const AdSdkError& /*errorInfo*/) {
    if (_requestedAdIds.erase(adUnitId) > 0) {
        Log::Error("OnAdLoadFailed");
        CloseWithService(adUnitId);
    }
}

void MaxSdkAdsEngine::OnAdDisplayFailed(const std::string& adUnitId, const AdSdkError& /*errorInfo*/,
                                        const AdSdkInfo& /*adInfo*/) {
    if (_requestedAdIds.erase(adUnitId) > 0) {
        Log::Error("OnAdDisplayFailed");
        CloseWithService(adUnitId);
    }
}

void MaxSdkAdsEngine::OnAdDisplayed(const std::string& /*adUnitId*/, const AdSdkInfo& /*adInfo*/) {}

void MaxSdkAdsEngine::OnAdClicked(const std::string& /*adUnitId*/, const AdSdkInfo& /*adInfo*/) {}

// Closing.

void MaxSdkAdsEngine::CloseWithServiceLater(const std::string& adId) {
    // The id is captured by value, since the caller's reference may be gone by the time the
    // scheduler runs this.
    Global<Scheduler>().Post(WhileAlive(this, [adId] { CloseWithService(adId); }));
}

void MaxSdkAdsEngine::CloseWithService(const std::string& adId) {
    Ref<AdsController> controller;
    if (AdsController::TryGetInstance(controller)) {
        controller->CloseAd(adId);
    }
}

} // namespace Quill::FW2
