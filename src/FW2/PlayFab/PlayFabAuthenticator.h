#pragma once

#include "FW2/PlayFab/PlayFabAsync.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <optional>
#include <string>

namespace Quill::FW2 {

/// Logs in to the backend account that the previous version kept, with a credential the player still has on this
/// device, and tells the outcome as one of three events: logged in, refused, or cancelled.
///
/// A blank credential or title id fails the login itself, and no event is raised.
class PlayFabAuthenticator final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PlayFabAuthenticator>& type);

    /// The configured device id, or else the device's own, kept from the first read.
    const std::string& DeviceId();
    const std::string& OperatingSystem();
    const std::string& DeviceModel();
    /// The configured title id, or else the one of the backend's settings, kept from the first read.
    const std::string& TitleId();

    /// What a login asks to come back with it when the user data is wanted: the whole user data, the profile with
    /// its locations, and the account.
    static BackendCombinedInfoRequest GetLoginUserDataRequestParams();

    // Each gives the login result, or null after a refusal or a cancellation, which the events tell apart.

    /// A blank id is the device's own.
    Task<Ref<LoginResult>> LogInWithDeviceIdAsync(std::string deviceId, bool createAccount, bool getUserData,
                                                  CancellationToken cancellationToken);
    Task<Ref<LoginResult>> LogInWithFacebookAsync(std::string accessToken, bool createAccount, bool getUserData,
                                                  CancellationToken cancellationToken);
    Task<Ref<LoginResult>> LogInWithGooglePlayGamesAsync(std::string serverAuthCode, bool createAccount,
                                                         bool getUserData, CancellationToken cancellationToken);
    Task<Ref<LoginResult>> LoginWithGoogleAccount(std::string serverAuthCode, bool createAccount, bool getUserData,
                                                  CancellationToken cancellationToken);
    Task<Ref<LoginResult>> LogInWithAppleAsync(std::string identityToken, bool createAccount, bool getUserData,
                                               CancellationToken cancellationToken);

    // For content: each creates the account when it is missing and asks for the user data.

    /// Always the configured or the device's own id: the argument is not used.
    void InvokeLogInWithDeviceIdAsync(std::optional<std::string> deviceId);
    void InvokeLogInWithFacebookAsync(std::optional<std::string> accessToken);
    void InvokeLogInWithGooglePlayGamesAsync(std::optional<std::string> serverAuthCode);
    void InvokeLogInWithGoogleAccountAsync(std::optional<std::string> serverAuthCode);
    void InvokeLoginWithAppleAsync(std::optional<std::string> identityToken);

    Observable<Ref<LoginResult>> OnLoggedInAsObservable() const { return _onLoggedIn; }
    Observable<Ref<PlayFabError>> OnLogInFailedAsObservable() const { return _onLogInFailed; }
    Observable<std::string> OnLogInCanceledAsObservable() const { return _onLogInCanceled; }

private:
    /// Checks the credential and the title, builds the request and reports the outcome.
    Task<Ref<LoginResult>> LogInAsync(BackendLoginKind kind, std::string credential, std::string blankMessage,
                                      bool createAccount, bool getUserData, CancellationToken cancellationToken);
    const std::string& FilledOnce(std::string& field, const std::string& fallback);

    Event<Ref<LoginResult>> _onLoggedIn;
    Event<Ref<PlayFabError>> _onLogInFailed;
    Event<std::string> _onLogInCanceled;
    std::string _deviceId;
    std::string _operatingSystem;
    std::string _deviceModel;
    std::string _titleId;
};

} // namespace Quill::FW2
