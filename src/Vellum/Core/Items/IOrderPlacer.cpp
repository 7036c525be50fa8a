/*
 * Tests a visitor's decision and order for content. Each is fetched once, so the null check and
 * the count see the same object.
 */
#include "Vellum/Core/Items/IOrderPlacer.h"

#include "Vellum/Core/Items/OrderBehaviour.h"

namespace Quill::Vellum {

bool IOrderPlacer::HasDecision() const {
    const Ref<IOrderDecision> decision = Decision();
    return decision && !decision->Items().empty();
}

bool IOrderPlacer::HasOrder() const {
    const Handle<IOrder> order = Order();
    return order && order->TotalItemsCount() > 0;
}

} // namespace Quill::Vellum
