#pragma once

#include "FW2/Core/Economy/Rewards/RewardDefinition.h"

#include <vector>

namespace Quill::FW2 {

/// A reward entry whose channel and claimability follow from where it is listed, and cannot be set.
template <const IAcquisitionChannel& Channel, bool IsClaimable, class BaseEntry = RewardDefinitionBase>
class FixedRewardDefinition : public BaseEntry {
public:
    static void Describe(TypeBuilder<FixedRewardDefinition>& type) { type.template Base<BaseEntry>(); }

    const IAcquisitionChannel* RewardChannel() const override { return &Channel; }
    bool Claimable() const override { return IsClaimable; }
};

using LoginRewardDefinition = FixedRewardDefinition<IAcquisitionChannel::DailyLoginReward, true>;
using DailyQuestRewardDefinition = FixedRewardDefinition<IAcquisitionChannel::DailyQuestReward, true>;
using DecorationRewardDefinition = FixedRewardDefinition<IAcquisitionChannel::DecorationReward, true>;
using EpicRewardDefinition = FixedRewardDefinition<IAcquisitionChannel::EpicReward, true>;
using QuestRewardDefinition = FixedRewardDefinition<IAcquisitionChannel::QuestReward, true>;
using LockRewardDefinition = FixedRewardDefinition<IAcquisitionChannel::LevelLockReward, true>;
using LevelRewardDefinition = FixedRewardDefinition<IAcquisitionChannel::LevelReward, false>;
using RankRewardDefinition = FixedRewardDefinition<IAcquisitionChannel::RankReward, false>;
using ToolUpgradeRewardDefinition = FixedRewardDefinition<IAcquisitionChannel::ToolUpgradeReward, false>;
using PlayerLevelRewardDefinition = FixedRewardDefinition<IAcquisitionChannel::PlayerLevelReward, false>;
using CharacterRewardDefinition = FixedRewardDefinition<IAcquisitionChannel::CharacterReward, false>;
using PatronFulfillmentRewardDefinition = FixedRewardDefinition<IAcquisitionChannel::PatronFulfillmentReward, false>;
using PestRewardDefinition = FixedRewardDefinition<IAcquisitionChannel::Default, false>;
using FortuneRewardDefinition =
    FixedRewardDefinition<IAcquisitionChannel::DailyFortuneReward, true, VariableRewardDefinitionBase>;

/// Gives a config its "rewards", as entries of one of the kinds above.
template <class TEntry>
class RewardsMixIn {
public:
    using RewardDefinition = TEntry;

    static void Describe(TypeBuilder<RewardsMixIn>& type) { type.template Field<&RewardsMixIn::_rewards>("rewards"); }

    RewardList Rewards() const { return {_rewards.begin(), _rewards.end()}; }

private:
    std::vector<Ref<TEntry>> _rewards;
};

} // namespace Quill::FW2
