/*
 * Holds one item at a time and hands it to the roles of a station: a merger takes what is
 * prepared, a preparer names the slots whose items are offered, and a discarder throws away.
 * FindRoles looks these up, and a call whose role is absent does nothing. SetItem swaps the item,
 * renews the subscriptions to its drop zone and raises the added, modified or removed event. What
 * is dropped on a zone first passes CanReceive as a filter and then arrives in Prepare.
 */
#include "Vellum/Core/Items/ItemSlot.h"

#include "Engine/Core/Collections/Collections.h"
#include "Vellum/Core/Items/ItemSignals.h"
#include "Vellum/Core/Touch/Drag/DropZoneForwarder.h"

#include <algorithm>

namespace Quill::Vellum {

QUILL_REGISTER(ItemSlot, StationFixture);

namespace {

constexpr std::string_view DiscarderIdentifier = "discarder";

/// What is dragged is a child of the item's object.
Handle<IItem> CarriedItem(const Handle<IDroppable>& droppable) {
    const Handle<Component> component = droppable.As<Component>();
    const Handle<SceneObject> parent = component ? component->GetObject()->Parent() : nullptr;
    return parent ? parent->GetComponent<IItem>() : nullptr;
}

Handle<IItem> CarriedItem(const Handle<IPlaceable>& placeable) {
    // What is placed sits on the item's own object, so there is no step up to a parent here.
    const Handle<Component> component = placeable.As<Component>();
    return component ? component->GetComponent<IItem>() : nullptr;
}

} // namespace

void ItemSlot::Describe(TypeBuilder<ItemSlot>& type) {
    type.Field<&ItemSlot::_isRoute>("isRoute")
        .Field<&ItemSlot::_dropZone>("dropZone")
        .Field<&ItemSlot::_onItemAdded>("onItemAdded")
        .Field<&ItemSlot::_onItemModified>("onItemModified")
        .Field<&ItemSlot::_onItemRemoved>("onItemRemoved")
        .Field<&ItemSlot::_onItemProcess>("onItemProcess")
        .Field<&ItemSlot::_onItemFulfill>("onItemFulfill")
        .Method<&ItemSlot::OnProcess>("OnProcess")
        // A constant goes to the first overload that can read it: a path that leads nowhere is a station's key.
        .Method<[](ItemSlot& slot, Handle<ItemSlot> other) { slot.Prepare(other); }>("Prepare")
        .Method<[](ItemSlot& slot, Handle<IItem> item) { slot.Prepare(item); }>("Prepare")
        .Method<[](ItemSlot& slot, std::string otherKey) { slot.Prepare(otherKey); }>("Prepare")
        .Method<&ItemSlot::TryPrepare>("TryPrepare")
        .Method<&ItemSlot::Fulfill>("Fulfill")
        .Method<&ItemSlot::Discard>("Discard")
        .Method<&ItemSlot::OnItemRemoved>("OnItemRemoved")
        .Method<&ItemSlot::RemoveItem>("RemoveItem")
        .Method<&ItemSlot::RemoveItemSilent>("RemoveItemSilent")
        .Method<&ItemSlot::RemapItem>("RemapItem");
}

void ItemSlot::SetItem(const Handle<IItem>& item) {
    if (_item.IsStale()) {
        // Its item was destroyed where it lay, which emptied the slot.
        _processStepCount = 0;
    }
    const Handle<IItem> previous = std::exchange(_item, item.Get());
    // Setting the item that already lies here ends at this point: the subscriptions and the step
    // count stay, and no event is raised.
    if (_item.Get() == previous.Get()) {
        return;
    }
    // This must precede ObserveItem. With a forwarder, a leftover subscription would prepare the
    // same drop twice.
    _itemDisposables.Clear();
    if (!_item) {
        // Only an emptied slot starts again from zero. When one item replaces another directly,
        // the count stays, and the new item goes on from the stage reached.
        _processStepCount = 0;
        _onItemRemoved.Raise(this);
        return;
    }
    ObserveItem();
    (previous ? _onItemModified : _onItemAdded).Raise(this);
}

int ItemSlot::CurrentStage() const {
    // With three process events, step counts 0, 1, 2, 3 and 4 give stages 0, 0, 1, 2 and -1. So -1
    // means that a step went past the last event.
    return _processStepCount > Count(_onItemProcess) ? -1 : std::max(_processStepCount - 1, 0);
}

void ItemSlot::OnProcess() {
    // The count goes up before the event, so a listener that asks for CurrentStage gets the stage
    // being raised. It also goes up when no event is left, which is what leads to -1.
    const int stage = _processStepCount++;
    if (HasIndex(_onItemProcess, stage)) {
        _onItemProcess[stage].Raise(this);
    }
}

void ItemSlot::Prepare(const std::string& otherKey) {
    const Handle<IItemMerger> merger = FindRole<IItemMerger>(otherKey);
    if (merger && Item()) {
        // The other station's merger gets no slot along with the item, whereas the overload for an
        // item names this slot.
        merger->AddItem(Item(), nullptr);
    }
}

void ItemSlot::Prepare(const Handle<IItem>& item) {
    if (item && _merger) {
        _merger->AddItem(item, this);
    }
}

void ItemSlot::Prepare(const Handle<ItemSlot>& slot) {
    // The direction turns round here: this slot's item goes to the other slot, and that slot's
    // merger takes it. The other slot must not be empty.
    slot->Prepare(Item());
}

void ItemSlot::TryPrepare(const Handle<ItemSlot>& mergerSlot) {
    // OfferItems uses the preparer without a check of its own, so this test has to come first.
    if (_preparer) {
        StartRoutine(OfferItems(mergerSlot));
    }
}

void ItemSlot::Fulfill() {
    if (Item()) {
        _onItemFulfill.Raise(Item());
    }
}

void ItemSlot::Discard() {
    if (Item() && _discarder) {
        _discarder->DiscardItem(Item());
    }
}

void ItemSlot::OnItemRemoved() {
    // SetItem raises this event itself when it empties the slot. This call raises it for a slot
    // that is already empty, and does so again each time.
    if (!Item()) {
        _onItemRemoved.Raise(this);
    }
}

void ItemSlot::RemoveItem() {
    DestroyItem<OnItemDestroyedEventData>();
}

void ItemSlot::RemoveItemSilent() {
    DestroyItem<OnItemRemovedEventData>();
}

void ItemSlot::RemapItem() {
    if (Item()) {
        Item()->Remap();
    }
}

void ItemSlot::OnFirstFrame() {
    // A plain zone belongs to the slot, so its subscriptions go into a list that SetItem does not
    // clear. A forwarder is left to ObserveItem, which gives it the item's zone as its target.
    if (_dropZone && !_dropZone.Is<DropZoneForwarder>()) {
        FilterZone(*_dropZone);
        ListenToZone(*_dropZone, _dropZoneDisposables);
    }
    StationFixture::OnFirstFrame();
}

void ItemSlot::FindRoles() {
    _preparer = _isRoute ? FindRole<IItemPreparer>(PreparerKey()) : nullptr;
    // The merger is the preparer itself, seen through another interface. A slot that is no route,
    // or whose preparer cannot merge, has none and so receives nothing.
    _merger = _preparer.As<IItemMerger>();
    if (_preparer) {
        _preparer->AddRoute(this);
    }
    _discarder = FindRole<IItemDiscarder>(DiscarderIdentifier);
}

void ItemSlot::ObserveItem() {
    const Handle<DropZoneBehaviour> itemZone = _item->GetComponent<DropZoneBehaviour>();
    if (!itemZone) {
        return;
    }
    const Handle<DropZoneForwarder> forwarder = _dropZone.As<DropZoneForwarder>();
    if (!forwarder) {
        FilterZone(*itemZone);
        ListenToZone(*itemZone, _itemDisposables);
        return;
    }
    using Forwarded = DropZoneForwarder::ForwardEventData;
    forwarder->SetTarget(itemZone);
    // With a forwarder, the filter and the subscriptions go on it and not on the item's own zone.
    FilterZone(*forwarder);
    _itemDisposables += forwarder->OnReceiveAsDropZoneForwardedAsObservable().Subscribe(
        this, [this](const Forwarded& drop) { Prepare(CarriedItem(drop.droppable)); });
    _itemDisposables += forwarder->OnReceiveAsPlaceTargetForwardedAsObservable().Subscribe(
        this, [this](const Forwarded& placing) { Prepare(CarriedItem(placing.placeable)); });
}

void ItemSlot::FilterZone(DropZoneBehaviour& zone) {
    // The filter holds a handle to the slot and tests it, so a zone that outlives the slot refuses
    // what it is offered. The one lambda serves both delegates, as the type of what is carried
    // picks the CarriedItem overload.
    const auto accepts = [slot = Handle<ItemSlot>(this)](const auto& /*zone*/, const auto& /*hand*/,
                                                         const auto& carried) {
        return slot && slot->CanReceive(CarriedItem(carried));
    };
    zone.SetDroppableFilterDelegate(accepts);
    zone.SetPlaceableFilterDelegate(accepts);
}

void ItemSlot::ListenToZone(DropZoneBehaviour& zone, Subscriptions& subscriptions) {
    subscriptions += zone.OnReceiveAsDropZoneAsObservable().Subscribe(
        this, [this](const OnReceiveDropZoneEventData& drop) { Prepare(CarriedItem(drop.droppable)); });
    subscriptions += zone.OnReceiveAsPlaceTargetAsObservable().Subscribe(
        this, [this](const OnReceivePlaceTargetEventData& placing) { Prepare(CarriedItem(placing.placeable)); });
}

bool ItemSlot::CanReceive(const Handle<IItem>& item) {
    Handle<IItemSlot> route;
    // Only the yes or no counts here; the route that the merger is handed to fill in is dropped.
    return item && _merger && _merger->CanAddItem(item, this, route);
}

// The handle is taken by value because the routine runs on after the call that started it has
// returned, when a reference could dangle.
Routine ItemSlot::OfferItems(Handle<ItemSlot> mergerSlot) {
    const std::vector<Handle<IItemSlot>> slots = _preparer->ItemSlots();
    for (const Handle<IItemSlot>& slot : slots) {
        co_await NextFrame();
        // A frame passes before each offer, the first included, and either slot may be gone by
        // then. A slot without an item needs no test, since Prepare ignores an empty one.
        if (slot && mergerSlot) {
            mergerSlot->Prepare(slot->Item());
        }
    }
}

template <class Signal>
void ItemSlot::DestroyItem() {
    const Handle<IItem> item = Item();
    if (!item) {
        return;
    }
    const Handle<SceneObject> object = item->GetObject();
    // The signal goes out while the item still lies in the slot, so listeners can read both. The
    // slot is emptied next, and the object, fetched beforehand, is destroyed last.
    GameSessionEventBroadcaster::Publish(Signal(item));
    SetItem(nullptr);
    Destroy(object);
}

} // namespace Quill::Vellum
