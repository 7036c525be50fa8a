/*
 * Checks items against a serialized list of orders, and keeps one tracker in a global that the
 * service's getter reads and its setter replaces.
 */
#include "Vellum/Core/Orders/OrderTrackerBase.h"

#include "Engine/Core/Collections/Collections.h"
#include "Vellum/Core/Items/OrderBehaviour.h"

namespace Quill::Vellum {

QUILL_REGISTER(OrderTrackerBase, BaseBehaviour);
QUILL_REGISTER(OrderTrackerServiceBase, BaseBehaviour);

namespace {

// The type is local to this file, so other code reaches this global only through the two service
// methods below.
struct InstalledOrderTracker {
    Handle<IOrderTracker> tracker;
};

} // namespace

void OrderTrackerBase::Describe(TypeBuilder<OrderTrackerBase>& type) {
    type.Field<&OrderTrackerBase::_orders>("orders");
}

// Empty handles in the list are skipped, and an empty list gives false.
bool OrderTrackerBase::CheckForValidOrder(const Handle<IItem>& item) const {
    return Any(_orders, [&item](const Handle<IOrder>& order) { return order && order->ContainsItem(item); });
}

Handle<IOrderTracker> OrderTrackerServiceBase::GetOrderTracker() const {
    return Global<InstalledOrderTracker>().tracker;
}

void OrderTrackerServiceBase::SetOrderTracker(const Handle<IOrderTracker>& tracker) {
    Global<InstalledOrderTracker>().tracker = tracker;
}

} // namespace Quill::Vellum
