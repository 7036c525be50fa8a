#pragma once

#include "FW2/Ads/AdConfig.h"
#include "FW2/Ads/AdNetwork.h"
#include "Trellis/GameSkeleton/Kernel/GameService.h"

#include <string>

namespace Quill::FW2 {

class AdMediationController;

/// Shows the game's advertisements by placement name through its one network, which it tells the ad unit of each.
///
/// A placement that the config does not know is a programming error: loads and shows throw at once.
class AdMediationService final : public GameService<AdMediationService, AdMediationController> {
public:
    static void Describe(TypeBuilder<AdMediationService>& type);

    // False for a placement that the config does not list, without asking the network.
    bool HasInterstitialAdReady(const std::string& placement) const;
    bool HasRewardedAdReady(const std::string& placement) const;

    // Each load makes as many attempts as the service is set up for, whoever asks.
    Task<Ref<ILoadInterstitialAdResult>> LoadInterstitialAdAsync(const std::string& placement,
                                                                 CancellationToken token = {});
    Task<Ref<ILoadRewardedAdResult>> LoadRewardedAdAsync(const std::string& placement, CancellationToken token = {});
    Task<Ref<IShowInterstitialAdResult>> ShowInterstitialAdAsync(const std::string& placement, bool autoLoad,
                                                                 InterstitialAdProgressSink progress,
                                                                 CancellationToken token = {});
    Task<Ref<IShowRewardedAdResult>> ShowRewardedAdAsync(const std::string& placement, bool autoLoad,
                                                         RewardedAdProgressSink progress, CancellationToken token = {});

    bool TryGetInterstitialAdPlacement(const std::string& placement, Ref<IAdPlacement>& adPlacement) const;
    bool TryGetRewardedAdPlacement(const std::string& placement, Ref<IAdPlacement>& adPlacement) const;

    const Handle<AdNetwork>& AdNetwork() const { return _adNetwork; }
    int LoadAttempts() const { return _loadAttempts; }

protected:
    Ref<AdMediationController> CreateController_Internal() override;

private:
    /// Started by the service framework; nobody awaits it. A config or network that throws leaves the service
    /// uninitialised for good.
    void InitializeService();
    Task<> InitializeServiceAsync();

    Ref<IAdPlacement> RequireInterstitial(const std::string& placement) const;
    Ref<IAdPlacement> RequireRewarded(const std::string& placement) const;

    bool _awaitNetworksOnInit = false;
    Handle<FW2::AdNetwork> _adNetwork;
    int _loadAttempts = 1;
    Handle<AdConfigAsset> _adConfig;
};

/// What a presenter holds of `AdMediationService`.
class AdMediationController final : public GameServiceController<AdMediationController, AdMediationService> {
public:
    using GameServiceController::GameServiceController;

    bool HasInterstitialAdReady(const std::string& placement) const {
        return GetGameService()->HasInterstitialAdReady(placement);
    }
    bool HasRewardedAdReady(const std::string& placement) const {
        return GetGameService()->HasRewardedAdReady(placement);
    }
    Task<Ref<ILoadInterstitialAdResult>> LoadInterstitialAdAsync(const std::string& placement,
                                                                 CancellationToken token = {}) const {
        return GetGameService()->LoadInterstitialAdAsync(placement, token);
    }
    Task<Ref<ILoadRewardedAdResult>> LoadRewardedAdAsync(const std::string& placement,
                                                         CancellationToken token = {}) const {
        return GetGameService()->LoadRewardedAdAsync(placement, token);
    }
    Task<Ref<IShowInterstitialAdResult>> ShowInterstitialAdAsync(const std::string& placement, bool autoLoad,
                                                                 InterstitialAdProgressSink progress,
                                                                 CancellationToken token = {}) const {
        return GetGameService()->ShowInterstitialAdAsync(placement, autoLoad, progress, token);
    }
    Task<Ref<IShowRewardedAdResult>> ShowRewardedAdAsync(const std::string& placement, bool autoLoad,
                                                         RewardedAdProgressSink progress,
                                                         CancellationToken token = {}) const {
        return GetGameService()->ShowRewardedAdAsync(placement, autoLoad, progress, token);
    }
    bool TryGetInterstitialAdPlacement(const std::string& placement, Ref<IAdPlacement>& adPlacement) const {
        return GetGameService()->TryGetInterstitialAdPlacement(placement, adPlacement);
    }
    bool TryGetRewardedAdPlacement(const std::string& placement, Ref<IAdPlacement>& adPlacement) const {
        return GetGameService()->TryGetRewardedAdPlacement(placement, adPlacement);
    }
};

} // namespace Quill::FW2
