#pragma once

#include "Vellum/Core/StationFixture.h"

namespace Quill::Vellum {

/// The item side of a tool, driven by the tool's timer. Given no slot or an empty one, it does nothing.
class ItemProcessor final : public StationFixture, public IHasLoadableItem {
public:
    static void Describe(TypeBuilder<ItemProcessor>& type);

    /// The modifier that the tool adds when it finishes.
    const DataConfigWrapper<IItemConfig>& Config() const override { return _modifierItemConfig; }

    /// Starts on a modifiable item that is idle and was not laid out by the level, and raises the slot's next command.
    void Process(const Handle<ItemSlot>& slot);
    void Cancel(const Handle<ItemSlot>& slot);
    /// Finishes: the item is replaced by what the modifier makes of it.
    void Continue(const Handle<ItemSlot>& slot);

    /// The item cannot be tapped, dragged or picked until its processing next ends.
    void DisableItemResponder(const Handle<ItemSlot>& slot);
    /// The item can only be tapped until its processing ends, and for good if it is idle now.
    void SetItemTapFirst(const Handle<ItemSlot>& slot);

private:
    void FindRoles() override { _transmuter = FindRole<IItemTransmuter>(PreparerKey()); }

    DataConfigWrapper<IItemConfig> _modifierItemConfig;
    Handle<IItemTransmuter> _transmuter;
};

} // namespace Quill::Vellum
