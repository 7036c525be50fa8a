#pragma once

#include "Engine/Async/Cancellation.h"
#include "FW2/Ads/AdResults.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::FW2 {

/// What the mediation service asks of the network that really shows advertisements. It speaks ad units only.
///
/// Ad failures end the tasks as results with an `Error`. A task fails only for a misuse (a blank ad unit, fewer than
/// one attempt) or when it is cancelled while a load waits to try again.
class IAdNetwork : public virtual Object {
public:
    virtual bool IsInitialized() const = 0;
    virtual Task<> InitializeAsync(CancellationToken token) = 0;
    virtual Task<Ref<ILoadInterstitialAdResult>> LoadInterstitialAdAsync(std::string adUnitId, int maxAttempts,
                                                                         CancellationToken token) = 0;
    virtual Task<Ref<ILoadRewardedAdResult>> LoadRewardedAdAsync(std::string adUnitId, int maxAttempts,
                                                                 CancellationToken token) = 0;
    /// Loads first when no advertisement is ready and `autoLoad` is set.
    virtual Task<Ref<IShowInterstitialAdResult>>
    ShowInterstitialAdAsync(std::string adUnitId, std::string placement, std::string customData, bool autoLoad,
                            int maxLoadAttempts, InterstitialAdProgressSink progress, CancellationToken token) = 0;
    virtual Task<Ref<IShowRewardedAdResult>> ShowRewardedAdAsync(std::string adUnitId, std::string placement,
                                                                 std::string customData, bool autoLoad,
                                                                 int maxLoadAttempts, RewardedAdProgressSink progress,
                                                                 CancellationToken token) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual bool IsInterstitialAdReady(const std::string& adUnitId) const = 0;
};

/// The component that is the mediation service's network.
class AdNetwork : public BaseBehaviour, public virtual IAdNetwork {
public:
    static void Describe(TypeBuilder<AdNetwork>& type);
};

} // namespace Quill::FW2
