/*
 * Forwards requests for an advertisement to the engine and raises events for closes and rewards,
 * with the playing state deciding which calls take effect.
 */
#include "FW2/Core/AppServices/AdsService.h"

namespace Quill::FW2 {

QUILL_REGISTER(AdsEngine, BaseBehaviour);
QUILL_REGISTER(AdsService, GameService<AdsService, AdsController>);

void AdsService::Describe(TypeBuilder<AdsService>& type) {
    type.Field<&AdsService::_adsEngine>("adsEngine")
        .Method<&AdsService::PlayRewardedAd>("PlayRewardedAd")
        .Method<&AdsService::PlayInterstitialAd>("PlayInterstitialAd")
        .Method<&AdsService::PlayBannerAd>("PlayBannerAd")
        .Tagged<&AdsService::InitializeService>("InitializeService", InitializeMethodAttribute);
}

void AdsService::CloseAd(const std::string& adId) {
    if (IsPlaying()) {
        _onAdClosed.Raise(adId);
        _state = AdsServiceState::Stopped;
    }
}

void AdsService::RewardedAdReceived(const std::string& adsReward) {
    // A reward that arrives once `CloseAd` has stopped the service is dropped.
    if (IsPlaying()) {
        _onRewardedAdReceived.Raise(adsReward);
    }
}

void AdsService::InitializeService() {
    // The engine's call returns before the service counts as initialized.
    _adsEngine->Initialize();
    SetInitialized();
}

void AdsService::Play(void (IAdsEngine::*play)(const std::string&), const std::string& adId) {
    // Once closed, the same id can play again, because the state is then Stopped.
    if (IsPlaying() && adId == _activateAdId) {
        return;
    }
    ((*_adsEngine).*play)(adId);
    _activateAdId = adId;
    _state = AdsServiceState::Playing;
}

} // namespace Quill::FW2
