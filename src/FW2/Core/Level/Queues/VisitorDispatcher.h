#pragma once

#include "FW2/Core/Mechanics/Visitors/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Visitors/IVisitorQueue.h"
#include "Vellum/Core/Visitors/IVisitorSlot.h"

#include <vector>

namespace Quill::FW2 {

class VisitorQueueBehaviour;

/// One visitor sent to a slot.
struct VisitorDispatchEventData {
    Handle<VisitorDispatcher> dispatcher;
    Handle<IVisitor> visitor;
    Handle<IVisitorSlot> visitorSlot;
};

/// Fills one slot from queues: its own priority queue first, then the shared ones in their order. It never polls: each
/// kind answers queue and slot events, and asks its own rule whether the slot may take somebody now.
///
/// Enabling it does not dispatch; a visitor who already waits is taken at the next event.
class VisitorDispatcher : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<VisitorDispatcher>& type);

    virtual Handle<VisitorSlotBehaviour> VisitorSlot() const { return _visitorSlot; }
    virtual Handle<VisitorQueueBehaviour> PriorityQueue() const { return _priorityQueue; }
    const std::vector<Handle<VisitorQueueBehaviour>>& PreferredQueues() const { return _preferredQueues; }

    /// One attempt, which asks the rule once: says whether somebody was sent, and who.
    virtual bool TryDispatchVisitorForSlot(const Handle<IVisitorSlot>& visitorSlot, Handle<IVisitor>& visitor);
    /// Takes visitors from that queue until the slot accepts one. Those it refuses are destroyed.
    virtual bool TryDispatchVisitorForSlot(const Handle<IVisitorSlot>& visitorSlot,
                                           const Handle<IVisitorQueue>& visitorQueue, Handle<IVisitor>& visitor);

    Observable<VisitorDispatchEventData> OnVisitorDispatchedAsObservable() const { return _onVisitorDispatched; }

protected:
    /// Throws `NullReferenceError` without a priority queue, before it follows anything.
    void OnEnable() override;
    void OnDisable() override;

    virtual void Observe(const Handle<IVisitorQueue>& queue);
    virtual void Observe(const Handle<IVisitorSlot>& slot);

    virtual bool CanRequestNewVisitor(const Handle<IVisitorSlot>& visitorSlot) = 0;
    virtual void OnVisitorQueued(const IVisitorQueueEvent& e) = 0;
    virtual void OnVisitorDequeued(const IVisitorQueueEvent& e) = 0;
    virtual void OnSlotOccupied(const Handle<IVisitorSlot>& slot) = 0;
    virtual void OnSlotVacated(const Handle<IVisitorSlot>& slot) = 0;
    virtual void OnSlotBlocked(const Handle<IVisitorSlot>& slot) = 0;
    virtual void OnSlotFreed(const Handle<IVisitorSlot>& slot) = 0;

    /// An attempt for its own slot, for triggers that care not who came.
    void TryDispatch();
    void TryDispatch(const Handle<IVisitorSlot>& slot);

    Subscriptions _queueDisposables;
    Subscriptions _slotDisposables;

private:
    Handle<VisitorSlotBehaviour> _visitorSlot;
    Handle<VisitorQueueBehaviour> _priorityQueue;
    std::vector<Handle<VisitorQueueBehaviour>> _preferredQueues;
    Event<VisitorDispatchEventData> _onVisitorDispatched;
};

/// Fills a slot that is vacant and free, for patrons and for pests who stand at a slot of their own.
class StandardVisitorDispatcher final : public VisitorDispatcher {
protected:
    bool CanRequestNewVisitor(const Handle<IVisitorSlot>& visitorSlot) override;
    void OnVisitorQueued(const IVisitorQueueEvent& /*e*/) override { TryDispatch(); }
    void OnVisitorDequeued(const IVisitorQueueEvent& /*e*/) override {}
    void OnSlotOccupied(const Handle<IVisitorSlot>& /*slot*/) override {}
    void OnSlotVacated(const Handle<IVisitorSlot>& /*slot*/) override { TryDispatch(); }
    void OnSlotBlocked(const Handle<IVisitorSlot>& /*slot*/) override {}
    void OnSlotFreed(const Handle<IVisitorSlot>& /*slot*/) override { TryDispatch(); }
};

/// Lets a pest into a slot, usually the auxiliary slot beside a main one, only while coins lie on the main slot's
/// counter.
class PaymentTargetedVisitorDispatcher final : public VisitorDispatcher {
public:
    /// Blocked, and by a payment counter among its blockers.
    static bool HasPayment(const Handle<IVisitorSlot>& slot);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Observe(const Handle<IVisitorSlot>& slot) override;

    bool CanRequestNewVisitor(const Handle<IVisitorSlot>& visitorSlot) override;
    void OnVisitorQueued(const IVisitorQueueEvent& /*e*/) override { TryDispatch(_occupiableSlot); }
    void OnVisitorDequeued(const IVisitorQueueEvent& /*e*/) override {}
    void OnSlotOccupied(const Handle<IVisitorSlot>& /*slot*/) override {}
    void OnSlotVacated(const Handle<IVisitorSlot>& /*slot*/) override { TryDispatch(_occupiableSlot); }
    void OnSlotBlocked(const Handle<IVisitorSlot>& /*slot*/) override { TryDispatch(_occupiableSlot); }
    void OnSlotFreed(const Handle<IVisitorSlot>& /*slot*/) override {}

private:
    Subscriptions _slotDisposables;
    Handle<IVisitorSlot> _occupiableSlot;
    Handle<IVisitorSlot> _blockableSlot;
};

/// Sends pests who stand by a slot without occupying it to a slot where a patron is, as many at once as its limiter
/// allows.
class PatronTargetedUnboundVisitorDispatcher final : public VisitorDispatcher {
public:
    static void Describe(TypeBuilder<PatronTargetedUnboundVisitorDispatcher>& type);

protected:
    bool CanRequestNewVisitor(const Handle<IVisitorSlot>& visitorSlot) override;
    void OnVisitorQueued(const IVisitorQueueEvent& /*e*/) override { TryDispatch(); }
    void OnVisitorDequeued(const IVisitorQueueEvent& /*e*/) override {}
    void OnSlotOccupied(const Handle<IVisitorSlot>& /*slot*/) override { TryDispatch(); }
    void OnSlotVacated(const Handle<IVisitorSlot>& /*slot*/) override {}
    void OnSlotBlocked(const Handle<IVisitorSlot>& /*slot*/) override {}
    void OnSlotFreed(const Handle<IVisitorSlot>& /*slot*/) override {}

private:
    Handle<UnboundVisitorDispatchLimiter> _dispatchLimiter;
};

/// Caps how many unbound pests of a group of dispatchers are about at once. A pest counts until its object is
/// destroyed, not merely until it leaves its slot.
class UnboundVisitorDispatchLimiter final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<UnboundVisitorDispatchLimiter>& type);

    /// Below the limit every dispatcher may; at it, only those it does not list.
    bool CanDispatch(const Handle<VisitorDispatcher>& dispatcher, const Handle<IVisitorSlot>& visitorSlot) const;
    int ActiveVisitorCount() const;

protected:
    void OnEnable() override;
    void OnDisable() override { _onVisitorDispatched.Clear(); }
    void OnDestroy() override { _onVisitorExited.Clear(); }

    virtual void OnVisitorDispatched(const VisitorDispatchEventData& e);

private:
    std::vector<Handle<VisitorDispatcher>> _visitorDispatchers;
    int _activeLimit = 0;
    std::vector<Handle<IVisitor>> _activeVisitors;
    Subscriptions _onVisitorDispatched;
    Subscriptions _onVisitorExited;
};

/// Whether a visitor is a pest who stands by a slot without occupying it.
bool IsUnboundPest(const Handle<IVisitor>& visitor);

} // namespace Quill::FW2
