#pragma once

#include "FW2/Core/Mechanics/Modifications/IModifiable.h"
#include "FW2/Core/Mechanics/Timers/Tick.h"
#include "FW2/Core/Mechanics/Timers/TimerStates.h"

/// Each kind of timer has two implementers: the plain timer, and the component that carries one. Times are in seconds.
namespace Quill::FW2 {

/// A clock that follows another and can itself be followed, so that pausing or scaling it affects all below it.
class ITimer : public virtual IHasStateComponents<ITimer, ITimerState>, public virtual ITickProvider {
public:
    float ElapsedTime() const override = 0;
    virtual void SetElapsedTime(float time) = 0;
    /// Without this timer's own scale.
    virtual float UnscaledElapsedTime() const = 0;
    /// Never below 0.
    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float scale) = 0;
    /// 0 for a scale of 0.
    virtual float InverseTimeScale() const = 0;
    /// What the last tick or jump did to the elapsed time.
    virtual float DeltaTime() const = 0;
    /// The provider's tick at which it last advanced.
    virtual Ref<ITick> LastProcessedTick() const = 0;

    // Each says whether it changed anything. Without a provider the timer follows the engine; a stop winds it back.
    virtual bool StartAutoTick(const Handle<ITickProvider>& tickProvider) = 0;
    virtual bool ResumeAutoTick() = 0;
    virtual bool PauseAutoTick() = 0;
    virtual bool StopAutoTick() = 0;

    // These work whether it is ticking, paused or stopped, and leave it so.
    virtual void ResetTick() = 0;
    virtual void SkipTickTo(float skipNewTime) = 0;
    /// Advances by as much as the provider has since the last processed tick, times the scale.
    virtual void ProcessTick(const Ref<ITick>& tick) = 0;
    void SkipTickBy(float skipDeltaTime) { SkipTickTo(ElapsedTime() + skipDeltaTime); }

    virtual Observable<Handle<ITimer>> OnStartAsObservable() const = 0;
    virtual Observable<Handle<ITimer>> OnResumeAsObservable() const = 0;
    virtual Observable<Handle<ITimer>> OnPauseAsObservable() const = 0;
    virtual Observable<Handle<ITimer>> OnResetAsObservable() const = 0;
    virtual Observable<Handle<ITimer>> OnSkipAsObservable() const = 0;
    virtual Observable<Handle<ITimer>> OnStopAsObservable() const = 0;
    virtual Observable<Handle<ITimer>> OnTickAsObservable() const = 0;

    float UnscaledDeltaTime() const { return DeltaTime() * InverseTimeScale(); }
    float LastUpdateTime() const { return LastProcessedTick() ? LastProcessedTick()->Time() : 0.0f; }
    bool IsTicking() const { return HasState<ITimerPlayState>(); }
    bool IsPaused() const { return HasState<ITimerPauseState>(); }
    /// One that was never started counts as stopped.
    bool IsStopped() const { return HasState<ITimerStopState>() || (!IsTicking() && !IsPaused()); }
};

/// A timer that modifications can change. Each operation adds to that part of the `ModdableFloat`, so the negative
/// takes it back. A bound that is not set yet is set to the amount.
class IModdableTimer : public virtual ITimer, public virtual IModifiableOf<IModdableTimer, ITimerModification> {
public:
    virtual void AddElapsedTimeModifier(float modValue) = 0;
    virtual void AddElapsedTimeMinValue(float modValue) = 0;
    virtual void AddElapsedTimeMaxValue(float modValue) = 0;
    virtual void AddTimeScaleModifier(float modValue) = 0;
    virtual void AddTimeScaleBaseMultiplier(float modValue) = 0;
    virtual void AddTimeScaleMultiplier(float modValue) = 0;
    virtual void AddTimeScaleMinValue(float modValue) = 0;
    virtual void AddTimeScaleMaxValue(float modValue) = 0;
};

/// A timer with a duration.
class IProgressTimer : public virtual ITimer {
public:
    virtual float Duration() const = 0;
    /// 1 is the whole duration.
    virtual float Progress() const = 0;
    virtual void SetProgress(float progress) = 0;
    virtual float DeltaProgress() const = 0;

    virtual void ForceComplete() = 0;
    virtual Observable<Handle<IProgressTimer>> OnCompleteAsObservable() const = 0;

    float RemainingProgress() const { return 1.0f - Progress(); }
    float RemainingTime() const { return Duration() - ElapsedTime(); }

    // A skip to the end completes the timer only at its next tick.
    void SkipProgressTo(float skipNewProgress) { SkipTickTo(Duration() * skipNewProgress); }
    void SkipProgressBy(float skipDeltaProgress) { SkipProgressTo(Progress() + skipDeltaProgress); }
};

/// A progress timer that modifications can change.
class IModdableProgressTimer : public virtual IModdableTimer, public virtual IProgressTimer {
public:
    virtual void AddDurationModifier(float modValue) = 0;
    virtual void AddDurationMultiplier(float modValue) = 0;
    virtual void AddDurationBaseMultiplier(float modValue) = 0;
    virtual void AddDurationMinValue(float modValue) = 0;
    virtual void AddDurationMaxValue(float modValue) = 0;
    virtual void AddProgressModifier(float modValue) = 0;
    virtual void AddProgressMinValue(float modValue) = 0;
    virtual void AddProgressMaxValue(float modValue) = 0;
};

/// A progress timer that is read as the hearts left.
class IHeartsTimer : public virtual IProgressTimer {
public:
    virtual float CurrentHearts() const = 0;
    /// A heart counts until it is wholly gone.
    virtual int CurrentHeartsCount() const = 0;

    // Golden hearts that either of these finds lost stay lost.
    virtual float CurrentGoldenHearts() const = 0;
    virtual int CurrentGoldenHeartsCount() const = 0;

    virtual void SkipHeartsTo(float skipNewHearts) = 0;
    /// A positive amount gives hearts back.
    void SkipHeartsBy(float skipDeltaHearts) { SkipHeartsTo(CurrentHearts() + skipDeltaHearts); }
};

/// A hearts timer that modifications can change.
class IModdableHeartsTimer : public virtual IHeartsTimer {
public:
    virtual void AddHeartsModifier(float modValue) = 0;
    virtual void AddHeartsMinValue(float modValue) = 0;
    virtual void AddHeartsMaxValue(float modValue) = 0;
};

} // namespace Quill::FW2
