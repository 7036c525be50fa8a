/*
 * Runs a routine inside another one, `Drive`, which checks the wrapper's state before each step.
 * The control methods only change that state and notify; `Drive` acts on it when it next wakes.
 */
#include "Trellis/Core/CoroutineWrapper.h"

namespace Quill::Trellis {

CoroutineWrapper::CoroutineWrapper(const Handle<Component>& target, Routine routine, bool startImmediately)
    : _routine(std::move(routine)), _target(target) {
    if (startImmediately && target) {
        CoroutineWrapper::StartFor(target);
    }
}

void CoroutineWrapper::Start() {
    if (_target) {
        StartFor(_target);
    }
}

void CoroutineWrapper::StartFor(const Handle<Component>& host) {
    // Only a fresh wrapper starts, so the routine is moved out once. The state changes first
    // because `Drive` begins inside `StartRoutine` and would leave its loop at once if it still
    // saw `Created`.
    if (_state == CoroutineState::Created) {
        ChangeState(CoroutineState::Running);
        host->StartRoutine(Drive(std::move(_routine)));
    }
}

void CoroutineWrapper::Pause() {
    if (_state == CoroutineState::Running) {
        ChangeState(CoroutineState::Paused);
    }
}

void CoroutineWrapper::Resume() {
    if (_state == CoroutineState::Paused) {
        ChangeState(CoroutineState::Running);
    }
}

void CoroutineWrapper::Stop() {
    if (IsUnderWay()) {
        ChangeState(CoroutineState::Terminated);
    }
}

void CoroutineWrapper::ChangeState(CoroutineState state) {
    _state = state;
    _onStateChanged.Raise(this, state);
}

Routine CoroutineWrapper::Drive(Routine routine) {
    while (IsUnderWay()) {
        if (_state == CoroutineState::Paused) {
            co_await NextFrame();
        } else if (routine.Advance()) {
            // A pause during this wait takes effect when the wait ends.
            co_await routine.CurrentWait();
        } else {
            break;
        }
    }
    // Reached by a stop as well as by a natural end, so a stopped wrapper reports `Terminated` and
    // then `Finished`.
    Finish();
}

} // namespace Quill::Trellis
