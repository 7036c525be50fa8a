/*
 * Ties each coroutine to a counted TaskState that can outlive its frame. Begin records the handle
 * and lists the promise, Suspend arranges for the state to resume it, and final_suspend completes
 * the state just before the frame frees itself. Waiters reach the coroutine through the state, so
 * a wake-up that comes after the frame is gone does nothing. The list headed by youngestTask lets
 * AbandonAll find every unfinished coroutine.
 */
#include "Engine/Async/Task.h"

#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"

namespace Quill::Engine {

namespace {

// The head of the list of unfinished coroutines. Shutting down empties it.
TaskPromiseBase* youngestTask = nullptr;

// The type of a stored exception shows only when it is rethrown, so it is thrown and caught here
// to tell cancellation from failure.
TaskStatus StatusAfter(std::exception_ptr error) {
    if (!error) {
        return TaskStatus::Succeeded;
    }
    try {
        std::rethrow_exception(error);
    } catch (const CanceledError&) {
        return TaskStatus::Canceled;
    } catch (...) {
        return TaskStatus::Faulted;
    }
}

} // namespace

TaskState::~TaskState() {
    // Cancelled tasks go without a log entry, whether or not their error was looked at.
    if (_status == TaskStatus::Faulted && !_isErrorObserved) {
        Log::Error("Unhandled failure of a task: " + MessageOf(_error) + _errorSource);
    }
}

std::exception_ptr TaskState::ObserveError() {
    // Asking while the task still runs does not count, so a later failure is still logged.
    _isErrorObserved = _status != TaskStatus::Running;
    return _error;
}

void TaskState::RequireSuccess() {
    if (_status == TaskStatus::Running) {
        throw InvalidOperationError("The task has not completed.");
    }
    if (_error) {
        std::rethrow_exception(ObserveError());
    }
}

void TaskState::Complete(std::exception_ptr error, const Object* source) {
    // A continuation may drop the last reference to this state.
    const CountedPointer<TaskState> keepAlive(this);
    _status = StatusAfter(error);
    _error = error;
    if (error && source) {
        _errorSource = " [in " + source->ToString() + "]";
    }
    // The status is already set and the list taken out, so a continuation added from inside this
    // loop runs at once instead of changing the list.
    for (const Action<>& continuation : std::exchange(_continuations, {})) {
        if (postsContinuations) {
            Global<Scheduler>().Post(continuation);
        } else {
            LogFailureOf(source, continuation);
        }
    }
}

void TaskState::OnCompleted(Action<> continuation) {
    if (_status == TaskStatus::Running) {
        _continuations.push_back(std::move(continuation));
    } else {
        continuation();
    }
}

void TaskState::Resume() {
    if (coroutine) {
        coroutine.resume();
    }
}

void TaskState::Abandon() {
    // They may hold this very state, and will never run.
    _continuations.clear();
}

Task<> Task<>::IgnoringErrors() const {
    const CountedPointer<TaskState> ended(new TaskState());
    OnCompleted([task = *this, ended] {
        // Asking for the error marks it as observed, which keeps it out of the log.
        task.Error();
        ended->Complete(nullptr);
    });
    return Task(ended.Get());
}

TaskState& Task<>::State() const {
    if (!_state) {
        ThrowNullReference();
    }
    return *_state.Get();
}

TaskPromiseBase::~TaskPromiseBase() {
    if (!_state) {
        return;
    }
    // Waits still queued hold the state, and Resume must find no handle once the frame is gone.
    _state->coroutine = nullptr;
    _state->Abandon();
    (_younger ? _younger->_older : youngestTask) = _older;
    if (_older) {
        _older->_younger = _younger;
    }
}

void TaskPromiseBase::AbandonAll() {
    while (youngestTask) {
        // Destroying the frame runs the promise's destructor, which moves youngestTask on to the
        // next older one; that is what ends the loop.
        std::exchange(youngestTask->_state->coroutine, nullptr).destroy();
    }
}

std::suspend_never TaskPromiseBase::final_suspend() noexcept {
    _state->Complete(_error, _owner.Get());
    return {};
}

void TaskPromiseBase::Suspend(const Wait& wait) {
    Global<Scheduler>().After(wait, [state = _state] { state->Resume(); });
}

void TaskPromiseBase::Suspend(const Task<>& task) {
    task.OnCompleted([state = _state] { state->Resume(); });
}

void TaskPromiseBase::Begin(TaskState* state, std::coroutine_handle<> coroutine) {
    _state = CountedPointer<TaskState>(state);
    state->coroutine = coroutine;
    // The newest goes at the head. After A and then B begin, B is youngestTask and its _older is
    // A; if A ends first, its destructor sets B's _older to null.
    _older = std::exchange(youngestTask, this);
    if (_older) {
        _older->_younger = this;
    }
}

Task<> TaskPromise<void>::get_return_object() {
    Begin(new TaskState(), std::coroutine_handle<TaskPromise>::from_promise(*this));
    return Task<>(_state.Get());
}

Task<> CompletedTask() {
    co_return;
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (const Task<>& task : tasks) {
        // Waits for this task even if an earlier one failed. It also marks each failure as
        // observed, so those not rethrown below are not logged.
        co_await task.IgnoringErrors();
    }
    for (const Task<>& task : tasks) {
        // For a cancelled task followed by a faulted one, this pass throws the second one's
        // failure.
        if (task.IsFaulted()) {
            task.Result();
        }
    }
    // Only now, since a failure says more than a cancellation.
    for (const Task<>& task : tasks) {
        task.Result();
    }
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
    const CountedPointer<TaskStateOf<int>> first(new TaskStateOf<int>());
    for (int index = 0; index < std::ssize(tasks); ++index) {
        tasks[index].OnCompleted([first, index] {
            // The result doubles as the mark that a winner exists. If tasks 1 and 2 have both
            // ended already, their continuations run at once in order and 1 wins. An empty list
            // gives a task that never completes.
            if (!first->result) {
                // Stored before Complete, which may run continuations that read it.
                first->result = index;
                first->Complete(nullptr);
            }
        });
    }
    return Task<int>(first.Get());
}

} // namespace Quill::Engine
