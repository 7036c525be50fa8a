#pragma once

#include "Trellis/GameSkeleton/Scenes/GameSceneBehaviour.h"
#include "Vellum/Core/Items/ItemSignals.h"

#include <string_view>
#include <vector>

namespace Quill::Vellum {

/// Keeps track of which prepared items could become which order entries, and which can be served as they are. It only
/// listens to the level's signals, and writes each pairing into the states of both items.
class ItemCandidacyMapper : public IdentifiableGameSceneBehaviour {
public:
    /// What the game looks it up by, and so the "identifier" that a level's scene must give it.
    static constexpr std::string_view LevelIdentifier = "map_item";

    static void Describe(TypeBuilder<ItemCandidacyMapper>& type);

    // Copies, in the order the items were first tracked.
    std::vector<Handle<IItem>> TrackedOrderedItems() const { return _trackedOrderedItems.Items(); }
    std::vector<Handle<IItem>> TrackedPreparedItems() const { return _trackedPreparedItems.Items(); }

    /// Forgets all entries, and follows the orders that are placed from now on.
    void EnableTrackedOrders();
    /// Ignores new orders. The entries that it has are still kept up to date.
    void DisableTrackedOrders() { _onOrderPlaced.Dispose(); }

protected:
    void OnEnable() override;
    void OnFirstFrame() override { RegisterWithOwningGameScene(); }
    void OnDisable() override;

    virtual void OnOrderPlaced(const IOnOrderPlacedEventData& signal);
    virtual void OnItemStored(const IOnItemStoredEventData& signal);
    /// The result keeps or narrows the pairings of the base item, and gains none.
    virtual void OnItemMerged(const IOnItemMergedEventData& signal);
    virtual void OnItemServed(const IOnItemServedEventData& signal) { UntrackPreparedItem(signal.item); }
    virtual void OnItemFulfilled(const IOnItemFulfilledEventData& signal) { UntrackEntry(signal.item); }
    virtual void OnItemUnfulfillable(const IOnItemUnfulfillableEventData& signal) { UntrackEntry(signal.item); }
    virtual void OnItemDiscarded(const IOnItemDiscardedEventData& signal) { UntrackPreparedItem(signal.item); }
    virtual void OnItemDestroyed(const IOnItemDestroyedEventData& signal) { UntrackPreparedItem(signal.item); }
    virtual void OnItemRemoved(const IOnItemRemovedEventData& signal) { UntrackPreparedItem(signal.item); }
    virtual void OnRemapOrderedItem(const IOnRemapOrderedItemEventData& signal);
    virtual void OnRemapPreparedItem(const IOnRemapPreparedItemEventData& signal);

private:
    void TrackPreparedItem(const Handle<IItem>& item);
    void UntrackPreparedItem(const Handle<IItem>& item);
    void UntrackEntry(const Handle<IItem>& entry);
    void RemoveFromEntries(const Handle<IItem>& item);
    void RemoveFromPreparedItems(const Handle<IItem>& entry);

    ItemPairings _trackedOrderedItems;
    ItemPairings _trackedPreparedItems;
    Subscription _onOrderPlaced;
    Subscriptions _itemSubscriptions;
};

} // namespace Quill::Vellum
