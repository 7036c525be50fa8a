#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Errors.h"
#include "Engine/Net/IBackendAccountService.h"
#include "FW2/PlayFab/LoginResult.h"

#include <string>

namespace Quill::FW2 {

/// What the backend answers for a request that it refused: its error code, the HTTP status and its message.
class PlayFabError final : public virtual Object {
public:
    explicit PlayFabError(BackendError error = {}) : _error(std::move(error)) {}

    BackendErrorCode Error() const { return _error.error; }
    int HttpCode() const { return _error.httpCode; }
    const std::string& ErrorMessage() const { return _error.errorMessage; }

private:
    BackendError _error;
};

/// A backend refusal as an error that a task can fail with.
class PlayFabRequestErrorException final : public Exception {
public:
    PlayFabRequestErrorException(const std::string& message, Ref<PlayFabError> error)
        : Exception(message), _error(std::move(error)) {}

    /// The message is "Code (HTTP status): the service's message".
    static PlayFabRequestErrorException ToException(const Ref<PlayFabError>& error);

    const Ref<PlayFabError>& Error() const { return _error; }

private:
    Ref<PlayFabError> _error;
};

/// The backend's login calls as tasks of the login result. A refusal fails the task with a
/// `PlayFabRequestErrorException`; a cancelled token cancels it at once, and an answer that comes afterwards is let go.
namespace PlayFabAsync {

using LoginRequest = BackendLoginRequest;

Task<Ref<LoginResult>> LoginWithCustomID(LoginRequest request, CancellationToken cancellationToken);
Task<Ref<LoginResult>> LoginWithAndroidDeviceID(LoginRequest request, CancellationToken cancellationToken);
Task<Ref<LoginResult>> LoginWithIOSDeviceID(LoginRequest request, CancellationToken cancellationToken);
Task<Ref<LoginResult>> LoginWithFacebook(LoginRequest request, CancellationToken cancellationToken);
Task<Ref<LoginResult>> LoginWithGooglePlayGames(LoginRequest request, CancellationToken cancellationToken);
Task<Ref<LoginResult>> LoginWithGoogleAccount(LoginRequest request, CancellationToken cancellationToken);
Task<Ref<LoginResult>> LoginWithApple(LoginRequest request, CancellationToken cancellationToken);

/// The backend's answer in the records that the game reads.
Ref<LoginResult> ToLoginResult(const BackendLoginAnswer& answer);

} // namespace PlayFabAsync

} // namespace Quill::FW2
