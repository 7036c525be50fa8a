/*
 * Runs whole tutorial sequences from JSON scripts over a small screen and checks what moves them
 * from step to step. The sequence announces its start and its steps through the publisher, which
 * puts them on the session's event channel, and it shows and hides the box through responders.
 * Input comes back by the same channel or by OnScreenTap; the matching one hides the box, and the
 * box's hide event calls DoNextStepCallback, which brings the next step or the end. Saving stays
 * suspended from the start of a sequence until it finishes or is destroyed.
 */
#include "Engine/Core/Json.h"
#include "Engine/Reflection/Serialization.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Tutorials/TutorialSequenceConfig.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Onboarding/Tutorial/TutorialModifications.h"
#include "FW2/Core/Onboarding/Tutorial/TutorialSequenceController.h"
#include "FW2/Core/Onboarding/Tutorial/UICellTutorialObject.h"
#include "FW2/Core/Onboarding/Tutorial/UICellTutorialObjectHandler.h"
#include "FW2/Core/Onboarding/Tutorial/UITutorialObject.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/ResponderProbe.h"
#include "Support/Hand.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;
using Testing::Hand;
using testing::IsEmpty;
using Testing::ResponderProbe;

/// The tutorial screen's parts over a hub screen with a Play button: the sequence, the highlights with their layer
/// above the screen, a box whose hide ends at once, and the publisher that puts what they raise on the channel.
constexpr const char* TutorialScene = R"json({
  "/Events": {"EventSystem": {}},
  "/Probe": {"ResponderProbe": {}},
  "/Publisher": {"TutorialEventPublisher": {}},
  "/Screen": {"anchor": "fill", "Canvas": {"order": 1}, "GraphicRaycaster": {},
    "/Play": {"size": [200, 80], "Image": {}, "Button": {}, "UIButton": {"onClick": "/Probe:Note('play')"},
      "UITutorialObject": {"key": "play", "objectRectTransform": ".", "objectButton": ".",
        "onTutorialItemTargetEvent": "/Publisher:OnTutorialItemTargetEvent",
        "onUITapInputEvent": "/Publisher:OnUITapInputEvent"}},
    "/Late": {"active": false, "position": [0, 200], "size": [200, 80], "Image": {}, "Button": {}, "UIButton": {},
      "UITutorialObject": {"key": "late", "objectRectTransform": ".", "objectButton": ".",
        "reparentInsteadOfClone": true, "onTutorialItemTargetEvent": "/Publisher:OnTutorialItemTargetEvent"}},
    "/List": {"position": [0, -200], "UICellTutorialObjectHandler": {"key": "cell"},
      "/A": {"template": "@templates/TestCell", "UICellTutorialObject": {
        "onTutorialItemTargetEvent": "/Publisher:OnTutorialItemTargetEvent",
        "onUITapInputEvent": "/Publisher:OnUITapInputEvent"}},
      "/B": {"template": "@templates/TestCell", "position": [80, 0], "UICellTutorialObject": {
        "onTutorialItemTargetEvent": "/Publisher:OnTutorialItemTargetEvent",
        "onUITapInputEvent": "/Publisher:OnUITapInputEvent"}},
      "/C": {"template": "@templates/TestCell", "position": [-80, 0]}}},
  "/Tutorial": {"anchor": "fill", "Canvas": {"order": 5}, "GraphicRaycaster": {},
    "/Layer": {"anchor": "fill"},
    "/Blocking": {"active": false},
    "/Hand": {"/Pointer": {}, "TutorialHandPointer": {"handPointerTransform": "Pointer"}},
    "/Box": {"TutorialDialogueBox": {"showBox": "/Probe:Note('show')", "hideBox": ["/Probe:Note('hide')",
      "/Tutorial:DoNextStepCallback"], "onHideWhileBoxHidden": "/Tutorial:DoNextStepCallback"}},
    "TutorialHighlightController": {"tutorialHandPointer": "Hand", "tutorialUIObjectLayer": "Layer",
      "blockingOverlay": "Blocking"},
    "TutorialSequenceController": {"tutorialHighlightController": ".",
      "onProgressDialogueEvent": ".:OnDialogueSequenceProgressed",
      "onTutorialSequenceStarted": "/Publisher:OnTutorialStartEvent",
      "onTutorialSequenceProgress": "/Publisher:OnTutorialNextEvent",
      "onTutorialSequenceFinished": "/Publisher:OnTutorialEndEvent",
      "onTutorialItemActionEvent": "/Publisher:OnItemActionEvent",
      "onTutorialShowWindowEvent": "Box:Show", "onTutorialHideWindowEvent": "Box:Hide",
      "screenTapEvent": "/Publisher:OnScreenTapInputEvent",
      "onTutorialCompleted": "/Probe:Note('completed')"}}
})json";

/// The hub's three steps: a tap anywhere, the Play button, and a gift of coins that a tap ends.
constexpr const char* HubTutorial = R"json({"config": {"key": "T100", "tutorialSequence": {
  "tutorialID": "tutorial.hub", "saveOnSequenceEnd": true, "tutorialSteps": [
    {},
    {"progressTrigger": {"type": "ButtonTapped", "objectKey": "play"}, "highlightsUIObject": true,
     "actions": [{"objectKey": "play", "action": "HandTap"}]},
    {"modifications": [{"$type": "TutorialModifyCoinsModification", "season": "@config/seasons/s01", "amount": 40}]}
  ]}}})json";

// One probe collects both the scene's responders (show, hide, play, completed) and the events
// heard on the channel (started, next), so that a single list proves their order across the two.
class TutorialSequenceControllerTest : public Testing::GameTest {
protected:
    void SetUp() override {
        // The scene's list cells are made from this template, so the file has to be there before
        // the scene loads. It sets no tap events; the scene adds them for A and B only.
        AddFile("templates/TestCell.json", R"({"size": [60, 60], "Image": {}, "Button": {}, "UIButton": {},
            "UICellTutorialObject": {"objectRectTransform": ".", "objectButton": "."}})");
        BootGame();
        LoadGameScene(GameScene::Tutorial, TutorialScene);
        _probe = Find<ResponderProbe>("Probe");
        _sequence = Find<TutorialSequenceController>("Tutorial");
    }

    /// Notes the starts and the steps that the sequence announces, as the screens below hear them.
    void Start(const std::string& json, bool isGameplay = false) {
        const Ref<TutorialSequenceDefinition> definition = ReadJson<Ref<TutorialSequenceDefinition>>(Json::Parse(json));
        definition->Initialize();
        // Subscribed before the sequence is loaded and started, or its first events would be
        // missed. The channel also carries taps, counters and item events; those match neither
        // branch and leave no note. A step is noted with its index from 0, so the first one reads
        // "next 0".
        GameSessionEventBroadcaster::Subscribe<Ref<ITutorialEventData>>(this, [this](const Ref<ITutorialEventData>& e) {
            if (const Ref<TutorialNextEventData> next = e.As<TutorialNextEventData>()) {
                _probe->Note("next " + std::to_string(next->StepCount()));
            } else if (e.Is<TutorialStartedEventData>()) {
                _probe->Note("started");
            }
        });
        // Loading has to be over before the start. For an in-level sequence it already applies the
        // first step's modifications, which the T103 test relies on.
        Await(_sequence->LoadTutorialSequence(nullptr, isGameplay, definition,
                                              definition->Config()->TutorialSequence()->saveOnSequenceEnd));
        _sequence->StartTutorialSequence();
        // Time for the first step to be set up and become live. A script with a longer input
        // delay, such as the 1000 ms in the early tap test, is still being set up when this
        // returns.
        StepSeconds(0.6f);
    }

    // Stands in for the level, which has no patrons or coins in this scene: the event goes
    // straight onto the channel that the sequence listens to.
    static void PublishCounter(const std::string& key, TutorialCounterEventType counter) {
        GameSessionEventBroadcaster::Publish<Ref<ITutorialEventData>>(New<TutorialCounterEventData>(key, counter));
    }

    /// As the publisher reports a tap that no tap catcher saw.
    static void PublishTap(const std::string& key, TutorialInputType input) {
        GameSessionEventBroadcaster::Publish<Ref<ITutorialEventData>>(New<TutorialInputEventData>(key, input));
    }

    int Coins() const {
        return Save()->Inventory()->GetCoinsForSeason(
            Config()->Content()->Seasons()->GetDefinition(Testing::SampleSeasonKey));
    }

    Handle<ResponderProbe> _probe;
    Handle<TutorialSequenceController> _sequence;
};

// Walks the hub script from start to end: a tap anywhere, the Play button, then a gift that a tap
// ends. Before the right input each of the first two steps is given a wrong one, which must change
// nothing.
TEST_F(TutorialSequenceControllerTest, EachStepEndsOnlyOnItsOwnInput) {
    Start(HubTutorial);
    EXPECT_TRUE(GameSessionUtility::GetSavingSuspendedStatus());
    EXPECT_TRUE(TutorialActiveState::IsTutorialActive());
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("started", "next 0", "show"));

    PublishTap("play", TutorialInputType::ButtonTapped);
    StepSeconds(0.5f);
    EXPECT_EQ(_sequence->StepCount(), 0) << "A button is not what the first step waits for.";
    _sequence->OnScreenTap();
    StepSeconds(0.6f);
    ASSERT_EQ(_sequence->StepCount(), 1);
    // The order shows the chain at work: the box hides, its hide event brings the next step, the
    // step is announced and the box shows again.
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("hide", "next 1", "show"));
    const Handle<SceneObject> copy = Find("Layer/Play(Clone)");
    EXPECT_TRUE(copy->IsActiveInHierarchy()) << "The button is lifted above the screen as a copy.";

    // The second step waits for ButtonTapped on "play". A screen tap is the wrong kind of input,
    // and "pla" and "Play" show that keys are compared whole and by case.
    _sequence->OnScreenTap();
    PublishTap("pla", TutorialInputType::ButtonTapped);
    PublishTap("Play", TutorialInputType::ButtonTapped);
    StepSeconds(0.5f);
    EXPECT_EQ(_sequence->StepCount(), 1) << "A tap elsewhere, or on another key, does nothing.";

    // Taken before the tap, since the third step gives its 40 coins as it begins, not when it
    // ends.
    const int coins = Coins();
    Hand(*this).Tap(copy);
    StepSeconds(1.0f);
    ASSERT_EQ(_sequence->StepCount(), 2);
    // A single "play" note: the tap on the copy counts once for the screen's button, and the same
    // tap ends the step.
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("play", "hide", "next 2", "show"))
        << "The copy's tap reaches the screen's own button.";
    EXPECT_FALSE(copy) << "The copy goes with its step.";
    EXPECT_EQ(Coins(), coins + 40);

    _sequence->OnScreenTap();
    StepSeconds(0.5f);
    EXPECT_TRUE(_sequence->IsFinished());
    // No "next" comes after the last step; hiding the box leads to the end instead.
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("hide", "completed"));
    EXPECT_TRUE(Save()->Onboarding()->IsTutorialCompleted("T100"));
    EXPECT_FALSE(GameSessionUtility::GetSavingSuspendedStatus());
    EXPECT_FALSE(TutorialActiveState::IsTutorialActive());
}

// The step's target sleeps while the step is shown, so the step goes on without it and gives its
// 25 coins. When the target answers later it must still be lifted, but the modifications must not
// be applied a second time.
TEST_F(TutorialSequenceControllerTest, AStepIsGrantedOnceWhenItsTargetAnswersAfterTheFallback) {
    Start(R"json({"config": {"key": "T101", "tutorialSequence": {"tutorialSteps": [
      {"highlightsUIObject": true, "actions": [{"objectKey": "late", "action": "HighlightUninteractable"}],
       "modifications": [{"$type": "TutorialModifyCoinsModification", "season": "@config/seasons/s01",
                          "amount": 25}]}]}}})json");
    // The step was shown before its target woke; the fallback let it go on without it.
    const int coins = Coins();
    const Handle<SceneObject> late = Find("Screen/Late");
    late->SetActive(true);
    // The request to the target is sent again by hand, as the object was inactive when the step
    // first asked for it. Naming the key is enough to reach it.
    GameSessionEventBroadcaster::Publish<Ref<ITutorialEventData>>(
        New<TutorialActionEventData>(ReadJson<TutorialItem>(Json::Parse(R"({"objectKey": "late"})"))));
    StepSeconds(0.6f);
    // The scene sets reparentInsteadOfClone for this object, so the object itself moves to the
    // layer and no copy is made.
    EXPECT_EQ(late->Parent()->Name(), "Layer") << "The late target is still lifted.";
    EXPECT_EQ(Coins(), coins) << "Its coins were given by the fallback, and not again.";
}

// A trigger that matches the step being set up is remembered until the step is live, and one that
// does not match is dropped. Without the first rule a quick player would have to tap again;
// without the second a tap could end a step that had not been shown yet.
TEST_F(TutorialSequenceControllerTest, ATriggerThatComesWhileItsStepIsSetUpEndsTheStepOnceItIsLive) {
    // The player taps the water as soon as the line shows, before the step's second of set-up is over.
    Start(R"json({"config": {"key": "T105", "tutorialSequence": {"tutorialSteps": [
      {"progressTrigger": {"type": "GameplayItemTapped", "objectKey": "water"},
       "modifications": [{"$type": "TutorialInputDelayModification", "inputDelay": 1000}]},
      {"progressTrigger": {"type": "GameplayItemTapped", "objectKey": "herbs"}}]}}})json");
    ASSERT_EQ(_sequence->StepCount(), 0);
    // The herbs are what the second step waits for, tapped here while the first is still being set
    // up; the water tap after it is the one that has to be kept.
    PublishTap("herbs", TutorialInputType::GameplayItemTapped);
    PublishTap("water", TutorialInputType::GameplayItemTapped);
    // With the 0.6 s that Start ran, 0.8 s have passed, still short of the step's 1000 ms input
    // delay. The second that follows takes it past that point.
    StepSeconds(0.2f);
    EXPECT_EQ(_sequence->StepCount(), 0) << "The step is not left before it is live.";
    StepSeconds(1.0f);
    ASSERT_EQ(_sequence->StepCount(), 1) << "The early tap ended the step once it was live.";
    EXPECT_FALSE(_sequence->IsFinished()) << "The tap meant for the next step, too early, was not kept for it.";
    // The second step needs its own time to become live before the herbs are tapped again, now to
    // be counted.
    StepSeconds(0.6f);
    PublishTap("herbs", TutorialInputType::GameplayItemTapped);
    StepSeconds(0.6f);
    EXPECT_TRUE(_sequence->IsFinished());
}

// A cell's key is the handler's key followed by its place among its siblings, as it was when the
// list was last reindexed. A step can name the whole key in its trigger, or the list's key with an
// identifier in its action.
TEST_F(TutorialSequenceControllerTest, AListsCellIsNamedByItsPlaceAtTheLastReindex) {
    const Handle<UICellTutorialObjectHandler> list = Find<UICellTutorialObjectHandler>("List");
    // The order goes from A, B, C to C, A, B. A would have been "cell0" before the move and is
    // "cell1" after it, so the check below proves that places are read at the reindex.
    Find("List/C")->SetAsFirstSibling();
    // Has to come before the sequence starts, as the step looks for its cell by the place given
    // here.
    list->AssignUICellObjectsOnReindex();
    EXPECT_THAT(list->CellObjects().Keys(), ElementsAre("0", "1", "2"));
    EXPECT_EQ(Find<UICellTutorialObject>("List/A")->InputKey(), "cell1");

    Start(R"json({"config": {"key": "T102", "tutorialSequence": {"tutorialSteps": [
      {"progressTrigger": {"type": "ButtonTapped", "objectKey": "cell1"}, "highlightsUIObject": true,
       "actions": [{"objectKey": "cell", "isLayoutItem": true, "identifier": "1", "action": "HighlightInteractable"}]}
      ]}}})json");
    // The action's key "cell" with the identifier "1" finds A, whose copy takes the object's name
    // with "(Clone)" after it.
    const Handle<SceneObject> copy = Find("Layer/A(Clone)");
    ASSERT_TRUE(copy->IsActiveInHierarchy()) << "The second cell in the list's order now is lifted.";
    // B is "cell2" by now, and its tap events are wired as A's are, so it could report a tap if
    // its button were on.
    Hand(*this).Tap("List/B");
    StepSeconds(0.5f);
    EXPECT_FALSE(_sequence->IsFinished()) << "Another cell's button is off while the step waits.";
    Hand(*this).Tap(copy);
    StepSeconds(0.5f);
    EXPECT_TRUE(_sequence->IsFinished()) << "Only the highlighted cell's copy ends the step.";
    EXPECT_FALSE(copy);
}

// An in-level sequence differs from a hub one in two ways: its first step's modifications are
// applied while it loads, and it stays hidden until a patron takes a slot. When it does start,
// those modifications must not be applied again.
TEST_F(TutorialSequenceControllerTest, AnInLevelSequenceWaitsForItsPatronAndChangesTheGameForItsFirstStepOnce) {
    // Read before Start, because loading alone already adds the 10 coins.
    const int coins = Coins();
    Start(R"json({"config": {"key": "T103", "tutorialSequence": {"isGameplayTutorial": true, "tutorialSteps": [
      {"progressTrigger": {"triggerIsCounterEvent": true, "counterEventType": "CoinsCollected", "objectKey": "pile"},
       "modifications": [{"$type": "TutorialModifyCoinsModification", "season": "@config/seasons/s01", "amount": 10}]}
      ]}}})json",
          /*isGameplay=*/true);
    EXPECT_EQ(Coins(), coins + 10) << "The first step's changes come as the level's tutorial loads.";
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty()) << "Nothing shows before a patron takes a slot.";

    // A slot that empties is not the sign to begin; the one that fills is. A single "started" in
    // the notes shows that the pair starts the sequence once.
    PublishCounter("slot", TutorialCounterEventType::VisitorSlotVacated);
    PublishCounter("slot", TutorialCounterEventType::VisitorSlotOccupied);
    StepSeconds(0.6f);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("started", "show")) << "The first step has no next-step event.";
    // Still 10 more than at the outset, not 20: the start does not repeat what loading did.
    EXPECT_EQ(Coins(), coins + 10);

    // The step names CoinsCollected on "pile", and the last of these three events is the one that
    // has both.
    PublishCounter("pile", TutorialCounterEventType::CoinsPaid);
    PublishCounter("till", TutorialCounterEventType::CoinsCollected);
    PublishCounter("pile", TutorialCounterEventType::CoinsCollected);
    // The two waits lie on either side of the 300 ms: after 0.2 s the step still stands, and after
    // 0.5 s in all it has ended.
    StepSeconds(0.2f);
    EXPECT_FALSE(_sequence->IsFinished()) << "A counted event goes on 300 ms after it.";
    StepSeconds(0.3f);
    EXPECT_TRUE(_sequence->IsFinished());
}

// With waitForSceneLoad on its first step a hub sequence stays quiet after StartTutorialSequence
// until a scene loaded event comes.
TEST_F(TutorialSequenceControllerTest, AHubSequenceThatWaitsForAScreenStartsWhenTheScreenIsThere) {
    Start(
        R"json({"config": {"key": "T104", "tutorialSequence": {"tutorialSteps": [{"waitForSceneLoad": true}]}}})json");
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty());
    // A tap during the wait is neither a start nor kept for later: a kept one would end the first
    // step and add a "hide" to the notes below.
    _sequence->OnScreenTap();
    GameSessionEventBroadcaster::Publish<Ref<ITutorialEventData>>(New<TutorialSceneLoadedEventData>(""));
    StepSeconds(0.6f);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("next 0", "show")) << "It starts without a started event.";
}

// A forced skip goes from the first step straight to the end, with no "next" for the steps
// between. Completion is raised twice on the way, so whatever listens to onTutorialCompleted has
// to bear being called again.
TEST_F(TutorialSequenceControllerTest, AForcedSkipCompletesAtOnceAndAgainWhenTheSequenceFinishes) {
    Start(HubTutorial);
    // Empties the notes of the start, so that the list below holds only what the skip raised.
    _probe->TakeNotes();
    _sequence->OnSkipTutorialSequence(true);
    StepSeconds(0.2f);
    EXPECT_TRUE(_sequence->IsFinished());
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("hide", "completed", "completed"))
        << "Once as the hidden window lets the sequence finish, and once more for the force.";
    EXPECT_TRUE(Save()->Onboarding()->IsTutorialCompleted("T100"));
    // The skip has to let go of the suspended saving as a normal end does, or the game would go on
    // without saving.
    EXPECT_FALSE(GameSessionUtility::GetSavingSuspendedStatus());
}

// With freeControlUntilTrigger the player uses the screen itself: there is no box, no blocking
// overlay and no copy to tap. The step still waits for its own trigger, the tap on Play.
TEST_F(TutorialSequenceControllerTest, AStepOfFreePlayLeavesTheScreenOpenAndNamesItsTarget) {
    Start(R"json({"config": {"key": "T105", "tutorialSequence": {"tutorialSteps": [
      {"freeControlUntilTrigger": true, "progressTrigger": {"type": "ButtonTapped", "objectKey": "play"}}]}}})json");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("started", "next 0")) << "The box is not shown.";
    EXPECT_FALSE(Find("Tutorial/Blocking")->IsActiveSelf());
    Hand(*this).Tap("Screen/Play");
    // The box was never shown, so asking it to hide raises onHideWhileBoxHidden, which the scene
    // wires to DoNextStepCallback. Without that answer the sequence would wait for a box that
    // never closes.
    StepSeconds(0.5f);
    EXPECT_TRUE(_sequence->IsFinished()) << "The screen's own button ends the step.";
}

// A sequence destroyed before its end has to undo what outlives it: the suspended saving, the mark
// of a running tutorial and the hidden button on the screen below. It does not count as completed.
TEST_F(TutorialSequenceControllerTest, ATutorialLeftHalfWayLetsTheGameSaveAgain) {
    Start(HubTutorial);
    // Goes on to the step that highlights Play, so that there is a lifted copy and a hidden
    // original to clean up.
    _sequence->OnScreenTap();
    StepSeconds(0.6f);
    ASSERT_TRUE(GameSessionUtility::GetSavingSuspendedStatus());
    // The screen's button stays in its place and is only made invisible, which is why its alpha
    // has to be brought back and not the object itself.
    ASSERT_EQ(Find<CanvasGroup>("Screen/Play")->Alpha(), 0.0f) << "Its copy stands in for it.";
    // Takes the whole Tutorial object, with the layer that holds the copy, the highlight
    // controller and the box. The screen with Play stands beside it in the scene and remains.
    Destroy(_sequence->GetObject());
    // A frame passes so that the destruction and its clean-up are done before the checks.
    Step();
    EXPECT_EQ(Find<CanvasGroup>("Screen/Play")->Alpha(), 1.0f) << "The screen's button shows again.";
    EXPECT_FALSE(GameSessionUtility::GetSavingSuspendedStatus());
    EXPECT_FALSE(TutorialActiveState::IsTutorialActive());
    EXPECT_FALSE(Save()->Onboarding()->IsTutorialCompleted("T100")) << "It is offered again.";
}

} // namespace

} // namespace Quill::FW2
