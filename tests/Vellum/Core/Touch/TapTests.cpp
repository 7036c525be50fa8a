/*
 * Checks when a tap starts, ends or is cancelled, and how tap and slide processors share one
 * touch. Each test opens the TouchTest scene with processors written as JSON, moves simulated
 * hands over the items A and B, and compares what was reported, in order. Heard() empties the list
 * as it returns it, so an expectation covers just what happened since the call before. Some tests
 * call it without looking at the result, to drop reports that do not matter to them.
 */
#include "Vellum/Core/Touch/InputController.h"
#include "Vellum/Core/Touch/Slide/SlideProcessor.h"
#include "Vellum/Core/Touch/Tap/TapProcessor.h"
#include "Vellum/Core/Touch/Tap/TappableBehaviour.h"
#include "Vellum/Core/Touch/TouchTest.h"

namespace Quill::Testing {

namespace {

class TapTest : public TouchTest {
protected:
    // With this timing the start comes on the press and the end on the lift. That leaves a gap in
    // which a test can slide, wait, cancel or switch something off.
    void OpenWithTapOnEnd(const std::string& settings = "") {
        Open(Processor("TapProcessor", R"("tapTiming": "OnEnd",)" + settings));
    }
};

TEST_F(TapTest, ByDefaultATapIsOverAsTheFingerOrMouseLands) {
    Open(Processor("TapProcessor"));
    // The loop works on copies of the hands. For both of them the press alone gives start and end,
    // so the release has nothing to add, and a tap at (0, 0), where no item lies, is silent.
    for (Hand hand : {_finger, _mouse}) {
        hand.Press("A");
        EXPECT_THAT(Heard(), ElementsAre("A tap start", "A tap end"));
        hand.Release().Tap(At(0, 0));
        EXPECT_THAT(Heard(), IsEmpty());
    }
}

TEST_F(TapTest, ATapOnEndMaySlideAnywhereAndTakesOneFinger) {
    OpenWithTapOnEnd();
    _finger.Press("A");
    // The second finger touches A while the first holds it, and is not heard. The tap then ends on
    // A, where it began, although the finger lifts over B.
    _otherFinger.Tap("A");
    _finger.MoveTo("B");
    EXPECT_THAT(Heard(), ElementsAre("A tap start"));
    _finger.Release();
    EXPECT_THAT(Heard(), ElementsAre("A tap end"));
}

TEST_F(TapTest, ATapIsCancelledBySlidingOffRestingTooLongOrTheSystem) {
    OpenWithTapOnEnd(R"("cancelable": true, "tapTime": 0.5,)");
    _finger.Drag("A", "B");
    EXPECT_THAT(Heard(), ElementsAre("A tap start", "A canceled"));

    _finger.Press("A");
    // The limit is 0.5 seconds: after 0.4 the tap still stands, after 0.4 + 0.2 = 0.6 it is
    // cancelled, and the release brings no tap end.
    StepSeconds(0.4f);
    EXPECT_THAT(Heard(), ElementsAre("A tap start"));
    StepSeconds(0.2f);
    _finger.Release();
    EXPECT_THAT(Heard(), ElementsAre("A canceled"));

    _finger.Press("A").Cancel();
    EXPECT_THAT(Heard(), ElementsAre("A tap start", "A canceled"));

    // A lies at (-1, -3), so this slide of 0.3 stays on it and the tap ends as usual even though
    // it may be cancelled.
    _finger.Drag("A", At(-1.3f, -3));
    EXPECT_THAT(Heard(), ElementsAre("A tap start", "A tap end"));
}

TEST_F(TapTest, AFingerThatLandedOnNothingTapsWhatCameUnderItAsItLiftsWhereItLanded) {
    OpenWithTapOnEnd();
    // A is out of reach as the finger lands where it lies, and back as it lifts: as a lesson's last line, ended by
    // this very press, gives the shop back.
    MoveObject("A", Vec3(-1, 30, 0));
    _finger.Press(At(-1, -3));
    // The press found nothing, so both the start and the end come from the release, at the place
    // where the finger landed.
    MoveObject("A", Vec3(-1, -3, 0));
    _finger.Release();
    EXPECT_THAT(Heard(), ElementsAre("A tap start", "A tap end"));

    // Nothing came meanwhile; or the finger slid away to lift over something else.
    MoveObject("A", Vec3(-1, 30, 0));
    _finger.Press(At(-1, -3)).Release();
    _finger.Press(At(-1, -3)).MoveTo("B").Release();
    _finger.Press(At(-1, -3)).Cancel();
    MoveObject("A", Vec3(-1, -3, 0));
    // A is back under the finger here, but that press was already cancelled, so the release makes
    // no tap.
    _finger.Release().Tap("A");
    EXPECT_THAT(Heard(), ElementsAre("A tap start", "A tap end")) << "only the last tap, which landed on A";
}

// The late tap on lifting belongs to the OnEnd timing. With the default timing a press that met
// nothing stays without effect.
TEST_F(TapTest, ATapAsTheFingerLandsIsNotMadeAgainAsItLifts) {
    Open(Processor("TapProcessor"));
    MoveObject("A", Vec3(-1, 30, 0));
    _finger.Press(At(-1, -3));
    MoveObject("A", Vec3(-1, -3, 0));
    _finger.Release();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(TapTest, ATapWhoseEndWasLostEndsWhenItsFingerLandsAgain) {
    OpenWithTapOnEnd();
    const Handle<TapProcessor> processor = Find<InputController>("Input")->GetProcessors<TapProcessor>().at(0);
    _finger.Press("A");
    // While it is off, the processor misses the release and still counts A as being tapped. The
    // next press of the same finger ends that old tap first and then starts the one on B.
    processor->SetEnabled(false);
    _finger.Release();
    processor->SetEnabled(true);
    _finger.Press("B");
    EXPECT_THAT(Heard(), ElementsAre("A tap start", "A tap end", "B tap start"));
}

TEST_F(TapTest, AResponderDisabledMidTapIsSilentAndThenFree) {
    OpenWithTapOnEnd();
    _finger.Press("A");
    // Neither the end of the running tap nor the whole tap after it is heard. Once the responder
    // is on again a full tap goes through, so no leftover touch blocks it.
    ResponderOf<TapResponder>("A")->SetEnabled(false);
    _finger.Release().Tap("A");
    EXPECT_THAT(Heard(), ElementsAre("A tap start"));
    ResponderOf<TapResponder>("A")->SetEnabled(true);
    _finger.Tap("A");
    EXPECT_THAT(Heard(), ElementsAre("A tap start", "A tap end"));
}

TEST_F(TapTest, ATouchableThatItsOwnTapSwitchesOffCanBeTappedAgainLater) {
    Open(Processor("TapProcessor"));
    // First() lets the listener act once. Without it the second tap would switch A off as well.
    Find<TappableBehaviour>("A")->OnTapStartObservable().First().Subscribe(this,
                                                                           [this] { Find("A")->SetActive(false); });
    _finger.Tap("A");
    Find("A")->SetActive(true);
    Heard();
    _finger.Tap("A");
    EXPECT_THAT(Heard(), ElementsAre("A tap start", "A tap end"));
}

TEST_F(TapTest, InputGoesOnAfterAListenerThrows) {
    Open(Processor("TapProcessor"));
    Find<TappableBehaviour>("A")->OnTapStartObservable().First().Subscribe(
        this, [] { throw InvalidOperationError("spilt"); });
    _finger.Tap("A");
    // The throw did not come out of Tap but was reported as an error. The second tap shows that
    // the processor was not left stuck.
    EXPECT_TRUE(TookError("spilt"));
    Heard();
    _finger.Tap("A");
    EXPECT_THAT(Heard(), ElementsAre("A tap start", "A tap end"));
}

TEST_F(TapTest, AnExclusiveProcessorKeepsOnlyThePhasesThatItHandles) {
    // The tap processor is listed first and keeps the press to itself, so there is no "A slide".
    // Moves are not among the phases it handles, and so the slide processor hears the finger come
    // over B.
    Open(Processor("TapProcessor", R"("wantsExclusiveControl": true,)") + "," + Processor("SlideProcessor"));
    _finger.Press("A");
    EXPECT_THAT(Heard(), ElementsAre("A tap start", "A tap end"));
    _finger.MoveTo("B").Release();
    EXPECT_THAT(Heard(), ElementsAre("B slide"));

    // With the tap processor gone, the press reaches the slide processor.
    Find<InputController>("Input")->RemoveProcessor<TapProcessor>();
    _finger.Tap("A");
    EXPECT_THAT(Heard(), ElementsAre("A slide"));
}

TEST_F(TapTest, ASlideTouchesWhatItPassesOnceOrOnEveryStep) {
    Open(Processor("SlideProcessor", R"("once": true,)") + "," + Processor("SlideProcessor", R"("isEnabled": false,)"));
    // Coming back to A is silent, as `once` holds for the length of a touch. The tap on B is a new
    // touch, so B is heard a second time.
    _finger.Press("A").SlideTo("B").SlideTo("A").Release().Tap("B");
    EXPECT_THAT(Heard(), ElementsAre("A slide", "B slide", "B slide"));
    EXPECT_TRUE(Find<TouchableBehaviour>("A")->IsTouched());

    for (const Handle<SlideProcessor>& processor : Find<InputController>("Input")->GetProcessors<SlideProcessor>()) {
        // Swaps the two: the one with `once` goes off and the plain one comes on.
        processor->SetEnabled(!processor->IsEnabled());
    }
    // One report for the press and one for each of the two steps, three in all, though the finger
    // never leaves A.
    _finger.Press("A").SlideTo(At(-1.2f, -3), 2).Release();
    EXPECT_THAT(Heard(), ElementsAre("A slide", "A slide", "A slide"));
}

} // namespace

} // namespace Quill::Testing
