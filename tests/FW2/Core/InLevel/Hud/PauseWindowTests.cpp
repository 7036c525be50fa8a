#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Application.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Events/Subscription.h"
#include "Engine/IO/Settings.h"
#include "Engine/Input/InputFeed.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "FW2/Core/InLevel/Hud/HudFixture.h"
#include "FW2/Core/InLevel/Hud/PauseWindow.h"
#include "FW2/Core/Level/Gameplay/TutorialSignals.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"
#include "Support/Hand.h"
#include "Vellum/Core/Items/ItemSlot.h"

namespace Quill::Testing {

namespace {

/// The pause menu of the sample level, played by taps; the first level on its second variant, whose timeline has no
/// lesson to hide the pause button.
class PauseWindowTest : public HudFixture<EngineTest> {
protected:
    bool Shown(const std::string& path) const { return Find(path)->IsActiveInHierarchy(); }
    void Tap(const std::string& path) {
        // The display comes down as the level begins, and a window grows in as it opens: a tap waits for them to stand.
        ASSERT_TRUE(StepUntil([this] { return !Find<FeedbackPlayer>("HUD/Top")->IsPlaying(); }));
        StepSeconds(0.5f);
        Hand(*this).Tap(path);
        Step();
    }
};

TEST_F(PauseWindowTest, ThePauseButtonPausesTheLevelAndResumeOrATapOnTheShopGoesOn) {
    Open("l02", "v1");
    Tap("PauseButton");
    EXPECT_TRUE(gameplay->Paused());
    EXPECT_TRUE(Shown("Pause/Window"));
    EXPECT_EQ(TextOf("Pause/Window/Shop"), "The Tipsy Cauldron");
    EXPECT_EQ(TextOf("Pause/Window/Level"), "Level 2-1");
    const float stopped = Session()->DurationTimer()->ElapsedTime();
    Run(1.0f);
    EXPECT_EQ(Session()->DurationTimer()->ElapsedTime(), stopped);

    Tap("Pause/Window/Resume");
    EXPECT_FALSE(gameplay->Paused());
    EXPECT_FALSE(Shown("Pause/Window"));

    Tap("PauseButton");
    Tap("Pause/Overlay");
    EXPECT_FALSE(gameplay->Paused());
    EXPECT_FALSE(Shown("Pause/Overlay"));
}

// The crates lie outside the window, under its dimming: a tap there is made at the paused shop, which takes none, and
// only resumes the level. Once it plays again the shop takes taps, as it does after a retry from the menu.
TEST_F(PauseWindowTest, TheShopTakesNoTapWhileTheLevelIsPausedAndTakesThemOnceItPlays) {
    Open("l02", "v1");
    App().SetFocused(false);
    ASSERT_TRUE(StepUntil([this] { return gameplay->Paused(); }));
    Tap("Table/Herbs");
    EXPECT_FALSE(gameplay->Paused()) << "the tap on the dimming resumed the level";
    EXPECT_FALSE(Find<ItemSlot>("Table/Slot1")->Item()) << "and laid no herb";
    Tap("Table/Herbs");
    EXPECT_TRUE(Find("Table/Slot1/herb")) << "the shop, playing again, takes taps as before";

    Tap("PauseButton");
    Tap("Pause/Window/Retry");
    Tap("Pause/Confirm/Yes");
    ASSERT_TRUE(StepUntil([this] { return gameplay->State() == GameplayState::Started; }));
    ASSERT_FALSE(Find<ItemSlot>("Table/Slot1")->Item()) << "the new attempt begins with an empty table";
    Tap("Table/Herbs");
    EXPECT_TRUE(Find("Table/Slot1/herb")) << "the shop of the attempt begun from the menu takes taps";
}

TEST_F(PauseWindowTest, RetryAsksFirstThenFailsTheAttemptAndBeginsANewOneAfterTheSign) {
    Open("l01", "v2");
    const Handle<LevelSession> first = Session();
    Tap("PauseButton");
    Tap("Pause/Window/Retry");
    EXPECT_TRUE(Shown("Pause/Confirm"));
    EXPECT_EQ(TextOf("Pause/Confirm/Question"), "Start this level again? This attempt will be lost.");
    // Taking the question back leaves the menu open, and the next tap on the shop resumes.
    Tap("Pause/Confirm/No");
    EXPECT_FALSE(Shown("Pause/Confirm"));
    EXPECT_TRUE(gameplay->Paused());

    Tap("Pause/Window/Retry");
    Tap("Pause/Confirm/Yes");
    EXPECT_NE(Session(), first);
    EXPECT_FALSE(Shown("Pause/Window"));
    EXPECT_NE(gameplay->State(), GameplayState::Started) << "The sign opens the new attempt.";
    ASSERT_TRUE(StepUntil([this] { return gameplay->State() == GameplayState::Started; }));
    EXPECT_FALSE(gameplay->Paused());
    // The window keeps its wiring for the next pause.
    Tap("PauseButton");
    EXPECT_TRUE(gameplay->Paused());
}

// Escape pressed as the shift runs out comes too late for a pause: the shift is over, its results take the screen,
// and a pause window left under them would stand over the next attempt after a retry, its clock running.
TEST_F(PauseWindowTest, EscapeAsTheShiftIsLostOpensNoPause) {
    Open("l01", "v2");
    ASSERT_TRUE(StepUntil([this] { return gameplay->State() == GameplayState::Ended; }, 20000));
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        InputFeed::PressKey(Key::Back);
        Step();
        EXPECT_FALSE(Shown("Pause/Window"));
        EXPECT_FALSE(gameplay->Paused());
    }
}

// Escape whose press is in the very frame that ends the shift, or in one just before it, so that it lands as the
// shift ends: either the shift stops, paused, before its end, or it ends and no pause opens over its results. The
// shift ends at its limit within a frame's tick, as a time limit reached does, with nobody at the counter to wait for.
TEST_F(PauseWindowTest, EscapeInTheFrameThatEndsTheShiftLeavesNoPauseOverItsResults) {
    for (const int early : {0, 1, 2}) {
        SCOPED_TRACE(Format("Escape {0} frames before the end", early));
        if (early > 0) {
            RestartOnAnEmptyUserFolder();
        }
        Open("l01", "v2");
        // Nobody comes to the counter, and the pause button takes keys once the display has come down.
        gameplay->EnableDispatcher(false);
        ASSERT_TRUE(StepUntil([this] { return !Find<FeedbackPlayer>("HUD/Top")->IsPlaying(); }));
        StepSeconds(0.5f);
        InputFeed::PressKey(Key::Back);
        Step(early);
        bool ending = true;
        bool ended = false;
        Subscriptions ticks;
        ticks += Session()->DurationTimer()->OnTickAsObservable().Subscribe(this, [&](const auto&) {
            if (std::exchange(ending, false)) {
                gameplay->OnLimitReached();
                ended = gameplay->State() == GameplayState::Ended;
            }
        });
        for (int frame = 0; frame < 5; ++frame) {
            Step();
            EXPECT_FALSE(ended && (Shown("Pause/Window") || gameplay->Paused())) << "frame " << frame;
        }
        EXPECT_TRUE(ended || (gameplay->Paused() && Shown("Pause/Window"))) << "the press came before the end";
        ticks.Clear();
    }
}

TEST_F(PauseWindowTest, QuitHidesTheWindowAndLeavesTheLevel) {
    Open("l01", "v2");
    Tap("PauseButton");
    Tap("Pause/Window/Quit");
    EXPECT_EQ(TextOf("Pause/Confirm/Question"), "Close the shop and leave? This level will be lost.");
    std::vector<bool> windowShownAtQuit;
    GameSessionEventBroadcaster::Subscribe<OnLevelQuitEventData>(
        this, [&](const OnLevelQuitEventData&) { windowShownAtQuit.push_back(Shown("Pause")); });
    Tap("Pause/Confirm/Yes");
    EXPECT_EQ(windowShownAtQuit, std::vector<bool>{false});
    EXPECT_TRUE(StepUntil([this] { return !gameplay; })) << "The level's scene goes.";
}

// A condition met plays out its failure on the screen's clock, which a pause does not hold. The end that comes after
// it waits for the level to resume, paused by the button or by the app going to the background as the failure plays:
// the results never come under the menu, nor does the menu stand over the next attempt, its clock running.
TEST_F(PauseWindowTest, AShiftLostWhilePausedEndsOnceItResumesAndItsResultsComeWithoutTheMenu) {
    for (const bool byFocus : {false, true}) {
        SCOPED_TRACE(byFocus ? "the app goes to the background" : "the pause button");
        if (byFocus) {
            RestartOnAnEmptyUserFolder();
        }
        // The third level's second variant is lost by a patron who leaves angry; nobody is at the counter, so the
        // level ends as soon as its failure has played out.
        Open("l03", "v2");
        gameplay->EnableDispatcher(false);
        std::vector<std::string> ends;
        Subscriptions heard;
        heard += GameSessionEventBroadcaster::Subscribe<OnLevelFailedEventData>(
            this, [&](const OnLevelFailedEventData&) { ends.emplace_back("failed"); });
        heard += GameSessionEventBroadcaster::Subscribe<OnLevelCompletedEventData>(
            this, [&](const OnLevelCompletedEventData&) { ends.emplace_back("completed"); });
        TriggerFailFlagEventData angry;
        angry.session = Session();
        angry.failFlag = Constants::FailFlags::AngryPatron;
        GameSessionEventBroadcaster::Publish(angry);
        if (byFocus) {
            App().SetFocused(false);
            ASSERT_TRUE(StepUntil([this] { return gameplay->Paused(); }));
            App().SetFocused(true);
        } else {
            Tap("PauseButton");
        }
        ASSERT_TRUE(gameplay->Paused());
        Run(6.0f);
        EXPECT_NE(gameplay->State(), GameplayState::Ended) << "The failure has played out; the end waits.";
        EXPECT_TRUE(ends.empty());
        EXPECT_TRUE(Shown("Pause/Window"));

        Tap("Pause/Window/Resume");
        ASSERT_TRUE(StepUntil([this] { return gameplay->State() == GameplayState::Ended; }, 400));
        EXPECT_EQ(ends, std::vector<std::string>{"failed"});
        ASSERT_TRUE(StepUntil(
            [] {
                const Handle<SceneObject> retry = Global<SceneManager>().FindObject("LosePanel(Clone)/Buttons/Retry");
                return retry && retry->IsActiveInHierarchy();
            },
            2000));
        EXPECT_FALSE(Shown("Pause/Window")) << "No menu under the results.";
        EXPECT_FALSE(gameplay->Paused());

        Tap("LosePanel(Clone)/Buttons/Retry");
        ASSERT_TRUE(StepUntil([this] { return gameplay->State() == GameplayState::Started; }));
        EXPECT_FALSE(Shown("Pause/Window")) << "No menu over the next attempt.";
        EXPECT_FALSE(gameplay->Paused());
        EXPECT_EQ(ends, std::vector<std::string>{"failed"}) << "The retry from the results counts no second loss.";
        heard.Clear();
    }
}

TEST_F(PauseWindowTest, LosingFocusPausesTheLevelOnceItPlaysUnlessTheSettingSaysNo) {
    // During the sign, the pause waits for the level to start.
    Open("l01", "v2", false);
    App().SetFocused(false);
    EXPECT_FALSE(gameplay->Paused());
    ASSERT_TRUE(StepUntil([this] { return gameplay->Paused(); }));
    EXPECT_TRUE(Shown("Pause/Window"));
    Tap("Pause/Window/Resume");

    // Regaining focus pauses a running level too.
    App().SetFocused(true);
    EXPECT_TRUE(gameplay->Paused());
    Tap("Pause/Window/Resume");

    Global<Settings>().SetInt(PauseWindow::PauseOnFocusKey, 0);
    App().SetFocused(true);
    App().SetFocused(false);
    EXPECT_FALSE(gameplay->Paused());
}

TEST_F(PauseWindowTest, ALessonHoldsNoPauseBackAndTheMenuShowsItsButtons) {
    Open("l01", "v2");
    GameSessionEventBroadcaster::Publish<Ref<ITutorialStartedEventData>>(New<TutorialStartedEventData>("first_brew"));
    Tap("PauseButton");
    EXPECT_TRUE(gameplay->Paused()) << "The pause button pauses under a lesson.";
    EXPECT_EQ(Find<CanvasGroup>("Pause/Window")->Alpha(), 1.0f) << "The menu can be read.";
    Tap("Pause/Window/Resume");
    EXPECT_FALSE(gameplay->Paused());
    App().SetFocused(false);
    EXPECT_TRUE(gameplay->Paused()) << "So does a lost focus.";
}

TEST_F(PauseWindowTest, RegainingFocusBeforeTheLevelStartsCancelsThePause) {
    Open("l01", "v2", false);
    App().SetFocused(false);
    App().SetFocused(true);
    ASSERT_TRUE(StepUntil([this] { return gameplay->State() == GameplayState::Started; }));
    EXPECT_FALSE(gameplay->Paused());
}

} // namespace

} // namespace Quill::Testing
