/*
 * Publishes tutorial queues to the runner in a small JSON scene and checks what it signals, when
 * it stops, and when it gives back saving and the tutorial state. A test sends a queue with
 * Publish, ends a step with TapOverlay, and reads the signals in order with TakeNotes, which the
 * subscriptions made in SetUp keep filled. The tutorial state and the saving switch are reached
 * through static calls and are not part of the scene, so SetUp resets both before it loads one.
 */
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Tutorials/TutorialStep.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Level/Gameplay/TutorialSignals.h"
#include "FW2/Core/Onboarding/GameplayUI/TutorialGameplayUIController.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"

#include <deque>

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;

/// A level's tutorial canvas without a level: the runner plays its queues, and what it tells the floor is written
/// down as "hand herbs", "lit herbs", "off herbs" (interaction back off) and "clear herbs".
class TutorialGameplayUIControllerTest : public Testing::GameTest {
protected:
    void SetUp() override {
        BootGame();
        // Each test starts from no tutorial at all, whatever an earlier one left.
        TutorialActiveState::Toggle(false, "");
        GameSessionUtility::SuspendSaving(false);
        LoadGameScene(GameScene::VenueGameplay, R"json({
            "/Tutorial": {
                "TutorialGameplayUIController": {"overlayButton": "Tap", "handTap": "HandTap", "handPointer": "Point",
                                                 "handDrag": "Drag", "handDragDestination": "Drop"},
                "/Tap": {"Button": {}, "UIButton": {}}, "/HandTap": {}, "/Point": {}, "/Drag": {}, "/Drop": {}
            },
            "/Tonic": {"OnTutorialEventResponder": {"key": "tonic"}},
            "/Maple": {"OnTutorialEventResponder": {"key": "maple"}}
        })json");
        // The listeners below join after this first frame, so a signal sent during it would not
        // appear in a test's notes.
        _runner = Find<TutorialGameplayUIController>("Tutorial");
        Step(1);
        Listen<OnTutorialHandToggledEventData>("hand");
        Listen<OnTutorialSetHighlightEventData>("lit");
        Listen<OnTutorialClearHighlightEventData>("clear");
        Listen<OnTutorialInteractionDisabledEventData>("off");
        // The end of a tutorial goes into the same list as the other signals, so the tests also
        // prove its place: "ended pair" must come after "clear jar".
        GameSessionEventBroadcaster::Subscribe<Ref<ITutorialEndedEventData>>(
            this, [this](const Ref<ITutorialEndedEventData>& ended) { _notes.push_back("ended " + ended->Key()); });
    }

    // The prefix is captured by value because the callback runs long after this call has returned.
    template <class TSignal>
    void Listen(const std::string& what) {
        GameSessionEventBroadcaster::Subscribe<Ref<TSignal>>(
            this, [this, what](const Ref<TSignal>& signal) { _notes.push_back(what + " " + signal->Key()); });
    }

    /// A queue of steps written in JSON, as a track's marker would hand it over.
    static Ref<ITutorialQueueEventData> Queue(const std::string& key, bool isLast, const std::string& stepsJson) {
        const Ref<OnTutorialQueueEventData> queue = New<OnTutorialQueueEventData>();
        queue->SetKey(key);
        queue->isLast = isLast;
        // One array element makes one step, and a field that is left out keeps its default: "[{}]"
        // is a queue of one plain step that a tap ends.
        for (const Ref<TutorialStep>& step : ReadJson<std::vector<Ref<TutorialStep>>>(Json::Parse(stepsJson))) {
            queue->steps.push_back(step);
        }
        return queue;
    }

    // Taking the queue by its contract type fixes the type under which it is broadcast, whichever
    // record was built.
    static void Publish(const Ref<ITutorialQueueEventData>& queue) { GameSessionEventBroadcaster::Publish(queue); }

    // Calls the runner's tap handler directly, so the button on the overlay takes no part in these
    // tests.
    void TapOverlay() { _runner->OnScreenTap(nullptr); }

    static bool IsTutorialActive() { return TutorialActiveState::IsTutorialActive(); }

    // Empties the list as it returns it, so a second call gives only what was noted since the
    // first.
    std::vector<std::string> TakeNotes() { return std::exchange(_notes, {}); }

    Handle<TutorialGameplayUIController> _runner;
    std::vector<std::string> _notes;
};

/// Two steps that end on a tap: neither has a line, so the tap is open at once.
constexpr const char* TwoTaps = R"([{"setHand": true, "handPointer": "Tap", "handTargetKey": "herbs"}, {}])";

// Both queues carry one key and differ in isLast. The first takes two taps and stops the runner
// but keeps the tutorial active; the second takes one tap and completes it.
TEST_F(TutorialGameplayUIControllerTest, OnlyTheLastQueueCompletesTheTutorialAndLetsTheGameSave) {
    Publish(Queue("first_queue", false, TwoTaps));
    EXPECT_TRUE(GameSessionUtility::GetSavingSuspendedStatus()) << "Saving waits for the tutorial.";
    TapOverlay();
    TapOverlay();
    EXPECT_FALSE(_runner->IsRunning());
    EXPECT_TRUE(IsTutorialActive()) << "A queue that is not the last leaves the tutorial running.";
    EXPECT_TRUE(GameSessionUtility::GetSavingSuspendedStatus());
    Publish(Queue("first_queue", true, "[{}]"));
    TapOverlay();
    EXPECT_FALSE(IsTutorialActive());
    EXPECT_FALSE(GameSessionUtility::GetSavingSuspendedStatus());
    EXPECT_TRUE(Save()->Onboarding()->IsTutorialCompleted("first_queue"));
    // The notes cover both queues. All four herb signals come from the first step, and the two
    // empty steps after it add none.
    EXPECT_THAT(TakeNotes(), ElementsAre("hand herbs", "lit herbs", "clear herbs", "off herbs", "ended first_queue"));
}

TEST_F(TutorialGameplayUIControllerTest, AQueueThatArrivesMeanwhileWaitsForTheCurrentOne) {
    Publish(Queue("pair", false, R"([{"highlightedObjectKeys": ["pot"]}])"));
    Publish(Queue("pair", true, R"([{"highlightedObjectKeys": ["jar"]}])"));
    EXPECT_THAT(TakeNotes(), ElementsAre("lit pot"));
    // This one tap does two things: it ends the first queue, which gives "clear pot", and starts
    // the waiting one, which gives "lit jar".
    TapOverlay();
    EXPECT_TRUE(_runner->IsRunning()) << "The waiting queue starts as the first one ends.";
    TapOverlay();
    EXPECT_THAT(TakeNotes(), ElementsAre("clear pot", "lit jar", "clear jar", "ended pair"));
}

TEST_F(TutorialGameplayUIControllerTest, ADragPointsAtItsDestinationFirstAndPutsBothBackWhenItEnds) {
    Publish(Queue("drag", true,
                  R"([{"setHand": true, "handPointer": "Drag", "handTargetKey": "tonic",
                       "handDestinationTargetKey": "maple", "interactableObjects": ["jar"]}])"));
    EXPECT_THAT(TakeNotes(), ElementsAre("hand maple", "hand tonic", "lit tonic"))
        << "Without a line the hand shows at once; a drag's interactable objects count only for a slide or a group.";
    TapOverlay();
    // Both ends of the drag get their interaction switched back off, but only the target is
    // cleared, since the destination was never lit.
    EXPECT_THAT(TakeNotes(), ElementsAre("clear tonic", "off tonic", "off maple", "ended drag"));
}

TEST_F(TutorialGameplayUIControllerTest, BothHandsOfADragGoWithItsStep) {
    // The queue is not the last, so the hands must be hidden by the end of the step and not by the
    // end of the tutorial.
    Publish(Queue("drag", false,
                  R"([{"setHand": true, "handPointer": "Drag", "handTargetKey": "tonic",
                       "handDestinationTargetKey": "maple"}])"));
    // Gives "drag drop" with both hands on and "- -" with both off, so a single hand left behind
    // would show as "- drop" or "drag -".
    const auto shown = [this] {
        return std::string(Find("Tutorial/Drag")->IsActiveSelf() ? "drag" : "-") +
               (Find("Tutorial/Drop")->IsActiveSelf() ? " drop" : " -");
    };
    EXPECT_EQ(shown(), "drag drop");
    TapOverlay();
    EXPECT_EQ(shown(), "- -") << "Neither points at the patron once the step is done, nor after she has gone.";
}

TEST_F(TutorialGameplayUIControllerTest, ARunnerThatGoesBeforeItsTutorialEndsLetsTheGameSaveAgain) {
    Publish(Queue("left_half_way", false, TwoTaps));
    TapOverlay();
    // Without this the checks below could pass on a tutorial that had never suspended saving.
    ASSERT_TRUE(GameSessionUtility::GetSavingSuspendedStatus());
    // The level is left, or lost, in the middle of the tutorial: its scene goes, and the runner with it.
    Destroy(_runner->GetObject());
    // A frame passes before the checks, so the runner's clean-up need not happen inside the
    // Destroy call.
    Step(1);
    EXPECT_FALSE(GameSessionUtility::GetSavingSuspendedStatus()) << "Every later save would otherwise be dropped.";
    EXPECT_FALSE(IsTutorialActive()) << "Nothing else would end it, and no other tutorial could start.";
    EXPECT_FALSE(Save()->Onboarding()->IsTutorialCompleted("left_half_way")) << "It is offered again.";
}

TEST_F(TutorialGameplayUIControllerTest, ARunnerThatGoesWithoutATutorialLeavesSavingAlone) {
    // Here the test suspends saving itself and no queue is published, so the runner has nothing of
    // its own to undo.
    GameSessionUtility::SuspendSaving(true);
    Destroy(_runner->GetObject());
    Step(1);
    EXPECT_TRUE(GameSessionUtility::GetSavingSuspendedStatus()) << "It resumes only what it suspended.";
    GameSessionUtility::SuspendSaving(false);
}

} // namespace

} // namespace Quill::FW2
