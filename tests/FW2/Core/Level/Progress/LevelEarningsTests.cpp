/*
 * Checks how a level's money is added up and how trackers feed it. The first suite calls the
 * earnings object directly with amounts and compares its raw and whole totals. The second collects
 * real payments from a counter while two trackers follow one session, and checks that an amount
 * counts once however many of them listen, and not at all while none is enabled.
 */
#include "FW2/Core/Level/LevelFixture.h"
#include "FW2/Core/Level/Payment/PaymentHandler.h"
#include "FW2/Core/Level/Progress/LevelEarningsTracker.h"
#include "FW2/Core/Level/Visitors/LevelMap.h"
#include "FW2/Core/Level/Visitors/VisitorFakes.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/LevelSignals.h"

namespace Quill::FW2 {

namespace {

// The cases fill these members by position, four amounts in and two totals out, so their order
// matters.
struct EarningsCase {
    float payments;
    float tips;
    float deductions;
    float snatched;
    float totalRaw;
    int totalWhole;
};

class LevelEarningsTest : public testing::TestWithParam<EarningsCase> {};

// Each part is rounded up before the sum, and what pests snatch is only shown.
TEST_P(LevelEarningsTest, TheTotalIsTheSumOfTheWholeParts) {
    const EarningsCase& given = GetParam();
    const Ref<LevelEarnings> earnings = New<LevelEarnings>();
    earnings->AddPaymentsCollected(given.payments);
    earnings->AddTipsCollected(given.tips);
    earnings->AddDeductions(given.deductions);
    earnings->AddPaymentsSnatched(given.snatched);
    EXPECT_FLOAT_EQ(earnings->TotalRaw(), given.totalRaw);
    EXPECT_EQ(earnings->TotalWhole(), given.totalWhole);
    EXPECT_EQ(earnings->PaymentsStolenWhole(), CeilToInt(given.snatched));
}

// In the second case the whole total is 2 + 2 = 4, where rounding the raw 2.4 would give 3. In the
// third, 5.5 - 7 falls below zero and both totals stop at 0. In the last, the 0.2 deducted rounds
// up to 1, so 5 - 1 = 4, and the 3 snatched change neither total.
INSTANTIATE_TEST_SUITE_P(Earnings, LevelEarningsTest,
                         testing::Values(EarningsCase{10.4f, 0, 0, 0, 10.4f, 11},
                                         EarningsCase{1.2f, 1.2f, 0, 0, 2.4f, 4}, EarningsCase{5, 0.5f, 7, 0, 0, 0},
                                         EarningsCase{5, 0, 0.2f, 3, 4.8f, 4}));

/// A counter with its coins, and two trackers of the money beside it.
class LevelEarningsTrackerTest : public Testing::LevelFixture {
protected:
    void SetUp() override {
        Testing::LevelFixture::SetUp();
        LoadGameScene(GameScene::DialogueTester, R"({
          "/Counter": {"VisitorSlotBehaviour": {}, "/Coins": {"PaymentHandler": {}}},
          "/Map": {"LevelMap": {"visitorSlots": ["/Counter"]}},
          "/Patron": {"FakePatron": {}},
          "/One": {"LevelEarningsTracker": {}},
          "/Two": {"LevelEarningsTracker": {}}})");
    }

    Handle<LevelSession> BeginOnMap(const std::string& levelKey) {
        const Handle<LevelSession> session = Begin(levelKey, "v1");
        // The map lists the counter among its visitor slots, which ties payments made there to
        // this session.
        session->SetMap(Find<LevelMap>("Map"));
        return session;
    }

    /// Leaves 5 coins and a tip of 1 on the counter, and collects them.
    void Collect() {
        const Handle<PaymentHandler> coins = Find<PaymentHandler>("Coins");
        Find<Testing::FakePatron>("Patron")->OnAssignedToSlot(Find<VisitorSlotBehaviour>("Counter"));
        coins->Pay(Find<Testing::FakePatron>("Patron"));
        coins->SetPayments(5.0f);
        coins->Collect();
    }

    Handle<LevelEarningsTracker> Tracker(const std::string& name) const { return Find<LevelEarningsTracker>(name); }
};

TEST_F(LevelEarningsTrackerTest, ManyTrackersOfOneSessionCountAPaymentOnce) {
    const Handle<LevelSession> session = BeginOnMap("l02");
    Tracker("One")->SetLevelSession(session);
    Tracker("Two")->SetLevelSession(session);
    Collect();
    // Both trackers follow the session, so counting per tracker would give 10.
    EXPECT_FLOAT_EQ(session->Progress()->Earnings()->PaymentsCollectedRaw(), 5.0f);

    OnComboCoinsEarned combo;
    combo.session = session;
    combo.coinsEarned = 3;
    GameSessionEventBroadcaster::Publish(combo);
    EXPECT_EQ(session->Progress()->Earnings()->ComboBonusesWhole(), 3);

    Find("One")->SetActive(false);
    Find("Two")->SetActive(false);
    Collect();
    Tracker("One")->AddMiscBonuses(4.0f);
    // Still the 5 paid and the 3 from the combo: neither the second collection nor the bonus of 4
    // was added.
    EXPECT_FLOAT_EQ(session->Progress()->Earnings()->TotalRaw(), 8.0f) << "Without an enabled tracker nothing counts.";

    Find("Two")->SetActive(true);
    Collect();
    Tracker("Two")->AddDeductions(1.0f);
    // One enabled tracker is enough again: 8 + 5 - 1 = 12. The payment collected in between is not
    // made up for.
    EXPECT_FLOAT_EQ(session->Progress()->Earnings()->TotalRaw(), 12.0f);
}

TEST_F(LevelEarningsTrackerTest, ATrackerMovedToAnotherSessionLeavesTheOldOneTrackedByTheRest) {
    const Handle<LevelSession> first = BeginOnMap("l02");
    Tracker("One")->SetLevelSession(first);
    Tracker("Two")->SetLevelSession(first);
    // Two leaves the first session while One stays on it, so the first must remain usable.
    Tracker("Two")->SetLevelSession(BeginOnMap("l01"));
    EXPECT_NE(Tracker("Two")->LevelSession(), first);
    // The tracker's earnings follow its session and are not kept from the one it left.
    EXPECT_EQ(Tracker("Two")->LevelEarnings(), Tracker("Two")->LevelSession()->Progress()->Earnings());
    EXPECT_FALSE(first.IsStale());
}

} // namespace

} // namespace Quill::FW2
