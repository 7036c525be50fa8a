#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Net/IWebClient.h"
#include "Trellis/GameSkeleton/Kernel/GameSubsystem.h"
#include "Trellis/GameSkeleton/Networking/ReachabilityDetection.h"

#include <optional>
#include <string>

namespace Quill::Trellis {

/// `Error` is a request that failed, and `Mismatch` an answer from somebody else, such as a hotel's log-in page.
enum class ReachabilityStatus { Offline, PendingVerification, Error, Mismatch, NetVerified };
QUILL_ENUM(ReachabilityStatus, Offline, PendingVerification, Error, Mismatch, NetVerified);

/// Tells whether the device really reaches the internet, by fetching a known page whenever its network changes.
class ReachabilityVerifier final : public GameSubsystem<ReachabilityVerifier> {
public:
    /// Gets the response and the expected data.
    using CustomVerifier = Function<bool(const WebResponse&, const std::string&)>;

    static void Describe(TypeBuilder<ReachabilityVerifier>& type);

    bool IsOnline() const { return _status == ReachabilityStatus::NetVerified; }
    ReachabilityStatus Status() const { return _status; }
    /// Reports it even if it is no change.
    void SetStatus(ReachabilityStatus status);
    /// Emits the previous status and the current one.
    Observable<ReachabilityStatus, ReachabilityStatus> StatusReported() const { return _statusReported; }
    void ReportReachabilityStatus() { _statusReported.Raise(_status, _status); }

    /// In real seconds.
    float GetTimeWithoutInternetConnection() const;

    const std::string& LastError() const { return _lastError; }
    void SetLastError(std::string error) { _lastError = std::move(error); }

    /// Replaces the comparison of the `Custom` method.
    const CustomVerifier& CustomMethodVerifierDelegate() const { return _customMethodVerifierDelegate; }
    void SetCustomMethodVerifierDelegate(CustomVerifier verifier) {
        _customMethodVerifierDelegate = std::move(verifier);
    }

    void StartMonitoringNetActivity();
    void StopMonitoringNetActivity();
    /// Ends the current wait and checks again. The pending status is not reported.
    void ForceReverification() { StoreStatus(ReachabilityStatus::PendingVerification); }

    std::string GetCaptivePortalDetectionURL(ReachabilityDetectionMethod detectionMethod);
    bool VerifyCaptivePortalDetectionResult(ReachabilityDetectionMethod detectionMethod,
                                            const WebResponse& response) const;

private:
    void InitializeService();
    /// False when it has had to disable the verifier.
    bool VerifyCaptivePortalDetectionMethod();
    bool VerifyCustomResult(const WebResponse& response) const;
    std::string CacheBuster();
    std::string RandomPathStep();

    Routine MonitorNetActivity();
    Routine Check();
    Routine WaitUnlessPending(float seconds);
    void FollowNetwork(NetworkReachability network);
    void ReportFailure(const WebResponse& response);
    void StoreStatus(ReachabilityStatus status);
    bool IsPending() const { return _status == ReachabilityStatus::PendingVerification; }
    bool HasFailed() const { return _status == ReachabilityStatus::Error || _status == ReachabilityStatus::Mismatch; }

    ReachabilityDetectionMethod _detectionMethod = ReachabilityDetectionMethod::DefaultByPlatform;
    std::string _customMethodURL;
    std::string _customMethodExpectedData = "OK";
    bool _customMethodWithCacheBuster = true;
    bool _alwaysUseCacheBuster = false;
    float _defaultCheckInterval = 4.0f;
    float _errorRetryDelay = 15.0f;
    float _mismatchRetryDelay = 7.0f;

    Event<ReachabilityStatus, ReachabilityStatus> _statusReported;
    CustomVerifier _customMethodVerifierDelegate;
    ReachabilityStatus _status = ReachabilityStatus::Offline;
    NetworkReachability _network = NetworkReachability::None;
    float _noInternetStartTime = 0.0f;
    bool _isMonitoringNetActivity = false;
    RoutineHandle _monitor;
    /// Only a wait that runs out clears it, so the one after an interrupted wait is shorter.
    std::optional<float> _yieldWaitStartTime;
    std::string _apple2MethodURL;
    std::string _lastError;
    /// Its own, so that checks never shift the draws of the game.
    Random _random;
};

} // namespace Quill::Trellis
