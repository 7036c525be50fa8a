#pragma once

#include "Engine/Async/Wait.h"

#include <exception>
#include <optional>
#include <vector>

namespace Quill::Engine {

enum class TaskStatus { Running, Succeeded, Faulted, Canceled };

/// What a task, its coroutine and its awaiters share. A failure that nobody looked at is logged when it goes.
class TaskState : public Counted {
public:
    ~TaskState() override;

    TaskStatus Status() const { return _status; }
    std::exception_ptr ObserveError();
    /// Throws unless it has succeeded.
    void RequireSuccess();

    /// Ends it: with success when `error` is null, as cancelled for a `CanceledError`.
    void Complete(std::exception_ptr error, const Object* source = nullptr);
    void OnCompleted(Action<> continuation);
    void Resume();
    /// Says that it will never complete.
    void Abandon();

    /// Whether continuations wait for the frame's task phase rather than running inside `Complete`.
    bool postsContinuations = false;
    std::coroutine_handle<> coroutine;

private:
    TaskStatus _status = TaskStatus::Running;
    std::exception_ptr _error;
    std::string _errorSource;
    bool _isErrorObserved = false;
    std::vector<Action<>> _continuations;
};

template <class T>
struct TaskStateOf final : TaskState {
    std::optional<T> result;
};

template <class T = void>
class Task;

/// Work that starts at once and goes on over later frames, on the main thread. Copies share it, and any number of
/// callers may await it or none. It does not die with its object: after a wait, test `IsAlive()`.
template <>
class Task<void> {
public:
    /// No task at all; it tests false.
    Task() = default;
    explicit Task(TaskState* state) : _state(state) {}

    explicit operator bool() const { return static_cast<bool>(_state); }
    bool operator==(const Task&) const = default;

    TaskStatus Status() const { return State().Status(); }
    bool IsCompleted() const { return Status() != TaskStatus::Running; }
    bool IsSucceeded() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    /// What it ended with, or null. Asking makes the failure the caller's business, so it is not logged.
    std::exception_ptr Error() const { return State().ObserveError(); }

    /// Throws what it ended with, or `InvalidOperationError` while it runs.
    void Result() const { State().RequireSuccess(); }

    /// Runs `continuation` when the task has ended in any way; at once if it already has.
    void OnCompleted(Action<> continuation) const { State().OnCompleted(std::move(continuation)); }

    /// A task that succeeds when this one has ended in any way.
    Task IgnoringErrors() const;

    bool await_ready() const { return IsCompleted(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const {
        coroutine.promise().Suspend(*this);
    }
    void await_resume() const { Result(); }

protected:
    TaskState& State() const;

private:
    CountedPointer<TaskState> _state;
};

/// A task with a result. It converts to `Task<>`.
template <class T>
class Task : public Task<> {
public:
    Task() = default;
    explicit Task(TaskStateOf<T>* state) : Task<>(state) {}

    T Result() const {
        State().RequireSuccess();
        return *static_cast<TaskStateOf<T>&>(State()).result;
    }

    T await_resume() const { return Result(); }
};

class TaskPromiseBase : public CoroutineOwner {
public:
    using CoroutineOwner::CoroutineOwner;
    ~TaskPromiseBase();

    /// Destroys every task that is still waiting. Part of shutting down.
    static void AbandonAll();

    std::suspend_never initial_suspend() { return {}; }
    std::suspend_never final_suspend() noexcept;
    void unhandled_exception() { _error = std::current_exception(); }

    void Suspend(const Wait& wait);
    void Suspend(const Task<>& task);

protected:
    void Begin(TaskState* state, std::coroutine_handle<> coroutine);

    CountedPointer<TaskState> _state;

private:
    std::exception_ptr _error;
    TaskPromiseBase* _older = nullptr;
    TaskPromiseBase* _younger = nullptr;
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    using TaskPromiseBase::TaskPromiseBase;

    Task<T> get_return_object() {
        auto* state = new TaskStateOf<T>();
        Begin(state, std::coroutine_handle<TaskPromise>::from_promise(*this));
        return Task<T>(state);
    }

    void return_value(T value) { static_cast<TaskStateOf<T>*>(_state.Get())->result.emplace(std::move(value)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    using TaskPromiseBase::TaskPromiseBase;

    Task<> get_return_object();
    void return_void() {}
};

} // namespace Quill::Engine

template <class T, class... Parameters>
struct std::coroutine_traits<Quill::Engine::Task<T>, Parameters...>
    : Quill::Engine::CheckedCoroutineTraits<Quill::Engine::TaskPromise<T>, Parameters...> {};

namespace Quill::Engine {

Task<> CompletedTask();

template <class T>
Task<T> CompletedTask(T result) {
    co_return result;
}

/// Waits for every task, then fails with the first failure in the order given, if there is one.
Task<> WhenAll(std::vector<Task<>> tasks);

/// The same, with the results in the order given.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    co_await WhenAll(std::vector<Task<>>(tasks.begin(), tasks.end()));
    std::vector<T> results;
    for (const Task<T>& task : tasks) {
        results.push_back(task.Result());
    }
    co_return results;
}

/// Completes with the position of the first task to end, however it ends.
Task<int> WhenAny(std::vector<Task<>> tasks);

} // namespace Quill::Engine
