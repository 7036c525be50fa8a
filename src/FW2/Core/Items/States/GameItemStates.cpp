/*
 * Registers the concrete item states by pairing each with its shop-floor base. ProcessingItemState
 * and SpawnedItemState have no entry here: they derive straight from their interfaces, have no
 * such base, and are made while a level runs instead of being listed by content.
 */
#include "FW2/Core/Items/States/GameItemStates.h"

namespace Quill::FW2 {

QUILL_REGISTER(AssignedItemState, AssignedItemStateBase);
QUILL_REGISTER(DiscardedItemState, DiscardedItemStateBase);
QUILL_REGISTER(FulfilledItemState, FulfilledItemStateBase);
QUILL_REGISTER(MergedItemState, MergedItemStateBase);
QUILL_REGISTER(OrderedItemState, OrderedItemStateBase);
QUILL_REGISTER(PreparedItemState, PreparedItemStateBase);
QUILL_REGISTER(ProducedItemState, ProducedItemStateBase);
QUILL_REGISTER(RuinedItemState, RuinedItemStateBase);
QUILL_REGISTER(ServedItemState, ServedItemStateBase);
QUILL_REGISTER(StoredItemState, StoredItemStateBase);
QUILL_REGISTER(SuppliedItemState, SuppliedItemStateBase);
QUILL_REGISTER(SynthesizedItemState, SynthesizedItemStateBase);
QUILL_REGISTER(TransmutedItemState, TransmutedItemStateBase);
QUILL_REGISTER(UnfulfillableItemState, UnfulfillableItemStateBase);

} // namespace Quill::FW2
