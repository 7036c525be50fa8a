#pragma once

#include "FW2/Core/Mechanics/Fwd.h"
#include "Vellum/Framework/StateComponent.h"

/// What a timer is doing. Times are on the timer's own clock.
namespace Quill::FW2 {

/// Base of a timer's states.
class TimerState : public IStateComponent<ITimer> {
public:
    /// How long the timer's present or last stretch of play has lasted.
    virtual float CurrentElapsedTime() const = 0;

    void OnAddedTo(const Handle<ITimer>& /*owner*/) override {}
    void OnRemovedFrom(const Handle<ITimer>& /*owner*/) override {}
};

/// Ticking, paused or stopped. A timer has one of these at most, and each takes the place of the one before.
class TimerRunState : public TimerState {
public:
    /// Begins its stretch anew at that time, after a reset or a skip.
    virtual void MoveTo(float time) = 0;
};

/// The timer is ticking.
class TimerPlayState final : public TimerRunState {
public:
    const TypeList& RegisteredTypes() const override { return TypesOf<TimerPlayState>(); }
    void OnAddedTo(const Handle<ITimer>& owner) override;
    void MoveTo(float time) override;

    /// Takes note of a tick.
    void AdvanceTo(float time) { _lastUpdateTime = std::exchange(_updateTime, time); }

    float PlayTime() const { return _playTime; }
    float UpdateTime() const { return _updateTime; }
    float LastUpdateTime() const { return _lastUpdateTime; }
    float DeltaTime() const { return _updateTime - _lastUpdateTime; }
    float CurrentElapsedTime() const override { return _updateTime - _playTime; }
    float LastElapsedTime() const { return _lastUpdateTime - _playTime; }

private:
    float _playTime = 0.0f;
    float _updateTime = 0.0f;
    float _lastUpdateTime = 0.0f;
};

/// A run state that ends a stretch of play.
class TimerHaltState : public TimerRunState {
public:
    void MoveTo(float time) override;
    float CurrentElapsedTime() const override { return _currentElapsedTime; }

protected:
    /// Takes the place of the owner's `TState`, if it has one.
    template <class TState>
    bool TryReplace(const Handle<ITimer>& owner);

    float _haltTime = 0.0f;

private:
    float _currentElapsedTime = 0.0f;
};

/// The timer is paused, and keeps its time.
class TimerPauseState final : public TimerHaltState {
public:
    const TypeList& RegisteredTypes() const override { return TypesOf<TimerPauseState>(); }
    void OnAddedTo(const Handle<ITimer>& owner) override;

    float PauseTime() const { return _haltTime; }
};

/// The timer was stopped, and so wound back.
class TimerStopState final : public TimerHaltState {
public:
    const TypeList& RegisteredTypes() const override { return TypesOf<TimerStopState>(); }
    void OnAddedTo(const Handle<ITimer>& owner) override;

    float StopTime() const { return _haltTime; }
    float DeltaTime() const { return -_haltTime; }
};

/// A state that a timer has, beside its run state, only while it announces a jump to another time.
class TimerJumpState : public TimerState {
public:
    void OnAddedTo(const Handle<ITimer>& owner) override;

    float CurrentElapsedTime() const override { return _currentElapsedTime; }
    float DeltaTime() const { return _toTime - _fromTime; }

protected:
    float _fromTime = 0.0f;
    float _toTime = 0.0f;

private:
    float _currentElapsedTime = 0.0f;
};

/// The timer is being wound back.
class TimerResetState final : public TimerJumpState {
public:
    const TypeList& RegisteredTypes() const override { return TypesOf<TimerResetState>(); }

    float ResetTime() const { return _fromTime; }
};

/// The timer is skipping.
class TimerSkipState final : public TimerJumpState {
public:
    explicit TimerSkipState(float skipNewTime) { _toTime = skipNewTime; }

    const TypeList& RegisteredTypes() const override { return TypesOf<TimerSkipState>(); }

    float SkipTime() const { return _fromTime; }
    float SkipNewTime() const { return _toTime; }
    float SkipDeltaTime() const { return DeltaTime(); }
};

using ITimerState = TimerState;
using ITimerPlayState = TimerPlayState;
using ITimerPauseState = TimerPauseState;
using ITimerStopState = TimerStopState;
using ITimerResetState = TimerResetState;
using ITimerSkipState = TimerSkipState;

} // namespace Quill::FW2
