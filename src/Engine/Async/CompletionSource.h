#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Errors.h"

namespace Quill::Engine {

/// A task that is ended by hand, from a callback. Copies share it. Its awaiters resume in the frame's task phase,
/// never inside the completing call, and every attempt after the first is ignored.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() : _producer(new Producer()) { _producer->state->postsContinuations = true; }

    Task<T> GetTask() const { return Task<T>(_producer->state.Get()); }
    bool IsCompleted() const { return _producer->state->Status() != TaskStatus::Running; }

    bool TrySetResult() const
        requires std::is_void_v<T>
    {
        return TryComplete(nullptr);
    }

    template <class Result = T>
        requires(!std::is_void_v<T>)
    bool TrySetResult(Result result) const {
        if (!IsCompleted()) {
            _producer->state->result.emplace(std::move(result));
        }
        return TryComplete(nullptr);
    }

    bool TrySetError(std::exception_ptr error) const { return TryComplete(error); }
    bool TrySetCanceled() const { return TryComplete(std::make_exception_ptr(CanceledError())); }

private:
    using State = std::conditional_t<std::is_void_v<T>, TaskState, TaskStateOf<T>>;

    /// Goes with the last copy of the source, when nothing can end the task any more.
    struct Producer final : Counted {
        ~Producer() override { state->Abandon(); }

        CountedPointer<State> state{new State()};
    };

    bool TryComplete(std::exception_ptr error) const {
        if (IsCompleted()) {
            return false;
        }
        _producer->state->Complete(error);
        return true;
    }

    CountedPointer<Producer> _producer;
};

} // namespace Quill::Engine
