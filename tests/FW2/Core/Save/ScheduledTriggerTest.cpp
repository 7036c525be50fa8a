/*
 * Tests how time-driven triggers in a save come due, what a refresh pays out, and how both behave
 * when the clock jumps. The fixture can boot a game with an inactive refresher and log the key of
 * each trigger it announces; tests then move the wall clock, run a pass by hand or through a flag,
 * and read the log. Other tests call `Refresh` on a single record, which skips the question of
 * whether it is due. Both ways pay into the inventory of the current save, so mana is set
 * explicitly before a payment is measured.
 */
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Time/WallClock.h"
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Triggers/GameTriggersConfig.h"
#include "FW2/Core/Economy/Triggers/TriggerConfig.h"
#include "FW2/Core/Save/Format/GeneratedSerializationResolver.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/ScheduledTriggerRefresher.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/Wire.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace Quill::FW2 {

namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

/// The sample catalog, in its order.
const std::vector<std::string> CatalogKeys = {"mana_refill",  "infinite_mana",   "daily_login", "daily_quests",
                                              "daily_party",  "daily_fortune",   "daily_offer", "ad_allowance",
                                              "weekly_chest", "returning_player"};

const DateTime TenOClock(2024, 5, 1, 10, 0, 0, DateTimeKind::Utc);

// Wraps a bare config in the JSON of a definition. The config's "$type" picks its class, and the
// text is spliced in as it stands, so it must be valid JSON.
Ref<ITriggerDefinition> DefinitionOf(const std::string& configJson) {
    return ReadJson<Ref<TriggerDefinition>>(Json::Parse(R"({"config": )" + configJson + "}"));
}

/// A refill every ten minutes up to five, whose schedule knows nothing of the mana held.
Ref<ITriggerDefinition> EveryTenMinutes() {
    return DefinitionOf(R"({"$type": "ManaRefillTriggerConfig", "key": "mana_refill", "intervalInSeconds": 600,
                            "manaThreshold": 5, "scheduler": {"$type": "SetRefreshEvaluator", "setTimeInSeconds": 600}})");
}

class ScheduledTriggerTest : public Testing::GameTest {
protected:
    // Keeps the order of the save's list, which tests compare with the catalog's.
    std::vector<std::string> TriggerKeys() const {
        return Select(Save()->Triggers()->Triggers().ToVector(),
                      [](const Ref<ITriggerData>& trigger) { return trigger->Key(); });
    }

    /// Boots the game with a refresher that wakes only when `Wake` is called, once the save is there.
    void BootWithRefresher(const std::string& flags) {
        // Starting inactive keeps the flags from running a pass before the subscription below is
        // in place. `flags` is the text of a JSON array, such as ["Created", "Started"].
        BootGame(R"({"/Refresher": {"active": false, "ScheduledTriggerRefresher": {"autoExecuteFlags": )" + flags +
                 "}}}");
        refresher = Find<ScheduledTriggerRefresher>("Refresher");
        refresher->OnScheduledTriggerRefreshAsObservable().Subscribe(
            this, [this](const OnScheduledTriggerRefreshEventData& event) {
                refreshed.push_back(event.TriggerDefinition()->Key());
                EXPECT_EQ(event.TriggerData()->Key(), event.TriggerDefinition()->Key());
            });
    }

    // Activating the object also runs the passes that the flags tie to creation or enabling.
    void Wake() { Find("Refresher")->SetActive(true); }

    static Ref<ITriggerDefinition> SampleTrigger(const std::string& key) {
        return Config()->Triggers()->Triggers()->GetTrigger(key);
    }

    int Mana() const { return Save()->Inventory()->CountResource(Config()->Content()->UniversalMana()); }

    Handle<ScheduledTriggerRefresher> refresher;
    std::vector<std::string> refreshed;
};

TEST_F(ScheduledTriggerTest, AFirstPassMakesARecordForEachTriggerAndRefreshesOnlyWhatIsDue) {
    BootWithRefresher("[]");
    ASSERT_THAT(TriggerKeys(), IsEmpty());

    // The list of a new save is still absent, which the clean-up takes for empty.
    refresher->RefreshTriggers(true, false);
    EXPECT_THAT(TriggerKeys(), ElementsAreArray(CatalogKeys));
    // The new save holds as much mana as the refill stops at.
    EXPECT_THAT(refreshed, ElementsAreArray(CatalogKeys.begin() + 1, CatalogKeys.end()));
    EXPECT_EQ(Save()->Triggers()->GetTrigger("daily_login")->LastRefreshUTC(), DateTime::UtcNow());

    refreshed.clear();
    // The clock has not moved since the first pass, so nothing is due. The forced pass below
    // refreshes even the mana refill that the first one left out.
    refresher->RefreshTriggersButton();
    EXPECT_THAT(refreshed, IsEmpty());

    refresher->ForceRefreshTriggersButton();
    EXPECT_THAT(refreshed, ElementsAreArray(CatalogKeys));
}

TEST_F(ScheduledTriggerTest, CleaningUpDropsOnlyRecordsThatTheCatalogNoLongerHas) {
    BootWithRefresher("[]");
    refresher->RefreshTriggers(false, false);
    Ref<ITriggerData> retired;
    // Gives the save a record whose key the catalog lacks.
    ASSERT_TRUE(Save()->Triggers()->InitializeTrigger(
        DefinitionOf(R"({"$type": "DailyOfferTriggerConfig", "key": "retired"})"), retired));

    // Without clean-up a pass leaves it alone.
    refresher->RefreshTriggers(false, true);
    EXPECT_TRUE(Save()->Triggers()->GetTrigger("retired"));

    std::vector<std::string> announced;
    // Listening starts after the earlier passes, so a single removal shows that clean-up neither
    // drops nor adds again the catalog's own records.
    Save()->Triggers()->PropertyChangedAsObservable().Subscribe(
        this, [&](const PropertyChangedEventData& change) { announced.push_back(change.PropertyName()); });
    refresher->CleanUpInactiveTrigerrs();
    EXPECT_THAT(TriggerKeys(), ElementsAreArray(CatalogKeys));
    EXPECT_THAT(announced, testing::ElementsAre("OnRemovedITriggerData"));
}

TEST_F(ScheduledTriggerTest, RefreshesWhenWokenAndOnItsFirstFrame) {
    BootWithRefresher(R"(["Created", "Started"])");
    // Taking the log and emptying it makes each count cover only the time since the previous one.
    // The daily login serves as the probe, since each skipped day makes it due once more.
    const auto logins = [this] { return std::ranges::count(std::exchange(refreshed, {}), std::string("daily_login")); };
    Wake();
    EXPECT_EQ(logins(), 1) << "Woken.";
    Global<WallClock>().Skip(TimeSpan::FromDays(1));
    Step();
    EXPECT_EQ(logins(), 1) << "The first frame.";
    Global<WallClock>().Skip(TimeSpan::FromDays(1));
    Step(3);
    EXPECT_EQ(logins(), 0) << "Only the first frame counts.";
}

TEST_F(ScheduledTriggerTest, RefreshesWhenEnabledFocusedAndEverySecondWhileEnabled) {
    const auto logins = [this] { return std::ranges::count(std::exchange(refreshed, {}), std::string("daily_login")); };
    BootWithRefresher(R"(["FocusChanged", "Enabled", "Timer"])");
    Wake();
    EXPECT_EQ(logins(), 1) << "Enabled.";
    refresher->SetEnabled(false);
    refresher->SetEnabled(true);
    refresher->SetEnabled(true);
    // The day is skipped after enabling. Skipped before, it would be used up by the pass that
    // enabling runs, and the timer would find nothing due.
    Global<WallClock>().Skip(TimeSpan::FromDays(1));
    StepSeconds(0.5f);
    EXPECT_EQ(logins(), 0);
    // With the 0.5 seconds above this makes 1.1, just past the timer's first second.
    StepSeconds(0.6f);
    EXPECT_EQ(logins(), 1) << "One timer, a second after enabling.";

    Global<WallClock>().Skip(TimeSpan::FromDays(1));
    // Losing focus runs a pass just as gaining it does.
    App().SetFocused(false);
    EXPECT_EQ(logins(), 1);
    Global<WallClock>().Skip(TimeSpan::FromDays(1));
    App().SetFocused(true);
    EXPECT_EQ(logins(), 1);

    refresher->SetEnabled(false);
    Global<WallClock>().Skip(TimeSpan::FromDays(1));
    StepSeconds(2.0f);
    EXPECT_EQ(logins(), 0) << "Disabling stops the timer.";
}

TEST_F(ScheduledTriggerTest, TheLoginRewardOffersTheDayAfterTheLastClaimedAndStartsOverAfterTheSeventh) {
    // Reward indices run from 0 to 6. After 2 comes 3, and -1, nothing claimed yet, gives 0. After
    // the seventh, index 6, the round starts over: 0 is offered and the claimed index goes back to
    // -1. An index past the end, 9, offers the last reward, 6, and stays as it was.
    const struct {
        int lastClaimed, offered, claimedAfter;
    } cases[] = {{6, 0, -1}, {2, 3, 2}, {-1, 0, -1}, {3, 4, 3}, {9, 6, 9}};
    BootGame();
    for (const auto& [lastClaimed, offered, claimedAfter] : cases) {
        const auto login = New<DailyLoginTriggerData>(SampleTrigger("daily_login"));
        login->SetLastClaimedDailyLoginRewardIndexSinceLastRefresh(lastClaimed);
        login->Refresh(SampleTrigger("daily_login"), DateTime::UtcNow());
        EXPECT_EQ(login->CurrentDailyLoginRewardIndex(), offered) << lastClaimed;
        EXPECT_EQ(login->LastClaimedDailyLoginRewardIndexSinceLastRefresh(), claimedAfter) << lastClaimed;
    }

    EXPECT_EQ(
        New<DailyLoginTriggerData>(SampleTrigger("daily_login"))->LastClaimedDailyLoginRewardIndexSinceLastRefresh(),
        -1);
    // These bytes hold a key and no claimed index, so the loader fills in 0 where construction
    // sets -1.
    const auto loaded = MessagePackSerializer::Deserialize<DailyLoginTriggerData>(Wire::Keyed("daily_login"));
    EXPECT_EQ(loaded->LastClaimedDailyLoginRewardIndexSinceLastRefresh(), 0) << "The loader's own default.";
}

TEST_F(ScheduledTriggerTest, EachKindRenewsItsOwnCountersAndTheQuestsOfTheDayAreReplaced) {
    BootGame();
    const DateTime now = DateTime::UtcNow();
    const auto fortune = New<DailyFortuneTriggerData>(SampleTrigger("daily_fortune"));
    fortune->SetFreeDailyFortuneUsesSinceLastRefresh(2);
    fortune->SetDailyFortuneUsesSinceLastRefresh(3);
    fortune->Refresh(SampleTrigger("daily_fortune"), now);
    EXPECT_EQ(fortune->FreeDailyFortuneUsesSinceLastRefresh() + fortune->DailyFortuneUsesSinceLastRefresh(), 0);

    const auto party = New<DailyPartyTriggerData>(SampleTrigger("daily_party"));
    party->Refresh(SampleTrigger("daily_party"), now);
    // A refresh leaves this count at one, whereas the fortune counters above go to zero.
    EXPECT_EQ(party->FreePotluckUsesSinceLastRefresh(), 1);

    const auto mana = New<InfiniteManaTriggerData>(SampleTrigger("infinite_mana"));
    mana->SetEndManaTime(TenOClock);
    // Passing the least time shows which fields take the argument and which fall back on the
    // clock; the end time keeps the value set above.
    mana->Refresh(SampleTrigger("infinite_mana"), DateTime::MinValue());
    EXPECT_EQ(mana->StartManaTime(), DateTime::MinValue()) << "The argument itself.";
    EXPECT_EQ(mana->EndManaTime(), TenOClock);
    EXPECT_EQ(mana->LastRefreshUTC(), now) << "Now stands for the least time.";

    const auto quests = New<DailyQuestTriggerData>(SampleTrigger("daily_quests"));
    quests->SetDailyQuestReplacementsSinceLastRefresh(2);
    quests->Refresh(SampleTrigger("daily_quests"), now);
    // The copied list keeps the first quests alive after the second refresh has replaced them.
    const std::vector<Ref<DailyQuestSaveData>> first = quests->DailyQuests().ToVector();
    EXPECT_EQ(first.size(), 3U);
    EXPECT_EQ(quests->DailyQuestReplacementsSinceLastRefresh(), 0);
    quests->Refresh(SampleTrigger("daily_quests"), now);
    EXPECT_EQ(quests->DailyQuests().size(), 3U);
    EXPECT_FALSE(Contains(quests->DailyQuests().ToVector(), first.front()));
    quests->SetDirty(false);
    // Cleaned first, so that dirtying it is a real change, which would climb to `quests` if the
    // two were still joined.
    first.front()->SetDirty(false);
    first.front()->SetDirty(true);
    EXPECT_FALSE(quests->IsDirty()) << "A replaced quest no longer reports.";
}

TEST_F(ScheduledTriggerTest, TheHubKeepsTheTriggersGoing) {
    BootGame();
    // Nothing in this test adds a refresher, so the passes it sees come with the hub.
    const Handle<GameSceneInstance> hub =
        GameSceneManager::Instance()->LoadGameScene(GameScene::VenueHub, GameSceneLoadMode::Additive)->Owner();
    ASSERT_TRUE(StepUntil([&] { return hub->IsInitialized(); }));
    Step();
    ASSERT_THAT(TriggerKeys(), ElementsAreArray(CatalogKeys));
    const DateTime firstLogin = Save()->Triggers()->GetTrigger("daily_login")->LastRefreshUTC();
    Global<WallClock>().Skip(TimeSpan::FromDays(1));
    StepSeconds(1.1f);
    EXPECT_GT(Save()->Triggers()->GetTrigger("daily_login")->LastRefreshUTC(), firstLogin);
}

TEST_F(ScheduledTriggerTest, AManaRefillGivesEachWholeIntervalUpToTheThreshold) {
    struct Case {
        const char* what;
        int held;
        std::optional<int> lastRefreshMinutes;
        int refreshMinutes;
        int expected;
    };
    // A refresh gives one mana for the interval that made it due and one for each whole interval
    // after that. 35 minutes give 1 + (35 - 10) / 10 = 3, and 2 + 3 = 5; 12 minutes give 1; 600
    // minutes would give 60 but stop at the threshold of 5. A record never refreshed gives
    // nothing, and 20 held stay 20, because the threshold limits the refill and not the mana.
    const Case cases[] = {
        {"a new record only starts the clock", 2, std::nullopt, 35, 2},
        {"two whole intervals after the first one", 2, 0, 35, 5},
        {"before the second interval, one", 0, 0, 12, 1},
        {"a long absence fills up to the threshold", 0, 0, 600, 5},
        {"above the threshold nothing is taken", 20, 0, 35, 20},
    };
    BootGame();
    const Ref<ManaDefinition> mana = Config()->Content()->UniversalMana();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Save()->Inventory()->SetResource(mana, test.held);
        // The record stands outside the save's trigger list, yet its refresh pays into the current
        // save's inventory.
        const Ref<ManaRefillTriggerData> refill = New<ManaRefillTriggerData>(EveryTenMinutes());
        if (test.lastRefreshMinutes) {
            refill->SetLastRefreshUTC(TenOClock.AddMinutes(*test.lastRefreshMinutes));
        }
        const DateTime now = TenOClock.AddMinutes(test.refreshMinutes);
        refill->Refresh(EveryTenMinutes(), now);
        EXPECT_EQ(Mana(), test.expected);
        // After 35 minutes the last five are lost: the next interval counts from now, not from
        // minute 30.
        EXPECT_EQ(refill->LastRefreshUTC(), now) << "The part of an interval that ran is dropped.";
    }
}

// A clock at the very end of the calendar leaves refresh times in the save from which some schedules have no next time.
// Neither that pass nor a later one, on that clock or on one put back, may fail on them.
TEST_F(ScheduledTriggerTest, PassesNearTheEndOfTheCalendarRefreshOnlyWhatCanStillComeRound) {
    BootWithRefresher("[]");
    // Two days before the calendar ends, each trigger still gets its first refresh, except the
    // refill, as the mana is full.
    Global<WallClock>().Fix(DateTime(9999, 12, 30, 0, 0, 0, DateTimeKind::Utc));
    refresher->RefreshTriggers(false, false);
    ASSERT_THAT(refreshed, ElementsAreArray(CatalogKeys.begin() + 1, CatalogKeys.end()));

    refreshed.clear();
    Global<WallClock>().Fix(DateTime(9999, 12, 31, 23, 59, 0, DateTimeKind::Utc));
    Save()->Inventory()->SetResource(Config()->Content()->UniversalMana(), 0);
    refresher->RefreshTriggers(false, false);
    // The daily ones come round once more; the week's chest and the returning player's gift would come next year.
    EXPECT_THAT(refreshed, testing::Contains("daily_login"));
    EXPECT_THAT(refreshed, testing::Not(testing::Contains("weekly_chest")));

    refreshed.clear();
    // The refresh times in the save now lie thousands of years ahead. Nothing may come due from
    // them, and no error may have been logged.
    Global<WallClock>().Fix(TenOClock);
    refresher->RefreshTriggers(false, false);
    EXPECT_THAT(refreshed, IsEmpty());
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // A refill whose interval would end after the calendar gives the single refill of one that is not yet over.
    const Ref<ManaRefillTriggerData> refill = New<ManaRefillTriggerData>(EveryTenMinutes());
    // Adding the interval of 600 seconds to this time would go past the greatest `DateTime`. Only
    // 60 seconds have run, and the refill must still give 1 instead of throwing.
    refill->SetLastRefreshUTC(DateTime::MaxValue().AddSeconds(-60));
    Save()->Inventory()->SetResource(Config()->Content()->UniversalMana(), 0);
    refill->Refresh(EveryTenMinutes(), DateTime::MaxValue());
    EXPECT_EQ(Mana(), 1);
}

// A start with the clock plainly wrong, more than a month ahead, leaves refresh times in the save that lie in that
// future. Once the clock is put right, each schedule comes round within a round of its own, and nothing is paid at once
// for it.
TEST_F(ScheduledTriggerTest, AClockPutRightAfterAStartMoreThanAMonthAheadComesRoundWithinARoundAndPaysNothingAtOnce) {
    // The longest wait allowed for each schedule; a key that is not listed has one day.
    const std::map<std::string, TimeSpan> rounds = {{"mana_refill", TimeSpan::FromMinutes(10)},
                                                    {"weekly_chest", TimeSpan::FromDays(7)},
                                                    {"returning_player", TimeSpan::FromDays(14)}};
    BootWithRefresher("[]");
    refresher->RefreshTriggers(false, false);
    DateTime putRight = TenOClock.AddDays(1);
    // These three times are worked out once, from the first `putRight`, before the loop moves it.
    // The first lies a minute beyond 31 days; the second is still over eleven months ahead when
    // its turn comes, two weeks later.
    for (const DateTime farAhead : {putRight.AddDays(31).AddMinutes(1), putRight.AddDays(365),
                                    DateTime(9999, 6, 1, 10, 0, 0, DateTimeKind::Utc)}) {
        SCOPED_TRACE(farAhead.ToString());
        Global<WallClock>().Fix(farAhead);
        Save()->Inventory()->SetResource(Config()->Content()->UniversalMana(), 0);
        refresher->RefreshTriggers(false, false);
        ASSERT_THAT(refreshed, testing::Contains("daily_login"));

        Global<WallClock>().Fix(putRight);
        Save()->Inventory()->SetResource(Config()->Content()->UniversalMana(), 0);
        // Cleaned after the mana is set, so that any dirt seen below comes from the pass alone.
        Save()->SetDirty(false);
        refreshed.clear();
        refresher->RefreshTriggers(false, false);
        EXPECT_THAT(refreshed, IsEmpty()) << "Nothing is due at once.";
        EXPECT_EQ(Mana(), 0);
        EXPECT_TRUE(Save()->IsDirty()) << "The records that now count from now are saved with the next save.";

        // Ten minutes at a time through the longest round, the returning player's two weeks.
        std::map<std::string, DateTime> firstRefresh;
        DateTime now = putRight;
        // Both ends are included, so a trigger that comes round after exactly 14 days is caught:
        // 14 * 144 + 1 = 2017 passes.
        for (; now <= putRight.AddDays(14); now += TimeSpan::FromMinutes(10)) {
            Global<WallClock>().Fix(now);
            refresher->RefreshTriggers(false, false);
            for (const std::string& key : std::exchange(refreshed, {})) {
                // Keeps the first time only; a later refresh of the same key does not overwrite
                // it.
                firstRefresh.try_emplace(key, now);
            }
        }
        for (const std::string& key : CatalogKeys) {
            ASSERT_TRUE(firstRefresh.contains(key)) << key << " never came round";
            const auto round = rounds.find(key);
            EXPECT_LE(firstRefresh.at(key) - putRight, round == rounds.end() ? TimeSpan::FromDays(1) : round->second)
                << key;
        }
        // The next turn starts where this one ended, so the real time never runs backwards.
        putRight = now;
    }
}

// Put back by up to a month and forward again, as a player who tries it would, the clock finds nothing due that the
// real days have not brought, however far back it went.
TEST_F(ScheduledTriggerTest, TheClockMovedBackUpToAMonthAndForwardAgainPaysNoMoreThanTheRealDays) {
    BootWithRefresher("[]");
    refresher->RefreshTriggers(false, false);
    // Drops the refreshes that new records get at once, so that only later ones are counted.
    refreshed.clear();
    // Picked by `day % 6`, so day 1 goes back 7 days and day 6 goes back 2. Half a day back from
    // ten o'clock lands at 22:00 the evening before, across midnight.
    const double daysBack[] = {2, 7, 29, 1, 0.5, 30};
    // From a Wednesday to the Monday three weeks on.
    for (int day = 1; day <= 19; ++day) {
        const DateTime realTime = TenOClock.AddDays(day);
        // Four passes a day: on time, put back, right again and an hour later. Together they may
        // refresh a daily trigger only once.
        for (const DateTime shown : {realTime, realTime.AddDays(-daysBack[day % 6]), realTime, realTime.AddHours(1)}) {
            Global<WallClock>().Fix(shown);
            refresher->RefreshTriggers(false, false);
        }
    }
    // Nineteen days give 19 daily refreshes. Days 5, 12 and 19 are Mondays, which fits 3 weekly
    // chests, and the span holds one round of 14 days but not two.
    const std::pair<std::string, int> expected[] = {
        {"infinite_mana", 19}, {"daily_login", 19},   {"daily_quests", 19},
        {"daily_party", 19},   {"daily_fortune", 19}, {"daily_offer", 19},
        {"ad_allowance", 19},  {"weekly_chest", 3},   {"returning_player", 1}};
    for (const auto& [key, count] : expected) {
        EXPECT_EQ(std::ranges::count(refreshed, key), count) << key;
    }
}

// Spent on a clock put back, the mana refills as the real minutes pass, not for the days that the clock was back, nor
// does full mana held on that clock restart the refill there.
TEST_F(ScheduledTriggerTest, ManaSpentOnAClockPutBackRefillsOnlyAsTheRealMinutesPass) {
    BootWithRefresher("[]");
    refresher->RefreshTriggers(false, false);
    DateTime realTime = TenOClock;
    for (const double daysBack : {2, 7, 29}) {
        SCOPED_TRACE(daysBack);
        realTime = realTime.AddDays(1);
        Global<WallClock>().Fix(realTime);
        Save()->Inventory()->SetResource(Config()->Content()->UniversalMana(), 5);
        // This pass, with the mana full, restarts the refill's clock at the real time, and the ten
        // minutes below are measured from here.
        refresher->RefreshTriggers(false, false);

        // Two days back and forward again span 288 intervals of ten minutes. If a pass on the
        // earlier clock moved the start of the refill there, the return would pay for them at
        // once, up to the threshold.
        Global<WallClock>().Fix(realTime.AddDays(-daysBack));
        refresher->RefreshTriggers(false, false);
        Save()->Inventory()->SetResource(Config()->Content()->UniversalMana(), 0);
        refresher->RefreshTriggers(false, false);
        EXPECT_EQ(Mana(), 0);

        Global<WallClock>().Fix(realTime.AddMinutes(9));
        refresher->RefreshTriggers(false, false);
        EXPECT_EQ(Mana(), 0) << "Nine real minutes after the mana was full.";
        Global<WallClock>().Fix(realTime.AddMinutes(10));
        refresher->RefreshTriggers(false, false);
        EXPECT_EQ(Mana(), 1) << "One round.";
    }
}

TEST_F(ScheduledTriggerTest, TheAdAllowanceRefillsTheTicketsToTheirMostWithNothingConsumed) {
    BootGame();
    Ref<IResourceDefinition> ticket;
    ASSERT_TRUE(Config()->Content()->Resources()->TryGetDefinition("ad_ticket", ticket));
    ASSERT_EQ(ticket->MaxQuantity(), 3) << "the sample's tickets";
    const Ref<ITriggerDefinition> allowance = SampleTrigger("ad_allowance");
    const auto record = New<IncentivizedAdAllowanceTriggerData>(allowance);

    record->Refresh(allowance, TenOClock);
    EXPECT_EQ(Save()->Inventory()->CountResource(ticket), 3) << "a new player's first refill";
    EXPECT_EQ(record->LastRefreshUTC(), TenOClock);

    ASSERT_TRUE(Save()->Inventory()->ConsumeResource(ticket, 2));
    ASSERT_EQ(Save()->Inventory()->CountConsumedResource(ticket), 2);
    // The maximum of a consumable covers held plus consumed, and 1 held with 2 consumed already
    // reaches 3. Clearing the consumed count is what makes room for a full refill.
    record->Refresh(allowance, TenOClock.AddDays(1));
    EXPECT_EQ(Save()->Inventory()->CountResource(ticket), 3) << "the most, not the most and what was left";
    EXPECT_EQ(Save()->Inventory()->CountConsumedResource(ticket), 0);
}

} // namespace

} // namespace Quill::FW2
