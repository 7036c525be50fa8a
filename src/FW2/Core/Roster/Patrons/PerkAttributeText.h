#pragma once

#include "Engine/Core/Ref.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Fwd.h"

#include <string>
#include <string_view>

namespace Quill::FW2 {

class AbilityConfig;
class IAbilityAttribute;

/// How a perk's numbers read in a patron's window. Only an attribute whose value changes with the level, or with the
/// affinity, says anything worth showing; one that depends on the affinity shows its range, "10 - 15", from no
/// affinity to the most.
namespace PerkAttributeText {

/// The tooltip's argument that takes the perk's value.
inline constexpr std::string_view PerkValueArgument = "PERK_VALUE";

bool IsVarying(const IAbilityAttribute& attribute);
/// The first varying attribute, or nothing.
Ref<IAbilityAttribute> FindShownAttribute(const AbilityConfig& perk);
/// The value at that level, as a range for an attribute that follows the affinity.
std::string PairText(const IAbilityAttribute& attribute, int level);
/// The value at that level, at the most affinity for one that follows it.
std::string TooltipValue(const IAbilityAttribute& attribute, int level);

} // namespace PerkAttributeText

} // namespace Quill::FW2
