/*
 * Runs real level attempts past a limit controller and checks what it shows and how often it
 * reports the limit reached. The scene wires the director's session event to the controller, so
 * initializing a level hands it the session to watch. Tests then drive it with patron events on
 * the broadcaster or by moving the session's duration timer. Shown values and reports gather in
 * the fixture and run on across attempts unless a test clears them.
 */
#include "FW2/Core/InLevel/Hud/LevelLimitController.h"
#include "FW2/Core/Level/LevelFixture.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;

/// A level's director whose sessions a limit controller watches, with what the controller shows and says.
class LevelLimitControllerTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        LoadGameScene(GameScene::VenueGameplay,
                      R"({"/Level": {"LevelDirector": {"onSessionInitialized": ["/Limit:OnSessionInit"]}},
                          "/Limit": {"LevelLimitController": {}}})");
        director = Find<LevelDirector>("Level");
        limit = Find<LevelLimitController>("Limit");
        // Subscribed before a level is begun, because a patron limit shows its starting value
        // during Begin, without waiting for a tick.
        limit->OnLimitValueChangedAsObservable().Subscribe(this,
                                                           [this](const std::string& text) { shown.push_back(text); });
        limit->OnLimitReachedAsObservable().Subscribe(this, [this] { ++reached; });
    }

    Handle<LevelSession> Begin(const std::string& levelKey, const std::string& variantKey) {
        director->InitLevel(LevelFixture::PathTo(levelKey, variantKey));
        director->StartLevel();
        return director->RootSession();
    }

    static void Enter() { GameSessionEventBroadcaster::Publish(OnPatronEnteredEventData{}); }
    static void Exit() { GameSessionEventBroadcaster::Publish(OnPatronExitedEventData{}); }

    Handle<LevelDirector> director;
    Handle<LevelLimitController> limit;
    std::vector<std::string> shown;
    int reached = 0;
};

TEST_F(LevelLimitControllerTest, APatronLimitCountsEntriesAndIsReachedAgainByEachLaterOne) {
    // The first level lets three patrons in.
    Begin("l01", "v1");
    EXPECT_THAT(shown, ElementsAre("3"));
    Enter();
    Enter();
    EXPECT_EQ(reached, 0);
    Enter();
    EXPECT_EQ(reached, 1);
    // The count stays at 0 instead of going to -1, yet both the value and the limit are announced
    // again.
    Enter();
    EXPECT_EQ(reached, 2);
    EXPECT_THAT(shown, ElementsAre("3", "2", "1", "0", "0"));
}

TEST_F(LevelLimitControllerTest, ATimeLimitShowsWholeSecondsLeftAndPausesTheClockWhenReached) {
    // Sixty seconds, which the first tick shows.
    const Handle<LevelSession> session = Begin("l02", "v1");
    EXPECT_TRUE(shown.empty());
    Step(1, 0.25f);
    EXPECT_EQ(shown.back(), "60");
    // The step brings the clock to 37.9, leaving 22.1 seconds; a part second counts as a whole
    // one, so 23 is shown.
    session->DurationTimer()->SkipTickTo(37.8f);
    Step(1, 0.1f);
    EXPECT_EQ(shown.back(), "23");
    session->DurationTimer()->SkipTickTo(59.9f);
    Step(1, 0.25f);
    EXPECT_EQ(shown.back(), "0");
    EXPECT_EQ(reached, 1);
    const float stopped = session->DurationTimer()->ElapsedTime();
    Step(8, 0.25f);
    EXPECT_EQ(session->DurationTimer()->ElapsedTime(), stopped);
    EXPECT_EQ(reached, 1);
}

TEST_F(LevelLimitControllerTest, ATimeLimitShowsEachSecondLeftOnceAndARefreshOrANewAttemptShowsItAgain) {
    Begin("l02", "v1");
    // Twelve quarter seconds make three seconds. The ticks at 0.25, 0.5 and 0.75 all round up to
    // 60, and 59 comes at exactly 1.0.
    Step(12, 0.25f);
    EXPECT_THAT(shown, ElementsAre("60", "59", "58", "57")) << "each tick of the same second shows nothing new";
    limit->RefreshLimitCounter();
    EXPECT_THAT(shown, ElementsAre("60", "59", "58", "57", "57"));
    // The new attempt's first tick shows its time, the same as the last one shown of the attempt before.
    shown.clear();
    const Handle<LevelSession> again = Begin("l02", "v1");
    // The tick lands on 3.25, leaving 56.75, shown as 57. A controller that still remembered the
    // last attempt's 57 would stay silent here.
    again->DurationTimer()->SkipTickTo(3.0f);
    Step(1, 0.25f);
    EXPECT_THAT(shown, ElementsAre("57"));
}

TEST_F(LevelLimitControllerTest, TheClockJumpsOnceToTwoSecondsBeforeTheEndWhenTheScriptedPatronsHaveGone) {
    // The second level's script queues six patrons.
    const Handle<LevelSession> session = Begin("l02", "v1");
    Step(4, 0.25f);
    for (int patron = 0; patron < 5; ++patron) {
        Exit();
    }
    Step(1, 0.25f);
    EXPECT_LT(session->DurationTimer()->ElapsedTime(), 5.0f);
    Exit();
    // The clock reads 58 after this step, not 58.25, so the step's own quarter second is not added
    // to the jump.
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(session->DurationTimer()->ElapsedTime(), 58.0f);
    // Later patrons do not move it again, and the limit comes two seconds on.
    Exit();
    // Four steps go from 58 to 59, leaving 1; a second jump would have put the clock back to 58.
    Step(4, 0.25f);
    EXPECT_EQ(shown.back(), "1");
    EXPECT_EQ(reached, 0);
    Step(5, 0.25f);
    EXPECT_EQ(reached, 1);
}

TEST_F(LevelLimitControllerTest, ADisposedSessionIsNoLongerFollowed) {
    Begin("l01", "v1");
    director->RootSession()->Dispose();
    Enter();
    EXPECT_THAT(shown, ElementsAre("3"));
    EXPECT_EQ(reached, 0);
    // A new attempt is watched afresh.
    Begin("l01", "v1");
    Enter();
    EXPECT_THAT(shown, ElementsAre("3", "3", "2"));
}

} // namespace

} // namespace Quill::Testing
