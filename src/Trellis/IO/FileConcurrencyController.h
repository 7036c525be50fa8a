#pragma once

#include "Engine/Async/CompletionSource.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Trellis/Fwd.h"

#include <deque>
#include <optional>
#include <string>
#include <unordered_map>

namespace Quill::Trellis {

/// Runs the operations on one path one after another, in the order they came. Other paths do not wait for them.
///
/// The first caller works off the path's queue, beginning inside its call, and later ones wait until that is done.
class FileConcurrencyController : public virtual Object {
public:
    /// One queued piece of work, which is started at most once.
    class FileOperation final : public Object {
    public:
        FileOperation(int operationType, std::string filePath, Function<Task<>()> operation);

        int OperationType() const { return _operationType; }
        const std::string& FilePath() const { return _filePath; }

        /// Starts it on the first call, and gives the same task on every call.
        Task<> ExecuteOnce();

    private:
        Task<> Run();

        int _operationType;
        std::string _filePath;
        Function<Task<>()> _operation;
        Task<> _task;
    };

    struct EnqueueResult {
        /// False when the operation was refused and never runs, or when the wait ran out and it runs later.
        bool Queued = false;
    };

    template <class T>
    struct EnqueueResultOf : EnqueueResult {
        T Result{};
    };

    static constexpr int DefaultTimeout = 1000;

    static void Describe(TypeBuilder<FileConcurrencyController>& type);

    explicit FileConcurrencyController(int timeOut = DefaultTimeout) : _timeOut(timeOut) {}

    /// How many milliseconds a caller waits for its turn; below 1, for ever.
    int Timeout() const { return _timeOut; }

    /// The operation may run after its caller has gone, so it must own what it uses. Its failure ends this task alone.
    template <class T>
    Task<EnqueueResultOf<T>> EnqueueOperationAsync(int operationType, std::string filePath,
                                                   Function<Task<T>()> operation) {
        const Ref<Outcome<T>> outcome = New<Outcome<T>>();
        const auto start = [outcome, operation] { return outcome->task = operation(); };
        const Ref<FileOperation> queued = New<FileOperation>(operationType, filePath, start);
        if (!co_await EnqueueAndWait(queued)) {
            co_return {};
        }
        co_await queued->ExecuteOnce();
        co_return {{.Queued = true}, outcome->task.Result()};
    }

    /// The same without a result. A failure of the operation is logged rather than handed back.
    Task<EnqueueResult> EnqueueOperationAsync(int operationType, std::string filePath, Function<Task<>()> operation);

protected:
    /// What waits on one path. The operation that is running has left it.
    struct FileQueue final : Object {
        std::deque<Ref<FileOperation>> operations;
        /// Present while somebody works the queue off.
        std::optional<CompletionSource<>> drained;
    };

    /// Refuses an operation when the queue already ends with that many of its type.
    virtual bool TryEnqueue(int maxConsecutiveQueued, const Ref<FileOperation>& operation, FileQueue& queue);
    /// Gives true once the queue was worked off, and false when the wait for another caller to do so ran out.
    virtual Task<bool> ProcessQueueAsync(Ref<FileQueue> fileQueue);

private:
    template <class T>
    struct Outcome final : Object {
        Task<T> task;
    };

    Task<bool> EnqueueAndWait(const Ref<FileOperation>& operation);
    Task<bool> WaitForDrain(Task<> drain);

    int _timeOut;
    int _maxConsecutiveQueued = 2;
    std::unordered_map<std::string, Ref<FileQueue>> _fileQueues;
};

} // namespace Quill::Trellis
