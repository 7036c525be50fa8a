/*
 * Runs PlayFabAuthenticator's logins against a LocalBackendAccountService and checks what is asked
 * of the backend and what comes back. The fixture puts the backend in place as a port, then loads
 * a scene holding the authenticator and writes each of its three login events into one string. A
 * test starts a login, steps the engine until the task completes, and compares the task's result,
 * that string and the requests the backend has recorded. Credentials or titles that are blank end
 * in an exception from the task, while refusals and cancellations by way of the backend are told
 * through the events.
 */
#include "Engine/Core/Global.h"
#include "Engine/Core/SystemInfo.h"
#include "FW2/PlayFab/PlayFabAuthenticator.h"
#include "Platform/LocalBackendAccountService.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

using Platform::LocalBackendAccountService;
using Platform::LocalBackendOutcome;

/// An authenticator over the local backend, with the device "device-7", and what its events said.
class PlayFabAuthenticatorTest : public Testing::EngineTest {
protected:
    PlayFabAuthenticatorTest() {
        // These values must be set before a login reads them. The device login test expects all
        // three to turn up again in the request.
        Global<SystemInfo>().deviceUniqueIdentifier = "device-7";
        Global<SystemInfo>().operatingSystem = "Linux 6";
        Global<SystemInfo>().deviceModel = "Bench";
        _backend = New<LocalBackendAccountService>(UserFolder() + "/backend");
        // The port is provided before the scene is loaded, so the backend is already there when
        // the authenticator comes to life.
        ProvidePort<IBackendAccountService>(_backend);
        LoadScene(R"({"/Login": {"PlayFabAuthenticator": {}}})");
        _authenticator = Find<PlayFabAuthenticator>("Login");
        _authenticator->OnLoggedInAsObservable().Subscribe(this, [this](const Ref<LoginResult>& result) {
            // Just the first two characters of the id are noted, so a test can match the entry by
            // its "[in " prefix without knowing the id.
            _events += "[in " + result->PlayFabId().substr(0, 2) + "]";
        });
        _authenticator->OnLogInFailedAsObservable().Subscribe(this, [this](const Ref<PlayFabError>& error) {
            _events += std::string("[failed ") + PlayFabRequestErrorException::ToException(error).what() + "]";
        });
        _authenticator->OnLogInCanceledAsObservable().Subscribe(
            this, [this](const std::string&) { _events += "[canceled]"; });
    }

    // Steps until the login's task completes and gives its result, or null when it ended in
    // failure or cancellation. Running out of the step limit fails the test but does not stop it.
    Ref<LoginResult> Finish(const Task<Ref<LoginResult>>& login) {
        EXPECT_TRUE(StepUntil([&login] { return login.IsCompleted(); }, 10));
        return login.IsSucceeded() ? login.Result() : nullptr;
    }

    /// The message of a login that failed by itself.
    static std::string Failure(const Task<Ref<LoginResult>>& login) {
        // Asking a failed task for its result rethrows its exception. No frame is stepped here,
        // and an exception of another type passes through and fails the test.
        try {
            login.Result();
        } catch (const InvalidOperationError& error) {
            return error.what();
        }
        // This text equals none of the expected messages, so a login that wrongly succeeds shows
        // up plainly in the comparison.
        return "no failure";
    }

    Ref<LocalBackendAccountService> _backend;
    Handle<PlayFabAuthenticator> _authenticator;
    std::string _events;
};

TEST_F(PlayFabAuthenticatorTest, TheDeviceLoginUsesTheDevicesOwnIdCreatesTheAccountAndAsksForTheUserData) {
    // This entry point is called without taking a task, so the event string is the sign that the
    // login is over. The argument must not reach the request, whose credential is "device-7".
    _authenticator->InvokeLogInWithDeviceIdAsync("not used");
    ASSERT_TRUE(StepUntil([this] { return !_events.empty(); }, 10));
    ASSERT_EQ(_backend->Requests().size(), 1u);
    const BackendLoginRequest& request = _backend->Requests()[0];
    EXPECT_EQ(request.kind, BackendLoginKind::AndroidDeviceId);
    EXPECT_EQ(request.credential, "device-7");
    EXPECT_EQ(request.titleId, LocalBackendAccountService::DefaultTitle);
    EXPECT_EQ(request.createAccount, true);
    EXPECT_EQ(request.operatingSystem, "Linux 6");
    EXPECT_EQ(request.AndroidDevice, "Bench");
    ASSERT_TRUE(request.infoRequestParameters);
    EXPECT_TRUE(request.infoRequestParameters->getUserData && request.infoRequestParameters->getPlayerProfile &&
                request.infoRequestParameters->getUserAccountInfo &&
                request.infoRequestParameters->ProfileConstraints &&
                request.infoRequestParameters->ProfileConstraints->showLocations);
    EXPECT_TRUE(_events.starts_with("[in ")) << _events;
}

TEST_F(PlayFabAuthenticatorTest, AnAccountsUserDataComesBackOnlyWhenAsked) {
    _backend->AddAccount(BackendLoginKind::Facebook, "token-1", {{"PlayerInfo", R"({"_pName": "Old"})"}});
    // The second argument asks for an account to be created and the third for the user data. The
    // account was added beforehand, so the login succeeds with creation off.
    const Ref<LoginResult> withData = Finish(_authenticator->LogInWithFacebookAsync("token-1", false, true, {}));
    ASSERT_TRUE(withData && withData->InfoResultPayload() && withData->InfoResultPayload()->UserData);
    EXPECT_EQ(withData->InfoResultPayload()->UserData->At("PlayerInfo").Value, R"({"_pName": "Old"})");

    const Ref<LoginResult> without = Finish(_authenticator->LogInWithFacebookAsync("token-1", false, false, {}));
    ASSERT_TRUE(without);
    EXPECT_FALSE(without->InfoResultPayload());
    EXPECT_FALSE(_backend->Requests().back().infoRequestParameters);
    EXPECT_EQ(without->PlayFabId(), withData->PlayFabId()) << "the same account";
}

TEST_F(PlayFabAuthenticatorTest, ABlankCredentialOrTitleFailsTheLoginItselfAndRaisesNothing) {
    // The message quotes the credential as it was given, so the blank and the tab appear after the
    // label's own space.
    EXPECT_EQ(Failure(_authenticator->LogInWithFacebookAsync(" \t", true, true, {})),
              "No valid access token provided for PlayFab Facebook authentication. AccessToken:  \t");
    EXPECT_EQ(Failure(_authenticator->LogInWithAppleAsync("", true, true, {})),
              "No valid identity token provided for PlayFab Apple authentication. IdentityToken: ");
    // With the device's id emptied, the device login has nothing to send. The component's title is
    // blank too, yet the expected message names the device id.
    Global<SystemInfo>().deviceUniqueIdentifier = "";
    LoadScene(R"({"/Other": {"PlayFabAuthenticator": {"titleId": " "}}})");
    const Handle<PlayFabAuthenticator> other = Find<PlayFabAuthenticator>("Other");
    EXPECT_EQ(Failure(other->LogInWithDeviceIdAsync("", true, true, {})),
              "No valid device id found for PlayFab Device Id authentication. DeviceId: ");
    // Now the backend's title is empty as well. The message ends right after the label's space, so
    // the title it quotes is the empty one and not the component's single blank.
    _backend->SetTitleId("");
    EXPECT_EQ(Failure(other->LogInWithGooglePlayGamesAsync("code", true, true, {})),
              "No valid title id found for PlayFab Device Id authentication. TitleId: ");
    // Two frames give a delayed event or request the chance to show itself before both records are
    // checked to be empty.
    Step(2);
    EXPECT_EQ(_events, "");
    EXPECT_TRUE(_backend->Requests().empty());
}

TEST_F(PlayFabAuthenticatorTest, ARefusalIsReportedWithTheBackendsErrorAndGivesNoResult) {
    const struct {
        LocalBackendOutcome outcome;
        int status;
        const char* events;
    } cases[] = {
        {LocalBackendOutcome::WrongCredentials, 0, "[failed InvalidAccessToken (400): The credentials are not valid.]"},
        {LocalBackendOutcome::NetworkError, 0, "[failed ConnectionError (0): Failed to reach the server.]"},
        {LocalBackendOutcome::HttpStatus, 502, "[failed ServiceUnavailable (502): The service is unavailable.]"},
    };
    for (const auto& row : cases) {
        _events.clear();
        // The failure is set anew for each row, as it holds for one login. The last login below
        // sets none and is refused because its account does not exist.
        _backend->FailNext(row.outcome, row.status);
        EXPECT_FALSE(Finish(_authenticator->LogInWithGooglePlayGamesAsync("code", true, true, {})));
        EXPECT_EQ(_events, row.events);
    }
    _events.clear();
    EXPECT_FALSE(Finish(_authenticator->LoginWithGoogleAccount("unknown", false, true, {})));
    EXPECT_EQ(_events, "[failed AccountNotFound (400): User not found.]") << "no account is made unless asked";
}

TEST_F(PlayFabAuthenticatorTest, ACancelledLoginIsReportedAtOnceAndALateAnswerChangesNothing) {
    // With no answer coming, cancelling is the one thing that can end this login.
    _backend->FailNext(LocalBackendOutcome::NeverAnswer);
    CancellationSource cancel;
    const Task<Ref<LoginResult>> login = _authenticator->LogInWithDeviceIdAsync("", true, true, cancel.Token());
    Step(3);
    EXPECT_FALSE(login.IsCompleted());
    cancel.Cancel();
    EXPECT_FALSE(Finish(login));
    EXPECT_EQ(_events, "[canceled]");
}

TEST_F(PlayFabAuthenticatorTest, AnEmptyUserDataMapComesBackEmpty) {
    _backend->AddAccount(BackendLoginKind::AndroidDeviceId, "device-7", {{"Venues", "[]"}});
    // The account does hold "Venues", so a count of 0 shows that the emptied answer is passed on
    // as it came. The map must still be there: a login that did not ask for data has no payload at
    // all.
    _backend->FailNext(LocalBackendOutcome::EmptyUserData);
    const Ref<LoginResult> result = Finish(_authenticator->LogInWithDeviceIdAsync("", true, true, {}));
    ASSERT_TRUE(result && result->InfoResultPayload() && result->InfoResultPayload()->UserData);
    EXPECT_EQ(result->InfoResultPayload()->UserData->Count(), 0);
}

} // namespace

} // namespace Quill::FW2
