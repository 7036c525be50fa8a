/*
 * Registers the trigger configs as kinds of TriggerConfig and gives reflection the fields of those
 * that carry settings; the kinds without a Describe here add none of their own. The login config
 * also answers for its reward cycle, either as a whole or by day. Both lookups by day go through
 * one range check, so an index outside the cycle yields an empty list instead of reading past the
 * entries.
 */
#include "FW2/Core/Economy/Triggers/TriggerKinds.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(InfiniteManaTriggerConfig, TriggerConfig);
QUILL_REGISTER(ReturningPlayerTriggerConfig, TriggerConfig);
QUILL_REGISTER(WeeklyChestTriggerConfig, TriggerConfig);
QUILL_REGISTER(DailyOfferTriggerConfig, TriggerConfig);
QUILL_REGISTER(IncentivizedAdAllowanceTriggerConfig, TriggerConfig);
QUILL_REGISTER(ManaRefillTriggerConfig, TriggerConfig);
QUILL_REGISTER(DailyFortuneTriggerConfig, TriggerConfig);
QUILL_REGISTER(DailyPartyTriggerConfig, TriggerConfig);
QUILL_REGISTER(DailyLoginTriggerConfig, TriggerConfig);

void ManaRefillTriggerConfig::Describe(TypeBuilder<ManaRefillTriggerConfig>& type) {
    type.Field<&ManaRefillTriggerConfig::_intervalInSeconds>("intervalInSeconds")
        .Field<&ManaRefillTriggerConfig::_manaThreshold>("manaThreshold");
}

void DailyFortuneTriggerConfig::Describe(TypeBuilder<DailyFortuneTriggerConfig>& type) {
    type.Field<&DailyFortuneTriggerConfig::_maxDailyFortuneUses>("maxDailyFortuneUses");
}

void DailyPartyTriggerConfig::Describe(TypeBuilder<DailyPartyTriggerConfig>& type) {
    type.Field<&DailyPartyTriggerConfig::_freePotluckUses>("freePotluckUses");
}

void DailyLoginTriggerConfig::Describe(TypeBuilder<DailyLoginTriggerConfig>& type) {
    type.Field<&DailyLoginTriggerConfig::_dailyRewards>("dailyRewards");
}

std::vector<RewardList> DailyLoginTriggerConfig::Rewards() const {
    return Select(_dailyRewards, [](const DailyReward& day) { return day.Rewards(); });
}

bool DailyLoginTriggerConfig::TryGetRewards(int rewardIndex, RewardList& rewards) const {
    // Written even on failure, so the caller's old list never survives. With seven entries, index
    // 6 gives the last day and true, while index 7 gives an empty list and false.
    rewards = GetRewards(rewardIndex);
    return HasIndex(_dailyRewards, rewardIndex);
}

RewardList DailyLoginTriggerConfig::GetRewards(int rewardIndex) const {
    return HasIndex(_dailyRewards, rewardIndex) ? _dailyRewards[rewardIndex].Rewards() : RewardList();
}

} // namespace Quill::FW2
