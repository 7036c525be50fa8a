/*
 * Runs a tutorial's dialogue box from a made-up tutorial and its string table, reporting steps to
 * it as the tutorial would and reading the text that it shows. Loading takes the config and the
 * player's name, starting shows the first line, and each later report picks a line by its step and
 * a shift that lasts. A probe notes each showing and the close, so the tests can also count them.
 */
#include "Engine/Animation/Skeleton/CanvasSkeleton.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Tutorials/TutorialSequenceConfig.h"
#include "FW2/Core/Onboarding/Dialogue/CharacterSkeleton.h"
#include "FW2/Core/Onboarding/Dialogue/TutorialDialogueSequenceController.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/ResponderProbe.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;
using Testing::ResponderProbe;

/// A tutorial's box with the mascot beside it, telling a probe when each line is shown. The tutorial's lines are in
/// the string table under "box_test"; its third step has none, and its fourth shows no dialogue.
class TutorialDialogueSequenceTest : public Testing::GameTest {
protected:
    void SetUp() override {
        // Line keys count from one and steps from zero, so step 1 reads box_test.02. The doubled
        // backslashes are JSON's own escapes: the line itself holds one backslash before the f and
        // one before the p.
        AddFile("strings/en/localized_strings/box_test.json", R"({
            "box_test.01": "Hello, [Name].", "box_test.02": "Tap \\fthe\\p kettle.",
            "box_test.04": "Hidden.", "box_test.05": "Five.", "box_test.06": "Six.", "box_test.07": "Seven."})");
        AddFile("box_test.json", R"({"$type": "TutorialSequenceConfigAsset", "key": "box_test",
            "tutorialSequence": {"tutorialID": "box_test", "tutorialSteps": [
              {"content": {"placement": "LeftLower", "offset": [0, 50]}}, {"content": {}}, {"content": {}},
              {"content": {"disableDialogueForThisStep": true}}, {"content": {}}, {"content": {}}, {"content": {}}]}})");
        BootGame();
        LoadGameScene(GameScene::DialogueTester, R"json({"/Screen": {"Canvas": {},
            "/Probe": {"ResponderProbe": {}},
            "/Slot": {"anchor": "bottom-left", "position": [200, 400]},
            "/Window": {"anchor": "center", "position": [0, 100], "FeedbackPlayer": {}},
            "/Frame": {"/Message": {"Text": {}}},
            "/Box": {"TutorialDialogueSequenceController": {
              "slots": [{"character": "/Screen/Slot", "name": "/Screen/Slot"}], "frame": "/Screen/Frame",
              "message": "/Screen/Frame/Message", "onDialogueProgressed": "/Screen/Probe:Note('shown')",
              "onCloseEvent": "/Screen/Probe:Note('closed')",
              "tutorialWindowMMFPlayers": [{"player": "/Screen/Window", "placement": "LeftLower"}]}}}})json");
        _box = Find<TutorialDialogueSequenceController>("Box");
        _probe = Find<ResponderProbe>("Probe");
        // The same config that the box is given is kept here, so a test can hand one step's
        // content straight to the box.
        _config = Global<AssetStore>().Load<TutorialSequenceConfigAsset>("box_test")->Data()->TutorialSequence();
    }

    // The nickname changes between the call to load and the end of the load. A box that read the
    // name later than the call would greet Later instead of Bo.
    void Start() {
        Save()->Profile()->SetNickname("Bo");
        bool loaded = false;
        _box->LoadAssets(_config, nullptr, [&loaded] { loaded = true; });
        Save()->Profile()->SetNickname("Later");
        // Starting has to wait for this callback, because the assets are not there when LoadAssets
        // returns.
        ASSERT_TRUE(StepUntil([&] { return loaded; }));
        _box->StartDialog();
        Step(3);
    }

    std::string Line() const { return Find<Text>("Message")->GetText(); }

    Handle<TutorialDialogueSequenceController> _box;
    Handle<ResponderProbe> _probe;
    Ref<TutorialConfig> _config;
};

TEST_F(TutorialDialogueSequenceTest, EachReportedStepShowsItsWholeLineWithTheNameReadAtLoad) {
    Start();
    EXPECT_EQ(Line(), "Hello, Bo.");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("shown"));
    const Handle<CharacterSkeleton> veska = Find<CharacterSkeleton>("Veska");
    EXPECT_EQ(veska->GetObject()->Parent()->Name(), "Slot");
    const Handle<Transform> figure = veska->GetObject()->GetComponentInChildren<CanvasSkeleton>()->GetTransform();
    // The figure faces its usual way at first. The f code in the second line turns its x scale to
    // -1, although the text appears at once and nothing is typed out.
    EXPECT_EQ(figure->LocalScale().x, 1.0f);

    _box->OnTutorialSequenceProgress(1, 0, false);
    Step();
    EXPECT_EQ(Line(), "Tap the kettle.") << "The line is shown whole, with no pause.";
    EXPECT_EQ(figure->LocalScale().x, -1.0f) << "Its codes act on the speaker.";
    Step();
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("shown"));

    _box->OnTutorialSequenceProgress(2, 0, false);
    Step(2);
    EXPECT_EQ(Line(), "Tap the kettle.") << "A step without a line leaves the box as it was.";
    _box->OnTutorialSequenceProgress(3, 0, true);
    Step(2);
    EXPECT_EQ(Line(), "Tap the kettle.") << "Nor does a step that shows no dialogue change it.";
    // Both steps left the text alone, yet each one is still reported as shown, so the hook fires
    // once for every step reported here.
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("shown", "shown"));
}

TEST_F(TutorialDialogueSequenceTest, AShiftStaysUntilAnotherReplacesItAndAReportBeforeTheLineIsTakenUp) {
    Start();
    _probe->TakeNotes();
    // Step 1 with a shift of 3 gives step 4, whose key is box_test.05. The second report comes
    // before any step has run, while that line still waits to be taken up, and is dropped.
    _box->OnTutorialSequenceProgress(1, 3, false);
    _box->OnTutorialSequenceProgress(2, 0, false);
    Step(3);
    EXPECT_EQ(Line(), "Five.") << "Step 1 shifted by 3; the report after it came before that line was shown.";
    // A shift of 0 does not clear the one in force: 2 + 3 gives step 5, which is box_test.06.
    _box->OnTutorialSequenceProgress(2, 0, false);
    Step(3);
    EXPECT_EQ(Line(), "Six.") << "The shift of 3 holds.";
    _box->OnTutorialSequenceProgress(9, 0, false);
    Step(3);
    EXPECT_EQ(Line(), "Six.") << "A step beyond the tutorial is ignored.";
}

TEST_F(TutorialDialogueSequenceTest, TheWindowGoesToItsPlacementWithoutAddingUpItsOffset) {
    Start();
    const Handle<RectTransform> window = Find<RectTransform>("Window");
    const TutorialWindowContent& content = _config->tutorialSteps[0]->Content();
    _box->MoveTutorialDialogueWindow(content);
    // The window starts at a height of 100 and the content's offset adds 50. The second call has
    // to start again from the place the window had at first; adding to where it now stands would
    // give 200.
    EXPECT_EQ(window->AnchoredPosition(), Vec2(0.0f, 150.0f));
    _box->MoveTutorialDialogueWindow(content);
    EXPECT_EQ(window->AnchoredPosition(), Vec2(0.0f, 150.0f));
}

TEST_F(TutorialDialogueSequenceTest, CompletionClosesOnce) {
    Start();
    _probe->TakeNotes();
    _box->OnTutorialCompleted();
    // A skip after the completion finds the box already closed, so the close event is not raised a
    // second time.
    _box->OnConfirmSkip();
    Step(2);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("closed"));
}

} // namespace

} // namespace Quill::FW2
