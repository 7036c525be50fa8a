/*
 * Registers the concrete item states under IItemState and describes the data of those that carry
 * any. Processing, ruined, spawned and unfulfillable states have no fields, so their presence on
 * an item is all that they tell. Apart from the merge role, the described fields are handles to
 * other objects, and so the states link an item to its partners and to whoever acted on it.
 */
#include "Vellum/Core/Items/ItemStates.h"

#include "Vellum/Core/Items/ItemBehaviour.h"
#include "Vellum/Core/Items/ItemSlot.h"
#include "Vellum/Core/Items/OrderBehaviour.h"
#include "Vellum/Core/StationRoles.h"

namespace Quill::Vellum {

QUILL_REGISTER(AssignedItemStateBase, IItemState);
QUILL_REGISTER(DiscardedItemStateBase, IItemState);
QUILL_REGISTER(FulfilledItemStateBase, IItemState);
QUILL_REGISTER(MergedItemStateBase, IItemState);
QUILL_REGISTER(OrderedItemStateBase, IItemState);
QUILL_REGISTER(PreparedItemStateBase, IItemState);
// Callers look this one up as IProcessingItemState, but it is the concrete class that is
// registered. The spawned state is split in the same way.
QUILL_REGISTER(ProcessingItemStateBase, IItemState);
QUILL_REGISTER(ProducedItemStateBase, IItemState);
QUILL_REGISTER(RuinedItemStateBase, IItemState);
QUILL_REGISTER(ServedItemStateBase, IItemState);
QUILL_REGISTER(SpawnedItemStateBase, IItemState);
QUILL_REGISTER(StoredItemStateBase, IItemState);
QUILL_REGISTER(SuppliedItemStateBase, IItemState);
QUILL_REGISTER(SynthesizedItemStateBase, IItemState);
QUILL_REGISTER(TransmutedItemStateBase, IItemState);
QUILL_REGISTER(UnfulfillableItemStateBase, IItemState);

void AssignedItemStateBase::Describe(TypeBuilder<AssignedItemStateBase>& type) {
    type.Field<&AssignedItemStateBase::_assignedItem>("assignedItem");
}

void DiscardedItemStateBase::Describe(TypeBuilder<DiscardedItemStateBase>& type) {
    type.Field<&DiscardedItemStateBase::_discarder>("discarder");
}

void FulfilledItemStateBase::Describe(TypeBuilder<FulfilledItemStateBase>& type) {
    type.Field<&FulfilledItemStateBase::_servedItem>("servedItem");
}

// ItemCandidacyMapper reads both inputs from this state when a merge is announced: the base item's
// prospects pass to the result, while the modifier is only untracked.
void MergedItemStateBase::Describe(TypeBuilder<MergedItemStateBase>& type) {
    type.Field<&MergedItemStateBase::_merger>("merger")
        .Field<&MergedItemStateBase::_baseItem>("baseItem")
        .Field<&MergedItemStateBase::_modifierItem>("modifierItem");
}

// Candidates and exact matches are not described, only the order. ItemCandidacyMapper fills those
// lists as orders are placed and items are stored.
void OrderedItemStateBase::Describe(TypeBuilder<OrderedItemStateBase>& type) {
    type.Field<&OrderedItemStateBase::_order>("order");
}

void PreparedItemStateBase::Describe(TypeBuilder<PreparedItemStateBase>& type) {
    type.Field<&PreparedItemStateBase::_preparer>("preparer");
}

void ProducedItemStateBase::Describe(TypeBuilder<ProducedItemStateBase>& type) {
    type.Field<&ProducedItemStateBase::_producer>("producer");
}

void ServedItemStateBase::Describe(TypeBuilder<ServedItemStateBase>& type) {
    type.Field<&ServedItemStateBase::_fulfilledItem>("fulfilledItem");
}

void StoredItemStateBase::Describe(TypeBuilder<StoredItemStateBase>& type) {
    type.Field<&StoredItemStateBase::_itemSlot>("itemSlot");
}

void SuppliedItemStateBase::Describe(TypeBuilder<SuppliedItemStateBase>& type) {
    type.Field<&SuppliedItemStateBase::_supplier>("supplier");
}

// The role stays Base until SetRole is called, so a modifier has to be marked explicitly.
void SynthesizedItemStateBase::Describe(TypeBuilder<SynthesizedItemStateBase>& type) {
    type.Field<&SynthesizedItemStateBase::_role>("role").Field<&SynthesizedItemStateBase::_mergedItem>("mergedItem");
}

void TransmutedItemStateBase::Describe(TypeBuilder<TransmutedItemStateBase>& type) {
    type.Field<&TransmutedItemStateBase::_transmuter>("transmuter");
}

} // namespace Quill::Vellum
