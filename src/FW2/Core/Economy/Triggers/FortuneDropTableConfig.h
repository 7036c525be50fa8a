#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/Economy/Rewards/FixedRewardDefinitions.h"

#include <vector>

namespace Quill::FW2 {

/// A reward of a drop table, and its chance relative to the others'.
struct DropTableEntry {
    Ref<IVariableRewardDefinition> reward;
    float weight = 0.0f;
};

/// What a daily fortune can give. Each row has a weight for every roll.
class FortuneDropTableConfig final : public DataConfigBase {
public:
    /// One row.
    class FortuneReward {
    public:
        static void Describe(TypeBuilder<FortuneReward>& type);

        Ref<IVariableRewardDefinition> Reward() const { return _reward; }
        /// 0 for a roll that the row has no weight for.
        float Weight(int roll) const { return HasIndex(_weights, roll) ? _weights[roll] : 0.0f; }

    private:
        Ref<FortuneRewardDefinition> _reward;
        std::vector<float> _weights;
    };

    static void Describe(TypeBuilder<FortuneDropTableConfig>& type);

    std::vector<DropTableEntry> GetContentsForRoll(int roll) const;
    float TotalWeightForRoll(int roll) const;

    std::vector<DropTableEntry> Contents() const { return GetContentsForRoll(0); }
    float TotalWeight() const { return TotalWeightForRoll(0); }

private:
    std::vector<FortuneReward> _dailyFortuneRewards;
};

using IDropTableConfig = FortuneDropTableConfig;
using FortuneDropTableConfigAsset = DataConfigAssetBase<FortuneDropTableConfig>;

} // namespace Quill::FW2
