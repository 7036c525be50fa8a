/*
 * Registers the tool config with its skin, attribute and upgrade classes, and binds its mix-ins
 * and upgrades to content.
 */
#include "FW2/Core/Config/Tools/ToolConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(ToolConfig, NamedConfig);
QUILL_REGISTER(ToolConfig::SkinConfig, SkinConfigBase);
// The first three attributes are whole numbers and the three times are floats. The base given here
// must match the class's own.
QUILL_REGISTER(ToolConfig::PortionsAttribute, ToolConfig::IntAttribute);
QUILL_REGISTER(ToolConfig::HitsAttribute, ToolConfig::IntAttribute);
QUILL_REGISTER(ToolConfig::PriceTierAttribute, ToolConfig::IntAttribute);
QUILL_REGISTER(ToolConfig::PreparationTimeAttribute, ToolConfig::FloatAttribute);
QUILL_REGISTER(ToolConfig::RuinationTimeAttribute, ToolConfig::FloatAttribute);
QUILL_REGISTER(ToolConfig::CooldownTimeAttribute, ToolConfig::FloatAttribute);
QUILL_REGISTER(ToolConfig::UpgradeConfig, PurchasableBase<>);
QUILL_REGISTER(ToolConfigAsset, DataConfigAsset);

void ToolConfig::UpgradeConfig::Describe(TypeBuilder<UpgradeConfig>& type) {
    // An upgrade is a purchasable that also carries rewards.
    type.Base<RewardsMixIn>();
}

void ToolConfig::Describe(TypeBuilder<ToolConfig>& type) {
    type.Base<LocalizedDescriptionMixIn>()
        .Base<AcquisitionHintMixIn>()
        .Base<SkinnableMixIn>()
        .Base<AvailabilityMixIn>()
        .Base<AttributesMixIn>()
        .Field<&ToolConfig::_upgrades>("upgrades");
}

// Returns a copy, so changing the vector leaves the config's list as it was. Unset upgrades give
// an empty vector, which callers cannot tell from a list set to empty.
std::vector<Ref<ToolConfig::UpgradeConfig>> ToolConfig::Upgrades() const {
    return _upgrades.value_or(std::vector<Ref<UpgradeConfig>>());
}

} // namespace Quill::FW2
