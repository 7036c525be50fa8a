/*
 * Holds a thief's current phase, announces its changes, and gives timed thieves one timer that
 * serves whichever phase is running. A derived class sets a phase, then calls StartTimer with the
 * length and the step to take when it ends. The session supplies the timer's clock, and changed
 * snatch lengths go through ApplyDuration to reach a timer that is already running.
 */
#include "FW2/Core/Level/Pests/StealerBehaviour.h"

#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Level/Payment/PaymentHandler.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Mechanics/Timers/ProgressTimerBehaviour.h"
#include "Vellum/Core/GameSessionEventPublisher.h"
#include "Vellum/Core/Items/ItemSlot.h"
#include "Vellum/Core/Visitors/IVisitorSlot.h"

namespace Quill::FW2 {

QUILL_REGISTER(StealerBehaviour, BaseBehaviour);
QUILL_REGISTER(TimedStealerBehaviour, StealerBehaviour);

namespace {

using Phase = Constants::TheftPhase;

} // namespace

void StealerBehaviour::Describe(TypeBuilder<StealerBehaviour>& type) {
    type.Field<&StealerBehaviour::_onPhaseChanged>("onPhaseChanged")
        .Method<&StealerBehaviour::StopStealerBehaviour>("StopStealerBehaviour");
}

void StealerBehaviour::SetPhase(Constants::TheftPhase phase, bool force) {
    if (phase == _phase && !force) {
        return;
    }
    // Stored before the event, so that a listener that reads Phase() gets the new one.
    _phase = phase;
    _onPhaseChanged.Raise(this);
}

void TimedStealerBehaviour::Describe(TypeBuilder<TimedStealerBehaviour>& type) {
    type.Field<&TimedStealerBehaviour::_actionTimer>("actionTimer")
        .Field<&TimedStealerBehaviour::_snatchDuration>("snatchDuration")
        .Method<&TimedStealerBehaviour::SetSession>("SetSession")
        .Method<&TimedStealerBehaviour::AddSnatchDurationModifier>("AddSnatchDurationModifier")
        .Method<&TimedStealerBehaviour::AddSnatchDurationMultiplier>("AddSnatchDurationMultiplier")
        .Method<&TimedStealerBehaviour::AddSnatchDurationBaseMultiplier>("AddSnatchDurationBaseMultiplier");
}

void TimedStealerBehaviour::SetSession(const Handle<ILevelSession>& session) {
    _session = session;
    if (_actionTimer) {
        // Without a session the timer is left with no tick provider.
        _actionTimer->SetTickProvider(session ? Handle<ITickProvider>(session->ActionTimer()) : nullptr);
    }
}

// Reaches the running timer, unlike SetSnatchDuration, whose value waits for the next StartTimer.
void TimedStealerBehaviour::AddSnatchDurationModifier(float modValue) {
    if (_snatchDuration.AddToModValue(modValue)) {
        ApplyDuration(Phase::Snatch, SnatchDuration());
    }
}

void TimedStealerBehaviour::AddSnatchDurationMultiplier(float modValue) {
    if (_snatchDuration.AddToMultValue(modValue)) {
        ApplyDuration(Phase::Snatch, SnatchDuration());
    }
}

void TimedStealerBehaviour::AddSnatchDurationBaseMultiplier(float modValue) {
    if (_snatchDuration.AddToBaseMultValue(modValue)) {
        ApplyDuration(Phase::Snatch, SnatchDuration());
    }
}

// A thief stopped in mid-snatch still reports Snatch, with no completion left to come.
void TimedStealerBehaviour::StopStealerBehaviour() {
    StealerBehaviour::StopStealerBehaviour();
    StopTimer();
}

void TimedStealerBehaviour::StartTimer(float duration, Action<> onComplete) {
    // Drops the previous step first, so that it cannot run in the new phase. This happens even
    // without a timer, in which case `onComplete` is never called and the phase stays.
    StopTimer();
    if (!_actionTimer) {
        return;
    }
    _actionTimer->SetDuration(duration);
    _onTimerComplete = _actionTimer->OnCompleteAsObservable().Subscribe(this, [onComplete] { onComplete(); });
    _actionTimer->StartAutoTickWithTickProvider();
}

void TimedStealerBehaviour::StopTimer() {
    // Dropped before the timer stops, so that stopping cannot run the step.
    _onTimerComplete.Dispose();
    if (_actionTimer && _actionTimer->IsTicking()) {
        _actionTimer->StopAutoTick();
    }
}

void TimedStealerBehaviour::ApplyDuration(Constants::TheftPhase phase, float duration) {
    // One timer serves several phases, so a new lurk length must not reach it during a sneak.
    // Snatch asks the virtual hook instead, which says yes at any time unless a kind with more
    // timed phases narrows it.
    const bool applies = phase == Phase::Snatch ? SnatchDurationApplies() : Phase() == phase;
    if (applies && _actionTimer) {
        _actionTimer->SetDuration(duration);
    }
}

} // namespace Quill::FW2
