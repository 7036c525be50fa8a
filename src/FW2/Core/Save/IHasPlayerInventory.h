#pragma once

#include "Engine/Core/Ref.h"
#include "FW2/Core/Save/Fwd.h"

namespace Quill::FW2 {

/// The save as the records within it reach it when a refresh tops up what the player holds: the save lies above them,
/// and of it they need only the inventory.
class IHasPlayerInventory : public virtual Object {
public:
    virtual const Ref<IPlayerInventoryData>& Inventory() const = 0;
};

} // namespace Quill::FW2
