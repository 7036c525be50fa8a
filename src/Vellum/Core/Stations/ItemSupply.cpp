/*
 * Keeps one spawned item waiting and hands it to the merger on request. Finding the roles spawns
 * the first item, and a listener on that item's states spawns the next once it has been used, so
 * `Supply` itself never refills.
 */
#include "Vellum/Core/Stations/ItemSupply.h"

#include "Vellum/Core/Items/ItemSlot.h"

namespace Quill::Vellum {

QUILL_REGISTER(ItemSupply, StationFixture);

void ItemSupply::Describe(TypeBuilder<ItemSupply>& type) {
    type.Field<&ItemSupply::_itemConfig>("itemConfig")
        .Field<&ItemSupply::_customItemRoot>("customItemRoot")
        .Field<&ItemSupply::_onItemAdded>("onItemAdded")
        .Field<&ItemSupply::_onSupply>("onSupply")
        .Field<&ItemSupply::_onFailedSupply>("onFailedSupply")
        .Method<[](ItemSupply& supply) { supply.Supply(); }>("Supply")
        .Method<[](ItemSupply& supply, int count) { supply.Supply(count); }>("Supply");
}

void ItemSupply::Supply() {
    if (!_merger) {
        return;
    }
    // Storing it replaces `_item` inside the call.
    const Handle<IItem> item = _item;
    Handle<IItemSlot> route;
    // While the next item is being made `_item` is empty, which the merger refuses, so the failure
    // event is raised.
    if (!_merger->CanAddItem(item, nullptr, route)) {
        _onFailedSupply.Raise(this);
        return;
    }
    _merger->AddItem(item, nullptr);
    _onSupply.Raise(this);
}

void ItemSupply::Supply(int count) {
    for (int index = 0; index < count && _merger; ++index) {
        _merger->AddItem(_itemConfig.Config());
    }
}

void ItemSupply::FindRoles() {
    _merger = FindRole<IItemMerger>(PreparerKey());
    CreateReadyItem();
}

Task<> ItemSupply::CreateReadyItem() {
    if (!_merger) {
        co_return;
    }
    // Cleared before the wait, so that the used item is not offered again meanwhile.
    _item = nullptr;
    const Handle<IItem> item = co_await _merger->SpawnItem(_itemConfig.Config(), _customItemRoot);
    if (!item) {
        co_return;
    }
    // The supply may have been destroyed during the wait, and nothing else here would clean up the
    // new item.
    if (!IsAlive()) {
        Destroy(item->GetObject());
        co_return;
    }
    _item = item;
    // For the item's whole life: one that is stored now and merged away later counts twice.
    item->OnStateAddedAsObservable().Subscribe(this, &ItemSupply::OnItemStateAdded);
    _onItemAdded.Raise(item);
}

void ItemSupply::OnItemStateAdded(const Ref<IItemState>& state) {
    const Ref<ISynthesizedItemState> synthesized = state.As<ISynthesizedItemState>();
    // Being the modifier of a merge uses the item up; a synthesized state with another role does
    // not count.
    if (state.Is<IPreparedItemState>() || (synthesized && synthesized->Role() == MergeRole::Modifier)) {
        CreateReadyItem();
    }
}

} // namespace Quill::Vellum
