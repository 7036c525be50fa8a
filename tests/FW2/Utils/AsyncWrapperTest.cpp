/*
 * Checks how a wrapped operation ends when it completes, is cancelled or fails to start. The
 * fixture's operation keeps its completion source, so that a test can finish it by hand, and notes
 * in a shared text which undoing ran.
 */
#include "FW2/Utils/AsyncWrapper.h"

#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

class AsyncWrapperTest : public Testing::EngineTest {
protected:
    Task<int> StartOperation() {
        const auto start = [this](const CompletionSource<int>& source, const AsyncWrapper::SetDispose& setDispose) {
            operation = source;
            // Two undoings are set in a row so that the tests can tell that the second replaces
            // the first: only "second " is ever expected.
            setDispose([this] { undone += "first "; });
            setDispose([this] { undone += "second "; });
            // The failure comes after the undoings are set, so there is something to undo when the
            // start throws.
            if (failsToStart) {
                throw IOError("no service");
            }
        };
        return AsyncWrapper::Wrap<int>(start, cancellation.Token());
    }

    CancellationSource cancellation;
    CompletionSource<int> operation;
    bool failsToStart = false;
    std::string undone;
};

TEST_F(AsyncWrapperTest, CompletedOperationIsNotUndone) {
    const Task<int> task = StartOperation();
    operation.TrySetResult(3);
    cancellation.Cancel();
    EXPECT_EQ(Await(task), 3);
    EXPECT_EQ(undone, "");
}

TEST_F(AsyncWrapperTest, CancellingRunsTheLatestUndoing) {
    const Task<int> task = StartOperation();
    cancellation.Cancel();
    // The result comes after the cancelling and must not win over it.
    operation.TrySetResult(3);
    EXPECT_THROW(Await(task), CanceledError);
    EXPECT_EQ(undone, "second ");
}

TEST_F(AsyncWrapperTest, FailureToStartReachesTheAwaiter) {
    failsToStart = true;
    const Task<int> task = StartOperation();
    cancellation.Cancel();
    EXPECT_THROW(Await(task), IOError);
    // The undoing runs once in all, although the start failed and the token was cancelled as well.
    EXPECT_EQ(undone, "second ");
}

TEST_F(AsyncWrapperTest, OperationStartsEvenWhenAlreadyCancelled) {
    cancellation.Cancel();
    bool hasStarted = false;
    const Task<> task =
        AsyncWrapper::Wrap<void>([&](const CompletionSource<>&) { hasStarted = true; }, cancellation.Token());
    EXPECT_TRUE(hasStarted);
    EXPECT_THROW(Await(task), CanceledError);
}

} // namespace

} // namespace Quill::FW2
