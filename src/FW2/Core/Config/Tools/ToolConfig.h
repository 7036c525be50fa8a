#pragma once

#include "FW2/Core/Config/Attributes/AttributesMixIn.h"
#include "FW2/Core/Config/Tools/ToolAttribute.h"
#include "FW2/Core/Data/NamedConfig.h"
#include "FW2/Core/Economy/Containers/Requirement.h"
#include "FW2/Core/Economy/Prices/Purchasable.h"
#include "FW2/Core/Economy/Prices/PurchasableSkinConfig.h"
#include "FW2/Core/Economy/Rewards/FixedRewardDefinitions.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"

#include <optional>

namespace Quill::FW2 {

/// A piece of the shop's equipment, with a look for each scene and level.
class ToolConfig final
    : public NamedConfig,
      public LocalizedDescriptionMixIn,
      public AcquisitionHintMixIn,
      public SkinnableMixIn<PurchasableSkinConfig<Constants::ToolAssetSceneType, Constants::ToolAssetLevelType>>,
      public AvailabilityMixIn,
      public AttributesMixIn<IToolAttribute> {
public:
    // An attribute's class tells the station what its number means. Content can name the final ones.
    using IntAttribute = IToolAttributeOf<int>;
    using FloatAttribute = IToolAttributeOf<float>;
    class CountAttribute : public IntAttribute {};
    class PortionsAttribute final : public CountAttribute {};
    class HitsAttribute final : public CountAttribute {};
    class TimeAttribute : public FloatAttribute {};
    class PreparationTimeAttribute final : public TimeAttribute {};
    class RuinationTimeAttribute final : public TimeAttribute {};
    class CooldownTimeAttribute final : public TimeAttribute {};
    class IndexAttribute : public IntAttribute {};
    class PriceTierAttribute final : public IndexAttribute {};

    /// What one step up costs and gives.
    class UpgradeConfig final : public PurchasableBase<>, public RewardsMixIn<ToolUpgradeRewardDefinition> {
    public:
        static void Describe(TypeBuilder<UpgradeConfig>& type);
    };

    static void Describe(TypeBuilder<ToolConfig>& type);

    /// The first leads from level 1 to level 2.
    std::vector<Ref<UpgradeConfig>> Upgrades() const;
    /// 0 for a tool whose "upgrades" are left out, and 1 when they are an empty list.
    int MaxUpgradeLevel() const { return _upgrades ? Count(*_upgrades) + 1 : 0; }

    std::string ToString() const override { return ListElementLabel(); }

private:
    std::optional<std::vector<Ref<UpgradeConfig>>> _upgrades;
};

using ToolConfigAsset = DataConfigAssetBase<ToolConfig>;

} // namespace Quill::FW2
