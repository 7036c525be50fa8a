/*
 * Hands a timer from one run state to the next as states are added to it. A state reads the
 * owner's time first, then takes the elapsed stretch from the state it replaces and removes that
 * one.
 */
#include "FW2/Core/Mechanics/Timers/TimerStates.h"

#include "FW2/Core/Mechanics/Timers/ITimer.h"

namespace Quill::FW2 {

void TimerPlayState::OnAddedTo(const Handle<ITimer>& owner) {
    MoveTo(owner->ElapsedTime());
    // MoveTo leaves _lastUpdateTime alone. Without this copy, a new state added at time 5 would
    // report a DeltaTime of 5 instead of 0.
    _lastUpdateTime = _updateTime;
    owner->RemoveState<TimerStopState>();
    owner->RemoveState<TimerPauseState>();
}

void TimerPlayState::MoveTo(float time) {
    _playTime = time;
    _updateTime = time;
}

void TimerHaltState::MoveTo(float time) {
    _haltTime = time;
    _currentElapsedTime = 0.0f;
}

template <class TState>
bool TimerHaltState::TryReplace(const Handle<ITimer>& owner) {
    const Ref<TState> replaced = owner->GetState<TState>();
    if (!replaced) {
        return false;
    }
    _currentElapsedTime = replaced->CurrentElapsedTime();
    owner->RemoveState<TState>();
    return true;
}

void TimerPauseState::OnAddedTo(const Handle<ITimer>& owner) {
    _haltTime = owner->ElapsedTime();
    TryReplace<TimerPlayState>(owner);
}

void TimerStopState::OnAddedTo(const Handle<ITimer>& owner) {
    _haltTime = owner->ElapsedTime();
    if (!TryReplace<TimerPlayState>(owner)) {
        TryReplace<TimerPauseState>(owner);
    }
}

void TimerJumpState::OnAddedTo(const Handle<ITimer>& owner) {
    _fromTime = owner->ElapsedTime();
    if (const Ref<TimerRunState> runState = owner->GetState<TimerRunState>()) {
        // Must be read before MoveTo, which starts the stretch anew. With play begun at 2 and now
        // at 5, this keeps 3.
        _currentElapsedTime = runState->CurrentElapsedTime();
        runState->MoveTo(_toTime);
    }
}

} // namespace Quill::FW2
