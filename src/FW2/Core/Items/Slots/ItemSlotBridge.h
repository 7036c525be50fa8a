#pragma once

#include "FW2/Core/Data/GetComponent.h"
#include "FW2/Core/Items/Fwd.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneBehaviour.h"
#include "Vellum/Core/Stations/ItemSlot.h"

#include <string>
#include <vector>

namespace Quill::Engine {
class FeedbackPlayer;
}

namespace Quill::Vellum {
class ItemCandidacyMapper;
}

namespace Quill::FW2 {

/// A station slot of the game: it shows and hides its item, lets the item glow while it overcooks, and discards it
/// only on a double tap.
class ItemSlotBridge final : public ItemSlot {
public:
    static void Describe(TypeBuilder<ItemSlotBridge>& type);

    /// Through the bin's double-tap rule, when the bin is the game's.
    void Discard() override;
    void ItemSetActive(bool enable);
    void ToggleOverprocess(bool activate);
};

/// The effect on an item's visual that plays while a tool overcooks it.
class OverprocessingToggle final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OverprocessingToggle>& type);

    Handle<FeedbackPlayer> Feedback() const { return _feedback; }
    void Activate();
    void Deactivate();

private:
    Handle<FeedbackPlayer> _feedback;
};

/// Lets scene data call a slot's operations on a slot, on the slot that holds an item, or on its own slot.
class ItemSlotInvoker final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ItemSlotInvoker>& type);

    Handle<Vellum::ItemSlot> ItemSlot() const { return _itemSlot; }
    void SetItemSlot(const Handle<Vellum::ItemSlot>& slot) { _itemSlot = slot; }

    void Fulfill(const Handle<Vellum::ItemSlot>& slot);
    void Fulfill(const Handle<IItem>& item);
    void Fulfill();
    void Discard(const Handle<Vellum::ItemSlot>& slot);
    void Discard(const Handle<IItem>& item);
    void Discard();
    void OnItemRemoved(const Handle<Vellum::ItemSlot>& slot);
    void OnItemRemoved(const Handle<IItem>& item);
    void OnItemRemoved();
    void RemoveItem(const Handle<Vellum::ItemSlot>& slot);
    void RemoveItem(const Handle<IItem>& item);
    void RemoveItem();
    void RemapItem(const Handle<Vellum::ItemSlot>& slot);
    void RemapItem(const Handle<IItem>& item);
    void RemapItem();
    void Prepare(const Handle<Vellum::ItemSlot>& slot, const std::string& preparerKey);
    void Prepare(const Handle<IItem>& item, const std::string& preparerKey);
    void Prepare(const std::string& preparerKey);

private:
    Handle<Vellum::ItemSlot> _itemSlot;
};

/// Switches the candidacy mapper's following of new orders on and off from scene data.
class ItemCandidacyMapInvoker final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ItemCandidacyMapInvoker>& type);

    void EnableTracking(const Handle<ItemCandidacyMapper>& itemCandidacyMapper);
    void DisableTracking(const Handle<ItemCandidacyMapper>& itemCandidacyMapper);
};

/// The items whose config keys raise one event.
struct ItemKeyEventData {
    static void Describe(TypeBuilder<ItemKeyEventData>& type);

    std::vector<std::string> ItemKeys;
    Event<Handle<IItem>> Events;
};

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
    struct ItemKeyEventData {
        static void Describe(TypeBuilder<ItemKeyEventData>& type);

        std::vector<std::string> ItemKeys;
        Event<Handle<Vellum::ItemSlot>> Events;
    };

    static void Describe(TypeBuilder<SlotItemBasedEventInvoker>& type);

    void TriggerEvent(const std::string& key, const Handle<Vellum::ItemSlot>& slot);
    void OnItemModified(const Handle<Vellum::ItemSlot>& slot);
    /// By the ingredient that was merged in, not by the result.
    void OnItemModifiedByModifier(const Handle<Vellum::ItemSlot>& slot);

private:
    std::vector<ItemKeyEventData> _eventData;
};

/// Raises each item that the scene's candidacy mapper follows.
class GetItemFromItemMapper final : public BaseBehaviour, public virtual IGameSceneBehaviour {
public:
    static void Describe(TypeBuilder<GetItemFromItemMapper>& type);

    void GetPreparedItem();
    void GetOrderedItem();

private:
    void RaiseEach(std::vector<Handle<IItem>> (ItemCandidacyMapper::*items)() const);

    Event<Handle<IItem>> _onGet;
};

/// Raises the game slot on an object that an event hands it, and remembers slots to raise again later.
class GetItemSlotComponent final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<GetItemSlotComponent>& type);

    void GetItemSlot(const Handle<Component>& component);
    void GetAndCacheItemSlot(const Handle<Component>& component);
    void CacheItemSlot(const Handle<Component>& component);
    void ClearCache() { _itemSlots.clear(); }
    /// Those that still exist; destroyed ones stay listed.
    void EmitCachedItemSlots();
    Observable<Handle<ItemSlotBridge>> OnGetAsObservable() const { return _onGet; }

private:
    Event<Handle<ItemSlotBridge>> _onGet;
    std::vector<Handle<ItemSlotBridge>> _itemSlots;
};

/// Raises an item handed to it only when it can be served.
class GetServableItemComponent final : public ComponentGetter<IItem> {
public:
    static void Describe(TypeBuilder<GetServableItemComponent>& type);

    using ComponentGetter<IItem>::Get;
    using ComponentGetter<IItem>::GetAndCache;
    using ComponentGetter<IItem>::Cache;

    bool TryGetTarget(const Handle<Component>& component, Handle<IItem>& target) override;
    bool TryGetAndCacheTarget(const Handle<Component>& component, Handle<IItem>& target) override;
    bool TryCacheTarget(const Handle<Component>& component, Handle<IItem>& target) override;

    void Get(const Handle<IItem>& item);
    void GetAndCache(const Handle<IItem>& item);
    void Cache(const Handle<IItem>& item);

private:
    static bool IsServableItem(const Handle<Component>& component, Handle<IItem>& target);
};

} // namespace Quill::FW2
