#pragma once

#include "FW2/Facebook/FacebookAsync.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::FW2 {

/// Logs in to the social network with read permissions, starting the network first when it is not yet, and tells
/// the outcome as one of three events: logged in with a token, failed, or cancelled.
class FacebookAuthenticator final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<FacebookAuthenticator>& type);

    static const std::vector<std::string>& READ_PERMISSIONS();

    /// Starts the network when it is not yet, and in every case reports the game as active to it.
    Task<> InitAsync(CancellationToken cancellationToken);
    /// The token, or null after a failure or a cancellation that the events told.
    Task<Ref<AccessToken>> LogInWithReadPermissionsAsync(CancellationToken cancellationToken);
    /// For content: starts a login and does not wait for it.
    void InvokeLogInWithReadPermissionsAsync();

    Observable<Ref<AccessToken>> OnLoggedInWithReadPermissionsAsObservable() const {
        return _onLoggedInWithReadPermissions;
    }
    Observable<std::string> OnLogInWithReadPermissionsFailedAsObservable() const {
        return _onLogInWithReadPermissionsFailed;
    }
    Observable<std::string> OnLogInWithReadPermissionsCanceledAsObservable() const {
        return _onLogInWithReadPermissionsCanceled;
    }

private:
    Event<Ref<AccessToken>> _onLoggedInWithReadPermissions;
    Event<std::string> _onLogInWithReadPermissionsFailed;
    Event<std::string> _onLogInWithReadPermissionsCanceled;
};

/// Hands an access token on as the text that the backend's login takes.
class FacebookAccessTokenToStringEmitter final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<FacebookAccessTokenToStringEmitter>& type);

    /// Without a token it hands on nothing.
    void EmitAccessTokenString(Ref<AccessToken> accessToken);

    Observable<std::optional<std::string>> OnEmitAccessTokenStringAsObservable() const {
        return _onEmitAccessTokenString;
    }

private:
    Event<std::optional<std::string>> _onEmitAccessTokenString;
};

} // namespace Quill::FW2
