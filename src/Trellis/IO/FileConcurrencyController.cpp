/*
 * Keeps operations on the same path from overlapping by giving each path a queue. A new operation
 * is admitted or refused by what the queue ends with; its caller then either works the queue off
 * or waits for the caller already doing so, and `drained` tells which. The queues have no lock, so
 * calls belong on one thread.
 */
#include "Trellis/IO/FileConcurrencyController.h"

#include "Engine/Async/Cancellation.h"

#include <utility>

namespace Quill::Trellis {

QUILL_REGISTER(FileConcurrencyController, Object);

FileConcurrencyController::FileOperation::FileOperation(int operationType, std::string filePath,
                                                        Function<Task<>()> operation)
    : _operationType(operationType), _filePath(std::move(filePath)), _operation(std::move(operation)) {}

Task<> FileConcurrencyController::FileOperation::ExecuteOnce() {
    // The task is kept, so the queue can run the operation and its caller can await it afterwards
    // for the failure, without a second run.
    if (!_task) {
        _task = Run();
    }
    return _task;
}

Task<> FileConcurrencyController::FileOperation::Run() {
    // Being a coroutine, this also catches in its task what the operation throws before it has
    // given a task of its own.
    co_await _operation();
}

void FileConcurrencyController::Describe(TypeBuilder<FileConcurrencyController>& type) {
    type.Field<&FileConcurrencyController::_timeOut>("timeOut")
        .Field<&FileConcurrencyController::_maxConsecutiveQueued>("maxConsecutiveQueued");
}

Task<FileConcurrencyController::EnqueueResult>
FileConcurrencyController::EnqueueOperationAsync(int operationType, std::string filePath,
                                                 Function<Task<>()> operation) {
    co_return {.Queued = co_await EnqueueAndWait(New<FileOperation>(operationType, filePath, operation))};
}

bool FileConcurrencyController::TryEnqueue(int maxConsecutiveQueued, const Ref<FileOperation>& operation,
                                           FileQueue& queue) {
    int run = 0;
    for (const Ref<FileOperation>& queued : queue.operations) {
        // Only the unbroken run at the end counts. With a limit of 2, a third A is refused after
        // B, A, A, but admitted after A, A, B, where the run is back at 0.
        run = queued->OperationType() == operation->OperationType() ? run + 1 : 0;
    }
    if (run >= maxConsecutiveQueued) {
        return false;
    }
    queue.operations.push_back(operation);
    return true;
}

Task<bool> FileConcurrencyController::ProcessQueueAsync(Ref<FileQueue> fileQueue) {
    if (fileQueue->drained) {
        co_return co_await WaitForDrain(fileQueue->drained->GetTask());
    }
    // Set before the first wait, so that a call arriving while an operation runs joins as a waiter
    // and does not start a second loop.
    fileQueue->drained.emplace();
    // Looked at anew after each operation, so those added meanwhile are worked off here too.
    while (!fileQueue->operations.empty()) {
        const Ref<FileOperation> operation = fileQueue->operations.front();
        fileQueue->operations.pop_front();
        // Waits without looking at a failure: that is for the operation's own caller, or else for the log.
        co_await WhenAny({operation->ExecuteOnce()});
    }
    // The path is free at once, not when the waiters wake: a save made just before quitting must not be left waiting.
    std::exchange(fileQueue->drained, std::nullopt)->TrySetResult();
    co_return true;
}

Task<bool> FileConcurrencyController::EnqueueAndWait(const Ref<FileOperation>& operation) {
    // The entry stays in the map once drained, and later operations on the path use the same
    // queue.
    Ref<FileQueue>& queue = _fileQueues[operation->FilePath()];
    if (!queue) {
        queue = New<FileQueue>();
    }
    if (!TryEnqueue(_maxConsecutiveQueued, operation, *queue)) {
        return CompletedTask(false);
    }
    return ProcessQueueAsync(queue);
}

Task<bool> FileConcurrencyController::WaitForDrain(Task<> drain) {
    if (_timeOut < 1) {
        co_await drain;
    } else {
        co_await WhenAny({drain, Delay(_timeOut)});
    }
    // Either task may have ended the wait, so the drain itself is asked. After a timeout the
    // operation stays queued.
    co_return drain.IsCompleted();
}

} // namespace Quill::Trellis
