#pragma once

#include "Vellum/Core/StationFixture.h"

namespace Quill::Vellum {

/// Fills a station's slots with new items of one kind.
class ItemDispenser final : public StationFixture, public IHasLoadableItem {
public:
    static void Describe(TypeBuilder<ItemDispenser>& type);

    const DataConfigWrapper<IItemConfig>& Config() const override { return _itemConfig; }

    /// Leaves an occupied slot alone.
    void Dispense(const Handle<ItemSlot>& slot);
    // These fill empty slots until `count` of the station's slots are occupied.
    void Dispense(int count = 1);
    void DispenseRandomly(int count = 1);

private:
    void FindRoles() override { _preparer = FindRole<IItemPreparer>(PreparerKey()); }

    DataConfigWrapper<IItemConfig> _itemConfig;
    Handle<IItemPreparer> _preparer;
};

} // namespace Quill::Vellum
