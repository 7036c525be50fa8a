#pragma once

#include "FW2/Core/Data/GetComponent.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneBehaviour.h"

#include <vector>

namespace Quill::Vellum {
class ItemCandidacyMapper;
}

namespace Quill::FW2 {

class ItemSlotBridge;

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
    /// What a try-operation does with a servable item.
    struct Taking {
        bool cache = false;
        bool raise = false;
    };

    bool TryTakeServable(const Handle<Component>& component, Handle<IItem>& target, Taking taking);
    static bool IsServableItem(const Handle<Component>& component, Handle<IItem>& target);
};

} // namespace Quill::FW2
