#pragma once

#include "Vellum/Core/Catalog/ItemDefinitionBase.h"
#include "Vellum/Core/Touch/Drag/DropEvents.h"

#include <vector>

namespace Quill::Vellum {

class DropZoneBehaviour;

/// The kinds of item that a visitor has made up its mind to order.
class IOrderDecision : public virtual Object {
public:
    virtual std::vector<Ref<IItemDefinition>> Items() const = 0;
};

/// A visitor who orders.
class IOrderPlacer : public virtual Object {
public:
    using DroppableReceiver = Action<const OnReceiveDropZoneEventData&>;
    using PlaceableReceiver = Action<const OnReceivePlaceTargetEventData&>;

    /// Empty until it has decided.
    virtual Ref<IOrderDecision> Decision() const = 0;
    /// An order sets itself here when it attaches, and nothing when it detaches.
    virtual Handle<IOrder> Order() const = 0;
    virtual void SetOrder(const Handle<IOrder>& order) = 0;

    /// Where items are handed over. What arrives there goes to the two delegates, which whoever serves sets.
    virtual Handle<DropZoneBehaviour> DropZone() const = 0;
    virtual DroppableReceiver ReceiveDroppableItemDelegate() const = 0;
    virtual void SetReceiveDroppableItemDelegate(DroppableReceiver receiver) = 0;
    virtual PlaceableReceiver ReceivePlaceableItemDelegate() const = 0;
    virtual void SetReceivePlaceableItemDelegate(PlaceableReceiver receiver) = 0;

    virtual void Decide(const std::vector<Ref<IItemDefinition>>& items) = 0;
    /// Starts placing its order, which ends, at once or later, in the order's `OnPlaced`.
    virtual void PlaceOrder() = 0;
    virtual void OnOrderFulfilled() = 0;

    // An empty decision or order does not count.
    virtual bool HasDecision() const;
    virtual bool HasOrder() const;
};

} // namespace Quill::Vellum
