#pragma once

#include "Vellum/Core/Items/ItemBehaviour.h"
#include "Vellum/Core/StationFixture.h"

namespace Quill::Vellum {

/// A crate or jar of one ingredient. It keeps one item ready, and makes the next as soon as that is stored or merged.
class ItemSupply final : public StationFixture, public IHasLoadableItem {
public:
    static void Describe(TypeBuilder<ItemSupply>& type);

    const DataConfigWrapper<IItemConfig>& Config() const override { return _itemConfig; }
    /// Empty while the next one is being made.
    Handle<IItem> ReadyItem() const { return _item; }

    /// Sends the ready item to its station, or keeps it and raises `onFailedSupply` when there is no room.
    void Supply();
    /// Sends that many new items, and leaves the ready one alone.
    void Supply(int count);

private:
    void FindRoles() override;
    Task<> CreateReadyItem();
    void OnItemStateAdded(const Ref<IItemState>& state);

    DataConfigWrapper<IItemConfig> _itemConfig;
    Handle<Transform> _customItemRoot;
    Event<Handle<IItem>> _onItemAdded;
    Event<Handle<ItemSupply>> _onSupply;
    Event<Handle<ItemSupply>> _onFailedSupply;
    Handle<IItem> _item;
    Handle<IItemMerger> _merger;
};

} // namespace Quill::Vellum
