#pragma once

#include "Engine/Core/Function.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time/DateTime.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::Engine {

/// The social network's access token: what its login hands the game, and when it stops being good.
struct SocialAccessToken {
    std::string tokenString;
    DateTime expirationTime;
};

/// The outcome of a login as the social network reports it. An error text that is not blank means failure.
struct SocialLoginResult {
    std::string error;
    bool cancelled = false;
};

/// The port to the social network's login: `GetPort<ISocialLoginSdk>().LogInWithReadPermissions(...)`.
///
/// Each callback runs once, later, on the main thread and never inside the call. A login that returns no result
/// passes none.
class ISocialLoginSdk : public virtual Object {
public:
    /// `onHideUnity` is told when the network's own screens cover the game or leave it.
    virtual void Init(Action<> onInitComplete, Action<bool> onHideUnity) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    /// None while nobody is logged in.
    virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          Action<std::optional<SocialLoginResult>> callback) = 0;
    /// Tells the network that the game has come to the front.
    virtual void ActivateApp() = 0;
};

} // namespace Quill::Engine
