/*
 * Drives the gameplay controller through attempts at the sample levels and checks how they start,
 * pause, end, restart and quit, and what the save holds afterwards. Open boots the game, begins a
 * level and keeps two logs, one of session signals and one of the controller's own events. Fake
 * visitors from a second scene are put into the shop's slots and taken out by hand, so the tests
 * decide when the counter empties and an attempt that waits for it can end. The lesson fixtures
 * use the same Open with a scripted tutorial over the first level.
 */
#include "Engine/Assets/AssetStore.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Level/Gameplay/ResultsOptions.h"
#include "FW2/Core/Level/Gameplay/TutorialSignals.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Payment/PaymentHandler.h"
#include "FW2/Core/Level/Queues/VisitorDispatcher.h"
#include "FW2/Core/Level/Queues/VisitorQueueBehaviour.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Session/LevelSessionFinder.h"
#include "FW2/Core/Level/Visitors/LevelMap.h"
#include "FW2/Core/Level/Visitors/VisitorFakes.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Onboarding/Tutorial/TutorialSequenceController.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;

/// A scripted lesson over the first level, in place of the lesson of its timeline: the sample game's own first level
/// teaches on its timeline, and no level of it has a scripted one.
void GiveTheFirstLevelAScriptedLesson() {
    // The steps move on, in turn, with a tap on Herbs, a change in the slot of Water, a transfer
    // to Patron and the collecting of coins. Inputs published by the tests must match these keys
    // and types. The key "first_shift" is also the one under which the save records the lesson as
    // completed.
    Global<AssetStore>().AddFile("config/tutorials/first_shift.json", R"({
      "$type": "TutorialSequenceConfigAsset", "key": "first_shift", "tutorialNumber": 2,
      "tutorialSequence": {
        "tutorialTitle": "The first shift", "tutorialID": "tutorial.first_shift", "isGameplayTutorial": true,
        "waitForPatrons": true,
        "tutorialSteps": [
          {"content": {"rawText": "tutorial.first_shift.supply", "placement": "Center"},
           "progressTrigger": {"type": "GameplayItemTapped", "objectKey": "Herbs"},
           "actions": [{"objectKey": "Herbs", "action": "HighlightInteractable"}]},
          {"content": {"rawText": "tutorial.first_shift.merge", "placement": "Center"},
           "progressTrigger": {"type": "GameplayItemInSlotModified", "objectKey": "Water"},
           "actions": [{"objectKey": "Water", "action": "HighlightInteractable"}]},
          {"content": {"rawText": "tutorial.first_shift.serve", "placement": "Center"},
           "progressTrigger": {"type": "GameplayItemTransferredToSlot", "objectKey": "Patron"},
           "actions": [{"objectKey": "Patron", "action": "HighlightInteractable"}]},
          {"content": {"rawText": "tutorial.first_shift.coins", "placement": "CenterUpper"},
           "progressTrigger": {"triggerIsCounterEvent": true, "counterEventType": "CoinsCollected"},
           "freeControlUntilTrigger": true}]}})");
    // This replaces the level's config with a single variant that names the lesson. Its goal of 12
    // earned is what the payments of 12.0 in the lesson tests meet exactly.
    Global<AssetStore>().AddFile("config/chapters/c01/l01.json", R"({
      "$type": "LevelConfigAsset", "key": "l01",
      "variants": [{"key": "v1", "goal": {"type": "Earnings", "value": 12}, "limit": {"type": "Patrons", "value": 3},
                    "tools": "@config/tools/all", "gameplayTutorial": {"config": "@config/tutorials/first_shift"},
                    "timeline": "@config/chapters/c01/l01_timeline"}]})");
}

/// The sample game's level scene, with patrons and a pest waiting in another scene, stepped in quarter seconds.
class VenueGameplayControllerTest : public GameTest {
protected:
    /// A new player opens the first level under a scripted lesson; everyone else is past the first session.
    void Open(const std::string& levelKey, const std::string& variantKey, bool asNewPlayer = false) {
        if (asNewPlayer) {
            // Put in place ahead of the boot, so that the level's config is read with the lesson
            // already in it.
            GiveTheFirstLevelAScriptedLesson();
        }
        BootGame();
        // Past the first session, so that the first level opens without its scripted lesson over it, and past the
        // lessons of the elixir, of the honey biscuits and of a goal of potions, which would hold the clock of a level
        // that asks for an elixir, whose patron waits long enough to run low on hearts, or that counts potions.
        if (!asNewPlayer) {
            PassFirstSession();
            Save()->Onboarding()->TryCompleteTutorial("first_elixir");
            Save()->Onboarding()->TryCompleteTutorial("first_appetizer");
            Save()->Onboarding()->TryCompleteTutorial("first_potions");
        }
        // Subscribed before the level opens, because "init" and "started" are published while it
        // does. The controller's events further down are hooked up after the start, so the first
        // "Started" is not in that log.
        Note<OnLevelInitEventData>("init");
        Note<OnLevelStartedEventData>("started");
        Note<OnLevelRestartEventData>("restart");
        Note<OnLevelCompletedEventData>("completed");
        Note<OnLevelFailedEventData>("failed");
        Note<OnLevelQuitEventData>("quit");
        // An ASSERT returns from the function it stands in, which is why Open has to return void.
        ASSERT_TRUE(OpenSampleLevel(levelKey, variantKey)->IsInitialized());
        // The attempt begins once the opening sign has gone.
        ASSERT_TRUE(
            StepUntil([this] { return Find<VenueGameplayController>("Gameplay")->State() == GameplayState::Started; }));
        // The fake visitors stand in a scene of their own and reach the counter only when a test
        // hands them to a slot. The finder beside them looks up the level's session across scenes,
        // by the key of the gameplay scene.
        LoadGameScene(GameScene::DialogueTester,
                      R"({"/Street": {"/Ada": {"FakePatron": {}}, "/Bo": {"FakePatron": {}}, "/Rat": {"FakePest": {}}},
                          "/Finder": {"LevelSessionFinder": {"gameSceneKey": "VenueGameplay", "invokeOn": "OnStart"}}})");
        gameplay = Find<VenueGameplayController>("Gameplay");
        // An attempt that ends hands over one set of options, so the tests count ends by the
        // length of this list.
        gameplay->OnSetResultOptionAsObservable().Subscribe(
            this, [this](const Ref<ResultsOptions>& options) { results.push_back(options); });
        for (const auto& [name, event] :
             std::initializer_list<std::pair<const char*, Observable<Handle<VenueGameplayController>>>>{
                 {"Resumed", gameplay->OnResumedAsObservable()},
                 {"Restarted", gameplay->OnRestartedAsObservable()},
                 {"Started", gameplay->OnStartedAsObservable()},
                 {"Ended", gameplay->OnEndedAsObservable()}}) {
            // The name is captured by value: it points at a literal, which outlives the loop and
            // the list it comes from.
            event.Subscribe(this, [this, name] { _states.push_back(name); });
        }
    }

    template <class TSignal>
    void Note(const char* name) {
        // A signal without a session is marked in the log. The tests expect that of "completed"
        // alone; "init", "started", "restart", "failed" and "quit" carry theirs.
        GameSessionEventBroadcaster::Subscribe<TSignal>(this, [this, name](const TSignal& signal) {
            _signals.push_back(std::string(name) + (signal.levelSession ? "" : " (no session)"));
        });
    }

    // Asked afresh on each call, since a restart puts a new session in place of the old. A test
    // that wants to look at the attempt it left must keep the handle from before.
    Handle<LevelSession> Session() const { return gameplay->LevelDirector()->RootSession(); }
    Handle<VisitorSlotBehaviour> Slot(const std::string& side) const {
        return Find<VisitorSlotBehaviour>("Shop/" + side);
    }
    // Looks for a patron unless told otherwise; the pest has to be asked for by its own type.
    template <class T = FakePatron>
    Handle<T> Visitor(const std::string& name) const {
        return Find<T>(name);
    }
    // Quarter-second steps, with any remainder cut off: Run(60.0f) makes 240 steps and Run(1.0f)
    // makes 4, while anything shorter than 0.25 makes none.
    void Run(float seconds) { Step(static_cast<int>(seconds * 4.0f), 0.25f); }
    // Taking a log empties it, so a check sees just what came since the last one. A take whose
    // result is dropped clears the log before the part that matters.
    std::vector<std::string> TakeSignals() { return std::exchange(_signals, {}); }
    std::vector<std::string> TakeStates() { return std::exchange(_states, {}); }
    // -1 stands for a level with no record at all, which differs from the 0 of a level that was
    // played and lost.
    static int Stars(const std::string& levelKey) {
        Ref<IChapterStandardLevelData> level;
        return ChapterSave()->TryGetLevel(levelKey, level) ? level->TotalStars() : -1;
    }
    static int Coins() { return Save()->Inventory()->GetCoinsForSeason(Config()->Content()->Seasons()->GetSeason(1)); }

    Handle<VenueGameplayController> gameplay;
    std::vector<Ref<ResultsOptions>> results;

private:
    std::vector<std::string> _signals;
    std::vector<std::string> _states;
};

// The second level asks five potions sold, and lasts a minute.
TEST_F(VenueGameplayControllerTest, UnderATimeLimitEveryoneIsSentOutAndTheLevelEndsWhenTheCounterIsEmpty) {
    Open("l02", "v1");
    EXPECT_EQ(Find("Counter")->Parent()->Parent(), Find("Gameplay")) << "The scene waited for the shop's table.";
    EXPECT_EQ(gameplay->State(), GameplayState::Started);
    EXPECT_THAT(TakeSignals(), ElementsAre("init", "started"));
    Slot("Left")->OnOccupied(Visitor("Ada"));
    Run(60.0f);
    EXPECT_GE(Session()->DurationTimer()->ElapsedTime(), 60.0f);

    // The level's limit display has stopped the level as the clock ran out.
    EXPECT_THAT(Visitor("Ada")->TakeCalls(), ElementsAre("ended"));
    // The script and the patience run on timers of their own: the end of the time stops what the
    // script would still bring, while Ada's patience goes on running.
    EXPECT_TRUE(Session()->TimelineTimer()->IsPaused());
    EXPECT_TRUE(Session()->PatienceTimer()->IsTicking()) << "Those at the counter are still served.";
    Slot("Right")->OnOccupied(Visitor<FakePest>("Rat"));
    EXPECT_THAT(Visitor<FakePest>("Rat")->TakeCalls(), ElementsAre("ended")) << "A late arrival is sent out too.";
    EXPECT_NE(gameplay->State(), GameplayState::Ended) << "A patron is still at the counter.";

    // The goal of five sold is met before Ada leaves, because her leaving settles the result
    // within the call. The purse is read here too, ahead of the payout.
    Session()->Progress()->AddSoldItem(5);
    Session()->Progress()->Earnings()->AddPaymentsCollected(17.5f);
    const int coins = Coins();
    // Ada's going ends the level although the rat still holds the right slot: a pest does not keep
    // the counter busy.
    Slot("Left")->OnVacated(Visitor("Ada"));
    EXPECT_EQ(gameplay->State(), GameplayState::Ended);
    EXPECT_THAT(Visitor<FakePest>("Rat")->TakeCalls(), ElementsAre("ended")) << "Pests hear it once more at the end.";
    EXPECT_THAT(TakeSignals(), ElementsAre("completed (no session)"));
    EXPECT_THAT(TakeStates(), ElementsAre("Ended"));
    EXPECT_EQ(Stars("l02"), 1);
    // 17.5 is paid out as 18, and with the reward of 10 the purse is 28 up.
    EXPECT_EQ(Coins(), coins + 18 + 10) << "The payments rounded up, and the coins that its first shift rewards.";
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->LevelProgress(), Session()->Progress());
    EXPECT_TRUE(results[0]->LevelResult()->IsSuccess());
}

// The first level lasts three patrons.
TEST_F(VenueGameplayControllerTest, UnderAPatronLimitPatronsFinishUnlessAFailFlagForcesTheEnd) {
    Open("l01", "v1");
    Slot("Left")->OnOccupied(Visitor("Ada"));
    // Without force, the limit closes the ways in and leaves those at the counter alone.
    gameplay->OnLimitReached();
    EXPECT_TRUE(Visitor("Ada")->TakeCalls().empty()) << "She is served to the end.";
    EXPECT_FALSE(Find<StandardVisitorDispatcher>("Shop/Right")->IsEnabled()) << "Nobody else comes in.";
    EXPECT_FALSE(Find<VisitorQueueBehaviour>("Street")->IsEnabled());

    gameplay->OnLimitReached(true);
    EXPECT_THAT(Visitor("Ada")->TakeCalls(), ElementsAre("ended"));
    Slot("Right")->OnOccupied(Visitor("Bo"));
    // Drops what Bo heard on arrival, so that the next check sees only what the unforced call
    // brings him.
    Visitor("Bo")->TakeCalls();
    gameplay->OnLimitReached(false);
    EXPECT_THAT(Visitor("Bo")->TakeCalls(), ElementsAre("ended")) << "A later watch stays forced.";

    const int coins = Coins();
    // Five coins fall short of the goal, so the attempt is lost. They are paid out all the same,
    // as the purse shows at the end.
    Session()->Progress()->Earnings()->AddPaymentsCollected(5.0f);
    Slot("Left")->OnVacated(Visitor("Ada"));
    // Bo is still in the other slot; the end waits until no patron is left in either.
    EXPECT_NE(gameplay->State(), GameplayState::Ended);
    Slot("Right")->OnVacated(Visitor("Bo"));
    EXPECT_EQ(gameplay->State(), GameplayState::Ended);
    EXPECT_THAT(TakeSignals(), ElementsAre("init", "started", "failed"));
    EXPECT_EQ(Stars("l01"), 0) << "A lost level earns no star.";

    // The pause comes after the end to show that the attempt cannot end a second time from there:
    // no new signal, no second payout, no second set of results.
    gameplay->Pause(true);
    gameplay->OnLimitReached(true);
    EXPECT_TRUE(TakeSignals().empty()) << "An attempt ends once, even after a pause.";
    EXPECT_EQ(Coins(), coins + 5);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(VenueGameplayControllerTest, TheCoinsLeftOnTheCounterAreCollectedOnePileAtATimeBeforeTheEnd) {
    Open("l01", "v1");
    std::vector<std::string> collected;
    for (const std::string side : {"Left", "Right"}) {
        const Handle<PaymentHandler> coins = Find<PaymentHandler>(side + "/Coins");
        // The side is captured by value, since the loop's string is gone by the time the pile is
        // collected.
        coins->OnCollectedAsObservable().Subscribe(this, [&collected, side] { collected.push_back(side); });
        // A patron that has been served leaves its pile there.
        const Handle<FakePatron> patron = Visitor(side == "Left" ? "Ada" : "Bo");
        // The pile is made by hand in the order of play: the patron gets its slot, pays, the
        // amount is fixed at 5 or 7, and the pile then blocks the slot.
        patron->OnAssignedToSlot(Slot(side));
        coins->Pay(patron);
        coins->SetPayments(side == "Left" ? 5.0f : 7.0f);
        Slot(side)->OnBlocked(coins);
    }
    // Ada stands at the left slot in spite of the pile there, and holds back both the collecting
    // and the end.
    Slot("Left")->OnOccupied(Visitor("Ada"));
    // The win's 30 experience takes the player past the next level's 100.
    Save()->Inventory()->SetResource(Config()->Progression()->PlayerXP(), 80);

    gameplay->OnLimitReached();
    EXPECT_TRUE(collected.empty()) << "Not while a patron is at the counter.";
    Slot("Left")->OnVacated(Visitor("Ada"));
    // Both piles are collected inside the call that vacates the slot, in slot order and before the
    // result is settled. That order matters: 5 and 7 make the 12 that wins the level, and without
    // them it would be lost.
    EXPECT_THAT(collected, ElementsAre("Left", "Right"));
    EXPECT_FALSE(Slot("Left")->IsBlocked() || Slot("Right")->IsBlocked());
    EXPECT_EQ(gameplay->State(), GameplayState::Ended);
    EXPECT_EQ(Session()->Progress()->Earnings()->PaymentsCollectedWhole(), 12) << "The tracker took both piles.";
    EXPECT_TRUE(Session()->Result()->IsSuccess());
    EXPECT_EQ(Stars("l01"), 1);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0]->LevelUpUIOptions());
    // 80 experience and the win's 30 make 110, which passes the mark of 100 once, so there is a
    // single step up, to level 2.
    ASSERT_EQ(results[0]->LevelUpUIOptions()->PlayerLevelUps().size(), 1u);
    EXPECT_EQ(results[0]->LevelUpUIOptions()->PlayerLevelUps()[0].level, 2);
    EXPECT_EQ(results[0]->LevelUpUIOptions()->PlayerLevelUps()[0].rewards.size(), 1u);
}

TEST_F(VenueGameplayControllerTest, ARetryFromThePauseWindowLeavesNothingOfTheAttemptBehind) {
    // The second variant, whose script holds no lesson to hold its clocks.
    Open("l01", "v2");
    // Kept to compare with the session that the restart puts in its place, and to see that this
    // one is disposed.
    const Handle<LevelSession> first = Session();
    Slot("Left")->OnOccupied(Visitor("Ada"));
    gameplay->OnLimitReached();
    // A fail flag raised during the drain watches again: neither watch may outlive the attempt.
    gameplay->OnLimitReached();
    // Paused twice on purpose: pauses do not add up, and the single Play further down is enough to
    // resume.
    gameplay->Pause(true);
    gameplay->Pause(true);
    EXPECT_TRUE(gameplay->Paused());
    TakeSignals();

    gameplay->Restart(true);
    EXPECT_NE(Session(), first);
    EXPECT_TRUE(first->IsDisposed());
    // The new session is initialised before the old attempt is reported as failed, hence "init"
    // ahead of "failed". The restart does not begin the attempt by itself; Play does that below.
    EXPECT_THAT(TakeSignals(), ElementsAre("restart", "init", "failed"));
    // The drain had closed the ways in, and the new attempt needs them open again.
    EXPECT_TRUE(Find<StandardVisitorDispatcher>("Shop/Left")->IsEnabled());
    EXPECT_TRUE(Find<VisitorQueueBehaviour>("Street")->IsEnabled());

    // This departure is what the old watches were waiting for. Had one survived the restart, it
    // would end the new attempt here.
    Slot("Left")->OnVacated(Visitor("Ada"));
    EXPECT_NE(gameplay->State(), GameplayState::Ended) << "The old attempt's watch is gone.";

    TakeStates();
    gameplay->Play();
    // Play on a restarted level announces all three events, in this order.
    EXPECT_THAT(TakeStates(), ElementsAre("Resumed", "Restarted", "Started"));
    Run(2.0f);
    // Two seconds are 8 steps of 0.25, which add up exactly in floating point.
    EXPECT_FLOAT_EQ(Session()->ElapsedTime(), 2.0f) << "The new attempt's clocks start from 0.";
    EXPECT_FALSE(gameplay->Paused());
}

// A failure plays out on the screen's clock, past a pause of the level: the end that follows it waits for the level to
// resume, and goes with the attempt when the menu's retry leaves it.
TEST_F(VenueGameplayControllerTest, AnEndThatComesWhileTheLevelIsPausedWaitsForItToResume) {
    Open("l01", "v2");
    gameplay->Pause(true);
    TakeSignals();
    // On a running level a forced limit with nobody at the counter would end the attempt within
    // this call.
    gameplay->OnLimitReached(true);
    EXPECT_EQ(gameplay->State(), GameplayState::Paused) << "An empty counter, and yet the level holds.";
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(TakeSignals().empty());
    // Resuming releases the end that was held back, within the call itself.
    gameplay->Pause(false);
    EXPECT_EQ(gameplay->State(), GameplayState::Ended);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_THAT(TakeSignals(), ElementsAre("failed"));
    EXPECT_EQ(Stars("l01"), 0) << "Lost: the level's record is made, with no star.";

    // The second half sets up the same held end again, but leaves the attempt by a retry instead
    // of resuming it.
    gameplay->Restart(false);
    gameplay->Play();
    gameplay->Pause(true);
    gameplay->OnLimitReached(true);
    gameplay->Restart(true);
    gameplay->Play();
    TakeSignals();
    // A pause and a resume are what released the held end above, so the same pair is used to show
    // that none is left.
    gameplay->Pause(true);
    gameplay->Pause(false);
    EXPECT_EQ(gameplay->State(), GameplayState::Resumed) << "The end of the attempt left went with it.";
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(TakeSignals().empty());
}

TEST_F(VenueGameplayControllerTest, ARetryFromTheResultsCountsNoFailureAndQuittingSavesNothing) {
    Open("l01", "v1");
    gameplay->OnLimitReached();
    EXPECT_EQ(gameplay->State(), GameplayState::Ended) << "An empty counter ends the level at once.";
    // False marks a retry from the results: the attempt is over, so there is no failure left to
    // count. The retry from the pause window passes true.
    gameplay->Restart(false);
    gameplay->Play();
    TakeSignals();

    // Stars and coins are read after the first attempt has ended, as that end writes to the save
    // itself.
    const int stars = Stars("l01");
    const int coins = Coins();
    // Twelve coins are enough to win this variant, yet leaving before the end brings neither a
    // star nor the coins.
    Session()->Progress()->Earnings()->AddPaymentsCollected(12.0f);
    gameplay->Exit();
    EXPECT_EQ(gameplay->State(), GameplayState::Unloading);
    EXPECT_THAT(TakeSignals(), ElementsAre("quit", "failed"));
    EXPECT_EQ(Stars("l01"), stars);
    EXPECT_EQ(Coins(), coins);
    // The session can still be reached after the exit, until the scene goes, but it is already
    // disposed and its timer stopped.
    const Handle<LevelSession> session = Session();
    EXPECT_TRUE(session->IsDisposed());
    EXPECT_TRUE(session->LevelTimer()->IsStopped());
    EXPECT_TRUE(StepUntil([this] { return !gameplay; })) << "The level's scene goes.";
}

// A new player's first level ends before its lesson does: won before the lesson has loaded, or lost, left or tried
// again from the pause while its first step waits. Nothing fails and the lesson is not counted done: its screen closes
// itself (won, before it ever shows), the game saves again at once, and the lesson is offered on the next start.
class VenueGameplayLessonTest : public VenueGameplayControllerTest, public testing::WithParamInterface<const char*> {
protected:
    // Tells whether the lesson's scene is loaded, which is not the same as the lesson being
    // active: a screen can be loaded and close again without its lesson ever starting. The tests
    // check both.
    static bool IsLessonScreenOpen() {
        const Handle<GameSceneManager> scenes = GameSceneManager::Instance();
        for (int index = 0; index < scenes->GetLoadedGameSceneInstanceCount(); ++index) {
            if (scenes->GetLoadedGameSceneInstanceAtIndex(index)->GameSceneTypeKey() == "Tutorial") {
                return true;
            }
        }
        return false;
    }
};

TEST_P(VenueGameplayLessonTest, ALevelThatEndsBeforeItsLessonLeavesTheLessonToComeAgainAndSavingOn) {
    const std::string ending = GetParam();
    Open("l01", "v1", /*asNewPlayer=*/true);
    // In this case no frame is stepped between Open and the end, so the win comes ahead of the
    // lesson's loading. The 12 coins meet the goal, and the empty counter ends the level at once.
    if (ending == "won") {
        Session()->Progress()->Earnings()->AddPaymentsCollected(12.0f);
        gameplay->OnLimitReached();
        ASSERT_TRUE(Session()->Result()->IsSuccess());
        EXPECT_FALSE(TutorialActiveState::IsTutorialActive()) << "The lesson had not loaded yet.";
        EXPECT_EQ(gameplay->State(), GameplayState::Ended);
        // What loads after the win is closed again before it shows: the lesson never starts over the results.
        for (int frame = 0; frame < 120; ++frame) {
            // Both are checked on every frame, as a lesson that came up briefly and went again
            // would slip past a check at the end.
            Step();
            ASSERT_FALSE(TutorialActiveState::IsTutorialActive()) << "frame " << frame;
            ASSERT_FALSE(GameSessionUtility::GetSavingSuspendedStatus()) << "frame " << frame;
        }
        EXPECT_FALSE(IsLessonScreenOpen()) << "The lesson's screen closes itself.";
    } else {
        ASSERT_TRUE(StepUntil([] { return TutorialActiveState::IsTutorialActive(); }));
        // The lesson is set to wait for patrons, so somebody has to be at the counter before its
        // first step comes up and suspends saving.
        Slot("Left")->OnOccupied(Visitor("Ada"));
        Run(1.0f);
        ASSERT_TRUE(GameSessionUtility::GetSavingSuspendedStatus()) << "The lesson's first step is up.";
        if (ending == "lost") {
            // The level's limit ends it while the patron still waits on the lesson's first step.
            gameplay->OnLimitReached(true);
            Slot("Left")->OnVacated(Visitor("Ada"));
            ASSERT_FALSE(Session()->Result()->IsSuccess());
            EXPECT_EQ(gameplay->State(), GameplayState::Ended);
        } else {
            gameplay->Pause(true);
            // Both ways out start from the pause: "left" exits the level, and "retried" restarts
            // it with the failure counted.
            ending == "left" ? gameplay->Exit() : gameplay->Restart(true);
        }
        EXPECT_FALSE(TutorialActiveState::IsTutorialActive());
        EXPECT_FALSE(GameSessionUtility::GetSavingSuspendedStatus()) << "Saving resumes with the level's end.";
        EXPECT_TRUE(StepUntil([] { return !IsLessonScreenOpen(); })) << "The lesson's screen closes itself.";
    }
    if (ending == "retried") {
        // The next attempt starts under the lesson again, from its first step.
        gameplay->Play();
        ASSERT_TRUE(StepUntil([] { return TutorialActiveState::IsTutorialActive(); }));
        EXPECT_TRUE(IsLessonScreenOpen());
        // A count of 0 means that the lesson stands at its first step again, with nothing carried
        // over from the attempt before.
        EXPECT_EQ(Find<TutorialSequenceController>("Logic")->StepCount(), 0);
        EXPECT_FALSE(Save()->Onboarding()->IsTutorialCompleted("first_shift"));
        // The rest follows a level that is left for good, which a retried one is not.
        return;
    }
    Run(2.0f);

    // The next screen opens on its own and the level's scene goes.
    const Handle<GameSceneManager> scenes = GameSceneManager::Instance();
    // Walked from the back, so that an instance dropping out of the list does not shift those
    // still to be visited.
    for (int index = scenes->GetLoadedGameSceneInstanceCount() - 1; index >= 0; --index) {
        const Handle<GameSceneInstance> instance = scenes->GetLoadedGameSceneInstanceAtIndex(index);
        if (instance->GameSceneTypeKey() == "VenueGameplay") {
            scenes->UnloadGameScene(instance);
        }
    }
    ASSERT_TRUE(StepUntil([this] { return !gameplay; }));
    Run(1.0f);
    EXPECT_FALSE(TutorialActiveState::IsTutorialActive());
    EXPECT_FALSE(GameSessionUtility::GetSavingSuspendedStatus());
    // 77 is just a value to recognise. It is set in memory, saved, and read back from the disk,
    // because the copy in memory would hold it even if nothing had been written.
    Save()->Inventory()->SetResource(Config()->Progression()->PlayerXP(), 77);
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->Inventory()->CountResource(Config()->Progression()->PlayerXP()), 77)
        << "Later saves are written.";
    EXPECT_FALSE(onDisk->Onboarding()->IsTutorialCompleted("first_shift")) << "The lesson is offered again.";
}

// The parameter both picks the ending in the test and names it, so it has to be a valid test name:
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Endings, VenueGameplayLessonTest, testing::Values("won", "lost", "left", "retried"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// A new player wins the first level before its lesson is over: as the patron is served, before the lesson has shown
// its last step, or with the coins left on the counter, which the level's end collects while that step waits for
// them. The win completes the lesson, whose screen closes rather than stay over the hub for good with saving
// suspended.
class VenueGameplayWonLessonTest : public VenueGameplayControllerTest, public testing::WithParamInterface<bool> {};

TEST_P(VenueGameplayWonLessonTest, AWinBeforeTheLessonIsOverCompletesItAndItsScreenGoes) {
    const bool coinsLeft = GetParam();
    Open("l01", "v1", /*asNewPlayer=*/true);
    ASSERT_TRUE(StepUntil([] { return TutorialActiveState::IsTutorialActive(); }));
    // Kept as a handle so that the end of the test can see the controller go with its screen.
    const Handle<TutorialSequenceController> lesson = Find<TutorialSequenceController>("Logic");
    Slot("Left")->OnOccupied(Visitor("Ada"));
    for (const auto& [key, input] : {std::pair("Herbs", TutorialInputType::GameplayItemTapped),
                                     std::pair("Water", TutorialInputType::GameplayItemInSlotModified)}) {
        const int step = lesson->StepCount();
        // Gives the step a second to come up before its input is sent. The count is read
        // beforehand, so the wait below is for an advance past this step.
        Run(1.0f);
        // The type is spelled out because signals are subscribed to by type: left to deduction,
        // the event would go out under its concrete class and not under the interface.
        GameSessionEventBroadcaster::Publish<Ref<ITutorialEventData>>(New<TutorialInputEventData>(key, input));
        ASSERT_TRUE(StepUntil([&lesson, step] { return lesson->StepCount() > step; })) << key;
    }
    // Served, the patron leaves its coins on the counter.
    const Handle<PaymentHandler> coins = Find<PaymentHandler>("Left/Coins");
    Visitor("Ada")->OnAssignedToSlot(Slot("Left"));
    coins->Pay(Visitor("Ada"));
    // One pile of 12 meets the whole goal, but counts only once it has been collected.
    coins->SetPayments(12.0f);
    Slot("Left")->OnBlocked(coins);
    // Two inputs have brought the count to 2, the step that waits for the patron to be served.
    // With the coins left, that input is sent as well and the count becomes 3, the fourth and last
    // step. Without them, the level ends while the third step is still open.
    if (coinsLeft) {
        Run(1.0f);
        GameSessionEventBroadcaster::Publish<Ref<ITutorialEventData>>(
            New<TutorialInputEventData>("Patron", TutorialInputType::GameplayItemTransferredToSlot));
        ASSERT_TRUE(StepUntil([&lesson] { return lesson->StepCount() == 3; })) << "The last step waits for the coins.";
        Run(1.0f);
    }

    // Ada is still at the counter, so this only sets the watch. Her leaving collects the pile,
    // wins the level and completes the lesson, all within the next call.
    gameplay->OnLimitReached();
    Slot("Left")->OnVacated(Visitor("Ada"));
    ASSERT_TRUE(Session()->Result()->IsSuccess());
    EXPECT_TRUE(Save()->Onboarding()->IsTutorialCompleted("first_shift"));
    EXPECT_FALSE(TutorialActiveState::IsTutorialActive());
    Run(1.0f);
    EXPECT_FALSE(GameSessionUtility::GetSavingSuspendedStatus());
    // The screen goes some frames later than the lesson's state, which is already inactive when
    // the level ends.
    EXPECT_TRUE(StepUntil([&lesson] { return !lesson; })) << "The lesson's screen closes itself.";
}

// Bool runs the test with false and with true, and the names say which moment each of them is.
INSTANTIATE_TEST_SUITE_P(Moments, VenueGameplayWonLessonTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "WithTheCoinsLeft" : "AsThePatronIsServed");
                         });

TEST_F(VenueGameplayControllerTest, TheLevelsSessionAndSlotsCanBeFoundFromElsewhere) {
    Open("l02", "v1");
    // The finder does its search on start, and its scene was loaded at the very end of Open, so it
    // needs a frame first.
    Step();
    EXPECT_EQ(Find<LevelSessionFinder>("Finder")->LevelSession(), Session());

    const Handle<LevelMap> map = Find<LevelMap>("Shop");
    Handle<IVisitorSlot> slot;
    // Slots count from 0, left before right, so 1 is the right one, and both 2 and -1 lie outside.
    EXPECT_TRUE(map->TryGetSlot(1, slot));
    EXPECT_EQ(slot, Slot("Right"));
    EXPECT_FALSE(map->TryGetSlot(2, slot) || map->TryGetSlot(-1, slot));
    // A lookup that fails clears the handle passed in, which still held the right slot from the
    // lookup before.
    EXPECT_FALSE(slot);
    EXPECT_EQ(map->GetQueue(0), Find<VisitorQueueBehaviour>("Street"));
    Handle<IVisitorQueue> queue;
    EXPECT_TRUE(map->TryGetPaymentTargetedQueue(0, queue));
    EXPECT_EQ(queue, Find<VisitorQueueBehaviour>("Thieves")) << "Each list counts on its own.";
    // The shop has no queue of this third kind, so even index 0 finds nothing.
    EXPECT_FALSE(map->TryGetPatronTargetedQueue(0, queue));

    const Handle<GetVisitorSlotFromLevelMap> slots = Find("Shop")->AddComponent<GetVisitorSlotFromLevelMap>();
    std::vector<Handle<IVisitorSlot>> got;
    // Subscribed before the request, since the slots are delivered within the call, one event for
    // each.
    slots->OnGetAsObservable().Subscribe(this, [&got](const Handle<IVisitorSlot>& each) { got.push_back(each); });
    slots->GetVisitorSlot();
    EXPECT_THAT(got, ElementsAre(Slot("Left"), Slot("Right")));
}

TEST_F(VenueGameplayControllerTest, ResumingARunningLevelDoesNothingAndATimelinePauseHoldsOnlyTheScript) {
    Open("l02", "v1");
    GameSessionEventBroadcaster::Publish(OnTimelinePauseEventData{});
    EXPECT_TRUE(Session()->TimelineTimer()->IsPaused());
    // The duration timer runs on, so a level under a time limit still gets nearer its end while
    // the script is held.
    EXPECT_TRUE(Session()->DurationTimer()->IsTicking());
    TakeStates();
    // The level is not paused, so there is nothing to resume: no "Resumed" is announced and the
    // state stays Started.
    gameplay->Pause(false);
    EXPECT_TRUE(TakeStates().empty());
    EXPECT_EQ(gameplay->State(), GameplayState::Started);
}

} // namespace

} // namespace Quill::Testing
