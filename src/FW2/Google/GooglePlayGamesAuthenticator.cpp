/*
 * Signs the player in through the registered manager, turns the outcome into raised events and a
 * returned user, and separately passes on the auth code that the manager holds. Both behaviours
 * look the manager up on each call and keep no result of their own. The sign-in is a coroutine:
 * after its wait it first checks that the behaviour is still alive, then reads the code and the
 * user from the manager, and a thrown error ends as an event and a null user.
 */
#include "FW2/Google/GooglePlayGamesAuthenticator.h"

#include "Engine/Core/Strings/Strings.h"
#include "FW2/Google/GooglePlayGamesManager.h"

namespace Quill::FW2 {

QUILL_REGISTER(GooglePlayGamesAuthenticator, BaseBehaviour);
QUILL_REGISTER(GooglePlayGamesServerAuthCodeEmitter, BaseBehaviour);

void GooglePlayGamesAuthenticator::Describe(TypeBuilder<GooglePlayGamesAuthenticator>& type) {
    type.Field<&GooglePlayGamesAuthenticator::_getServerAuthCode>("getServerAuthCode")
        .Field<&GooglePlayGamesAuthenticator::_onLoggedIn>("onLoggedIn")
        .Field<&GooglePlayGamesAuthenticator::_onLogInFailed>("onLogInFailed")
        .Field<&GooglePlayGamesAuthenticator::_onLogInCanceled>("onLogInCanceled")
        .Method<&GooglePlayGamesAuthenticator::InvokeLogInToGooglePlayGamesPlatformAsync>(
            "InvokeLogInToGooglePlayGamesPlatformAsync");
}

void GooglePlayGamesAuthenticator::InvokeLogInToGooglePlayGamesPlatformAsync() {
    // The task is dropped and the token is an empty one, so whoever starts the sign-in here learns
    // of its end through the events alone.
    LogInToGooglePlayGamesPlatformAsync({});
}

Task<Ref<PlatformLocalUser>>
GooglePlayGamesAuthenticator::LogInToGooglePlayGamesPlatformAsync(CancellationToken cancellationToken) {
    const Handle<GooglePlayGamesManager> manager = GooglePlayGamesManager::FindRegisteredInstance();
    if (!manager) {
        _onLogInFailed.Raise(SignInStatus::InternalError);
        co_return nullptr;
    }
    try {
        const SignInStatus status =
            co_await manager->LogInToGooglePlayGamesPlatformAsync(_getServerAuthCode, cancellationToken);
        // The screen that asked may have closed meanwhile: nobody is left to tell.
        if (!IsAlive()) {
            co_return nullptr;
        }
        // A manager that went meanwhile fails the sign-in below, as any error does.
        const std::optional<std::string>& code = manager->ServerAuthCode();
        // A code of nothing but blanks counts as missing, yet only when a code was asked for;
        // otherwise Success alone is enough.
        if (status != SignInStatus::Success || (_getServerAuthCode && (!code || Trim(*code).empty()))) {
            _onLogInFailed.Raise(status);
            co_return nullptr;
        }
        const Ref<PlatformLocalUser> user = manager->User();
        _onLoggedIn.Raise(user);
        co_return user;
    } catch (const CanceledError& error) {
        // This handler has to stand before the catch-all, which would log a cancellation as an
        // error and raise it as InternalError.
        _onLogInCanceled.Raise(error.what());
    } catch (...) {
        Log::Exception(std::current_exception());
        _onLogInFailed.Raise(SignInStatus::InternalError);
    }
    co_return nullptr;
}

void GooglePlayGamesServerAuthCodeEmitter::Describe(TypeBuilder<GooglePlayGamesServerAuthCodeEmitter>& type) {
    type.Field<&GooglePlayGamesServerAuthCodeEmitter::_onEmitServerAuthCode>("onEmitServerAuthCode")
        .Method<&GooglePlayGamesServerAuthCodeEmitter::EmitServerAuthCode>("EmitServerAuthCode");
}

void GooglePlayGamesServerAuthCodeEmitter::EmitServerAuthCode() {
    const Handle<GooglePlayGamesManager> manager = GooglePlayGamesManager::FindRegisteredInstance();
    _onEmitServerAuthCode.Raise(manager ? manager->ServerAuthCode() : std::nullopt);
}

} // namespace Quill::FW2
