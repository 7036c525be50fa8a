/*
 * Tests a level session from its start to its saved outcome: stars, coins and rewards, fail flags,
 * signals, modifications and limits. Most tests begin a sample level through the fixture, feed its
 * progress or publish signals on the shared broadcaster, then read the result, the save or the
 * timers. A session must be running to hear signals, and what it earned reaches the save when
 * SaveProgress is called. The tests of the limit alone need no level and build their limit
 * directly.
 */
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Level/LevelFixture.h"
#include "FW2/Core/Level/Session/LevelModifications.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "Vellum/Core/Scenario/ScenarioContext.h"

namespace Quill::FW2 {

namespace {

using Testing::LevelFixture;

// Short ways to the chapter's records, the fail signal and the two balances that the tests compare
// before and after.
class LevelSessionTest : public LevelFixture {
protected:
    // Gives nothing for a level that has no record yet, so a test must check the result before
    // using it.
    static Ref<IChapterStandardLevelData> LevelRecord(const std::string& levelKey) {
        return ChapterSave()->GetLevel(levelKey);
    }

    // InitializeLevel supplies the record through its second argument, which is why a level that
    // was never played can be given stars here.
    static void SetStars(const std::string& levelKey, int stars) {
        Ref<IChapterStandardLevelData> level;
        ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel(levelKey), level);
        level->SetTotalStars(stars);
    }

    // The signal goes out to all subscribers, and the session inside it tells them whom it
    // concerns. A null session is allowed and is used below for a signal that belongs to nobody.
    static void Flag(const Handle<ILevelSession>& session, Constants::FailFlags failFlag) {
        TriggerFailFlagEventData signal;
        signal.session = session;
        signal.failFlag = failFlag;
        GameSessionEventBroadcaster::Publish(signal);
    }

    // Coins are counted per season, and both this balance and the payments under test belong to
    // season 1.
    static int Coins() { return Save()->Inventory()->GetCoinsForSeason(Config()->Content()->Seasons()->GetSeason(1)); }
    static int Experience() { return Save()->Inventory()->CountResource(Config()->Progression()->PlayerXP()); }
};

// One end of a level: the stars held before, the variant played, the coins earned in it, and what
// must follow. A starsBefore of -1 means that no record exists, unlike 0, which is a record
// without stars. The field rewardedCoins holds only the variant's reward, on top of the earned
// coins.
struct StarCase {
    int starsBefore;
    const char* variant;
    int earned;
    int starsAfter;
    int rewardedCoins = 0;
};

class LevelSessionStarTest : public LevelSessionTest, public testing::WithParamInterface<StarCase> {};

// The first chapter's first level wants 12 coins for "v1", 20 for "v2" and 30 for "v0"; "v1" pays 10 coins and "v0" 20.
TEST_P(LevelSessionStarTest, AWinRaisesTheStarsAndNeverLowersThem) {
    const StarCase& given = GetParam();
    ChapterSave();
    // For -1 the record is left out, so that SaveProgress has to make it.
    if (given.starsBefore >= 0) {
        SetStars("l01", given.starsBefore);
    }
    const int coinsBefore = Coins();
    const Handle<LevelSession> session = Begin("l01", given.variant);
    // The earned coins count twice: they are the score held against the goal, and they are paid to
    // the player.
    session->Progress()->Earnings()->AddPaymentsCollected(static_cast<float>(given.earned));
    session->SaveProgress();

    ASSERT_TRUE(LevelRecord("l01")) << "The record is made on the first end, won or lost.";
    EXPECT_EQ(LevelRecord("l01")->TotalStars(), given.starsAfter);
    EXPECT_EQ(ChapterSave()->TotalStars(), given.starsAfter);
    // The first chapter has four levels, so twelve stars to earn; the record keeps four decimal places.
    EXPECT_NEAR(ChapterSave()->CompletionProgress(), static_cast<float>(given.starsAfter) / 12.0f, 1e-4f)
        << "The completion that the map shows follows the stars at once.";
    EXPECT_EQ(Coins() - coinsBefore, given.earned + given.rewardedCoins) << "Won or lost, the coins are paid.";
}

// The first case meets the goal of 12 exactly: 1 star and 12 + 10 = 22 coins. The third wins "v1"
// with 2 stars already held, so the stars stay at 2 while the reward is still paid. The fifth is
// one coin short and brings only its 11 coins. The last earns 120 on "v2" and still gets 2 stars,
// because the variant sets the stars, not the surplus.
INSTANTIATE_TEST_SUITE_P(Stars, LevelSessionStarTest,
                         testing::Values(StarCase{-1, "v1", 12, 1, 10}, StarCase{1, "v2", 20, 2},
                                         StarCase{2, "v1", 12, 2, 10}, StarCase{3, "v0", 30, 3, 20},
                                         StarCase{0, "v1", 11, 0}, StarCase{-1, "v2", 120, 2}));

TEST_F(LevelSessionTest, OnlyAWinClaimsTheRewards) {
    ChapterSave();
    const int before = Experience();
    // Nothing is earned before saving, so the score of 0 misses the goal of 12.
    Begin("l01", "v1")->SaveProgress();
    EXPECT_EQ(Experience(), before) << "Lost: no reward.";

    const Handle<LevelSession> won = Begin("l01", "v1");
    won->Progress()->Earnings()->AddPaymentsCollected(12.0f);
    // Of these 2.9 points 2 are credited, beside the reward of 30 for winning.
    won->Progress()->AddPlayerXP(2.9f);
    won->SaveProgress();
    EXPECT_EQ(Experience(), before + 30 + 2) << "The reward, and the experience earned without its fraction.";
}

TEST_F(LevelSessionTest, AResultHearsOnlyItsOwnSessionsFlagsThatTheLevelCounts) {
    // "v2" of the third level counts an angry patron, and nothing else.
    const Handle<LevelSession> session = Begin("l03", "v2");
    const Ref<ILevelResult> result = session->Result();
    // 18 hearts reach the goal, so from here on only a fail flag can turn the result.
    session->Progress()->AddHearts(18);
    EXPECT_TRUE(result->IsSuccess());

    // The right session but a flag that the variant does not count, so nothing is recorded.
    Flag(session, Constants::FailFlags::StolenCoins);
    EXPECT_EQ(result->TriggeredFailFlags(), Constants::FailFlags::None);
    // Now a flag that counts, but without the session: this is ignored as well. Only the next
    // signal meets both conditions.
    Flag(nullptr, Constants::FailFlags::AngryPatron);
    EXPECT_EQ(result->TriggeredFailFlags(), Constants::FailFlags::None);
    Flag(session, Constants::FailFlags::AngryPatron);
    EXPECT_EQ(result->TriggeredFailFlags(), Constants::FailFlags::AngryPatron);
    EXPECT_FALSE(result->IsSuccess());
    // A fail flag loses the level without touching the score.
    EXPECT_EQ(result->GoalScore(), 18);

    director->StopLevel();
    EXPECT_TRUE(session->IsDisposed());
    // The flag recorded earlier is cleared first, otherwise it would hide whether the stopped
    // session still listens.
    result->SetTriggeredFailFlags(Constants::FailFlags::None);
    Flag(session, Constants::FailFlags::AngryPatron);
    EXPECT_EQ(result->TriggeredFailFlags(), Constants::FailFlags::None) << "A stopped session hears no more.";
    EXPECT_EQ(result->Session(), session) << "It can still be read.";
}

class LevelFailFlagTest : public LevelSessionTest, public testing::WithParamInterface<Constants::FailFlags> {};

// The third level's "v2" counts an angry patron only; its "v1" counts nothing.
TEST_P(LevelFailFlagTest, OnlyAFlagThatTheVariantCountsLosesTheLevel) {
    // Each flag is tried on a variant that counts one flag and on a variant that counts none. The
    // hearts given, 18 and 12, meet each variant's goal, so the flag alone decides.
    const Constants::FailFlags flag = GetParam();
    const Handle<LevelSession> counting = Begin("l03", "v2");
    counting->Progress()->AddHearts(18);
    Flag(counting, flag);
    EXPECT_EQ(counting->Result()->IsSuccess(), flag != Constants::FailFlags::AngryPatron);

    const Handle<LevelSession> lenient = Begin("l03", "v1");
    lenient->Progress()->AddHearts(12);
    Flag(lenient, flag);
    EXPECT_TRUE(lenient->Result()->IsSuccess());
}

// Of these four, only AngryPatron may lose the counting variant. The others make sure that the
// filter does not let through just any flag.
INSTANTIATE_TEST_SUITE_P(Flags, LevelFailFlagTest,
                         testing::Values(Constants::FailFlags::AngryPatron, Constants::FailFlags::DiscardedItem,
                                         Constants::FailFlags::RuinedItem, Constants::FailFlags::StolenCoins));

TEST_F(LevelSessionTest, AStoppedSessionFollowsNoMoreSignalsAndSaysSoEachTime) {
    const Handle<LevelSession> session = Begin("l02", "v1");
    int disposals = 0;
    session->OnDisposeAsObservable().Subscribe(this, [&disposals] { ++disposals; });
    // The first signal shows that a running session does add a worker. Without it, the unchanged
    // count after the stop would prove nothing.
    GameSessionEventBroadcaster::Publish(OnWorkerSummonedEventData{});
    EXPECT_EQ(session->ActiveWorkers().size(), 1u);

    director->StopLevel();
    GameSessionEventBroadcaster::Publish(OnWorkerSummonedEventData{});
    EXPECT_EQ(session->ActiveWorkers().size(), 1u);
    EXPECT_EQ(disposals, 1);
    // Stopping has disposed the session once. Setting up the level again disposes the old session
    // a second time, so whoever subscribes to this event must bear hearing it twice.
    director->InitLevel();
    EXPECT_EQ(disposals, 2) << "The director disposes it once more.";
}

TEST_F(LevelSessionTest, ATimeScaleModificationSpeedsUpEveryClockWhileItHolds) {
    const Handle<LevelSession> session = Begin("l02", "v1");
    const Ref<LevelTimeScaleModification> faster = New<LevelTimeScaleModification>();
    faster->SetStackable(true);
    // The multiplier is added to 1, so 1.0 doubles the speed: one second of Run moves the clocks
    // by 2.
    faster->SetMultValue(1.0f);
    session->AddModification(faster);
    Run(1.0f);
    EXPECT_FLOAT_EQ(director->PatienceTimer()->ElapsedTime(), 2.0f);
    EXPECT_FLOAT_EQ(session->ElapsedTime(), 2.0f);

    // Removal brings back normal speed but keeps the time already gained, so the clock reads 2 + 1
    // = 3.
    session->RemoveModification(faster);
    Run(1.0f);
    EXPECT_FLOAT_EQ(director->PatienceTimer()->ElapsedTime(), 3.0f);
}

TEST_F(LevelSessionTest, TheTimelineTickTakesTheScaleOfWhicheverContextTicksIt) {
    const Handle<LevelSession> session = Begin("l01", "v1");
    const auto scaled = [](float scale) {
        const Ref<Vellum::ScaledScenarioContext> context = New<Vellum::ScaledScenarioContext>(0);
        context->SetTimeScale(scale);
        return context;
    };
    const Ref<Vellum::ScaledScenarioContext> slow = scaled(0.5f);
    const Ref<Vellum::ScaledScenarioContext> fast = scaled(4.0f);
    const Ref<Vellum::ScenarioContext> plain = New<Vellum::ScenarioContext>(0);
    // Three in turn, one more than the director's two, and one that changes its scale between its ticks.
    std::vector<float> scales;
    // Each context appears twice, so a scale remembered from its first tick would show in the
    // second round.
    for (const Ref<Vellum::IPlayableContext>& context :
         std::vector<Ref<Vellum::IPlayableContext>>{slow, plain, fast, slow, plain, fast}) {
        session->OnProcess(context);
        scales.push_back(session->Tick()->TimeScale());
        // This runs after the first tick was read, so slow gives 0.5 the first time and 0.25 the
        // second. The plain context has no scale of its own and reads as 1.
        slow->SetTimeScale(0.25f);
    }
    EXPECT_THAT(scales, testing::ElementsAre(0.5f, 1.0f, 4.0f, 0.25f, 1.0f, 4.0f));
    // The last tick came from fast with scale 4, so the inverse is 1 / 4.
    EXPECT_FLOAT_EQ(session->Tick()->InverseTimeScale(), 0.25f);
}

TEST_F(LevelSessionTest, ALimitModificationActsOnlyOnALimitOfItsKind) {
    const Handle<LevelSession> timed = Begin("l02", "v1");
    const Ref<LevelLimitModification> longer = New<LevelLimitModification>();
    longer->SetStackable(true);
    longer->SetLimitType(Constants::LimitType::Time);
    // The fraction of the modifier is dropped and the modifier is added before multiplying: 30.7
    // counts as 30, and (60 + 30) * 1.5 = 135.
    longer->SetModValue(30.7f);
    longer->SetMultValue(0.5f);
    timed->AddModification(longer);
    EXPECT_FLOAT_EQ(timed->Limit()->LimitValue(), (30.0f + 60.0f) * 1.5f);
    timed->RemoveModification(longer);
    EXPECT_FLOAT_EQ(timed->Limit()->LimitValue(), 60.0f);

    const Handle<LevelSession> counted = Begin("l01", "v1");
    // The limit of this level is not of the Time kind, so the same modification is accepted but
    // leaves the value at 3.
    counted->AddModification(longer);
    EXPECT_FLOAT_EQ(counted->Limit()->LimitValue(), 3.0f);
}

// One calculation of a limit: its kind, the three adjustments and the value expected from them.
// The base value is not part of the case and follows from the kind.
struct LimitCase {
    Constants::LimitType type;
    float modifier;
    float multiplier;
    float baseMultiplier;
    float expected;
};

class LevelLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(LevelLimitTest, ModifiersAndMultipliersAddUp) {
    const LimitCase& given = GetParam();
    // A Time limit starts from 120 and any other kind from 20, which the expected values in the
    // cases rely on.
    const Ref<LevelLimit> limit =
        LevelLimit::LimitForType(given.type, given.type == Constants::LimitType::Time ? 120 : 20);
    limit->AddLevelLimitValueModifier(given.modifier);
    limit->AddLevelLimitValueMultiplier(given.multiplier);
    limit->AddLevelLimitValueBaseMultiplier(given.baseMultiplier);
    EXPECT_FLOAT_EQ(limit->LimitValue(), given.expected);
}

// Modifiers are added first, without their fraction: 120 + 12.7 gives 132. Multipliers then add to
// 1, as in (20 + 3) * 2 = 46 for Patrons. A Time limit takes half steps, 120 * 1.5 = 180, but for
// Patrons a multiplier of 0.9 has no effect and the limit stays at 20.
INSTANTIATE_TEST_SUITE_P(Limits, LevelLimitTest,
                         testing::Values(LimitCase{Constants::LimitType::Time, 0, 0, 0, 120},
                                         LimitCase{Constants::LimitType::Time, 30, 0, 0, 150},
                                         LimitCase{Constants::LimitType::Time, 12.7f, 0, 0, 132},
                                         LimitCase{Constants::LimitType::Time, 0, 0.5f, 0, 180},
                                         LimitCase{Constants::LimitType::Time, 0, 0, 0.5f, 180},
                                         LimitCase{Constants::LimitType::Patrons, 3, 1, 0, 46},
                                         LimitCase{Constants::LimitType::Patrons, 0, 0.9f, 0, 20},
                                         LimitCase{Constants::LimitType::Patrons, 0, 0, 1, 40}));

TEST(LevelLimitTypeTest, AnUnknownKindOfLimitIsRefused) {
    EXPECT_THROW(LevelLimit::LimitForType(static_cast<Constants::LimitType>(7), 1), OutOfRangeError);
}

} // namespace

} // namespace Quill::FW2
