/*
 * Follows a wrapped routine through its states and checks how tasks behave when they are run as
 * routines. The fixture provides a host behaviour, a routine that counts its steps between waits,
 * and a list of the state changes a wrapper announces. Tests advance frames by hand, so both the
 * step count and the state list are exact.
 */
#include "Trellis/Core/CoroutineWrapper.h"

#include "Engine/Async/CompletionSource.h"
#include "Support/EngineTest.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/Core/TaskExtensions.h"

namespace Quill::Trellis {

namespace {

using enum CoroutineState;

class CoroutineWrapperTest : public Testing::EngineTest {
protected:
    CoroutineWrapperTest() {
        LoadScene(R"({"/Host": {"BaseBehaviour": {}}})");
        host = Find<BaseBehaviour>("Host");
    }

    // The count goes up before it is compared, so the last step ends the routine without a wait.
    // With 3, steps becomes 1 and waits, becomes 2 and waits, then becomes 3 and finishes.
    Routine CountEveryOtherFrame(int count) {
        while (++steps < count) {
            co_await WaitFrames(2);
        }
    }

    Ref<CoroutineWrapper> Watched(Routine routine) {
        // With false the wrapper does not start itself, which leaves time to subscribe before the
        // first change of state.
        const Ref<CoroutineWrapper> wrapper = New<CoroutineWrapper>(host, std::move(routine), false);
        wrapper->OnStateChanged().Subscribe(
            this, [this](const Handle<CoroutineWrapper>&, CoroutineState state) { states.push_back(state); });
        return wrapper;
    }

    Handle<BaseBehaviour> host;
    int steps = 0;
    std::vector<CoroutineState> states;
};

TEST_F(CoroutineWrapperTest, HonoursWaitsAndPauses) {
    const Ref<CoroutineWrapper> wrapper = Watched(CountEveryOtherFrame(3));
    // Stopping before the start and starting twice leave no mark: the list below begins with a
    // single Running.
    wrapper->Stop();
    wrapper->Start();
    wrapper->Start();
    Step(3);
    EXPECT_EQ(steps, 2);
    wrapper->Pause();
    // Paused frames do not move the routine on, though the single step after Resume is enough to
    // finish it.
    Step(5);
    EXPECT_EQ(steps, 2);
    wrapper->Resume();
    Step();
    EXPECT_THAT(states, testing::ElementsAre(Running, Paused, Running, Finished));
}

TEST_F(CoroutineWrapperTest, StopFinishesAtTheNextStep) {
    const Ref<CoroutineWrapper> wrapper = Watched(CountEveryOtherFrame(9));
    wrapper->Start();
    wrapper->Stop();
    // The state changes at once, but Finished is announced only with a later step, and the routine
    // gets no further than its first wait.
    EXPECT_EQ(wrapper->State(), Terminated);
    Step(2);
    EXPECT_EQ(steps, 1);
    EXPECT_THAT(states, testing::ElementsAre(Running, Terminated, Finished));
    // An empty routine that starts itself is finished as soon as it is constructed.
    EXPECT_EQ(New<CoroutineWrapper>(host, Routine(), true)->State(), Finished);
}

TEST_F(CoroutineWrapperTest, TasksReportFailureButNotCancellation) {
    const CompletionSource<> failing;
    const CompletionSource<> canceled;
    const CompletionSource<int> answering;
    host->StartRoutine(TaskExtensions::AsIEnumerator(failing.GetTask()));
    const RoutineHandle quiet = host->StartRoutine(TaskExtensions::AsIEnumerator(canceled.GetTask()));
    host->StartRoutine(TaskExtensions::AsIEnumerator(answering.GetTask(), [this](int result) { steps = result; }));
    // The failing task is now watched twice, by a routine and by Continue, and each watcher logs
    // "spilt". The canceled one is watched the same way and logs nothing.
    TaskExtensions::Continue(failing.GetTask());
    TaskExtensions::Continue(canceled.GetTask());

    failing.TrySetError(std::make_exception_ptr(IOError("spilt")));
    canceled.TrySetCanceled();
    answering.TrySetResult(7);
    Step(3);

    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("spilt"), testing::HasSubstr("spilt")));
    EXPECT_FALSE(quiet.IsRunning());
    EXPECT_EQ(steps, 7);
}

} // namespace

} // namespace Quill::Trellis
