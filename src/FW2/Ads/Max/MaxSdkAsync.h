#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/Core/Errors.h"
#include "Engine/Net/IAdMediationSdk.h"
#include "FW2/Ads/AdResults.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::FW2 {

/// A load or a show that the ad service reported as failed.
class MaxSdkErrorException final : public Exception {
public:
    MaxSdkErrorException(const std::string& message, std::string adUnitId, AdSdkError error,
                         std::optional<AdSdkInfo> adInfo);

    /// The message is "(code): the service's message".
    static MaxSdkErrorException ToException(const std::string& adUnitId, const AdSdkError& error,
                                            const std::optional<AdSdkInfo>& adInfo);

    const std::string& AdUnitId() const { return _adUnitId; }
    /// Absent for a failed load.
    const std::optional<AdSdkInfo>& AdInfo() const { return _adInfo; }
    const AdSdkError& Error() const { return _error; }

private:
    std::string _adUnitId;
    std::optional<AdSdkInfo> _adInfo;
    AdSdkError _error;
};

namespace MaxSdkTypeBridgeExtensions {

/// The game's code for one of the ad service's; `Unknown` for any it does not tell apart.
AdErrorCode ToAdErrorCode(int sdkErrorCode);

} // namespace MaxSdkTypeBridgeExtensions

/// An advertisement that the ad service loaded, showed or hid.
struct MaxSdkAd {
    std::string adUnitId;
    AdSdkInfo adInfo;
};

/// What a rewarded advertisement granted; no label when it granted nothing.
struct MaxSdkReward {
    std::optional<std::string> label;
    int amount = 0;
};

struct MaxSdkRewardedAd {
    std::string adUnitId;
    AdSdkInfo adInfo;
    MaxSdkReward reward;
};

using MaxSdkAdSink = Action<MaxSdkAd>;
using MaxSdkRewardSink = Action<MaxSdkRewardedAd>;

/// What a show listens to, for either kind; an interstitial is never rewarded.
struct MaxSdkShowSinks {
    MaxSdkAdSink onDisplayed;
    MaxSdkAdSink onClicked;
    MaxSdkRewardSink onRewarded;
    MaxSdkAdSink onHidden;
};

/// Each exchange with the ad service as one task: it listens for exactly one request, asks, and ends with that
/// request's final notification or when the caller cancels.
///
/// Gates make requests that would hear the same notifications wait their turn: one start-up at a time, one load of
/// each ad unit and kind, and one show of either kind. A request that never hears its final notification keeps its
/// gate until it is cancelled: the service is trusted to answer.
namespace MaxSdkAsync {

Task<AdSdkConfiguration> InitializeSdkAsync(std::vector<std::string> adUnitIds, CancellationToken token = {});

// A failed load fails the task with `MaxSdkErrorException`, and so does a failed show.
Task<MaxSdkAd> LoadInterstitialAdAsync(std::string adUnitId, CancellationToken token = {});
Task<MaxSdkAd> LoadRewardedAdAsync(std::string adUnitId, CancellationToken token = {});

/// Ends when the advertisement is hidden. Notifications of another placement are not this show's, unless no
/// placement is given. Every sink may be empty.
Task<MaxSdkAd> ShowInterstitialAdAsync(std::string adUnitId, std::string adPlacementId, std::string customData,
                                       MaxSdkAdSink onDisplayed, MaxSdkAdSink onClicked, MaxSdkAdSink onHidden,
                                       CancellationToken token = {});
Task<MaxSdkRewardedAd> ShowRewardedAdAsync(std::string adUnitId, std::string adPlacementId, std::string customData,
                                           MaxSdkAdSink onDisplayed, MaxSdkAdSink onClicked,
                                           MaxSdkRewardSink onRewarded, MaxSdkAdSink onHidden,
                                           CancellationToken token = {});

} // namespace MaxSdkAsync

} // namespace Quill::FW2
