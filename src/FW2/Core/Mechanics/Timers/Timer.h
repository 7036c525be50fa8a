#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/Scene/Component.h"
#include "FW2/Core/Data/Moddable.h"
#include "FW2/Core/Mechanics/Modifications/ModifiableMixIn.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"
#include "Vellum/Framework/StateOwner.h"

namespace Quill::FW2 {

/// The clock of everything that runs in a level. Once a frame it advances by as much as its provider has, times its own
/// scale; so when the provider is wound back, it goes back too. Timers tick in the order they were started or resumed.
class Timer : public StateOwner<ITimer, ITimerState>,
              public ModifiableMixIn<IModdableTimer, ITimerModification>,
              public virtual IModdableTimer {
public:
    // The states that a timer passes through, under the names that its users know them by.
    using PlayState = TimerPlayState;
    using PauseState = TimerPauseState;
    using StopState = TimerStopState;
    using SkipState = TimerSkipState;

    static void Describe(TypeBuilder<Timer>& type);

    static Ref<ITickProvider> DefaultTickProvider();

    Timer() { ReserveLookUps(); }
    explicit Timer(const Handle<Component>& routineRunner) : _routineRunner(routineRunner) { ReserveLookUps(); }

    /// The component on which it ticks. It needs one before `StartAutoTick`.
    Handle<Component> RoutineRunner() const { return _routineRunner; }
    /// A timer of a component's content gets its runner as the component wakes, once its states have been copied in.
    void SetRoutineRunner(const Handle<Component>& runner) {
        _routineRunner = runner;
        ReserveStates();
    }

    Ref<ITickProvider> TickProvider() const { return _tickProvider ? _tickProvider : DefaultTickProvider(); }
    /// Set it before the start: a ticking timer would jump by the difference between the two clocks.
    void SetTickProvider(const Handle<ITickProvider>& tickProvider) { _tickProvider = tickProvider; }

    float ElapsedTime() const override { return _elapsedTime.Value(); }
    void SetElapsedTime(float time) override;
    float ElapsedTimeBase() const { return _elapsedTime.BaseValue(); }
    virtual void SetElapsedTimeBase(float time);
    float UnscaledElapsedTime() const override { return _startElapsedTime + _accumulatedUnscaledDeltaTime; }
    float DeltaTime() const override { return _deltaTime; }

    float TimeScale() const override;
    void SetTimeScale(float scale) override { _timeScale.SetValue(scale); }
    float TimeScaleBase() const { return _timeScale.BaseValue(); }
    void SetTimeScaleBase(float scale) { _timeScale.SetBaseValue(scale); }
    float InverseTimeScale() const override { return InverseOrZero(TimeScale()); }

    /// One snapshot for all followers, taken when the first of them asks after each tick.
    Ref<ITick> Tick() const override;
    Ref<ITick> LastProcessedTick() const override { return _lastProcessedTick; }

    bool StartAutoTick(const Handle<ITickProvider>& tickProvider) override;
    bool StartAutoTickWithTickProvider() { return StartAutoTick(TickProvider()); }
    bool ResumeAutoTick() override;
    bool PauseAutoTick() override;
    bool StopAutoTick() override;
    void ResetTick() override;
    void SkipTickTo(float skipNewTime) override;
    void ProcessTick(const Ref<ITick>& tick) override;

    // These need no runner. The task lasts as long as the ticking does, and ends quietly when it is cancelled.
    Task<> StartAutoTickAsync(Handle<ITickProvider> tickProvider, CancellationToken token = {});
    Task<> ResumeAutoTickAsync(CancellationToken token = {});

    /// Ends the ticking without a word: it keeps its time and its states, so it still `IsTicking`.
    void Dispose();

    void AddElapsedTimeModifier(float modValue) override { AddToModifier(_elapsedTime, modValue); }
    void AddElapsedTimeMinValue(float modValue) override { AddToMinimum(_elapsedTime, modValue); }
    void AddElapsedTimeMaxValue(float modValue) override { AddToMaximum(_elapsedTime, modValue); }
    void AddTimeScaleModifier(float modValue) override { AddToModifier(_timeScale, modValue); }
    void AddTimeScaleBaseMultiplier(float modValue) override { AddToBaseMultiplier(_timeScale, modValue); }
    void AddTimeScaleMultiplier(float modValue) override { AddToMultiplier(_timeScale, modValue); }
    void AddTimeScaleMinValue(float modValue) override { AddToMinimum(_timeScale, modValue); }
    void AddTimeScaleMaxValue(float modValue) override { AddToMaximum(_timeScale, modValue); }

    /// Finds a state by any of its classes, registered or not. A kind once found is looked up in an index after that:
    /// a ticking timer asks for its play state on every frame.
    Ref<ITimerState> GetStateOfType(const std::type_info& type) const override;
    void RemoveStateOfType(const std::type_info& type) override;
    void ClearState() override;

    Observable<Handle<ITimer>> OnStartAsObservable() const override { return _onStart; }
    Observable<Handle<ITimer>> OnResumeAsObservable() const override { return _onResume; }
    Observable<Handle<ITimer>> OnPauseAsObservable() const override { return _onPause; }
    Observable<Handle<ITimer>> OnResetAsObservable() const override { return _onReset; }
    Observable<Handle<ITimer>> OnSkipAsObservable() const override { return _onSkip; }
    Observable<Handle<ITimer>> OnStopAsObservable() const override { return _onStop; }
    Observable<Handle<ITimer>> OnTickAsObservable() const override { return _onTick; }

protected:
    static void AddToModifier(ModdableFloat& number, float amount);
    static void AddToBaseMultiplier(ModdableFloat& number, float amount);
    static void AddToMultiplier(ModdableFloat& number, float amount);
    static void AddToMinimum(ModdableFloat& number, float amount);
    static void AddToMaximum(ModdableFloat& number, float amount);

    virtual void OnTick();
    /// The next follower to ask takes a new snapshot, in the old one if nobody holds that any more. A tick that nobody
    /// asked for since the last leaves the old one where it is, where it went with it and was made again.
    void InvalidateTick() {
        if (_tick) {
            _spareTick = std::move(_tick);
        }
    }

    ModdableFloat _elapsedTime = ModdableFloat::Default();
    float _deltaTime = 0.0f;

private:
    void EnterPlayFromStart(const Handle<ITickProvider>& tickProvider);
    void EnterPlay();
    void WindBack();
    void RestartUnscaledTime();
    void RequireRoutineRunner() const;
    void StartTickRoutine();
    void ReserveLookUps();
    /// The run state of that kind that this timer last gave up, to take up again if nobody else holds it; or a new one.
    template <class TState>
    Ref<TState> SpareOrNew(Ref<TState>& spare);
    Routine TickEveryFrame();
    Task<> TickEveryFrameAsync(CancellationToken token);

    ModdableFloat _timeScale = ModdableFloat::One();
    Event<Handle<ITimer>> _onStart;
    Event<Handle<ITimer>> _onResume;
    Event<Handle<ITimer>> _onPause;
    Event<Handle<ITimer>> _onReset;
    Event<Handle<ITimer>> _onSkip;
    Event<Handle<ITimer>> _onStop;
    Event<Handle<ITimer>> _onTick;

    float _startElapsedTime = 0.0f;
    float _accumulatedUnscaledDeltaTime = 0.0f;
    // Owned, so that a timer that outlasts its level stands still instead of jumping to the engine's time.
    Ref<ITickProvider> _tickProvider;
    mutable Ref<ITick> _tick;
    mutable Ref<ITick> _spareTick;
    Ref<ITick> _lastProcessedTick;
    Handle<Component> _routineRunner;
    RoutineHandle _tickRoutine;
    CancellationSource _disposeCancellationTokenSource;
    /// The states found so far, by the kind they were asked for. A removed state leaves it under every kind.
    mutable std::vector<std::pair<const std::type_info*, Ref<ITimerState>>> _statesMap;
    // A timer goes from play to pause or stop and back many times in a level, a patron's patience with each order: a
    // new state at each change took memory in frames that took none else.
    Ref<TimerPlayState> _sparePlay;
    Ref<TimerPauseState> _sparePause;
    Ref<TimerStopState> _spareStop;
};

} // namespace Quill::FW2
