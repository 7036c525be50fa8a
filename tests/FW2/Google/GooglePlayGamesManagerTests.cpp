/*
 * Checks the manager that stands between the game and the games platform: sign-in with its
 * optional server code, saved games and their conflicts, achievements and the platform's own
 * screen. Tests set the local platform's delay, outcome or next failure, call the manager, and
 * step the kernel until its task ends. They then compare the result with the platform's request
 * counts or with the copies in its cloud folder. Status changes are gathered as text in `events`,
 * which starts after the boot, so answers given during the boot are missing from it. Settings
 * meant for the silent sign-in must therefore be made before `Start`.
 */
#include "FW2/Google/GooglePlayGamesManager.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/IO/Files.h"
#include "Platform/LocalGamesServices.h"
#include "Platform/LocalWebClient.h"
#include "Trellis/GameSkeleton/Networking/ReachabilityVerifier.h"
#include "Trellis/Support/KernelTest.h"

namespace Quill::FW2 {

namespace {

using Platform::LocalGamesServices;
using Platform::LocalSavedGameStep;
using Platform::LocalSignInOutcome;

Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

std::string TextOf(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Runs the manager on a bare kernel instead of the whole game. The platform exists from
// construction on, so a test can prepare or replace it before `Start` hands it to the kernel.
class GooglePlayGamesManagerTest : public Testing::KernelTest {
protected:
    /// Boots a kernel whose manager has those fields, over a local cloud where "alice" is the device's account.
    void Start(const std::string& fields = "{}") {
        ProvidePort<IGamesServices>(games);
        BootKernel({.subsystems = {R"({"GooglePlayGamesManager": )" + fields + "}"}});
        manager = GooglePlayGamesManager::Instance();
        manager->OnStatusChangedAsObservable().Subscribe(this, [this](const Handle<GooglePlayGamesManager>& sender) {
            // The brackets keep statuses apart and in order, so one comparison checks both how
            // many came and which: a success and then a cancel give "[Success][Canceled]".
            events += Format("[{0}]", ToText(sender->GooglePlayGamesStatus()));
        });
    }

    /// Awaits a task that ends without a result.
    void Finish(const Task<>& task) {
        // A task that never ends fails the test here, but the assertion leaves only this helper
        // and the calling test goes on.
        ASSERT_TRUE(StepUntil([&task] { return task.IsCompleted(); }));
        task.Error();
    }

    Ref<LocalGamesServices> games = New<LocalGamesServices>(
        Platform::LocalGamesServicesOptions{.cloudFolder = UserFolder() + "/cloud", .account = "alice"});
    Handle<GooglePlayGamesManager> manager;
    std::string events;
};

// Start-up.

TEST_F(GooglePlayGamesManagerTest, WithoutWaitFlagsStartUpGoesOnBeforeTheSignInAnswers) {
    // Set before the boot, so that the sign-in request is still open when start-up ends.
    games->SetAnswerDelay(1.0f);
    Start();
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_FALSE(manager->IsAuthenticated()) << "the silent sign-in has not answered yet";
    // The status reads Success even before an answer, so it does not tell whether the player is
    // signed in; `IsAuthenticated` does.
    EXPECT_EQ(manager->GooglePlayGamesStatus(), SignInStatus::Success);

    // 1.1 seconds lie just past the delay of 1.0, enough for exactly one answer.
    StepSeconds(1.1f);
    EXPECT_TRUE(manager->IsAuthenticated());
    EXPECT_EQ(manager->UserId(), "alice");
    EXPECT_EQ(manager->User()->UserName(), "alice");
    EXPECT_EQ(events, "[Success]");
}

TEST_F(GooglePlayGamesManagerTest, AWaitingStartUpEndsWithTheAnswerAndWhenNoCodeWillCome) {
    struct Case {
        std::string fields;
        LocalSignInOutcome outcome;
        std::string events;
        std::optional<std::string> code;
    };
    const std::vector<Case> cases{
        {R"({"waitOnLoginDuringInitialization": true})", LocalSignInOutcome::Fail, "[InternalError]", std::nullopt},
        {R"({"waitOnLoginDuringInitialization": true})", LocalSignInOutcome::Cancel, "[Canceled]", std::nullopt},
        {R"({"waitOnLoginDuringInitialization": true, "waitOnServerAuthCodeDuringInitialization": true,
             "getServerAuthCodeOnLogin": true})",
         LocalSignInOutcome::Succeed, "[Success]", "local-code-alice"},
        // No code is fetched, or the sign-in failed: a start-up that waited for the code would wait for good.
        {R"({"waitOnServerAuthCodeDuringInitialization": true})", LocalSignInOutcome::Succeed, "[Success]",
         std::nullopt},
        {R"({"waitOnServerAuthCodeDuringInitialization": true, "getServerAuthCodeOnLogin": true})",
         LocalSignInOutcome::Fail, "[InternalError]", std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.fields);
        Restart();
        // A new platform object gives each case its own sign-in state and request counts, and
        // `Start` then provides it to the restarted kernel.
        games = New<LocalGamesServices>(
            Platform::LocalGamesServicesOptions{.cloudFolder = UserFolder() + "/cloud", .account = "alice"});
        games->SetSignInOutcome(test.outcome);
        events.clear();
        // The status event is subscribed only after boot, so the kernel's own wait shows what start-up waited for.
        Start(test.fields);
        EXPECT_TRUE(manager->IsInitialized());
        StepSeconds(0.5f);
        // The code is present only when the sign-in succeeds and fetching it is switched on, and
        // server-side access has to agree with it in every case.
        EXPECT_EQ(manager->ServerAuthCode(), test.code);
        EXPECT_EQ(manager->HasServerSideAccess(), test.code.has_value());
        EXPECT_FALSE(manager->GrantedScopes()) << "a code asked for without scopes leaves them as they were";
    }
}

TEST_F(GooglePlayGamesManagerTest, ACodeWithScopesReplacesTheGrantedScopesAndRaisesTheEventOnceAfterIt) {
    games->SetAnswerDelay(1.0f);
    Start(R"({"getServerAuthCodeOnLogin": true, "authScopes": ["Email", "OpenId"]})");
    // The delay applies to each answer in turn. The sign-in is answered after about 1 second and
    // the code, asked for only then, after about 2. At 1.1 seconds the player is signed in without
    // an event; at 2.1 the single event has come.
    StepSeconds(1.1f);
    EXPECT_TRUE(manager->IsAuthenticated());
    EXPECT_EQ(events, "") << "the event waits for the code";
    StepSeconds(1.0f);
    EXPECT_EQ(events, "[Success]");
    EXPECT_EQ(manager->ServerAuthCode(), "local-code-alice");
    // The names in the configuration come back as enum values in the order in which they were
    // listed.
    EXPECT_EQ(manager->GrantedScopes(), (std::vector<AuthScope>{AuthScope::Email, AuthScope::OpenId}));
}

// Interactive sign-in.

TEST_F(GooglePlayGamesManagerTest, AnInteractiveSignInAsksThePlatformOnlyWhenItMust) {
    Start();
    StepSeconds(0.2f);
    // The call wants a code, but the manager is not set up to fetch one. Being signed in is then
    // enough, and both counts below stay at 0.
    EXPECT_EQ(Await(manager->LogInToGooglePlayGamesPlatformAsync(true, {})), SignInStatus::Success)
        << "signed in, and no code fetched on sign-in";
    EXPECT_EQ(games->RequestCount("ManuallyAuthenticate"), 0);
    EXPECT_EQ(games->RequestCount("RequestServerSideAccess"), 0);

    games->SignOut();
    // The pick decides who the manual sign-in returns, which need not be the account the silent
    // sign-in used.
    games->SetAccountToPick("bob");
    EXPECT_EQ(Await(manager->LogInToGooglePlayGamesPlatformAsync(false, {})), SignInStatus::Success);
    EXPECT_EQ(games->RequestCount("ManuallyAuthenticate"), 1);
    EXPECT_EQ(manager->UserId(), "bob");

    games->SignOut();
    games->SetSignInOutcome(LocalSignInOutcome::Cancel);
    EXPECT_EQ(Await(manager->LogInToGooglePlayGamesPlatformAsync(false, {})), SignInStatus::Canceled);
    EXPECT_FALSE(manager->IsAuthenticated());
    // The events belong to the two sign-ins that reached the platform. The first call, answered
    // without asking, and the two sign-outs add nothing.
    EXPECT_EQ(events, "[Success][Canceled]") << "the silent sign-in answered during boot";
}

TEST_F(GooglePlayGamesManagerTest, AnInteractiveSignInThatWantsACodeEndsOnceTheCodeHasCome) {
    // The silent sign-in has to fail, or the later call would find the player signed in and never
    // ask the platform.
    games->SetSignInOutcome(LocalSignInOutcome::Fail);
    Start(R"({"getServerAuthCodeOnLogin": true})");
    StepSeconds(0.2f);
    games->SetSignInOutcome(LocalSignInOutcome::Succeed);
    const Task<SignInStatus> login = manager->LogInToGooglePlayGamesPlatformAsync(true, {});
    EXPECT_EQ(Await(login), SignInStatus::Success);
    EXPECT_EQ(manager->ServerAuthCode(), "local-code-alice") << "the task ended only after the code";
    // The failure fell into the boot, before the subscription. The sign-in and its code together
    // raise one event, not two.
    EXPECT_EQ(events, "[Success]");
}

TEST_F(GooglePlayGamesManagerTest, ACancelledSignInEndsItsTaskButTheLaterAnswerStillCounts) {
    games->SetSignInOutcome(LocalSignInOutcome::Fail);
    Start();
    StepSeconds(0.2f);
    games->SetSignInOutcome(LocalSignInOutcome::Succeed);
    // The delay leaves time to cancel while the platform's answer is still outstanding.
    games->SetAnswerDelay(1.0f);

    const CancellationSource cancellation;
    const Task<SignInStatus> login = manager->LogInToGooglePlayGamesPlatformAsync(false, cancellation.Token());
    cancellation.Cancel();
    ASSERT_TRUE(StepUntil([&login] { return login.IsCompleted(); }));
    EXPECT_TRUE(login.IsCanceled());
    // Cancelling ends only the caller's task. The request to the platform is not withdrawn, so its
    // answer a second later signs the player in and raises the event.
    StepSeconds(1.1f);
    EXPECT_TRUE(manager->IsAuthenticated());
    EXPECT_EQ(events, "[Success]");

    // Signed out again, so that the next call has a reason to ask the platform. The token it gets
    // is the one cancelled above.
    games->SignOut();
    const Task<SignInStatus> early = manager->LogInToGooglePlayGamesPlatformAsync(false, cancellation.Token());
    Step();
    EXPECT_TRUE(early.IsCanceled()) << "a token cancelled beforehand ends the task at once";
    // One request came from the first sign-in and one from this call, which sends its request
    // although its own task is already over.
    EXPECT_EQ(games->RequestCount("ManuallyAuthenticate"), 2) << "but the platform is still asked";
}

TEST_F(GooglePlayGamesManagerTest, IsOnlineOnlyWhileTheNetworkIsVerifiedAndSignedIn) {
    // Booted by hand, because `Start` sets up neither the verifier nor the web client it checks
    // the network with.
    ProvidePort<IGamesServices>(games);
    ProvidePort<IWebClient>(New<Platform::LocalWebClient>());
    BootKernel({.subsystems = {R"({"ReachabilityVerifier": {}})", R"({"GooglePlayGamesManager": {}})"}});
    manager = GooglePlayGamesManager::Instance();
    const Handle<Trellis::ReachabilityVerifier> verifier = Trellis::ReachabilityVerifier::Instance();
    verifier->StartMonitoringNetActivity();
    ASSERT_TRUE(StepUntil([verifier] { return verifier->IsOnline(); }));
    StepSeconds(0.2f);
    EXPECT_TRUE(manager->IsOnline());
    for (const Trellis::ReachabilityStatus status :
         {Trellis::ReachabilityStatus::Mismatch, Trellis::ReachabilityStatus::PendingVerification}) {
        // The player stays signed in throughout, so the network status alone turns the answer to
        // false. No step runs between setting the status and asking, so the verifier has no turn
        // to change it back.
        verifier->SetStatus(status);
        EXPECT_FALSE(manager->IsOnline()) << ToText(status);
    }
}

// Saved games.

TEST_F(GooglePlayGamesManagerTest, AnUnknownNameLoadsAsAnEmptyGameAndASaveIsReadBackWhole) {
    Start();
    StepSeconds(0.2f);
    // A caller has to look at the status first: empty data with Success means that nothing is
    // stored under the name, while a failed load also has empty data but another status.
    const SavedGameLoadResult unknown = Await(manager->LoadGameAsync("slot_1"));
    EXPECT_EQ(unknown.status, SavedGameRequestStatus::Success);
    EXPECT_TRUE(unknown.data.empty()) << "no copy is not a failed read";

    const SavedGameCommitResult saved =
        Await(manager->SaveGameAsync("slot_1", BytesOf("progress"), TimeSpan::FromMinutes(5)));
    ASSERT_EQ(saved.status, SavedGameRequestStatus::Success);
    EXPECT_TRUE(saved.metadata->Description().starts_with("Saved game at "));
    EXPECT_EQ(saved.metadata->TotalTimePlayed(), TimeSpan::FromMinutes(5));
    EXPECT_EQ(TextOf(Await(manager->LoadGameAsync("slot_1")).data), "progress");

    EXPECT_EQ(Await(manager->DeleteGameAsync("slot_1")), SavedGameRequestStatus::Success);
    StepSeconds(0.1f);
    // After a delete the name behaves like one that was never saved.
    EXPECT_TRUE(Await(manager->LoadGameAsync("slot_1")).data.empty());
}

TEST_F(GooglePlayGamesManagerTest, AFailedStepEndsTheOperationWithItsStatusAndGoesNoFurther) {
    Start();
    StepSeconds(0.2f);
    // With a copy in place, a load has something to read, so the unchanged read count below shows
    // that it stopped at the open.
    Await(manager->SaveGameAsync("slot_1", BytesOf("kept"), {}));

    // A prepared failure hits the next step of that kind and is then used up. Without a status of
    // its own it gives InternalError, as in the read below.
    games->FailNext(LocalSavedGameStep::Open, SavedGameRequestStatus::TimeoutError);
    const int reads = games->RequestCount("ReadBinaryData");
    const SavedGameLoadResult load = Await(manager->LoadGameAsync("slot_1"));
    EXPECT_EQ(load.status, SavedGameRequestStatus::TimeoutError);
    EXPECT_TRUE(load.data.empty());
    EXPECT_EQ(games->RequestCount("ReadBinaryData"), reads);

    games->FailNext(LocalSavedGameStep::Read);
    EXPECT_EQ(Await(manager->LoadGameAsync("slot_1")).status, SavedGameRequestStatus::InternalError);

    games->FailNext(LocalSavedGameStep::Commit, SavedGameRequestStatus::AuthenticationError);
    const SavedGameCommitResult commit = Await(manager->SaveGameAsync("slot_1", BytesOf("lost"), {}));
    EXPECT_EQ(commit.status, SavedGameRequestStatus::AuthenticationError);
    // A commit that failed has no metadata to give, so callers must check the status before they
    // use it.
    EXPECT_FALSE(commit.metadata);

    games->FailNext(LocalSavedGameStep::Open);
    // Counts run on through the test, so the expectation is relative. The delete ends at its
    // failed open, and the one added commit belongs to the save after it, whose open succeeds
    // again.
    const int commits = games->RequestCount("CommitUpdate");
    EXPECT_EQ(Await(manager->DeleteGameAsync("slot_1")), SavedGameRequestStatus::InternalError);
    EXPECT_EQ(Await(manager->SaveGameAsync("slot_1", BytesOf("lost"), {})).status, SavedGameRequestStatus::Success);
    EXPECT_EQ(games->RequestCount("CommitUpdate"), commits + 1);
    Bytes stored;
    // Reads the cloud copy directly, past the manager. The text stems from the second attempt to
    // save it; the first one failed at its commit.
    ASSERT_TRUE(games->TryReadCopy("alice", "slot_1", stored));
    EXPECT_EQ(TextOf(stored), "lost");
}

TEST_F(GooglePlayGamesManagerTest, ASaveThatMeetsTwoCopiesCommitsOnlyAfterACopyIsChosen) {
    Start();
    StepSeconds(0.2f);
    Await(manager->SaveGameAsync("slot_1", BytesOf("mine"), {}));
    // Places a second copy beside the saved one, so the next open finds two and cannot go on by
    // itself.
    games->AddConflictingCopy("alice", "slot_1", BytesOf("theirs"));
    std::vector<GooglePlayGamesSavedGameConflict> conflicts;
    // The conflict reaches the game through this stream and not through the save's task, so
    // something has to be subscribed before the save opens the game, or nobody would make the
    // choice.
    manager->OnSavedGamesConflictAsObservable().Subscribe(
        this, [&conflicts](const GooglePlayGamesSavedGameConflict& conflict) { conflicts.push_back(conflict); });

    const int commits = games->RequestCount("CommitUpdate");
    const Task<SavedGameCommitResult> save = manager->SaveGameAsync("slot_1", BytesOf("newest"), {});
    StepSeconds(1.0f);
    ASSERT_EQ(conflicts.size(), 1u);
    EXPECT_FALSE(save.IsCompleted()) << "the open waits for a choice";
    EXPECT_EQ(games->RequestCount("CommitUpdate"), commits);
    // The first copy is the one that was saved, the second the one added beside it.
    EXPECT_EQ(TextOf(conflicts[0].firstData), "mine");
    EXPECT_EQ(TextOf(conflicts[0].secondData), "theirs");

    // Choosing "theirs" settles only which copy the open goes on with. The waiting save then
    // commits its own bytes over it, which is why "newest" is read back at the end.
    Finish(manager->ResolveConflictingSavedGameAsync(conflicts[0].resolver, conflicts[0].secondMetadata));
    EXPECT_EQ(Await(save).status, SavedGameRequestStatus::Success);
    EXPECT_FALSE(games->HasConflict("alice", "slot_1"));
    EXPECT_EQ(TextOf(Await(manager->LoadGameAsync("slot_1")).data), "newest");
}

TEST_F(GooglePlayGamesManagerTest, ADeclinedConflictEndsTheOpenAsFailedAndKeepsBothCopies) {
    Start();
    StepSeconds(0.2f);
    Await(manager->SaveGameAsync("slot_1", BytesOf("mine"), {}));
    games->AddConflictingCopy("alice", "slot_1", BytesOf("theirs"));
    // The subscriber declines from within the event, so the load needs no further call to come to
    // its end.
    manager->OnSavedGamesConflictAsObservable().Subscribe(
        this, [](const GooglePlayGamesSavedGameConflict& conflict) { conflict.resolver->Decline(); });

    EXPECT_EQ(Await(manager->LoadGameAsync("slot_1")).status, SavedGameRequestStatus::InternalError);
    EXPECT_TRUE(games->HasConflict("alice", "slot_1"));
    // Declining also closes the question: the two copies remain in the cloud, but no resolver is
    // left waiting. The next open would meet the same conflict again.
    EXPECT_EQ(games->PendingConflictCount(), 0);
}

TEST_F(GooglePlayGamesManagerTest, ACancelledOpenEndsTheOperationBeforeAnyRead) {
    Start();
    StepSeconds(0.2f);
    games->SetAnswerDelay(1.0f);
    const CancellationSource cancellation;
    const Task<SavedGameLoadResult> load = manager->LoadGameAsync("slot_1", cancellation.Token());
    cancellation.Cancel();
    // 1.5 seconds go past the open's answer at 1.0, so a read that still followed the cancelled
    // open would show up in the count.
    StepSeconds(1.5f);
    EXPECT_TRUE(load.IsCanceled());
    EXPECT_EQ(games->RequestCount("ReadBinaryData"), 0);
}

TEST_F(GooglePlayGamesManagerTest, AnotherAccountNeverSeesNorChangesTheFirstAccountsGames) {
    Start();
    StepSeconds(0.2f);
    Await(manager->SaveGameAsync("slot_1", BytesOf("alice's"), {}));

    // The account changes while the manager keeps running. Both accounts use the name "slot_1", so
    // only the account can keep their copies apart.
    games->SwitchAccount("bob");
    EXPECT_TRUE(Await(manager->LoadGameAsync("slot_1")).data.empty());
    Await(manager->SaveGameAsync("slot_1", BytesOf("bob's"), {}));
    Await(manager->DeleteGameAsync("slot_1"));
    StepSeconds(0.1f);

    Bytes stored;
    ASSERT_TRUE(games->TryReadCopy("alice", "slot_1", stored));
    EXPECT_EQ(TextOf(stored), "alice's");
    // The delete removed the copy of the account signed in at that moment and left the other one
    // as it was.
    EXPECT_FALSE(games->TryReadCopy("bob", "slot_1", stored));
}

TEST_F(GooglePlayGamesManagerTest, ANameOrAccountCannotReachOutsideItsFolder) {
    // The platform is replaced before `Start`, which provides whatever `games` holds. Both the
    // account here and the save name below try to climb out of the cloud folder.
    games = New<LocalGamesServices>(
        Platform::LocalGamesServicesOptions{.cloudFolder = UserFolder() + "/cloud", .account = "../escape"});
    Start();
    StepSeconds(0.2f);
    Await(manager->SaveGameAsync("../../outside", BytesOf("x"), {}));
    for (const std::string& path : Files::List(UserFolder())) {
        // The user folder may hold other files, so only paths with the endings of a saved game or
        // its revision are judged. An "outside.save" directly in the user folder would fail; the
        // same file below "/cloud/" passes.
        EXPECT_TRUE(path.starts_with(UserFolder() + "/cloud/") ||
                    (!path.ends_with(".save") && !path.ends_with(".revision")))
            << path;
    }
    // The count also proves that the save was written at all; without it, a save that was dropped
    // would pass the loop above.
    EXPECT_EQ(Files::List(UserFolder() + "/cloud").size(), 2u) << "the saved game and the record of its revision";
    // An empty name is refused as bad input and is not treated as an unknown game, which would
    // load with Success.
    EXPECT_EQ(Await(manager->LoadGameAsync("")).status, SavedGameRequestStatus::BadInputError);
}

// Achievements and the platform's screen.

TEST_F(GooglePlayGamesManagerTest, ProgressIsReportedAllAtOnceAndAnEmptyListAsksNothing) {
    Start();
    StepSeconds(0.2f);
    Finish(manager->ReportProgress(std::vector<AchievementProgressReport>{}));
    EXPECT_EQ(games->RequestCount("ReportProgress"), 0);

    Finish(manager->ReportProgress({{"first", 37.0f}, {"second", 100.0f}}));
    // Each entry of the list becomes a request of its own, so two entries make two and an empty
    // list makes none.
    EXPECT_EQ(games->RequestCount("ReportProgress"), 2);
    const auto achievements = Await(manager->LoadReportedAchievements());
    ASSERT_TRUE(achievements);
    ASSERT_EQ(achievements->size(), 2u);
    EXPECT_EQ((*achievements)[0].percentCompleted, 37.0);
    // Completion follows from the percentage: 37 leaves the achievement open, while 100 completes
    // it without a separate unlock.
    EXPECT_FALSE((*achievements)[0].completed);
    EXPECT_TRUE((*achievements)[1].completed);

    Finish(manager->ReportLeaderboardScore("board", 12));
    Finish(manager->UnlockAchievement("third"));
    // The three are "first", "second" and "third". Unlocking added the last one, and the
    // leaderboard score adds no achievement.
    EXPECT_EQ(Await(manager->LoadAvailableAchievements()).size(), 3u);
}

TEST_F(GooglePlayGamesManagerTest, TheAchievementsViewTaskNeverEndsAndTheScreenTakesTheFocus) {
    // The platform builds its screen from this template, so the file has to exist before the view
    // is presented.
    AddFile("templates/platform/AchievementsScreen.json",
            R"({"/Panel": {"/List": {"Text": {}}, "/Close": {"Button": {}}}})");
    Start();
    StepSeconds(0.2f);
    const Task<> view = manager->PresentGooglePlayGamesAchievementsView();
    ASSERT_TRUE(StepUntil([this] { return games->IsShowingAchievements(); }));
    EXPECT_FALSE(HasApplicationFocus());
    games->CloseAchievementsUI();
    StepSeconds(0.5f);
    EXPECT_TRUE(HasApplicationFocus());
    // Even closing the screen does not end the task. Code that has to know when the player is back
    // must go by the application's focus instead of awaiting this.
    EXPECT_FALSE(view.IsCompleted());
}

} // namespace

} // namespace Quill::FW2
