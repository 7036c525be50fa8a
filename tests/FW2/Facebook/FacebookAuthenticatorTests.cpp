#include "Engine/Core/Global.h"
#include "Engine/Core/Time/WallClock.h"
#include "FW2/Facebook/FacebookAuthenticator.h"
#include "Platform/LocalSocialLogin.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

using Platform::LocalSocialLogin;
using Platform::LocalSocialLoginOutcome;

/// An authenticator and an emitter over the local social login, with what their events said.
class FacebookAuthenticatorTest : public Testing::EngineTest {
protected:
    // The local login is provided as the SDK's port before the scene creates the authenticator,
    // and the listeners subscribe before any test starts a login, so no event is missed.
    FacebookAuthenticatorTest() {
        Global<WallClock>().Fix(DateTime(2024, 5, 1, 9, 0, 0, DateTimeKind::Utc));
        _social = New<LocalSocialLogin>();
        ProvidePort<ISocialLoginSdk>(_social);
        LoadScene(R"({"/Login": {"FacebookAuthenticator": {}, "FacebookAccessTokenToStringEmitter": {}}})");
        _authenticator = Find<FacebookAuthenticator>("Login");
        _authenticator->OnLoggedInWithReadPermissionsAsObservable().Subscribe(
            this, [this](const Ref<AccessToken>& token) { _events += "[in " + token->TokenString() + "]"; });
        _authenticator->OnLogInWithReadPermissionsFailedAsObservable().Subscribe(
            this, [this](const std::string& message) { _events += "[failed " + message + "]"; });
        _authenticator->OnLogInWithReadPermissionsCanceledAsObservable().Subscribe(
            this, [this](const std::string&) { _events += "[canceled]"; });
    }

    // Clears the record first, so `_events` afterwards tells of this login alone. The task comes
    // back completed, and reading its `Result` throws if the login faulted. The wait uses
    // `EXPECT_TRUE` because the fatal `ASSERT` macros cannot be used in a function that returns a
    // value.
    Task<Ref<AccessToken>> LogIn(const CancellationToken& token = {}) {
        _events.clear();
        const Task<Ref<AccessToken>> login = _authenticator->LogInWithReadPermissionsAsync(token);
        EXPECT_TRUE(StepUntil([&login] { return login.IsCompleted(); }, 10));
        return login;
    }

    Ref<LocalSocialLogin> _social;
    Handle<FacebookAuthenticator> _authenticator;
    std::string _events;
};

TEST_F(FacebookAuthenticatorTest, TheFirstLoginStartsTheNetworkAndAGoodTokenIsReusedUntilItRunsOut) {
    EXPECT_EQ(LogIn().Result()->TokenString(), "local-social-token-player");
    EXPECT_EQ(_events, "[in local-social-token-player]");
    EXPECT_EQ(_social->LastPermissions(), (std::vector<std::string>{"public_profile", "email"}));
    EXPECT_EQ(_social->Activations(), 1);
    // A reused token still raises the logged-in event, though no second login screen is shown.
    EXPECT_TRUE(LogIn().Result());
    EXPECT_EQ(_social->LoginScreensShown(), 1) << "the token was still good";
    EXPECT_EQ(_events, "[in local-social-token-player]");
    // The clock moves from 9:00 to 11:00, by which time the token has run out, so the third login
    // brings the screen count to 2.
    Global<WallClock>().Skip(TimeSpan::FromHours(2));
    EXPECT_TRUE(LogIn().Result());
    EXPECT_EQ(_social->LoginScreensShown(), 2);
}

TEST_F(FacebookAuthenticatorTest, EachWayALoginEndsIsReportedByItsOwnEvent) {
    const struct {
        LocalSocialLoginOutcome outcome;
        const char* events;
    } cases[] = {
        {LocalSocialLoginOutcome::Error, "[failed Facebook login error: denied]"},
        {LocalSocialLoginOutcome::NoResult, "[failed Facebook login returned null result.]"},
        {LocalSocialLoginOutcome::NotLoggedIn, "[failed Facebook login failed: not logged in.]"},
        {LocalSocialLoginOutcome::Cancel, "[canceled]"},
    };
    for (const auto& row : cases) {
        // The message is passed with every outcome but appears only in the text of the `Error`
        // row. One authenticator serves all four rows, so an unsuccessful login must leave it able
        // to start the next.
        _social->SetNextOutcome(row.outcome, "denied");
        EXPECT_FALSE(LogIn().Result());
        EXPECT_EQ(_events, row.events);
    }
}

TEST_F(FacebookAuthenticatorTest, ANetworkThatDoesNotStartFailsTheLoginWithoutAnEvent) {
    _social->SetInitSucceeds(false);
    const Task<Ref<AccessToken>> login = LogIn();
    // Unlike the endings above, which complete with a null token and an event, this one faults the
    // task and raises no event.
    EXPECT_TRUE(login.IsFaulted());
    EXPECT_EQ(_events, "");
    EXPECT_THROW(login.Result(), InvalidOperationError);
}

TEST_F(FacebookAuthenticatorTest, ACancelledTokenEndsAHangingLoginAsCancelled) {
    _social->SetNextOutcome(LocalSocialLoginOutcome::NeverAnswer);
    CancellationSource cancel;
    // Called directly, since `LogIn` expects completion before it returns and this login hangs
    // until it is cancelled.
    const Task<Ref<AccessToken>> login = _authenticator->LogInWithReadPermissionsAsync(cancel.Token());
    // These frames let the login get under way, so that the cancellation meets one already waiting
    // for its answer.
    Step(3);
    cancel.Cancel();
    EXPECT_TRUE(StepUntil([&login] { return login.IsCompleted(); }, 5));
    // Cancellation gives a null result and the canceled event, not a fault.
    EXPECT_FALSE(login.Result());
    EXPECT_EQ(_events, "[canceled]");
}

TEST_F(FacebookAuthenticatorTest, TheEmitterHandsOnTheTokensTextOrNothing) {
    std::vector<std::optional<std::string>> emitted;
    const Handle<FacebookAccessTokenToStringEmitter> emitter = Find<FacebookAccessTokenToStringEmitter>("Login");
    emitter->OnEmitAccessTokenStringAsObservable().Subscribe(
        this, [&emitted](const std::optional<std::string>& text) { emitted.push_back(text); });
    emitter->EmitAccessTokenString(New<AccessToken>(SocialAccessToken{.tokenString = "abc"}));
    // A null token is still passed on, as an empty optional, so listeners hear of it.
    emitter->EmitAccessTokenString(nullptr);
    EXPECT_EQ(emitted, (std::vector<std::optional<std::string>>{"abc", std::nullopt}));
    EXPECT_THROW(FacebookAsync::LogInWithReadPermissions({}, {}).Result(), ArgumentError);
}

} // namespace

} // namespace Quill::FW2
