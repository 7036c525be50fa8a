/*
 * Tests the parts of a tutorial that show the player where to look: the overlays, the lifted
 * copies of highlighted objects and the dialogue box's indicators. The scene wires the responders
 * of the controller and of the box to one probe, which writes down a name for each event raised. A
 * test calls a method, and TakeNotes then hands over what was raised since it was last asked, so
 * the expected lists are exact in both content and order.
 */
#include "Engine/Core/Json.h"
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Config/Tutorials/TutorialConfig.h"
#include "FW2/Core/Onboarding/Tutorial/TutorialDialogueBox.h"
#include "FW2/Core/Onboarding/Tutorial/TutorialHighlightController.h"
#include "FW2/Core/Onboarding/Tutorial/UITutorialObject.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/ResponderProbe.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::ResponderProbe;

/// The highlight controller and the dialogue box, each event written down by its name.
class TutorialHighlightTest : public Testing::GameTest {
protected:
    void SetUp() override {
        BootGame();
        // The controller has a responder for each of these names. Each entry begins with a comma,
        // as the string is put straight after the blockingOverlay value in the scene's JSON.
        std::string overlays;
        for (const char* name :
             {"disableScreenTapOverlay", "enableScreenTapOverlay", "transitionVisualGameplayToNoOverlay",
              "transitionVisualUIToNoOverlay", "enableOnlyScreenTapOverlay",
              "transitionVisualGameplayToScreenTapOverlay", "transitionVisualUIToScreenTapOverlay",
              "enableUIElementOverlays", "transitionVisualGameplayToUIOverlay", "enableGameplayElementOverlays",
              "transitionVisualUIToGameplayOverlay"}) {
            overlays += std::string(", \"") + name + "\": \"/Probe:Note('" + name + "')\"";
        }
        LoadGameScene(GameScene::Tutorial, R"json({
          "/Probe": {"ResponderProbe": {}},
          "/Canvas": {"anchor": "fill", "Canvas": {},
            "/Play": {"size": [100, 40], "Image": {}, "Button": {}, "UIButton": {},
              "UITutorialObject": {"key": "play", "objectRectTransform": ".", "objectButton": "."}},
            "/Layer": {"anchor": "fill"}, "/Blocking": {"active": false}},
          "/Hand": {"/Pointer": {}, "TutorialHandPointer": {"handPointerTransform": "Pointer"}},
          "/Box": {"TutorialDialogueBox": {"showBox": "/Probe:Note('show')", "hideBox": "/Probe:Note('hide')",
            "onHideWhileBoxHidden": "/Probe:Note('hidden already')", "showCaret": "/Probe:Note('caret')",
            "showEllipsis": "/Probe:Note('ellipsis')", "hideIndicators": "/Probe:Note('none')"}},
          "/Highlights": {"TutorialHighlightController": {"tutorialHandPointer": "/Hand", "tutorialUIObjectLayer":
            "/Canvas/Layer", "blockingOverlay": "/Canvas/Blocking")json" +
                                               overlays + "}}}");
        _probe = Find<ResponderProbe>("Probe");
        _highlights = Find<TutorialHighlightController>("Highlights");
    }

    // A helper named Step would hide GameTest's Step, which the tests below call to run frames.
    static Ref<Tutorial::TutorialStep> ScriptStep(const std::string& json) {
        return ReadJson<Ref<Tutorial::TutorialStep>>(Json::Parse(json));
    }

    Handle<ResponderProbe> _probe;
    Handle<TutorialHighlightController> _highlights;
};

// The overlay shown before a call decides which responder is raised: gameplay after UI raises
// transitionVisualUIToGameplayOverlay, not enableGameplayElementOverlays. The screen tap overlay
// is switched apart from that: off for the step that waits for the button, on for the steps
// without a trigger.
TEST_F(TutorialHighlightTest, EachOverlayGoesOverIntoTheNextByItsOwnTransition) {
    const Ref<Tutorial::TutorialStep> ui =
        ScriptStep(R"({"highlightsUIObject": true, "actions": [{"objectKey": "play"}],
        "progressTrigger": {"type": "ButtonTapped", "objectKey": "play"}})");
    const Ref<Tutorial::TutorialStep> gameplay = ScriptStep(R"({"actions": [{"objectKey": "herbs"}]})");
    const Ref<Tutorial::TutorialStep> tap = ScriptStep("{}");
    const Ref<Tutorial::TutorialStep> free = ScriptStep(R"({"freeControlUntilTrigger": true})");

    _highlights->ShowOverlay(*ui);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("enableUIElementOverlays", "disableScreenTapOverlay"));
    _highlights->ShowOverlay(*gameplay);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("transitionVisualUIToGameplayOverlay", "enableScreenTapOverlay"));
    _highlights->ShowOverlay(*tap);
    // One note only, as the gameplay step has already turned the screen tap overlay on.
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("transitionVisualGameplayToScreenTapOverlay"));
    _highlights->ShowOverlay(*ui);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("enableUIElementOverlays", "disableScreenTapOverlay"));
    _highlights->HideOverlays();
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("transitionVisualUIToNoOverlay", "disableScreenTapOverlay"));

    _highlights->ShowOverlay(*free);
    // A step of free control wants no overlay, so it raises the same pair as HideOverlays, even
    // right after it.
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("transitionVisualUIToNoOverlay", "disableScreenTapOverlay"));
    EXPECT_FALSE(Find("Blocking")->IsActiveSelf()) << "Free play leaves the screen below open to taps.";
}

TEST_F(TutorialHighlightTest, ATargetThatTwoStepsShareIsCopiedOnce) {
    const Handle<UITutorialObject> play = Find<UITutorialObject>("Canvas/Play");
    Await(_highlights->AddObjectToHighlight(play, TutorialItemAction::HandTap, Vec3(0.0f)));
    const Handle<SceneObject> copy = Find("Layer/Play(Clone)");
    _highlights->SetHighlights();

    // A key named here keeps its copy for the next step, while the call without keys further down
    // takes the copy away.
    _highlights->ResetHighlights(std::vector<std::string>{"play"});
    Await(_highlights->AddObjectToHighlight(play, TutorialItemAction::HighlightInteractable, Vec3(0.0f)));
    // Frames pass so that a removal or a second copy that comes a frame late would still be seen
    // by the checks.
    Step(2);
    EXPECT_TRUE(copy) << "A kept target is neither removed nor copied again.";
    EXPECT_EQ(Find("Layer")->ChildCount(), 1);

    _highlights->ResetHighlights();
    Step(2);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(play) << "A target whose action changed keeps its copy, and the reset destroys only the copy.";
    EXPECT_FALSE(_highlights->IsHighlighted("play"));
}

TEST_F(TutorialHighlightTest, TheBoxPointsAtWhatGoesOnAndAHiddenBoxSaysSoAtOnce) {
    const Handle<TutorialDialogueBox> box = Find<TutorialDialogueBox>("Box");
    // Four calls leave three notes. Hiding a box that is not shown raises onHideWhileBoxHidden, so
    // a listener that waits for the box to go is still answered, and a second Show in a row raises
    // nothing.
    box->Hide();
    box->Show();
    box->Show();
    box->Hide();
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("hidden already", "show", "hide"));

    struct Case {
        const char* step;
        const char* indicator;
    };
    // A step without a trigger goes on by a tap and gets the caret; waiting for a patron to take a
    // slot gets the ellipsis. For GameplayItemInSlotModified the action decides: HandTap asks the
    // player to act and shows nothing, HandPoint shows the ellipsis.
    const Case cases[] = {
        {"{}", "caret"},
        {R"({"progressTrigger": {"triggerIsCounterEvent": true, "counterEventType": "VisitorSlotOccupied"}})",
         "ellipsis"},
        {R"({"progressTrigger": {"triggerIsCounterEvent": true, "counterEventType": "CoinsPaid"}})", "none"},
        {R"({"progressTrigger": {"type": "GameplayItemInSlotModified"}, "actions": [{"action": "HandTap"}]})", "none"},
        {R"({"progressTrigger": {"type": "GameplayItemInSlotModified"}, "actions": [{"action": "HandPoint"}]})",
         "ellipsis"},
        {R"({"progressTrigger": {"type": "ButtonTapped"}})", "none"},
    };
    for (const Case& test : cases) {
        box->UpdateIndicators(ScriptStep(test.step));
        // A single matcher also proves that no second indicator was raised for the same step.
        EXPECT_THAT(_probe->TakeNotes(), ElementsAre(test.indicator)) << test.step;
    }
}

} // namespace

} // namespace Quill::FW2
