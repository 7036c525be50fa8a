/*
 * Decides whether the internet can be reached by fetching a known page and judging the answer. One
 * routine, MonitorNetActivity, runs the cycle: it follows the network state, sends a check while
 * the status is pending, and waits before the next pass. `_status` steers it, so setting it to
 * pending from outside cuts a wait short. Status changes go through StoreStatus, which keeps the
 * offline clock, and SetStatus adds the notice to subscribers.
 */
#include "Trellis/GameSkeleton/Networking/ReachabilityVerifier.h"

#include "Engine/Core/Strings/Strings.h"
#include "Engine/Core/SystemInfo.h"
#include "Engine/Core/Time/Time.h"

#include <array>

namespace Quill::Trellis {

namespace {

constexpr std::array METHOD_GOOGLE204_SUPPORTED = {RuntimePlatform::Windows, RuntimePlatform::Android,
                                                   RuntimePlatform::Linux, RuntimePlatform::MacOS};

} // namespace

QUILL_REGISTER(ReachabilityVerifier, GameSubsystem<ReachabilityVerifier>);

void ReachabilityVerifier::Describe(TypeBuilder<ReachabilityVerifier>& type) {
    type.Field<&ReachabilityVerifier::_detectionMethod>("detectionMethod")
        .Field<&ReachabilityVerifier::_customMethodURL>("customMethodURL")
        .Field<&ReachabilityVerifier::_customMethodExpectedData>("customMethodExpectedData")
        .Field<&ReachabilityVerifier::_customMethodWithCacheBuster>("customMethodWithCacheBuster")
        .Field<&ReachabilityVerifier::_alwaysUseCacheBuster>("alwaysUseCacheBuster")
        .Field<&ReachabilityVerifier::_defaultCheckInterval>("defaultCheckInterval")
        .Field<&ReachabilityVerifier::_errorRetryDelay>("errorRetryDelay")
        .Field<&ReachabilityVerifier::_mismatchRetryDelay>("mismatchRetryDelay")
        .Method<&ReachabilityVerifier::StartMonitoringNetActivity>("StartMonitoringNetActivity")
        .Method<&ReachabilityVerifier::StopMonitoringNetActivity>("StopMonitoringNetActivity")
        .Method<&ReachabilityVerifier::ReportReachabilityStatus>("ReportReachabilityStatus")
        .Method<&ReachabilityVerifier::ForceReverification>("ForceReverification")
        .Tagged<&ReachabilityVerifier::InitializeService>("InitializeService", InitializeMethodAttribute);
}

void ReachabilityVerifier::SetStatus(ReachabilityStatus status) {
    // The new status is stored before the event, so a subscriber that calls Status() already sees
    // it.
    const ReachabilityStatus previous = _status;
    StoreStatus(status);
    _statusReported.Raise(previous, status);
}

float ReachabilityVerifier::GetTimeWithoutInternetConnection() const {
    return IsOnline() ? 0.0f : Time::Unscaled() - _noInternetStartTime;
}

void ReachabilityVerifier::StartMonitoringNetActivity() {
    // The method check may replace the method or switch the verifier off. A call while monitoring
    // runs starts no second routine.
    if (VerifyCaptivePortalDetectionMethod() && !_isMonitoringNetActivity) {
        _monitor = StartRoutine(MonitorNetActivity());
    }
}

void ReachabilityVerifier::StopMonitoringNetActivity() {
    _monitor.Stop();
    _isMonitoringNetActivity = false;
}

std::string ReachabilityVerifier::GetCaptivePortalDetectionURL(ReachabilityDetectionMethod detectionMethod) {
    if (detectionMethod == ReachabilityDetectionMethod::Custom) {
        return _customMethodWithCacheBuster ? _customMethodURL + CacheBuster() : _customMethodURL;
    }
    const ConnectivityCheck* check = ConnectivityCheck::Of(detectionMethod);
    std::string url(check ? check->url : "");
    if (detectionMethod == ReachabilityDetectionMethod::Apple2) {
        // The random path is drawn once and kept, so later checks ask for the same address. Two
        // statements settle which draw comes first, as C++ leaves the order of calls within one
        // `+` expression open.
        if (_apple2MethodURL.empty()) {
            _apple2MethodURL = url + RandomPathStep() + "/";
            _apple2MethodURL += RandomPathStep();
        }
        url = _apple2MethodURL;
    }
    return _alwaysUseCacheBuster ? url + CacheBuster() : url;
}

bool ReachabilityVerifier::VerifyCaptivePortalDetectionResult(ReachabilityDetectionMethod detectionMethod,
                                                              const WebResponse& response) const {
    if (detectionMethod == ReachabilityDetectionMethod::Custom) {
        return VerifyCustomResult(response);
    }
    const ConnectivityCheck* check = ConnectivityCheck::Of(detectionMethod);
    return check && check->isGenuine(response);
}

void ReachabilityVerifier::InitializeService() {
    // Nothing here waits for the first answer: the service counts as initialized while the status
    // may still be pending, and also when monitoring could not start.
    StartMonitoringNetActivity();
    SetInitialized();
}

bool ReachabilityVerifier::VerifyCaptivePortalDetectionMethod() {
    using enum ReachabilityDetectionMethod;
    // The result is written back to the field, and the order matters: on a platform outside the
    // list, DefaultByPlatform first becomes Google204 and then GoogleBlank. The next check finds
    // GoogleBlank there and does not warn again.
    if (_detectionMethod == DefaultByPlatform) {
        _detectionMethod = Google204;
    }
    const RuntimePlatform platform = Global<SystemInfo>().platform;
    if (_detectionMethod == Google204 && !Contains(METHOD_GOOGLE204_SUPPORTED, platform)) {
        Log::Warning("Can't use Google204 method on " + EnumName(platform) + ", using GoogleBlank as fallback");
        _detectionMethod = GoogleBlank;
    }
    if (_detectionMethod == Custom && _customMethodURL.empty()) {
        Log::Error("Custom method is selected but URL is empty, cannot start! (disabling component)");
        SetEnabled(false);
        StopMonitoringNetActivity();
        return false;
    }
    return true;
}

bool ReachabilityVerifier::VerifyCustomResult(const WebResponse& response) const {
    if (const std::string caching = response.GetResponseHeader("CACHE-CONTROL"); !caching.empty()) {
        Log::Warning("Cache-Control header contents: " + caching);
        Log::Warning("Warning, custom www response contains Cache-Control header - you should verify its contents. "
                     "Recommendation is to have no caching or very short max-age.");
    }
    if (_customMethodVerifierDelegate) {
        return _customMethodVerifierDelegate(response, _customMethodExpectedData);
    }
    const std::string_view body = response.GetText();
    // With nothing expected the body must be empty too, because starts_with("") would accept a
    // log-in page. With the default "OK", a body of "OK, thanks" passes and "Please log in" fails.
    return _customMethodExpectedData.empty() ? body.empty() : body.starts_with(_customMethodExpectedData);
}

std::string ReachabilityVerifier::CacheBuster() {
    constexpr int scramble = 0x13377AA7;
    return "?z=" + std::to_string(_random.Next() ^ scramble);
}

std::string ReachabilityVerifier::RandomPathStep() {
    constexpr size_t length = 8;
    std::string letters;
    while (letters.size() < length) {
        letters += static_cast<char>(_random.Range('a', 'z' + 1));
    }
    return letters;
}

Routine ReachabilityVerifier::MonitorNetActivity() {
    _isMonitoringNetActivity = true;
    FollowNetwork(GetPort<IWebClient>().Reachability());
    // StoreStatus sets this clock on leaving NetVerified, which a first start from Offline does
    // not do.
    _noInternetStartTime = Time::Unscaled();
    while (_isMonitoringNetActivity) {
        const int frame = Time::FrameCount();
        if (HasFailed()) {
            // By default 15 seconds after an error and 7 after a mismatch. Turning pending before
            // the network is read lets a lost network still override the retry with Offline.
            co_await WaitUnlessPending(_status == ReachabilityStatus::Error ? _errorRetryDelay : _mismatchRetryDelay);
            SetStatus(ReachabilityStatus::PendingVerification);
        }
        if (const NetworkReachability network = GetPort<IWebClient>().Reachability(); network != _network) {
            FollowNetwork(network);
        }
        if (IsPending()) {
            co_await Check();
        }
        // Failures skip this wait, as the top of the loop has their own delay. A verified network
        // is not fetched again afterwards unless it changes or the status is set to pending.
        if (!HasFailed()) {
            co_await WaitUnlessPending(_defaultCheckInterval);
        }
        // Waits of no length must not hang the frame.
        if (Time::FrameCount() == frame) {
            co_await NextFrame();
        }
    }
}

Routine ReachabilityVerifier::Check() {
    if (!VerifyCaptivePortalDetectionMethod()) {
        co_return;
    }
    // Kept in a local because the field could change during the request, and the answer must be
    // judged by the method that asked for it.
    const ReachabilityDetectionMethod method = _detectionMethod;
    const WebResponse response = co_await GetPort<IWebClient>().Send({.url = GetCaptivePortalDetectionURL(method)});
    if (response.IsError()) {
        ReportFailure(response);
    } else if (VerifyCaptivePortalDetectionResult(method, response)) {
        SetStatus(ReachabilityStatus::NetVerified);
    } else {
        SetStatus(ReachabilityStatus::Mismatch);
    }
}

Routine ReachabilityVerifier::WaitUnlessPending(float seconds) {
    while (!IsPending()) {
        // Example: a 4-second wait starts at 10 and is interrupted at 13. If the next one begins
        // at 13.5, it still counts from 10 and ends at 14. A wait of 0 returns without giving up
        // the frame.
        if (!_yieldWaitStartTime) {
            _yieldWaitStartTime = Time::Unscaled();
        }
        if (Time::Unscaled() - *_yieldWaitStartTime >= seconds) {
            _yieldWaitStartTime.reset();
            co_return;
        }
        co_await NextFrame();
    }
}

void ReachabilityVerifier::FollowNetwork(NetworkReachability network) {
    _network = network;
    SetStatus(network == NetworkReachability::None ? ReachabilityStatus::Offline
                                                   : ReachabilityStatus::PendingVerification);
}

void ReachabilityVerifier::ReportFailure(const WebResponse& response) {
    // Stored before the status is raised, so subscribers can read LastError() for the failure they
    // are told of. A later success leaves the text in place.
    _lastError = response.GetErrorString();
    if (ContainsText(_lastError, "no crossdomain.xml")) {
        Log::Warning("www error: " + _lastError);
        Log::Warning("The platform's cross-domain security settings have refused the check.");
        Log::Warning("Allow the check's host there, or use the Custom method with a host of your own.");
    }
    SetStatus(ReachabilityStatus::Error);
}

void ReachabilityVerifier::StoreStatus(ReachabilityStatus status) {
    // Must run before `_status` changes, since IsOnline() reads it. Leaving NetVerified sets the
    // clock and later failures do not: an error at 100, pending at 115 and an error at 116 still
    // count from 100.
    if (IsOnline() && status != ReachabilityStatus::NetVerified) {
        _noInternetStartTime = Time::Unscaled();
    }
    _status = status;
}

} // namespace Quill::Trellis
