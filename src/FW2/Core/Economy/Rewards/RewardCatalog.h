#pragma once

#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "Vellum/Framework/DefinitionCatalog.h"

#include <string_view>

namespace Quill::FW2 {

/// Rewards that chests share, found by the key of what they give.
class RewardCatalog final : public DefinitionCatalogBase<IRewardDefinition> {
public:
    static void Describe(TypeBuilder<RewardCatalog>& type);

    const RewardList& Rewards() const { return Definitions(); }
    bool TryGetReward(std::string_view rewardKey, Ref<IRewardDefinition>& reward) const {
        return TryGetDefinition(rewardKey, reward);
    }
    Ref<IRewardDefinition> GetReward(std::string_view rewardKey) const { return GetDefinition(rewardKey); }
};

using RewardCatalogAsset = DefinitionCatalogAssetBase<RewardCatalog>;

} // namespace Quill::FW2
