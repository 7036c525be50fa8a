/*
 * Refills a keyed table with a fixed list of items at level 1 and answers level lookups from it.
 */
#include "FW2/Core/Save/Player/PlayerUpgradeData.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(PlayerUpgradeData, ManagedRootRecord);

int PlayerUpgradeData::GetItemLevel(std::string_view key) const {
    return _itemLevels.At(key);
}

void PlayerUpgradeData::ResetItemLevels() {
    // Clearing first also drops keys that SetItemLevel added outside this list.
    _itemLevels.clear();
    for (const char* item : {"potionbottle", "coaster", "cork", "ribbon", "fish", "redessence", "blueessence",
                             "yellowessence", "grill", "dragon", "redtub", "bluetub", "yellowtub"}) {
        _itemLevels.Add(item, 1);
    }
}

} // namespace Quill::FW2
