/*
 * Lets events act on whatever item a slot holds at that moment: discard it, switch it on or off,
 * or drive its overprocessing feedback. The item is looked up on every call and never kept, so
 * swapping it needs no upkeep here.
 */
#include "FW2/Core/Level/Slots/ItemSlotBridge.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "FW2/Core/Items/Views/ItemBehaviourBridge.h"
#include "FW2/Core/Items/Views/ItemView.h"
#include "FW2/Core/Level/Orders/ItemDiscarder.h"

namespace Quill::FW2 {

QUILL_REGISTER(ItemSlotBridge, ItemSlot);
QUILL_REGISTER(OverprocessingToggle, BaseBehaviour);

void ItemSlotBridge::Describe(TypeBuilder<ItemSlotBridge>& type) {
    type.Method<&ItemSlotBridge::ItemSetActive>("ItemSetActive")
        .Method<&ItemSlotBridge::ToggleOverprocess>("ToggleOverprocess");
}

void ItemSlotBridge::Discard() {
    // Needs both an item and a discarder of this very type; with any other kind the call does
    // nothing.
    const Handle<ItemDiscarder> bin = Discarder().As<ItemDiscarder>();
    if (Item() && bin) {
        bin->DiscardItemByTap(Item());
    }
}

void ItemSlotBridge::ItemSetActive(bool enable) {
    if (const Handle<ItemBehaviourBridge> item = Item().As<ItemBehaviourBridge>()) {
        item->SetActive(enable);
    }
}

// The toggle sits on the item's view, not on the slot, so it is reached through item and view. An
// item lacking either the toggle or its feedback is left alone.
void ItemSlotBridge::ToggleOverprocess(bool activate) {
    const Handle<ItemBehaviourBridge> item = Item().As<ItemBehaviourBridge>();
    const Handle<ItemView> view = item ? item->View() : nullptr;
    const Handle<OverprocessingToggle> toggle = view ? view->GetComponent<OverprocessingToggle>() : nullptr;
    if (!toggle || !toggle->Feedback()) {
        return;
    }
    if (activate) {
        toggle->Activate();
    } else {
        toggle->Deactivate();
    }
}

void OverprocessingToggle::Describe(TypeBuilder<OverprocessingToggle>& type) {
    type.Field<&OverprocessingToggle::_feedback>("feedback")
        .Method<&OverprocessingToggle::Activate>("Activate")
        .Method<&OverprocessingToggle::Deactivate>("Deactivate");
}

void OverprocessingToggle::Activate() {
    // Tested again here, since this method is also registered by name and can be called without
    // passing through the slot.
    if (_feedback) {
        _feedback->Play();
    }
}

void OverprocessingToggle::Deactivate() {
    if (_feedback) {
        _feedback->Resume();
    }
}

} // namespace Quill::FW2
