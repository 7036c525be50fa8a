/*
 * Maps item config keys to events: records are searched in order, and the first one that lists the
 * key has its event raised with the item or the slot as argument. Both invokers own a list of
 * records and share the search and the key lookup. The slot variant takes its key from the item in
 * the slot or from the modifier merged into that item, but hands listeners the slot.
 */
#include "FW2/Core/Items/Slots/ItemBasedEventInvoker.h"

#include "Engine/Core/Collections/Collections.h"
#include "Vellum/Core/Items/ItemSlot.h"
#include "Vellum/Core/Items/ItemStates.h"

namespace Quill::FW2 {

QUILL_REGISTER(ItemBasedEventInvoker, BaseBehaviour);
QUILL_REGISTER(SlotItemBasedEventInvoker, BaseBehaviour);

namespace {

/// A record that lists the key but has no event still ends the search.
template <class T>
void RaiseFirstListing(const std::vector<ItemKeyEventDataOf<T>>& records, const std::string& key,
                       const Handle<T>& target) {
    // Order decides when records overlap: with {a, b} before {b}, key b raises the first record
    // only. The loop leaves right after the raise, so it does not touch the records again once
    // listeners have run.
    for (const ItemKeyEventDataOf<T>& record : records) {
        if (Contains(record.ItemKeys, key)) {
            record.Events.Raise(target);
            return;
        }
    }
}

std::string ConfigKeyOf(const Handle<IItem>& item) {
    const Ref<IItemConfig> config = item ? item->Config() : nullptr;
    return config ? config->Key() : std::string();
}

} // namespace

void ItemBasedEventInvoker::Describe(TypeBuilder<ItemBasedEventInvoker>& type) {
    type.Field<&ItemBasedEventInvoker::_eventData>("eventData")
        .Method<&ItemBasedEventInvoker::TriggerEvent>("TriggerEvent");
}

void ItemBasedEventInvoker::TriggerEvent(const Handle<IItem>& item) {
    if (item) {
        RaiseFirstListing(_eventData, ConfigKeyOf(item), item);
    }
}

void SlotItemBasedEventInvoker::Describe(TypeBuilder<SlotItemBasedEventInvoker>& type) {
    type.Field<&SlotItemBasedEventInvoker::_eventData>("eventData")
        .Method<&SlotItemBasedEventInvoker::TriggerEvent>("TriggerEvent")
        .Method<&SlotItemBasedEventInvoker::OnItemModified>("OnItemModified")
        .Method<&SlotItemBasedEventInvoker::OnItemModifiedByModifier>("OnItemModifiedByModifier");
}

void SlotItemBasedEventInvoker::TriggerEvent(const std::string& key, const Handle<Vellum::ItemSlot>& slot) {
    RaiseFirstListing(_eventData, key, slot);
}

void SlotItemBasedEventInvoker::OnItemModified(const Handle<Vellum::ItemSlot>& slot) {
    if (slot && slot->Item()) {
        TriggerEvent(ConfigKeyOf(slot->Item()), slot);
    }
}

void SlotItemBasedEventInvoker::OnItemModifiedByModifier(const Handle<Vellum::ItemSlot>& slot) {
    // `&&` binds tighter than `?:`, so an empty slot gives null here, as does an item without a
    // merged state.
    const Ref<IMergedItemState> merged = slot && slot->Item() ? slot->Item()->FindState<IMergedItemState>() : nullptr;
    if (merged) {
        TriggerEvent(ConfigKeyOf(merged->ModifierItem()), slot);
    }
}

} // namespace Quill::FW2
