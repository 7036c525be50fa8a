/*
 * Describes the offers that carry their own data and applies a bonus offer to a number. The plain
 * number is first made a moddable one, so both entry points share one way of combining.
 */
#include "FW2/Core/Economy/Offers/StandaloneOfferConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(StandaloneOfferConfig, DataConfigBase);
QUILL_REGISTER(BonusModifierOfferConfig, StandaloneOfferConfig);
QUILL_REGISTER(OfferSkinConfig, SkinConfigBase);

void StandaloneOfferConfig::Describe(TypeBuilder<StandaloneOfferConfig>& type) {
    type.Base<IOfferConfig>().Base<SkinnableMixIn<OfferSkinConfig>>();
}

void BonusModifierOfferConfig::Describe(TypeBuilder<BonusModifierOfferConfig>& type) {
    type.Field<&BonusModifierOfferConfig::_bonus>("bonus");
}

float BonusModifierOfferConfig::GetValue(float baseValue) const {
    // With no base multiplier to add and a multiplier of 1, only the base differs from the bonus.
    ModdableFloat plain;
    plain.SetBaseValue(baseValue);
    // The multipliers are multiplied together, so 1 leaves the bonus's own as it is.
    plain.SetMultValue(1.0f);
    return GetModifiedValue(plain).Value();
}

// A bonus with base 10 and multiplier 2, on a value with base 5 and multiplier 1.5, gives base 15
// and multiplier 3.
ModdableFloat BonusModifierOfferConfig::GetModifiedValue(const ModdableFloat& baseValue) const {
    ModdableFloat modified;
    modified.SetBaseValue(_bonus.BaseValue() + baseValue.BaseValue());
    modified.SetModValue(_bonus.ModValue() + baseValue.ModValue());
    modified.SetBaseMultValue(_bonus.BaseMultValue() + baseValue.BaseMultValue());
    modified.SetMultValue(_bonus.MultValue() * baseValue.MultValue());
    return modified;
}

} // namespace Quill::FW2
