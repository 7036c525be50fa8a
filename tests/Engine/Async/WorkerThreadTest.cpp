#include "Engine/Async/WorkerThread.h"
#include "Support/EngineTest.h"

#include <chrono>
#include <future>
#include <latch>
#include <thread>

namespace Quill::Testing {

namespace {

/// Made and let go of on the worker thread, which must delete it there rather than leave it to the main thread's
/// end of frame.
class Scrap final : public Object {
public:
    explicit Scrap(std::atomic<int>& deleted) : _deleted(deleted) {}
    ~Scrap() override { ++_deleted; }

private:
    std::atomic<int>& _deleted;
};

} // namespace

class WorkerThreadTest : public EngineTest {
protected:
    /// Work that goes from job to job, as a save does.
    Task<> TwoSteps(std::shared_ptr<std::string> trace) {
        trace->append(std::to_string(co_await RunOnWorkerThreadFor<int>([] { return 1; })));
        trace->append(std::to_string(co_await RunOnWorkerThreadFor<int>([] { return 2; })));
    }

    /// Gives a job in the routines' phase of two frames running, and stays until the worker has done the second, so
    /// that it is done before that frame's task phase, in which the first is handed back, as quick saves on a fast
    /// disk are.
    Routine GiveTwoQuickJobs(std::shared_ptr<Task<int>> first, std::shared_ptr<Task<int>> second) {
        co_await NextFrame();
        *first = RunOnWorkerThreadFor<int>([] { return 1; });
        co_await NextFrame();
        *second = RunOnWorkerThreadFor<int>([] { return 2; });
        WaitForWorkerThread();
    }

    Task<> Resume(Task<int> task) {
        const int result = co_await task;
        trace += "resumed with " + std::to_string(result) + (std::this_thread::get_id() == _main ? " on main;" : ";");
    }

    std::string trace;

private:
    std::thread::id _main = std::this_thread::get_id();
};

TEST_F(WorkerThreadTest, AJobRunsOffTheMainThreadAndIsHandedBackInATaskPhase) {
    std::latch gate(1);
    std::thread::id worker;
    const Task<int> task = RunOnWorkerThreadFor<int>([&gate, &worker] {
        gate.wait();
        worker = std::this_thread::get_id();
        return 42;
    });
    Resume(task);
    Step(3);
    EXPECT_FALSE(task.IsCompleted()) << "The frames go on while the job waits.";

    gate.count_down();
    WaitForWorkerThread();
    EXPECT_FALSE(task.IsCompleted()) << "Done is not handed back until a frame's task phase.";
    EXPECT_EQ(trace, "");
    Step();
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(trace, "resumed with 42 on main;");
    EXPECT_NE(worker, std::this_thread::get_id());
}

TEST_F(WorkerThreadTest, AJobDoneWithinTheFrameThatGaveItIsHandedBackInTheNextHoweverFastTheWorkerIs) {
    const auto first = std::make_shared<Task<int>>();
    const auto second = std::make_shared<Task<int>>();
    SceneObject::Create("Host")->AddComponent<Component>()->StartRoutine(GiveTwoQuickJobs(first, second));
    Step(2);
    EXPECT_EQ(first->Result(), 1);
    EXPECT_FALSE(second->IsCompleted()) << "The frame in which a job ends must not hang on the worker's speed.";
    Step();
    EXPECT_EQ(second->Result(), 2);
}

TEST_F(WorkerThreadTest, JobsRunInTheOrderGivenAndAFailureAndItsLogReachTheMainThread) {
    std::string order;
    const Task<int> first = RunOnWorkerThreadFor<int>([&order] {
        order += "first;";
        return 1;
    });
    const Task<int> failing = RunOnWorkerThreadFor<int>([&order]() -> int {
        order += "failing;";
        Log::Error("The cauldron cracked.");
        throw ArgumentError("Boiled over.");
    });
    WaitForWorkerThread();
    EXPECT_TRUE(TakeErrors().empty()) << "A job's log waits for its hand-back.";
    Step();
    EXPECT_EQ(order, "first;failing;");
    EXPECT_EQ(first.Result(), 1);
    EXPECT_THROW(failing.Result(), ArgumentError);
    EXPECT_TRUE(TookError("The cauldron cracked."));
}

// A disk that holds one call for seconds holds up the lane of files alone: a job of the drawings' lane given after it
// is run and handed back while the frames go on.
TEST_F(WorkerThreadTest, AJobOfTheDrawingsLaneIsHandedBackWhileAFileJobIsHeld) {
    std::promise<void> release;
    // Held for ten seconds at most, so that one thread for both lanes shows as a failure rather than a hang.
    const Task<int> held = RunOnWorkerThreadFor<int>([disk = release.get_future().share()] {
        disk.wait_for(std::chrono::seconds(10));
        return 1;
    });
    const Task<int> drawing = RunOnWorkerThreadFor<int>([] { return 2; }, WorkerLane::Drawings);
    WaitForWorkerThread(WorkerLane::Drawings);
    Step();
    EXPECT_EQ(drawing.Result(), 2);
    EXPECT_FALSE(held.IsCompleted()) << "the drawing waited for the held file job";

    release.set_value();
    WaitForWorkerThread();
    Step();
    EXPECT_EQ(held.Result(), 1);
}

TEST_F(WorkerThreadTest, ObjectsThatAJobLetsGoOfAreDeletedOnItsThread) {
    std::atomic<int> deleted = 0;
    const Task<int> task = RunOnWorkerThreadFor<int>([&deleted] {
        const Ref<Scrap> scrap = New<Scrap>(deleted);
        return 0;
    });
    WaitForWorkerThread();
    EXPECT_EQ(deleted, 1) << "The main thread's end of frame never sees it.";
    Step();
    EXPECT_TRUE(task.IsSucceeded());
}

TEST_F(WorkerThreadTest, TheApplicationFinishesEveryJobAndWhatItsHandBackGivesBeforeItEnds) {
    const auto trace = std::make_shared<std::string>();
    TwoSteps(trace);
    TwoSteps(trace);
    Restart();
    EXPECT_EQ(*trace, "1122") << "Each second job is given only when the first is handed back.";
}

} // namespace Quill::Testing
