/*
 * Turns the mediation SDK's notifications into awaitable tasks for initializing, loading and
 * showing. Each call enters a gate, creates a MaxSdkRequest that holds it, subscribes its
 * handlers, and only then calls the SDK. The notification that ends the request disposes it, which
 * drops the handlers and frees the gate, and then completes the task with a result or a
 * MaxSdkErrorException. Initialization has one gate, shows share another, and loads have one for
 * each ad unit within a format, so loads of different units can overlap while shows run one after
 * another.
 */
#include "FW2/Ads/Max/MaxSdkAsync.h"

#include "Engine/Async/AsyncGate.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Strings/Strings.h"
#include "FW2/Utils/AsyncWrapper.h"

#include <map>
#include <memory>
#include <utility>

namespace Quill::FW2 {

MaxSdkErrorException::MaxSdkErrorException(const std::string& message, std::string adUnitId, AdSdkError error,
                                           std::optional<AdSdkInfo> adInfo)
    : Exception(message), _adUnitId(std::move(adUnitId)), _adInfo(std::move(adInfo)), _error(std::move(error)) {}

MaxSdkErrorException MaxSdkErrorException::ToException(const std::string& adUnitId, const AdSdkError& error,
                                                       const std::optional<AdSdkInfo>& adInfo) {
    // Puts the code into the text, so code -24 with the message "not ready" reads "(-24): not
    // ready". The whole error travels along too, for callers that need the number itself.
    return {"(" + std::to_string(error.code) + "): " + error.message, adUnitId, error, adInfo};
}

// Several SDK codes can share one result: -1000, -1001 and -1009 all become NetworkError. A code
// without a case, 0 included, becomes Unknown, so callers should not take Unknown for one
// particular failure.
AdErrorCode MaxSdkTypeBridgeExtensions::ToAdErrorCode(int sdkErrorCode) {
    switch (sdkErrorCode) {
    case 204:
        return AdErrorCode::NoFill;
    case -5001:
        return AdErrorCode::AdLoadFailed;
    case -4205:
    case -5602:
        return AdErrorCode::AdShowFailed;
    case -1000:
    case -1001:
    case -1009:
        return AdErrorCode::NetworkError;
    case -23:
        return AdErrorCode::FullscreenAdAlreadyShowing;
    case -24:
        return AdErrorCode::FullscreenAdNotReady;
    case -26:
        return AdErrorCode::FullscreenAdAlreadyLoading;
    case -27:
        return AdErrorCode::FullscreenAdLoadWhileShowing;
    case -5603:
        return AdErrorCode::InvalidAdUnitId;
    default:
        return AdErrorCode::Unknown;
    }
}

namespace {

/// The gates, which live as long as the application.
struct MaxSdkGates {
    using LoadGates = std::map<std::string, std::unique_ptr<AsyncGate>>;

    AsyncGate _initializeGate;
    // Shared by both formats, so a rewarded show waits until a running interstitial show has
    // ended.
    AsyncGate _showAdGate;
    // Keyed by ad unit and kept apart by format: a second load of the same unit queues behind the
    // first, while another unit proceeds at once.
    LoadGates _loadInterstitialAdGates;
    LoadGates _loadRewardedAdGates;

    AsyncGate& GetLoadInterstitialAdGate(const std::string& adUnitId) {
        return GetOrAdd(_loadInterstitialAdGates, adUnitId);
    }
    AsyncGate& GetLoadRewardedAdGate(const std::string& adUnitId) { return GetOrAdd(_loadRewardedAdGates, adUnitId); }

    // Indexing the map inserts a null pointer for a new unit, which is filled on the spot. Entries
    // are not erased, so the returned reference, and the pointer that a MaxSdkRequest keeps, stay
    // valid.
    static AsyncGate& GetOrAdd(LoadGates& gates, const std::string& adUnitId) {
        std::unique_ptr<AsyncGate>& gate = gates[adUnitId];
        if (!gate) {
            gate = std::make_unique<AsyncGate>();
        }
        return *gate;
    }
};

MaxSdkGates& Gates() {
    return Global<MaxSdkGates>();
}

/// One request: its handlers, and the gate that it holds until it is over.
class MaxSdkRequest final : public Object {
public:
    // The gate must already have been entered, because Dispose releases it without checking.
    explicit MaxSdkRequest(AsyncGate& gate) : _gate(&gate) {}

    /// Runs once, whether the request ends by its notification, its cancellation or a failure to start.
    void Dispose() {
        // A cancellation can follow the final notification. A second release could then free a
        // gate that the next waiting request has already entered.
        if (_isDisposed) {
            return;
        }
        _isDisposed = true;
        // The handlers go before the gate is released, so a finished request cannot react to
        // notifications meant for its successor.
        _handlers.Clear();
        _gate->Release();
    }

    Subscriptions& Handlers() { return _handlers; }
    MaxSdkReward& Reward() { return _reward; }

private:
    AsyncGate* _gate;
    bool _isDisposed = false;
    Subscriptions _handlers;
    // Keeps its default value when no reward is reported, as for interstitials.
    MaxSdkReward _reward;
};

// Callers run this before choosing a gate, so an empty id neither adds a map entry nor waits in a
// queue.
void RequireAdUnitId(const std::string& adUnitId) {
    if (adUnitId.empty()) {
        throw ArgumentError("Value cannot be null. (Parameter 'adUnitId')");
    }
}

// The ad unit must match, and the placement too unless the request left it blank. A show asked for
// with placement "home" ignores a report for "shop" on the same unit; one asked for with a blank
// placement accepts both.
bool IsForShow(const std::string& adUnitId, const std::string& adPlacementId, const std::string& notifiedAdUnitId,
               const AdSdkInfo& adInfo) {
    if (notifiedAdUnitId != adUnitId) {
        return false;
    }
    return IsBlank(adPlacementId) || adInfo.placement == adPlacementId;
}

// The parameters are taken by value because the coroutine can outlive its caller's arguments. Any
// format other than Interstitial uses the rewarded gates.
Task<MaxSdkAd> LoadAsync(AdFormat format, std::string adUnitId, CancellationToken token) {
    RequireAdUnitId(adUnitId);
    AsyncGate& gate = format == AdFormat::Interstitial ? Gates().GetLoadInterstitialAdGate(adUnitId)
                                                       : Gates().GetLoadRewardedAdGate(adUnitId);
    // Waits without a time limit for an earlier load of this unit, with the token passed in for
    // cancellation. The request is created only afterwards, since it must not release a gate that
    // was never entered.
    co_await gate.Enter(AsyncGate::NoTimeout, token);
    const Ref<MaxSdkRequest> request = New<MaxSdkRequest>(gate);
    // The handlers hold only this raw pointer. The Ref stays in the coroutine frame until the
    // awaited wrapper is done, which is why the function ends with co_return co_await rather than
    // handing the inner task out.
    MaxSdkRequest* const self = request.Get();
    const auto start = [self, format, adUnitId](const CompletionSource<MaxSdkAd>& source,
                                                const AsyncWrapper::SetDispose& setDispose) {
        IAdMediationSdk& sdk = GetPort<IAdMediationSdk>();
        const AdSdkNotifications& notifications = sdk.Notifications(format);
        self->Handlers() += notifications.loaded.Subscribe(
            self, [self, source, adUnitId](const std::string& unit, const AdSdkInfo& adInfo) {
                // The notifications cover every unit of the format, including loads started
                // elsewhere, so others are skipped.
                if (unit == adUnitId) {
                    // Disposed before the source completes, so that a caller resuming at once and
                    // loading the same unit finds the gate released.
                    self->Dispose();
                    source.TrySetResult(MaxSdkAd{.adUnitId = adUnitId, .adInfo = adInfo});
                }
            });
        self->Handlers() += notifications.loadFailed.Subscribe(
            self, [self, source, adUnitId](const std::string& unit, const AdSdkError& error) {
                if (unit == adUnitId) {
                    self->Dispose();
                    // A load failure comes without ad details, hence the nullopt.
                    source.TrySetError(
                        std::make_exception_ptr(MaxSdkErrorException::ToException(unit, error, std::nullopt)));
                }
            });
        // Registered before the SDK call, so that a cancellation or a failing start can still give
        // the gate back. Load comes last because its report may arrive during the call, when the
        // handlers must already be in place.
        setDispose([self] { self->Dispose(); });
        sdk.Load(format, adUnitId);
    };
    co_return co_await AsyncWrapper::Wrap<MaxSdkAd>(start, token);
}

/// Whether a notification is about this show: its ad unit, and its placement where it names one.
struct ShowFilter {
    std::string adUnitId;
    std::string adPlacementId;

    bool operator()(const std::string& unit, const AdSdkInfo& adInfo) const {
        return IsForShow(adUnitId, adPlacementId, unit, adInfo);
    }
};

/// The steps of a show that its caller hears while it goes on: displayed, clicked and, for a rewarded ad, the reward,
/// which the request keeps for the result.
void SubscribeShowSteps(MaxSdkRequest* self, const AdSdkNotifications& notifications, AdFormat format,
                        const ShowFilter& isOurs, const MaxSdkShowSinks& sinks) {
    // Builds a handler around one sink. The filter and the sink are copied into it, because the
    // references given to this function need not last as long as the subscription.
    const auto report = [isOurs](const MaxSdkAdSink& sink) {
        return [isOurs, sink](const std::string& unit, const AdSdkInfo& adInfo) {
            if (isOurs(unit, adInfo)) {
                sink.InvokeIfSet(MaxSdkAd{.adUnitId = unit, .adInfo = adInfo});
            }
        };
    };
    self->Handlers() += notifications.displayed.Subscribe(self, report(sinks.onDisplayed));
    self->Handlers() += notifications.clicked.Subscribe(self, report(sinks.onClicked));
    if (format != AdFormat::Rewarded) {
        return;
    }
    self->Handlers() += notifications.rewardReceived.Subscribe(self, [self, isOurs, sinks](const std::string& unit,
                                                                                           const AdSdkReward& reward,
                                                                                           const AdSdkInfo& adInfo) {
        if (!isOurs(unit, adInfo)) {
            return;
        }
        // Stored before the sink runs, so the sink and the final result carry the same reward. If
        // several are reported during one show, the last one is kept.
        self->Reward() = {.label = reward.label, .amount = reward.amount};
        sinks.onRewarded.InvokeIfSet(MaxSdkRewardedAd{.adUnitId = unit, .adInfo = adInfo, .reward = self->Reward()});
    });
}

/// The two ends of a show: a failure to display, or the ad hidden again with the reward it granted.
void SubscribeShowEnd(MaxSdkRequest* self, const AdSdkNotifications& notifications,
                      const CompletionSource<MaxSdkRewardedAd>& source, const ShowFilter& isOurs,
                      const MaxSdkShowSinks& sinks) {
    self->Handlers() += notifications.displayFailed.Subscribe(
        self, [self, source, isOurs](const std::string& unit, const AdSdkError& error, const AdSdkInfo& adInfo) {
            // This ending goes only to the awaiting caller, as an exception with the ad details;
            // onHidden is not invoked.
            if (isOurs(unit, adInfo)) {
                self->Dispose();
                source.TrySetError(std::make_exception_ptr(MaxSdkErrorException::ToException(unit, error, adInfo)));
            }
        });
    self->Handlers() += notifications.hidden.Subscribe(
        self, [self, source, isOurs, sinks](const std::string& unit, const AdSdkInfo& adInfo) {
            if (!isOurs(unit, adInfo)) {
                return;
            }
            // The caller's hidden sink runs while the gate is still held, and before the task
            // completes.
            sinks.onHidden.InvokeIfSet(MaxSdkAd{.adUnitId = unit, .adInfo = adInfo});
            // Holds whatever rewardReceived has stored by now. A rewarded ad closed early
            // therefore still completes normally, with a default reward, and the caller has to
            // inspect the reward rather than rely on success.
            const MaxSdkReward reward = self->Reward();
            self->Dispose();
            source.TrySetResult(MaxSdkRewardedAd{.adUnitId = unit, .adInfo = adInfo, .reward = reward});
        });
}

Task<MaxSdkRewardedAd> ShowAsync(AdFormat format, std::string adUnitId, std::string adPlacementId,
                                 std::string customData, MaxSdkShowSinks sinks, CancellationToken token) {
    RequireAdUnitId(adUnitId);
    AsyncGate& gate = Gates()._showAdGate;
    co_await gate.Enter(AsyncGate::NoTimeout, token);
    const Ref<MaxSdkRequest> request = New<MaxSdkRequest>(gate);
    MaxSdkRequest* const self = request.Get();
    const auto start = [self, format, adUnitId, adPlacementId, customData,
                        sinks](const CompletionSource<MaxSdkRewardedAd>& source,
                               const AsyncWrapper::SetDispose& setDispose) {
        IAdMediationSdk& sdk = GetPort<IAdMediationSdk>();
        const AdSdkNotifications& notifications = sdk.Notifications(format);
        const ShowFilter isOurs{.adUnitId = adUnitId, .adPlacementId = adPlacementId};
        // Both sets of handlers are attached before Show, so that no step reported during that
        // call is lost.
        SubscribeShowSteps(self, notifications, format, isOurs, sinks);
        SubscribeShowEnd(self, notifications, source, isOurs, sinks);
        setDispose([self] { self->Dispose(); });
        sdk.Show(format, adUnitId, adPlacementId, customData);
    };
    co_return co_await AsyncWrapper::Wrap<MaxSdkRewardedAd>(start, token);
}

// Drops the reward from a show's result. As a coroutine it keeps the inner task alive while
// waiting, and a failed or cancelled show passes through it as the same exception.
Task<MaxSdkAd> WithoutReward(Task<MaxSdkRewardedAd> show) {
    const MaxSdkRewardedAd shown = co_await show;
    co_return MaxSdkAd{.adUnitId = shown.adUnitId, .adInfo = shown.adInfo};
}

} // namespace

Task<AdSdkConfiguration> MaxSdkAsync::InitializeSdkAsync(std::vector<std::string> adUnitIds, CancellationToken token) {
    // A second caller waits here until the first request is over, then calls Initialize itself and
    // waits for its own notification.
    AsyncGate& gate = Gates()._initializeGate;
    co_await gate.Enter(AsyncGate::NoTimeout, token);
    const Ref<MaxSdkRequest> request = New<MaxSdkRequest>(gate);
    MaxSdkRequest* const self = request.Get();
    const auto start = [self, adUnitIds](const CompletionSource<AdSdkConfiguration>& source,
                                         const AsyncWrapper::SetDispose& setDispose) {
        IAdMediationSdk& sdk = GetPort<IAdMediationSdk>();
        self->Handlers() +=
            sdk.OnInitialized().Subscribe(self, [self, source](const AdSdkConfiguration& configuration) {
                // No filter is needed, as initialization belongs to no ad unit. The configuration
                // is delivered even when it reports an unsuccessful start, so callers must check
                // isSuccessfullyInitialized.
                self->Dispose();
                source.TrySetResult(configuration);
            });
        setDispose([self] { self->Dispose(); });
        sdk.Initialize(adUnitIds);
    };
    co_return co_await AsyncWrapper::Wrap<AdSdkConfiguration>(start, token);
}

Task<MaxSdkAd> MaxSdkAsync::LoadInterstitialAdAsync(std::string adUnitId, CancellationToken token) {
    return LoadAsync(AdFormat::Interstitial, std::move(adUnitId), std::move(token));
}

Task<MaxSdkAd> MaxSdkAsync::LoadRewardedAdAsync(std::string adUnitId, CancellationToken token) {
    return LoadAsync(AdFormat::Rewarded, std::move(adUnitId), std::move(token));
}

Task<MaxSdkAd> MaxSdkAsync::ShowInterstitialAdAsync(std::string adUnitId, std::string adPlacementId,
                                                    std::string customData, MaxSdkAdSink onDisplayed,
                                                    MaxSdkAdSink onClicked, MaxSdkAdSink onHidden,
                                                    CancellationToken token) {
    // onRewarded stays unset, which is harmless because only the rewarded format subscribes to
    // rewards.
    const MaxSdkShowSinks sinks{.onDisplayed = onDisplayed, .onClicked = onClicked, .onHidden = onHidden};
    return WithoutReward(ShowAsync(AdFormat::Interstitial, std::move(adUnitId), std::move(adPlacementId),
                                   std::move(customData), sinks, std::move(token)));
}

Task<MaxSdkRewardedAd> MaxSdkAsync::ShowRewardedAdAsync(std::string adUnitId, std::string adPlacementId,
                                                        std::string customData, MaxSdkAdSink onDisplayed,
                                                        MaxSdkAdSink onClicked, MaxSdkRewardSink onRewarded,
                                                        MaxSdkAdSink onHidden, CancellationToken token) {
    const MaxSdkShowSinks sinks{
        .onDisplayed = onDisplayed, .onClicked = onClicked, .onRewarded = onRewarded, .onHidden = onHidden};
    // Takes the same path as an interstitial, but returns the task directly because its result
    // already includes the reward.
    return ShowAsync(AdFormat::Rewarded, std::move(adUnitId), std::move(adPlacementId), std::move(customData), sinks,
                     std::move(token));
}

} // namespace Quill::FW2
