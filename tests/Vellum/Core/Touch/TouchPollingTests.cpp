/*
 * Checks which hooks TouchBehaviour calls in a frame, and in what order. A recording subclass
 * writes down each call with its finger ids, InputFeed supplies made-up fingers, and Step() runs
 * the frame in which they are polled. Calls for single fingers come first, then one list for each
 * phase.
 */
#include "Engine/Core/Strings/Format.h"
#include "Engine/Input/InputFeed.h"
#include "Support/EngineTest.h"
#include "Vellum/Core/Touch/TouchBehaviour.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Quill::Testing {

/// Notes each call that the polling makes, with the fingers that it is given.
class PhaseRecorder final : public Vellum::TouchBehaviour {
public:
    // Open to the fixture, which takes the notes out and leaves the list empty.
    std::vector<std::string> heard;

protected:
    // Calls for one finger are noted in lower case and calls with a list with a capital, so that
    // one sequence of notes can tell them apart.
    void TouchBegan(const Touch& touch) override { NoteOne("began", touch); }
    void TouchMoved(const Touch& touch) override { NoteOne("moved", touch); }
    void TouchStationary(const Touch& touch) override { NoteOne("stationary", touch); }
    void TouchEnded(const Touch& touch) override { NoteOne("ended", touch); }
    void TouchCanceled(const Touch& touch) override { NoteOne("canceled", touch); }
    void TouchesBegan(const std::vector<Touch>& touches) override { NoteAll("Began", touches); }
    void TouchesMoved(const std::vector<Touch>& touches) override { NoteAll("Moved", touches); }
    void TouchesStationary(const std::vector<Touch>& touches) override { NoteAll("Stationary", touches); }
    void TouchesEnded(const std::vector<Touch>& touches) override { NoteAll("Ended", touches); }
    void TouchesCanceled(const std::vector<Touch>& touches) override { NoteAll("Canceled", touches); }

private:
    void NoteOne(const char* phase, const Touch& touch) { heard.push_back(Format("{0} {1}", phase, touch.fingerId)); }

    // A phase without fingers leaves its bare name, such as "Stationary", while two fingers give
    // "Moved 0 1".
    void NoteAll(const char* phase, const std::vector<Touch>& touches) {
        std::string text = phase;
        for (const Touch& touch : touches) {
            text += Format(" {0}", touch.fingerId);
        }
        heard.push_back(text);
    }
};

// The scene below names the component as text, so the type has to be registered to be found.
QUILL_REGISTER(PhaseRecorder, Vellum::TouchBehaviour);

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TouchPollingTest : public EngineTest {
protected:
    void SetUp() override {
        LoadScene(R"({"/Input": {"PhaseRecorder": {"enableMultiTouch": true}}})");
        _recorder = Find<PhaseRecorder>("Input");
        _recorder->ObserveTouches();
        Step();
        // Drops whatever the first frame noted, so that tests start from an empty list.
        Heard();
    }

    std::vector<std::string> Heard() { return std::exchange(_recorder->heard, {}); }

    Handle<PhaseRecorder> _recorder;
};

TEST_F(TouchPollingTest, EachFingerIsHeardByItselfAndThenEveryPhaseAsAList) {
    Step();
    EXPECT_THAT(Heard(), IsEmpty()) << "Nothing touched and no button: no call at all.";

    InputFeed::PressFinger(0, Vec2(10, 10));
    Step();
    // As soon as one finger is down, each of the five lists is delivered, even the four that are
    // empty, and in this fixed order.
    EXPECT_THAT(Heard(), ElementsAre("began 0", "Began 0", "Stationary", "Moved", "Canceled", "Ended"));

    InputFeed::MoveFinger(0, Vec2(20, 10));
    InputFeed::PressFinger(1, Vec2(50, 50));
    Step();
    // The single calls follow the fingers, 0 before 1, whatever their phase. The lists follow the
    // phases, so finger 1 comes first there.
    EXPECT_THAT(Heard(), ElementsAre("moved 0", "began 1", "Began 1", "Stationary", "Moved 0", "Canceled", "Ended"));

    // Stopping reports the fingers of the last frame as cancelled, resting ones first, without a call for each.
    InputFeed::ReleaseFinger(1);
    // In this frame finger 1 lifts and finger 0 rests. Its notes are dropped, but it settles what
    // the stop has to report: finger 0 in the list of resting ones, and an empty second list.
    Step();
    Heard();
    _recorder->StopObservingTouches();
    EXPECT_THAT(Heard(), ElementsAre("Canceled 0", "Canceled"));
    // Finger 0 is still down and moves, yet after the stop not even empty lists arrive.
    InputFeed::MoveFinger(0, Vec2(30, 10));
    Step();
    EXPECT_THAT(Heard(), IsEmpty());
}

} // namespace

} // namespace Quill::Testing
