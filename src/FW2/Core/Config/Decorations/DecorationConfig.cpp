/*
 * Registers the decoration config with its three kinds of bonus, and formats the percentage kind.
 */
#include "FW2/Core/Config/Decorations/DecorationConfig.h"

#include "Engine/Core/Strings/Format.h"

namespace Quill::FW2 {

QUILL_REGISTER(DecorationConfig, NamedConfig);
QUILL_REGISTER(DecorationConfig::SkinConfig, SkinConfigBase);
QUILL_REGISTER(DecorationConfig::BonusCountAttribute, DecorationConfig::IntAttribute);
QUILL_REGISTER(DecorationConfig::BonusValueAttribute, DecorationConfig::FloatAttribute);
QUILL_REGISTER(DecorationConfig::BonusPercentAttribute, DecorationConfig::FloatAttribute);
QUILL_REGISTER(DecorationConfigAsset, DataConfigAsset);

// Lists bases only, because the config has no fields of its own.
void DecorationConfig::Describe(TypeBuilder<DecorationConfig>& type) {
    type.Base<SkinnableMixIn>()
        .Base<AvailabilityMixIn>()
        .Base<PurchasableBase>()
        .Base<RewardsMixIn>()
        .Base<AttributesMixIn>();
}

// Works on the bounded value: 0.5 becomes 50 and shows as "50%", after which DisplayValue adds the
// suffix.
std::string DecorationConfig::BonusPercentAttribute::DisplayNumber() const {
    return Format("{0}%", ToPercent(Value()));
}

} // namespace Quill::FW2
