/*
 * Runs each kind of login through one coroutine, LogInAsync, which checks the credential, fills
 * the request from the component's configured or device values, awaits the backend and raises the
 * event that fits the outcome. The public logins only choose the kind, the credential and the text
 * for a blank credential. The Invoke methods start the same logins and drop the task, so their
 * callers learn the outcome through the events alone. Values read from the device or the backend's
 * settings are stored in the component's own fields on first use.
 */
#include "FW2/PlayFab/PlayFabAuthenticator.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Core/SystemInfo.h"

namespace Quill::FW2 {

QUILL_REGISTER(PlayFabAuthenticator, BaseBehaviour);

namespace {

// Text of nothing but whitespace counts as blank, so a field holding "  " is treated like an empty
// one.
bool IsBlank(const std::string& text) {
    return Trim(text).empty();
}

Task<Ref<LoginResult>> Send(BackendLoginKind kind, PlayFabAsync::LoginRequest request, const CancellationToken& token) {
    switch (kind) {
    case BackendLoginKind::AndroidDeviceId:
        return PlayFabAsync::LoginWithAndroidDeviceID(std::move(request), token);
    case BackendLoginKind::Facebook:
        return PlayFabAsync::LoginWithFacebook(std::move(request), token);
    case BackendLoginKind::GooglePlayGames:
        return PlayFabAsync::LoginWithGooglePlayGames(std::move(request), token);
    case BackendLoginKind::GoogleAccount:
        return PlayFabAsync::LoginWithGoogleAccount(std::move(request), token);
    case BackendLoginKind::Apple:
        return PlayFabAsync::LoginWithApple(std::move(request), token);
    case BackendLoginKind::IOSDeviceId:
        return PlayFabAsync::LoginWithIOSDeviceID(std::move(request), token);
    // A kind without a case above goes out as a custom id login, so a new kind needs its own case
    // here as well as its function in PlayFabAsync.
    default:
        return PlayFabAsync::LoginWithCustomID(std::move(request), token);
    }
}

} // namespace

// The strings are given separately from the member names, so renaming a member does not change the
// name it is registered under. Of the logins, only the Invoke forms are registered, since those
// are the ones meant for content.
void PlayFabAuthenticator::Describe(TypeBuilder<PlayFabAuthenticator>& type) {
    using Self = PlayFabAuthenticator;
    type.Field<&Self::_onLoggedIn>("onLoggedIn")
        .Field<&Self::_onLogInFailed>("onLogInFailed")
        .Field<&Self::_onLogInCanceled>("onLogInCanceled")
        .Field<&Self::_deviceId>("deviceId")
        .Field<&Self::_operatingSystem>("operatingSystem")
        .Field<&Self::_deviceModel>("deviceModel")
        .Field<&Self::_titleId>("titleId")
        .Method<&Self::InvokeLogInWithDeviceIdAsync>("InvokeLogInWithDeviceIdAsync")
        .Method<&Self::InvokeLogInWithFacebookAsync>("InvokeLogInWithFacebookAsync")
        .Method<&Self::InvokeLogInWithGooglePlayGamesAsync>("InvokeLogInWithGooglePlayGamesAsync")
        .Method<&Self::InvokeLogInWithGoogleAccountAsync>("InvokeLogInWithGoogleAccountAsync")
        .Method<&Self::InvokeLoginWithAppleAsync>("InvokeLoginWithAppleAsync");
}

// Writes the fallback into the field itself, so a later call finds it filled and ignores its
// fallback, even if that has changed by then. If the fallback is blank too, the field stays blank
// and the next call tries again. The returned reference points at the field and shows later
// changes to it.
const std::string& PlayFabAuthenticator::FilledOnce(std::string& field, const std::string& fallback) {
    if (IsBlank(field)) {
        field = fallback;
    }
    return field;
}

const std::string& PlayFabAuthenticator::DeviceId() {
    return FilledOnce(_deviceId, Global<SystemInfo>().deviceUniqueIdentifier);
}

const std::string& PlayFabAuthenticator::OperatingSystem() {
    return FilledOnce(_operatingSystem, Global<SystemInfo>().operatingSystem);
}

const std::string& PlayFabAuthenticator::DeviceModel() {
    return FilledOnce(_deviceModel, Global<SystemInfo>().deviceModel);
}

const std::string& PlayFabAuthenticator::TitleId() {
    // The blank test comes first because arguments are evaluated before a call: FilledOnce alone
    // would look up the account service each time, even with a title id configured.
    return IsBlank(_titleId) ? FilledOnce(_titleId, GetPort<IBackendAccountService>().DefaultTitleId()) : _titleId;
}

BackendCombinedInfoRequest PlayFabAuthenticator::GetLoginUserDataRequestParams() {
    // The location flag sits in the profile constraints, so it refines the profile asked for two
    // lines earlier. Flags not named here keep their defaults.
    return {.getPlayerProfile = true,
            .getUserAccountInfo = true,
            .getUserData = true,
            .ProfileConstraints = BackendProfileConstraints{.showLocations = true}};
}

Task<Ref<LoginResult>> PlayFabAuthenticator::LogInWithDeviceIdAsync(std::string deviceId, bool createAccount,
                                                                    bool getUserData,
                                                                    CancellationToken cancellationToken) {
    // After this, LogInAsync can find the credential blank only if the component's own device id
    // is blank as well.
    if (IsBlank(deviceId)) {
        deviceId = DeviceId();
    }
    // This kind also makes LogInAsync send the operating system and the device model.
    return LogInAsync(BackendLoginKind::AndroidDeviceId, deviceId,
                      "No valid device id found for PlayFab Device Id authentication. DeviceId: ", createAccount,
                      getUserData, std::move(cancellationToken));
}

Task<Ref<LoginResult>> PlayFabAuthenticator::LogInWithFacebookAsync(std::string accessToken, bool createAccount,
                                                                    bool getUserData,
                                                                    CancellationToken cancellationToken) {
    return LogInAsync(BackendLoginKind::Facebook, std::move(accessToken),
                      "No valid access token provided for PlayFab Facebook authentication. AccessToken: ",
                      createAccount, getUserData, std::move(cancellationToken));
}

Task<Ref<LoginResult>> PlayFabAuthenticator::LogInWithGooglePlayGamesAsync(std::string serverAuthCode,
                                                                           bool createAccount, bool getUserData,
                                                                           CancellationToken cancellationToken) {
    return LogInAsync(
        BackendLoginKind::GooglePlayGames, std::move(serverAuthCode),
        "No valid server auth code provided for PlayFab Google Play Games authentication. ServerAuthCode: ",
        createAccount, getUserData, std::move(cancellationToken));
}

Task<Ref<LoginResult>> PlayFabAuthenticator::LoginWithGoogleAccount(std::string serverAuthCode, bool createAccount,
                                                                    bool getUserData,
                                                                    CancellationToken cancellationToken) {
    return LogInAsync(BackendLoginKind::GoogleAccount, std::move(serverAuthCode),
                      "No valid server auth code provided for PlayFab Google Account authentication. ServerAuthCode: ",
                      createAccount, getUserData, std::move(cancellationToken));
}

Task<Ref<LoginResult>> PlayFabAuthenticator::LogInWithAppleAsync(std::string identityToken, bool createAccount,
                                                                 bool getUserData,
                                                                 CancellationToken cancellationToken) {
    return LogInAsync(BackendLoginKind::Apple, std::move(identityToken),
                      "No valid identity token provided for PlayFab Apple authentication. IdentityToken: ",
                      createAccount, getUserData, std::move(cancellationToken));
}

Task<Ref<LoginResult>> PlayFabAuthenticator::LogInAsync(BackendLoginKind kind, std::string credential,
                                                        std::string blankMessage, bool createAccount, bool getUserData,
                                                        CancellationToken cancellationToken) {
    // Both checks throw outside the try block below, so a bad credential or title fails the task
    // without raising an event. The credential added to the message is whitespace at most.
    if (IsBlank(credential)) {
        throw InvalidOperationError(blankMessage + credential);
    }
    PlayFabAsync::LoginRequest request;
    // The kind is not set here, because the login function that Send picks writes it into the
    // request.
    request.titleId = TitleId();
    request.credential = credential;
    request.createAccount = createAccount;
    // Only a device login describes the device; for the other kinds these two fields stay as the
    // request was created.
    if (kind == BackendLoginKind::AndroidDeviceId) {
        request.operatingSystem = OperatingSystem();
        request.AndroidDevice = DeviceModel();
    }
    if (IsBlank(request.titleId)) {
        throw InvalidOperationError("No valid title id found for PlayFab Device Id authentication. TitleId: " +
                                    request.titleId);
    }
    if (getUserData) {
        request.infoRequestParameters = GetLoginUserDataRequestParams();
    }
    try {
        // The component may be destroyed while this waits, so each outcome tests IsAlive before it
        // touches an event. The result is returned either way. Exceptions other than the two
        // caught below leave the coroutine and fail the task.
        const Ref<LoginResult> result = co_await Send(kind, std::move(request), cancellationToken);
        if (IsAlive()) {
            _onLoggedIn.Raise(result);
        }
        co_return result;
    } catch (const PlayFabRequestErrorException& error) {
        if (IsAlive()) {
            _onLogInFailed.Raise(error.Error());
        }
    } catch (const CanceledError& error) {
        if (IsAlive()) {
            _onLogInCanceled.Raise(error.what());
        }
    }
    // Reached only from the two catch blocks. The task then completes normally with null, so
    // whoever awaits it must test the result, above all when the component was gone and no event
    // was raised.
    co_return nullptr;
}

void PlayFabAuthenticator::InvokeLogInWithDeviceIdAsync(std::optional<std::string> /*deviceId*/) {
    // The empty id makes LogInWithDeviceIdAsync fall back to DeviceId().
    LogInWithDeviceIdAsync({}, true, true, {});
}

void PlayFabAuthenticator::InvokeLogInWithFacebookAsync(std::optional<std::string> accessToken) {
    // A missing token becomes an empty string, which LogInAsync rejects as blank: the dropped task
    // fails and none of the three events is raised. The same holds for the three methods below.
    LogInWithFacebookAsync(accessToken.value_or(std::string()), true, true, {});
}

void PlayFabAuthenticator::InvokeLogInWithGooglePlayGamesAsync(std::optional<std::string> serverAuthCode) {
    LogInWithGooglePlayGamesAsync(serverAuthCode.value_or(std::string()), true, true, {});
}

void PlayFabAuthenticator::InvokeLogInWithGoogleAccountAsync(std::optional<std::string> serverAuthCode) {
    LoginWithGoogleAccount(serverAuthCode.value_or(std::string()), true, true, {});
}

void PlayFabAuthenticator::InvokeLoginWithAppleAsync(std::optional<std::string> identityToken) {
    // The empty last argument is a default token, so the caller has no token of its own with which
    // to cancel a login started this way.
    LogInWithAppleAsync(identityToken.value_or(std::string()), true, true, {});
}

} // namespace Quill::FW2
