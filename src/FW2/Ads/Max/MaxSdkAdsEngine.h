#pragma once

#include "Engine/Net/IAdMediationSdk.h"
#include "FW2/Core/AppServices/AdsService.h"

#include <set>
#include <string>

namespace Quill::FW2 {

/// Plays the ads service's advertisements through the ad-mediation service: the service's ad id is the ad unit. A
/// rewarded advertisement is shown as soon as it has loaded, and its reward and close go back to the ads service.
///
/// The mediation service tells every rewarded ad unit of the game to every listener, and other parts of the game load
/// their own; this engine acts only on the ad units that it was asked for. A request before the mediation service has
/// started, or a load or show that fails, ends the advertisement with the ads service, which would otherwise refuse
/// that id for the rest of the run.
class MaxSdkAdsEngine final : public AdsEngine {
public:
    static void Describe(TypeBuilder<MaxSdkAdsEngine>& type);

    void Initialize() override;
    void PlayBannerAd(const std::string& adId) override;
    void PlayInterstitialAd(const std::string& adId) override;
    void PlayRewardedAd(const std::string& adId) override;

    Observable<std::string> OnAdSkippedAsObservable() const override { return _onAdSkipped; }
    Observable<std::string> OnBannerAdPlayedAsObservable() const override { return _onBannerAdPlayed; }
    Observable<std::string> OnInterstitialAdPlayedAsObservable() const override { return _onInterstitialAdPlayed; }
    Observable<std::string> OnRewardedAdPlayedAsObservable() const override { return _onRewardedAdPlayed; }
    Observable<std::string> OnRewardedAdReceivedRewardAsObservable() const override {
        return _onRewardedAdReceivedReward;
    }

private:
    void OnAdReceivedReward(const std::string& adUnitId, const AdSdkReward& reward, const AdSdkInfo& adInfo);
    void OnAdDisplayed(const std::string& adUnitId, const AdSdkInfo& adInfo);
    void OnAdClicked(const std::string& adUnitId, const AdSdkInfo& adInfo);
    void OnAdLoaded(const std::string& adUnitId, const AdSdkInfo& adInfo);
    void OnAdLoadFailed(const std::string& adUnitId, const AdSdkError& errorInfo);
    void OnAdDisplayFailed(const std::string& adUnitId, const AdSdkError& errorInfo, const AdSdkInfo& adInfo);
    void OnAdHidden(const std::string& adUnitId, const AdSdkInfo& adInfo);

    /// Ends the advertisement with the ads service in the next frame: the service enters its playing state only
    /// after the request that fails here has returned.
    void CloseWithServiceLater(const std::string& adId);
    static void CloseWithService(const std::string& adId);

    Event<std::string> _onAdSkipped;
    Event<std::string> _onBannerAdPlayed;
    Event<std::string> _onInterstitialAdPlayed;
    Event<std::string> _onRewardedAdPlayed;
    Event<std::string> _onRewardedAdReceivedReward;
    bool _isInitialized = false;
    /// The rewarded ad units asked for and not yet closed.
    std::set<std::string> _requestedAdIds;
};

} // namespace Quill::FW2
