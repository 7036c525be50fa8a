/*
 * Picks which of a perk's attributes is worth showing and turns its value at a level into text.
 * FindShownAttribute uses IsVarying to choose, and its result is what PairText and TooltipValue
 * are meant to format. A dynamic_cast to IAffinityAbilityAttribute separates values that also
 * depend on affinity from plain ones.
 */
#include "FW2/Core/Roster/Patrons/PerkAttributeText.h"

#include "FW2/Core/Config/Abilities/AbilityAttribute.h"
#include "FW2/Core/Config/Abilities/AbilityConfig.h"

namespace Quill::FW2 {

namespace {

/// The two ends of a value at one level: no affinity and the most, or the one value twice.
std::pair<std::string, std::string> ValuePair(const IAbilityAttribute& attribute, int level) {
    if (const auto* affinity = dynamic_cast<const IAffinityAbilityAttribute*>(&attribute)) {
        return {affinity->DisplayValueAtLevel(level, 0),
                affinity->DisplayValueAtLevel(level, affinity->MaxAffinityLevel())};
    }
    const std::string value = attribute.DisplayValueAtLevel(level);
    return {value, value};
}

} // namespace

bool PerkAttributeText::IsVarying(const IAbilityAttribute& attribute) {
    // Only the two end levels are compared, so a value that changes in between but returns to its
    // start does not count as varying.
    if (attribute.UntypedValueAtLevel(attribute.MinLevel()) != attribute.UntypedValueAtLevel(attribute.MaxLevel())) {
        return true;
    }
    // An attribute that is flat across levels still varies if affinity 0 and the maximum affinity
    // differ at the lowest level.
    const auto* affinity = dynamic_cast<const IAffinityAbilityAttribute*>(&attribute);
    return affinity && affinity->UntypedValueAtLevel(affinity->MinLevel(), 0) !=
                           affinity->UntypedValueAtLevel(affinity->MinLevel(), affinity->MaxAffinityLevel());
}

Ref<IAbilityAttribute> PerkAttributeText::FindShownAttribute(const AbilityConfig& perk) {
    // The order of the config's attributes decides which one wins; null entries are skipped.
    for (const Ref<IAbilityAttribute>& attribute : perk.Attributes()) {
        if (attribute && IsVarying(*attribute)) {
            return attribute;
        }
    }
    return nullptr;
}

std::string PerkAttributeText::PairText(const IAbilityAttribute& attribute, int level) {
    const auto [low, high] = ValuePair(attribute, level);
    // The displayed strings are compared, not the numbers, so two ends that read the same give
    // "10" rather than "10 - 10".
    return low == high ? low : low + " - " + high;
}

std::string PerkAttributeText::TooltipValue(const IAbilityAttribute& attribute, int level) {
    if (const auto* affinity = dynamic_cast<const IAffinityAbilityAttribute*>(&attribute)) {
        return affinity->DisplayValueAtLevel(level, affinity->MaxAffinityLevel());
    }
    return attribute.DisplayValueAtLevel(level);
}

} // namespace Quill::FW2
