/*
 * Looks up the fixed variants, price groups and difficulties by key or number, with a linear
 * search through the listed instances. Variants are returned by value, and a miss gives a
 * default-constructed one; price groups and difficulties cannot be copied, so a pointer to the
 * shared instance is returned, or null. A new instance must also be added to the arrays here, or
 * the searches will not find it.
 */
#include "FW2/Core/Data/KeyedEnumerations.h"

#include "Engine/Core/Collections/Collections.h"

#include <array>

namespace Quill::FW2::Constants {

// Star 2 gives `HardStar2` when hard and `Star2` when not. Unlike the look-ups by key, this never
// gives the unknown variant.
LevelVariantType LevelVariantType::VariantForStar(int star, bool isHard) {
    switch (star) {
    case 1:
        return isHard ? HardStar1 : Star1;
    case 2:
        return isHard ? HardStar2 : Star2;
    case 3:
        return isHard ? HardStar3 : Star3;
    default:
        return isHard ? HardExtraShift : ExtraShift;
    }
}

LevelVariantType LevelVariantType::VariantForKey(std::string_view key) {
    return FirstOrDefault(std::array{Star1, Star2, Star3, ExtraShift, HardStar1, HardStar2, HardStar3, HardExtraShift},
                          [key](const LevelVariantType& variant) { return variant._key == key; });
}

ToolUpgradeLevelVariantType ToolUpgradeLevelVariantType::VariantForLevel(int level) {
    // Level 4 matches nothing, so the result has the level -1.
    return FirstOrDefault(std::array{UpgradeLevel1, UpgradeLevel2, UpgradeLevel3},
                          [level](const ToolUpgradeLevelVariantType& variant) { return variant._level == level; });
}

ToolUpgradeLevelVariantType ToolUpgradeLevelVariantType::VariantForKey(std::string_view key) {
    return FirstOrDefault(std::array{UpgradeLevel1, UpgradeLevel2, UpgradeLevel3},
                          [key](const ToolUpgradeLevelVariantType& variant) { return variant._key == key; });
}

const PriceGroup* PriceGroup::FromKey(std::string_view key) {
    return FirstOrDefault(std::array{&Main, &Alt}, [key](const PriceGroup* group) { return group->_key == key; });
}

const Difficulty* Difficulty::FromValue(int value) {
    return FirstOrDefault(std::array{&Easy, &Medium, &Hard, &Insant},
                          [value](const Difficulty* difficulty) { return difficulty->_value == value; });
}

} // namespace Quill::FW2::Constants
