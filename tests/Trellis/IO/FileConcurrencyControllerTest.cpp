/*
 * Checks how operations on the same path are queued one after another while other paths run
 * freely. The operations note their start in `started` and then wait for `disk`, so a test can
 * fill the queue first and let everything run by completing `disk` once. After that, operations
 * that start later no longer wait.
 */
#include "Trellis/IO/FileConcurrencyController.h"

#include "Support/EngineTest.h"

namespace Quill::Trellis {
namespace {

class FileConcurrencyControllerTest : public Testing::EngineTest {
protected:
    using Answer = Task<FileConcurrencyController::EnqueueResultOf<char>>;

    /// An operation of the type `name`, which notes its start and ends once `disk` has. '!' fails.
    Answer Enqueue(char name, const std::string& path = "a") {
        return queue->EnqueueOperationAsync<char>(name, path, [this, name] { return Work(name); });
    }

    Task<char> Work(char name) {
        started += name;
        co_await disk.GetTask();
        if (name == '!') {
            throw IOError("broken");
        }
        co_return name;
    }

    Ref<FileConcurrencyController> queue = New<FileConcurrencyController>();
    CompletionSource<> disk;
    std::string started;
};

TEST_F(FileConcurrencyControllerTest, OnePathRunsInOrderAndRefusesAThirdWaitingOfAKind) {
    std::vector<Answer> answers;
    // The first s starts at once, two more wait and the fourth is refused. The L ends that run of
    // s, so two more are taken after it and the last is refused, though the earlier two still
    // wait.
    for (const char name : std::string("ssssLsss")) {
        answers.push_back(Enqueue(name));
    }
    Enqueue('x', "b");
    EXPECT_EQ(started, "sx");

    disk.TrySetResult();
    std::string results;
    for (const auto& answer : Await(WhenAll(answers))) {
        results += answer.Queued ? answer.Result : '-';
    }
    EXPECT_EQ(results, "sss-Lss-");
    EXPECT_EQ(started, "sxssLss");
}

TEST_F(FileConcurrencyControllerTest, AFailureReachesOnlyItsOwnCaller) {
    const Answer before = Enqueue('s');
    const Answer failing = Enqueue('!');
    const Answer after = Enqueue('L');
    disk.TrySetResult();
    EXPECT_EQ(Await(before).Result, 's');
    EXPECT_THROW(Await(failing), IOError);
    EXPECT_EQ(Await(after).Result, 'L');

    // The answer of this overload says only that the operation was queued. Its failure has no
    // caller to reach, so it turns up in the log after a step.
    EXPECT_TRUE(Await(queue->EnqueueOperationAsync(0, "a", [this] { return Work('!'); })).Queued);
    Step();
    EXPECT_TRUE(TookError("broken"));
}

TEST_F(FileConcurrencyControllerTest, ACallerGivesUpButItsOperationStillRuns) {
    Enqueue('s');
    const Answer impatient = Enqueue('L');
    // The first queue is given up with an L still waiting in it. The new one gets 0 as its limit,
    // which means that its callers wait without end, while the default gives up between 0.9 and
    // 1.1 seconds.
    queue = New<FileConcurrencyController>(0);
    Enqueue('s');
    const Answer patient = Enqueue('L');
    StepSeconds(0.9f);
    EXPECT_FALSE(impatient.IsCompleted());
    StepSeconds(0.2f);
    EXPECT_FALSE(impatient.Result().Queued);

    disk.TrySetResult();
    EXPECT_TRUE(Await(patient).Queued);
    // Both L operations have run, including the one whose caller was told that it was not queued.
    EXPECT_EQ(started, "ssLL");
}

} // namespace
} // namespace Quill::Trellis
