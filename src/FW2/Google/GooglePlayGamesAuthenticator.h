#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/Net/IGamesServices.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <optional>
#include <string>

namespace Quill::FW2 {

/// Signs the player in to the platform from a button, and tells the outcome as exactly one of three events: signed
/// in, failed, or cancelled.
///
/// A sign-in that must also bring a server auth code and comes without one is reported as failed with status Success.
class GooglePlayGamesAuthenticator final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<GooglePlayGamesAuthenticator>& type);

    /// Starts a sign-in and does not wait for it.
    void InvokeLogInToGooglePlayGamesPlatformAsync();
    /// The signed-in player, or null after a failure or a cancellation, which the events tell apart.
    Task<Ref<PlatformLocalUser>> LogInToGooglePlayGamesPlatformAsync(CancellationToken cancellationToken);

    Observable<Ref<PlatformLocalUser>> OnLoggedInAsObservable() const { return _onLoggedIn; }
    Observable<SignInStatus> OnLogInFailedAsObservable() const { return _onLogInFailed; }
    Observable<std::string> OnLogInCanceledAsObservable() const { return _onLogInCanceled; }

private:
    bool _getServerAuthCode = false;
    Event<Ref<PlatformLocalUser>> _onLoggedIn;
    Event<SignInStatus> _onLogInFailed;
    Event<std::string> _onLogInCanceled;
};

/// Hands the manager's current server auth code to whatever listens, such as the backend's log-in. It does not wait
/// for a code: before one has come, or without a manager, it hands on none.
class GooglePlayGamesServerAuthCodeEmitter final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<GooglePlayGamesServerAuthCodeEmitter>& type);

    void EmitServerAuthCode();

    Observable<std::optional<std::string>> OnEmitServerAuthCodeAsObservable() const { return _onEmitServerAuthCode; }

private:
    Event<std::optional<std::string>> _onEmitServerAuthCode;
};

} // namespace Quill::FW2
