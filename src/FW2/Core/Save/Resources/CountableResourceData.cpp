/*
 * Keeps a held quantity for each resource and, for consumables, a second count of what was spent.
 * Each class describes a save row for its own field alone. A record made from a definition takes
 * its quantity from there and begins with nothing consumed.
 */
#include "FW2/Core/Save/Resources/CountableResourceData.h"

#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Save/Format/KeyTable.h"
#include "FW2/Core/Save/Resources/ResourceDataUtility.h"

namespace Quill::FW2 {

QUILL_REGISTER(CountableResourceData, KeyedVersionedMessagePackMap);
QUILL_REGISTER(ConsumableResourceData, CountableResourceData);

void CountableResourceData::Describe(TypeBuilder<CountableResourceData>& type) {
    KeyTable(type).Row<&CountableResourceData::_quantity>("quantity");
}

CountableResourceData::CountableResourceData(const Ref<IResourceDefinition>& definition)
    : KeyedVersionedMessagePackMap(definition), _quantity(definition->StartingQuantity()) {}

void CountableResourceData::SetQuantity(int quantity) {
    ChangeAndAnnounce(_quantity, quantity, "Quantity");
}

void ConsumableResourceData::Describe(TypeBuilder<ConsumableResourceData>& type) {
    KeyTable(type).Row<&ConsumableResourceData::_consumed>("consumed");
}

int ConsumableResourceData::Accumulated() const {
    // The sum stops at the end of `int`: 2147483647 held and 5 consumed give 2147483647.
    return ResourceDataUtility::AddQuantities(Quantity(), _consumed);
}

} // namespace Quill::FW2
