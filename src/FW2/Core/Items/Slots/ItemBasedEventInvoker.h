#pragma once

#include "Engine/Events/Event.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// The items whose config keys raise one event, which is handed the item or the slot that holds it.
template <class T>
struct ItemKeyEventDataOf {
    static void Describe(TypeBuilder<ItemKeyEventDataOf>& type) {
        type.template Field<&ItemKeyEventDataOf::ItemKeys>("itemKeys")
            .template Field<&ItemKeyEventDataOf::Events>("events");
    }

    std::vector<std::string> ItemKeys;
    Event<Handle<T>> Events;
};

using ItemKeyEventData = ItemKeyEventDataOf<IItem>;

/// Raises the event of the first record that lists an item's key.
class ItemBasedEventInvoker final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ItemBasedEventInvoker>& type);

    void TriggerEvent(const Handle<IItem>& item);

private:
    std::vector<ItemKeyEventData> _eventData;
};

/// Raises the event of the first record that lists the key of a slot's item, or of what was merged into it.
class SlotItemBasedEventInvoker final : public BaseBehaviour {
public:
    /// The slots whose items' config keys raise one event.
    using ItemKeyEventData = ItemKeyEventDataOf<Vellum::ItemSlot>;

    static void Describe(TypeBuilder<SlotItemBasedEventInvoker>& type);

    void TriggerEvent(const std::string& key, const Handle<Vellum::ItemSlot>& slot);
    void OnItemModified(const Handle<Vellum::ItemSlot>& slot);
    /// By the ingredient that was merged in, not by the result.
    void OnItemModifiedByModifier(const Handle<Vellum::ItemSlot>& slot);

private:
    std::vector<ItemKeyEventData> _eventData;
};

} // namespace Quill::FW2
