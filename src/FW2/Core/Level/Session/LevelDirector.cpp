/*
 * Takes a level from its path to a playing session and drives it with ten timers. `InitLevel`
 * resolves the path, stops the session there is and builds a new one from the variant's timeline;
 * `StartLevel` then starts the timers and plays the sequence. From there each tick of the timeline
 * timer processes the root sequence, with times that `GetCurrentContext` reads from that timer.
 * Pausing, resuming, resetting and stopping a level act on the timers first and on the sequence
 * second, and do nothing without a root session.
 */
#include "FW2/Core/Level/Session/LevelDirector.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/LevelDefinitionPath.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Level/Session/LevelContexts.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/ILevelMap.h"
#include "FW2/Core/Mechanics/Timers/Timer.h"

namespace Quill::FW2 {

QUILL_REGISTER(LevelDirector, ScenarioDirector);

// `InitLevel` is overloaded, so the cast is needed to pick the form without arguments, which
// builds the current level anew.
void LevelDirector::Describe(TypeBuilder<LevelDirector>& type) {
    type.Base<LevelTimers>()
        .Field<&LevelDirector::_map>("map")
        .Field<&LevelDirector::_onSessionInitialized>("onSessionInitialized")
        .Field<&LevelDirector::_onSessionStarted>("onSessionStarted")
        .Field<&LevelDirector::_onSessionStopped>("onSessionStopped")
        .Method<static_cast<void (LevelDirector::*)()>(&LevelDirector::InitLevel)>("InitLevel")
        .Method<&LevelDirector::StartLevel>("StartLevel")
        .Method<&LevelDirector::PauseLevel>("PauseLevel")
        .Method<&LevelDirector::ResumeLevel>("ResumeLevel")
        .Method<&LevelDirector::ResetLevel>("ResetLevel")
        .Method<&LevelDirector::StopLevel>("StopLevel")
        .Method<&LevelDirector::PauseTimeline>("PauseTimeline")
        .Method<&LevelDirector::ResumeTimeline>("ResumeTimeline")
        .Method<&LevelDirector::PauseDuration>("PauseDuration")
        .Method<&LevelDirector::ResumeDuration>("ResumeDuration")
        .Method<&LevelDirector::PauseSimulation>("PauseSimulation")
        .Method<&LevelDirector::ResumeSimulation>("ResumeSimulation")
        .Method<&LevelDirector::PausePatience>("PausePatience")
        .Method<&LevelDirector::ResumePatience>("ResumePatience")
        .Method<&LevelDirector::PauseTools>("PauseTools")
        .Method<&LevelDirector::ResumeTools>("ResumeTools")
        .Method<&LevelDirector::PauseComboTimer>("PauseComboTimer")
        .Method<&LevelDirector::ResumeComboTimer>("ResumeComboTimer")
        .Method<&LevelDirector::PauseAbilities>("PauseAbilities")
        .Method<&LevelDirector::ResumeAbilities>("ResumeAbilities")
        .Method<&LevelDirector::PauseMovement>("PauseMovement")
        .Method<&LevelDirector::ResumeMovement>("ResumeMovement")
        .Method<&LevelDirector::PauseActions>("PauseActions")
        .Method<&LevelDirector::ResumeActions>("ResumeActions");
}

// Null before the first successful `InitLevel`, and also when the root sequence's session is not a
// `LevelSession`.
Handle<LevelSession> LevelDirector::RootSession() const {
    if (!RootSequence()) {
        return nullptr;
    }
    return Sessions().GetOrDefault(RootSequence()).As<LevelSession>();
}

// Tells only that a session exists, so it is true before `StartLevel`, during a pause and after
// `StopLevel` as well. Ask the session's `IsPlaying` to know whether it plays.
bool LevelDirector::IsRunning() const {
    return static_cast<bool>(RootSession());
}

void LevelDirector::OnAwake() {
    ScenarioDirector::OnAwake();
    // Must come before the loop and before `OnEnable`, which uses all ten timers without a null
    // check.
    CreateMissingTimers();
    for (const Ref<ITimer>& timer : AllTimers()) {
        InitializeTimer(timer);
    }
}

void LevelDirector::OnEnable() {
    ScenarioDirector::OnEnable();
    // Drops earlier subscriptions first, so that enabling again cannot make one tick call its
    // handler twice.
    _timerDisposables.Clear();
    _timerDisposables += LevelTimer()->OnTickAsObservable().Subscribe(this, [this] { OnLevelTimerTick(); });
    _timerDisposables += TimelineTimer()->OnTickAsObservable().Subscribe(this, [this] { OnTimelineTimerTick(); });
    _timerDisposables += DurationTimer()->OnTickAsObservable().Subscribe(this, [this] { OnDurationTimerTick(); });
    _timerDisposables += SimulationTimer()->OnTickAsObservable().Subscribe(this, [this] { OnSimulationTimerTick(); });
    _timerDisposables += PatienceTimer()->OnTickAsObservable().Subscribe(this, [this] { OnPatienceTimerTick(); });
    _timerDisposables += ToolTimer()->OnTickAsObservable().Subscribe(this, [this] { OnToolTimerTick(); });
    _timerDisposables += ComboTimer()->OnTickAsObservable().Subscribe(this, [this] { OnComboTimerTick(); });
    _timerDisposables += AbilityTimer()->OnTickAsObservable().Subscribe(this, [this] { OnAbilityTimerTick(); });
    _timerDisposables += MovementTimer()->OnTickAsObservable().Subscribe(this, [this] { OnMovementTimerTick(); });
    _timerDisposables += ActionTimer()->OnTickAsObservable().Subscribe(this, [this] { OnActionTimerTick(); });
}

void LevelDirector::OnDestroy() {
    ScenarioDirector::OnDestroy();
    for (const Ref<ITimer>& timer : AllTimers()) {
        DisposeTimer(timer);
    }
}

void LevelDirector::InitializeTimer(const Ref<ITimer>& timer) {
    // Only a `Timer` is given this director as its routine runner; another kind of `ITimer` is
    // left as it is.
    if (const Ref<Timer> plain = timer.As<Timer>()) {
        plain->SetRoutineRunner(this);
    }
}

void LevelDirector::DisposeTimer(const Ref<ITimer>& timer) {
    if (const Ref<Timer> plain = timer.As<Timer>()) {
        plain->Dispose();
    }
}

void LevelDirector::InitLevel(Ref<LevelDefinitionPath> path) {
    Ref<SeasonDefinition> season;
    Ref<ChapterDefinition> chapter;
    Ref<LevelDefinition> level;
    Ref<LevelVariant> variant;
    // Path and timeline are both checked before anything is stopped, so a failed call leaves the
    // present session and `_level` untouched.
    if (!path || !path->TryFetchDefinitions(season, chapter, level, variant)) {
        return;
    }
    // Without a script nobody would ever come; the level is left as it was, as for a path that leads nowhere.
    const Handle<IPlayableSequence> timeline = variant->Timeline().As<IPlayableSequence>();
    if (!timeline) {
        Log::Error(Format("The variant {0} of the level {1} has no timeline.", variant->Key(), level->Key()));
        return;
    }
    // Stops the old session while `_level` still holds its path, so whoever hears of the stop
    // reads the matching `LevelPath()`.
    if (RootSession()) {
        StopLevel();
    }
    // Has to be set before the sequence is initialized, because `GetInitContext` puts it into the
    // context the new sessions are made from.
    _level = std::move(path);
    InitRootSequence(timeline);
    if (const Handle<LevelSession> session = RootSession()) {
        _onSessionInitialized.Raise(session);
    }
}

// The director passes itself as the `LevelTimers`, which gives the sessions access to its timers.
Ref<IPlayableContext> LevelDirector::GetInitContext() {
    _currentContext = New<LevelInitContext>(_level, _map, *this, Engine::Time::FrameCount());
    return _currentContext;
}

Ref<IPlayableContext> LevelDirector::GetCurrentContext() {
    const Ref<ITick> tick = TimelineTimer()->Tick();
    // Asked on every tick of the timeline. The sessions keep the context of the tick before until they take the next,
    // so two are written in turn, each while nobody else holds it.
    std::swap(_currentContext, _spareContext);
    // After an init the first two ticks each make a context: the first swap brings up null or a
    // leftover, the second the init context, which the cast rejects. With a fresh director, the
    // third tick gets back the context of the first and rewrites it if the sessions have let go of
    // it.
    if (auto* update = dynamic_cast<LevelUpdateContext*>(_currentContext.Get()); update && _currentContext.IsSole()) {
        update->Read(RootSession(), *tick);
        return _currentContext;
    }
    // Also taken when somebody still holds the older context; theirs stays unchanged and this one
    // replaces it in the pair.
    _currentContext = New<LevelUpdateContext>(RootSession(), *tick);
    return _currentContext;
}

void LevelDirector::StartLevel() {
    const Handle<LevelSession> session = RootSession();
    if (!session || session->IsPlaying()) {
        return;
    }
    StartTimers();
    PlayRootSequence();
    _onSessionStarted.Raise(session);
}

// Builds a tree of one, three and six timers: the level timer has no parent, three are given the
// level timer, and the other six the simulation timer. Each parent is started before the timers
// that are given it.
void LevelDirector::StartTimers() {
    LevelTimer()->StartAutoTick(nullptr);
    for (const Ref<ITimer>& timer : {TimelineTimer(), DurationTimer(), SimulationTimer()}) {
        timer->StartAutoTick(LevelTimer());
    }
    for (const Ref<ITimer>& timer :
         {PatienceTimer(), ToolTimer(), ComboTimer(), AbilityTimer(), MovementTimer(), ActionTimer()}) {
        timer->StartAutoTick(SimulationTimer());
    }
}

// Does nothing unless the session is playing, so a second call in a row has no effect.
void LevelDirector::PauseLevel() {
    const Handle<LevelSession> session = RootSession();
    if (!session || !session->IsPlaying()) {
        return;
    }
    for (const Ref<ITimer>& timer : AllTimers()) {
        timer->PauseAutoTick();
    }
    PauseRootSequence();
}

void LevelDirector::ResumeLevel() {
    const Handle<LevelSession> session = RootSession();
    if (!session || session->IsPlaying()) {
        return;
    }
    for (const Ref<ITimer>& timer : AllTimers()) {
        timer->ResumeAutoTick();
    }
    PlayRootSequence();
}

void LevelDirector::ResetLevel() {
    if (!RootSession()) {
        return;
    }
    // The ticks are reset before the sequence is touched, since `GetCurrentContext` reads the
    // timeline timer's tick whenever a context is asked for.
    for (const Ref<ITimer>& timer : AllTimers()) {
        timer->ResetTick();
    }
    // Only a playing session can be reset.
    PlayRootSequence();
    ResetRootSequence();
}

// A second stop returns early once the session reports itself stopped, so listeners are not told
// again.
void LevelDirector::StopLevel() {
    const Handle<LevelSession> session = RootSession();
    if (!session || session->IsStopped()) {
        return;
    }
    for (const Ref<ITimer>& timer : AllTimers()) {
        timer->StopAutoTick();
    }
    StopRootSequence();
    _onSessionStopped.Raise(session);
}

// Acts on the timer alone. The script advances on this timer's ticks, so it waits while the
// session still counts as playing.
void LevelDirector::PauseTimeline() {
    TimelineTimer()->PauseAutoTick();
}

void LevelDirector::ResumeTimeline() {
    TimelineTimer()->ResumeAutoTick();
}

void LevelDirector::PauseDuration() {
    DurationTimer()->PauseAutoTick();
}

void LevelDirector::ResumeDuration() {
    DurationTimer()->ResumeAutoTick();
}

// `StartTimers` gives this timer to the patience, tool, combo, ability, movement and action
// timers. Their own auto tick is not paused here.
void LevelDirector::PauseSimulation() {
    SimulationTimer()->PauseAutoTick();
}

void LevelDirector::ResumeSimulation() {
    SimulationTimer()->ResumeAutoTick();
}

// This pair and those below each act on a single timer, leave the session as it is and raise no
// event.
void LevelDirector::PausePatience() {
    PatienceTimer()->PauseAutoTick();
}

void LevelDirector::ResumePatience() {
    PatienceTimer()->ResumeAutoTick();
}

void LevelDirector::PauseTools() {
    ToolTimer()->PauseAutoTick();
}

void LevelDirector::ResumeTools() {
    ToolTimer()->ResumeAutoTick();
}

void LevelDirector::PauseComboTimer() {
    ComboTimer()->PauseAutoTick();
}

void LevelDirector::ResumeComboTimer() {
    ComboTimer()->ResumeAutoTick();
}

void LevelDirector::PauseAbilities() {
    AbilityTimer()->PauseAutoTick();
}

void LevelDirector::ResumeAbilities() {
    AbilityTimer()->ResumeAutoTick();
}

void LevelDirector::PauseMovement() {
    MovementTimer()->PauseAutoTick();
}

void LevelDirector::ResumeMovement() {
    MovementTimer()->ResumeAutoTick();
}

void LevelDirector::PauseActions() {
    ActionTimer()->PauseAutoTick();
}

// Does not ask about the session, so it resumes this timer's auto tick even while the level as a
// whole is paused.
void LevelDirector::ResumeActions() {
    ActionTimer()->ResumeAutoTick();
}

} // namespace Quill::FW2
