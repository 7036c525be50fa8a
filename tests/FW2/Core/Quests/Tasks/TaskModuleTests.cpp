/*
 * Made-up epics are given one or more task modules, game events are published by hand, and the
 * total that reaches the epic's save record is checked. No level is really played: a start, win or
 * loss is only an event on the broadcaster. Modules that count within a level gather between its
 * start and its end, and a win commits what they gathered. Others count at once, recount from what
 * the save holds, or look at the clock while the tracker is being bound. Trackers left undisposed
 * keep listening, so several in one test see the same events.
 */
#include "Engine/Core/Time/WallClock.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Settings.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Decorations/DecorationCatalog.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Pests/PestCatalog.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Economy/Tasks/QuestConfig.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Items/States/GameItemStates.h"
#include "FW2/Core/Items/Views/ItemBehaviourBridge.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Quests/Tasks/Modules/PlayerLoginTaskModule.h"
#include "FW2/Core/Quests/Tasks/TaskFixture.h"
#include "FW2/Core/Save/Player/PlayerSessionData.h"
#include "FW2/Core/Save/Player/PlayerTrackingData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"
#include "Trellis/Utilities/DateTimeExtensions.h"
#include "Vellum/Core/Catalog/ItemCatalogUtility.h"
#include "Vellum/Core/Items/ItemSignals.h"

#include <functional>

namespace Quill::Testing {

namespace {

using Broadcast = GameSessionEventBroadcaster;

class TaskModuleTest : public TaskFixture {
protected:
    static Ref<ILevelDefinition> Level(const std::string& key) { return Chapter()->Config()->GetLevel(key); }

    // The variant is looked up on the level's own config, so the two keys have to belong together.
    static LevelEventData LevelOf(const std::string& levelKey, const std::string& variantKey) {
        LevelEventData level;
        level.chapterDefinition = Chapter();
        level.levelDefinition = Level(levelKey);
        level.levelVariant =
            Level(levelKey)->Config()->GetVariant(Constants::LevelVariantType::VariantForKey(variantKey));
        return level;
    }

    static void Start() { Broadcast::Publish(OnLevelStartedEventData{}); }
    // Without an argument the event names no chapter, level or variant. That is enough for modules
    // without filters, while those that filter by level need LevelOf.
    static void Win(const LevelEventData& level = {}) { Broadcast::Publish(OnLevelCompletedEventData{level}); }
    static void Lose() { Broadcast::Publish(OnLevelFailedEventData{}); }

    // Only the definition is filled in, since the rarity and tag filters tested here have nothing
    // else to go by.
    static OnPatronServedEventData Served(const std::string& patronKey) {
        OnPatronServedEventData served;
        served.definition = Config()->Content()->Patrons()->GetDefinition(patronKey);
        return served;
    }

    static OnPestEliminatedEventData Eliminated(const std::string& pestKey) {
        OnPestEliminatedEventData eliminated;
        eliminated.definition = Config()->Content()->Pests()->GetDefinition(pestKey);
        return eliminated;
    }
};

// The modules are the JSON list for one epic, play publishes the events, and total is what the
// epic's record must hold afterwards. Modules in one list add into the same total.
struct ModuleCase {
    const char* name;
    const char* modules;
    std::function<void()> play;
    std::int64_t total;
};

// Each case runs on a fresh epic, so its total starts at zero. Several cases mix events that must
// count with others that must not, so a filter that lets everything through fails as well.
TEST_F(TaskModuleTest, EachModuleCountsItsOwnEventsThroughItsFilters) {
    const auto workerSummoned = [] {
        OnWorkerSummonedEventData summoned;
        summoned.definition = Chapter()->Config()->Workers()->GetWorker("ember");
        return summoned;
    };
    const auto toolWorked = [](std::int64_t seconds) {
        OnToolActivatedDurationEnded ended;
        ended.toolConfig = Chapter()->Config()->Tools()->GetTool("cauldron")->Config();
        ended.durationInSeconds = seconds;
        return ended;
    };
    const std::vector<ModuleCase> cases = {
        {"appetizers", R"([{"$type": "AppetizersGivenTaskModule"}])",
         [] {
             Broadcast::Publish(OnAppetizerGiven{});
             // An appetizer given while they are infinite does not count, which leaves 1.
             Broadcast::Publish(OnAppetizerGiven{.infiniteAppetizerEnabled = true});
         },
         1},
        {"chests", R"([{"$type": "ChestOpenedTaskModule"}])", [] { Broadcast::Publish(OnChestOpened{}); }, 1},
        {"spent", R"([{"$type": "CoinsSpentTaskModule"}])", [] { Broadcast::Publish(OnCoinSpent{.coinAmount = 40}); },
         40},
        {"parties", R"([{"$type": "PartyHostedTaskModule"}])", [] { Broadcast::Publish(OnPartyHosted{}); }, 1},
        {"coins of a won level, not of a lost one", R"([{"$type": "CoinsEarnedTaskModule"}])",
         [] {
             Start();
             Broadcast::Publish(OnCoinsEarned{.coinsAmount = 30});
             Win();
             Start();
             // These 50 are gathered too, but the loss does not commit them, so the total stays at
             // the 30 of the won level.
             Broadcast::Publish(OnCoinsEarned{.coinsAmount = 50});
             Lose();
         },
         30},
        {"tips", R"([{"$type": "TipsEarnedTaskModule"}])",
         [] {
             Start();
             Broadcast::Publish(OnTipsEarned{.tipsAmount = 6});
             Win();
         },
         6},
        {"hearts and golden hearts",
         R"([{"$type": "HeartCollectedTaskModule"}, {"$type": "GoldenHeartCollectedTaskModule"}])",
         [] {
             // Two modules share the tracker, and the win commits both amounts: 4 + 2 = 6.
             Start();
             Broadcast::Publish(OnHeartsCollected{.heartAmount = 4});
             Broadcast::Publish(OnGoldenHeartsCollected{.goldenHeartAmount = 2});
             Win();
         },
         6},
        {"combos before, in and after a level", R"([{"$type": "Combo5xTaskModule"}])",
         [] {
             // Only the two combos between the start and the win count; this one and the last fall
             // outside the level.
             Broadcast::Publish(On5xCombo{});
             Start();
             Broadcast::Publish(On5xCombo{});
             Broadcast::Publish(On5xCombo{});
             Win();
             Broadcast::Publish(On5xCombo{});
         },
         2},
        {"patrons who left and perks",
         R"([{"$type": "PatronLeftDissatisfiedTaskModule"}, {"$type": "PatronPerkActivatedTaskModule"}])",
         [] {
             // Each module hears one of the two events and adds 1.
             Start();
             Broadcast::Publish(OnPatronUnservedEventData{});
             Broadcast::Publish(OnPatronPerkActivatedEventData{});
             Win();
         },
         2},
        {"patrons of a rarity and a race",
         R"([{"$type": "PatronServedTaskModule", "specifyRarity": true, "rarity": "Rare"},
            {"$type": "PatronServedTaskModule", "specifyTag": true, "tag": "elf"}, {"$type": "PatronServedTaskModule"}])",
         [&] {
             Start();
             Broadcast::Publish(Served("ysolde")); // rare, elf: 3
             Broadcast::Publish(Served("corvin")); // epic, elf: 2
             Broadcast::Publish(Served("maple"));  // common, human: 1
             // An event without a patron adds nothing, not even to the module without a filter, so
             // the sum is 3 + 2 + 1 = 6.
             Broadcast::Publish(OnPatronServedEventData{});
             Win();
         },
         6},
        {"pests listed twice", R"([{"$type": "PestEliminatedTaskModule", "specifyPest": true,
            "pests": ["@config/pests/pinchling", "@config/pests/pinchling"]}])",
         [&] {
             Start();
             // Naming a pest twice in the list does not make it count twice, and the bogbelly
             // below is not in the list.
             Broadcast::Publish(Eliminated("pinchling"));
             Broadcast::Publish(Eliminated("bogbelly"));
             Win();
         },
         1},
        {"a tool's seconds", R"([{"$type": "ToolActivatedTaskModule", "tool": "@config/tools/cauldron"},
            {"$type": "ToolActivatedTaskModule", "tool": "@config/tools/mortar"}])",
         [&] {
             Start();
             // The amount added is the duration, not 1 per use. The mortar's module ignores the
             // cauldron, or the total would be 24.
             Broadcast::Publish(toolWorked(12));
             Win();
         },
         12},
        {"workers summoned before the start",
         R"([{"$type": "WorkerSummonedTaskModule", "specifyWorker": true, "worker": "@config/workers/ember"}])",
         [&] {
             // Summons count without a level running, unlike combos. The next event names no
             // worker and so fails the worker filter.
             Broadcast::Publish(workerSummoned());
             Broadcast::Publish(OnWorkerSummonedEventData{});
             Start();
             Win();
         },
         1},
        {"levels started, lost, quit", R"([{"$type": "LevelStartedTaskModule"}, {"$type": "LevelLostTaskModule"}])",
         [] {
             // Two starts and two losses make 4. The final loss follows a win with no start
             // between them, and still counts.
             Start();
             Lose();
             Start();
             Win();
             Lose();
         },
         4},
        {"wins after a lost try, and one whose start was not heard", R"([{"$type": "LevelCompletedTaskModule"}])",
         [] {
             // The loss adds nothing and leaves nothing behind, and the last win counts without a
             // start of its own: 2.
             Start();
             Lose();
             Start();
             Win();
             Win();
         },
         2},
        {"goal masks", R"([{"$type": "LevelCompletedTaskModule", "specifyGoalFlag": true, "goalFlag": "Earnings"},
            {"$type": "LevelCompletedTaskModule", "specifyGoalFlag": true, "goalFlag": "Hearts"}])",
         [&] {
             // The sample's first level is an earnings level.
             Win(LevelOf("l01", "v1"));
         },
         1},
        {"fail flags", R"([{"$type": "LevelCompletedTaskModule", "specifyFailFlags": true, "failFlag": "StolenCoins"},
            {"$type": "LevelCompletedTaskModule", "specifyFailFlags": true, "failFlag": "None"}])",
         [&] { Win(LevelOf("l01", "v1")); }, 1},
        {"extra shifts", R"([{"$type": "ExtraShiftLevelWonTaskModule"}])",
         [&] {
             // Just one of these three wins counts, and the last one carries no level at all.
             Win(LevelOf("l01", "v0"));
             Win(LevelOf("l01", "v1"));
             Win();
         },
         1},
        {"tools to max of one chapter",
         R"([{"$type": "ToolUpgradedToMaxTaskModule", "chapter": "@config/chapters/c01/chapter"}])",
         [] {
             IOnToolUpgradedToMax upgraded;
             upgraded.chapterDefinition = Chapter();
             Broadcast::Publish(upgraded);
             // The same event is sent again for another chapter, which the module's chapter filter
             // turns away.
             upgraded.chapterDefinition = Chapter("c02");
             Broadcast::Publish(upgraded);
         },
         1},
    };
    for (const ModuleCase& test : cases) {
        const Ref<EpicTracker> tracker = Track(test.modules);
        test.play();
        // The total is read before Dispose, because a disposed tracker has let go of its record
        // and Total would answer -1.
        EXPECT_EQ(Total(tracker), test.total) << test.name;
        // Without this the tracker would go on hearing the events of every later case.
        tracker->Dispose();
    }
}

// Both trackers listen to the same run of events, so the totals differ only by the item filter.
TEST_F(TaskModuleTest, ItemsServedCountOnlyWhileALevelIsPlayedAndOnlyThoseOfTheirItem) {
    LoadGameScene(GameScene::VenueGameplay, R"({
      "/Herb": {"ItemDescriptor": {"itemConfig": "@config/items/herb"}, "ItemBehaviourBridge": {"itemDescriptor": "."}},
      "/Tonic": {"ItemDescriptor": {"itemConfig": "@config/items/tonic"}, "ItemBehaviourBridge": {"itemDescriptor": "."}}
    })");
    // A served item knows its kind from the catalog of the level being played.
    Vellum::ItemCatalogUtility::SetActiveItemCatalogProvider([] { return Chapter()->Config()->Items(); });
    for (const char* path : {"Herb", "Tonic"}) {
        // Both items are put through their states once, up front; the same two objects are then
        // reported as served again and again.
        Find<ItemBehaviourBridge>(path)->AddState(New<PreparedItemState>());
        Find<ItemBehaviourBridge>(path)->AddState(New<ServedItemState>());
    }
    const auto serve = [this](const std::string& path) {
        Broadcast::Publish(OnItemServed(Find<ItemBehaviourBridge>(path)));
    };
    const Ref<EpicTracker> any = Track(R"([{"$type": "ItemServedTaskModule"}])");
    const Ref<EpicTracker> herbs =
        Track(R"([{"$type": "ItemServedTaskModule", "specifyItem": true, "item": "@config/items/herb"}])");

    // No level has started yet, so neither tracker takes this one. The three serves after the
    // start are herb, tonic, herb, which gives 3 for any item and 2 for herbs.
    serve("Herb");
    Start();
    serve("Herb");
    serve("Tonic");
    serve("Herb");
    Win();
    serve("Herb");
    Start();
    // This serve falls inside a level, but the loss below does not commit it, so it never reaches
    // the totals read at the end.
    serve("Herb");
    Lose();
    serve("Herb");

    EXPECT_EQ(Total(any), 3) << "only the serves between the start and the win";
    EXPECT_EQ(Total(herbs), 2) << "and of those only the herbs";
}

// The filter is not a test for equality, and it is not symmetric: a task for Hearts takes a
// GoldenHearts level, while a task for GoldenHearts refuses a Hearts level. The goal asked for
// must have all its bits set in the variant's goal.
TEST_F(TaskModuleTest, TheGoalMaskTestsTheGoalsNumberBitByBit) {
    struct Case {
        const char* goal;
        const char* variantGoal;
        bool counts;
    };
    const std::vector<Case> cases = {
        {"Earnings", "Items", true}, {"Hearts", "Hearts", true},      {"Hearts", "GoldenHearts", true},
        {"Hearts", "Items", false},  {"Items", "GoldenHearts", true}, {"GoldenHearts", "Hearts", false},
    };
    for (const Case& test : cases) {
        // The fail flags are set so that they pass in each case: 5 is binary 101 and the variant's
        // 7 is 111, so both asked bits are there. That leaves the goal alone to decide the
        // outcome.
        const Ref<EpicTracker> tracker = Track(std::string(
                                                   R"([{"$type": "LevelCompletedTaskModule", "specifyGoalFlag": true,
            "goalFlag": ")") + test.goal + R"(", "specifyFailFlags": true, "failFlag": 5}])");
        // Chapter and level stay empty, as both filters read only the variant.
        LevelEventData level;
        level.levelVariant = ReadJson<Ref<LevelVariant>>(
            Json::Parse(std::string(R"({"goal": {"type": ")") + test.variantGoal + R"("}, "failFlags": 7})"));
        Win(level);
        EXPECT_EQ(Total(tracker), test.counts ? 1 : 0) << test.goal << " against " << test.variantGoal;
        tracker->Dispose();
    }
}

// The streak belongs to the save and each tracker keeps its own total. Both modules hear each win,
// so a module that raised the streak without regard to the other would bring it to 6 after three
// wins.
TEST_F(TaskModuleTest, TheWinStreakGoesUpOncePerWinHoweverManyTasksCountItAndALossTakesItBack) {
    const Ref<EpicTracker> first = Track(R"([{"$type": "LevelWinStreakModule"}])");
    const Ref<EpicTracker> second = Track(R"([{"$type": "LevelWinStreakModule"}])");
    for (int won = 0; won < 3; ++won) {
        Start();
        Win();
    }
    EXPECT_EQ(Save()->Tracking()->WinStreak(), 3);
    EXPECT_EQ(Total(first), 3);
    EXPECT_EQ(Total(second), 3);

    // The loss is reported with a reset, so it waits in the tracker for its next commit.
    Start();
    // The loss clears the saved streak at once and hands each tracker -3, which is not committed
    // yet. Total therefore still reads 3.
    Lose();
    EXPECT_EQ(Save()->Tracking()->WinStreak(), 0);
    EXPECT_EQ(Total(first), 3);
    EXPECT_EQ(first->AccumulatedProgress(), -3);
    Start();
    Win();
    // The win adds 1 and commits it along with the waiting loss: 3 - 3 + 1 = 1.
    EXPECT_EQ(Total(first), 1);
    EXPECT_EQ(Save()->Tracking()->WinStreak(), 1);
}

TEST_F(TaskModuleTest, OnlyTheFirstLoginOfAUtcDayCounts) {
    // An hour before midnight, so that the two-hour skip further down lands on the next UTC day.
    Global<WallClock>().Fix(DateTime(2025, 3, 1, 23, 0, 0, DateTimeKind::Utc));
    // The last login is kept in the device's settings, which may hold one from before, so the key
    // is cleared first.
    Global<Settings>().DeleteKey(PlayerLoginTaskModule::LastLoginKey);
    const Ref<EpicDefinition> daily = MakeEpic(R"([{"$type": "PlayerLoginTaskModule"}])");
    // No event is published for a login; the module counts while Track initializes the tracker.
    // That is why the test disposes and tracks again to stand for each new login.
    const Ref<EpicTracker> tracker = Track(daily);
    EXPECT_EQ(Total(tracker), 1) << "a device that never logged in";
    EXPECT_EQ(Global<Settings>().GetString(PlayerLoginTaskModule::LastLoginKey), "2025-03-01T23:00:00Z");

    // The first task has already recorded this day, so a different epic finds it used up.
    const Ref<EpicTracker> other = Track(R"([{"$type": "PlayerLoginTaskModule"}])");
    EXPECT_EQ(Total(other), 0) << "another task on the same day";
    tracker->Dispose();
    // The tracker comes from the epic's config, so this binds the same object again and the
    // variable above can still be read. It has to be disposed first, since a running tracker
    // ignores a second Initialize.
    Track(daily);
    EXPECT_EQ(Total(tracker), 1);

    // 23:00 plus two hours is 01:00 on 2 March, a later UTC day than the last login, so one more
    // counts.
    Global<WallClock>().Skip(TimeSpan::FromHours(2));
    tracker->Dispose();
    Track(daily);
    EXPECT_EQ(Total(tracker), 2) << "after midnight";

    // The clock stands at 2 March and the counted login is put on 5 March. A day counts only when
    // it is later than the last one, not merely different.
    Save()->Session()->SetCountedLoginUTC(DateTime(2025, 3, 5, 8, 0, 0, DateTimeKind::Utc));
    tracker->Dispose();
    Track(daily);
    EXPECT_EQ(Total(tracker), 2) << "a login counted for a later day";
}

// The day of the last counted login is the game's and goes with it: the game taken to a device where it never ran
// counts nothing more that day, and a game begun on a device after it counted the day counts its own first day. A
// game saved before games kept their day was counted by the device's.
TEST_F(TaskModuleTest, ALoginDayIsCountedOnceForTheGameOnWhicheverDeviceItIsPlayed) {
    Global<WallClock>().Fix(DateTime(2025, 3, 1, 9, 0, 0, DateTimeKind::Utc));
    Global<Settings>().DeleteKey(PlayerLoginTaskModule::LastLoginKey);
    const Ref<EpicDefinition> login = MakeEpic(R"([{"$type": "PlayerLoginTaskModule"}])");
    Ref<EpicTracker> tracker = Track(login);
    EXPECT_EQ(Total(tracker), 1);
    // The count and the login day must be on disk before the restart, or the next boot would have
    // neither to take up.
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    tracker->Dispose();

    Restart();
    BootGame();
    // With the device's key gone, only the save can tell that 1 March was counted.
    Global<Settings>().DeleteKey(PlayerLoginTaskModule::LastLoginKey);
    tracker = Track(login);
    EXPECT_EQ(Total(tracker), 1) << "the same game on a device where it never ran, the same day";
    // The clock moves from 1 March 09:00 to 2 March 09:00, and the device's settings record that
    // login as well.
    Global<WallClock>().Skip(TimeSpan::FromDays(1));
    tracker->Dispose();
    Track(login);
    EXPECT_EQ(Total(tracker), 2) << "and the next day";

    // It is now 10:00, an hour after the device counted the day. The last check needs this gap,
    // because it turns on whether the game began before or after that login.
    Global<WallClock>().Skip(TimeSpan::FromHours(1));
    tracker->Dispose();
    Restart();
    // Deleting the saves makes the next boot begin a new game, while the device's settings keep
    // their last login.
    for (const std::string& path : Files::List(UserFolder() + "/Data")) {
        Files::Delete(path);
    }
    Restart();
    BootGame();
    ASSERT_FALSE(Save()->Session()->CountedLoginUTC()) << "a new game, on the device that counted the day";
    // A first login in January is earlier than the device's login on 2 March. With no counted day
    // in the save, that login is taken to be this game's own, and today is already used.
    Save()->Session()->SetFirstLoginUTC(DateTime(2025, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    tracker = Track(login);
    EXPECT_EQ(Total(tracker), 0) << "as a game saved before games kept their day";
    // Without the January date the game no longer predates the device's login, so that login is
    // not held against it and its first day counts.
    Save()->Session()->ResetFirstLogin();
    tracker->Dispose();
    Track(login);
    EXPECT_EQ(Total(tracker), 1) << "begun since the device counted the day";
}

// These modules compare the save with a record of what was counted before, so binding alone can
// produce a total. The later events only tell them to look again, which is why the test changes
// the save before it publishes.
TEST_F(TaskModuleTest, SnapshotTasksCatchUpWithWhatTheSaveHoldsAndRecountOnEachChange) {
    const Ref<IChapterSaveData> chapter = ChapterSave();
    Ref<IToolSaveData> cauldron;
    Ref<IToolSaveData> mortar;
    chapter->InitializeTool(Chapter()->Config()->Tools()->GetTool("cauldron"), cauldron);
    chapter->InitializeTool(Chapter()->Config()->Tools()->GetTool("mortar"), mortar);
    cauldron->SetLevel(2);
    mortar->SetLevel(4);

    // Upgrades bought: 1 + 3, or tools at level 2 or more: 2.
    const Ref<EpicTracker> upgrades = Track(R"([{"$type": "ToolUpgradedTaskModule", "toolQuestKey": "none"}])");
    const Ref<EpicTracker> tools =
        Track(R"([{"$type": "ToolUpgradedTaskModule", "specifyLevel": true, "level": 2, "toolQuestKey": "none"}])");
    EXPECT_EQ(Total(upgrades), 4);
    EXPECT_EQ(Total(tools), 2);
    // Upgrades become 2 + 3 = 5. The cauldron was already at level 2 or more, so the number of
    // such tools stays 2.
    cauldron->SetLevel(3);
    OnToolUpgraded upgraded;
    upgraded.chapterDefinition = Chapter();
    Broadcast::Publish(upgraded);
    EXPECT_EQ(Total(upgrades), 5);
    EXPECT_EQ(Total(tools), 2);

    // A venue task whose quest record says 2 catches up with the chapter's 5 stars.
    chapter->SetTotalStars(5);
    Ref<IChapterQuestData> quest;
    chapter->InitializeQuest(Chapter()->Config()->Quests()->GetQuest("regulars"), quest);
    quest->SetTotalProgress(2);
    const Ref<EpicTracker> stars = Track(R"([{"$type": "StarsCompletedTaskModule", "specifyVenue": true,
        "chapter": "@config/chapters/c01/chapter", "starQuestKey": "regulars"}])");
    // The chapter has 5 stars and the quest's record accounts for 2, so binding adds the missing
    // 3.
    EXPECT_EQ(Total(stars), 3);
    const Ref<EpicTracker> fresh = Track(R"([{"$type": "StarsCompletedTaskModule", "specifyVenue": true,
        "chapter": "@config/chapters/c01/chapter", "starQuestKey": " "}])");
    // With a blank quest key there is nothing to catch up with, and the 5 stars already earned are
    // left out.
    EXPECT_EQ(Total(fresh), 0);
    Start();
    // Two stars are gained between start and win, so both trackers go up by 2, from 3 to 5 and
    // from 0 to 2.
    chapter->SetTotalStars(7);
    Win(LevelOf("l01", "v1"));
    EXPECT_EQ(Total(stars), 5);
    EXPECT_EQ(Total(fresh), 2);

    // Without its epic's record the task counts each won level as a star.
    const Ref<EpicTracker> guessed = Track(R"([{"$type": "StarsCompletedTaskModule", "starQuestKey": "missing"}])");
    // Nothing is found under this key, so nothing is subtracted and the task begins with all 7
    // stars.
    EXPECT_EQ(Total(guessed), 7);
    Start();
    Win();
    // The chapter still holds 7 stars; the extra one comes from the win itself.
    EXPECT_EQ(Total(guessed), 8);

    const Ref<IDecorationDefinition> lantern = Chapter()->Config()->Decorations()->GetDecoration("glow_lantern");
    const Ref<EpicTracker> decorations = Track(R"([{"$type": "DecorationUnlockedTaskModule", "specifyVenue": true,
        "chapter": "@config/chapters/c01/chapter", "decorQuestkey": "none"}])");
    EXPECT_EQ(Total(decorations), 0);
    // The decoration goes into the save first, so it is there when the event below is heard.
    chapter->AcquireDecoration(lantern, &IAcquisitionChannel::Default);
    OnDecorationUnlocked unlocked;
    unlocked.chapterConfig = Chapter()->Config();
    unlocked.definition = lantern;
    Broadcast::Publish(unlocked);
    EXPECT_EQ(Total(decorations), 1);
    // An event from another chapter's venue leaves the count as it is.
    unlocked.chapterConfig = Chapter("c02")->Config();
    Broadcast::Publish(unlocked);
    EXPECT_EQ(Total(decorations), 1);
}

TEST_F(TaskModuleTest, AVenueQuestCountsForItsChapterOnlyOnceItsTierIsClaimed) {
    const Ref<IChapterSaveData> chapter = ChapterSave();
    const Ref<IQuestDefinition> regulars = Chapter()->Config()->Quests()->GetQuest("regulars");
    Ref<IChapterQuestData> quest;
    // The chapter needs a record of the quest, as the tier is marked claimed on that record below.
    chapter->InitializeQuest(regulars, quest);
    const Ref<EpicTracker> venue = Track(R"([{"$type": "VenueQuestCompletedTaskModule", "specifyVenue": true,
        "chapter": "@config/chapters/c01/chapter"}])");
    const Ref<EpicTracker> any = Track(R"([{"$type": "VenueQuestCompletedTaskModule"}])");

    OnVenueQuestCompleted completed;
    completed.questDefinition = regulars;
    completed.tier = regulars->Config()->GetTier(0);
    Broadcast::Publish(completed);
    // The module bound to a chapter looks at the claim in the save, so a completion by itself is
    // not enough.
    EXPECT_EQ(Total(venue), 0) << "not claimed";
    quest->GetTier(completed.tier)->SetIsClaimed(true);
    Broadcast::Publish(completed);
    EXPECT_EQ(Total(venue), 1);
    // Without a chapter the module asks for no claim, so it counted both events: 1 + 1 = 2.
    EXPECT_EQ(Total(any), 2);
}

} // namespace

} // namespace Quill::Testing
