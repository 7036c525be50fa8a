#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Errors.h"
#include "Engine/Net/ISocialLoginSdk.h"
#include "FW2/Fwd.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// The social network's access token as the game hands it on.
class AccessToken final : public virtual Object {
public:
    explicit AccessToken(SocialAccessToken token) : _token(std::move(token)) {}

    const std::string& TokenString() const { return _token.tokenString; }
    DateTime ExpirationTime() const { return _token.expirationTime; }

private:
    SocialAccessToken _token;
};

/// A login that the social network refused or that ended without a logged-in user.
class FacebookErrorException final : public Exception {
public:
    explicit FacebookErrorException(const std::string& message) : Exception(message) {}

    static FacebookErrorException ToException(const std::string& error) { return FacebookErrorException(error); }
};

/// The social network's calls as tasks. A cancelled token cancels the task at once, and an answer that comes
/// afterwards is let go.
namespace FacebookAsync {

/// Fails with `InvalidOperationError` when the network ends its start without being ready.
Task<> Init(CancellationToken cancellationToken);
/// A token that is still good is given at once, without a new login. An empty list is an `ArgumentError`.
Task<Ref<AccessToken>> LogInWithReadPermissions(std::vector<std::string> permissions,
                                                CancellationToken cancellationToken);

} // namespace FacebookAsync

} // namespace Quill::FW2
