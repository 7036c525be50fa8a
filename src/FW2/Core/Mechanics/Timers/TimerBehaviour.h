/*
 * Presents a scene component as a timer by passing the timer interface on to a timer that it
 * holds. The base class does the passing through `GetTimer`, and the template below it supplies
 * the timer and its concrete type. The component keeps no time, state or modification of its own,
 * so a call on it and a call on its timer have the same effect, except that starting through the
 * component also makes it the runner.
 */
#pragma once

#include "FW2/Core/Mechanics/Timers/Timer.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Lets a timer live on a scene object, and stands in for it. The timer ticks on this component, so only while the
/// object is active. Its events and modifications see the timer itself, not the component.
class TimerBehaviourBase : public BaseBehaviour, public virtual IModdableTimer {
public:
    static void Describe(TypeBuilder<TimerBehaviourBase>& type);

    using IModdableTimer::RemoveModification;

    // Nearly every method calls through this without a null check; only `OnAwake` and `OnDestroy`
    // test it first.
    virtual Ref<Timer> GetTimer() const = 0;
    /// The component itself, which stands in for its timer.
    Handle<IModdableTimer> AsTimerInterface() { return this; }

    Ref<ITickProvider> TickProvider() const { return GetTimer()->TickProvider(); }
    void SetTickProvider(const Handle<ITickProvider>& tickProvider) { GetTimer()->SetTickProvider(tickProvider); }
    // Calls this class's `StartAutoTick`, not the timer's method of the same name, which would
    // leave out setting the runner.
    bool StartAutoTickWithTickProvider() { return StartAutoTick(TickProvider()); }

    float ElapsedTime() const override { return GetTimer()->ElapsedTime(); }
    void SetElapsedTime(float time) override { GetTimer()->SetElapsedTime(time); }
    float UnscaledElapsedTime() const override { return GetTimer()->UnscaledElapsedTime(); }
    // Already clamped at zero by the timer, so it may differ from what `SetTimeScale` was given.
    float TimeScale() const override { return GetTimer()->TimeScale(); }
    void SetTimeScale(float scale) override { GetTimer()->SetTimeScale(scale); }
    float InverseTimeScale() const override { return GetTimer()->InverseTimeScale(); }
    float DeltaTime() const override { return GetTimer()->DeltaTime(); }
    Ref<ITick> Tick() const override { return GetTimer()->Tick(); }
    Ref<ITick> LastProcessedTick() const override { return GetTimer()->LastProcessedTick(); }

    bool StartAutoTick(const Handle<ITickProvider>& tickProvider) override;
    // Sets no runner, unlike the start. It counts on `OnAwake` or `StartAutoTick` having done so;
    // a paused timer without one throws.
    bool ResumeAutoTick() override { return GetTimer()->ResumeAutoTick(); }
    bool PauseAutoTick() override { return GetTimer()->PauseAutoTick(); }
    bool StopAutoTick() override { return GetTimer()->StopAutoTick(); }
    void ResetTick() override { GetTimer()->ResetTick(); }
    void SkipTickTo(float skipNewTime) override { GetTimer()->SkipTickTo(skipNewTime); }
    // Moves the timer on even when no loop is running, so a caller can drive it by hand.
    void ProcessTick(const Ref<ITick>& tick) override { GetTimer()->ProcessTick(tick); }

    // The timer is looked up at the moment of the call. Followers stay with that timer, even if
    // the component is given another one later.
    Observable<Handle<ITimer>> OnStartAsObservable() const override { return GetTimer()->OnStartAsObservable(); }
    Observable<Handle<ITimer>> OnResumeAsObservable() const override { return GetTimer()->OnResumeAsObservable(); }
    Observable<Handle<ITimer>> OnPauseAsObservable() const override { return GetTimer()->OnPauseAsObservable(); }
    Observable<Handle<ITimer>> OnResetAsObservable() const override { return GetTimer()->OnResetAsObservable(); }
    Observable<Handle<ITimer>> OnSkipAsObservable() const override { return GetTimer()->OnSkipAsObservable(); }
    Observable<Handle<ITimer>> OnStopAsObservable() const override { return GetTimer()->OnStopAsObservable(); }
    Observable<Handle<ITimer>> OnTickAsObservable() const override { return GetTimer()->OnTickAsObservable(); }

    // Amounts add up, so a negative one takes back an earlier one: 2 and then -2 leave the
    // modifier where it was.
    void AddElapsedTimeModifier(float modValue) override { GetTimer()->AddElapsedTimeModifier(modValue); }
    void AddElapsedTimeMinValue(float modValue) override { GetTimer()->AddElapsedTimeMinValue(modValue); }
    void AddElapsedTimeMaxValue(float modValue) override { GetTimer()->AddElapsedTimeMaxValue(modValue); }
    void AddTimeScaleModifier(float modValue) override { GetTimer()->AddTimeScaleModifier(modValue); }
    void AddTimeScaleBaseMultiplier(float modValue) override { GetTimer()->AddTimeScaleBaseMultiplier(modValue); }
    void AddTimeScaleMultiplier(float modValue) override { GetTimer()->AddTimeScaleMultiplier(modValue); }
    void AddTimeScaleMinValue(float modValue) override { GetTimer()->AddTimeScaleMinValue(modValue); }
    void AddTimeScaleMaxValue(float modValue) override { GetTimer()->AddTimeScaleMaxValue(modValue); }

    std::vector<Ref<ITimerState>> States() const override { return GetTimer()->States(); }
    Ref<ITimerState> GetStateOfType(const std::type_info& type) const override;
    // Only puts the state in. Adding a play state this way starts no loop; use the start and
    // resume calls for that.
    void AddState(const Ref<ITimerState>& state) override { GetTimer()->AddState(state); }
    void RemoveStateOfType(const std::type_info& type) override { GetTimer()->RemoveStateOfType(type); }
    void ClearState() override { GetTimer()->ClearState(); }
    Observable<Ref<ITimerState>> OnStateAddedAsObservable() const override;
    Observable<Ref<ITimerState>> OnStateRemovedAsObservable() const override;

    // Refers to the timer's own list, so it must not be kept longer than the timer lives.
    const std::vector<Ref<ITimerModification>>& Modifications() const override { return GetTimer()->Modifications(); }
    void AddModificationAgainst(const std::type_info& rivalType, const Ref<ITimerModification>& modification) override;
    void RemoveModification(const Ref<ITimerModification>& modification) override;
    Observable<Ref<ITimerModification>> OnModificationAddedAsObservable() const override;
    Observable<Ref<ITimerModification>> OnModificationRemovedAsObservable() const override;

protected:
    // A subclass that overrides either calls it first.
    void OnAwake() override;
    void OnDestroy() override;

private:
    // Names the expected type in the error that `OnAwake` throws, when there is no timer to ask
    // for it.
    virtual const TypeInfo& TimerType() const = 0;
};

/// A timer component whose timer is a `T`, which content writes under "timer".
template <class T>
class TimerBehaviourOf : public TimerBehaviourBase {
public:
    static void Describe(TypeBuilder<TimerBehaviourOf>& type) {
        type.template Base<TimerBehaviourBase>().template Field<&TimerBehaviourOf::_timer>("timer");
    }

    // Converts to the base type, so `T` must derive from `Timer`.
    Ref<Timer> GetTimer() const final { return _timer; }

protected:
    // Made with the component, so a timer is there even if content names none. It is missing only
    // if something empties this field.
    Ref<T> _timer = New<T>();

private:
    const TypeInfo& TimerType() const final { return TypeOf<T>(); }
};

/// A plain timer on a scene object.
class TimerBehaviour : public TimerBehaviourOf<Timer> {};

/// A field that names a timer component, and is used as the timer.
using TimerBehaviourRef = Handle<TimerBehaviour>;

} // namespace Quill::FW2
