#pragma once

#include "Engine/Core/Handle.h"
#include "Vellum/Core/Fwd.h"

namespace Quill::Vellum {

/// A patron or a pest in a level: it waits in a queue until it is sent to a slot.
class IVisitor : public virtual Object {
public:
    /// The slot that it occupies or walks to; empty before it has one.
    virtual Handle<IVisitorSlot> Slot() const = 0;
    virtual Handle<IVisitorQueue> Queue() const = 0;

    virtual void OnQueued(const Handle<IVisitorQueue>& queue) = 0;
    virtual void OnAssignedToSlot(const Handle<IVisitorSlot>& slot) = 0;
    virtual void OnLevelEnded() = 0;
};

} // namespace Quill::Vellum
