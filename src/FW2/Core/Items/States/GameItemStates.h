#pragma once

#include "FW2/Fwd.h"
#include "Vellum/Core/Items/ItemStates.h"

/// The states that the game puts on its items. Each is found under its interface, its shop-floor base and its own
/// class; the processing and spawned states only under their interface and their own class.
namespace Quill::FW2 {

class AssignedItemState final : public ItemStateOf<AssignedItemState, AssignedItemStateBase> {};
class DiscardedItemState final : public ItemStateOf<DiscardedItemState, DiscardedItemStateBase> {};
class FulfilledItemState final : public ItemStateOf<FulfilledItemState, FulfilledItemStateBase> {};
class MergedItemState final : public ItemStateOf<MergedItemState, MergedItemStateBase> {};
class OrderedItemState final : public ItemStateOf<OrderedItemState, OrderedItemStateBase> {};
class PreparedItemState final : public ItemStateOf<PreparedItemState, PreparedItemStateBase> {};
class ProducedItemState final : public ItemStateOf<ProducedItemState, ProducedItemStateBase> {};
class RuinedItemState final : public ItemStateOf<RuinedItemState, RuinedItemStateBase> {};
class ServedItemState final : public ItemStateOf<ServedItemState, ServedItemStateBase> {};
class StoredItemState final : public ItemStateOf<StoredItemState, StoredItemStateBase> {};
class SuppliedItemState final : public ItemStateOf<SuppliedItemState, SuppliedItemStateBase> {};
class SynthesizedItemState final : public ItemStateOf<SynthesizedItemState, SynthesizedItemStateBase> {};
class TransmutedItemState final : public ItemStateOf<TransmutedItemState, TransmutedItemStateBase> {};
class UnfulfillableItemState final : public ItemStateOf<UnfulfillableItemState, UnfulfillableItemStateBase> {};

// These two are made only while a level runs, so content never lists them on a template.
class ProcessingItemState final : public ItemStateOf<ProcessingItemState, IProcessingItemState> {};
class SpawnedItemState final : public ItemStateOf<SpawnedItemState, ISpawnedItemState> {};

} // namespace Quill::FW2
