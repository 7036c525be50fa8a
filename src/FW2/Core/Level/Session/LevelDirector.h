#pragma once

#include "FW2/Core/Level/Session/LevelTimers.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Vellum/Core/Scenario/ScenarioDirector.h"

namespace Quill::FW2 {

class LevelDefinitionPath;

/// Runs a level's clocks and its script, and builds its session.
class LevelDirector : public ScenarioDirector, public LevelTimers {
public:
    static void Describe(TypeBuilder<LevelDirector>& type);

    /// Outlives a stop; only the next `InitLevel` replaces it.
    Handle<LevelSession> RootSession() const;
    bool IsRunning() const;
    const Ref<IPlayableContext>& CurrentContext() const { return _currentContext; }
    const Ref<LevelDefinitionPath>& LevelPath() const { return _level; }
    Handle<ILevelMap> Map() const { return _map; }

    /// Replaces the session, unless the path leads nowhere.
    virtual void InitLevel(Ref<LevelDefinitionPath> path);
    void InitLevel() { InitLevel(_level); }
    virtual void StartLevel();
    virtual void PauseLevel();
    /// Resumes all ten timers, also those that were paused singly.
    virtual void ResumeLevel();
    virtual void ResetLevel();
    /// A paused session stays paused, though its timers stop.
    virtual void StopLevel();

    void PauseTimeline();
    void ResumeTimeline();
    void PauseDuration();
    void ResumeDuration();
    void PauseSimulation();
    void ResumeSimulation();
    void PausePatience();
    void ResumePatience();
    void PauseTools();
    void ResumeTools();
    void PauseComboTimer();
    void ResumeComboTimer();
    void PauseAbilities();
    void ResumeAbilities();
    void PauseMovement();
    void ResumeMovement();
    void PauseActions();
    void ResumeActions();

    Ref<IPlayableContext> GetCurrentContext() override;
    Ref<IPlayableContext> GetInitContext() override;

    Observable<Handle<ILevelSession>> OnSessionInitializedAsObservable() const { return _onSessionInitialized; }
    Observable<Handle<ILevelSession>> OnSessionStartedAsObservable() const { return _onSessionStarted; }
    Observable<Handle<ILevelSession>> OnSessionStoppedAsObservable() const { return _onSessionStopped; }

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override { _timerDisposables.Clear(); }
    void OnDestroy() override;

    // Each timer's tick. Only the timeline's does anything here; the others are for a director of a special kind.
    virtual void OnLevelTimerTick() {}
    virtual void OnTimelineTimerTick() { ProcessRootSequence(); }
    virtual void OnDurationTimerTick() {}
    virtual void OnSimulationTimerTick() {}
    virtual void OnPatienceTimerTick() {}
    virtual void OnToolTimerTick() {}
    virtual void OnComboTimerTick() {}
    virtual void OnAbilityTimerTick() {}
    virtual void OnMovementTimerTick() {}
    virtual void OnActionTimerTick() {}

    virtual void InitializeTimer(const Ref<ITimer>& timer);
    virtual void DisposeTimer(const Ref<ITimer>& timer);

private:
    void StartTimers();

    Ref<LevelDefinitionPath> _level;
    Handle<ILevelMap> _map;
    Event<Handle<LevelSession>> _onSessionInitialized;
    Event<Handle<LevelSession>> _onSessionStarted;
    Event<Handle<LevelSession>> _onSessionStopped;

    Ref<IPlayableContext> _currentContext;
    Ref<IPlayableContext> _spareContext;
    Subscriptions _timerDisposables;
};

} // namespace Quill::FW2
