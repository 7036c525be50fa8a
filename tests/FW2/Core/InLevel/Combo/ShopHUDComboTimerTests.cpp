/*
 * Steps the combo window of a running level and checks its events, its elapsed time and the bar
 * that empties with it. The fixture subscribes to six window events and appends their names to one
 * string, which a test takes and clears between stages. Time moves in quarter-second steps, so the
 * expected bar values follow from the window's length. The last test feeds a separate bar by hand,
 * without a window or a level.
 */
#include "Engine/UI/Image.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/InLevel/Combo/ShopHUDComboTimer.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Support/GameTest.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Testing {

namespace {

/// The combo window of the sample level's HUD, three seconds long, stepped in quarter seconds.
class ShopHUDComboTimerTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        ASSERT_TRUE(OpenSampleLevel("l02")->IsInitialized());
        // The attempt begins once the opening sign has gone.
        ASSERT_TRUE(
            StepUntil([this] { return Find<VenueGameplayController>("Gameplay")->State() == GameplayState::Started; }));
        Step();
        combo = Find<ShopHUDComboTimer>("ComboTimer");
        gameplay = Find<VenueGameplayController>("Gameplay");
        for (const auto& [name, event] :
             std::initializer_list<std::pair<const char*, Observable<Handle<ShopHUDComboTimer>>>>{
                 {"start", combo->OnWindowStartAsObservable()},
                 {"cancel", combo->OnWindowCancelAsObservable()},
                 {"end", combo->OnWindowEndAsObservable()},
                 {"pause", combo->OnWindowPauseAsObservable()},
                 {"resume", combo->OnWindowResumeAsObservable()},
                 {"reset", combo->OnWindowResetAsObservable()}}) {
            // The name is a pointer to a string literal, so the copy kept by the lambda stays
            // valid after the loop and its list are gone.
            event.Subscribe(this, [this, name] { _events += std::string(name) + " "; });
        }
    }

    // Returns the log and empties it in one step, so the next check sees just the events raised
    // since.
    std::string TakeEvents() { return std::exchange(_events, {}); }
    // Seconds should be multiples of 0.25, as the rest is cut off: 1.5 gives 6 steps, but 1.6
    // would also give 6.
    void Run(float seconds) { Step(static_cast<int>(seconds * 4.0f), 0.25f); }
    float Bar() const { return Find<Image>("ComboTimer/Bar")->FillAmount(); }

    Handle<ShopHUDComboTimer> combo;
    Handle<VenueGameplayController> gameplay;

private:
    std::string _events;
};

TEST_F(ShopHUDComboTimerTest, EachServeStartsTheWindowAfreshAndTheBarShowsWhatIsLeft) {
    EXPECT_EQ(combo->TickProvider(), gameplay->LevelDirector()->ComboTimer());
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
    EXPECT_FALSE(combo->IsRunning());

    combo->Show();
    Run(1.5f);
    // The bar shows the part that is left: 1.5 of 3 seconds gives a half. After the rewind below,
    // one second used leaves 2/3.
    EXPECT_NEAR(Bar(), 0.5f, 0.01f);
    combo->Show();
    EXPECT_TRUE(combo->IsRunning());
    EXPECT_FLOAT_EQ(combo->ElapsedTime(), 0.0f) << "a second serve rewinds the window";
    Run(1.0f);
    EXPECT_NEAR(Bar(), 2.0f / 3.0f, 0.01f);
    EXPECT_EQ(TakeEvents(), "start start ");

    // One second had already run, so this reaches 3.5 and passes the end at 3. The end is reported
    // once.
    Run(2.5f);
    EXPECT_EQ(TakeEvents(), "end ");
    EXPECT_FALSE(combo->IsRunning());
    EXPECT_EQ(combo->TickProvider(), gameplay->LevelDirector()->ComboTimer());
}

TEST_F(ShopHUDComboTimerTest, OnlyARunningWindowCanBeCancelledEndedOrPaused) {
    // Nothing is running yet, so none of these three calls may raise an event.
    combo->Cancel();
    combo->End();
    combo->SetPause(false);
    EXPECT_EQ(TakeEvents(), "");

    combo->Show();
    combo->SetPause(true);
    // Pausing twice reports one pause, and the second that passes meanwhile adds nothing to the
    // elapsed time.
    combo->SetPause(true);
    Run(1.0f);
    EXPECT_FLOAT_EQ(combo->ElapsedTime(), 0.0f);
    combo->SetPause(false);
    EXPECT_EQ(TakeEvents(), "start pause resume ");

    combo->End();
    EXPECT_EQ(TakeEvents(), "end ");
    EXPECT_FALSE(combo->IsRunning()) << "the window's completion mode stops it";
    combo->Show();
    combo->Cancel();
    combo->Cancel();
    EXPECT_EQ(TakeEvents(), "start cancel ");

    combo->Show();
    // Hiding and resetting together add one reset to the log, with no cancel or end, and leave no
    // states behind.
    combo->Hide();
    combo->Reset();
    EXPECT_EQ(TakeEvents(), "start reset ");
    EXPECT_TRUE(combo->States().empty());
}

TEST_F(ShopHUDComboTimerTest, TheWindowStandsStillWhileTheLevelIsPaused) {
    // Ten seconds keep the window from ending during the four seconds this test steps through.
    combo->SetBaseTime(10.0f);
    combo->Show();
    Run(1.0f);
    gameplay->Pause(true);
    Run(2.0f);
    // The margin allows for one quarter-second step more or less around the pause. Without the
    // pause the value would be near 3.
    EXPECT_NEAR(combo->ElapsedTime(), 1.0f, 0.26f);
    gameplay->Pause(false);
    Run(1.0f);
    EXPECT_NEAR(combo->ElapsedTime(), 2.0f, 0.26f);
    // Two of ten seconds are used, which leaves 0.8; a quarter second shifts the bar by 0.025,
    // within the margin.
    EXPECT_NEAR(Bar(), 0.8f, 0.03f);
}

TEST_F(ShopHUDComboTimerTest, TheBarStartsEmptyAndTellsItsAnimatorHowFullItIs) {
    // The image is full in the scene data, so an empty bar afterwards shows that the view cleared
    // it. Passing 0.5 switches off the other object, which makes the forwarded progress visible.
    LoadGameScene(GameScene::DialogueTester, R"json({"/Canvas": {"Canvas": {},
        "/Bar": {"Image": {"fillAmount": 1}, "ShopHUDComboTimerView": {"progressRenderer": ".", "progressAnimator": "."},
                 "ToolTimerProgressAnimator": {"thresholds": [
                     {"progressValueTrigger": 0.5, "onProgressReached": "/Canvas/Half:SetActive(false)"}]}},
        "/Half": {}}})json");
    const Handle<ShopHUDComboTimerView> view = Find<ShopHUDComboTimerView>("Canvas/Bar");
    EXPECT_FLOAT_EQ(Find<Image>("Canvas/Bar")->FillAmount(), 0.0f);
    view->SetProgress(0.25f);
    EXPECT_TRUE(Find("Canvas/Half")->IsActiveSelf());
    view->SetProgress(0.75f);
    EXPECT_FLOAT_EQ(Find<Image>("Canvas/Bar")->FillAmount(), 0.75f);
    EXPECT_FALSE(Find("Canvas/Half")->IsActiveSelf());
}

} // namespace

} // namespace Quill::Testing
