/*
 * Moves waiting visitors from queues into slots. A dispatcher subscribes to its queues and its
 * slot while enabled, and a dispatch attempt first asks the subclass whether the slot can take
 * someone, then tries the priority queue and after it the preferred queues. The subclasses differ
 * mainly in that condition: an empty free slot, a pending payment, or a seated patron. Successful
 * dispatches raise an event, from which the limiter counts the unbound pests still alive and so
 * holds back further ones.
 */
#include "FW2/Core/Level/Queues/VisitorDispatcher.h"

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/Level/Payment/PaymentHandler.h"
#include "FW2/Core/Level/Queues/VisitorQueueBehaviour.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "FW2/Core/Mechanics/IPest.h"

namespace Quill::FW2 {

QUILL_REGISTER(VisitorDispatcher, BaseBehaviour);
QUILL_REGISTER(StandardVisitorDispatcher, VisitorDispatcher);
QUILL_REGISTER(PaymentTargetedVisitorDispatcher, VisitorDispatcher);
QUILL_REGISTER(PatronTargetedUnboundVisitorDispatcher, VisitorDispatcher);
QUILL_REGISTER(UnboundVisitorDispatchLimiter, BaseBehaviour);

// Decides two things that have to agree: which visitors skip occupying the slot, and which ones
// the limiter counts.
bool IsUnboundPest(const Handle<IVisitor>& visitor) {
    const Handle<IPest> pest = visitor.As<IPest>();
    return pest && pest->IsUnbound();
}

void VisitorDispatcher::Describe(TypeBuilder<VisitorDispatcher>& type) {
    type.Field<&VisitorDispatcher::_visitorSlot>("visitorSlot")
        .Field<&VisitorDispatcher::_priorityQueue>("priorityQueue")
        .Field<&VisitorDispatcher::_preferredQueues>("preferredQueues")
        .Field<&VisitorDispatcher::_onVisitorDispatched>("onVisitorDispatched");
}

// Delivers at most one visitor per call. With an empty priority queue and the preferred queues A
// and B, where A is empty too, the visitor comes from B. The slot's condition is asked once,
// before any queue is touched, so a refused request takes nobody out of a queue.
bool VisitorDispatcher::TryDispatchVisitorForSlot(const Handle<IVisitorSlot>& visitorSlot, Handle<IVisitor>& visitor) {
    visitor = nullptr;
    if (!CanRequestNewVisitor(visitorSlot)) {
        return false;
    }
    if (TryDispatchVisitorForSlot(visitorSlot, PriorityQueue(), visitor)) {
        return true;
    }
    // A copy: a dispatch may change what the designer listed no more than it may change the queues' order.
    for (const Handle<VisitorQueueBehaviour>& queue : std::vector(_preferredQueues)) {
        if (queue && TryDispatchVisitorForSlot(visitorSlot, queue, visitor)) {
            return true;
        }
    }
    return false;
}

// Takes visitors out until one is accepted or the queue is empty. For a queue of a destroyed
// visitor, a patron whom the slot refuses and an unbound pest, one call skips the first, destroys
// the second and dispatches the third.
bool VisitorDispatcher::TryDispatchVisitorForSlot(const Handle<IVisitorSlot>& visitorSlot,
                                                  const Handle<IVisitorQueue>& visitorQueue,
                                                  Handle<IVisitor>& visitor) {
    visitor = nullptr;
    Handle<IVisitor> next;
    while (visitorQueue->TryDequeue(next)) {
        // A visitor destroyed while it waited has nowhere to go.
        if (!next) {
            continue;
        }
        // An unbound pest short-circuits the test, so OnOccupied is not called for it and the
        // slot's occupant stays as it was. This is what lets such a pest come to a slot where a
        // patron already sits.
        const bool isAccepted = IsUnboundPest(next) || visitorSlot->OnOccupied(next);
        if (!isAccepted) {
            // The refused visitor has already left its queue, so it is destroyed rather than left
            // in the scene without a place.
            if (const Handle<Component> refused = next.As<Component>()) {
                Destroy(refused->GetObject());
            }
            continue;
        }
        visitor = next;
        // Assigned before the event is raised, so that listeners meet a visitor that already knows
        // its slot.
        visitor->OnAssignedToSlot(visitorSlot);
        _onVisitorDispatched.Raise({.dispatcher = this, .visitor = visitor, .visitorSlot = visitorSlot});
        return true;
    }
    return false;
}

// The priority queue is required and is checked before anything is subscribed; empty entries among
// the preferred queues are merely skipped.
void VisitorDispatcher::OnEnable() {
    if (!_priorityQueue) {
        throw NullReferenceError(ToString() + " has no priority queue.");
    }
    Observe(Handle<IVisitorQueue>(_priorityQueue));
    for (const Handle<VisitorQueueBehaviour>& queue : _preferredQueues) {
        if (queue) {
            Observe(Handle<IVisitorQueue>(queue));
        }
    }
    Observe(Handle<IVisitorSlot>(_visitorSlot));
}

// Drops what OnEnable subscribed, so that enabling again does not make the handlers run twice for
// one event.
void VisitorDispatcher::OnDisable() {
    _queueDisposables.Clear();
    _slotDisposables.Clear();
}

void VisitorDispatcher::Observe(const Handle<IVisitorQueue>& queue) {
    _queueDisposables +=
        queue->OnEnqueueAsObservable().Subscribe(this, [this](const IVisitorQueueEvent& e) { OnVisitorQueued(e); });
    _queueDisposables +=
        queue->OnDequeueAsObservable().Subscribe(this, [this](const IVisitorQueueEvent& e) { OnVisitorDequeued(e); });
}

void VisitorDispatcher::Observe(const Handle<IVisitorSlot>& slot) {
    _slotDisposables += slot->OnBlockedAsObservable().Subscribe(
        this, [this](const Handle<IVisitorSlot>& blocked) { OnSlotBlocked(blocked); });
    _slotDisposables +=
        slot->OnFreedAsObservable().Subscribe(this, [this](const Handle<IVisitorSlot>& freed) { OnSlotFreed(freed); });
    _slotDisposables += slot->OnOccupiedAsObservable().Subscribe(
        this, [this](const Handle<IVisitorSlot>& occupied) { OnSlotOccupied(occupied); });
    _slotDisposables += slot->OnVacatedAsObservable().Subscribe(
        this, [this](const Handle<IVisitorSlot>& vacated) { OnSlotVacated(vacated); });
}

void VisitorDispatcher::TryDispatch() {
    TryDispatch(VisitorSlot());
}

// The visitor is discarded here; others learn of it through the dispatch event.
void VisitorDispatcher::TryDispatch(const Handle<IVisitorSlot>& slot) {
    Handle<IVisitor> dispatched;
    TryDispatchVisitorForSlot(slot, dispatched);
}

// Vacant concerns the occupant and free concerns blockers, so an empty but blocked slot gets
// nobody.
bool StandardVisitorDispatcher::CanRequestNewVisitor(const Handle<IVisitorSlot>& visitorSlot) {
    return visitorSlot->IsVacant() && visitorSlot->IsFree();
}

bool PaymentTargetedVisitorDispatcher::HasPayment(const Handle<IVisitorSlot>& slot) {
    return slot->IsBlocked() &&
           Any(slot->Blockers(), [](const Handle<IBlocker>& blocker) { return blocker.Is<PaymentHandler>(); });
}

void PaymentTargetedVisitorDispatcher::OnEnable() {
    _slotDisposables.Clear();
    VisitorDispatcher::OnEnable();
}

void PaymentTargetedVisitorDispatcher::OnDisable() {
    _slotDisposables.Clear();
    VisitorDispatcher::OnDisable();
}

// Splits the slot into two roles. For an auxiliary slot, blocking is watched on its main slot,
// where the payment appears, and occupancy on the auxiliary slot itself. Any other slot plays both
// roles, and the base subscriptions suffice.
void PaymentTargetedVisitorDispatcher::Observe(const Handle<IVisitorSlot>& slot) {
    const Handle<IAuxiliarySlot> auxiliary = slot.As<IAuxiliarySlot>();
    if (!auxiliary) {
        _occupiableSlot = slot;
        _blockableSlot = slot;
        VisitorDispatcher::Observe(slot);
        return;
    }
    _occupiableSlot = slot;
    _blockableSlot = auxiliary->MainSlot();
    _slotDisposables += _blockableSlot->OnBlockedAsObservable().Subscribe(
        this, [this](const Handle<IVisitorSlot>& blocked) { OnSlotBlocked(blocked); });
    _slotDisposables += _blockableSlot->OnFreedAsObservable().Subscribe(
        this, [this](const Handle<IVisitorSlot>& freed) { OnSlotFreed(freed); });
    _slotDisposables += _occupiableSlot->OnOccupiedAsObservable().Subscribe(
        this, [this](const Handle<IVisitorSlot>& occupied) { OnSlotOccupied(occupied); });
    _slotDisposables += _occupiableSlot->OnVacatedAsObservable().Subscribe(
        this, [this](const Handle<IVisitorSlot>& vacated) { OnSlotVacated(vacated); });
}

// Works from the two slots that Observe stored, not from the argument, so the dispatcher has to
// have been enabled first. A main slot blocked by a payment with its auxiliary slot empty gives
// true; the same block would make the standard dispatcher refuse.
bool PaymentTargetedVisitorDispatcher::CanRequestNewVisitor(const Handle<IVisitorSlot>& /*visitorSlot*/) {
    return _occupiableSlot->IsVacant() && HasPayment(_blockableSlot);
}

void PatronTargetedUnboundVisitorDispatcher::Describe(TypeBuilder<PatronTargetedUnboundVisitorDispatcher>& type) {
    type.Field<&PatronTargetedUnboundVisitorDispatcher::_dispatchLimiter>("dispatchLimiter");
}

// The limiter is optional, and without one only the patron counts. Here the slot has to be
// occupied, the reverse of the standard condition.
bool PatronTargetedUnboundVisitorDispatcher::CanRequestNewVisitor(const Handle<IVisitorSlot>& visitorSlot) {
    if (_dispatchLimiter && !_dispatchLimiter->CanDispatch(this, visitorSlot)) {
        return false;
    }
    return visitorSlot->IsOccupied() && visitorSlot->Occupant().Is<IPatron>();
}

void UnboundVisitorDispatchLimiter::Describe(TypeBuilder<UnboundVisitorDispatchLimiter>& type) {
    type.Field<&UnboundVisitorDispatchLimiter::_visitorDispatchers>("visitorDispatchers")
        .Field<&UnboundVisitorDispatchLimiter::_activeLimit>("activeLimit");
}

// The limit binds only the listed dispatchers. With a limit of 2 and one active pest everyone may
// dispatch; with two active, a listed dispatcher is refused and an unlisted one still passes.
bool UnboundVisitorDispatchLimiter::CanDispatch(const Handle<VisitorDispatcher>& dispatcher,
                                                const Handle<IVisitorSlot>& /*visitorSlot*/) const {
    return ActiveVisitorCount() < _activeLimit || !Contains(_visitorDispatchers, dispatcher);
}

int UnboundVisitorDispatchLimiter::ActiveVisitorCount() const {
    return Count(_activeVisitors);
}

void UnboundVisitorDispatchLimiter::OnEnable() {
    // Cleared first, so that enabling again does not count each dispatch twice.
    _onVisitorDispatched.Clear();
    for (const Handle<VisitorDispatcher>& dispatcher : _visitorDispatchers) {
        if (dispatcher) {
            _onVisitorDispatched += dispatcher->OnVisitorDispatchedAsObservable().Subscribe(
                this, [this](const VisitorDispatchEventData& e) { OnVisitorDispatched(e); });
        }
    }
}

void UnboundVisitorDispatchLimiter::OnVisitorDispatched(const VisitorDispatchEventData& e) {
    if (!IsUnboundPest(e.visitor)) {
        return;
    }
    // Counted while the dispatch event is being raised, so the next request already sees the
    // higher number.
    _activeVisitors.push_back(e.visitor);
    const Handle<Component> component = e.visitor.As<Component>();
    if (!component) {
        return;
    }
    // Copied because the event data is only borrowed for this call, while the handler runs when
    // the pest's object is destroyed. That removal lowers the count and makes room under the
    // limit.
    const Handle<IVisitor> visitor = e.visitor;
    _onVisitorExited += component->GetObject()->Destroyed().First().Subscribe(
        this, [this, visitor] { Remove(_activeVisitors, visitor); });
}

} // namespace Quill::FW2
