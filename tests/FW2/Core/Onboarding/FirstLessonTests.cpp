/*
 * Plays a new player's first level by tapping where its lesson points, and checks that the lesson,
 * the shop floor and the box agree at each step. A test waits for a line, taps the thing that the
 * line names and goes on once the line has changed. The fixture holds what the tests share: the
 * started level, the text in the box, and a measure of what the box covers. The level tests run
 * once on an upright screen and once on a wide one, and a last test reads the scripted tutorials'
 * data without playing them.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Tutorials/TutorialConfig.h"
#include "FW2/Core/Config/Tutorials/TutorialSequenceConfig.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/IPatience.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"
#include "FW2/Support/GameTest.h"
#include "Support/Hand.h"
#include "Vellum/Core/Items/OrderBehaviour.h"

namespace Quill::FW2 {

namespace {

/// A new player's first level with its lesson, in the game's own scenes, on an upright phone or a wide window.
class FirstLessonTest : public Testing::GameTest, public testing::WithParamInterface<Vec2> {
protected:
    void SetUp() override {
        // The size is set before the boot, so the scenes are laid out for it from their first
        // step.
        Screen::SetSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
        BootGame();
        ASSERT_TRUE(OpenSampleLevel("l01", "v1")->IsInitialized());
        gameplay = Find<VenueGameplayController>("Gameplay");
        // The level being open is not enough: the tests need the gameplay to have started, since
        // the lesson and the patrons run in it.
        ASSERT_TRUE(StepUntil([this] { return gameplay->State() == GameplayState::Started; }, 400));
    }

    /// Waits for Veska's line, and for her box to come to its place.
    void AwaitLine(const std::string& line) {
        // A failure prints the line that was showing instead, or nothing if no box was up.
        ASSERT_TRUE(StepUntil([&] { return LineShown() == line; }, 1200)) << LineShown();
        StepSeconds(1.0f);
    }

    /// A line that only a tap ends is read before the tap on its box, as a person does: its words take three seconds.
    void ReadIfTheBoxEndsIt(const std::string& tap) {
        // Steps that end with a tap on the floor need no such wait, so they go on at once. Five
        // seconds leaves room beyond the three that the words take.
        if (tap == "Lesson/Box") {
            StepSeconds(5.0f);
        }
    }

    // An empty string stands for no box on screen, so a caller that waits for the line to change
    // is also content when the box goes away.
    std::string LineShown() const { return Shown("Lesson/Box") ? Find<Text>("Lesson/Box/Panel/Line")->GetText() : ""; }

    /// What of the floor the box stands over, of the things that a step may point at, and of the hands shown.
    std::string CoveredByTheBox() const {
        // Corner 0 serves as the lower left and corner 2 as the upper right. They are compared
        // with screen points directly, which holds as long as the box's canvas is measured in
        // screen pixels.
        const auto corners = Find("Lesson/Box/Panel")->GetRectTransform()->WorldCorners();
        std::string covered;
        for (const char* target : {"Left/Bubble", "Right/Bubble", "Left/Patron(Clone)", "Right/Patron(Clone)",
                                   "Table/Herbs", "Table/Water", "Table/Slot1", "Left/Coins", "TutorialHands/Tap",
                                   "TutorialHands/Drag", "TutorialHands/Drop", "PauseButton"}) {
            // Much of the list is absent at a given step, such as the coins before anyone has
            // paid, and what is not shown cannot be covered.
            if (!Shown(target)) {
                continue;
            }
            // Tests the one point where a hand would press the target, not its whole area, so a
            // box may overlap a target's edge as long as that point stays clear.
            const Vec2 point = Testing::Hand::Target(target).ScreenPoint();
            if (point.x > corners[0].x && point.x < corners[2].x && point.y > corners[0].y && point.y < corners[2].y) {
                covered += std::string(covered.empty() ? "" : ", ") + target;
            }
        }
        return covered;
    }

    /// The marks shown in the box beside its line that read as a line cut short.
    std::string CutShortMarks() const {
        std::string marks;
        // Looks at the panel's direct children and leaves out Line itself, so dots in the spoken
        // text do not count. Both three full stops and the single ellipsis character are caught.
        for (const Handle<SceneObject>& mark : Find("Lesson/Box/Panel")->Children()) {
            const Handle<Text> text = mark->GetComponent<Text>();
            if (mark->IsActiveInHierarchy() && mark->Name() != "Line" && text &&
                (text->GetText().find("...") != std::string::npos || text->GetText().find("…") != std::string::npos)) {
                marks += mark->Name() + " ";
            }
        }
        return marks;
    }

    /// Only the level's own lesson speaks: no scripted lesson's box is on screen beside it.
    bool IsTheOnlyBox() const { return !Shown("Screen/Box"); }

    // The end of a path is enough to find an object, and one that the search does not find counts
    // as not shown.
    static bool Shown(const char* pathEnd) { return static_cast<bool>(Global<SceneManager>().FindObject(pathEnd)); }

    Handle<LevelSession> Session() const { return gameplay->LevelDirector()->RootSession(); }
    // Reads whoever stands in the left place, which is Maple while the lesson's first line is up.
    float MaplesHearts() const { return Find<PatronBehaviour>("Left/Patron(Clone)")->Patience()->CurrentHearts(); }

    Handle<VenueGameplayController> gameplay;
};

TEST_P(FirstLessonTest, EachStepIsTakenByTheFloorAndTheBoxStandsOverNothingThatItPointsAt) {
    struct Step {
        const char* line;
        const char* tap;
    };
    // Each row holds a line and the thing whose tap ends it. The rows must keep the lesson's
    // order, because each tap changes the floor for the next: the herb has to lie on the table
    // before the water can make a tonic of it.
    for (const auto& [line, tap] : std::initializer_list<Step>{
             {"Maple wants a tonic! Tap the herb basket to put a herb on the table.", "Table/Herbs"},
             {"Now tap the water jug: water poured on a herb makes a tonic.", "Table/Water"},
             {"Here is her tonic. Drag it onto Maple, or tap it to hand it to her.", "Slot1/tonic"},
             {"They paid! Tap the coins on the counter before the next patron comes.", "Left/Coins"},
             {"Coins are this shift's goal: the bar at the top fills as you earn them.", "Lesson/Box"},
             {"Two more patrons! Once more: a herb first, from the basket.", "Table/Herbs"},
             {"And the water on it, for a tonic.", "Table/Water"},
             {"This one is for the patron on the left, who came first: drag it there, or tap it.", "Slot1/tonic"}}) {
        // Adds the line to any failure below, which would otherwise not say which of the eight
        // steps it came from.
        SCOPED_TRACE(line);
        AwaitLine(line);
        ReadIfTheBoxEndsIt(tap);
        // The checks come before the tap, while the line is up and the box has had its second to
        // settle.
        EXPECT_TRUE(IsTheOnlyBox());
        EXPECT_EQ(CoveredByTheBox(), "");
        EXPECT_EQ(CutShortMarks(), "") << "a step that waits for the player shows no mark that reads as cut text";
        Testing::Hand(*this).Tap(tap);
        // The change of line is the sign that the tap was taken. Had the box caught it instead, or
        // the floor ignored it, the line would stay until the limit runs out.
        EXPECT_TRUE(StepUntil([&] { return LineShown() != line; }, 120)) << "the floor took the tap on " << tap;
    }
    EXPECT_TRUE(StepUntil([] { return !TutorialActiveState::IsTutorialActive(); }, 120)) << "the lesson is over";
}

// A person reads each line once: a box that comes again for the next line shows that line, never for a moment the one
// that was read and tapped away before it, which a player would take for a line to read again.
TEST_P(FirstLessonTest, EachLineComesOnceAndTheBoxThatComesAgainShowsOnlyItsNextLine) {
    std::vector<std::string> shown;
    // Records a change, not every step. An empty text is recorded too, so a line that goes and
    // comes back appears twice: A, nothing, A leaves two entries of A, and the comparison at the
    // end fails.
    const auto watch = [&] {
        const std::string line = LineShown();
        if (shown.empty() || shown.back() != line) {
            shown.push_back(line);
        }
    };
    const std::vector<std::pair<std::string, std::string>> steps = {
        {"Maple wants a tonic! Tap the herb basket to put a herb on the table.", "Table/Herbs"},
        {"Now tap the water jug: water poured on a herb makes a tonic.", "Table/Water"},
        {"Here is her tonic. Drag it onto Maple, or tap it to hand it to her.", "Slot1/tonic"},
        {"They paid! Tap the coins on the counter before the next patron comes.", "Left/Coins"},
        {"Coins are this shift's goal: the bar at the top fills as you earn them.", "Lesson/Box"},
        {"Two more patrons! Once more: a herb first, from the basket.", "Table/Herbs"},
        {"And the water on it, for a tonic.", "Table/Water"},
        {"This one is for the patron on the left, who came first: drag it there, or tap it.", "Slot1/tonic"}};
    for (const auto& [line, tap] : steps) {
        // The watch runs inside the condition, so the text is sampled each time the condition is
        // checked, and an old line that flashes up between two lines is still recorded.
        ASSERT_TRUE(StepUntil([&] { return watch(), LineShown() == line; }, 1200)) << LineShown();
        // The condition never holds, so this simply runs to its limit while watching. The line
        // that ends with a tap on its box gets 360, the time to read it, and the others 60.
        static_cast<void>(StepUntil([&] { return watch(), false; }, tap == "Lesson/Box" ? 360 : 60));
        Testing::Hand(*this).Tap(tap);
        // Samples once more straight after the tap, before another step can change the text.
        watch();
    }
    // Goes on watching after the last tap, so a line that came back after the lesson's end would
    // be recorded as well.
    static_cast<void>(StepUntil([&] { return watch(), false; }, 120));
    std::vector<std::string> lines;
    for (const std::string& line : shown) {
        // The gaps have done their work of keeping repeats apart and are dropped here, leaving the
        // lines in the order they came.
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    std::vector<std::string> expected;
    for (const auto& step : steps) {
        expected.push_back(step.first);
    }
    EXPECT_EQ(lines, expected);
}

TEST_P(FirstLessonTest, WhileALineWaitsTheShopWaitsEvenThroughAPause) {
    AwaitLine("Maple wants a tonic! Tap the herb basket to put a herb on the table.");
    // Three separate things have to stand still: the patron's patience, the level's clock, and the
    // timeline that brings in patrons. They are compared exactly, since something that is held
    // adds nothing at all, however small.
    const float hearts = MaplesHearts();
    const float clock = Session()->DurationTimer()->ElapsedTime();
    const float script = Session()->TimelineTimer()->ElapsedTime();
    // Two minutes is far longer than a reader needs, so even a slow drain would show.
    StepSeconds(120.0f);
    EXPECT_EQ(MaplesHearts(), hearts) << "her hearts hold";
    EXPECT_EQ(Session()->DurationTimer()->ElapsedTime(), clock) << "the level's clock holds";
    EXPECT_EQ(Session()->TimelineTimer()->ElapsedTime(), script) << "nobody else comes in";

    Testing::Hand(*this).Tap("PauseButton");
    Step(2);
    EXPECT_TRUE(gameplay->Paused()) << "the pause button works under the lesson";
    // The pause and the lesson each hold the shop. Resuming may lift the pause's hold alone; if it
    // lifted both, the hearts and the timeline would move in the ten seconds that follow.
    Testing::Hand(*this).Tap("Pause/Window/Resume");
    Step(2);
    ASSERT_FALSE(gameplay->Paused());
    StepSeconds(10.0f);
    EXPECT_EQ(MaplesHearts(), hearts) << "the lesson still holds the shop once the level resumes";
    EXPECT_EQ(Session()->TimelineTimer()->ElapsedTime(), script);
    EXPECT_EQ(LineShown(), "Maple wants a tonic! Tap the herb basket to put a herb on the table.");
}

TEST_P(FirstLessonTest, NobodysHeartsFadeFromTheFirstOrderOfTheSecondPartUntilItsLine) {
    // Plays the first part, up to the line about the shift's goal, so that the next thing to
    // happen is the arrival of the two patrons.
    for (const auto& [line, tap] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Maple wants a tonic! Tap the herb basket to put a herb on the table.", "Table/Herbs"},
             {"Now tap the water jug: water poured on a herb makes a tonic.", "Table/Water"},
             {"Here is her tonic. Drag it onto Maple, or tap it to hand it to her.", "Slot1/tonic"},
             {"They paid! Tap the coins on the counter before the next patron comes.", "Left/Coins"},
             {"Coins are this shift's goal: the bar at the top fills as you earn them.", "Lesson/Box"}}) {
        AwaitLine(line);
        ReadIfTheBoxEndsIt(tap);
        Testing::Hand(*this).Tap(tap);
    }
    // The first of the next two to order, and her hearts as her order shows.
    Handle<IPatron> first;
    float hearts = 0.0f;
    // Subscribed only now, after Maple has been served, so her order cannot be taken for the first
    // of the second part. Later orders find the patron already set and leave both values alone.
    GameSessionEventBroadcaster::Subscribe<OnPatronOrderedEventData>(this, [&](const OnPatronOrderedEventData& order) {
        if (!first) {
            first = order.patron;
            hearts = order.patron->Patience()->CurrentHearts();
        }
    });
    AwaitLine("Two more patrons! Once more: a herb first, from the basket.");
    ASSERT_TRUE(first);
    // The hearts were read at the moment of the order, and the line comes after both have ordered.
    // Equal values mean that the first patron lost nothing while she waited for the second.
    EXPECT_EQ(first->Patience()->CurrentHearts(), hearts) << "held while the other came and ordered";
}

TEST_P(FirstLessonTest, ATonicTappedAtTheLineThatNamesAPatronGoesToHerThoughTheOtherHasFewerHearts) {
    // Plays the lesson up to a finished tonic on the table, with both patrons waiting and the line
    // that names one of them still to come.
    for (const auto& [line, tap] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Maple wants a tonic! Tap the herb basket to put a herb on the table.", "Table/Herbs"},
             {"Now tap the water jug: water poured on a herb makes a tonic.", "Table/Water"},
             {"Here is her tonic. Drag it onto Maple, or tap it to hand it to her.", "Slot1/tonic"},
             {"They paid! Tap the coins on the counter before the next patron comes.", "Left/Coins"},
             {"Coins are this shift's goal: the bar at the top fills as you earn them.", "Lesson/Box"},
             {"Two more patrons! Once more: a herb first, from the basket.", "Table/Herbs"},
             {"And the water on it, for a tonic.", "Table/Water"}}) {
        AwaitLine(line);
        ReadIfTheBoxEndsIt(tap);
        Testing::Hand(*this).Tap(tap);
    }
    AwaitLine("This one is for the patron on the left, who came first: drag it there, or tap it.");
    const Handle<PatronBehaviour> left = Find<PatronBehaviour>("Left/Patron(Clone)");
    const Handle<PatronBehaviour> right = Find<PatronBehaviour>("Right/Patron(Clone)");
    // Makes the patron on the right the more urgent one. If a tapped tonic went to whoever has the
    // fewest hearts, it would now go to her.
    right->Patience()->SkipHeartsTo(1.0f);
    // Without this difference the test could pass whichever rule picked the patron, so it stops
    // here if the setup did not take.
    ASSERT_LT(right->Patience()->CurrentHearts(), left->Patience()->CurrentHearts());
    Testing::Hand(*this).Tap("Slot1/tonic");
    Step(2);
    EXPECT_TRUE(left->Order()->IsFulfilled()) << "the line names the patron on the left";
    // Checked as well as the left one, since the one tonic must not count for both orders.
    EXPECT_FALSE(right->Order()->IsFulfilled());
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstLessonTest, testing::Values(Vec2(540, 960), Vec2(1280, 720)),
                         [](const testing::TestParamInfo<Vec2>& info) {
                             // Names each run by its screen, 540x960 or 1280x720, where the
                             // default would be a bare index. Test names allow letters and digits,
                             // so an x joins the two numbers.
                             return Format("{0}x{1}", static_cast<int>(info.param.x), static_cast<int>(info.param.y));
                         });

using TutorialContentTest = Testing::GameTest;

// The hand of a scripted lesson goes only to a screen's element: nothing on the shop floor can take one, so a step
// about the floor that names a hand shows its line with no hand at all.
TEST_F(TutorialContentTest, NoScriptedStepAboutTheFloorNamesAHand) {
    // Gathers all the steps at fault into one text, so a single failure lists them together.
    std::string hands;
    for (const std::string& id : Global<AssetStore>().Ids("config/tutorials/")) {
        // The cast gives null for an asset of another type. Those are passed over, as are
        // tutorials that hold no sequence.
        const auto* asset = dynamic_cast<TutorialSequenceConfigAsset*>(&Global<AssetStore>().Require(id));
        if (!asset || !asset->Data()->TutorialSequence()) {
            continue;
        }
        const std::vector<Ref<Tutorial::TutorialStep>>& steps = asset->Data()->TutorialSequence()->tutorialSteps;
        for (std::size_t index = 0; index < steps.size(); ++index) {
            for (const TutorialItem& item : steps[index]->Actions()) {
                const TutorialItemAction action = item.Action();
                const bool hand = action == TutorialItemAction::HandTap || action == TutorialItemAction::HandPoint;
                // A step that highlights no screen element is taken to be about the floor. Either
                // kind of hand, tapping or pointing, counts there.
                if (hand && !steps[index]->HighlightsUIObject()) {
                    // The step number counts from zero, as in the tutorial's own list.
                    hands += Format("{0} step {1}: {2}; ", id, index, item.ObjectKey());
                }
            }
        }
    }
    EXPECT_EQ(hands, "");
}

} // namespace

} // namespace Quill::FW2
