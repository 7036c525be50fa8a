/*
 * Connects item slots to events and scene data: it runs slot operations, raises events by item
 * key, and passes on slots or items found on objects or through the scene's mapper. The slot
 * invoker reduces an item or its own field to a slot handle, then calls the slot form, which
 * checks for null. The getters filter what they are handed and raise a match through their event,
 * and some keep a cache as well. A missing slot, item or component usually ends a call quietly, so
 * the caller gets no sign that nothing happened.
 */
#include "FW2/Core/Items/Slots/ItemSlotBridge.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "FW2/Core/Items/ItemBehaviourBridge.h"
#include "FW2/Core/Items/Orders/ItemDiscarder.h"
#include "FW2/Core/Items/Views/ItemView.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"
#include "Vellum/Core/Orders/ItemCandidacyMapper.h"

namespace Quill::FW2 {

QUILL_REGISTER(ItemSlotBridge, ItemSlot);
QUILL_REGISTER(OverprocessingToggle, BaseBehaviour);
QUILL_REGISTER(ItemSlotInvoker, BaseBehaviour);
QUILL_REGISTER(ItemCandidacyMapInvoker, BaseBehaviour);
QUILL_REGISTER(ItemBasedEventInvoker, BaseBehaviour);
QUILL_REGISTER(SlotItemBasedEventInvoker, BaseBehaviour);
QUILL_REGISTER(GetItemFromItemMapper, BaseBehaviour);
QUILL_REGISTER(GetItemSlotComponent, BaseBehaviour);
QUILL_REGISTER(GetServableItemComponent, ComponentGetter<IItem>);

namespace {

/// The slot that holds the item, when it is a slot of the shop floor.
Handle<ItemSlot> SlotHolding(const Handle<IItem>& item) {
    // An item knows its slot through its stored state, so an item without that state gives null.
    // The cast gives null too when the holder is another kind of slot; the slot forms of the
    // invoker turn both cases into no action.
    const Ref<IStoredItemState> stored = item ? item->FindState<IStoredItemState>() : nullptr;
    return stored ? stored->ItemSlot().As<ItemSlot>() : nullptr;
}

template <class Record, class Target>
void RaiseFirstListing(const std::vector<Record>& records, const std::string& key, const Target& target) {
    // The first match wins: for records {a}, {a, b}, {b}, key b raises the second and stops. A key
    // that no record lists raises nothing.
    for (const Record& record : records) {
        if (Contains(record.ItemKeys, key)) {
            record.Events.Raise(target);
            return;
        }
    }
}

std::string ConfigKeyOf(const Handle<IItem>& item) {
    const Ref<IItemConfig> config = item ? item->Config() : nullptr;
    return config ? config->Key() : std::string();
}

} // namespace

void ItemSlotBridge::Describe(TypeBuilder<ItemSlotBridge>& type) {
    type.Method<&ItemSlotBridge::ItemSetActive>("ItemSetActive")
        .Method<&ItemSlotBridge::ToggleOverprocess>("ToggleOverprocess");
}

// Leaves the removal of the item to the bin; nothing here clears the slot. There is no fallback to
// the base class: without an item, or with a bin of another type, the call does nothing.
void ItemSlotBridge::Discard() {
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

void ItemSlotBridge::ToggleOverprocess(bool activate) {
    // The toggle sits on the item's view, not on the slot, so it is looked up at each call and
    // belongs to whatever item the slot holds now. Any link may be absent: the item may be of
    // another type, have no view, or have a view without a toggle.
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

// Checks the player again although `ToggleOverprocess` has done so, because this method is also
// registered by name and can be called without passing through there.
void OverprocessingToggle::Activate() {
    if (_feedback) {
        _feedback->Play();
    }
}

void OverprocessingToggle::Deactivate() {
    if (_feedback) {
        _feedback->Resume();
    }
}

// Lambdas pick the overloads, since the address of an overloaded method is ambiguous as a template
// argument. Forms that share a registered name differ in their arguments alone. `Prepare` is
// registered only in the form that takes just a key and works on the invoker's own slot.
void ItemSlotInvoker::Describe(TypeBuilder<ItemSlotInvoker>& type) {
    using Slot = Handle<Vellum::ItemSlot>;
    using Item = Handle<IItem>;
    type.Field<&ItemSlotInvoker::_itemSlot>("itemSlot")
        .Method<[](ItemSlotInvoker& self, const Slot& slot) { self.Fulfill(slot); }>("Fulfill")
        .Method<[](ItemSlotInvoker& self, const Item& item) { self.Fulfill(item); }>("Fulfill")
        .Method<[](ItemSlotInvoker& self) { self.Fulfill(); }>("Fulfill")
        .Method<[](ItemSlotInvoker& self, const Slot& slot) { self.Discard(slot); }>("Discard")
        .Method<[](ItemSlotInvoker& self, const Item& item) { self.Discard(item); }>("Discard")
        .Method<[](ItemSlotInvoker& self) { self.Discard(); }>("Discard")
        .Method<[](ItemSlotInvoker& self, const Slot& slot) { self.OnItemRemoved(slot); }>("OnItemRemoved")
        .Method<[](ItemSlotInvoker& self, const Item& item) { self.OnItemRemoved(item); }>("OnItemRemoved")
        .Method<[](ItemSlotInvoker& self) { self.OnItemRemoved(); }>("OnItemRemoved")
        .Method<[](ItemSlotInvoker& self, const Slot& slot) { self.RemoveItem(slot); }>("RemoveItem")
        .Method<[](ItemSlotInvoker& self, const Item& item) { self.RemoveItem(item); }>("RemoveItem")
        .Method<[](ItemSlotInvoker& self) { self.RemoveItem(); }>("RemoveItem")
        .Method<[](ItemSlotInvoker& self, const Slot& slot) { self.RemapItem(slot); }>("RemapItem")
        .Method<[](ItemSlotInvoker& self, const Item& item) { self.RemapItem(item); }>("RemapItem")
        .Method<[](ItemSlotInvoker& self) { self.RemapItem(); }>("RemapItem")
        .Method<[](ItemSlotInvoker& self, const std::string& key) { self.Prepare(key); }>("Prepare");
}

// The slot form does the work for all three: the item form first finds the holding slot, and the
// form without arguments passes `_itemSlot`. This one null check therefore covers an item in no
// slot and an invoker whose slot was not set. The other operations follow the same pattern.
void ItemSlotInvoker::Fulfill(const Handle<Vellum::ItemSlot>& slot) {
    if (slot) {
        slot->Fulfill();
    }
}

void ItemSlotInvoker::Fulfill(const Handle<IItem>& item) {
    Fulfill(SlotHolding(item));
}

void ItemSlotInvoker::Fulfill() {
    Fulfill(_itemSlot);
}

// The slot's `Discard` is virtual, so an `ItemSlotBridge` runs its own version here and hands the
// item to the bin.
void ItemSlotInvoker::Discard(const Handle<Vellum::ItemSlot>& slot) {
    if (slot) {
        slot->Discard();
    }
}

void ItemSlotInvoker::Discard(const Handle<IItem>& item) {
    Discard(SlotHolding(item));
}

void ItemSlotInvoker::Discard() {
    Discard(_itemSlot);
}

void ItemSlotInvoker::OnItemRemoved(const Handle<Vellum::ItemSlot>& slot) {
    if (slot) {
        slot->OnItemRemoved();
    }
}

void ItemSlotInvoker::OnItemRemoved(const Handle<IItem>& item) {
    OnItemRemoved(SlotHolding(item));
}

void ItemSlotInvoker::OnItemRemoved() {
    OnItemRemoved(_itemSlot);
}

void ItemSlotInvoker::RemoveItem(const Handle<Vellum::ItemSlot>& slot) {
    if (slot) {
        slot->RemoveItem();
    }
}

// The slot is resolved from the item's stored state before the removal starts, so the call no
// longer depends on that state while it runs.
void ItemSlotInvoker::RemoveItem(const Handle<IItem>& item) {
    RemoveItem(SlotHolding(item));
}

void ItemSlotInvoker::RemoveItem() {
    RemoveItem(_itemSlot);
}

void ItemSlotInvoker::RemapItem(const Handle<Vellum::ItemSlot>& slot) {
    if (slot) {
        slot->RemapItem();
    }
}

void ItemSlotInvoker::RemapItem(const Handle<IItem>& item) {
    RemapItem(SlotHolding(item));
}

void ItemSlotInvoker::RemapItem() {
    RemapItem(_itemSlot);
}

// The key is passed on as given; what happens for an unknown one is up to the slot.
void ItemSlotInvoker::Prepare(const Handle<Vellum::ItemSlot>& slot, const std::string& preparerKey) {
    if (slot) {
        slot->Prepare(preparerKey);
    }
}

void ItemSlotInvoker::Prepare(const Handle<IItem>& item, const std::string& preparerKey) {
    Prepare(SlotHolding(item), preparerKey);
}

void ItemSlotInvoker::Prepare(const std::string& preparerKey) {
    Prepare(_itemSlot, preparerKey);
}

void ItemCandidacyMapInvoker::Describe(TypeBuilder<ItemCandidacyMapInvoker>& type) {
    type.Method<&ItemCandidacyMapInvoker::EnableTracking>("EnableTracking")
        .Method<&ItemCandidacyMapInvoker::DisableTracking>("DisableTracking");
}

// The mapper comes in with the call and no state is kept here, so repeated calls all reach the
// mapper.
void ItemCandidacyMapInvoker::EnableTracking(const Handle<ItemCandidacyMapper>& itemCandidacyMapper) {
    if (itemCandidacyMapper) {
        itemCandidacyMapper->EnableTrackedOrders();
    }
}

void ItemCandidacyMapInvoker::DisableTracking(const Handle<ItemCandidacyMapper>& itemCandidacyMapper) {
    if (itemCandidacyMapper) {
        itemCandidacyMapper->DisableTrackedOrders();
    }
}

void ItemKeyEventData::Describe(TypeBuilder<ItemKeyEventData>& type) {
    type.Field<&ItemKeyEventData::ItemKeys>("itemKeys").Field<&ItemKeyEventData::Events>("events");
}

void ItemBasedEventInvoker::Describe(TypeBuilder<ItemBasedEventInvoker>& type) {
    type.Field<&ItemBasedEventInvoker::_eventData>("eventData")
        .Method<&ItemBasedEventInvoker::TriggerEvent>("TriggerEvent");
}

void ItemBasedEventInvoker::TriggerEvent(const Handle<IItem>& item) {
    // Without this check a null item would still be searched for, with an empty key.
    if (item) {
        RaiseFirstListing(_eventData, ConfigKeyOf(item), item);
    }
}

// Inside this class `ItemKeyEventData` means the nested record, whose event carries a slot, not
// the record of the same name in the namespace, whose event carries an item.
void SlotItemBasedEventInvoker::ItemKeyEventData::Describe(TypeBuilder<ItemKeyEventData>& type) {
    type.Field<&ItemKeyEventData::ItemKeys>("itemKeys").Field<&ItemKeyEventData::Events>("events");
}

void SlotItemBasedEventInvoker::Describe(TypeBuilder<SlotItemBasedEventInvoker>& type) {
    type.Field<&SlotItemBasedEventInvoker::_eventData>("eventData")
        .Method<&SlotItemBasedEventInvoker::TriggerEvent>("TriggerEvent")
        .Method<&SlotItemBasedEventInvoker::OnItemModified>("OnItemModified")
        .Method<&SlotItemBasedEventInvoker::OnItemModifiedByModifier>("OnItemModifiedByModifier");
}

// Only the key selects the record: it is not compared with the slot's item, and the slot goes to
// listeners unchecked. The two methods below call this only with a slot they have tested.
void SlotItemBasedEventInvoker::TriggerEvent(const std::string& key, const Handle<ItemSlot>& slot) {
    RaiseFirstListing(_eventData, key, slot);
}

// The key is read during the call, so the slot must already hold the changed item.
void SlotItemBasedEventInvoker::OnItemModified(const Handle<ItemSlot>& slot) {
    if (slot && slot->Item()) {
        TriggerEvent(ConfigKeyOf(slot->Item()), slot);
    }
}

void SlotItemBasedEventInvoker::OnItemModifiedByModifier(const Handle<ItemSlot>& slot) {
    // If an item with key "bun" took in one with key "cheese", `OnItemModified` searches for "bun"
    // and this method for "cheese". An item without a merged state raises nothing.
    const Ref<IMergedItemState> merged = slot && slot->Item() ? slot->Item()->FindState<IMergedItemState>() : nullptr;
    if (merged) {
        TriggerEvent(ConfigKeyOf(merged->ModifierItem()), slot);
    }
}

void GetItemFromItemMapper::Describe(TypeBuilder<GetItemFromItemMapper>& type) {
    type.Field<&GetItemFromItemMapper::_onGet>("onGet")
        .Method<&GetItemFromItemMapper::GetPreparedItem>("GetPreparedItem")
        .Method<&GetItemFromItemMapper::GetOrderedItem>("GetOrderedItem");
}

void GetItemFromItemMapper::GetPreparedItem() {
    RaiseEach(&ItemCandidacyMapper::TrackedPreparedItems);
}

void GetItemFromItemMapper::GetOrderedItem() {
    RaiseEach(&ItemCandidacyMapper::TrackedOrderedItems);
}

// Takes the accessor as a pointer to a const member function, so the two public methods share the
// lookup and the loop and differ only in the list they name. The mapper is looked up by its
// registered name on each call, so nothing is raised until the scene has one.
void GetItemFromItemMapper::RaiseEach(std::vector<Handle<IItem>> (ItemCandidacyMapper::*items)() const) {
    const Handle<GameSceneController> controller = GetOwningGameSceneController();
    Handle<IGameSceneBehaviour> registered;
    if (!controller || !controller->TryGetRegisteredGameSceneBehaviour("map_item", registered)) {
        return;
    }
    const Handle<ItemCandidacyMapper> mapper = registered.As<ItemCandidacyMapper>();
    if (!mapper) {
        return;
    }
    // The outer parentheses are needed because a call binds tighter than `->*`. The accessor
    // returns its vector by value, so listeners that change the mapper's lists do not disturb this
    // loop.
    for (const Handle<IItem>& item : (mapper.Get()->*items)()) {
        _onGet.Raise(item);
    }
}

void GetItemSlotComponent::Describe(TypeBuilder<GetItemSlotComponent>& type) {
    type.Field<&GetItemSlotComponent::_onGet>("onGet")
        .Method<&GetItemSlotComponent::GetItemSlot>("GetItemSlot")
        .Method<&GetItemSlotComponent::GetAndCacheItemSlot>("GetAndCacheItemSlot")
        .Method<&GetItemSlotComponent::CacheItemSlot>("CacheItemSlot")
        .Method<&GetItemSlotComponent::ClearCache>("ClearCache")
        .Method<&GetItemSlotComponent::EmitCachedItemSlots>("EmitCachedItemSlots");
}

void GetItemSlotComponent::GetItemSlot(const Handle<Component>& component) {
    if (const Handle<ItemSlotBridge> slot = component ? component->GetComponent<ItemSlotBridge>() : nullptr) {
        _onGet.Raise(slot);
    }
}

void GetItemSlotComponent::GetAndCacheItemSlot(const Handle<Component>& component) {
    // Caching comes first so that a listener which emits or clears the cache finds this slot in
    // it. In the reverse order, a listener's `ClearCache` would be undone by the caching that
    // followed.
    CacheItemSlot(component);
    GetItemSlot(component);
}

void GetItemSlotComponent::CacheItemSlot(const Handle<Component>& component) {
    if (const Handle<ItemSlotBridge> slot = component ? component->GetComponent<ItemSlotBridge>() : nullptr) {
        AddUnique(_itemSlots, slot);
    }
}

void GetItemSlotComponent::EmitCachedItemSlots() {
    // Loops over a copy, as listeners may cache or clear slots during a raise. With A and B
    // cached, a listener that clears the cache on A does not stop B from being raised, and a slot
    // added meanwhile waits for the next emit.
    for (const Handle<ItemSlotBridge>& slot : std::vector(_itemSlots)) {
        if (slot) {
            _onGet.Raise(slot);
        }
    }
}

void GetServableItemComponent::Describe(TypeBuilder<GetServableItemComponent>& type) {
    type.Base<ComponentGetter<IItem>>()
        .Method<[](GetServableItemComponent& self, const Handle<IItem>& item) { self.Get(item); }>("Get")
        .Method<[](GetServableItemComponent& self, const Handle<IItem>& item) { self.GetAndCache(item); }>(
            "GetAndCache")
        .Method<[](GetServableItemComponent& self, const Handle<IItem>& item) { self.Cache(item); }>("Cache");
}

// `target` is written in both outcomes: the item on success, null on failure. The event is raised
// only on success.
bool GetServableItemComponent::TryGetTarget(const Handle<Component>& component, Handle<IItem>& target) {
    if (!IsServableItem(component, target)) {
        return false;
    }
    OnGet().Raise(target);
    return true;
}

bool GetServableItemComponent::TryGetAndCacheTarget(const Handle<Component>& component, Handle<IItem>& target) {
    if (!IsServableItem(component, target)) {
        return false;
    }
    // The cache is filled before the raise, so listeners that read it find the new item.
    AddToCache(target);
    OnGet().Raise(target);
    return true;
}

bool GetServableItemComponent::TryCacheTarget(const Handle<Component>& component, Handle<IItem>& target) {
    if (!IsServableItem(component, target)) {
        return false;
    }
    AddToCache(target);
    return true;
}

// The conversion to a `Component` handle selects the base class overload that the `using`
// declarations keep visible. Passing the item itself would select this same method and recurse
// without end.
void GetServableItemComponent::Get(const Handle<IItem>& item) {
    if (item) {
        Get(Handle<Component>(item));
    }
}

void GetServableItemComponent::GetAndCache(const Handle<IItem>& item) {
    if (item) {
        GetAndCache(Handle<Component>(item));
    }
}

void GetServableItemComponent::Cache(const Handle<IItem>& item) {
    if (item) {
        Cache(Handle<Component>(item));
    }
}

// `target` serves as working variable and result: it takes the cast first and is reset if the item
// has no definition or is not servable. A return of true therefore means a non-null `target`.
bool GetServableItemComponent::IsServableItem(const Handle<Component>& component, Handle<IItem>& target) {
    target = component.As<IItem>();
    const Ref<IItemDefinition> definition = target ? target->Definition() : nullptr;
    if (!definition || !definition->Attributes().Servable()) {
        target = nullptr;
        return false;
    }
    return true;
}

} // namespace Quill::FW2
