#pragma once

#include "FW2/Core/Config/Abilities/AbilityAttribute.h"
#include "FW2/Core/Config/Attributes/AttributesMixIn.h"
#include "FW2/Core/Data/NamedConfig.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"

#include <optional>

namespace Quill::FW2 {

/// A named effect whose numbers depend on a level. Its default skin's `Gameplay` asset is what acts in a level.
class AbilityConfig : public NamedConfig,
                      public LocalizedDescriptionMixIn,
                      public AttributesMixIn<IAbilityAttribute>,
                      public SkinnableMixIn<SkinConfig<Constants::AbilityAssetType>> {
public:
    // An attribute's class tells the ability's components what its number means. Content can name the final ones.
    using IntAttribute = IAbilityAttributeOf<int>;
    using FloatAttribute = IAbilityAttributeOf<float>;
    class CountAttribute : public IntAttribute {};
    class IndexAttribute : public IntAttribute {};
    class TimeAttribute : public FloatAttribute {};
    class CooldownTimeAttribute final : public TimeAttribute {};
    class BonusValueAttribute final : public FloatAttribute {};

    /// A fraction, shown as "25" whatever its sign.
    class PercentAbilityAttribute final : public FloatAttribute {
    private:
        std::string Display(float value) const override;
    };

    using IntAffinityAbilityAttribute = IAffinityAbilityAttributeOf<int>;
    using FloatAffinityAbilityAttribute = IAffinityAbilityAttributeOf<float>;
    class CountAffinityAbilityAttribute : public IntAffinityAbilityAttribute {};
    class IndexAffinityAbilityAttribute : public IntAffinityAbilityAttribute {};
    class TimeAffinityAbilityAttribute : public FloatAffinityAbilityAttribute {};
    class DurationAffinityAbilityAttribute final : public TimeAffinityAbilityAttribute {};
    class BonusValueAffinityAbilityAttribute final : public FloatAffinityAbilityAttribute {};

    /// A fraction, shown as "25%" whatever its sign.
    class PercentAffinityAbilityAttribute final : public FloatAffinityAbilityAttribute {
    private:
        std::string Display(float value) const override;
    };

    static void Describe(TypeBuilder<AbilityConfig>& type);

    /// Falls back on the description when it is left out.
    const LocalizedString& ShortDescription() const { return _shortDescription ? *_shortDescription : Description(); }

    std::string ToString() const override { return ListElementLabel(); }

private:
    std::optional<LocalizedString> _shortDescription;
};

using AbilityConfigAsset = DataConfigAssetBase<AbilityConfig>;

} // namespace Quill::FW2
