/*
 * Serves prepared items to the open entries of orders. When an order is placed, OnOrderPlaced puts
 * delegates on its placer, drop zone and patron; drops, placements and taps then arrive at the
 * FulfillOrder overloads. These choose an item and an entry, and Fulfill alone changes the states
 * of both and announces it. IsServable judges the prepared item, while Fulfill checks the entry
 * and the match.
 */
#include "FW2/Core/Level/Orders/ItemOrderFulfiller.h"

#include "FW2/Core/Items/States/GameItemStates.h"
#include "FW2/Core/Level/GameplayLookup.h"
#include "FW2/Core/Level/Orders/OrderBehaviourBridge.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "Vellum/Core/GameSessionEventPublisher.h"
#include "Vellum/Core/Items/ItemSlot.h"
#include "Vellum/Core/Items/OrderBehaviour.h"
#include "Vellum/Core/Touch/Drag/DropZoneBehaviour.h"

#include <algorithm>
#include <limits>

namespace Quill::FW2 {

QUILL_REGISTER(ItemOrderFulfiller, BaseBehaviour);

namespace {

Handle<IOrderPlacer> PlacerOnZone(const Handle<IDropZone>& zone) {
    const Handle<Component> component = zone.As<Component>();
    return component ? component->GetComponent<IOrderPlacer>() : nullptr;
}

// Looks one object up, because a place target sits on a child of the placer, whereas a drop zone
// shares the placer's own object.
Handle<IOrderPlacer> PlacerAboveTarget(const Handle<IPlaceTarget>& target) {
    const Handle<Component> component = target.As<Component>();
    const Handle<SceneObject> parent = component ? component->GetObject()->Parent() : nullptr;
    return parent ? parent->GetComponent<IOrderPlacer>() : nullptr;
}

/// The fulfiller of the slot that holds the item; a prepared item is served only from such a slot.
Handle<ItemOrderFulfiller> FulfillerOfSlotHolding(const Handle<IItem>& item) {
    // A null at any step, such as an item that is not stored or a slot without a fulfiller, gives
    // null, and callers then refuse the item.
    const Ref<IStoredItemState> stored = item ? item->FindState<IStoredItemState>() : nullptr;
    const Handle<IItemSlot> slot = stored ? stored->ItemSlot() : nullptr;
    return slot ? slot->GetComponent<ItemOrderFulfiller>() : nullptr;
}

/// What orders the entries for a tapped item: the patron whom a lesson names comes before all, as its line says, and
/// then the fewest hearts.
float HeartsOfPatronOf(const Handle<IItem>& orderItem) {
    const Ref<IOrderedItemState> ordered = orderItem ? orderItem->FindState<IOrderedItemState>() : nullptr;
    const Handle<OrderBehaviourBridge> order = ordered ? ordered->Order().As<OrderBehaviourBridge>() : nullptr;
    const Handle<IPatron> patron = order ? order->Patron() : nullptr;
    // This comes before the lesson check, so even a patron named by a lesson sorts last if it has
    // no patience.
    if (!patron || !patron->Patience()) {
        return std::numeric_limits<float>::max();
    }
    if (patron->IsNamedByLesson()) {
        return std::numeric_limits<float>::lowest();
    }
    return patron->Patience()->CurrentHearts();
}

} // namespace

void ItemOrderFulfiller::Describe(TypeBuilder<ItemOrderFulfiller>& type) {
    // Each lambda picks one overload, since a bare member pointer to FulfillOrder would be
    // ambiguous. The four entries share a name and differ in their argument.
    type.Field<&ItemOrderFulfiller::_allowOngoingProcess>("allowOngoingProcess")
        .Method<&ItemOrderFulfiller::SetActive>("SetActive")
        .Method<[](ItemOrderFulfiller& self, const Handle<IItem>& preparedItem) { self.FulfillOrder(preparedItem); }>(
            "FulfillOrder")
        .Method<[](ItemOrderFulfiller& self, const Handle<IPatron>& patron) { self.FulfillOrder(patron); }>(
            "FulfillOrder")
        .Method<[](ItemOrderFulfiller& self, const OnReceiveDropZoneEventData& drop) { self.FulfillOrder(drop); }>(
            "FulfillOrder")
        .Method<[](ItemOrderFulfiller& self, const OnReceivePlaceTargetEventData& placing) {
            self.FulfillOrder(placing);
        }>("FulfillOrder");
}

void ItemOrderFulfiller::OnInitialized(const Handle<GameSceneController>& controller) {
    _levelDirector = FindLevelDirector(controller);
}

void ItemOrderFulfiller::OnOrderPlaced(const OnOrderPlacedEventData& e) {
    const Handle<IOrder> order = e.order;
    const Handle<IOrderPlacer> placer = order ? order->OrderPlacer() : nullptr;
    // Without a placer there is nowhere to receive items, so nothing is wired.
    if (!placer) {
        return;
    }
    // The delegates may outlive this component, so each checks it first.
    const Handle<ItemOrderFulfiller> self = this;
    placer->SetReceiveDroppableItemDelegate([self](const OnReceiveDropZoneEventData& drop) {
        if (self) {
            self->FulfillOrder(drop);
        }
    });
    placer->SetReceivePlaceableItemDelegate([self](const OnReceivePlaceTargetEventData& placing) {
        if (self) {
            self->FulfillOrder(placing);
        }
    });
    // The filters decide whether an item may land here; the two delegates above act once it has.
    if (const Handle<DropZoneBehaviour> zone = placer->DropZone()) {
        zone->SetDroppableFilterDelegate(
            [self](const Handle<IDropZone>& target, const Handle<IDropper>& dropper, const Handle<IDroppable>& item) {
                return self && self->CanReceive(target, dropper, item);
            });
        zone->SetPlaceableFilterDelegate(
            [self](const Handle<IPlaceTarget>& target, const Handle<IPlacer>& by, const Handle<IPlaceable>& item) {
                return self && self->CanReceive(target, by, item);
            });
    }
    // Tapping applies only to a placer that is itself a patron; other placers get just the drop
    // and placement delegates.
    if (const Handle<IPatron> patron = placer.As<IPatron>()) {
        patron->SetTappableFulfillOrderDelegate([self](const Handle<IPatron>& tapped) {
            if (self) {
                self->FulfillOrder(tapped);
            }
        });
    }
}

// With a null orderItem this asks whether the item could be served to anybody; with one, the item
// must also be an exact match for that entry.
bool ItemOrderFulfiller::IsServable(const Handle<IItem>& preparedItem, const Handle<IItem>& orderItem) const {
    if (!preparedItem || !_active || !preparedItem->Definition() ||
        !preparedItem->Definition()->Attributes().Servable()) {
        return false;
    }
    // Fulfill adds the served state, so this is what keeps one item from being served twice.
    if (preparedItem->HasState<ISynthesizedItemState>() || preparedItem->HasState<IServedItemState>()) {
        return false;
    }
    const Ref<IPreparedItemState> prepared = preparedItem->FindState<IPreparedItemState>();
    // An item that matches no entry is refused even when the caller names none.
    if (!prepared || !prepared->HasExactMatches()) {
        return false;
    }
    // An item still being processed can be served only if content allows it for this fulfiller.
    if (!_allowOngoingProcess && preparedItem->HasState<IProcessingItemState>()) {
        return false;
    }
    return !orderItem || prepared->ContainsExactMatch(orderItem);
}

// Finds the first of the entry's exact matches that can be served now. The out parameter is null
// whenever the answer is false.
bool ItemOrderFulfiller::TryGetServableItem(const Handle<IItem>& orderItem, Handle<IItem>& preparedItem) const {
    preparedItem = nullptr;
    if (!orderItem || !_active || !IsOpenEntry(orderItem)) {
        return false;
    }
    const Ref<IOrderedItemState> ordered = orderItem->FindState<IOrderedItemState>();
    if (!ordered || !ordered->HasExactMatches()) {
        return false;
    }
    // Passing no entry is enough here, because the candidates come from the entry's own matches.
    preparedItem = FirstOrDefault(ordered->ExactMatches(),
                                  [this](const Handle<IItem>& candidate) { return IsServable(candidate, nullptr); });
    return static_cast<bool>(preparedItem);
}

// Everything is checked before anything changes, so a false answer leaves both items as they were.
// Whether the prepared item is servable is not asked again here; the FulfillOrder overloads do
// that first.
bool ItemOrderFulfiller::Fulfill(const Handle<IItem>& orderItem, const Handle<IItem>& preparedItem) {
    if (!orderItem || !preparedItem || !IsOpenEntry(orderItem)) {
        return false;
    }
    const Ref<IOrderedItemState> ordered = orderItem->FindState<IOrderedItemState>();
    if (!ordered || !ordered->ContainsExactMatch(preparedItem)) {
        return false;
    }
    if (const Ref<IStoredItemState> stored = preparedItem->FindState<IStoredItemState>()) {
        // The slot is cleared only while it still holds this item; a different occupant stays
        // where it is.
        if (const Handle<IItemSlot> slot = stored->ItemSlot(); slot && slot->Item() == preparedItem) {
            slot->SetItem(nullptr);
        }
        preparedItem->RemoveState<IStoredItemState>();
    }
    // The two states link both ways: the entry leads to the item that was served for it, and the
    // item leads back to the entry.
    const Ref<FulfilledItemState> fulfilled = New<FulfilledItemState>();
    fulfilled->SetServedItem(preparedItem);
    orderItem->AddState(fulfilled);
    const Ref<ServedItemState> served = New<ServedItemState>();
    served->SetFulfilledItem(orderItem);
    preparedItem->AddState(served);
    // The order's patron pays for it later, so it stays alive under the entry.
    preparedItem->GetObject()->SetParent(orderItem->GetObject(), Keep::WorldPlacement);
    // Both announcements wait until states, slot and parent are settled, so that listeners see the
    // finished result. The entry's comes before the item's.
    GameSessionEventBroadcaster::Publish(OnItemFulfilled(orderItem));
    GameSessionEventBroadcaster::Publish(OnItemServed(preparedItem));
    return true;
}

// The fulfiller of the item's own slot judges the item, not the one whose filter was called. The
// active flag and the rule for ongoing processing are therefore those of the slot the item comes
// from.
bool ItemOrderFulfiller::CanReceive(const Handle<IItem>& item, const Handle<IOrderPlacer>& orderPlacer) const {
    const Handle<IOrder> order = orderPlacer ? orderPlacer->Order() : nullptr;
    const Handle<ItemOrderFulfiller> slotFulfiller = FulfillerOfSlotHolding(item);
    if (!order || order->Items().empty() || !slotFulfiller) {
        return false;
    }
    // One suitable entry is enough to accept the item; which entry gets it is settled in
    // FulfillOrder.
    return Any(order->Items(),
               [&](const Handle<IItem>& orderItem) { return slotFulfiller->IsServable(item, orderItem); });
}

bool ItemOrderFulfiller::CanReceive(const Handle<IDropZone>& zone, const Handle<IDropper>& /*dropper*/,
                                    const Handle<IDroppable>& droppable) const {
    return CanReceive(ItemCarriedBy(droppable), PlacerOnZone(zone));
}

bool ItemOrderFulfiller::CanReceive(const Handle<IPlaceTarget>& target, const Handle<IPlacer>& /*placer*/,
                                    const Handle<IPlaceable>& placeable) const {
    return CanReceive(ItemPlacedAs(placeable), PlacerAboveTarget(target));
}

void ItemOrderFulfiller::FulfillOrder(const Handle<IPatron>& patron) {
    if (!_active || !patron || !patron->Order()) {
        return;
    }
    // One tap can serve several entries. Each looks for its item afresh, and an item just served
    // no longer passes IsServable, so two entries that share a match cannot both get it.
    for (const Handle<IItem>& orderItem : patron->Order()->Items()) {
        if (Handle<IItem> prepared; TryGetServableItem(orderItem, prepared)) {
            Fulfill(orderItem, prepared);
        }
    }
}

void ItemOrderFulfiller::FulfillOrder(const Handle<IItem>& item, const Handle<IOrderPlacer>& orderPlacer) {
    const Handle<ItemOrderFulfiller> slotFulfiller = FulfillerOfSlotHolding(item);
    const Handle<IOrder> order = orderPlacer ? orderPlacer->Order() : nullptr;
    // The item is checked without an entry, because Fulfill tests the match for each entry in
    // turn.
    if (!slotFulfiller || !slotFulfiller->IsServable(item, nullptr) || !order) {
        return;
    }
    // The first entry that accepts the item ends the search, so one drop serves at most one entry.
    for (const Handle<IItem>& orderItem : order->Items()) {
        if (Fulfill(orderItem, item)) {
            return;
        }
    }
}

void ItemOrderFulfiller::FulfillOrder(const OnReceiveDropZoneEventData& drop) {
    FulfillOrder(ItemCarriedBy(drop.droppable), PlacerOnZone(drop.dropZone));
}

void ItemOrderFulfiller::FulfillOrder(const OnReceivePlaceTargetEventData& placing) {
    FulfillOrder(ItemPlacedAs(placing.placeable), PlacerAboveTarget(placing.target));
}

void ItemOrderFulfiller::FulfillOrder(const Handle<IItem>& preparedItem) {
    if (!IsServable(preparedItem, nullptr)) {
        return;
    }
    const Ref<IPreparedItemState> prepared = preparedItem->FindState<IPreparedItemState>();
    // This has to be a copy, since the item's own list is cleared and refilled below.
    std::vector<Handle<IItem>> orderItems = prepared->ExactMatches();
    // Patrons with 2.5, 1 and 2.5 hearts are tried as 1, 2.5, 2.5. The sort is stable, so the two
    // that tie keep their earlier order.
    std::ranges::stable_sort(orderItems,
                             [](const Handle<IItem>& x, const Handle<IItem>& y) { return SortByLowHeart(x, y) < 0; });
    // The item keeps its matches in this order.
    prepared->ClearExactMatches();
    for (const Handle<IItem>& orderItem : orderItems) {
        prepared->AddExactMatch(orderItem);
    }
    // Fulfill refuses entries that are no longer open, so the item passes on to the patron with
    // the next fewest hearts.
    for (const Handle<IItem>& orderItem : orderItems) {
        if (Fulfill(orderItem, preparedItem)) {
            return;
        }
    }
}

// A negative result puts x first: 1 heart against 2.5 gives -1, and equal hearts give 0. The
// values are compared rather than subtracted, since the extremes that HeartsOfPatronOf can return
// would overflow.
int ItemOrderFulfiller::SortByLowHeart(const Handle<IItem>& x, const Handle<IItem>& y) {
    const float left = HeartsOfPatronOf(x);
    const float right = HeartsOfPatronOf(y);
    return left < right ? -1 : (right < left ? 1 : 0);
}

void ItemOrderFulfiller::OnFirstFrame() {
    WhenGameSceneInitialized(*this, _stateDisposables,
                             [this](const Handle<GameSceneController>& controller) { OnInitialized(controller); });
    // This subscription does not wait for the scene to be initialized, because OnOrderPlaced takes
    // all it needs from the event.
    _stateDisposables += GameSessionEventBroadcaster::Subscribe<OnOrderPlacedEventData>(
        this, [this](const OnOrderPlacedEventData& e) { OnOrderPlaced(e); });
}

} // namespace Quill::FW2
