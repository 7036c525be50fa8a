/*
 * Picks a touch target by looking from each touchable to the slot on the same object, and from
 * there to its item.
 */
#include "Vellum/Core/Stations/ItemAvailabilitySelector.h"

#include "Engine/Core/Collections/Collections.h"
#include "Vellum/Core/Items/ItemSlot.h"

namespace Quill::Vellum {

QUILL_REGISTER(ItemAvailabilitySelector, TouchableForwarder::TouchableSelectorBase);

Handle<ITouchable> ItemAvailabilitySelector::Select(const std::vector<Handle<ITouchable>>& selection) {
    // For an empty slot, a non-slot and two filled slots, in that order, the third is chosen.
    return FirstOrDefault(selection, [](const Handle<ITouchable>& target) {
        const Handle<TouchableBehaviour> touchable = target.As<TouchableBehaviour>();
        const Handle<ItemSlot> slot = touchable ? touchable->GetComponent<ItemSlot>() : nullptr;
        return slot && slot->Item();
    });
}

} // namespace Quill::Vellum
