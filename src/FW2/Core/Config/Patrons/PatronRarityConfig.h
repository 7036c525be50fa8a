#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Rewards/FixedRewardDefinitions.h"
#include "Vellum/Framework/DataConfig.h"

#include <vector>

namespace Quill::FW2 {

/// How often patrons of one rarity visit, and what serving one pays.
class PatronRarityConfig final : public DataConfigBase, public virtual IInitializable {
public:
    using RewardDefinition = PatronFulfillmentRewardDefinition;

    static void Describe(TypeBuilder<PatronRarityConfig>& type);

    Constants::PatronRarity Rarity() const { return _rarity; }
    RewardList FulfillmentRewards() const { return {_fulfillmentRewards.begin(), _fulfillmentRewards.end()}; }

    /// One for each rank of a chapter, from index 0.
    const std::vector<int>& SpawnRateWeights() const { return _spawnRateWeights; }
    bool TryGetSpawnRateWeight(int rankIndex, int& spawnWeight) const;
    /// 0 for a rank that is not listed.
    int GetSpawnRateWeight(int rankIndex) const;

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override { _isInitialized = true; }

private:
    Constants::PatronRarity _rarity = Constants::PatronRarity::Common;
    std::vector<int> _spawnRateWeights;
    std::vector<Ref<RewardDefinition>> _fulfillmentRewards;
    bool _isInitialized = false;
};

using PatronRarityConfigAsset = DataConfigAssetBase<PatronRarityConfig>;

} // namespace Quill::FW2
