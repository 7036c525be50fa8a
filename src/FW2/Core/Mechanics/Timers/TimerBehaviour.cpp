/*
 * Ties a timer to the life of a scene component. Waking, or an earlier start, makes the component
 * the timer's runner, and destruction ends the ticking. The other methods here hand their call to
 * the timer that `GetTimer` gives, so states and modifications are kept there and not in the
 * component.
 */
#include "FW2/Core/Mechanics/Timers/TimerBehaviour.h"

#include "Engine/Core/Strings/Format.h"

namespace Quill::FW2 {

QUILL_REGISTER(TimerBehaviourBase, BaseBehaviour);
QUILL_REGISTER(TimerBehaviour, TimerBehaviourOf<Timer>);

// Lists calls that act on the timer. Plain reads and the observables are not among them.
void TimerBehaviourBase::Describe(TypeBuilder<TimerBehaviourBase>& type) {
    type.Method<&TimerBehaviourBase::SetTickProvider>("SetTickProvider")
        .Method<&TimerBehaviourBase::SetElapsedTime>("SetElapsedTime")
        .Method<&TimerBehaviourBase::SetTimeScale>("SetTimeScale")
        .Method<&TimerBehaviourBase::StartAutoTick>("StartAutoTick")
        .Method<&TimerBehaviourBase::StartAutoTickWithTickProvider>("StartAutoTickWithTickProvider")
        .Method<&TimerBehaviourBase::ResumeAutoTick>("ResumeAutoTick")
        .Method<&TimerBehaviourBase::PauseAutoTick>("PauseAutoTick")
        .Method<&TimerBehaviourBase::StopAutoTick>("StopAutoTick")
        .Method<&TimerBehaviourBase::ResetTick>("ResetTick")
        .Method<&TimerBehaviourBase::SkipTickTo>("SkipTickTo")
        .Method<&TimerBehaviourBase::SkipTickBy>("SkipTickBy")
        .Method<&TimerBehaviourBase::AddElapsedTimeModifier>("AddElapsedTimeModifier")
        .Method<&TimerBehaviourBase::AddElapsedTimeMinValue>("AddElapsedTimeMinValue")
        .Method<&TimerBehaviourBase::AddElapsedTimeMaxValue>("AddElapsedTimeMaxValue")
        .Method<&TimerBehaviourBase::AddTimeScaleModifier>("AddTimeScaleModifier")
        .Method<&TimerBehaviourBase::AddTimeScaleBaseMultiplier>("AddTimeScaleBaseMultiplier")
        .Method<&TimerBehaviourBase::AddTimeScaleMultiplier>("AddTimeScaleMultiplier")
        .Method<&TimerBehaviourBase::AddTimeScaleMinValue>("AddTimeScaleMinValue")
        .Method<&TimerBehaviourBase::AddTimeScaleMaxValue>("AddTimeScaleMaxValue")
        .Method<&TimerBehaviourBase::ClearState>("ClearState")
        .Method<&TimerBehaviourBase::ClearModifications>("ClearModifications");
}

// The runner has to be set before the start, since the timer throws without one. Setting it again
// in `OnAwake` gives it the same component.
bool TimerBehaviourBase::StartAutoTick(const Handle<ITickProvider>& tickProvider) {
    // A neighbour that wakes first may start it before its own `OnAwake`.
    GetTimer()->SetRoutineRunner(this);
    return GetTimer()->StartAutoTick(tickProvider);
}

// Goes through the timer's own lookup, and so uses its index of found states.
Ref<ITimerState> TimerBehaviourBase::GetStateOfType(const std::type_info& type) const {
    return GetTimer()->GetStateOfType(type);
}

Observable<Ref<ITimerState>> TimerBehaviourBase::OnStateAddedAsObservable() const {
    return GetTimer()->OnStateAddedAsObservable();
}

Observable<Ref<ITimerState>> TimerBehaviourBase::OnStateRemovedAsObservable() const {
    return GetTimer()->OnStateRemovedAsObservable();
}

void TimerBehaviourBase::AddModificationAgainst(const std::type_info& rivalType,
                                                const Ref<ITimerModification>& modification) {
    GetTimer()->AddModificationAgainst(rivalType, modification);
}

void TimerBehaviourBase::RemoveModification(const Ref<ITimerModification>& modification) {
    GetTimer()->RemoveModification(modification);
}

Observable<Ref<ITimerModification>> TimerBehaviourBase::OnModificationAddedAsObservable() const {
    return GetTimer()->OnModificationAddedAsObservable();
}

Observable<Ref<ITimerModification>> TimerBehaviourBase::OnModificationRemovedAsObservable() const {
    return GetTimer()->OnModificationRemovedAsObservable();
}

// The other calls use the timer without a check, so a missing one is reported here, with the type
// that was expected: for a plain timer the message begins with "TimerBehaviour<Timer>".
void TimerBehaviourBase::OnAwake() {
    if (!GetTimer()) {
        throw NullReferenceError(
            Format("TimerBehaviour<{0}> requires a Timer of type {0} to be assigned.", TimerType().Name()));
    }
    GetTimer()->SetRoutineRunner(this);
}

// A timer started as a task does not tick on this component, so it has to be ended here
// explicitly. No stop event is raised, and the timer keeps its time. The check is needed because a
// component whose timer is missing may still be destroyed.
void TimerBehaviourBase::OnDestroy() {
    if (GetTimer()) {
        GetTimer()->Dispose();
    }
}

} // namespace Quill::FW2
