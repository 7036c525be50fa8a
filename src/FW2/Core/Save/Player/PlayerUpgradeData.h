#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Save/Bases/ManagedRootRecord.h"

#include <string>
#include <string_view>

namespace Quill::FW2 {

/// The upgrade levels of the first venue's items. The levels are not saved: each load starts them at 1.
class PlayerUpgradeData final : public ManagedRootRecord {
public:
    PlayerUpgradeData() { ResetItemLevels(); }

    /// A `KeyNotFoundError` for an unknown item.
    int GetItemLevel(std::string_view key) const;
    void SetItemLevel(std::string_view key, int level) { _itemLevels[key] = level; }
    void ResetItemLevels();

private:
    OrderedMap<std::string, int> _itemLevels;
};

} // namespace Quill::FW2
