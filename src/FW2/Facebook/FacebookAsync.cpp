/*
 * Turns the login SDK's callbacks into tasks. Each call is wrapped by `AsyncWrapper::Wrap`, and
 * the SDK's callback settles the completion source that the wrapper hands in. A login looks for a
 * usable token first and asks the SDK only when there is none.
 */
#include "FW2/Facebook/FacebookAsync.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Core/Time/WallClock.h"
#include "FW2/Utils/AsyncWrapper.h"

namespace Quill::FW2::FacebookAsync {

namespace {

/// A token that the network holds and that has not run out yet.
Ref<AccessToken> CurrentToken(const ISocialLoginSdk& sdk, bool needsValidity) {
    const std::optional<SocialAccessToken> token = sdk.IsLoggedIn() ? sdk.CurrentAccessToken() : std::nullopt;
    // The expiry counts only when `needsValidity` is set, and a token that runs out at this very
    // moment is already refused.
    if (!token || (needsValidity && token->expirationTime <= Global<WallClock>().UtcNow())) {
        return nullptr;
    }
    return New<AccessToken>(*token);
}

} // namespace

Task<> Init(CancellationToken cancellationToken) {
    return AsyncWrapper::Wrap<void>(
        [](const CompletionSource<void>& source) {
            ISocialLoginSdk& sdk = GetPort<ISocialLoginSdk>();
            sdk.Init(
                [source, &sdk] {
                    // The callback brings no result with it, so the SDK's own state decides
                    // between success and failure.
                    if (sdk.IsInitialized()) {
                        source.TrySetResult();
                    } else {
                        source.TrySetError(
                            std::make_exception_ptr(InvalidOperationError("Facebook SDK failed to initialize.")));
                    }
                },
                [](bool) {});
        },
        cancellationToken);
}

Task<Ref<AccessToken>> LogInWithReadPermissions(std::vector<std::string> permissions,
                                                CancellationToken cancellationToken) {
    // Checked before the held token, so an empty list fails even for a player who is already
    // logged in.
    if (permissions.empty()) {
        throw ArgumentError("Permissions list is null or empty. (Parameter 'permissions')");
    }
    ISocialLoginSdk& sdk = GetPort<ISocialLoginSdk>();
    if (sdk.IsInitialized()) {
        if (const Ref<AccessToken> current = CurrentToken(sdk, true)) {
            co_return current;
        }
    }
    co_return co_await AsyncWrapper::Wrap<Ref<AccessToken>>(
        [&sdk, &permissions, cancellationToken](const CompletionSource<Ref<AccessToken>>& source) {
            // The callback may come after this coroutine has ended on a cancellation, so it holds
            // its own copy of `source` and borrows nothing from the coroutine's frame.
            sdk.LogInWithReadPermissions(
                permissions, [source, &sdk, cancellationToken](const std::optional<SocialLoginResult>& result) {
                    // The order of the checks matters: a result that has both an error text and
                    // the cancelled flag counts as a failure. An error of blanks alone counts as
                    // none.
                    if (!result) {
                        source.TrySetError(
                            std::make_exception_ptr(FacebookErrorException("Facebook login returned null result.")));
                    } else if (!Trim(result->error).empty()) {
                        source.TrySetError(
                            std::make_exception_ptr(FacebookErrorException("Facebook login error: " + result->error)));
                    } else if (result->cancelled) {
                        source.TrySetCanceled();
                    } else if (const Ref<AccessToken> token = CurrentToken(sdk, false)) {
                        // The expiry is left out here, so a device clock that runs ahead cannot
                        // turn a login just made into a failure.
                        source.TrySetResult(token);
                    } else {
                        source.TrySetError(
                            std::make_exception_ptr(FacebookErrorException("Facebook login failed: not logged in.")));
                    }
                });
        },
        cancellationToken);
}

} // namespace Quill::FW2::FacebookAsync
