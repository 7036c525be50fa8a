#pragma once

#include "FW2/Core/Economy/Rewards/FixedRewardDefinitions.h"
#include "FW2/Core/Economy/Triggers/TriggerConfig.h"

#include <vector>

namespace Quill::FW2 {

/// The window in which levels cost no mana.
class InfiniteManaTriggerConfig final : public TriggerConfig {};

/// The gift for a player who comes back.
class ReturningPlayerTriggerConfig final : public TriggerConfig {};

/// The chest of the week.
class WeeklyChestTriggerConfig final : public TriggerConfig {};

/// The offer of the day.
class DailyOfferTriggerConfig final : public TriggerConfig {};

/// Refills the tickets for rewarded ads.
class IncentivizedAdAllowanceTriggerConfig final : public TriggerConfig {};

using IIncentivizedAdAllowanceTriggerConfig = IncentivizedAdAllowanceTriggerConfig;

/// Refills the universal mana step by step.
class ManaRefillTriggerConfig final : public TriggerConfig {
public:
    static void Describe(TypeBuilder<ManaRefillTriggerConfig>& type);

    float IntervalInSeconds() const { return _intervalInSeconds; }
    /// The quantity at which refilling stops.
    int ManaThreshold() const { return _manaThreshold; }

private:
    float _intervalInSeconds = 0.0f;
    int _manaThreshold = 0;
};

/// The fortunes of the day.
class DailyFortuneTriggerConfig final : public TriggerConfig {
public:
    static void Describe(TypeBuilder<DailyFortuneTriggerConfig>& type);

    int MaxDailyFortuneUses() const { return _maxDailyFortuneUses; }

private:
    int _maxDailyFortuneUses = 0;
};

/// The free parties of the day.
class DailyPartyTriggerConfig final : public TriggerConfig {
public:
    static void Describe(TypeBuilder<DailyPartyTriggerConfig>& type);

    int FreePotluckUses() const { return _freePotluckUses; }

private:
    int _freePotluckUses = 0;
};

/// The cycle of rewards for logging in, one entry a day.
class DailyLoginTriggerConfig final : public TriggerConfig {
public:
    using DailyReward = RewardsMixIn<LoginRewardDefinition>;

    static void Describe(TypeBuilder<DailyLoginTriggerConfig>& type);

    std::vector<RewardList> Rewards() const;
    /// Days count from 0.
    bool TryGetRewards(int rewardIndex, RewardList& rewards) const;
    /// None outside the cycle.
    RewardList GetRewards(int rewardIndex) const;

private:
    std::vector<DailyReward> _dailyRewards;
};

} // namespace Quill::FW2
