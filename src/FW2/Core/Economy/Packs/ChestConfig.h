#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Economy/Packs/PackCatalogs.h"
#include "FW2/Core/Economy/Rewards/RewardCatalog.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// A pack whose contents are decided when it is opened. Wherever a chance decides on a grant, 0 means always.
class ChestConfig final : public IRewardPackConfig,
                          public ResourceSkinsMixIn,
                          public virtual IRewardable,
                          public virtual IRewardableInAmounts {
public:
    /// A reward, with its chance of being granted or, in a pool, drawn.
    class ChestRewardDefinition final : public RewardDefinitionBase {
    public:
        static void Describe(TypeBuilder<ChestRewardDefinition>& type);

        bool Claimable() const override { return false; }
        float Chance() const { return _chance; }
        /// Whether a chance is worth showing: not for a profile item, nor for nothing.
        bool ShowChance() const;

    private:
        float _chance = 0.0f;
    };

    /// Rewards of which one or more are drawn.
    class ChestWeightedRewardPool final : public Object {
    public:
        /// How often each entry came up. That count is the amount granted, not the entry's quantity.
        using Draws = OrderedMap<Ref<IRewardDefinition>, float>;

        static void Describe(TypeBuilder<ChestWeightedRewardPool>& type);

        const std::string& Key() const { return _key; }
        RewardList Rewards() const { return {_rewards.begin(), _rewards.end()}; }
        float Chance() const { return _chance; }

        /// The bounds of the number of draws, which is rounded up. Without a range there is one draw.
        bool HasRange() const { return _hasRange; }
        float Quantity() const { return _quantity; }
        float MaxQuantity() const { return _maxQuantity; }

        /// The entries' chances are not scaled to their sum: a miss is tried again, and what lies past 1 never comes
        /// up.
        void RollForRewards(Draws& rolledReward) const;

    private:
        /// Empty for a miss.
        Ref<IRewardDefinition> EntryAt(double roll) const;

        std::string _key;
        std::vector<Ref<ChestRewardDefinition>> _rewards;
        bool _hasRange = false;
        float _quantity = 0.0f;
        float _maxQuantity = 0.0f;
        float _chance = 0.0f;
    };

    /// A shared catalog of rewards, with its chance of being granted from.
    class ChestRewardCatalog final : public Object {
    public:
        static void Describe(TypeBuilder<ChestRewardCatalog>& type);

        const std::string& Key() const { return _key; }
        float Chance() const { return _chance; }
        const RewardList& RewardDefinitions() const { return _rewardCatalog.Catalog()->Definitions(); }

    private:
        std::string _key;
        DefinitionCatalogWrapper<RewardCatalog> _rewardCatalog;
        float _chance = 0.0f;
    };

    static void Describe(TypeBuilder<ChestConfig>& type);

    /// Only the fixed entries, each a `ChestRewardDefinition`.
    RewardList Rewards() const override { return {_rewards.begin(), _rewards.end()}; }
    const std::vector<Ref<ChestWeightedRewardPool>>& Pools() const { return _pools; }
    const std::vector<Ref<ChestRewardCatalog>>& Catalogs() const { return _rewardCatalogs; }

private:
    std::vector<Ref<ChestRewardDefinition>> _rewards;
    std::vector<Ref<ChestWeightedRewardPool>> _pools;
    std::vector<Ref<ChestRewardCatalog>> _rewardCatalogs;
};

using ChestConfigAsset = DataConfigAssetBase<ChestConfig>;

/// A chest in the catalog of reward packs.
class ChestDefinition final : public RewardPackDefinitionBase<ChestConfig> {};

/// A reward of unopened chests.
class ChestRewardConfig final : public SkinnableRewardConfig<ChestConfig> {
public:
    /// The chest's name, or failing that its key.
    std::string DisplayName() const override;
};

} // namespace Quill::FW2
