/*
 * Runs routines, which belong to a component, and tasks, which stand alone, through waits,
 * failures, cancellation and shutdown. Most tests append to a shared trace and compare it after a
 * number of frames, so both order and frame matter. A shared pointer passed into a coroutine shows
 * whether its frame has been freed: the count falls back to 1 once no frame holds a copy.
 */
#include "Engine/Async/AsyncGate.h"
#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Time/Time.h"
#include "Support/EngineTest.h"

namespace Quill::Testing {

using testing::ElementsAre;

namespace {

// A coroutine's frame copies its parameters, but a copied reference, view or pointer still points
// at something that may be gone after the first wait.
static_assert(!OwnsItsParameters<const std::string&> && !OwnsItsParameters<std::string_view> &&
              !OwnsItsParameters<int*>);
// A member coroutine has its own object as a leading reference parameter, so Component& is let
// through there, while int& behind it is refused.
static_assert(OwnsItsParameters<Component&, std::string, Handle<Object>> && !OwnsItsParameters<Component&, int&>);

/// Goes through every kind of wait, counting the ones it got past.
class Brewer final : public Component {
public:
    // Must equal the number of waits in Brew, as tests both loop up to it and wait for it.
    static constexpr int WaitCount = 5;

    // The return type is a template parameter so that one body runs both as a Routine and as a
    // Task, and the two can be compared at the same wait.
    template <class Coroutine>
    Coroutine Brew(std::shared_ptr<int> passed) {
        co_await NextFrame();
        Pass(*passed);
        co_await WaitSeconds(0.05f);
        Pass(*passed);
        co_await Delay(50);
        Pass(*passed);
        co_await EndOfNextFrame();
        Pass(*passed);
        co_await WaitFrames(2);
        Pass(*passed);
    }

private:
    // Touches the heap through `this`, which the sanitizers would catch if it were gone.
    void Pass(int& passed) { passed = static_cast<int>((_notes += '.').size()); }

    std::string _notes;
};

} // namespace

class AsyncTest : public EngineTest {
protected:
    // The name is taken by value because it is read again after each wait, when the caller's
    // string may be gone.
    Routine Count(std::string name, int steps) {
        for (int step = 0; step < steps; ++step) {
            trace.push_back(name + std::to_string(Time::FrameCount()));
            co_await NextFrame();
        }
    }

    // Awaiting a routine of no steps costs no frame, and StartRoutine runs the new routine up to
    // its first wait before Nest goes on.
    Routine Nest() {
        co_await Count("none", 0);
        co_await Count("inner", 2);
        host->StartRoutine(Count("started", 2));
        co_await Count("after", 2);
    }

    Routine DeactivateMidStep() {
        host->GetObject()->SetActive(false);
        trace.push_back("finished the step");
        co_await NextFrame();
        trace.push_back("went on");
    }

    // Waiting a frame first makes the failure arise in a later step, so it has to travel through
    // the routine awaiting it.
    Routine FailLater() {
        co_await NextFrame();
        throw ArgumentError("Boiled over.");
    }

    Routine AwaitFailure() {
        co_await FailLater();
        trace.push_back("went on");
    }

    // A negative value asks for a failure, thrown after the wait, so tests can choose the frame in
    // which it happens.
    Task<int> ValueAfter(int frames, int value) {
        co_await WaitFrames(frames);
        if (value < 0) {
            throw ArgumentError("Negative " + std::to_string(value));
        }
        co_return value;
    }

    Task<> Record(Task<int> task) { trace.push_back(std::to_string(co_await task)); }

    Task<> WaitFor(Wait wait) { co_await wait; }

    // Never ends by itself, so its wait lasts until its owner is destroyed.
    Routine KeepWaiting(Wait wait) {
        for (;;) {
            co_await wait;
        }
    }

    Handle<Brewer> host = SceneObject::Create("Host")->AddComponent<Brewer>();
    std::vector<std::string> trace;
};

TEST_F(AsyncTest, AnOwnerDestroyedAtEachWaitEndsItsRoutineButNotItsTask) {
    for (int wait = 0; wait < Brewer::WaitCount; ++wait) {
        for (const bool isTask : {false, true}) {
            const auto passed = std::make_shared<int>(0);
            const Handle<Brewer> brewer = SceneObject::Create("Brewer")->AddComponent<Brewer>();
            if (isTask) {
                brewer->Brew<Task<>>(passed);
            } else {
                brewer->StartRoutine(brewer->Brew<Routine>(passed));
            }
            // For wait 0 this holds at once, so the owner dies at the very first wait. Later
            // rounds each get one wait further.
            ASSERT_TRUE(StepUntil([&] { return *passed == wait; }));
            DestroyImmediately(brewer->GetObject());
            Step(20);
            EXPECT_EQ(*passed, isTask ? Brewer::WaitCount : wait);
            // The pointer was copied into the coroutine's frame, so a count of 1 means that the
            // frame is gone, whether it ran to its end or was cut short.
            EXPECT_EQ(passed.use_count(), 1);
        }
    }
}

TEST_F(AsyncTest, AnEndedFrameGoesToTheNextCoroutineOfItsSize) {
    if (!CoroutineFrames::KeepsEndedFrames) {
        GTEST_SKIP() << "The address sanitizer sees each frame as its own.";
    }
    void* small = CoroutineFrames::Allocate(100);
    CoroutineFrames::Release(small, 100);
    // Requests of 100 and 128 bytes share a size class, so the block just released is handed out
    // again; 200 falls outside it. Release is told the size too, as it has to find the class.
    EXPECT_EQ(CoroutineFrames::Allocate(128), small);
    void* other = CoroutineFrames::Allocate(200);
    EXPECT_NE(other, small);
    CoroutineFrames::Release(small, 128);
    CoroutineFrames::Release(other, 200);

    // A routine that awaits a short one over and over runs the same as ever on frames taken back.
    const auto passed = std::make_shared<int>(0);
    for (int round = 0; round < 3; ++round) {
        host->StartRoutine(host->Brew<Routine>(passed));
        // The host's notes keep growing over the rounds, so the count reaches 5, 10 and then 15.
        ASSERT_TRUE(StepUntil([&] { return *passed == Brewer::WaitCount * (round + 1); }));
    }
    EXPECT_EQ(passed.use_count(), 1);
}

TEST_F(AsyncTest, ShuttingDownFreesWorkThatStillWaits) {
    const auto passed = std::make_shared<int>(0);
    // Declared in the test, the source outlives the restart, and its task is still pending when
    // the engine shuts down.
    const CompletionSource<int> never;
    host->Brew<Task<>>(passed);
    host->StartRoutine(host->Brew<Routine>(passed));
    Record(never.GetTask());
    Step(5);
    Restart();
    EXPECT_EQ(passed.use_count(), 1);
    // Completing the source now must not resume the recorder that was freed with the old run, so
    // the trace stays empty.
    never.TrySetResult(1);
    Step();
    EXPECT_TRUE(trace.empty());
}

TEST_F(AsyncTest, RoutinesStepAtOnceThenOnceAFrameInStartOrderEvenWhenDisabled) {
    host->StartRoutine(Nest());
    host->SetEnabled(false);
    Step(5);
    // In frame 2 "inner" ends, "started" takes its first step inside StartRoutine, and Nest moves
    // on to "after". In frame 3 Nest goes first because it was started earlier, so "after3" comes
    // before "started3".
    EXPECT_THAT(trace, ElementsAre("inner0", "inner1", "started2", "after2", "after3", "started3"));
}

TEST_F(AsyncTest, DeactivationLetsTheRunningStepFinishAndStartsNothingMore) {
    // The first step runs inside StartRoutine and deactivates its own host, so the call returns an
    // empty handle although the step ran to its wait.
    EXPECT_FALSE(host->StartRoutine(DeactivateMidStep()));
    EXPECT_FALSE(host->StartRoutine(Count("inactive", 1)));
    // Activating the object again does not revive the routine that was stopped.
    host->GetObject()->SetActive(true);
    Step(2);
    EXPECT_THAT(trace, ElementsAre("finished the step"));
}

TEST_F(AsyncTest, FailuresAreLoggedOnceUnlessSomebodyLooks) {
    host->StartRoutine(AwaitFailure());
    // Nobody keeps or awaits this task, so its failure can only show in the log. The Await below
    // runs the frames in which it and the routine fail.
    ValueAfter(1, -1);
    EXPECT_THROW(Await(ValueAfter(1, -2)), ArgumentError);
    EXPECT_TRUE(TookError("Boiled over. [in Host (Brewer)]"));
    EXPECT_TRUE(TookError("Negative -1"));
    EXPECT_TRUE(trace.empty());
}

TEST_F(AsyncTest, WhenAllKeepsInputOrderAndWaitsForEveryTask) {
    // The second task ends first, yet the results follow the input.
    EXPECT_THAT(Await(WhenAll(std::vector{ValueAfter(3, 1), ValueAfter(1, 2)})), ElementsAre(1, 2));
    const Task<int> slow = ValueAfter(5, 1);
    EXPECT_THROW(Await(WhenAll(std::vector{ValueAfter(1, -1), slow, ValueAfter(2, -2)})), ArgumentError);
    // The first failure comes after one frame, but the exception waits for the slowest task at
    // five.
    EXPECT_TRUE(slow.IsCompleted());
}

TEST_F(AsyncTest, ACompletionSourceNeverResumesInline) {
    const CompletionSource<int> source;
    Record(source.GetTask());
    Record(source.GetTask());
    EXPECT_TRUE(source.TrySetResult(4));
    // The first outcome stands, and later attempts return false.
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_TRUE(trace.empty());
    Step();
    EXPECT_THAT(trace, ElementsAre("4", "4"));
}

TEST_F(AsyncTest, CancellationReachesLinkedSourcesDelaysAndLateRegistrations) {
    const CancellationSource outer;
    const CancellationSource linked = CancellationSource::LinkedTo(outer.Token());
    // This linked source is dropped at once, so cancelling the outer one must cope with a link
    // whose source nobody holds.
    CancellationSource::LinkedTo(outer.Token());
    const Task<> delay = Delay(10'000, linked.Token());
    outer.Cancel();
    // Registered after the cancellation, the callback must still run rather than be lost.
    linked.Token().Register([this] { trace.push_back("late"); });
    Step();
    EXPECT_TRUE(delay.IsCanceled());
    EXPECT_THAT(trace, ElementsAre("late"));
}

TEST_F(AsyncTest, GameTimeWaitsStandStillAtScaleZero) {
    const auto passed = std::make_shared<int>(0);
    Time::SetScale(0.0f);
    host->Brew<Task<>>(passed);
    Await(Delay(500));
    // NextFrame is passed, but WaitSeconds counts game time and holds the task there. Delay
    // ignores the scale, or the Await above would never return.
    EXPECT_EQ(*passed, 1);
}

TEST_F(AsyncTest, OnlyWaitsOnFramesAloneAreTakenForWaitsOnFrames) {
    // The waits on frames come first. Tasks waiting on seconds or on the condition are still
    // waiting after the five steps below and would mix into a later case.
    const std::vector<std::pair<std::string, Wait>> cases = {{"next frame", NextFrame()},
                                                             {"frames", WaitFrames(3)},
                                                             {"end of next frame", EndOfNextFrame()},
                                                             {"seconds", WaitSeconds(0.5f)},
                                                             {"real seconds", WaitRealSeconds(0.5f)},
                                                             {"condition", WaitUntil([] { return false; })}};
    for (const auto& [name, wait] : cases) {
        const bool isFramesAlone = wait.seconds == 0.0 && !wait.condition;
        for (const bool isTask : {false, true}) {
            SCOPED_TRACE(name + (isTask ? " in a task" : " in a routine"));
            // Guards against a leftover from the case before; with nothing waiting the answer is
            // false too.
            ASSERT_FALSE(Global<Scheduler>().AwaitsFramesAlone());
            const Handle<Brewer> brewer = SceneObject::Create("Brewer")->AddComponent<Brewer>();
            if (isTask) {
                WaitFor(wait);
            } else {
                brewer->StartRoutine(KeepWaiting(wait));
            }
            EXPECT_EQ(Global<Scheduler>().AwaitsFramesAlone(), isFramesAlone);
            // A routine that has stopped and a task that has ended wait on nothing.
            DestroyImmediately(brewer->GetObject());
            Step(5);
        }
    }
}

TEST_F(AsyncTest, AGateAdmitsInOrderAndSkipsThoseWhoGaveUp) {
    AsyncGate gate;
    EXPECT_TRUE(gate.Enter().Result());
    const Task<bool> impatient = gate.Enter(100);
    const Task<bool> second = gate.Enter();
    const Task<bool> third = gate.Enter();
    // The impatient one stands at the head of the queue when its 100 ms run out, so Release has to
    // pass over it to reach the second.
    EXPECT_FALSE(Await(impatient));
    gate.Release();
    EXPECT_TRUE(second.Result());
    // One release admits one waiter, so the third stays until the second leaves.
    EXPECT_FALSE(third.IsCompleted());
}

} // namespace Quill::Testing
