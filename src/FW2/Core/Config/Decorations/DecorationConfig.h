/*
 * Composes a decoration from mix-ins for its skin, availability, price, rewards and attributes,
 * and defines the kinds of bonus it can carry. Each kind builds on an int or float attribute that
 * holds and bounds the value, and may change only how the number is shown.
 */
#pragma once

#include "FW2/Core/Config/Attributes/AttributesMixIn.h"
#include "FW2/Core/Config/Decorations/DecorationAttribute.h"
#include "FW2/Core/Data/NamedConfig.h"
#include "FW2/Core/Economy/Containers/Requirement.h"
#include "FW2/Core/Economy/Prices/Purchasable.h"
#include "FW2/Core/Economy/Prices/PurchasableSkinConfig.h"
#include "FW2/Core/Economy/Rewards/FixedRewardDefinitions.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"

namespace Quill::FW2 {

/// An ornament that the player builds in a venue. Its first attribute is its bonus in that venue's levels.
class DecorationConfig final : public NamedConfig,
                               public SkinnableMixIn<PurchasableSkinConfig<Constants::DecorationAssetType>>,
                               public AvailabilityMixIn,
                               public PurchasableBase<>,
                               public RewardsMixIn<DecorationRewardDefinition>,
                               public AttributesMixIn<IDecorationAttribute> {
public:
    using IntAttribute = IDecorationAttributeOf<int>;
    using FloatAttribute = IDecorationAttributeOf<float>;
    // Empty, but a type of its own, so that a config can name it and GetAttribute can find it by
    // type.
    class BonusCountAttribute final : public IntAttribute {};
    class BonusValueAttribute final : public FloatAttribute {};

    /// A fraction, shown as "25%".
    class BonusPercentAttribute final : public FloatAttribute {
    private:
        // Private, yet still reached through the virtual call in DisplayValue.
        std::string DisplayNumber() const override;
    };

    static void Describe(TypeBuilder<DecorationConfig>& type);

    std::string ToString() const override { return ListElementLabel(); }
};

using DecorationConfigAsset = DataConfigAssetBase<DecorationConfig>;

} // namespace Quill::FW2
