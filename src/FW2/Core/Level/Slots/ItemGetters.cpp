/*
 * Turns requests and objects handed over by events into events that carry an item or a slot. One
 * getter reads the items from the scene's mapper, one looks for a slot on the object it is given,
 * and one lets an item through only when its definition says it can be served. The last two can
 * also remember what they found. When nothing suitable is found, they raise nothing.
 */
#include "FW2/Core/Level/Slots/ItemGetters.h"

#include "FW2/Core/Level/Slots/ItemSlotBridge.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"
#include "Vellum/Core/Orders/ItemCandidacyMapper.h"

namespace Quill::FW2 {

QUILL_REGISTER(GetItemFromItemMapper, BaseBehaviour);
QUILL_REGISTER(GetItemSlotComponent, BaseBehaviour);
QUILL_REGISTER(GetServableItemComponent, ComponentGetter<IItem>);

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

// Both public methods share this search and differ only in the mapper list they name. Without a
// controller, or with no mapper registered as "map_item", no event is raised.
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
    // The list is returned by value, so a handler may change what the mapper tracks without
    // disturbing the loop.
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
    // Cached first, so a handler that emits or clears the cache already finds this slot in it.
    CacheItemSlot(component);
    GetItemSlot(component);
}

void GetItemSlotComponent::CacheItemSlot(const Handle<Component>& component) {
    if (const Handle<ItemSlotBridge> slot = component ? component->GetComponent<ItemSlotBridge>() : nullptr) {
        // A slot is listed once however often it is handed over: cached three times, it is still
        // raised once by `EmitCachedItemSlots`.
        AddUnique(_itemSlots, slot);
    }
}

void GetItemSlotComponent::EmitCachedItemSlots() {
    // Loops over a copy, because a handler may cache or clear slots meanwhile. A slot added during
    // the loop waits for the next call, and one cleared during it is still raised in this one.
    for (const Handle<ItemSlotBridge>& slot : std::vector(_itemSlots)) {
        if (slot) {
            _onGet.Raise(slot);
        }
    }
}

void GetServableItemComponent::Describe(TypeBuilder<GetServableItemComponent>& type) {
    // The lambdas pick the overloads that take an item, as the bare method names would be
    // ambiguous beside those brought in from the base.
    type.Base<ComponentGetter<IItem>>()
        .Method<[](GetServableItemComponent& self, const Handle<IItem>& item) { self.Get(item); }>("Get")
        .Method<[](GetServableItemComponent& self, const Handle<IItem>& item) { self.GetAndCache(item); }>(
            "GetAndCache")
        .Method<[](GetServableItemComponent& self, const Handle<IItem>& item) { self.Cache(item); }>("Cache");
}

// This and the next two differ only in their flags: raise, cache and raise, or cache alone. All of
// them apply the same servable test first.
bool GetServableItemComponent::TryGetTarget(const Handle<Component>& component, Handle<IItem>& target) {
    return TryTakeServable(component, target, {.cache = false, .raise = true});
}

bool GetServableItemComponent::TryGetAndCacheTarget(const Handle<Component>& component, Handle<IItem>& target) {
    return TryTakeServable(component, target, {.cache = true, .raise = true});
}

bool GetServableItemComponent::TryCacheTarget(const Handle<Component>& component, Handle<IItem>& target) {
    return TryTakeServable(component, target, {.cache = true, .raise = false});
}

bool GetServableItemComponent::TryTakeServable(const Handle<Component>& component, Handle<IItem>& target,
                                               Taking taking) {
    if (!IsServableItem(component, target)) {
        return false;
    }
    // Cached before it is raised, so that a handler already finds it among the cached.
    if (taking.cache) {
        AddToCache(target);
    }
    if (taking.raise) {
        OnGet().Raise(target);
    }
    return true;
}

void GetServableItemComponent::Get(const Handle<IItem>& item) {
    // An empty handle stops here. The conversion below selects the base's `Component` overload;
    // passing `item` as it is would call this same method without end.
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

// Fills `target` only on success. An item whose definition is not servable is first written to
// `target` and then cleared, so a caller that ignores the result still holds no unservable item.
// An item without a definition is refused too.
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
