/*
 * Runs the story's backdrop, foreground and interactable controllers in a small scene written as
 * JSON and checks the children they leave in the scene tree. The controllers' animation hooks
 * leave notes on a probe, so a test sees which animation was asked for and then calls the
 * controller's next method itself to say that it has ended. Taking the notes also clears them, so
 * each check covers what was noted since the last one. The name window tests go one step further
 * and follow a typed or skipped name into the player's save.
 */
#include "Engine/Input/InputFeed.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Controls/TextField.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Dialogue/DialogueAssetCollection.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Onboarding/Dialogue/DialogueInteractables.h"
#include "FW2/Core/Onboarding/Dialogue/DialogueNameChooserView.h"
#include "FW2/Core/Onboarding/Dialogue/DialogueStage.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/ResponderProbe.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::ResponderProbe;

/// The story's scenery and interactables with the sample catalogue, their animations reported to a probe instead of
/// played, so that each test says when an animation ends.
class DialogueStageTest : public Testing::GameTest {
protected:
    // The game is booted first, because the scene and the catalogue entries both come from the
    // running game. The handles are looked up once the scene is there, and the tests then fetch
    // their backgrounds, foregrounds and interactables by name from the three configs kept here.
    void SetUp() override {
        BootGame();
        LoadGameScene(GameScene::DialogueTester, R"json({"/Screen": {"Canvas": {}, "GraphicRaycaster": {},
            "/Probe": {"ResponderProbe": {}},
            "/Background": {"DialogueBackgroundController": {"backgroundRoot": ".", "fadeBlack": "/Screen/Probe:Note('black')"}},
            "/Foreground": {"DialogueForegroundController": {
                "currentForegroundRoot": "Current", "phasedOutForegroundRoot": "Old",
                "fadeIn": "/Screen/Probe:Note('fade in')", "fadeOut": "/Screen/Probe:Note('fade out')",
                "slideUp": "/Screen/Probe:Note('slide up')", "slideDown": "/Screen/Probe:Note('slide down')"},
              "/Current": {"CanvasGroup": {}}, "/Old": {"CanvasGroup": {}}},
            "/Interactables": {"DialogueInteractableController": {"interactableRoot": ".",
                "onExitInteractable": "/Screen/Probe:Note('exit')",
                "onDefaultInteractionsComplete": "/Screen/Probe:Note('defaults done')"}}}})json");
        _probe = Find<ResponderProbe>("Probe");
        _background = Find<DialogueBackgroundController>("Background");
        _foreground = Find<DialogueForegroundController>("Foreground");
        _interactables = Find<DialogueInteractableController>("Interactables");
        const Ref<DialogueAssetCollectionCatalog> collections = Config()->Content()->DialogueAssetCollections();
        _backgrounds = collections->Find<DialogueBackgroundsCollectionConfig>()->Config();
        _foregrounds = collections->Find<DialogueForegroundsCollectionConfig>()->Config();
        _catalogue = collections->Find<DialogueInteractablesCollectionConfig>()->Config();
    }

    // The found object is used without a check, so the path has to name something in the scene.
    int Children(std::string_view path) const { return Find(path)->ChildCount(); }
    // Gives a word for an empty parent, so that a failed comparison prints what was there and no
    // null child is read.
    std::string FirstChild(std::string_view path) const {
        const SceneObject* child = Find(path)->FirstChild();
        return child ? child->Name() : "nothing";
    }

    Handle<ResponderProbe> _probe;
    Handle<DialogueBackgroundController> _background;
    Handle<DialogueForegroundController> _foreground;
    Handle<DialogueInteractableController> _interactables;
    Ref<DialogueBackgroundsConfig> _backgrounds;
    Ref<DialogueForegroundsConfig> _foregrounds;
    Ref<DialogueInteractablesConfig> _catalogue;
};

TEST_F(DialogueStageTest, ABackgroundChangesAtTheBlackMomentAndNoneLeavesAnEmptyBackdrop) {
    // The call only asks for the fade: its note is there at once, before any step, while the
    // backdrop is still empty.
    _background->SetStaticBackground(_backgrounds->GetBackground("Shop"), BackgroundTransitionType::FadeBlack);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("black"));
    EXPECT_EQ(Children("Background"), 0) << "Nothing changes before the screen is black.";
    // Plays the part of the black moment. This call, not the one that chose the background, puts
    // the new child in.
    Await(_background->InstantiateBackgroundAsset());
    EXPECT_EQ(Children("Background"), 1);

    // A null background takes the same two calls as a real one, and the second removes the old
    // backdrop without putting another in.
    _background->SetStaticBackground(nullptr, BackgroundTransitionType::FadeBlack);
    Await(_background->InstantiateBackgroundAsset());
    // The count is read a step later, so the removal need not be immediate.
    Step();
    EXPECT_EQ(Children("Background"), 0);
}

TEST_F(DialogueStageTest, APhaseOutShowsBothUntilTheNewOneHasComeInAndAFadeOutWaitsForItsEnd) {
    Await(_foreground->EnterStaticForeground(_foregrounds->GetForeground("Counter"),
                                             ForegroundEntryTransitionType::FadeIn));
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("fade in"));
    // With PhaseOut the two foregrounds overlap: the old one moves under Old while the new one
    // slides up under Current.
    _foreground->ReplaceStaticForeground(_foregrounds->GetForeground("Open Sign"),
                                         ForegroundEntryTransitionType::SlideUp,
                                         ForegroundExitTransitionType::PhaseOut);
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(_foreground->ForegroundInstance()); }));
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("slide up"));
    EXPECT_EQ(FirstChild("Old"), "Counter(Clone)");
    // Reports the end of the slide, which is what lets the controller drop the one under Old.
    _foreground->OnForegroundEntry();
    Step();
    EXPECT_EQ(Children("Old"), 0) << "The old one goes once the new one is in.";

    // FadeOut keeps the two apart instead. The old one stays under Current until OnForegroundExit
    // reports that it has faded, and only then does the new one begin its own entry.
    _foreground->ReplaceStaticForeground(_foregrounds->GetForeground("Counter"), ForegroundEntryTransitionType::FadeIn,
                                         ForegroundExitTransitionType::FadeOut);
    // Three steps give a new foreground that did not wait the time to show itself, as a second
    // child or as a fade in note.
    Step(3);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("fade out"));
    EXPECT_EQ(Children("Current"), 1) << "The new one waits for the fade.";
    Await(_foreground->OnForegroundExit());
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("fade in"));
    // After this step one child is left, so the faded foreground has gone and the new one has
    // taken its place.
    Step();
    EXPECT_EQ(Children("Current"), 1);

    _foreground->GetObject()->SetActive(false);
    Step();
    EXPECT_EQ(Children("Current"), 0) << "A scene that goes takes its foreground with it.";
}

TEST_F(DialogueStageTest, AChoiceFillsItsAnswersAndAnEmptyAnswerRaisesItsFailure) {
    // The first answer has a key in the string table and the second is an empty string, so the
    // object for the second answer has to end up inactive.
    _interactables->LoadDialogueChoiceInteractable(_catalogue->GetInteractable("Dialogue Choice"),
                                                   LocalizedString("opening_day.choice.1"), LocalizedString());
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(_interactables->InteractableInstance()); }));
    Step(2);
    EXPECT_FALSE(Find("Second")->IsActiveSelf());
    EXPECT_EQ(Find<Text>("First/Label")->GetText(), "I was born stirring!");
    // Looks at the last line logged, so anything logged after the choice's own message would fail
    // this.
    EXPECT_TRUE(Infos().back().ends_with("DialogueChoice(Clone) init called"));
}

TEST_F(DialogueStageTest, TheNextInteractableReplacesTheLastAndOnlyItsExitIsHeard) {
    _interactables->LoadDialogueChoiceInteractable(_catalogue->GetInteractable("Dialogue Choice"),
                                                   LocalizedString("opening_day.choice.1"),
                                                   LocalizedString("opening_day.choice.2"));
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(_interactables->InteractableInstance()); }));
    // Kept to tell the replacement from the choice, and to see below that the choice itself is
    // gone: a handle tests false once its object no longer exists.
    const Handle<DialogueInteractable> first = _interactables->InteractableInstance();
    _interactables->LoadInteractable(_catalogue->GetInteractable("Set Name Window"));
    // A null load straight after a real one must not cancel it. The name window still arrives, and
    // its Exit is the one called below.
    _interactables->LoadInteractable(nullptr);
    ASSERT_TRUE(StepUntil([&] { return _interactables->InteractableInstance() != first; }));
    Step(2);
    EXPECT_FALSE(first);
    _interactables->InteractableInstance()->Exit(0);
    // One note and no more: the choice that was replaced went without an exit of its own.
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("exit"));
}

TEST_F(DialogueStageTest, ASkippedNameWindowStoresTheDefaultNameAndTheRunEndsWithItsExit) {
    // Starts from a name other than the default, so that the wait below can pass only once the run
    // has stored Keeper.
    Save()->Profile()->SetNickname("Old");
    // Nobody types or presses anything here. The run by itself takes the window through to its
    // end.
    Await(_interactables->DoDefaultInteractions({_catalogue->GetInteractable("Set Name Window")}));
    ASSERT_TRUE(StepUntil([&] { return Save()->Profile()->Nickname() == "Keeper"; }));
    Step(2);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("defaults done")) << "The run's exits are not the story's.";

    // The null comes first, so the run stops before it reaches the window. Neither the exit nor
    // the completion hook is noted, even after five more steps.
    Await(_interactables->DoDefaultInteractions({nullptr, _catalogue->GetInteractable("Set Name Window")}));
    Step(5);
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty()) << "A name that the catalogue lacks ends the run there.";
}

TEST_F(DialogueStageTest, ATypedNameIsKeptAsTypedAndABlankOneGivesTheDefault) {
    _interactables->LoadInteractable(_catalogue->GetInteractable("Set Name Window"));
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(_interactables->InteractableInstance()); }));
    const Handle<DialogueNameChooserView> window =
        _interactables->InteractableInstance()->GetComponent<DialogueNameChooserView>();
    const Handle<TextField> field = window->GetObject()->GetComponentInChildren<TextField>();
    // The first row keeps its outer spaces; the second is nothing but spaces and counts as blank.
    // The order matters: the first row leaves its own text as the nickname, so Keeper in the
    // second has to come from that row's ChangeName. No step runs between them, so one window and
    // one field serve both.
    for (const auto& [typed, stored] : {std::pair<std::string, std::string>{"  Bo  ", "  Bo  "}, {"   ", "Keeper"}}) {
        field->SetText(typed);
        window->ChangeName();
        EXPECT_EQ(Save()->Profile()->Nickname(), stored) << "typed '" << typed << "'";
    }
}

// A player at a keyboard types the name as the window comes, without pressing its field first, and Enter stores it.
TEST_F(DialogueStageTest, TheNameWindowTakesTheNameFromTheKeyboardAsItComes) {
    _interactables->LoadInteractable(_catalogue->GetInteractable("Set Name Window"));
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(_interactables->InteractableInstance()); }));
    // Gives the window half a second to come in before any key is fed. The field is never pressed,
    // so the text can reach it only if the window has given it the focus.
    StepSeconds(0.5f);
    const Handle<TextField> field =
        _interactables->InteractableInstance()->GetObject()->GetComponentInChildren<TextField>();
    InputFeed::TypeText("Bo");
    Step();
    EXPECT_EQ(field->GetText(), "Bo");
    InputFeed::PressKey(Key::Enter);
    // Enter has to do both things: store the name within the limit of 10, and close the window,
    // which the exit note shows.
    ASSERT_TRUE(StepUntil([&] { return Save()->Profile()->Nickname() == "Bo"; }, 10));
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("exit"));
}

} // namespace

} // namespace Quill::FW2
