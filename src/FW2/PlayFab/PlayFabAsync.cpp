/*
 * Turns the account service's callback logins into tasks. Each public login fixes its kind and
 * hands the request to one shared helper, which starts the service call and settles a completion
 * source from whichever callback runs. Answers become a LoginResult and refusals a
 * PlayFabRequestErrorException, so code that awaits a login handles neither callbacks nor the
 * service's own answer type.
 */
#include "FW2/PlayFab/PlayFabAsync.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Strings/Format.h"
#include "FW2/Utils/AsyncWrapper.h"

namespace Quill::FW2 {

// Reads the error at once, so it must not be null. The exception keeps the same object, which a
// catcher can pass on through Error().
PlayFabRequestErrorException PlayFabRequestErrorException::ToException(const Ref<PlayFabError>& error) {
    return PlayFabRequestErrorException(
        Format("{0} ({1}): {2}", EnumName(error->Error()), error->HttpCode(), error->ErrorMessage()), error);
}

namespace PlayFabAsync {

namespace {

Task<Ref<LoginResult>> Login(BackendLoginKind kind, LoginRequest request, const CancellationToken& token) {
    // Replaces whatever kind the caller left in the request: the login function that was called
    // decides it.
    request.kind = kind;
    return AsyncWrapper::Wrap<Ref<LoginResult>>(
        [&request](const CompletionSource<Ref<LoginResult>>& source) {
            // The outer lambda borrows the request, which ends with this function, so it has to
            // run before Login returns. The callbacks may run later and therefore hold their own
            // copies of the source.
            GetPort<IBackendAccountService>().Login(
                request, [source](const BackendLoginAnswer& answer) { source.TrySetResult(ToLoginResult(answer)); },
                [source](const BackendError& error) {
                    source.TrySetError(
                        std::make_exception_ptr(PlayFabRequestErrorException::ToException(New<PlayFabError>(error))));
                });
        },
        token);
}

} // namespace

Ref<LoginResult> ToLoginResult(const BackendLoginAnswer& answer) {
    const Ref<LoginResult> result = New<LoginResult>();
    result->SetPlayFabId(answer.playFabId);
    if (answer.userData) {
        GetPlayerCombinedInfoResultPayload payload;
        // The map must exist before the loop writes to it. An answer with zero entries thus still
        // gives a payload with an empty map, while one without user data gives no payload and its
        // version is dropped.
        payload.UserData.emplace();
        for (const auto& [key, value] : *answer.userData) {
            (*payload.UserData)[key] = UserDataRecord{.Value = value};
        }
        payload.UserDataVersion = answer.userDataVersion;
        result->SetInfoResultPayload(std::move(payload));
    }
    return result;
}

Task<Ref<LoginResult>> LoginWithCustomID(LoginRequest request, CancellationToken cancellationToken) {
    return Login(BackendLoginKind::CustomId, std::move(request), cancellationToken);
}

Task<Ref<LoginResult>> LoginWithAndroidDeviceID(LoginRequest request, CancellationToken cancellationToken) {
    return Login(BackendLoginKind::AndroidDeviceId, std::move(request), cancellationToken);
}

Task<Ref<LoginResult>> LoginWithIOSDeviceID(LoginRequest request, CancellationToken cancellationToken) {
    return Login(BackendLoginKind::IOSDeviceId, std::move(request), cancellationToken);
}

Task<Ref<LoginResult>> LoginWithFacebook(LoginRequest request, CancellationToken cancellationToken) {
    return Login(BackendLoginKind::Facebook, std::move(request), cancellationToken);
}

Task<Ref<LoginResult>> LoginWithGooglePlayGames(LoginRequest request, CancellationToken cancellationToken) {
    return Login(BackendLoginKind::GooglePlayGames, std::move(request), cancellationToken);
}

Task<Ref<LoginResult>> LoginWithGoogleAccount(LoginRequest request, CancellationToken cancellationToken) {
    return Login(BackendLoginKind::GoogleAccount, std::move(request), cancellationToken);
}

Task<Ref<LoginResult>> LoginWithApple(LoginRequest request, CancellationToken cancellationToken) {
    return Login(BackendLoginKind::Apple, std::move(request), cancellationToken);
}

} // namespace PlayFabAsync

} // namespace Quill::FW2
