/*
 * Turns rows of rewards, each with its own weight per roll, into the drop table for one roll and
 * the total weight of that table.
 */
#include "FW2/Core/Economy/Triggers/FortuneDropTableConfig.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(FortuneDropTableConfig, DataConfigBase);
QUILL_REGISTER(FortuneDropTableConfigAsset, DataConfigAsset);

void FortuneDropTableConfig::FortuneReward::Describe(TypeBuilder<FortuneReward>& type) {
    type.Field<&FortuneReward::_reward>("reward").Field<&FortuneReward::_weights>("weights");
}

void FortuneDropTableConfig::Describe(TypeBuilder<FortuneDropTableConfig>& type) {
    type.Field<&FortuneDropTableConfig::_dailyFortuneRewards>("dailyFortuneRewards");
}

// A row without a weight for this roll still gives an entry, with weight 0.
std::vector<DropTableEntry> FortuneDropTableConfig::GetContentsForRoll(int roll) const {
    return Select(_dailyFortuneRewards,
                  [&](const FortuneReward& row) { return DropTableEntry{row.Reward(), row.Weight(roll)}; });
}

// Rows with weights {5, 1} and {2} add up to 7 for roll 0, and to 1 for roll 1, where the second
// row has none.
float FortuneDropTableConfig::TotalWeightForRoll(int roll) const {
    return Sum(_dailyFortuneRewards, [&](const FortuneReward& row) { return row.Weight(roll); });
}

} // namespace Quill::FW2
