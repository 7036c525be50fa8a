/*
 * Runs the login from start to outcome: it starts the SDK if needed, awaits the token from
 * `FacebookAsync` and raises one of three events. The emitter below turns a token into its string
 * for listeners that take text.
 */
#include "FW2/Facebook/FacebookAuthenticator.h"

#include "Engine/Core/Global.h"

namespace Quill::FW2 {

QUILL_REGISTER(FacebookAuthenticator, BaseBehaviour);
QUILL_REGISTER(FacebookAccessTokenToStringEmitter, BaseBehaviour);

void FacebookAuthenticator::Describe(TypeBuilder<FacebookAuthenticator>& type) {
    using Self = FacebookAuthenticator;
    type.Field<&Self::_onLoggedInWithReadPermissions>("onLoggedInWithReadPermissions")
        .Field<&Self::_onLogInWithReadPermissionsFailed>("onLogInWithReadPermissionsFailed")
        .Field<&Self::_onLogInWithReadPermissionsCanceled>("onLogInWithReadPermissionsCanceled")
        .Method<&Self::InvokeLogInWithReadPermissionsAsync>("InvokeLogInWithReadPermissionsAsync");
}

const std::vector<std::string>& FacebookAuthenticator::READ_PERMISSIONS() {
    // Built at the first call and kept for the rest of the run, so the returned reference stays
    // good.
    static const std::vector<std::string> permissions{"public_profile", "email"};
    return permissions;
}

Task<> FacebookAuthenticator::InitAsync(CancellationToken cancellationToken) {
    if (!GetPort<ISocialLoginSdk>().IsInitialized()) {
        co_await FacebookAsync::Init(cancellationToken);
    }
    // Reached only with a started SDK: a failed or cancelled start throws out of the await above.
    GetPort<ISocialLoginSdk>().ActivateApp();
}

Task<Ref<AccessToken>> FacebookAuthenticator::LogInWithReadPermissionsAsync(CancellationToken cancellationToken) {
    // Stands outside the `try`, so a start that fails or is cancelled reaches the caller as an
    // exception and raises none of the events.
    if (!GetPort<ISocialLoginSdk>().IsInitialized()) {
        co_await InitAsync(cancellationToken);
    }
    try {
        const Ref<AccessToken> token =
            co_await FacebookAsync::LogInWithReadPermissions(READ_PERMISSIONS(), cancellationToken);
        // The component may have been destroyed during the login. Its events then stay silent, but
        // the caller still gets the token.
        if (IsAlive()) {
            _onLoggedInWithReadPermissions.Raise(token);
        }
        co_return token;
    } catch (const FacebookErrorException& error) {
        // Refusals and cancellations end here as events and a null token; other errors pass on to
        // the caller.
        if (IsAlive()) {
            _onLogInWithReadPermissionsFailed.Raise(error.what());
        }
    } catch (const CanceledError& error) {
        if (IsAlive()) {
            _onLogInWithReadPermissionsCanceled.Raise(error.what());
        }
    }
    co_return nullptr;
}

void FacebookAuthenticator::InvokeLogInWithReadPermissionsAsync() {
    // The task is dropped and the cancellation token is an empty one, so the outcome is told by
    // the events alone.
    LogInWithReadPermissionsAsync({});
}

void FacebookAccessTokenToStringEmitter::Describe(TypeBuilder<FacebookAccessTokenToStringEmitter>& type) {
    type.Field<&FacebookAccessTokenToStringEmitter::_onEmitAccessTokenString>("onEmitAccessTokenString")
        .Method<&FacebookAccessTokenToStringEmitter::EmitAccessTokenString>("EmitAccessTokenString");
}

void FacebookAccessTokenToStringEmitter::EmitAccessTokenString(Ref<AccessToken> accessToken) {
    // A null token still raises the event, with an empty optional, so listeners must expect one.
    _onEmitAccessTokenString.Raise(accessToken ? std::optional<std::string>(accessToken->TokenString()) : std::nullopt);
}

} // namespace Quill::FW2
