#pragma once

#include "Vellum/Core/GameSessionEventPublisher.h"
#include "Vellum/Core/Items/ItemBehaviour.h"

/// What happens to items and orders: `GameSessionEventBroadcaster::Publish(OnItemStored(item))`. A record takes its
/// states from the item as it is made, so the publisher adds them first, and it keeps those that are removed later.
namespace Quill::Vellum {

struct IOrderEventData : IScopedSignal<IGameSessionEventChannel> {
    explicit IOrderEventData(const Handle<IOrder>& subject) : order(subject) {}

    Handle<IOrder> order;
};

struct IItemEventData : IScopedSignal<IGameSessionEventChannel> {
    explicit IItemEventData(const Handle<IItem>& subject) : item(subject) {}

    Handle<IItem> item;
};

/// A visitor has asked for the order's entries.
struct OnOrderPlacedEventData : IOrderEventData {
    using IOrderEventData::IOrderEventData;
};

/// An item was put into an empty slot.
struct OnItemStored : IItemEventData {
    using IItemEventData::IItemEventData;

    Ref<IPreparedItemState> preparedItemState = item->GetState<IPreparedItemState>();
    Ref<IStoredItemState> storedItemState = item->GetState<IStoredItemState>();
};

/// The item is the result of a merge or of a tool's work, and lies in its slot.
struct OnItemMerged : IItemEventData {
    using IItemEventData::IItemEventData;

    Ref<IPreparedItemState> preparedItemState = item->GetState<IPreparedItemState>();
    Ref<IMergedItemState> mergedItemState = item->GetState<IMergedItemState>();
};

/// An order entry was served. `OnItemServed` follows.
struct OnItemFulfilled : IItemEventData {
    using IItemEventData::IItemEventData;

    Ref<IOrderedItemState> orderedItemState = item->GetState<IOrderedItemState>();
    Ref<IFulfilledItemState> fulfilledItemState = item->GetState<IFulfilledItemState>();
};

/// A prepared item was handed over, and has left its slot.
struct OnItemServed : IItemEventData {
    using IItemEventData::IItemEventData;

    Ref<IPreparedItemState> preparedItemState = item->GetState<IPreparedItemState>();
    Ref<IServedItemState> servedItemState = item->GetState<IServedItemState>();
};

/// An item was thrown away.
struct OnItemDiscarded : IItemEventData {
    using IItemEventData::IItemEventData;

    Ref<IDiscardedItemState> discardedItemState = item->GetState<IDiscardedItemState>();
};

/// An order entry can no longer be served.
struct OnItemUnfulfillableEventData : IItemEventData {
    using IItemEventData::IItemEventData;

    Ref<IOrderedItemState> orderedItemState = item->GetState<IOrderedItemState>();
    Ref<IUnfulfillableItemState> unfulfillableItemState = item->GetState<IUnfulfillableItemState>();
};

/// A slot is about to destroy the item that it still holds.
struct OnItemDestroyedEventData : IItemEventData {
    using IItemEventData::IItemEventData;
};

/// The same, where nothing should make a show of it.
struct OnItemRemovedEventData : IItemEventData {
    using IItemEventData::IItemEventData;
};

/// An order entry is to be paired anew.
struct OnItemRemapOrderedItemEventData : IItemEventData {
    using IItemEventData::IItemEventData;

    Ref<IOrderedItemState> orderedItemState = item->GetState<IOrderedItemState>();
};

/// A prepared item is to be paired anew.
struct OnItemRemapPreparedItemEventData : IItemEventData {
    using IItemEventData::IItemEventData;

    Ref<IPreparedItemState> preparedItemState = item->GetState<IPreparedItemState>();
};

/// A prepared item was promised to an order entry. The game has no use for it so far.
struct OnItemAssigned : IItemEventData {
    using IItemEventData::IItemEventData;

    Ref<IPreparedItemState> assignedItemState;
};

/// The promise was taken back. The game has no use for it so far.
struct IOnItemUnassignedEventData : IItemEventData {
    using IItemEventData::IItemEventData;

    Ref<IAssignedItemState> assignedItemState;
};

using IOnOrderPlacedEventData = OnOrderPlacedEventData;
using IOnItemStoredEventData = OnItemStored;
using IOnItemMergedEventData = OnItemMerged;
using IOnItemFulfilledEventData = OnItemFulfilled;
using IOnItemServedEventData = OnItemServed;
using IOnItemDiscardedEventData = OnItemDiscarded;
using IOnItemUnfulfillableEventData = OnItemUnfulfillableEventData;
using IOnItemDestroyedEventData = OnItemDestroyedEventData;
using IOnItemRemovedEventData = OnItemRemovedEventData;
using IOnRemapOrderedItemEventData = OnItemRemapOrderedItemEventData;
using IOnRemapPreparedItemEventData = OnItemRemapPreparedItemEventData;
using IOnItemAssignedEventData = OnItemAssigned;

} // namespace Quill::Vellum
