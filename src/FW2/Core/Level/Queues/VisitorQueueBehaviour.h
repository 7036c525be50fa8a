#pragma once

#include "FW2/Core/Data/ReactiveQueue.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Visitors/IVisitorQueue.h"

namespace Quill::FW2 {

/// Visitors who wait for a slot at the counter, first come, first served, unless one is pushed to the front. It has
/// no limit. The dispatchers take from it; disabling it sends nobody anywhere, but forgets who waited.
class VisitorQueueBehaviour final : public BaseBehaviour, public virtual IVisitorQueue {
public:
    using EventData = VisitorQueueEvent;

    static void Describe(TypeBuilder<VisitorQueueBehaviour>& type);

    const std::vector<Handle<IVisitor>>& Visitors() const override { return _queue.Collection().Items(); }

    /// Takes the visitor's object under the queue's and tells the visitor, before it joins. Throws `ArgumentError`
    /// without a visitor.
    void Enqueue(const Handle<IVisitor>& visitor) override;
    void Push(const Handle<IVisitor>& visitor) override;
    /// Throws `InvalidOperationError` "Queue is empty".
    Handle<IVisitor> Dequeue() override { return _queue.Dequeue(); }
    bool TryDequeue(Handle<IVisitor>& visitor) override { return _queue.TryDequeue(visitor); }
    Handle<IVisitor> Peek() const override { return _queue.Peek(); }
    bool TryPeek(Handle<IVisitor>& visitor) const override { return _queue.TryPeek(visitor); }

    /// Forgets every waiting visitor, without a word.
    void Clear() { _queue.Collection().Clear(); }

    Observable<IVisitorQueueEvent> OnEnqueueAsObservable() const override { return _onEnqueue; }
    Observable<IVisitorQueueEvent> OnDequeueAsObservable() const override { return _onDequeue; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Admit(const Handle<IVisitor>& visitor);

    ReactiveQueue<Handle<IVisitor>> _queue;
    Event<EventData> _onEnqueue;
    Event<EventData> _onDequeue;
    Subscriptions _queueDisposables;
};

/// Lets scene wiring put a visitor into a queue. A visitor or queue left out of a call is the one set here.
class VisitorQueuer final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<VisitorQueuer>& type);

    const Handle<IVisitor>& Visitor() const { return _visitor; }
    void SetVisitor(const Handle<IVisitor>& visitor) { _visitor = visitor; }
    const Handle<IVisitorQueue>& Queue() const { return _queue; }
    void SetQueue(const Handle<IVisitorQueue>& queue) { _queue = queue; }

    /// Nothing without both.
    void Enqueue(const Handle<IVisitor>& visitor = nullptr, const Handle<IVisitorQueue>& queue = nullptr);
    /// Says why it did nothing without both.
    void Push(const Handle<IVisitor>& visitor = nullptr, const Handle<IVisitorQueue>& queue = nullptr);

private:
    Handle<IVisitor> _visitor;
    Handle<IVisitorQueue> _queue;
};

} // namespace Quill::FW2
