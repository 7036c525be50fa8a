/*
 * Turns happenings on items and slots into events that content can wire. The observing methods
 * return a subscription to a broadcast channel or to the observed object's own stream, or an empty
 * one if the responder's event has no wiring at that moment. Handlers filter what arrives before
 * they raise, except for remap signals, which are passed straight on.
 */
#include "FW2/Core/InLevel/Responders/InvokeOnItemEvents.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "Vellum/Core/Items/ItemSignals.h"
#include "Vellum/Core/Items/ItemSlot.h"
#include "Vellum/Core/Items/ItemStates.h"
#include "Vellum/Core/Items/OrderBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(InvokeOnItemProcessed, OnLocalizedEventResponder<IItem>);
QUILL_REGISTER(InvokeOnItemServedToPatron, OnLocalizedEventResponder<IItem>);
QUILL_REGISTER(InvokeOnPreparedItemRemapped, OnLocalizedEventResponder<IItem>);
QUILL_REGISTER(InvokeOnSlotItemAdded, OnLocalizedEventResponder<ItemSlot>);
QUILL_REGISTER(InvokeOnSlotItemRemoved, OnLocalizedEventResponder<ItemSlot>);

void InvokeOnItemProcessed::Describe(TypeBuilder<InvokeOnItemProcessed>& type) {
    type.Field<&InvokeOnItemProcessed::_onProcessed>("onProcessed")
        .Method<&InvokeOnItemProcessed::InvokeCurrentState>("InvokeCurrentState");
}

// Looks at the state at the time of the call, so an item that was never processed raises too. A
// null item raises nothing.
void InvokeOnItemProcessed::InvokeCurrentState(const Handle<IItem>& item) const {
    if (item && !item->HasState<IProcessingItemState>()) {
        _onProcessed.Raise(item);
    }
}

Subscription InvokeOnItemProcessed::ObserveLocalizedEvents(const Handle<IItem>& item) {
    if (!_onProcessed.IsWired()) {
        return {};
    }
    // The stream hands over just the removed state, so the handler keeps the item itself to have
    // something to raise with.
    return item->OnStateRemovedAsObservable().Subscribe(this, [this, item](const Ref<IItemState>& state) {
        if (state.Is<IProcessingItemState>()) {
            _onProcessed.Raise(item);
        }
    });
}

void InvokeOnItemServedToPatron::Describe(TypeBuilder<InvokeOnItemServedToPatron>& type) {
    type.Field<&InvokeOnItemServedToPatron::_onServedToPatron>("onServedToPatron");
}

// Follows the served state to its item, the item's ordered state, the order and whoever placed it,
// and gives up at the first gap. Signals and observed items both end here, so the same conditions
// hold for both.
void InvokeOnItemServedToPatron::OnServed(const Ref<ServedItemStateBase>& served) const {
    const Handle<IItem> entry = served ? served->FulfilledItem() : nullptr;
    Ref<IOrderedItemState> ordered;
    if (!entry || !entry->TryGetState(ordered) || !ordered->Order()) {
        return;
    }
    // An order placed by something other than a PatronBehaviour raises nothing.
    if (const Handle<PatronBehaviour> patron = ordered->Order()->OrderPlacer().As<PatronBehaviour>()) {
        _onServedToPatron.Raise(Handle<IPatron>(patron));
    }
}

Subscription InvokeOnItemServedToPatron::ObserveBroadcasts() {
    if (!_onServedToPatron.IsWired()) {
        return {};
    }
    return GameSessionEventBroadcaster::Subscribe<IOnItemServedEventData>(
        this, [this](const IOnItemServedEventData& signal) { OnServed(signal.servedItemState); });
}

Subscription InvokeOnItemServedToPatron::ObserveLocalizedEvents(const Handle<IItem>& item) {
    if (!_onServedToPatron.IsWired()) {
        return {};
    }
    return item->OnStateAddedAsObservable().Subscribe(this, [this](const Ref<IItemState>& state) {
        // Every added state comes through here; the cast gives null for those that are not served
        // states.
        if (const Ref<IServedItemState> served = state.As<IServedItemState>()) {
            OnServed(served);
        }
    });
}

void InvokeOnPreparedItemRemapped::Describe(TypeBuilder<InvokeOnPreparedItemRemapped>& type) {
    type.Field<&InvokeOnPreparedItemRemapped::_onRemapped>("onRemapped");
}

Subscription InvokeOnPreparedItemRemapped::ObserveBroadcasts() {
    if (!_onRemapped.IsWired()) {
        return {};
    }
    // The signal's item is passed on without comparing it to an observed item.
    return GameSessionEventBroadcaster::Subscribe<IOnRemapPreparedItemEventData>(
        this, [this](const IOnRemapPreparedItemEventData& signal) { _onRemapped.Raise(signal.item); });
}

void InvokeOnSlotItemAdded::Describe(TypeBuilder<InvokeOnSlotItemAdded>& type) {
    type.Field<&InvokeOnSlotItemAdded::_onItemAdded>("onItemAdded");
}

Subscription InvokeOnSlotItemAdded::ObserveLocalizedEvents(const Handle<ItemSlot>& slot) {
    if (!_onItemAdded.IsWired()) {
        return {};
    }
    return slot->OnItemAddedAsObservable().Subscribe(this, [this](const Handle<ItemSlot>& changed) {
        // The slot is read again on delivery, so one that is already empty by then does not count
        // as filled.
        if (changed && changed->Item()) {
            _onItemAdded.Raise(changed);
        }
    });
}

void InvokeOnSlotItemRemoved::Describe(TypeBuilder<InvokeOnSlotItemRemoved>& type) {
    type.Field<&InvokeOnSlotItemRemoved::_onItemRemoved>("onItemRemoved");
}

Subscription InvokeOnSlotItemRemoved::ObserveLocalizedEvents(const Handle<ItemSlot>& slot) {
    if (!_onItemRemoved.IsWired()) {
        return {};
    }
    return slot->OnItemRemovedAsObservable().Subscribe(this, [this](const Handle<ItemSlot>& changed) {
        // The mirror case: a slot that holds an item again by now does not count as emptied.
        if (changed && !changed->Item()) {
            _onItemRemoved.Raise(changed);
        }
    });
}

} // namespace Quill::FW2
