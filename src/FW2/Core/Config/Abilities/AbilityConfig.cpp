/*
 * Registers the ability configuration with its skin and attribute classes, and turns fractional
 * attributes into percentage text.
 */
#include "FW2/Core/Config/Abilities/AbilityConfig.h"

#include "Engine/Core/Strings/Format.h"

#include <cmath>

namespace Quill::FW2 {

QUILL_REGISTER(AbilityConfig, NamedConfig);
QUILL_REGISTER(AbilityConfig::SkinConfig, SkinConfigBase);
// Just the final attribute classes are registered, since those are the ones content can name.
QUILL_REGISTER(AbilityConfig::CooldownTimeAttribute, AbilityConfig::FloatAttribute);
QUILL_REGISTER(AbilityConfig::BonusValueAttribute, AbilityConfig::FloatAttribute);
QUILL_REGISTER(AbilityConfig::PercentAbilityAttribute, AbilityConfig::FloatAttribute);
QUILL_REGISTER(AbilityConfig::DurationAffinityAbilityAttribute, AbilityConfig::FloatAffinityAbilityAttribute);
QUILL_REGISTER(AbilityConfig::BonusValueAffinityAbilityAttribute, AbilityConfig::FloatAffinityAbilityAttribute);
QUILL_REGISTER(AbilityConfig::PercentAffinityAbilityAttribute, AbilityConfig::FloatAffinityAbilityAttribute);
QUILL_REGISTER(AbilityConfigAsset, DataConfigAsset);

void AbilityConfig::Describe(TypeBuilder<AbilityConfig>& type) {
    // The registration above names only NamedConfig as base, so the three mix-ins are added here.
    type.Base<LocalizedDescriptionMixIn>()
        .Base<AttributesMixIn>()
        .Base<SkinnableMixIn>()
        .Field<&AbilityConfig::_shortDescription>("shortDescription");
}

std::string AbilityConfig::PercentAbilityAttribute::Display(float value) const {
    return ToText(ToPercent(std::abs(value)));
}

// The value arrives with the affinity bonus added and the bounds applied: -0.2 with a bonus of
// -0.05 gives -0.25, shown as "25%". The sign is lost, so surrounding text must say whether it is
// a loss.
std::string AbilityConfig::PercentAffinityAbilityAttribute::Display(float value) const {
    return Format("{0}%", ToPercent(std::abs(value)));
}

} // namespace Quill::FW2
