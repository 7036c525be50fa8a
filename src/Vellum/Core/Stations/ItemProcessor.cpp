/*
 * Marks a slot's item as being processed, and on completion hands the slot to the transmuter with
 * the configured modifier. The processing state on the item is the shared signal: adding it starts
 * the work, and removing it, by cancelling or finishing, also switches back on the responders that
 * were disabled for the duration.
 */
#include "Vellum/Core/Stations/ItemProcessor.h"

#include "Vellum/Core/Items/ItemSlot.h"
#include "Vellum/Core/Touch/Drag/DragResponder.h"
#include "Vellum/Core/Touch/Place/PickResponder.h"
#include "Vellum/Core/Touch/Tap/TapResponder.h"
#include "Vellum/Core/Touch/TouchableBehaviour.h"

namespace Quill::Vellum {

QUILL_REGISTER(ItemProcessor, StationFixture);

namespace {

Handle<IItem> ItemIn(const Handle<ItemSlot>& slot) {
    return slot ? slot->Item() : nullptr;
}

template <class Responder>
void SetResponderEnabled(const IItem& item, bool isEnabled) {
    const Handle<TouchableBehaviour> touchable = item.GetComponent<TouchableBehaviour>();
    if (Handle<Responder> responder; touchable && touchable->TryGetResponder(responder)) {
        responder->SetEnabled(isEnabled);
    }
}

template <class... Responders>
void SetRespondersEnabled(const IItem& item, bool isEnabled) {
    (SetResponderEnabled<Responders>(item, isEnabled), ...);
}

template <class... Responders>
void EnableRespondersAfterProcessing(const Handle<IItem>& item) {
    // The subscription is not dropped after the first time, so later ends of processing enable the
    // responders again too.
    item->OnStateRemovedAsObservable().Subscribe(item, [item](const Ref<IItemState>& state) {
        if (state.Is<IProcessingItemState>()) {
            SetRespondersEnabled<Responders...>(*item, true);
        }
    });
}

} // namespace

void ItemProcessor::Describe(TypeBuilder<ItemProcessor>& type) {
    type.Field<&ItemProcessor::_modifierItemConfig>("modifierItemConfig")
        .Method<&ItemProcessor::Process>("Process")
        .Method<&ItemProcessor::Cancel>("Cancel")
        .Method<&ItemProcessor::Continue>("Continue")
        .Method<&ItemProcessor::DisableItemResponder>("DisableItemResponder")
        .Method<&ItemProcessor::SetItemTapFirst>("SetItemTapFirst");
}

void ItemProcessor::Process(const Handle<ItemSlot>& slot) {
    const Handle<IItem> item = ItemIn(slot);
    if (!item || !item->Definition()->Attributes().Modifiable()) {
        return;
    }
    // An item already in process is not started again, so `OnProcess` runs once for each start.
    if (item->HasState<IProcessingItemState>() || item->HasState<ISpawnedItemState>()) {
        return;
    }
    item->AddState(New<ProcessingItemStateBase>());
    slot->OnProcess();
}

void ItemProcessor::Cancel(const Handle<ItemSlot>& slot) {
    if (const Handle<IItem> item = ItemIn(slot)) {
        item->RemoveState<IProcessingItemState>();
    }
}

void ItemProcessor::Continue(const Handle<ItemSlot>& slot) {
    // This comes before the cancel, so without a transmuter the item keeps its processing state.
    if (!_transmuter || !ItemIn(slot)) {
        return;
    }
    // The modifier may still have to load, and until then the item lies in the slot without its
    // processing state.
    Cancel(slot);
    _transmuter->TransmuteItem(slot, _modifierItemConfig.Config());
}

void ItemProcessor::DisableItemResponder(const Handle<ItemSlot>& slot) {
    if (const Handle<IItem> item = ItemIn(slot)) {
        SetRespondersEnabled<TapResponder, DragResponder, PickResponder>(*item, false);
        // Subscribes even for an idle item, whose responders then stay off until a later
        // processing ends.
        EnableRespondersAfterProcessing<TapResponder, DragResponder, PickResponder>(item);
    }
}

void ItemProcessor::SetItemTapFirst(const Handle<ItemSlot>& slot) {
    const Handle<IItem> item = ItemIn(slot);
    if (!item) {
        return;
    }
    // The tap responder is not touched, so one that was disabled before stays disabled.
    SetRespondersEnabled<DragResponder, PickResponder>(*item, false);
    if (item->HasState<IProcessingItemState>()) {
        EnableRespondersAfterProcessing<DragResponder, PickResponder>(item);
    }
}

} // namespace Quill::Vellum
