/*
 * Looks up the ad unit behind a placement name and passes the work on to the one ad network, which
 * does the loading and showing. Setup builds the config's tables before it starts the network,
 * since every request goes through those tables. Questions about readiness answer false for an
 * unknown placement, while loading or showing one throws. Interstitial and rewarded ads take
 * parallel paths that share the network and the number of load attempts.
 */
#include "FW2/Ads/AdMediationService.h"

#include "Engine/Core/Errors.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(AdNetwork, BaseBehaviour);
QUILL_REGISTER(AdMediationService, GameService<AdMediationService, AdMediationController>);

void AdNetwork::Describe(TypeBuilder<AdNetwork>& /*type*/) {}

void AdMediationService::Describe(TypeBuilder<AdMediationService>& type) {
    type.Field<&AdMediationService::_awaitNetworksOnInit>("awaitNetworksOnInit")
        .Field<&AdMediationService::_adNetwork>("adNetwork")
        .Field<&AdMediationService::_loadAttempts>("loadAttempts")
        .Field<&AdMediationService::_adConfig>("adConfig")
        .Tagged<&AdMediationService::InitializeService>("InitializeService", InitializeMethodAttribute);
}

Ref<AdMediationController> AdMediationService::CreateController_Internal() {
    // The controller gets a handle to this service rather than a `Ref`.
    return New<AdMediationController>(Handle<AdMediationService>(this));
}

void AdMediationService::InitializeService() {
    // The task is not handed on, so a return from here does not tell that setup has finished;
    // `SetInitialized` marks that.
    InitializeServiceAsync();
}

Task<> AdMediationService::InitializeServiceAsync() {
    (*_adConfig)->Initialize();
    // The tables are built by now, and a name that stands twice in a list has thrown before the
    // network is started.
    const Task<> network = _adNetwork->InitializeAsync({});
    // The network is started either way, and the flag decides only whether to wait for it. Without
    // the wait, the service counts as initialized while the network may still be starting.
    if (_awaitNetworksOnInit) {
        co_await network;
    }
    SetInitialized();
}

bool AdMediationService::TryGetInterstitialAdPlacement(const std::string& placement,
                                                       Ref<IAdPlacement>& adPlacement) const {
    // Cleared here because without a config the `&&` skips the lookup that would otherwise clear
    // it.
    adPlacement = nullptr;
    return _adConfig && (*_adConfig)->TryGetInterstitialAdPlacement(placement, adPlacement);
}

bool AdMediationService::TryGetRewardedAdPlacement(const std::string& placement, Ref<IAdPlacement>& adPlacement) const {
    adPlacement = nullptr;
    return _adConfig && (*_adConfig)->TryGetRewardedAdPlacement(placement, adPlacement);
}

bool AdMediationService::HasInterstitialAdReady(const std::string& placement) const {
    Ref<IAdPlacement> adPlacement;
    // The order matters: `adPlacement` is null unless the lookup succeeded, and the `&&` keeps it
    // from being read then.
    return TryGetInterstitialAdPlacement(placement, adPlacement) &&
           _adNetwork->IsInterstitialAdReady(adPlacement->AdUnit());
}

bool AdMediationService::HasRewardedAdReady(const std::string& placement) const {
    Ref<IAdPlacement> adPlacement;
    return TryGetRewardedAdPlacement(placement, adPlacement) && _adNetwork->IsRewardedAdReady(adPlacement->AdUnit());
}

Ref<IAdPlacement> AdMediationService::RequireInterstitial(const std::string& placement) const {
    Ref<IAdPlacement> adPlacement;
    // A service without a config ends here too, with the same error as an unknown name.
    if (!TryGetInterstitialAdPlacement(placement, adPlacement)) {
        throw OutOfRangeError("Interstitial ad placement " + placement + " not found.");
    }
    return adPlacement;
}

Ref<IAdPlacement> AdMediationService::RequireRewarded(const std::string& placement) const {
    Ref<IAdPlacement> adPlacement;
    if (!TryGetRewardedAdPlacement(placement, adPlacement)) {
        throw OutOfRangeError("Rewarded ad placement " + placement + " not found.");
    }
    return adPlacement;
}

Task<Ref<ILoadInterstitialAdResult>> AdMediationService::LoadInterstitialAdAsync(const std::string& placement,
                                                                                 CancellationToken token) {
    // This is no coroutine itself: an unknown placement throws at the call, before there is a task
    // to await. The other load and show methods do the same.
    return _adNetwork->LoadInterstitialAdAsync(RequireInterstitial(placement)->AdUnit(), _loadAttempts, token);
}

Task<Ref<ILoadRewardedAdResult>> AdMediationService::LoadRewardedAdAsync(const std::string& placement,
                                                                         CancellationToken token) {
    return _adNetwork->LoadRewardedAdAsync(RequireRewarded(placement)->AdUnit(), _loadAttempts, token);
}

Task<Ref<IShowInterstitialAdResult>> AdMediationService::ShowInterstitialAdAsync(const std::string& placement,
                                                                                 bool autoLoad,
                                                                                 InterstitialAdProgressSink progress,
                                                                                 CancellationToken token) {
    // Showing needs both the ad unit, which the network knows, and the placement's name, so the
    // placement is looked up once and kept.
    const Ref<IAdPlacement> adPlacement = RequireInterstitial(placement);
    return _adNetwork->ShowInterstitialAdAsync(adPlacement->AdUnit(), adPlacement->Placement(), {}, autoLoad,
                                               _loadAttempts, progress, token);
}

Task<Ref<IShowRewardedAdResult>> AdMediationService::ShowRewardedAdAsync(const std::string& placement, bool autoLoad,
                                                                         RewardedAdProgressSink progress,
                                                                         CancellationToken token) {
    const Ref<IAdPlacement> adPlacement = RequireRewarded(placement);
    // `_loadAttempts` goes along with `autoLoad`, so a show is given the same number of attempts
    // as an explicit load.
    return _adNetwork->ShowRewardedAdAsync(adPlacement->AdUnit(), adPlacement->Placement(), {}, autoLoad, _loadAttempts,
                                           progress, token);
}

} // namespace Quill::FW2
