/*
 * Checks the level tables and the task tiers that drive progression. A table may be shorter than
 * its span of levels, in which case its last amount carries on, and lookups report failure through
 * their result while still writing the output. Tasks are read through a common target type and
 * numbered tiers.
 */
#include "FW2/Core/Economy/EconomyFixture.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Tasks/DailyQuestConfig.h"
#include "FW2/Core/Economy/Tasks/QuestConfig.h"

namespace Quill::FW2 {
namespace {

using ProgressionTest = EconomyFixture;

TEST_F(ProgressionTest, AShortTableRepeatsItsLastAmountButNotItsRewards) {
    const auto progression = Read<GameProgressionConfig>(R"({"playerLevels": {"max": 3, "levels": [
        {"requiredXP": 100}, {"requiredXP": 200, "rewards": [{"GemRewardConfig": "@ruby"}]}]}})");
    progression->Initialize();
    // A repeated call must not add the levels a second time, which would change the totals below.
    progression->Initialize();

    int amount = 0;
    EXPECT_TRUE(progression->TryGetTotalRequiredPlayerXP(3, amount));
    // Level 3 has no row and reuses 200, so the total is 100 + 200 + 200 = 500.
    EXPECT_EQ(amount, 500);
    for (const int level : {0, 4}) {
        EXPECT_FALSE(progression->TryGetRequiredPlayerXP(level, amount));
        EXPECT_EQ(amount, -1);
    }
    // Both ends count: levels 2 to 3 give 200 + 200 = 400. Reversed or outside ranges fail and
    // write -1.
    for (const auto& [from, to, sum] : {std::tuple(2, 3, 400), {3, 2, -1}, {0, 2, -1}, {2, 4, -1}}) {
        EXPECT_EQ(progression->TryGetRequiredPlayerXP(from, to, amount), sum > 0);
        EXPECT_EQ(amount, sum);
    }

    RewardList rewards;
    EXPECT_TRUE(progression->TryGetPlayerLevelRewards(2, rewards));
    EXPECT_EQ(Count(rewards), 1);
    // A level past the table succeeds with an empty list, which must also clear the ruby left from
    // level 2.
    EXPECT_TRUE(progression->TryGetPlayerLevelRewards(3, rewards));
    EXPECT_THAT(rewards, testing::IsEmpty());
}

TEST_F(ProgressionTest, RangesGoByPositionAndFailForASumOfNothing) {
    const auto progression = Read<GameProgressionConfig>(R"({"patronLevels": {"min": 5, "max": 7, "levels": [
        {"requiredTokens": 1, "coinCost": 10}, {"requiredTokens": 2, "coinCost": 30}]}})");
    progression->Initialize();

    int amount = 0;
    EXPECT_TRUE(progression->TryGetTotalCoinCost(7, amount));
    // Levels 5, 6 and 7 cost 10 + 30 + 30 = 70.
    EXPECT_EQ(amount, 70);
    // Here 1 and 2 are positions in the table, not levels, which start at 5: 1 + 2 = 3.
    EXPECT_TRUE(progression->TryGetRequiredPatronTokens(1, 2, amount));
    EXPECT_EQ(amount, 3);
    // No worker levels are given: a single lookup still succeeds, but a range that adds up to
    // nothing fails.
    EXPECT_TRUE(progression->TryGetRequiredWorkerPP(10, amount));
    EXPECT_FALSE(progression->TryGetRequiredWorkerPP(1, 10, amount));
}

TEST_F(ProgressionTest, EveryTargetReadsAsAWholeCount) {
    // A negative fraction reads as -2, not -3. Precision 2 keeps two decimals, so 1.5 becomes 150.
    const std::pair<std::string, std::int64_t> cases[] = {
        {R"({"$type": "IntTaskTarget", "value": -5})", -5},
        {R"({"$type": "LongTaskTarget", "value": 5000000000})", 5000000000},
        {R"({"$type": "BoolTaskTarget", "value": true})", 1},
        {R"({"$type": "FloatTaskTarget", "value": -2.5})", -2},
        {R"({"$type": "FloatTaskTarget", "value": 1.5, "precision": 2})", 150},
    };
    for (const auto& [target, count] : cases) {
        EXPECT_EQ(Read<TaskTarget>(target)->Value(), count) << target;
    }
}

TEST_F(ProgressionTest, TiersAreNumberedAndADailyQuestPlaysOnlyItsFirst) {
    const std::string fields = R"({"tiers": [{}, {"rewards": [{"GemRewardConfig": "@ruby"}]}]})";
    const auto quest = Read<QuestConfig>(fields);
    quest->Initialize();
    Ref<TaskTier> tier;
    ASSERT_TRUE(quest->TryGetTier(1, tier));
    EXPECT_EQ(tier->Index(), 1);
    EXPECT_EQ(First(tier->Rewards())->RewardChannel()->Key(), "quest_reward");
    EXPECT_FALSE(quest->TryGetTier(2, tier));

    const auto daily = Read<DailyQuestConfig>(fields);
    EXPECT_FALSE(daily->TryGetTier(1, tier));
    // The second tier is still there when asked for directly, and just the Try lookup turns it
    // down.
    EXPECT_TRUE(daily->GetTier(1));
    EXPECT_FALSE(New<DailyQuestConfig>()->TryGetTier(0, tier));
}

} // namespace
} // namespace Quill::FW2
