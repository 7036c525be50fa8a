#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Vellum/Core/Items/IItemState.h"
#include "Vellum/Core/Items/ItemPairings.h"

#include <vector>

/// The kinds of item state. An item carries at most one of each, and callers look it up by its `I...` name.
namespace Quill::Vellum {

class IItemProducer : public virtual Object {};
class IItemSupplier : public virtual Object {};

enum class MergeRole { Base, Modifier };
QUILL_ENUM(MergeRole, Base, Modifier);

/// What both sides of the pairing of prepared items with order entries have.
class PairedItemState : public IItemState {
public:
    /// Its partners that can be served as they are.
    std::vector<Handle<IItem>> ExactMatches() const { return _exactMatches.Items(); }
    bool HasExactMatches() const { return ExactMatchesCount() > 0; }
    int ExactMatchesCount() const { return _exactMatches.Count(); }
    void AddExactMatch(const Handle<IItem>& item) { _exactMatches.Add(item); }
    void RemoveExactMatch(const Handle<IItem>& item) { _exactMatches.Remove(item); }
    bool ContainsExactMatch(const Handle<IItem>& item) const { return _exactMatches.Contains(item); }
    void ClearExactMatches() { _exactMatches.Clear(); }

private:
    ItemPairings _exactMatches;
};

/// Promised to an order entry, and so not paired with new orders.
class AssignedItemStateBase : public ItemStateOf<AssignedItemStateBase> {
public:
    static void Describe(TypeBuilder<AssignedItemStateBase>& type);

    Handle<IItem> AssignedItem() const { return _assignedItem; }
    void SetAssignedItem(const Handle<IItem>& assignedItem) { _assignedItem = assignedItem; }

private:
    Handle<IItem> _assignedItem;
};

/// Thrown away.
class DiscardedItemStateBase : public ItemStateOf<DiscardedItemStateBase> {
public:
    static void Describe(TypeBuilder<DiscardedItemStateBase>& type);

    Handle<IItemDiscarder> Discarder() const { return _discarder; }
    void SetDiscarder(const Handle<IItemDiscarder>& discarder) { _discarder = discarder; }

private:
    Handle<IItemDiscarder> _discarder;
};

/// An order entry that has been served.
class FulfilledItemStateBase : public ItemStateOf<FulfilledItemStateBase> {
public:
    static void Describe(TypeBuilder<FulfilledItemStateBase>& type);

    Handle<IItem> ServedItem() const { return _servedItem; }
    void SetServedItem(const Handle<IItem>& servedItem) { _servedItem = servedItem; }

private:
    Handle<IItem> _servedItem;
};

/// The result of a merge.
class MergedItemStateBase : public ItemStateOf<MergedItemStateBase> {
public:
    static void Describe(TypeBuilder<MergedItemStateBase>& type);

    Handle<IItemMerger> ItemMerger() const { return _merger; }
    void SetItemMerger(const Handle<IItemMerger>& merger) { _merger = merger; }
    Handle<IItem> BaseItem() const { return _baseItem; }
    void SetBaseItem(const Handle<IItem>& baseItem) { _baseItem = baseItem; }
    Handle<IItem> ModifierItem() const { return _modifierItem; }
    void SetModifierItem(const Handle<IItem>& modifierItem) { _modifierItem = modifierItem; }

private:
    Handle<IItemMerger> _merger;
    Handle<IItem> _baseItem;
    Handle<IItem> _modifierItem;
};

/// An entry of an order.
class OrderedItemStateBase : public ItemStateOf<OrderedItemStateBase, PairedItemState> {
public:
    static void Describe(TypeBuilder<OrderedItemStateBase>& type);

    Handle<IOrder> Order() const { return _order; }
    void SetOrder(const Handle<IOrder>& order) { _order = order; }

    /// The prepared items that could become it.
    std::vector<Handle<IItem>> Candidates() const { return _candidates.Items(); }
    bool HasCandidates() const { return CandidatesCount() > 0; }
    int CandidatesCount() const { return _candidates.Count(); }
    void AddCandidate(const Handle<IItem>& item) { _candidates.Add(item); }
    void RemoveCandidate(const Handle<IItem>& item) { _candidates.Remove(item); }
    bool ContainsCandidate(const Handle<IItem>& item) const { return _candidates.Contains(item); }
    void ClearCandidates() { _candidates.Clear(); }
    void ReplaceCandidate(const Handle<IItem>& previousItem, const Handle<IItem>& newItem) {
        _candidates.Replace(previousItem, newItem);
    }

private:
    Handle<IOrder> _order;
    ItemPairings _candidates;
};

/// Taken into a station, and so available to orders.
class PreparedItemStateBase : public ItemStateOf<PreparedItemStateBase, PairedItemState> {
public:
    static void Describe(TypeBuilder<PreparedItemStateBase>& type);

    Handle<IItemPreparer> Preparer() const { return _preparer; }
    void SetPreparer(const Handle<IItemPreparer>& preparer) { _preparer = preparer; }

    /// The order entries that it could become.
    std::vector<Handle<IItem>> Prospects() const { return _prospects.Items(); }
    bool HasProspects() const { return ProspectsCount() > 0; }
    int ProspectsCount() const { return _prospects.Count(); }
    void AddProspect(const Handle<IItem>& item) { _prospects.Add(item); }
    void RemoveProspect(const Handle<IItem>& item) { _prospects.Remove(item); }
    bool ContainsProspect(const Handle<IItem>& item) const { return _prospects.Contains(item); }
    void ClearProspects() { _prospects.Clear(); }
    void ReplaceProspect(const Handle<IItem>& previousItem, const Handle<IItem>& newItem) {
        _prospects.Replace(previousItem, newItem);
    }

private:
    Handle<IItemPreparer> _preparer;
    ItemPairings _prospects;
};

/// A tool is working on it.
class IProcessingItemState : public ItemStateOf<IProcessingItemState> {};
class ProcessingItemStateBase : public ItemStateOf<ProcessingItemStateBase, IProcessingItemState> {};

/// Made by a producer.
class ProducedItemStateBase : public ItemStateOf<ProducedItemStateBase> {
public:
    static void Describe(TypeBuilder<ProducedItemStateBase>& type);

    Handle<IItemProducer> Producer() const { return _producer; }
    void SetProducer(const Handle<IItemProducer>& producer) { _producer = producer; }

private:
    Handle<IItemProducer> _producer;
};

/// A spoiled result, which can always be thrown away.
class RuinedItemStateBase : public ItemStateOf<RuinedItemStateBase> {};

/// A prepared item that has been handed over.
class ServedItemStateBase : public ItemStateOf<ServedItemStateBase> {
public:
    static void Describe(TypeBuilder<ServedItemStateBase>& type);

    Handle<IItem> FulfilledItem() const { return _fulfilledItem; }
    void SetFulfilledItem(const Handle<IItem>& fulfilledItem) { _fulfilledItem = fulfilledItem; }

private:
    Handle<IItem> _fulfilledItem;
};

/// Laid out by the level rather than by the player. Tools leave it alone.
class ISpawnedItemState : public ItemStateOf<ISpawnedItemState> {};
class SpawnedItemStateBase : public ItemStateOf<SpawnedItemStateBase, ISpawnedItemState> {};

/// Lying in a slot.
class StoredItemStateBase : public ItemStateOf<StoredItemStateBase> {
public:
    static void Describe(TypeBuilder<StoredItemStateBase>& type);

    Handle<IItemSlot> ItemSlot() const { return _itemSlot; }
    void SetItemSlot(const Handle<IItemSlot>& itemSlot) { _itemSlot = itemSlot; }

private:
    Handle<IItemSlot> _itemSlot;
};

/// Handed out by a supplier.
class SuppliedItemStateBase : public ItemStateOf<SuppliedItemStateBase> {
public:
    static void Describe(TypeBuilder<SuppliedItemStateBase>& type);

    Handle<IItemSupplier> Supplier() const { return _supplier; }
    void SetSupplier(const Handle<IItemSupplier>& supplier) { _supplier = supplier; }

private:
    Handle<IItemSupplier> _supplier;
};

/// Used up as an input of a merge.
class SynthesizedItemStateBase : public ItemStateOf<SynthesizedItemStateBase> {
public:
    static void Describe(TypeBuilder<SynthesizedItemStateBase>& type);

    MergeRole Role() const { return _role; }
    void SetRole(MergeRole role) { _role = role; }
    Handle<IItem> MergedItem() const { return _mergedItem; }
    void SetMergedItem(const Handle<IItem>& mergedItem) { _mergedItem = mergedItem; }

private:
    MergeRole _role = MergeRole::Base;
    Handle<IItem> _mergedItem;
};

/// The result of a tool's work.
class TransmutedItemStateBase : public ItemStateOf<TransmutedItemStateBase> {
public:
    static void Describe(TypeBuilder<TransmutedItemStateBase>& type);

    Handle<IItemTransmuter> Transmuter() const { return _transmuter; }
    void SetTransmuter(const Handle<IItemTransmuter>& transmuter) { _transmuter = transmuter; }

private:
    Handle<IItemTransmuter> _transmuter;
};

/// An order entry that can no longer be served.
class UnfulfillableItemStateBase : public ItemStateOf<UnfulfillableItemStateBase> {};

using IAssignedItemState = AssignedItemStateBase;
using IDiscardedItemState = DiscardedItemStateBase;
using IFulfilledItemState = FulfilledItemStateBase;
using IMergedItemState = MergedItemStateBase;
using IOrderedItemState = OrderedItemStateBase;
using IPreparedItemState = PreparedItemStateBase;
using IProducedItemState = ProducedItemStateBase;
using IRuinedItemState = RuinedItemStateBase;
using IServedItemState = ServedItemStateBase;
using IStoredItemState = StoredItemStateBase;
using ISuppliedItemState = SuppliedItemStateBase;
using ISynthesizedItemState = SynthesizedItemStateBase;
using ITransmutedItemState = TransmutedItemStateBase;
using IUnfulfillableItemState = UnfulfillableItemStateBase;

} // namespace Quill::Vellum
