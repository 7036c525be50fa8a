/*
 * Checks when refresh triggers fall due and what the daily quest, daily login and fortune configs
 * hand out. Configs are read from JSON text through the fixture's Read, then asked directly for a
 * due time, a batch, a day's rewards or a sum of weights. The due-time tests set the shared
 * WallClock nine hours ahead of UTC, which matters only to schedulers with useLocalTime. Quest
 * triggers also need Initialize before the first draw, and the quest helper sees to that.
 */
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Core/Time/WallClock.h"
#include "FW2/Core/Economy/EconomyFixture.h"
#include "FW2/Core/Economy/Triggers/DailyQuestTriggerConfig.h"
#include "FW2/Core/Economy/Triggers/FortuneDropTableConfig.h"
#include "FW2/Core/Economy/Triggers/TriggerKinds.h"

namespace Quill::FW2 {
namespace {

class TriggerTest : public EconomyFixture {
protected:
    /// The first of May 2024 is a Wednesday.
    static DateTime May(int day, int hour, int minute = 0) {
        return {2024, 5, day, hour, minute, 0, DateTimeKind::Utc};
    }

    // Builds an initialized trigger whose quests are named by position: weights {2, 0} give q0
    // with weight 2 and q1 with weight 0. The seed is fixed, so that a draw can be repeated.
    static Ref<DailyQuestTriggerConfig> QuestsWeighing(const std::vector<int>& weights, int batchSize) {
        std::vector<std::string> quests;
        for (const int weight : weights) {
            // Doubled braces are literal ones to Format. Count is taken before the push, so the
            // first key is q0.
            quests.push_back(Format(R"({{"weight": {0}, "config": {{"key": "q{1}"}}}})", weight, Count(quests)));
        }
        const auto trigger = Read<DailyQuestTriggerConfig>(
            Format(R"({{"seed": 7, "dailyQuestCount": {0}, "dailyQuests": [{1}]}})", batchSize, Join(",", quests)));
        trigger->Initialize();
        return trigger;
    }
};

TEST_F(TriggerTest, ATriggerIsDueFromTheFirstCutOffAfterItsLastRefresh) {
    // A cut-off of 3600 seconds is 01:00. On the local clock that is 16:00 UTC of the day before,
    // so a local daily refresh at 12:00 UTC on the 1st (21:00 local) is next due at 16:00 UTC the
    // same day.
    Global<WallClock>().SetUtcOffset(TimeSpan::FromHours(9));
    const std::string daily = R"("$type": "DailyRefreshEvaluator", "cutOffTimeInSeconds": 3600)";
    const std::string weekly =
        R"("$type": "WeeklyRefreshEvaluator", "dayOfWeek": "Monday", "cutOffTimeInSeconds": 3600)";
    const std::string local = R"(, "useLocalTime": true)";
    const std::tuple<std::string, DateTime, DateTime> cases[] = {
        {daily, May(1, 0, 30), May(1, 1)},
        {daily, May(1, 1), May(2, 1)},
        {daily + local, May(1, 12), May(1, 16)},
        {weekly, May(1, 12), May(6, 1)},
        {weekly, May(6, 0, 30), May(6, 1)},
        {weekly, May(6, 1), May(13, 1)},
        {weekly + local, May(5, 15, 30), May(5, 16)},
        {R"("$type": "SetRefreshEvaluator", "setTimeInSeconds": 600)", May(1, 12), May(1, 12, 10)},
    };
    for (const auto& [scheduler, last, expected] : cases) {
        SCOPED_TRACE(scheduler + " after " + last.ToString());
        const auto trigger = Read<TriggerConfig>(R"({"scheduler": {)" + scheduler + "}}");
        // Due at the very instant, but not a second earlier. A last refresh exactly on the cut-off
        // counts as done, which is why May(1, 1) leads to the 2nd.
        EXPECT_TRUE(trigger->Evaluate(last, expected));
        EXPECT_FALSE(trigger->Evaluate(last, expected.AddSeconds(-1)));
        EXPECT_TRUE(trigger->Evaluate(DateTime::MinValue(), last));
    }
}

// The last day of the calendar is Friday the 31st of December 9999. A next time that would fall after it never comes.
TEST_F(TriggerTest, ANextTimePastTheEndOfTheCalendarIsNeverDue) {
    const DateTime end = DateTime::MaxValue();
    const DateTime lastDay(9999, 12, 31, 0, 0, 0, DateTimeKind::Utc);
    const std::string daily = R"("$type": "DailyRefreshEvaluator", "cutOffTimeInSeconds": 3600)";
    // The hopeless cases need a date in the year 10000: the Monday after Thursday the 30th would
    // be the 3rd of January, and 1209600 seconds are 14 days. The local daily case fails too,
    // although its cut-off would still be 16:00 UTC on the last day.
    const std::tuple<std::string, DateTime, bool> cases[] = {
        {daily, lastDay, true},
        {daily, lastDay.AddHours(2), false},
        {daily + R"(, "useLocalTime": true)", lastDay.AddHours(2), false},
        {R"("$type": "WeeklyRefreshEvaluator", "dayOfWeek": "Monday")", lastDay.AddDays(-1), false},
        {R"("$type": "WeeklyRefreshEvaluator", "dayOfWeek": "Friday", "cutOffTimeInSeconds": 3600)", lastDay, true},
        {R"("$type": "SetRefreshEvaluator", "setTimeInSeconds": 1209600)", lastDay.AddDays(-1), false},
        {R"("$type": "SetRefreshEvaluator", "setTimeInSeconds": 600)", lastDay, true},
    };
    // Nine hours ahead, two in the morning of the last day in UTC is already past its cut-off on the local clock.
    Global<WallClock>().SetUtcOffset(TimeSpan::FromHours(9));
    for (const auto& [scheduler, last, comes] : cases) {
        SCOPED_TRACE(scheduler + " after " + last.ToString());
        const auto trigger = Read<TriggerConfig>(R"({"scheduler": {)" + scheduler + "}}");
        DateTime next;
        EXPECT_EQ(trigger->TryGetNextRefreshTimeUTC(last, next), comes);
        // The end of the calendar is the latest moment to ask about, so a refusal here means that
        // the refresh is never due.
        EXPECT_EQ(trigger->Evaluate(last, end), comes);
        // A clock put back after such a refresh finds nothing due either, and nothing goes wrong.
        EXPECT_FALSE(trigger->Evaluate(last, May(1, 12)));
    }
}

TEST_F(TriggerTest, DailyQuestsAreDrawnByWeight) {
    const auto trigger = QuestsWeighing({2, 0, 3, 1}, 2);
    // The first roll is out of 6: q0 takes 0 and 1, q1 nothing, q2 takes 2 to 4, so 2 picks q2.
    // With q2 gone the total is 3, q0 keeps 0 and 1, and 2 picks q3.
    Random::ScriptIntegers({2, 2});
    EXPECT_THAT(KeysOf(trigger->NextBatch()), testing::ElementsAre("q2", "q3"));
}

TEST_F(TriggerTest, NoDailyQuestComesBackWhileOthersFillTheBatchAndASeedRepeatsTheDraw) {
    const auto trigger = QuestsWeighing({1, 2, 3, 4, 5, 6}, 3);
    const std::vector<std::string> first = KeysOf(trigger->NextBatch());
    std::vector<std::string> both = KeysOf(trigger->NextBatch());
    AddRange(both, first);
    // Two batches of three out of six quests: six distinct keys mean that the second batch
    // repeated nothing from the first.
    EXPECT_EQ(Count(Distinct(both)), 6);
    // A count below one still yields one quest.
    EXPECT_EQ(Count(trigger->Next(-3)), 1);

    // Initializing again starts over from the configured seed and forgets what was drawn, so the
    // first batch returns.
    trigger->Initialize();
    EXPECT_EQ(KeysOf(trigger->NextBatch()), first);
}

TEST_F(TriggerTest, QuestsWithoutWeightNeitherFillABatchNorHoldUpTheNext) {
    EXPECT_THAT(QuestsWeighing({0, 0}, 2)->NextBatch(), testing::IsEmpty());
    // Only q1 can be drawn, so the batch stays one short of its size, and q1 returns daily because
    // no other quest can replace it.
    const auto trigger = QuestsWeighing({0, 4, 0}, 2);
    for (int day = 0; day < 3; ++day) {
        EXPECT_THAT(KeysOf(trigger->NextBatch()), testing::ElementsAre("q1"));
    }
}

TEST_F(TriggerTest, LoginRewardsAreListedByDay) {
    const auto login =
        Read<DailyLoginTriggerConfig>(R"({"dailyRewards": [{}, {"rewards": [{"GemRewardConfig": "@ruby"}]}]})");
    RewardList rewards;
    ASSERT_TRUE(login->TryGetRewards(1, rewards));
    EXPECT_EQ(First(rewards)->RewardChannel()->Key(), "daily_login_reward");
    // Days count from zero. An entry without rewards is still a listed day, unlike an index past
    // either end.
    EXPECT_TRUE(login->TryGetRewards(0, rewards));
    EXPECT_FALSE(login->TryGetRewards(2, rewards));
    EXPECT_FALSE(login->TryGetRewards(-1, rewards));
}

TEST_F(TriggerTest, AFortuneWithoutAWeightForTheRollIsListedWithNone) {
    const auto table =
        Read<FortuneDropTableConfig>(R"({"dailyFortuneRewards": [{"weights": [1.5, 7]}, {"weights": [2.5]}, {}]})");
    // The plain total is that of roll 0: 1.5 + 2.5, with nothing from the entry that has no
    // weights. For roll 1 only the first entry has a weight, 7.
    EXPECT_EQ(table->TotalWeight(), 4.0f);
    EXPECT_EQ(table->TotalWeightForRoll(1), 7.0f);
    EXPECT_EQ(Count(table->Contents()), 3);
}

} // namespace
} // namespace Quill::FW2
