#pragma once

#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/Kernel/GameService.h"

#include <string>

namespace Quill::FW2 {

class AdsController;

/// Shows advertisements for `AdsService`, and reports closes and rewards back through `AdsController`.
class AdsEngine : public BaseBehaviour {
public:
    virtual void Initialize() = 0;
    virtual void PlayBannerAd(const std::string& adId) = 0;
    virtual void PlayInterstitialAd(const std::string& adId) = 0;
    virtual void PlayRewardedAd(const std::string& adId) = 0;

    // Each emits the ad's id, but the last the reward's text.
    virtual Observable<std::string> OnAdSkippedAsObservable() const = 0;
    virtual Observable<std::string> OnBannerAdPlayedAsObservable() const = 0;
    virtual Observable<std::string> OnInterstitialAdPlayedAsObservable() const = 0;
    virtual Observable<std::string> OnRewardedAdPlayedAsObservable() const = 0;
    virtual Observable<std::string> OnRewardedAdReceivedRewardAsObservable() const = 0;
};

using IAdsEngine = AdsEngine;

enum class AdsServiceState { Stopped, Paused, Playing };
QUILL_ENUM(AdsServiceState, Stopped, Paused, Playing);

/// Passes requests for an advertisement to its engine, and that one's reports on while an advertisement plays.
///
/// The game's rewarded and forced advertisements do not come this way: they have a mediation service of their own.
class AdsService final : public GameService<AdsService, AdsController> {
public:
    static void Describe(TypeBuilder<AdsService>& type);

    AdsServiceState State() const { return _state; }
    /// The advertisement that was last asked for.
    const std::string& ActivateAdId() const { return _activateAdId; }
    const Handle<IAdsEngine>& AdsEngine() const { return _adsEngine; }

    // Asking for the one that is playing does nothing.
    void PlayRewardedAd(const std::string& adId) { Play(&IAdsEngine::PlayRewardedAd, adId); }
    void PlayInterstitialAd(const std::string& adId) { Play(&IAdsEngine::PlayInterstitialAd, adId); }
    void PlayBannerAd(const std::string& adId) { Play(&IAdsEngine::PlayBannerAd, adId); }

    void CloseAd(const std::string& adId);
    void RewardedAdReceived(const std::string& adsReward);

    Observable<std::string> OnRewardedAdReceivedAsObservable() const { return _onRewardedAdReceived; }
    Observable<std::string> OnAdClosedAsObservable() const { return _onAdClosed; }

private:
    void InitializeService();
    void Play(void (IAdsEngine::*play)(const std::string&), const std::string& adId);
    bool IsPlaying() const { return _state == AdsServiceState::Playing; }

    Handle<IAdsEngine> _adsEngine;
    AdsServiceState _state = AdsServiceState::Stopped;
    std::string _activateAdId;
    Event<std::string> _onRewardedAdReceived;
    Event<std::string> _onAdClosed;
};

/// What a feature or the engine holds of `AdsService`.
class AdsController final : public GameServiceController<AdsController, AdsService> {
public:
    using GameServiceController::GameServiceController;

    Handle<IAdsEngine> AdsEngine() const { return GetGameService()->AdsEngine(); }

    void PlayRewardedAd(const std::string& adId) const { GetGameService()->PlayRewardedAd(adId); }
    void PlayInterstitialAd(const std::string& adId) const { GetGameService()->PlayInterstitialAd(adId); }
    void PlayBannerAd(const std::string& adId) const { GetGameService()->PlayBannerAd(adId); }
    void CloseAd(const std::string& adId) const { GetGameService()->CloseAd(adId); }
    void RewardedAdReceived(const std::string& adsReward) const { GetGameService()->RewardedAdReceived(adsReward); }

    Observable<std::string> OnRewardedAdReceivedAsObservable() const {
        return GetGameService()->OnRewardedAdReceivedAsObservable();
    }
    Observable<std::string> OnAdClosedAsObservable() const { return GetGameService()->OnAdClosedAsObservable(); }
};

} // namespace Quill::FW2
