/*
 * Registers by name the slot operations that the header defines inline, and switches order
 * tracking on a candidacy mapper. Calls on an item pass through `SlotHolding` first, while calls
 * on a slot or on the invoker's own field go straight to the shared null check in `Invoke`. The
 * operations return nothing, so a call without a slot goes unreported.
 */
#include "FW2/Core/Items/Slots/ItemSlotInvoker.h"

#include "Vellum/Core/Items/ItemStates.h"
#include "Vellum/Core/Orders/ItemCandidacyMapper.h"

namespace Quill::FW2 {

QUILL_REGISTER(ItemSlotInvoker, BaseBehaviour);
QUILL_REGISTER(ItemCandidacyMapInvoker, BaseBehaviour);

// The local `Slot` is a handle and hides the class's private alias `Slot`, which names the slot
// type itself. Lambdas choose among the overloads by argument type, as a plain method address
// would be ambiguous. `Prepare` is registered only in the form that takes just a key.
void ItemSlotInvoker::Describe(TypeBuilder<ItemSlotInvoker>& type) {
    using Slot = Handle<Vellum::ItemSlot>;
    using Item = Handle<IItem>;
    type.Field<&ItemSlotInvoker::_itemSlot>("itemSlot")
        .Method<[](ItemSlotInvoker& self, const Slot& slot) { self.Fulfill(slot); }>("Fulfill")
        .Method<[](ItemSlotInvoker& self, const Item& item) { self.Fulfill(item); }>("Fulfill")
        .Method<[](ItemSlotInvoker& self) { self.Fulfill(); }>("Fulfill")
        .Method<[](ItemSlotInvoker& self, const Slot& slot) { self.Discard(slot); }>("Discard")
        .Method<[](ItemSlotInvoker& self, const Item& item) { self.Discard(item); }>("Discard")
        .Method<[](ItemSlotInvoker& self) { self.Discard(); }>("Discard")
        .Method<[](ItemSlotInvoker& self, const Slot& slot) { self.OnItemRemoved(slot); }>("OnItemRemoved")
        .Method<[](ItemSlotInvoker& self, const Item& item) { self.OnItemRemoved(item); }>("OnItemRemoved")
        .Method<[](ItemSlotInvoker& self) { self.OnItemRemoved(); }>("OnItemRemoved")
        .Method<[](ItemSlotInvoker& self, const Slot& slot) { self.RemoveItem(slot); }>("RemoveItem")
        .Method<[](ItemSlotInvoker& self, const Item& item) { self.RemoveItem(item); }>("RemoveItem")
        .Method<[](ItemSlotInvoker& self) { self.RemoveItem(); }>("RemoveItem")
        .Method<[](ItemSlotInvoker& self, const Slot& slot) { self.RemapItem(slot); }>("RemapItem")
        .Method<[](ItemSlotInvoker& self, const Item& item) { self.RemapItem(item); }>("RemapItem")
        .Method<[](ItemSlotInvoker& self) { self.RemapItem(); }>("RemapItem")
        .Method<[](ItemSlotInvoker& self, const std::string& key) { self.Prepare(key); }>("Prepare");
}

// Gives null for a null item, for one without a stored state, and for one whose holder is another
// kind of slot; `Invoke` then skips the operation.
Handle<Vellum::ItemSlot> ItemSlotInvoker::SlotHolding(const Handle<IItem>& item) {
    const Ref<IStoredItemState> stored = item ? item->FindState<IStoredItemState>() : nullptr;
    return stored ? stored->ItemSlot().As<Vellum::ItemSlot>() : nullptr;
}

void ItemCandidacyMapInvoker::Describe(TypeBuilder<ItemCandidacyMapInvoker>& type) {
    type.Method<&ItemCandidacyMapInvoker::EnableTracking>("EnableTracking")
        .Method<&ItemCandidacyMapInvoker::DisableTracking>("DisableTracking");
}

// Acts on the mapper passed in and remembers nothing, so pairing this with `DisableTracking` is up
// to the caller.
void ItemCandidacyMapInvoker::EnableTracking(const Handle<ItemCandidacyMapper>& itemCandidacyMapper) {
    if (itemCandidacyMapper) {
        itemCandidacyMapper->EnableTrackedOrders();
    }
}

void ItemCandidacyMapInvoker::DisableTracking(const Handle<ItemCandidacyMapper>& itemCandidacyMapper) {
    if (itemCandidacyMapper) {
        itemCandidacyMapper->DisableTrackedOrders();
    }
}

} // namespace Quill::FW2
