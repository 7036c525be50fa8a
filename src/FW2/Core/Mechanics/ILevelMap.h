#pragma once

#include "Engine/Core/Handle.h"
#include "FW2/Core/Mechanics/Visitors/Fwd.h"
#include "Vellum/Core/Fwd.h"

#include <vector>

namespace Quill::FW2 {

/// The shop floor's slots and queues, as the level's director and session hand it out. A level's script names each
/// by its position in its own list.
class ILevelMap : public virtual Object {
public:
    virtual const std::vector<Handle<VisitorSlotBehaviour>>& VisitorSlots() const = 0;
    virtual const std::vector<Handle<AuxiliarySlotBehaviour>>& AuxiliarySlots() const = 0;

    virtual bool TryGetSlot(int slotId, Handle<IVisitorSlot>& slot) const = 0;
    virtual Handle<IVisitorSlot> GetSlot(int slotId) const = 0;
    virtual bool TryGetQueue(int queueId, Handle<IVisitorQueue>& queue) const = 0;
    virtual Handle<IVisitorQueue> GetQueue(int queueId) const = 0;
    virtual bool TryGetPaymentTargetedQueue(int queueId, Handle<IVisitorQueue>& queue) const = 0;
    virtual bool TryGetPatronTargetedQueue(int queueId, Handle<IVisitorQueue>& queue) const = 0;
};

} // namespace Quill::FW2
