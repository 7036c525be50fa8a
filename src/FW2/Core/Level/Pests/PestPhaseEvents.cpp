/*
 * Translates a phase value into the one event that content has bound to it, for pests and for
 * order placers alike. A phase change reaches OnPhaseChanged, and RelayPhase sends the attached
 * source through the same handler, so both paths raise the same events. The handlers read the
 * phase at once, so the source must be set by then.
 */
#include "FW2/Core/Level/Pests/PestPhaseEvents.h"

#include "FW2/Core/Level/Pests/OrderPlacerBehaviour.h"
#include "FW2/Core/Level/Pests/PestBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(PestPhaseEvents, AttachablePhaseEvents<PestBehaviour>);
QUILL_REGISTER(OrderPhaseEvents, AttachablePhaseEvents<OrderPlacerBehaviour>);

namespace {

using PhaseEventRelay::RaiseFor;

} // namespace

void PestPhaseEvents::Describe(TypeBuilder<PestPhaseEvents>& type) {
    // The casts fix which signature of the inherited methods is registered: a handle to the pest
    // here, a handle to any Component in OrderPhaseEvents.
    type.Base<AttachablePhaseEvents<PestBehaviour>>()
        .Field<&PestPhaseEvents::_pestBehaviour>("pestBehaviour")
        .Field<&PestPhaseEvents::_queued>("queued")
        .Field<&PestPhaseEvents::_assigned>("assigned")
        .Field<&PestPhaseEvents::_invlunerable>("invlunerable")
        .Field<&PestPhaseEvents::_vulnerable>("vulnerable")
        .Field<&PestPhaseEvents::_eliminated>("eliminated")
        .Field<&PestPhaseEvents::_escaped>("escaped")
        .Method<static_cast<void (PestPhaseEvents::*)(const Handle<PestBehaviour>&)>(&PestPhaseEvents::AttachTo)>(
            "AttachTo")
        .Method<static_cast<void (PestPhaseEvents::*)(const Handle<PestBehaviour>&)>(
            &PestPhaseEvents::AttachToAndInvokeCurrentPhase)>("AttachToAndInvokeCurrentPhase")
        .Method<&PestPhaseEvents::OnPhaseChanged>("OnPhaseChanged");
}

void PestPhaseEvents::RelayPhase() {
    OnPhaseChanged(_pestBehaviour);
}

void PestPhaseEvents::OnPhaseChanged(const Handle<IPest>& pest) {
    // RaiseFor gets only the phase, the source and this list, so an event's position is what ties
    // it to a phase. Keep the order in step with the phase values when either changes. The phase
    // is read from the argument, while listeners receive the attached pest.
    RaiseFor(pest->Phase(), _pestBehaviour,
             {&_queued, &_assigned, &_invlunerable, &_vulnerable, &_eliminated, &_escaped});
}

void OrderPhaseEvents::Describe(TypeBuilder<OrderPhaseEvents>& type) {
    type.Base<AttachablePhaseEvents<OrderPlacerBehaviour>>()
        .Field<&OrderPhaseEvents::_orderPlacerBehaviour>("orderPlacerBehaviour")
        .Field<&OrderPhaseEvents::_undecided>("undecided")
        .Field<&OrderPhaseEvents::_decided>("decided")
        .Field<&OrderPhaseEvents::_placed>("placed")
        .Field<&OrderPhaseEvents::_fulfilled>("fulfilled")
        .Method<static_cast<void (OrderPhaseEvents::*)(const Handle<Component>&)>(&OrderPhaseEvents::AttachTo)>(
            "AttachTo")
        .Method<static_cast<void (OrderPhaseEvents::*)(const Handle<Component>&)>(
            &OrderPhaseEvents::AttachToAndInvokeCurrentPhase)>("AttachToAndInvokeCurrentPhase")
        .Method<&OrderPhaseEvents::OnPhaseChanged>("OnPhaseChanged");
}

void OrderPhaseEvents::RelayPhase() {
    OnPhaseChanged(_orderPlacerBehaviour);
}

void OrderPhaseEvents::OnPhaseChanged(const Handle<OrderPlacerBehaviour>& orderPlacer) {
    // The same rule of order holds here: undecided, decided, placed, fulfilled.
    RaiseFor(orderPlacer->Phase(), _orderPlacerBehaviour, {&_undecided, &_decided, &_placed, &_fulfilled});
}

} // namespace Quill::FW2
