#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Function.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quill::Engine {

// The backend account service's own records and codes. The game passes them through unchanged.

/// The service's error codes, of which the game shows the member name.
enum class BackendErrorCode {
    Success = 0,
    Unknown = 1,
    ConnectionError = 2,
    InvalidParams = 1000,
    AccountNotFound = 1001,
    InvalidTitleId = 1004,
    ServiceUnavailable = 1123,
    InvalidIdentityProviderId = 1147,
    InvalidAccessToken = 1183,
    InvalidGoogleToken = 1232,
    InvalidAppleToken = 1321,
};
QUILL_ENUM(BackendErrorCode, Success, Unknown, ConnectionError, InvalidParams, AccountNotFound, InvalidTitleId,
           ServiceUnavailable, InvalidIdentityProviderId, InvalidAccessToken, InvalidGoogleToken, InvalidAppleToken);

/// What the service answers for a request that it refused.
struct BackendError {
    BackendErrorCode error = BackendErrorCode::Unknown;
    /// 0 when no answer came back at all.
    int httpCode = 0;
    std::string errorMessage;
};

/// The credential that a login presents.
enum class BackendLoginKind { CustomId, AndroidDeviceId, IOSDeviceId, Facebook, GooglePlayGames, GoogleAccount, Apple };
QUILL_ENUM(BackendLoginKind, CustomId, AndroidDeviceId, IOSDeviceId, Facebook, GooglePlayGames, GoogleAccount, Apple);

/// Which parts of the player's profile come back.
struct BackendProfileConstraints {
    bool showLocations = false;
};

/// What a login may ask the service to send back besides the account. Without a key list, every key comes.
struct BackendCombinedInfoRequest {
    bool getPlayerProfile = false;
    bool getUserAccountInfo = false;
    bool getUserData = false;
    std::optional<BackendProfileConstraints> ProfileConstraints;
};

/// One login call: the title, the credential and what else the device tells about itself.
struct BackendLoginRequest {
    BackendLoginKind kind = BackendLoginKind::CustomId;
    std::string titleId;
    /// The device id, access token, auth code or identity token, as the kind says.
    std::string credential;
    std::optional<bool> createAccount;
    /// Sent with a device-id login only.
    std::string operatingSystem;
    /// The device's model.
    std::string AndroidDevice;
    std::optional<BackendCombinedInfoRequest> infoRequestParameters;
};

/// The service's answer to a login.
struct BackendLoginAnswer {
    std::string playFabId;
    bool newlyCreated = false;
    /// Present when the login asked for the user data; key to stored value.
    std::optional<OrderedMap<std::string, std::string>> userData;
    std::uint32_t userDataVersion = 0;
};

/// The port to the backend account service that the previous version kept its players' progress in:
/// `GetPort<IBackendAccountService>().Login(...)`.
///
/// Each call returns at once, and exactly one of its callbacks runs once, later, on the main thread and never inside
/// the call. A request that the service leaves unanswered for `RequestTimeoutSeconds` of the game's unscaled clock ends
/// as a platform's HTTP client ends it: with `ConnectionError` and no HTTP status.
class IBackendAccountService : public virtual Object {
public:
    static constexpr float RequestTimeoutSeconds = 30.0f;

    /// The title id that the service's client settings hold; "" when none is set.
    virtual std::string DefaultTitleId() const = 0;
    virtual void Login(const BackendLoginRequest& request, Action<BackendLoginAnswer> onSuccess,
                       Action<BackendError> onError) = 0;
};

} // namespace Quill::Engine
