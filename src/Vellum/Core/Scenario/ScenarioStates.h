#pragma once

#include "Vellum/Framework/Playable.h"

namespace Quill::Vellum {

/// Base of the states that say whether a session plays. Each does its work as it is added.
class ScenarioStateBase : public virtual IPlayableState {
public:
    void OnRemovedFrom(const Handle<IPlayableSession>& /*session*/) override {}

    /// Moves the session's present state to that time, and gives the total that it had before.
    static float SetElapsedTime(const Handle<IPlayableSession>& session, float time);
};

/// The session is running. Time goes on from where its last process left it.
class ScenarioPlayState final : public ScenarioStateBase, public IPlayablePlayState {
public:
    explicit ScenarioPlayState(const Ref<IPlayableContext>& context)
        : _startTime(context->ElapsedTime()), _updateTime(_startTime), _lastUpdateTime(_startTime) {}

    const TypeList& RegisteredTypes() const override { return TypesOf<IPlayablePlayState, ScenarioPlayState>(); }
    void OnAddedTo(const Handle<IPlayableSession>& session) override;

    float OffsetTime() const override { return _offsetTime; }
    void SetOffsetTime(float time) override { _offsetTime = time; }
    float StartTime() const override { return _startTime; }
    void SetStartTime(float time) override { _startTime = time; }
    float UpdateTime() const override { return _updateTime; }
    void SetUpdateTime(float time) override { _updateTime = time; }
    float LastUpdateTime() const override { return _lastUpdateTime; }
    void SetLastUpdateTime(float time) override { _lastUpdateTime = time; }

private:
    float _offsetTime = 0.0f;
    float _startTime;
    float _updateTime;
    float _lastUpdateTime;
};

/// What the pause, stop and reset states remember of the play that they end.
class ScenarioHaltStateBase : public ScenarioStateBase, public virtual IPlayableHaltState {
public:
    float CurrentElapsedTime() const override { return _currentElapsedTime; }
    void SetCurrentElapsedTime(float time) override { _currentElapsedTime = time; }
    float TotalElapsedTime() const override { return _totalElapsedTime; }
    void SetTotalElapsedTime(float time) override { _totalElapsedTime = time; }

protected:
    /// Takes the place of the session's `TState`, and says whether it had one.
    template <class TState>
    bool Replace(const Handle<IPlayableSession>& session) {
        const Ref<TState> state = session->GetState<TState>();
        if (state) {
            _currentElapsedTime = state->CurrentElapsedTime();
            session->RemoveState<TState>();
        }
        return static_cast<bool>(state);
    }

private:
    float _currentElapsedTime = 0.0f;
    float _totalElapsedTime = 0.0f;
};

/// The session is paused, and keeps its time.
class ScenarioPauseState final : public ScenarioHaltStateBase, public IPlayablePauseState {
public:
    explicit ScenarioPauseState(const Ref<IPlayableContext>& context) : _pauseTime(context->ElapsedTime()) {}

    const TypeList& RegisteredTypes() const override { return TypesOf<IPlayablePauseState, ScenarioPauseState>(); }
    void OnAddedTo(const Handle<IPlayableSession>& session) override;

    float PauseTime() const override { return _pauseTime; }
    void SetPauseTime(float time) override { _pauseTime = time; }

private:
    float _pauseTime;
};

/// The session was stopped, and its time is back at zero.
class ScenarioStopState final : public ScenarioHaltStateBase, public IPlayableStopState {
public:
    explicit ScenarioStopState(const Ref<IPlayableContext>& context) : _stopTime(context->ElapsedTime()) {}

    const TypeList& RegisteredTypes() const override { return TypesOf<IPlayableStopState, ScenarioStopState>(); }
    void OnAddedTo(const Handle<IPlayableSession>& session) override;

    float StopTime() const override { return _stopTime; }
    void SetStopTime(float time) override { _stopTime = time; }

private:
    float _stopTime;
};

/// Present only while the session is being wound back to zero.
class ScenarioResetState final : public ScenarioHaltStateBase, public IPlayableResetState {
public:
    explicit ScenarioResetState(const Ref<IPlayableContext>& context) : _resetTime(context->ElapsedTime()) {}

    const TypeList& RegisteredTypes() const override { return TypesOf<IPlayableResetState, ScenarioResetState>(); }
    void OnAddedTo(const Handle<IPlayableSession>& session) override;

    float ResetTime() const override { return _resetTime; }
    void SetResetTime(float time) override { _resetTime = time; }

private:
    float _resetTime;
};

/// Present only while the session jumps to another time.
class ScenarioSkipState final : public ScenarioStateBase, public IPlayableSkipState {
public:
    ScenarioSkipState(const Ref<IPlayableContext>& context, float newElapsedTime)
        : _skipTime(context->ElapsedTime()), _newElapsedTime(newElapsedTime) {}

    const TypeList& RegisteredTypes() const override { return TypesOf<IPlayableSkipState, ScenarioSkipState>(); }
    void OnAddedTo(const Handle<IPlayableSession>& session) override;

    float SkipTime() const override { return _skipTime; }
    void SetSkipTime(float time) override { _skipTime = time; }
    float PreviousElapsedTime() const override { return _previousElapsedTime; }
    void SetPreviousElapsedTime(float time) override { _previousElapsedTime = time; }
    float NewElapsedTime() const override { return _newElapsedTime; }
    void SetNewElapsedTime(float time) override { _newElapsedTime = time; }

private:
    float _skipTime;
    float _previousElapsedTime = 0.0f;
    float _newElapsedTime;
};

} // namespace Quill::Vellum
