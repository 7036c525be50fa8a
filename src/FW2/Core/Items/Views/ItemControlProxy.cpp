/*
 * Connects a slot's touch forwarder to the item lying in the slot and raises that item's tap, drag
 * and pick events again as its own. Both OnItemAdded overloads end in the one that takes an item,
 * which first drops the relays of the item before, so relays run for one item at a time. The
 * relays live in _itemDisposables. Forwarding ends separately, through StopTargeting, when the
 * item is merged, destroyed or taken from its slot.
 */
#include "FW2/Core/Items/Views/ItemControlProxy.h"

#include "Vellum/Core/Items/ItemSlot.h"
#include "Vellum/Core/Items/ItemStates.h"
#include "Vellum/Core/Touch/Drag/DragResponder.h"
#include "Vellum/Core/Touch/Drag/DraggableBehaviour.h"
#include "Vellum/Core/Touch/Place/PickResponder.h"
#include "Vellum/Core/Touch/Place/PickableBehaviour.h"
#include "Vellum/Core/Touch/Tap/TapResponder.h"
#include "Vellum/Core/Touch/Tap/TappableBehaviour.h"
#include "Vellum/Core/Touch/TouchableForwarder.h"

namespace Quill::FW2 {

QUILL_REGISTER(ItemControlProxy, BaseBehaviour);

namespace {

// Only ever switches a responder on; a touchable that has none of this type is left as it is.
template <class TResponder>
void EnableResponder(TouchableBehaviour& touchable) {
    if (Handle<TResponder> responder; touchable.TryGetResponder(responder)) {
        responder->SetEnabled(true);
    }
}

} // namespace

void ItemControlProxy::Describe(TypeBuilder<ItemControlProxy>& type) {
    // OnItemAdded is bound twice under one name, and the casts pick the overload for each binding.
    type.Field<&ItemControlProxy::_touchableForwarder>("touchableForwarder")
        .Field<&ItemControlProxy::_onTap>("onTap")
        .Field<&ItemControlProxy::_onHold>("onHold")
        .Field<&ItemControlProxy::_onHeld>("onHeld")
        .Field<&ItemControlProxy::_onRelease>("onRelease")
        .Field<&ItemControlProxy::_onEnter>("onEnter")
        .Field<&ItemControlProxy::_onExit>("onExit")
        .Field<&ItemControlProxy::_onDrop>("onDrop")
        .Field<&ItemControlProxy::_onPickup>("onPickup")
        .Field<&ItemControlProxy::_onReturn>("onReturn")
        .Field<&ItemControlProxy::_onPlace>("onPlace")
        .Method<static_cast<void (ItemControlProxy::*)(const Handle<IItem>&)>(&ItemControlProxy::OnItemAdded)>(
            "OnItemAdded")
        .Method<static_cast<void (ItemControlProxy::*)(const Handle<ItemSlot>&)>(&ItemControlProxy::OnItemAdded)>(
            "OnItemAdded");
}

void ItemControlProxy::OnItemAdded(const Handle<IItem>& item) {
    // Comes before the null check, so that an empty item still ends the relays of the one before.
    _itemDisposables.Clear();
    if (!item) {
        return;
    }
    // May be empty. The item's taps, drags and picks are relayed even so; only the forwarding is
    // left out.
    const Handle<TouchableBehaviour> touchable = item->GetComponent<TouchableBehaviour>();
    // A merge uses the item up, and the forwarder must not keep offering it.
    item->OnStateAddedAsObservable()
        .Where([](const Ref<IItemState>& state) { return state.Is<ISynthesizedItemState>(); })
        .Subscribe(item, WhileAlive(this, [this, touchable] { StopTargeting(touchable); }));
    // An item can go without ever being merged, so its destruction is watched too. Neither this
    // subscription nor the one above is in _itemDisposables, so both outlast the arrival of the
    // next item and can still take this touchable off the forwarder.
    item->GetObject()->Destroyed().Subscribe(this, [this, touchable] { StopTargeting(touchable); });
    if (touchable) {
        ForwardTouches(touchable);
    }
    if (const Handle<TappableBehaviour> tappable = item->GetComponent<TappableBehaviour>()) {
        _itemDisposables += tappable->OnTapEndAsObservable().Subscribe(
            this, [this](const Handle<ITappable>& tapped) { _onTap.Raise(tapped); });
    }
    // Searched for in the children as well, whereas the tappable and the pickable must sit on the
    // item's own object.
    if (const Handle<DraggableBehaviour> draggable = item->GetComponentInChildren<DraggableBehaviour>()) {
        RelayDrags(draggable);
    }
    if (const Handle<PickableBehaviour> pickable = item->GetComponent<PickableBehaviour>()) {
        RelayPicks(pickable);
    }
}

void ItemControlProxy::ForwardTouches(const Handle<TouchableBehaviour>& touchable) {
    if (_touchableForwarder) {
        _touchableForwarder->AddTarget(touchable);
    }
    // The responders are switched on even when there is no forwarder, since the item can also be
    // touched directly.
    EnableResponder<TapResponder>(*touchable);
    EnableResponder<DragResponder>(*touchable);
    EnableResponder<PickResponder>(*touchable);
}

void ItemControlProxy::RelayDrags(const Handle<DraggableBehaviour>& draggable) {
    // Hold, held and release go out as IHoldable, and enter, exit and drop as IDroppable, so the
    // one draggable is captured under both interfaces.
    const Handle<IHoldable> holdable = draggable;
    const Handle<IDroppable> droppable = draggable;
    _itemDisposables += draggable->OnHoldAsObservable().Subscribe(this, [this, holdable] { _onHold.Raise(holdable); });
    _itemDisposables += draggable->OnHeldAsObservable().Subscribe(this, [this, holdable] { _onHeld.Raise(holdable); });
    _itemDisposables +=
        draggable->OnReleaseAsObservable().Subscribe(this, [this, holdable] { _onRelease.Raise(holdable); });
    _itemDisposables +=
        draggable->OnEnterAsObservable().Subscribe(this, [this, droppable] { _onEnter.Raise(droppable); });
    _itemDisposables +=
        draggable->OnExitAsObservable().Subscribe(this, [this, droppable] { _onExit.Raise(droppable); });
    _itemDisposables +=
        draggable->OnDropAsObservable().Subscribe(this, [this, droppable] { _onDrop.Raise(droppable); });
}

void ItemControlProxy::RelayPicks(const Handle<PickableBehaviour>& pickable) {
    const Handle<IPlaceable> placeable = pickable;
    _itemDisposables +=
        pickable->OnPickUpAsObservable().Subscribe(this, [this, placeable] { _onPickup.Raise(placeable); });
    _itemDisposables +=
        pickable->OnReturnAsObservable().Subscribe(this, [this, placeable] { _onReturn.Raise(placeable); });
    _itemDisposables +=
        pickable->OnPlaceAsObservable().Subscribe(this, [this, placeable] { _onPlace.Raise(placeable); });
}

void ItemControlProxy::OnItemAdded(const Handle<ItemSlot>& slot) {
    if (!slot) {
        // The typed empty handle selects the item overload, which then only clears the relays.
        OnItemAdded(Handle<IItem>());
        return;
    }
    const Handle<IItem> item = slot->Item();
    // Has to run before the removal subscription below is added: it clears _itemDisposables and
    // would throw that subscription away.
    OnItemAdded(item);
    if (!item) {
        return;
    }
    if (const Handle<TouchableBehaviour> touchable = item->GetComponent<TouchableBehaviour>()) {
        _itemDisposables +=
            slot->OnItemRemovedAsObservable().Subscribe(this, [this, touchable] { StopTargeting(touchable); });
    }
}

// Can run more than once for the same touchable, for instance when an item leaves its slot and is
// destroyed later.
void ItemControlProxy::StopTargeting(const Handle<TouchableBehaviour>& touchable) {
    if (_touchableForwarder && touchable) {
        _touchableForwarder->RemoveTarget(touchable);
    }
}

} // namespace Quill::FW2
