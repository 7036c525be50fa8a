/*
 * Passes requests for new items of the configured kind on to the station's preparer, for one slot
 * or up to a count. Until a preparer has been found, each request does nothing.
 */
#include "Vellum/Core/Stations/ItemDispenser.h"

#include "Vellum/Core/Items/ItemSlot.h"

namespace Quill::Vellum {

QUILL_REGISTER(ItemDispenser, StationFixture);

void ItemDispenser::Describe(TypeBuilder<ItemDispenser>& type) {
    type.Field<&ItemDispenser::_itemConfig>("itemConfig")
        .Method<[](ItemDispenser& dispenser) { dispenser.Dispense(); }>("Dispense")
        .Method<[](ItemDispenser& dispenser, int count) { dispenser.Dispense(count); }>("Dispense")
        .Method<[](ItemDispenser& dispenser, Handle<ItemSlot> slot) { dispenser.Dispense(slot); }>("Dispense")
        .Method<[](ItemDispenser& dispenser) { dispenser.DispenseRandomly(); }>("DispenseRandomly")
        .Method<&ItemDispenser::DispenseRandomly>("DispenseRandomly");
}

void ItemDispenser::Dispense(const Handle<ItemSlot>& slot) {
    // The preparer checks the slot again once the item is loaded, as it may have been filled by
    // then.
    if (_preparer && slot && !slot->Item()) {
        _preparer->StoreItem(_itemConfig.Config(), slot);
    }
}

void ItemDispenser::Dispense(int count) {
    if (_preparer) {
        // `count` is a target: with two slots occupied, 3 adds one item.
        _preparer->StoreItem(_itemConfig.Config(), count, /*random=*/false);
    }
}

void ItemDispenser::DispenseRandomly(int count) {
    if (_preparer) {
        _preparer->StoreItem(_itemConfig.Config(), count, /*random=*/true);
    }
}

} // namespace Quill::Vellum
