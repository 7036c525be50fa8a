/*
 * Loads and shows interstitial and rewarded advertisements through the mediation SDK's port and
 * turns its callbacks and exceptions into result objects. A load goes through a map of running
 * loads by ad unit, so that callers share it, and then through a retry loop. Both kinds of show
 * run through one template, with a small traits struct for what differs: it loads first if asked
 * to, shows, collects clicks and the reward in a shared record, and starts the next load.
 * Initialization comes first: it starts the SDK, restores saved consent when the SDK reports that
 * it is up, and may preload.
 */
#include "FW2/Ads/Max/ApplovinMaxAdNetwork.h"

#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Ads/Max/MaxSdkAsync.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Save/Player/PlayerAdModuleSaveData.h"
#include "FW2/Core/Save/PlayerSaveData.h"

#include <algorithm>
#include <cmath>

namespace Quill::FW2 {

QUILL_REGISTER(ApplovinMaxAdNetwork, AdNetwork);

void ApplovinMaxAdNetwork::Describe(TypeBuilder<ApplovinMaxAdNetwork>& type) {
    type.Field<&ApplovinMaxAdNetwork::_interstitialAdUnitIds>("interstitialAdUnitIds")
        .Field<&ApplovinMaxAdNetwork::_rewardedAdUnitIds>("rewardedAdUnitIds")
        .Field<&ApplovinMaxAdNetwork::_preloadAds>("preloadAds")
        .Field<&ApplovinMaxAdNetwork::_preloadAttempts>("preloadAttempts")
        .Field<&ApplovinMaxAdNetwork::_onRewardedAdRevenuePaid>("onRewardedAdRevenuePaid");
}

// Keeps the translated code and nothing else of the SDK's error.
ApplovinMaxAdNetwork::AdError::AdError(const AdSdkError& error)
    : _code(MaxSdkTypeBridgeExtensions::ToAdErrorCode(error.code)) {}

namespace {

IAdMediationSdk& Sdk() {
    return GetPort<IAdMediationSdk>();
}

/// Hands a step to the caller's sink in a later task phase, in the order the steps were reported.
template <class TProgress>
void Report(const IProgress<TProgress>& progress, Ref<TProgress> step) {
    if (progress) {
        // The lambda holds its own copies of the sink and the step, so both are still there when
        // the scheduler runs it, even if the show has ended by then.
        Global<Scheduler>().Post([progress, step] { progress(step); });
    }
}

/// How one attempt at a load ended: the unit loaded, or an error and whether the SDK's failure allows another try.
struct LoadAttempt {
    // Empty unless the attempt succeeded; the caller tells success by the missing error, not by
    // this.
    std::string loadedAdUnitId;
    Ref<IAdError> error;
    bool mayRetry = false;
};

// Hands failures back as data instead of letting them escape. The retry loop has to wait between
// attempts, and C++ does not allow co_await inside a catch handler.
Task<LoadAttempt> LoadOnceAsync(AdFormat format, std::string adUnitId, CancellationToken token) {
    LoadAttempt attempt;
    try {
        const MaxSdkAd loaded = format == AdFormat::Interstitial
                                    ? co_await MaxSdkAsync::LoadInterstitialAdAsync(adUnitId, token)
                                    : co_await MaxSdkAsync::LoadRewardedAdAsync(adUnitId, token);
        attempt.loadedAdUnitId = loaded.adUnitId;
    } catch (const MaxSdkErrorException& failure) {
        // Set for the SDK's own failures alone; a cancellation or an unexpected exception leaves
        // it false and so ends the retry loop at once.
        attempt.mayRetry = true;
        attempt.error = New<ApplovinMaxAdNetwork::AdError>(failure.Error());
    } catch (const CanceledError&) {
        attempt.error = New<ApplovinMaxAdNetwork::AdError>(AdErrorCode::UserCancelled);
    } catch (const std::exception& failure) {
        // Logged here because the result carries nothing but the code Unknown, and the message
        // would be lost.
        Log::Error(failure.what());
        attempt.error = New<ApplovinMaxAdNetwork::AdError>(AdErrorCode::Unknown);
    }
    co_return attempt;
}

/// What a show has seen so far: clicks and the latest reward.
class ShowRecord final : public Object {
public:
    bool isClicked = false;
    Ref<IAdReward> reward;
};

} // namespace

bool ApplovinMaxAdNetwork::IsInitialized() const {
    // A configuration that reports failure does not count, so InitializeAsync may be called again
    // after a start that went wrong.
    return _sdkConfiguration && _sdkConfiguration->isSuccessfullyInitialized;
}

const std::vector<std::string>& ApplovinMaxAdNetwork::AdUnitIds() {
    if (!_adUnitIds) {
        // Copied and then kept. Interstitial units {a, b} and rewarded unit {c} give {a, b, c},
        // and the returned reference stays good as long as the component lives.
        _adUnitIds = _interstitialAdUnitIds;
        _adUnitIds->insert(_adUnitIds->end(), _rewardedAdUnitIds.begin(), _rewardedAdUnitIds.end());
    }
    return *_adUnitIds;
}

double ApplovinMaxAdNetwork::GetRetryDelay(int attempt) {
    // The exponent stops at 6: attempt 1 gives 2 seconds, attempt 3 gives 8, attempt 6 gives 64,
    // and attempt 9 still gives 64.
    return std::pow(2.0, std::min(6, attempt));
}

void ApplovinMaxAdNetwork::OnEnable() {
    // An earlier subscription is let go first, so that one payment is not raised twice.
    _revenueSubscription.Dispose();
    _revenueSubscription = Sdk()
                               .Notifications(AdFormat::Rewarded)
                               .revenuePaid.Subscribe(this, &ApplovinMaxAdNetwork::OnRewardedAdRevenuePaid);
}

void ApplovinMaxAdNetwork::OnDisable() {
    _revenueSubscription.Dispose();
}

void ApplovinMaxAdNetwork::OnRewardedAdRevenuePaid(const std::string& /*adUnitId*/, const AdSdkInfo& adInfo) {
    // Listeners get the amount and not the ad unit it came from.
    _onRewardedAdRevenuePaid.Raise(adInfo.revenue);
}

Task<> ApplovinMaxAdNetwork::InitializeAsync(CancellationToken token) {
    if (IsInitialized()) {
        co_return;
    }
    // Subscribed before the SDK is started, so that its notification cannot come before the
    // handler is in place.
    Sdk().OnInitialized().Resubscribe(this, &ApplovinMaxAdNetwork::OnInitialized);
    _sdkConfiguration = co_await MaxSdkAsync::InitializeSdkAsync(AdUnitIds(), token);
    if (_preloadAds) {
        // Awaited, so with preloading on, initialization is not finished until the preloads have
        // ended, retries and pauses included.
        co_await PreloadAdsAsync(token);
    }
}

void ApplovinMaxAdNetwork::OnInitialized(const AdSdkConfiguration& /*configuration*/) {
    RestoreConsentChoices();
    // Once is enough for a start, so the handler takes itself off; InitializeAsync puts it back if
    // it has to start the SDK again.
    Sdk().OnInitialized().Unsubscribe(this, &ApplovinMaxAdNetwork::OnInitialized);
}

void ApplovinMaxAdNetwork::RestoreConsentChoices() {
    IAdMediationSdk& sdk = Sdk();
    if (sdk.HasSupportedConsentPlatform()) {
        return;
    }
    Ref<PlayerDataController> controller;
    if (!PlayerDataController::TryGetInstance(controller)) {
        return;
    }
    const Ref<IPlayerSaveData> save = controller->PlayerSaveData();
    const Ref<IPlayerAdModuleData> adModule = save ? save->AdModule() : nullptr;
    if (!adModule) {
        return;
    }
    // The test is whether a choice was saved, not what it was: a saved false is passed on, while a
    // choice not yet made is left for the service to treat as unknown.
    if (const std::optional<bool> hasUserConsent = adModule->HasUserConsent()) {
        sdk.SetHasUserConsent(*hasUserConsent);
    }
    if (const std::optional<bool> doNotSell = adModule->DoNotSell()) {
        sdk.SetDoNotSell(*doNotSell);
    }
}

Task<> ApplovinMaxAdNetwork::PreloadAdsAsync(CancellationToken token) {
    // The loads are all put under way before the wait, so they overlap. A unit that fails at the
    // SDK comes back as a result with an error and does not cut the others short.
    std::vector<Task<>> loads;
    for (const std::string& adUnitId : _interstitialAdUnitIds) {
        // Goes through the shared load, so a caller who wants the same unit meanwhile joins this
        // one instead of starting another.
        loads.push_back(LoadInterstitialAdAsync(adUnitId, _preloadAttempts, token));
    }
    for (const std::string& adUnitId : _rewardedAdUnitIds) {
        loads.push_back(LoadRewardedAdAsync(adUnitId, _preloadAttempts, token));
    }
    co_await WhenAll(loads);
}

bool ApplovinMaxAdNetwork::IsRewardedAdReady(const std::string& adUnitId) const {
    return Sdk().IsReady(AdFormat::Rewarded, adUnitId);
}

bool ApplovinMaxAdNetwork::IsInterstitialAdReady(const std::string& adUnitId) const {
    return Sdk().IsReady(AdFormat::Interstitial, adUnitId);
}

Task<Ref<ILoadInterstitialAdResult>>
ApplovinMaxAdNetwork::LoadInterstitialAdAsync(std::string adUnitId, int maxAttempts, CancellationToken token) {
    // Interstitial and rewarded loads have separate maps, so a load of one kind is not mistaken
    // for one of the other.
    return LoadAsync(_inflightInterstitialAdLoads, adUnitId, maxAttempts, token);
}

Task<Ref<ILoadRewardedAdResult>> ApplovinMaxAdNetwork::LoadRewardedAdAsync(std::string adUnitId, int maxAttempts,
                                                                           CancellationToken token) {
    return LoadAsync(_inflightRewardedAdLoads, adUnitId, maxAttempts, token);
}

Task<Ref<ILoadInterstitialAdResult>> ApplovinMaxAdNetwork::LoadInterstitialAdInternalAsync(std::string adUnitId,
                                                                                           int maxAttempts,
                                                                                           CancellationToken token,
                                                                                           int number) {
    return LoadInternalAsync<LoadInterstitialAdResult, ILoadInterstitialAdResult>(AdFormat::Interstitial, adUnitId,
                                                                                  maxAttempts, token, number);
}

Task<Ref<ILoadRewardedAdResult>> ApplovinMaxAdNetwork::LoadRewardedAdInternalAsync(std::string adUnitId,
                                                                                   int maxAttempts,
                                                                                   CancellationToken token,
                                                                                   int number) {
    return LoadInternalAsync<LoadRewardedAdResult, ILoadRewardedAdResult>(AdFormat::Rewarded, adUnitId, maxAttempts,
                                                                          token, number);
}

// Finds or starts the one load for an ad unit. It is a plain function and not a coroutine, so the
// lookup and the new entry are done by the time it returns, and a blank id throws at the call
// itself instead of through the task.
template <class TInterface>
Task<Ref<TInterface>> ApplovinMaxAdNetwork::LoadAsync(std::map<std::string, InflightLoad<TInterface>>& inflight,
                                                      std::string adUnitId, int maxAttempts, CancellationToken token) {
    if (IsBlank(adUnitId)) {
        throw ArgumentError("Ad unit id is null or empty. (Parameter 'adUnitId')");
    }
    // Whoever asks while a load runs joins it, with its attempts and token unused.
    if (const auto found = inflight.find(adUnitId); found != inflight.end()) {
        return found->second.task;
    }
    // Drawn before the load starts, because the load needs it to recognize its own entry when it
    // ends.
    const int number = ++_loadNumber;
    Task<Ref<TInterface>> load;
    if constexpr (std::is_same_v<TInterface, ILoadInterstitialAdResult>) {
        load = LoadInterstitialAdInternalAsync(adUnitId, maxAttempts, token, number);
    } else {
        load = LoadRewardedAdInternalAsync(adUnitId, maxAttempts, token, number);
    }
    // A load can finish within the call, for instance when the ad is already there. Its EndLoad
    // has then run before there was an entry, so one added now would stay, and later callers would
    // keep getting that old result.
    if (!load.IsCompleted()) {
        inflight[adUnitId] = {.task = load, .number = number};
    }
    return load;
}

// Removes the entry if it is still this load's own. Load 4 leaves an entry numbered 5 alone, and a
// missing entry is no error, so a second call or one for a load that was not stored does no harm.
template <class TInterface>
void ApplovinMaxAdNetwork::EndLoad(std::map<std::string, InflightLoad<TInterface>>& inflight,
                                   const std::string& adUnitId, int number) {
    if (const auto found = inflight.find(adUnitId); found != inflight.end() && found->second.number == number) {
        inflight.erase(found);
    }
}

// These two specializations let the shared load template find its map from the result interface
// alone.
template <>
ApplovinMaxAdNetwork::InflightLoadMap<ILoadInterstitialAdResult>&
ApplovinMaxAdNetwork::InflightLoads<ILoadInterstitialAdResult>() {
    return _inflightInterstitialAdLoads;
}

template <>
ApplovinMaxAdNetwork::InflightLoadMap<ILoadRewardedAdResult>&
ApplovinMaxAdNetwork::InflightLoads<ILoadRewardedAdResult>() {
    return _inflightRewardedAdLoads;
}

// The retry loop behind both kinds of load. SDK failures, cancelled attempts and unexpected
// exceptions during an attempt come back as a result with an error; what is thrown outside an
// attempt reaches the awaiting callers as an exception.
template <class TResult, class TInterface>
Task<Ref<TInterface>> ApplovinMaxAdNetwork::LoadInternalAsync(AdFormat format, std::string adUnitId, int maxAttempts,
                                                              CancellationToken token, int number) {
    auto& inflight = InflightLoads<TInterface>();
    // The entry goes before anyone who awaits the load resumes, so that a later load starts afresh.
    try {
        // Tested before the attempts are, so an ad that is already there succeeds even with
        // maxAttempts at 0.
        if (Sdk().IsReady(format, adUnitId)) {
            EndLoad(inflight, adUnitId, number);
            co_return New<TResult>(adUnitId);
        }
        if (maxAttempts < 1) {
            // Thrown inside the coroutine, so the caller meets it on awaiting the task, after the
            // handler below has removed the entry.
            throw OutOfRangeError("Specified argument was out of the range of valid values. (Parameter 'maxAttempts')");
        }
        // With maxAttempts at 3 and the SDK failing each time: try, wait 2 seconds, try, wait 4
        // seconds, try, then return the third error. No pause follows the last try.
        for (int attempt = 1;; ++attempt) {
            const LoadAttempt tried = co_await LoadOnceAsync(format, adUnitId, token);
            if (!tried.error) {
                EndLoad(inflight, adUnitId, number);
                // Reports the unit the SDK says it loaded, where the failure below has just the
                // requested one to name.
                co_return New<TResult>(tried.loadedAdUnitId);
            }
            if (!tried.mayRetry || attempt >= maxAttempts) {
                EndLoad(inflight, adUnitId, number);
                co_return New<TResult>(adUnitId, tried.error);
            }
            // Delay takes milliseconds, so the first pause is 2000 and the longest 64000. An
            // exception out of the pause is not made into a result: the handler below ends the
            // load and passes it on.
            co_await Delay(static_cast<int>(GetRetryDelay(attempt) * 1000.0), token);
        }
    } catch (...) {
        EndLoad(inflight, adUnitId, number);
        throw;
    }
}

// Starts the load that replaces a used advertisement and drops the task, so the show's result does
// not wait for it. If that unit is already loading, this merely joins.
void ApplovinMaxAdNetwork::TryAutoLoadOnConsumedAd(AdFormat format, const std::string& adUnitId, bool autoLoad,
                                                   int maxLoadAttempts, const CancellationToken& token) {
    if (!autoLoad) {
        return;
    }
    if (format == AdFormat::Interstitial) {
        LoadInterstitialAdAsync(adUnitId, maxLoadAttempts, token);
    } else {
        LoadRewardedAdAsync(adUnitId, maxLoadAttempts, token);
    }
}

namespace {

// Puts an interstitial's outcome into the rewarded shape with the reward left at its default, so
// that ShowAsync can await both kinds alike.
Task<MaxSdkRewardedAd> WithNoReward(Task<MaxSdkAd> show) {
    const MaxSdkAd shown = co_await show;
    co_return MaxSdkRewardedAd{.adUnitId = shown.adUnitId, .adInfo = shown.adInfo};
}

} // namespace

/// An interstitial show: its steps, its records and the bridge's show, which grants nothing.
struct ApplovinMaxAdNetwork::InterstitialShow {
    // Known at compile time, so LoadForShowAsync can choose its load with if constexpr.
    static constexpr AdFormat Format = AdFormat::Interstitial;
    // Keeps MakeShowSinks from installing a reward callback.
    static constexpr bool HasReward = false;
    using Step = ShowInterstitialAdStep;
    using Progress = IShowInterstitialAdProgress;
    using ProgressRecord = ShowInterstitialAdProgress;
    using Result = IShowInterstitialAdResult;

    // Takes a reward it does not use, so that ShowAsync can call both structs with the same
    // arguments.
    static Ref<ShowAdResult> MakeResult(std::string adUnit, std::string placement, const Ref<IAdReward>& /*reward*/,
                                        Ref<IAdError> error = nullptr) {
        return New<ShowInterstitialAdResult>(std::move(adUnit), std::move(placement), std::move(error));
    }

    static Task<MaxSdkRewardedAd> Show(std::string adUnitId, std::string placement, std::string customData,
                                       MaxSdkAdSink onDisplayed, MaxSdkAdSink onClicked,
                                       MaxSdkRewardSink /*onRewarded*/, MaxSdkAdSink onHidden,
                                       CancellationToken token) {
        // The reward sink is dropped here because the bridge's interstitial show has no parameter
        // for it.
        return WithNoReward(MaxSdkAsync::ShowInterstitialAdAsync(adUnitId, placement, customData, onDisplayed,
                                                                 onClicked, onHidden, token));
    }
};

/// A rewarded show: its steps, its records and the bridge's show, which may grant a reward.
struct ApplovinMaxAdNetwork::RewardedShow {
    static constexpr AdFormat Format = AdFormat::Rewarded;
    static constexpr bool HasReward = true;
    using Step = ShowRewardedAdStep;
    using Progress = IShowRewardedAdProgress;
    using ProgressRecord = ShowRewardedAdProgress;
    using Result = IShowRewardedAdResult;

    // The reward is passed along with an error too, so one granted before a show failed is still
    // in the result.
    static Ref<ShowAdResult> MakeResult(std::string adUnit, std::string placement, const Ref<IAdReward>& reward,
                                        Ref<IAdError> error = nullptr) {
        return New<ShowRewardedAdResult>(std::move(adUnit), std::move(placement), reward, std::move(error));
    }

    static Task<MaxSdkRewardedAd> Show(std::string adUnitId, std::string placement, std::string customData,
                                       MaxSdkAdSink onDisplayed, MaxSdkAdSink onClicked, MaxSdkRewardSink onRewarded,
                                       MaxSdkAdSink onHidden, CancellationToken token) {
        return MaxSdkAsync::ShowRewardedAdAsync(adUnitId, placement, customData, onDisplayed, onClicked, onRewarded,
                                                onHidden, token);
    }
};

Task<Ref<IShowInterstitialAdResult>>
ApplovinMaxAdNetwork::ShowInterstitialAdAsync(std::string adUnitId, std::string placement, std::string customData,
                                              bool autoLoad, int maxLoadAttempts, InterstitialAdProgressSink progress,
                                              CancellationToken token) {
    return ShowAsync<InterstitialShow>(adUnitId, placement, customData, autoLoad, maxLoadAttempts, progress, token);
}

Task<Ref<IShowRewardedAdResult>> ApplovinMaxAdNetwork::ShowRewardedAdAsync(std::string adUnitId, std::string placement,
                                                                           std::string customData, bool autoLoad,
                                                                           int maxLoadAttempts,
                                                                           RewardedAdProgressSink progress,
                                                                           CancellationToken token) {
    return ShowAsync<RewardedShow>(adUnitId, placement, customData, autoLoad, maxLoadAttempts, progress, token);
}

// Goes through the public load, so a show joins a preload of the same unit that is still running.
// The loaded unit is not needed, just whether there was an error.
template <class TShow>
Task<Ref<IAdError>> ApplovinMaxAdNetwork::LoadForShowAsync(std::string adUnitId, int maxLoadAttempts,
                                                           CancellationToken token) {
    if constexpr (TShow::Format == AdFormat::Interstitial) {
        co_return (co_await LoadInterstitialAdAsync(adUnitId, maxLoadAttempts, token))->Error();
    } else {
        co_return (co_await LoadRewardedAdAsync(adUnitId, maxLoadAttempts, token))->Error();
    }
}

namespace {

/// Displayed and hidden are only heard with a listener to the steps; a click and the reward are always noted in the
/// record.
template <class TShow, class TReportStep>
MaxSdkShowSinks MakeShowSinks(const Ref<ShowRecord>& record, const TReportStep& step, bool hearsSteps) {
    using Step = typename TShow::Step;
    MaxSdkShowSinks sinks;
    if (hearsSteps) {
        sinks.onDisplayed = [step](const MaxSdkAd& ad) { step(ad.adUnitId, ad.adInfo.placement, Step::AdDisplayed); };
        sinks.onHidden = [step](const MaxSdkAd& ad) { step(ad.adUnitId, ad.adInfo.placement, Step::AdHidden); };
    }
    // Holds the record and the step function by value, since the SDK calls it after this function
    // has returned.
    sinks.onClicked = [record, step](const MaxSdkAd& ad) {
        // Noted before the step is reported, so the record is up to date by the time a listener
        // hears of the click.
        record->isClicked = true;
        step(ad.adUnitId, ad.adInfo.placement, Step::AdClicked);
    };
    if constexpr (TShow::HasReward) {
        sinks.onRewarded = [record, step](const MaxSdkRewardedAd& ad) {
            // A later reward replaces an earlier one, and a missing label becomes an empty string.
            record->reward = New<ApplovinMaxAdNetwork::AdReward>(ad.reward.label.value_or(""),
                                                                 static_cast<double>(ad.reward.amount));
            step(ad.adUnitId, ad.adInfo.placement, Step::AdRewarded);
        };
    }
    return sinks;
}

} // namespace

// Runs one show from start to result. Failures of the show itself come back inside a non-null
// result, so callers look at Error() instead of catching them.
template <class TShow>
Task<Ref<typename TShow::Result>>
ApplovinMaxAdNetwork::ShowAsync(std::string adUnitId, std::string placement, std::string customData, bool autoLoad,
                                int maxLoadAttempts, IProgress<typename TShow::Progress> progress,
                                CancellationToken token) {
    using Step = typename TShow::Step;
    // Makes a record for a step and posts it; without a listener Report drops it, so the callers
    // below need not ask.
    const auto step = [progress](const std::string& unit, const std::string& where, Step kind) {
        Report<typename TShow::Progress>(progress, New<typename TShow::ProgressRecord>(unit, where, kind));
    };
    // With autoLoad off, an ad that is not ready goes straight on to the attempt, and the SDK's
    // answer decides the outcome.
    if (!Sdk().IsReady(TShow::Format, adUnitId) && autoLoad) {
        // The two steps before the ad is displayed carry an empty placement; those after it carry
        // the one the SDK reports.
        step(adUnitId, {}, Step::WaitingForAdToBeReady);
        const Ref<IAdError> loadError = co_await LoadForShowAsync<TShow>(adUnitId, maxLoadAttempts, token);
        if (loadError) {
            // No advertisement was used, so this returns without starting a replacement load.
            co_return TShow::MakeResult(adUnitId, placement, nullptr, loadError)
                .template Cast<typename TShow::Result>();
        }
    }
    // Clicks and the reward are noted whether or not anyone hears the steps.
    const Ref<ShowRecord> record = New<ShowRecord>();
    const MaxSdkShowSinks sinks = MakeShowSinks<TShow>(record, step, static_cast<bool>(progress));
    Ref<ShowAdResult> result;
    // Stands for exceptions of no known kind; a cancellation changes it below.
    AdErrorCode failure = AdErrorCode::Unknown;
    try {
        step(adUnitId, {}, Step::AttemptingToShow);
        const MaxSdkRewardedAd shown = co_await TShow::Show(adUnitId, placement, customData, sinks.onDisplayed,
                                                            sinks.onClicked, sinks.onRewarded, sinks.onHidden, token);
        // Started as soon as the show is over, so the next advertisement can load while the caller
        // handles this result.
        TryAutoLoadOnConsumedAd(TShow::Format, adUnitId, autoLoad, maxLoadAttempts, token);
        // The record is read after the wait, when the callbacks that came during the show have
        // filled it in.
        result = TShow::MakeResult(shown.adUnitId, shown.adInfo.placement, record->reward);
        result->SetIsClicked(record->isClicked);
    } catch (const MaxSdkErrorException& error) {
        // An SDK failure also starts the next load; a cancellation or an unexpected exception does
        // not.
        TryAutoLoadOnConsumedAd(TShow::Format, adUnitId, autoLoad, maxLoadAttempts, token);
        // The SDK's error may come without ad details, and the placement is then empty.
        const std::string where = error.AdInfo() ? error.AdInfo()->placement : std::string();
        result = TShow::MakeResult(error.AdUnitId(), where, record->reward, New<AdError>(error.Error()));
    } catch (const CanceledError&) {
        failure = AdErrorCode::UserCancelled;
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    // Reached without a result after a cancellation or an unexpected exception: the requested unit
    // and placement stand in for what the SDK did not report.
    if (!result) {
        result = TShow::MakeResult(adUnitId, placement, record->reward, New<AdError>(failure));
    }
    // ShowAdResult does not itself derive from the interstitial or rewarded interface, so a cast
    // is needed. It fits because MakeResult of the same struct built the object.
    co_return result.template Cast<typename TShow::Result>();
}

} // namespace Quill::FW2
