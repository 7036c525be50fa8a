/*
 * Ends a level with known earnings and checks which amounts are announced on the broadcaster.
 * EndWith opens the level, starts listening, fills the session's progress and then reports the
 * limit reached, which ends the attempt at once.
 */
#include "FW2/Core/InLevel/Hud/HudFixture.h"
#include "FW2/Core/Level/Session/LevelEarnings.h"
#include "FW2/Core/Level/Session/LevelProgress.h"
#include "FW2/Core/Mechanics/LevelSignals.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;

/// The sample level, ended at once, with what it announced for the quests.
class TaskCompleterTest : public HudFixture<EngineTest> {
protected:
    // The four signals share one list, so the tests also fix the order in which they are
    // published.
    void Note() {
        GameSessionEventBroadcaster::Subscribe<OnCoinsEarned>(
            this, [this](const OnCoinsEarned& signal) { announced.push_back(signal.coinsAmount); });
        GameSessionEventBroadcaster::Subscribe<OnTipsEarned>(
            this, [this](const OnTipsEarned& signal) { announced.push_back(signal.tipsAmount); });
        GameSessionEventBroadcaster::Subscribe<OnHeartsCollected>(
            this, [this](const OnHeartsCollected& signal) { announced.push_back(signal.heartAmount); });
        GameSessionEventBroadcaster::Subscribe<OnGoldenHeartsCollected>(
            this, [this](const OnGoldenHeartsCollected& signal) { announced.push_back(signal.goldenHeartAmount); });
    }

    /// Ends the first level, whose goal is twelve coins, with so much collected.
    void EndWith(float payments) {
        Open("l01", "v1");
        Note();
        Session()->Progress()->Earnings()->AddPaymentsCollected(payments);
        Session()->Progress()->Earnings()->AddTipsCollected(3.0f);
        Session()->Progress()->AddHearts(7);
        gameplay->OnLimitReached();
        ASSERT_EQ(gameplay->State(), GameplayState::Ended) << "Nobody was at the counter.";
    }

    std::vector<std::int64_t> announced;
};

TEST_F(TaskCompleterTest, AWonLevelAnnouncesItsCoinsTipsHeartsAndGoldenHearts) {
    EndWith(15.0f);
    // Golden hearts are announced even though none were collected, hence the closing 0.
    EXPECT_THAT(announced, ElementsAre(15, 3, 7, 0));
}

TEST_F(TaskCompleterTest, ALostLevelAnnouncesNothing) {
    // Five coins stay short of twelve even with the three in tips added, and the tips and seven
    // hearts go unannounced too.
    EndWith(5.0f);
    EXPECT_TRUE(announced.empty());
}

} // namespace

} // namespace Quill::Testing
