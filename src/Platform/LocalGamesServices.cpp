#include "Platform/LocalGamesServices.h"

#include "Engine/Application.h"
#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/IO/NativeFileSystem.h"
#include "Engine/IO/Paths.h"
#include "Engine/IO/Settings.h"
#include "Platform/LocalGameFiles.h"

#include <cmath>

namespace Quill::Platform {

using namespace Engine;
using namespace LocalGameFiles;

namespace {

/// The signed-in player.
class LocalUserRecord final : public PlatformLocalUser {
public:
    explicit LocalUserRecord(std::string account) : _account(std::move(account)) {}

    const std::string& Id() const override { return _account; }
    const std::string& UserName() const override { return _account; }

private:
    std::string _account;
};

} // namespace

LocalGamesServices::LocalGamesServices(LocalGamesServicesOptions options)
    : _cloudFolder(std::move(options.cloudFolder)),
      _deviceAccount(std::move(options.account)),
      _busyClock(options.busyClock ? std::move(options.busyClock) : Function<double()>([] { return Time::Steady(); })) {
    if (_cloudFolder.empty()) {
        _cloudFolder = Paths::Join(Global<ApplicationPaths>().UserFolder(), "cloud");
    }
    // Other devices, and whoever else reaches the folder, may put anything at a name that the uploads write.
    MachineFileSystem().CoverFolder(_cloudFolder);
}

void LocalGamesServices::Post(Action<> answer) {
    Action<> guarded = WhileAlive(this, std::move(answer));
    if (_answerDelaySeconds <= 0.0f) {
        Global<Scheduler>().Post(std::move(guarded));
        return;
    }
    Delay(static_cast<int>(std::lround(_answerDelaySeconds * 1000.0f))).OnCompleted(std::move(guarded));
}

int LocalGamesServices::RequestCount(const std::string& operation) const {
    const auto found = _requestCounts.find(operation);
    return found == _requestCounts.end() ? 0 : found->second;
}

// Sign-in.

std::string LocalGamesServices::RememberedAccount() const {
    if (!_deviceAccount.empty()) {
        return _deviceAccount;
    }
    return Global<Settings>().GetString(AccountSettingKey);
}

void LocalGamesServices::AnswerSignIn(std::optional<std::string> account, Action<SignInStatus> callback) {
    if (_signInOutcome == LocalSignInOutcome::NeverAnswer) {
        return;
    }
    const LocalSignInOutcome outcome = _signInOutcome;
    Post([this, account, outcome, callback = std::move(callback)] {
        SignInStatus status = SignInStatus::Success;
        if (outcome == LocalSignInOutcome::Fail || !account || account->empty()) {
            status = SignInStatus::InternalError;
        } else if (outcome == LocalSignInOutcome::Cancel) {
            status = SignInStatus::Canceled;
        }
        if (status == SignInStatus::Success) {
            _signedInAccount = account;
            MendAccountFolder(*account);
        }
        callback(status);
    });
}

void LocalGamesServices::Authenticate(Action<SignInStatus> callback) {
    Count("Authenticate");
    const std::string account = RememberedAccount();
    AnswerSignIn(account.empty() ? std::nullopt : std::optional(account), std::move(callback));
}

void LocalGamesServices::ManuallyAuthenticate(Action<SignInStatus> callback) {
    Count("ManuallyAuthenticate");
    std::string account = _accountToPick.value_or(RememberedAccount());
    if (account.empty()) {
        account = DefaultAccount;
    }
    const bool remembers = _signInOutcome == LocalSignInOutcome::Succeed;
    if (remembers && _deviceAccount.empty()) {
        Global<Settings>().SetString(AccountSettingKey, account);
    }
    AnswerSignIn(account, std::move(callback));
}

void LocalGamesServices::SignOut() {
    _signedInAccount.reset();
    if (_deviceAccount.empty()) {
        Global<Settings>().SetString(AccountSettingKey, {});
    }
}

void LocalGamesServices::SwitchAccount(const std::string& account) {
    _signedInAccount = account;
    MendAccountFolder(account);
    _accountToPick = account;
    if (_deviceAccount.empty()) {
        Global<Settings>().SetString(AccountSettingKey, account);
    } else {
        _deviceAccount = account;
    }
}

void LocalGamesServices::RequestServerSideAccess(bool /*forceRefresh*/, Action<std::string> callback) {
    Count("RequestServerSideAccess");
    Post([this, callback = std::move(callback)] {
        callback(_signedInAccount ? "local-code-" + EncodeName(*_signedInAccount) : std::string());
    });
}

void LocalGamesServices::RequestServerSideAccess(bool forceRefresh, const std::vector<AuthScope>& scopes,
                                                 Action<ServerAuthResponse> callback) {
    RequestServerSideAccess(forceRefresh, [this, scopes, callback = std::move(callback)](std::string code) {
        callback({.serverAuthCode = code, .grantedScopes = _signedInAccount ? scopes : std::vector<AuthScope>()});
    });
}

Ref<PlatformLocalUser> LocalGamesServices::LocalUser() const {
    if (!_signedInAccount) {
        return nullptr;
    }
    return New<LocalUserRecord>(*_signedInAccount);
}

} // namespace Quill::Platform
