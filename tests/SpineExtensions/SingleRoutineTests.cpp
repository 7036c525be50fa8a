/*
 * Tests a holder that runs one routine at a time and calls back when it cancels, by a string of
 * typed letters and bars.
 */
#include "SpineExtensions/SingleRoutine.h"

#include "Engine/Async/Wait.h"
#include "Engine/Scene/Transform.h"
#include "Support/EngineTest.h"

namespace Quill::Testing {
namespace {

class SingleRoutineTest : public EngineTest {
protected:
    Routine Type(char letter) {
        _typed += letter;
        co_await NextFrame();
        _typed += letter;
    }

    std::string _typed;
};

TEST_F(SingleRoutineTest, EveryStartButTheFirstCancelsAndCallsBackEvenAfterTheRoutineEnded) {
    LoadScene(R"({"/Host": {}})");
    SpineExtensions::SingleRoutine routine(Find<Transform>("Host"), [this] { _typed += '|'; });
    routine.Cancel(false);
    routine.Start(Type('a'));
    routine.Start(Type('b'));
    Step(2);
    routine.Start(Type('c'));
    routine.Cancel(false);
    routine.Cancel(false);
    Step(2);
    // The second "c" is missing because Cancel(false) stopped that routine, with one bar; the
    // repeated call finds nothing to cancel and stays silent. Cancel(true) adds a bar even then.
    EXPECT_EQ(_typed, "a|bb|c|");
    routine.Cancel(true);
    EXPECT_EQ(_typed, "a|bb|c||");
}

} // namespace
} // namespace Quill::Testing
