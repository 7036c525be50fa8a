/*
 * Runs four kinds of theft, each as a set of steps that set a phase and start or stop the one
 * inherited timer. Three kinds go from Snatch straight to Success when the timer ends. The payment
 * thief chains Lurk, Sneak and Snatch, follows the events of the slot it is attached to, and ends
 * in Success or Fumbled. Stolen totals are brought up to date before Success is announced, because
 * TheftPhaseEvents reads them from the thief during that event.
 */
#include "FW2/Core/Level/Pests/StealerKinds.h"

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

QUILL_REGISTER(EarningsStealerBehaviour, TimedStealerBehaviour);
QUILL_REGISTER(ItemStealerBehaviour, TimedStealerBehaviour);
QUILL_REGISTER(PatienceStealerBehaviour, TimedStealerBehaviour);
QUILL_REGISTER(PaymentStealerBehaviour, TimedStealerBehaviour);

namespace {

using Phase = Constants::TheftPhase;

} // namespace

void EarningsStealerBehaviour::Describe(TypeBuilder<EarningsStealerBehaviour>& type) {
    type.Field<&EarningsStealerBehaviour::_snatchPercent>("snatchPercent")
        .Method<&EarningsStealerBehaviour::OnSnatch>("OnSnatch")
        .Method<&EarningsStealerBehaviour::OnSuccess>("OnSuccess")
        .Method<&EarningsStealerBehaviour::OnFoiled>("OnFoiled")
        .Method<&EarningsStealerBehaviour::AddSnatchPercentModifier>("AddSnatchPercentModifier")
        .Method<&EarningsStealerBehaviour::AddSnatchPercentMultiplier>("AddSnatchPercentMultiplier")
        .Method<&EarningsStealerBehaviour::AddSnatchPercentBaseMultiplier>("AddSnatchPercentBaseMultiplier");
}

// Nothing is passed to the timer here: the share is read only when the snatch completes, so a
// change made during a snatch still counts for it.
void EarningsStealerBehaviour::AddSnatchPercentModifier(float modValue) {
    _snatchPercent.AddToModValue(modValue);
}

void EarningsStealerBehaviour::AddSnatchPercentMultiplier(float modValue) {
    _snatchPercent.AddToMultValue(modValue);
}

void EarningsStealerBehaviour::AddSnatchPercentBaseMultiplier(float modValue) {
    _snatchPercent.AddToBaseMultValue(modValue);
}

void EarningsStealerBehaviour::OnSnatch() {
    SetPhase(Phase::Snatch);
    // The length is read after the phase event, so a modifier that a listener adds on Snatch
    // already counts. The callback holds a bare `this`, hence WhileAlive.
    StartTimer(SnatchDuration(), WhileAlive(this, [this] { OnSnatchComplete(); }));
}

void EarningsStealerBehaviour::OnSnatchComplete() {
    if (!_session) {
        return;
    }
    // With 50 earned and a share of 0.2 this adds 10; a second snatch at 100 adds 20 and makes the
    // total 30. The level's earnings are only read here, not lowered.
    _amountStolen += _session->Progress()->Earnings()->TotalRaw() * SnatchPercent();
    SetPhase(Phase::Success);
    StopTimer();
}

// Ends the snatch early without adding to the stolen total, which only a completed timer does.
void EarningsStealerBehaviour::OnSuccess() {
    SetPhase(Phase::Success);
    StopTimer();
}

void EarningsStealerBehaviour::OnFoiled() {
    SetPhase(Phase::Foiled);
    StopTimer();
}

void ItemStealerBehaviour::Describe(TypeBuilder<ItemStealerBehaviour>& type) {
    type.Field<&ItemStealerBehaviour::_onItemsSnatched>("onItemsSnatched")
        .Method<&ItemStealerBehaviour::OnSnatch>("OnSnatch")
        .Method<&ItemStealerBehaviour::OnGetTaggedItemSlot>("OnGetTaggedItemSlot")
        .Method<&ItemStealerBehaviour::OnSuccess>("OnSuccess")
        .Method<&ItemStealerBehaviour::OnFoiled>("OnFoiled");
}

void ItemStealerBehaviour::OnSnatch() {
    SetPhase(Phase::Snatch);
    StartTimer(SnatchDuration(), WhileAlive(this, [this] { OnSnatchComplete(); }));
}

// Called by content in answer to onItemsSnatched, once for each slot to empty. The thief keeps no
// list of slots itself, and a null slot is passed over.
void ItemStealerBehaviour::OnGetTaggedItemSlot(const Handle<ItemSlot>& slot) {
    if (slot) {
        slot->RemoveItemSilent();
    }
}

void ItemStealerBehaviour::OnSnatchComplete() {
    // Raised ahead of the phase change, so that slots handed over by its handlers are empty by the
    // time Success is announced.
    _onItemsSnatched.Raise();
    // Stopped before Success is announced, so a listener that starts another snatch from that
    // event keeps its new timer.
    StopTimer();
    SetPhase(Phase::Success);
}

// Does not raise onItemsSnatched, so a success called from outside asks for no slots.
void ItemStealerBehaviour::OnSuccess() {
    StopTimer();
    SetPhase(Phase::Success);
}

void ItemStealerBehaviour::OnFoiled() {
    StopTimer();
    SetPhase(Phase::Foiled);
}

void PatienceStealerBehaviour::Describe(TypeBuilder<PatienceStealerBehaviour>& type) {
    type.Field<&PatienceStealerBehaviour::_onPatronSnatched>("onPatronSnatched")
        .Method<&PatienceStealerBehaviour::OnSnatch>("OnSnatch")
        .Method<&PatienceStealerBehaviour::OnSuccess>("OnSuccess")
        .Method<&PatienceStealerBehaviour::OnFoiled>("OnFoiled");
}

void PatienceStealerBehaviour::OnSnatch() {
    SetPhase(Phase::Snatch);
    StartTimer(SnatchDuration(), WhileAlive(this, [this] { OnSnatchComplete(); }));
}

void PatienceStealerBehaviour::OnSnatchComplete() {
    if (!_session || _session->ActivePatrons().empty()) {
        return;
    }
    // A handler may change the list; the patrons of this moment are the ones robbed.
    const std::vector<Handle<IPatron>> patrons = _session->ActivePatrons();
    for (const Handle<IPatron>& patron : patrons) {
        // The phase is read at each patron's turn, so one whom an earlier handler moved out of
        // Waiting is skipped. With three patrons of whom one waits, there is one event.
        if (patron && patron->Phase() == Constants::PatronPhase::Waiting) {
            _onPatronSnatched.Raise(patron);
        }
    }
    // Reached even if none of the patrons was waiting; only an empty level holds the thief in
    // Snatch.
    SetPhase(Phase::Success);
    StopTimer();
}

void PatienceStealerBehaviour::OnSuccess() {
    SetPhase(Phase::Success);
    StopTimer();
}

void PatienceStealerBehaviour::OnFoiled() {
    SetPhase(Phase::Foiled);
    StopTimer();
}

void PaymentStealerBehaviour::Describe(TypeBuilder<PaymentStealerBehaviour>& type) {
    type.Field<&PaymentStealerBehaviour::_lurkDuration>("lurkDuration")
        .Field<&PaymentStealerBehaviour::_sneakDuration>("sneakDuration")
        .Method<&PaymentStealerBehaviour::AttachTo>("AttachTo")
        .Method<&PaymentStealerBehaviour::OnIdle>("OnIdle")
        .Method<&PaymentStealerBehaviour::OnLurk>("OnLurk")
        .Method<&PaymentStealerBehaviour::OnSneak>("OnSneak")
        .Method<&PaymentStealerBehaviour::OnSnatch>("OnSnatch")
        .Method<&PaymentStealerBehaviour::OnSuccess>("OnSuccess")
        .Method<&PaymentStealerBehaviour::OnFoiled>("OnFoiled")
        .Method<&PaymentStealerBehaviour::OnFumbled>("OnFumbled")
        .Method<&PaymentStealerBehaviour::AddLurkDurationModifier>("AddLurkDurationModifier")
        .Method<&PaymentStealerBehaviour::AddLurkDurationMultiplier>("AddLurkDurationMultiplier")
        .Method<&PaymentStealerBehaviour::AddLurkDurationBaseMultiplier>("AddLurkDurationBaseMultiplier")
        .Method<&PaymentStealerBehaviour::AddSneakDurationModifier>("AddSneakDurationModifier")
        .Method<&PaymentStealerBehaviour::AddSneakDurationMultiplier>("AddSneakDurationMultiplier")
        .Method<&PaymentStealerBehaviour::AddSneakDurationBaseMultiplier>("AddSneakDurationBaseMultiplier");
}

// Touches the timer only while the thief lurks. In another phase the new length waits for the next
// OnLurk.
void PaymentStealerBehaviour::AddLurkDurationModifier(float modValue) {
    if (_lurkDuration.AddToModValue(modValue)) {
        ApplyDuration(Phase::Lurk, LurkDuration());
    }
}

void PaymentStealerBehaviour::AddLurkDurationMultiplier(float modValue) {
    if (_lurkDuration.AddToMultValue(modValue)) {
        ApplyDuration(Phase::Lurk, LurkDuration());
    }
}

void PaymentStealerBehaviour::AddLurkDurationBaseMultiplier(float modValue) {
    if (_lurkDuration.AddToBaseMultValue(modValue)) {
        ApplyDuration(Phase::Lurk, LurkDuration());
    }
}

// Works as for the lurk length, but for Sneak: a change made while lurking is picked up when
// OnSneak reads the length.
void PaymentStealerBehaviour::AddSneakDurationModifier(float modValue) {
    if (_sneakDuration.AddToModValue(modValue)) {
        ApplyDuration(Phase::Sneak, SneakDuration());
    }
}

void PaymentStealerBehaviour::AddSneakDurationMultiplier(float modValue) {
    if (_sneakDuration.AddToMultValue(modValue)) {
        ApplyDuration(Phase::Sneak, SneakDuration());
    }
}

void PaymentStealerBehaviour::AddSneakDurationBaseMultiplier(float modValue) {
    if (_sneakDuration.AddToBaseMultValue(modValue)) {
        ApplyDuration(Phase::Sneak, SneakDuration());
    }
}

void PaymentStealerBehaviour::AttachTo(const Handle<IVisitorSlot>& slot) {
    _visitorSlot = slot;
    // The old slot's events must go before the new ones are bound, or the thief would go on
    // reacting to a counter it has left.
    _onVisitorSlotFreed.Dispose();
    _onVisitorSlotBlocked.Dispose();
    if (slot) {
        _onVisitorSlotFreed = slot->OnFreedAsObservable().Subscribe(this, [this] { OnVisitorSlotFreed(); });
        _onVisitorSlotBlocked = slot->OnBlockedAsObservable().Subscribe(this, [this] { OnVisitorSlotBlocked(); });
    }
    // Restarts the cycle whatever the phase was. A null slot or one without a payment leads to
    // Idle, which also ends a timer still running from before.
    OnLurk();
}

// A blocked slot is not enough, since something other than a payment may block it: at least one
// blocker has to be a PaymentHandler.
bool PaymentStealerBehaviour::HasPayment(const Handle<IVisitorSlot>& slot) {
    return slot && slot->IsBlocked() &&
           Any(slot->Blockers(), [](const Handle<IBlocker>& blocker) { return blocker.Is<PaymentHandler>(); });
}

void PaymentStealerBehaviour::OnIdle() {
    SetPhase(Phase::Idle);
    StopTimer();
}

// The entry to the chain, and the one step that looks for a payment before it starts. OnSneak and
// OnSnatch follow by timer without looking again. With lengths of 4, 2 and 1 the payment is
// grabbed 7 after the lurk began, if no length changes on the way.
void PaymentStealerBehaviour::OnLurk() {
    if (!HasPayment(_visitorSlot)) {
        OnIdle();
        return;
    }
    SetPhase(Phase::Lurk);
    StartTimer(LurkDuration(), WhileAlive(this, [this] { OnSneak(); }));
}

void PaymentStealerBehaviour::OnSneak() {
    SetPhase(Phase::Sneak);
    StartTimer(SneakDuration(), WhileAlive(this, [this] { OnSnatch(); }));
}

void PaymentStealerBehaviour::OnSnatch() {
    SetPhase(Phase::Snatch);
    StartTimer(SnatchDuration(), WhileAlive(this, [this] { OnSnatchComplete(); }));
}

void PaymentStealerBehaviour::OnSnatchComplete() {
    // The totals are added inside TrySnatch, ahead of the Success event that reports them. An
    // empty slot makes the thief fumble.
    if (TrySnatch(_visitorSlot)) {
        OnSuccess();
        return;
    }
    OnFumbled();
}

bool PaymentStealerBehaviour::TrySnatch(const Handle<IVisitorSlot>& slot) {
    if (!HasPayment(slot)) {
        return false;
    }
    // Each cleared payment frees the slot of itself, which changes the list.
    std::vector<Handle<PaymentHandler>> handlers;
    for (const Handle<IBlocker>& blocker : slot->Blockers()) {
        if (const Handle<PaymentHandler> handler = blocker.As<PaymentHandler>()) {
            handlers.push_back(handler);
        }
    }
    bool cleared = false;
    for (const Handle<PaymentHandler>& handler : handlers) {
        float payment = 0.0f;
        float tip = 0.0f;
        // The handle is tested again because clearing an earlier payment may have removed this
        // one. Amounts count only if Clear returns true: with 10 and a tip of 2 cleared and a
        // second payment refused, the totals grow by 10 and 2 and the result is still true.
        if (handler && handler->Clear(payment, tip)) {
            _paymentsStolen += payment;
            _tipsStolen += tip;
            cleared = true;
        }
    }
    return cleared;
}

void PaymentStealerBehaviour::OnSuccess() {
    SetPhase(Phase::Success);
    StopTimer();
    // Only a level whose variant carries the StolenCoins flag is told of the theft as a failure.
    // The signal goes out after the phase event, and without a session there is none.
    if (_session && HasFlag(_session->LevelVariant()->FailFlags(), Constants::FailFlags::StolenCoins)) {
        TriggerFailFlagEventData signal;
        signal.session = _session;
        signal.failFlag = Constants::FailFlags::StolenCoins;
        GameSessionEventBroadcaster::Publish(signal);
    }
}

// Comes from outside; the thief's own failures end in OnFumbled.
void PaymentStealerBehaviour::OnFoiled() {
    SetPhase(Phase::Foiled);
    StopTimer();
}

void PaymentStealerBehaviour::OnFumbled() {
    SetPhase(Phase::Fumbled);
    StopTimer();
}

// Losing the payment costs a lurking thief nothing, as it goes back to waiting, but a sneaking one
// has committed itself and fumbles. TrySnatch frees the slot too while it clears payments; the
// phase is Snatch then, so the thief's own success does not turn into a fumble.
void PaymentStealerBehaviour::OnVisitorSlotFreed() {
    switch (Phase()) {
    case Phase::Lurk:
        OnIdle();
        break;
    case Phase::Sneak:
        OnFumbled();
        break;
    default:
        // A snatch under way completes, finds nothing and fumbles.
        break;
    }
}

void PaymentStealerBehaviour::OnVisitorSlotBlocked() {
    // A thief that has succeeded, been foiled or fumbled ignores new payments until it is made
    // idle or attached again. OnLurk checks what blocks the slot, so another kind of blocker
    // leaves it idle.
    if (Phase() == Phase::Idle) {
        OnLurk();
    }
}

void PaymentStealerBehaviour::OnDestroy() {
    // The base drops the timer's subscription; the two slot subscriptions are this class's own to
    // drop.
    TimedStealerBehaviour::OnDestroy();
    _onVisitorSlotFreed.Dispose();
    _onVisitorSlotBlocked.Dispose();
}

} // namespace Quill::FW2
