#pragma once

#include "Engine/Events/Event.h"
#include "Vellum/Core/Visitors/IVisitor.h"

#include <vector>

namespace Quill::Vellum {

/// One visitor joining or leaving a queue.
struct VisitorQueueEvent {
    Handle<IVisitorQueue> queue;
    Handle<IVisitor> visitor;
};
using IVisitorQueueEvent = VisitorQueueEvent;

/// Visitors who wait for a slot, first come, first served.
class IVisitorQueue : public virtual Object {
public:
    /// Front first. It follows the queue as visitors come and go.
    virtual const std::vector<Handle<IVisitor>>& Visitors() const = 0;

    /// At the end.
    virtual void Enqueue(const Handle<IVisitor>& visitor) = 0;
    /// At the front.
    virtual void Push(const Handle<IVisitor>& visitor) = 0;
    virtual Handle<IVisitor> Dequeue() = 0;
    virtual bool TryDequeue(Handle<IVisitor>& visitor) = 0;
    virtual Handle<IVisitor> Peek() const = 0;
    virtual bool TryPeek(Handle<IVisitor>& visitor) const = 0;

    virtual Observable<IVisitorQueueEvent> OnEnqueueAsObservable() const = 0;
    virtual Observable<IVisitorQueueEvent> OnDequeueAsObservable() const = 0;
};

} // namespace Quill::Vellum
