/*
 * Turns the phase changes of a thief into separate events that content can bind to, one for each
 * phase. On Success it also raises the stolen totals, read from the thief by its concrete kind. A
 * second component lets content enable or disable such a relay through any component on the same
 * object.
 */
#include "FW2/Core/Level/Pests/TheftPhaseEvents.h"

#include "FW2/Core/Level/Pests/StealerKinds.h"

namespace Quill::FW2 {

QUILL_REGISTER(TheftPhaseEvents, AttachablePhaseEvents<StealerBehaviour>);
QUILL_REGISTER(TheftPhaseEventToggle, BaseBehaviour);

namespace {

using PhaseEventRelay::RaiseFor;

} // namespace

void TheftPhaseEvents::Describe(TypeBuilder<TheftPhaseEvents>& type) {
    type.Base<AttachablePhaseEvents<StealerBehaviour>>()
        .Field<&TheftPhaseEvents::_stealerBehaviour>("stealerBehaviour")
        .Field<&TheftPhaseEvents::_idle>("idle")
        .Field<&TheftPhaseEvents::_lurk>("lurk")
        .Field<&TheftPhaseEvents::_sneak>("sneak")
        .Field<&TheftPhaseEvents::_snatch>("snatch")
        .Field<&TheftPhaseEvents::_success>("success")
        .Field<&TheftPhaseEvents::_foiled>("foiled")
        .Field<&TheftPhaseEvents::_fumbled>("fumbled")
        .Field<&TheftPhaseEvents::_onStolenAmount>("onStolenAmount")
        .Field<&TheftPhaseEvents::_onStolenPayments>("onStolenPayments")
        .Field<&TheftPhaseEvents::_onStolenTips>("onStolenTips")
        .Method<static_cast<void (TheftPhaseEvents::*)(const Handle<Component>&)>(&TheftPhaseEvents::AttachTo)>(
            "AttachTo")
        .Method<static_cast<void (TheftPhaseEvents::*)(const Handle<Component>&)>(
            &TheftPhaseEvents::AttachToAndInvokeCurrentPhase)>("AttachToAndInvokeCurrentPhase")
        .Method<&TheftPhaseEvents::OnPhaseChanged>("OnPhaseChanged");
}

// Sends the attached thief's current phase through the same path as a change. The thief has to be
// set, as OnPhaseChanged reads it without a check.
void TheftPhaseEvents::RelayPhase() {
    OnPhaseChanged(_stealerBehaviour);
}

void TheftPhaseEvents::OnPhaseChanged(const Handle<StealerBehaviour>& thief) {
    // The list carries no phase names, so an event's position is what ties it to its phase; keep
    // the order when adding one.
    RaiseFor(thief->Phase(), _stealerBehaviour, {&_idle, &_lurk, &_sneak, &_snatch, &_success, &_foiled, &_fumbled});
    // Read again after the events: if a Success handler has already moved the thief on, no amounts
    // are raised.
    if (thief->Phase() != Constants::TheftPhase::Success) {
        return;
    }
    // Other kinds fail both casts and report no amount. The value is the running total, not the
    // last take: snatches of 10 and then 20 raise 10 and then 30.
    if (const Handle<EarningsStealerBehaviour> earnings = thief.As<EarningsStealerBehaviour>()) {
        _onStolenAmount.Raise(earnings->AmountStolen());
    }
    if (const Handle<PaymentStealerBehaviour> payments = thief.As<PaymentStealerBehaviour>()) {
        _onStolenPayments.Raise(payments->PaymentsStolen());
        _onStolenTips.Raise(payments->TipsStolen());
    }
}

void TheftPhaseEventToggle::Describe(TypeBuilder<TheftPhaseEventToggle>& type) {
    type.Base<BaseBehaviour>().Method<&TheftPhaseEventToggle::Enable>("Enable").Method<&TheftPhaseEventToggle::Disable>(
        "Disable");
}

void TheftPhaseEventToggle::Enable(const Handle<Component>& component) {
    // A null component or an object without a relay is passed over.
    if (const Handle<TheftPhaseEvents> relay = component ? component->GetComponent<TheftPhaseEvents>() : nullptr) {
        relay->SetEnabled(true);
    }
}

void TheftPhaseEventToggle::Disable(const Handle<Component>& component) {
    if (const Handle<TheftPhaseEvents> relay = component ? component->GetComponent<TheftPhaseEvents>() : nullptr) {
        relay->SetEnabled(false);
    }
}

} // namespace Quill::FW2
