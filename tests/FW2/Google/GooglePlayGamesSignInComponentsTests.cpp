/*
 * Places the sign-in components in a title scene and checks what each passes on from the manager:
 * the authenticators their outcome, the emitter the server code, the account label its text, and
 * the view presenter the moment a held click is released. `Start` boots with a cancelled silent
 * sign-in, so the scene loads for a signed-out player and the test chooses when the sign-in
 * happens. Both authenticators write to the shared `outcomes`, which `SignIn` clears and returns,
 * so a comparison covers the events of one attempt. Without a manager the components still answer,
 * with a failure, an empty code or a click released at once.
 */
#include "FW2/Google/GooglePlayGamesAccountLabel.h"
#include "FW2/Google/GooglePlayGamesAuthenticator.h"
#include "FW2/Google/GooglePlayGamesManager.h"
#include "FW2/Google/GooglePlayGamesViewPresenter.h"

#include "Engine/Application.h"
#include "Engine/Core/Strings/Format.h"
#include "Platform/LocalGamesServices.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/Support/KernelTest.h"

namespace Quill::FW2 {

namespace {

using Platform::LocalGamesServices;
using Platform::LocalSignInOutcome;

// One of each component, beside a label with the account's name, which offers the first sign-in only to a player who
// is not signed in.
constexpr const char* ComponentsScene = R"json({
  "/SignIn": {"GooglePlayGamesAuthenticator": {}},
  "/CodeSignIn": {"GooglePlayGamesAuthenticator": {"getServerAuthCode": true}},
  "/Code": {"GooglePlayGamesServerAuthCodeEmitter": {}},
  "/Achievements": {"GooglePlayGamesViewPresenter": {}},
  "/Account": {"Text": {}, "GooglePlayGamesAccountLabel": {"text": ".", "onSignedIn": "/SignIn:SetActive(false)",
                                                          "onSignedOut": "/SignIn:SetActive(true)"}}
})json";

// The fixture for the scene above. The order in `Start` matters: the platform comes before the
// kernel, and the scene is loaded only after the silent sign-in has been answered.
class GooglePlayGamesSignInComponentsTest : public Testing::KernelTest {
protected:
    /// With a manager unless `withManager` is false; the device's account is "alice", not yet signed in.
    void Start(bool withManager = true, const std::string& managerFields = "{}") {
        // A silent sign-in that succeeded would leave the tests nothing to sign in to, so it is
        // cancelled.
        games->SetSignInOutcome(LocalSignInOutcome::Cancel);
        ProvidePort<IGamesServices>(games);
        Testing::KernelSetup setup;
        if (withManager) {
            setup.subsystems.push_back(R"({"GooglePlayGamesManager": )" + managerFields + "}");
        }
        BootKernel(setup);
        // The cancelled answer has to arrive before the outcome is switched to success below, or
        // the silent sign-in might pick up the new outcome.
        StepSeconds(0.2f);
        games->SetSignInOutcome(LocalSignInOutcome::Succeed);
        AddFile("templates/platform/AchievementsScreen.json", R"({"/Panel": {"/Close": {"Button": {}}}})");
        LoadGameScene(GameScene::Title, ComponentsScene);
        for (const char* path : {"SignIn", "CodeSignIn"}) {
            const Handle<GooglePlayGamesAuthenticator> authenticator = Find<GooglePlayGamesAuthenticator>(path);
            // A sign-in event without a user is written as "nobody", so it shows up as a failed
            // comparison instead of a null access.
            authenticator->OnLoggedInAsObservable().Subscribe(this, [this](const Ref<PlatformLocalUser>& user) {
                outcomes += "[in " + (user ? user->UserName() : std::string("nobody")) + "]";
            });
            authenticator->OnLogInFailedAsObservable().Subscribe(
                this, [this](SignInStatus status) { outcomes += "[failed " + ToText(status) + "]"; });
            authenticator->OnLogInCanceledAsObservable().Subscribe(
                this, [this](const std::string&) { outcomes += "[canceled]"; });
        }
    }

    std::string SignIn(const std::string& path, const CancellationToken& token = {}) {
        outcomes.clear();
        const Task<Ref<PlatformLocalUser>> signIn =
            Find<GooglePlayGamesAuthenticator>(path)->LogInToGooglePlayGamesPlatformAsync(token);
        EXPECT_TRUE(StepUntil([&signIn] { return signIn.IsCompleted(); }));
        // The task and the events must tell the same story: there is a user in the result exactly
        // when the logged-in event came, and none after a failure.
        EXPECT_EQ(static_cast<bool>(signIn.Result()), outcomes.starts_with("[in ")) << "the task gives the user";
        return outcomes;
    }

    /// A click that waits for the presenter alone.
    Ref<UIButtonClickEvent> Click() {
        const Ref<UIButtonClickEvent> click = New<UIButtonClickEvent>(nullptr);
        // With the presenter as the one resolver, the click counts as resolved as soon as the
        // presenter lets go of it.
        click->SetResolvers({Find<GooglePlayGamesViewPresenter>("Achievements")});
        return click;
    }

    std::string AccountText() { return Find<Text>("Account")->GetText(); }

    Ref<LocalGamesServices> games = New<LocalGamesServices>(
        Platform::LocalGamesServicesOptions{.cloudFolder = UserFolder() + "/cloud", .account = "alice"});
    std::string outcomes;
};

TEST_F(GooglePlayGamesSignInComponentsTest, TheAuthenticatorTellsOneOutcomeOfEachSignIn) {
    Start();
    EXPECT_EQ(AccountText(), "Not signed in");
    EXPECT_TRUE(Find("SignIn")->IsActiveSelf());
    games->SetSignInOutcome(LocalSignInOutcome::Fail);
    EXPECT_EQ(SignIn("SignIn"), "[failed InternalError]");
    games->SetSignInOutcome(LocalSignInOutcome::Cancel);
    EXPECT_EQ(SignIn("SignIn"), "[failed Canceled]") << "a sign-in the player closed is a failure";
    games->SetSignInOutcome(LocalSignInOutcome::Succeed);
    // The status in the text is the platform's, which did sign the player in. The component still
    // counts the attempt as failed, because it was told to get a code.
    EXPECT_EQ(SignIn("CodeSignIn"), "[failed Success]") << "the manager fetches no code, so the wanted one is missing";
    // The other authenticator wants no code, so the same signed-in account is a success for it.
    EXPECT_EQ(SignIn("SignIn"), "[in alice]");
    EXPECT_EQ(AccountText(), "Signed in as alice") << "the label follows the sign-in";
    EXPECT_FALSE(Find("SignIn")->IsActiveSelf()) << "a signed-in player is offered no sign-in";
}

TEST_F(GooglePlayGamesSignInComponentsTest, ACancelledTokenGivesOnlyTheCancelledEvent) {
    Start();
    // The delay keeps the platform from answering first, so the attempt can end only through its
    // token. A failure raised beside the cancel would make the text longer and fail the
    // comparison.
    games->SetAnswerDelay(1.0f);
    const CancellationSource cancellation;
    cancellation.Cancel();
    EXPECT_EQ(SignIn("SignIn", cancellation.Token()), "[canceled]");
}

TEST_F(GooglePlayGamesSignInComponentsTest, WithoutAManagerNothingIsShownAndNoClickIsHeld) {
    Start(false);
    EXPECT_EQ(SignIn("SignIn"), "[failed InternalError]");
    std::vector<std::optional<std::string>> codes;
    Find<GooglePlayGamesServerAuthCodeEmitter>("Code")->OnEmitServerAuthCodeAsObservable().Subscribe(
        this, [&codes](const std::optional<std::string>& code) { codes.push_back(code); });
    Find<GooglePlayGamesServerAuthCodeEmitter>("Code")->EmitServerAuthCode();
    // The listener is called once even without a manager and receives an empty value, so it has to
    // cope with a missing code.
    EXPECT_EQ(codes, (std::vector<std::optional<std::string>>{std::nullopt}));

    const Ref<UIButtonClickEvent> click = Click();
    Find<GooglePlayGamesViewPresenter>("Achievements")->ShowAchievementsOnButtonPressed(click);
    EXPECT_TRUE(click->IsResolved()) << "no platform screen will ever give the click back";
    EXPECT_EQ(games->RequestCount("ShowAchievementsUI"), 0);
}

TEST_F(GooglePlayGamesSignInComponentsTest, TheEmitterHandsOnTheCodeItFindsWithoutWaiting) {
    // Unlike the default manager, this one fetches a code on sign-in, which lets "/CodeSignIn"
    // succeed here.
    Start(true, R"({"getServerAuthCodeOnLogin": true})");
    std::vector<std::optional<std::string>> codes;
    const Handle<GooglePlayGamesServerAuthCodeEmitter> emitter = Find<GooglePlayGamesServerAuthCodeEmitter>("Code");
    emitter->OnEmitServerAuthCodeAsObservable().Subscribe(
        this, [&codes](const std::optional<std::string>& code) { codes.push_back(code); });
    // Emitted while nobody is signed in, this gives the empty first entry. It is not made up for
    // when the code arrives; only the second call hands that on.
    emitter->EmitServerAuthCode();
    EXPECT_EQ(SignIn("CodeSignIn"), "[in alice]");
    emitter->EmitServerAuthCode();
    EXPECT_EQ(codes, (std::vector<std::optional<std::string>>{std::nullopt, "local-code-alice"}));
}

TEST_F(GooglePlayGamesSignInComponentsTest, TheClickIsHeldUntilTheGameHasTheFocusBack) {
    Start();
    SignIn("SignIn");
    const Handle<GooglePlayGamesViewPresenter> presenter = Find<GooglePlayGamesViewPresenter>("Achievements");
    const Ref<UIButtonClickEvent> click = Click();
    presenter->ShowAchievementsOnButtonPressed(click);
    ASSERT_TRUE(StepUntil([this] { return games->IsShowingAchievements(); }));
    EXPECT_FALSE(click->IsResolved()) << "the platform's screen is up";

    // Closing the screen returns the focus to the game. The presenter waits for that, since the
    // platform's own task for the view never ends.
    games->CloseAchievementsUI();
    StepSeconds(0.2f);
    EXPECT_TRUE(click->IsResolved());

    // A click that somebody else resolved first is let go without a second resolve.
    const Ref<UIButtonClickEvent> resolvedElsewhere = Click();
    presenter->ShowAchievementsOnButtonPressed(resolvedElsewhere);
    // Resolved while the presenter still holds it, before any change of focus.
    resolvedElsewhere->ResolveAll();
    SetApplicationFocus(false);
    SetApplicationFocus(true);
    // The first return of the focus makes the presenter let go of the click. The second round
    // checks that it kept nothing it would try to resolve again.
    SetApplicationFocus(false);
    SetApplicationFocus(true);
    EXPECT_TRUE(resolvedElsewhere->IsResolved());
}

} // namespace

} // namespace Quill::FW2
