/*
 * Writes an order's entries to the log by the keys of their definitions, numbered from 1; an empty
 * list writes nothing.
 */
#include "Vellum/Core/Orders/OrderViewBase.h"

#include "Engine/Core/Strings/Format.h"
#include "Vellum/Core/Items/ItemBehaviour.h"

namespace Quill::Vellum {

QUILL_REGISTER(OrderViewBase, BaseBehaviour);
QUILL_REGISTER(DebugOrderView, OrderViewBase);

void DebugOrderView::DisplayOrder(const std::vector<Handle<IItem>>& items) {
    int number = 0;
    for (const Handle<IItem>& item : items) {
        Log::Info(Format("Order {0}: {1}", ++number, item->Definition()->Key()));
    }
}

} // namespace Quill::Vellum
