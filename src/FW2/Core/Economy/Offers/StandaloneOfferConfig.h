#pragma once

#include "FW2/Core/Data/Moddable.h"
#include "FW2/Core/Economy/Offers/OfferConfig.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"

#include <string>

namespace Quill::FW2 {

using OfferSkinConfig = SkinConfig<Constants::OfferAssetType>;

/// An offer that carries all of its data itself.
class StandaloneOfferConfig : public DataConfigBase, public IOfferConfig, public SkinnableMixIn<OfferSkinConfig> {
public:
    static void Describe(TypeBuilder<StandaloneOfferConfig>& type);

    std::string ListElementLabel() const override { return Key(); }
};

/// An offer of a bonus on some number.
class BonusModifierOfferConfig final : public StandaloneOfferConfig {
public:
    static void Describe(TypeBuilder<BonusModifierOfferConfig>& type);

    ModdableFloat Bonus() const { return _bonus; }
    void SetBonus(const ModdableFloat& bonus) { _bonus = bonus; }

    float GetValue(float baseValue) const;
    /// Adds up the bases, the modifiers and even the base multipliers. No bound is carried over.
    ModdableFloat GetModifiedValue(const ModdableFloat& baseValue) const;

private:
    ModdableFloat _bonus;
};

} // namespace Quill::FW2
