/*
 * Checks when task monitors count, what they track and how their progress reaches the save, using
 * published level events instead of a played level. Each test loads monitors into a scene,
 * publishes a start, some services and a completion, and reads the totals straight from the save
 * records. The fixture also listens to the saving event, so tests can tell how many saves followed
 * and whether they were the player's or a refresh. Tests that expect progress in a chapter quest
 * create the chapter record before the monitors start.
 */
#include "Engine/Core/Time/WallClock.h"
#include "Engine/IO/Settings.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataService.h"
#include "FW2/Core/AppServices/Screens/VenueHubSceneController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Tasks/DailyQuestConfig.h"
#include "FW2/Core/Economy/Tasks/EpicConfig.h"
#include "FW2/Core/Economy/Tasks/QuestConfig.h"
#include "FW2/Core/Economy/Triggers/DailyQuestTriggerConfig.h"
#include "FW2/Core/Economy/Triggers/GameTriggersConfig.h"
#include "FW2/Core/Events/ServiceSignals.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Quests/Monitors/ChapterQuestMonitor.h"
#include "FW2/Core/Quests/Monitors/DailyQuestMonitor.h"
#include "FW2/Core/Quests/Monitors/EpicMonitor.h"
#include "FW2/Core/Quests/Tasks/Modules/PlayerLoginTaskModule.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Save/ScheduledTriggerRefresher.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"
#include "FW2/Core/Save/Triggers/DailyTriggerRecords.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

constexpr const char* ChapterMonitorJson =
    R"({"ChapterQuestMonitor": {"identifier": {"config": "@config/chapters/c01/chapter", "season": "@config/seasons/s01"}}})";

/// The sample game with its tasks, and monitors put into scenes of their own.
class TaskMonitorTest : public GameTest {
protected:
    // The login key is deleted before the boot so that the epic monitor finds a login to catch up.
    // The saving listener is attached after the boot, because the service it subscribes to is
    // reached through the controller's instance.
    void SetUp() override {
        Global<WallClock>().Fix(DateTime(2025, 6, 2, 9, 0, 0, DateTimeKind::Utc));
        Global<Settings>().DeleteKey(PlayerLoginTaskModule::LastLoginKey);
        BootGame();
        PlayerDataController::GetInstance()->GetGameService()->OnPlayerDataSavingAsObservable().Subscribe(
            this, [this](const OnPlayerDataSavingEvent& event) {
                ++saves;
                // Only the first context decides, and a save without contexts counts as the
                // player's. The emptiness check has to come first, since front() on an empty list
                // is undefined.
                const bool isRefresh = !event.contexts.empty() && event.contexts.front().Is<RefreshSaveContext>();
                kinds += isRefresh ? "refresh " : "player's ";
            });
    }

    /// In a screen of its own, as the hub or the shop.
    Handle<SceneObject> AddMonitors(const std::string& name, const std::string& components) {
        // Only the name "Shop" selects the shop scene; any other name lands in the hub scene. The
        // name also becomes the root object's path, which is how the tests find the monitor later.
        LoadGameScene(name == "Shop" ? GameScene::ShopUpgradeUI : GameScene::VenueHub,
                      "{\"/" + name + "\": " + components + "}");
        // One frame lets the monitors start before the caller publishes events or reads their
        // trackers.
        Step(1);
        return Find(name);
    }

    static Ref<IChapterQuestData> Regulars() { return ChapterSave()->GetQuest("regulars"); }
    static Ref<IEpicSaveData> Epic(const std::string& key) { return Save()->Progress()->GetEpic(key); }
    static Ref<ITriggerDefinition> DailyQuestTrigger() {
        return Config()->Triggers()->Triggers()->GetTrigger("daily_quests");
    }

    // Fetches the trigger record or creates it on first use, so a test can call this before or
    // after the monitors are loaded and work on the same record.
    static Ref<IDailyQuestTriggerData> DailyQuests() {
        Ref<ITriggerData> record;
        if (!Save()->Triggers()->TryGetTrigger("daily_quests", record)) {
            Save()->Triggers()->InitializeTrigger(DailyQuestTrigger(), record);
        }
        return record.Cast<IDailyQuestTriggerData>();
    }

    static void Serve(const std::string& patronKey = "maple") {
        OnPatronServedEventData served;
        served.definition = Config()->Content()->Patrons()->GetDefinition(patronKey);
        GameSessionEventBroadcaster::Publish(served);
    }

    // Sends the events in the order of a real level. The monitors handle them during the call, so
    // totals can be read right afterwards without stepping a frame; only the save waits.
    static void PlayAndWin(int patronsServed) {
        GameSessionEventBroadcaster::Publish(OnLevelStartedEventData{});
        for (int served = 0; served < patronsServed; ++served) {
            Serve();
        }
        GameSessionEventBroadcaster::Publish(OnLevelCompletedEventData{});
    }

    int saves = 0;
    /// Each save as the player's or as a refresh, which the cloud does not take for a change.
    std::string kinds;
};

TEST_F(TaskMonitorTest, CommitsOfOneFrameAreSavedOnceAtItsEnd) {
    ChapterSave();
    AddMonitors("Hub", ChapterMonitorJson);
    // Saves are compared with a count taken here, since loading the scene may already have caused
    // some.
    const int before = saves;
    PlayAndWin(3);
    EXPECT_EQ(Regulars()->TotalProgress(), 3);
    EXPECT_EQ(saves, before) << "not before the end of the frame";
    Step(1);
    EXPECT_EQ(saves, before + 1);
    PlayAndWin(1);
    PlayAndWin(1);
    // A save asked for while the last is still being written begins once that one is done.
    ASSERT_TRUE(StepUntil([this, before] { return saves == before + 2; }));
    // The extra frames give a wrongly queued third save time to show up, so the equality below
    // means one save for both wins and not merely one so far.
    Step(10);
    EXPECT_EQ(saves, before + 2) << "two commits of one frame, one save";
    EXPECT_TRUE(kinds.ends_with("player's player's ")) << kinds;
}

// No event is published here: the single point in "login" comes from the monitor's own start, and
// the save that follows one frame later carries a refresh context.
TEST_F(TaskMonitorTest, TheLoginThatTheEpicMonitorCatchesUpAtItsStartIsSaved) {
    const int before = saves;
    AddMonitors("Hub", R"({"EpicMonitor": {}})");
    ASSERT_TRUE(Epic("login"));
    EXPECT_EQ(Epic("login")->TotalProgress(), 1);
    Step(1);
    EXPECT_EQ(saves, before + 1);
    EXPECT_TRUE(kinds.ends_with("refresh ")) << "what the day brought is nothing that the player did: " << kinds;
}

TEST_F(TaskMonitorTest, TwoMonitorsOfOneTaskBothCountUntilTheLastOneGoes) {
    ChapterSave();
    const Handle<SceneObject> hub = AddMonitors("Hub", ChapterMonitorJson);
    const Handle<SceneObject> shop = AddMonitors("Shop", ChapterMonitorJson);
    // The shop's monitor shares the quest's record with the hub's. Taking one away must not stop
    // the other, so two patrons served still give 2. The frame after Destroy lets the removal take
    // effect.
    Destroy(shop);
    Step(1);
    PlayAndWin(2);
    EXPECT_EQ(Regulars()->TotalProgress(), 2) << "the shop closed, the hub still counts";

    // Refreshing must not add a second tracker for a quest already tracked. With a duplicate, the
    // next patron could be counted twice and the total would be 4 instead of 3.
    Find<ChapterQuestMonitor>("Hub")->RefreshTrackers();
    ASSERT_EQ(Find<ChapterQuestMonitor>("Hub")->Trackers().size(), 1u) << "each quest once";
    PlayAndWin(1);
    EXPECT_EQ(Regulars()->TotalProgress(), 3);

    Destroy(hub);
    Step(1);
    // With the last monitor gone, the events have no one to count them, so the total stays at 3.
    PlayAndWin(1);
    EXPECT_EQ(Regulars()->TotalProgress(), 3);
}

TEST_F(TaskMonitorTest, AQuestIsTrackedOnlyOnceARefreshFindsItsRequirementsMet) {
    const Ref<IChapterSaveData> chapter = ChapterSave();
    AddMonitors("Hub", ChapterMonitorJson);
    const Handle<ChapterQuestMonitor> monitor = Find<ChapterQuestMonitor>("Hub");
    ASSERT_EQ(monitor->Trackers().size(), 1u) << "the hearts quest wants a star on the first level";
    EXPECT_FALSE(chapter->GetQuest("warm_hearts"));

    Ref<IChapterStandardLevelData> level;
    chapter->InitializeLevel(Chapter()->Config()->GetLevel("l01"), level);
    level->SetTotalStars(1);
    // Writing the star does not change the trackers by itself. The count goes from 1 to 2 only
    // after RefreshTrackers(), which also creates the quest's record, absent until then.
    EXPECT_EQ(monitor->Trackers().size(), 1u);
    monitor->RefreshTrackers();
    ASSERT_EQ(monitor->Trackers().size(), 2u);
    EXPECT_TRUE(chapter->GetQuest("warm_hearts"));
}

TEST_F(TaskMonitorTest, AChapterWithoutARecordGetsItsTrackersButNoQuestRecord) {
    Ref<ISeasonSaveData> season;
    Ref<IChapterSaveData> chapter;
    // The season is looked up first and the chapter only if it was found, so the null season left
    // by a failed lookup is not dereferenced. ChapterSave() must not be called before this point,
    // because it would create the record whose absence is tested.
    ASSERT_FALSE(Save()->Progress()->TryGetSeason(SampleSeasonKey, season) && season->TryGetChapter("c01", chapter));
    AddMonitors("Hub", ChapterMonitorJson);
    const Handle<ChapterQuestMonitor> monitor = Find<ChapterQuestMonitor>("Hub");
    ASSERT_EQ(monitor->Trackers().size(), 1u) << "the hearts quest wants a star on the first level";
    EXPECT_FALSE(monitor->Trackers()[0]->IsInitialized());
    PlayAndWin(1);
    // ChapterSave() brings the chapter record into being only now, after the win. It holds no
    // "regulars" quest, so the uninitialised tracker has written nothing.
    EXPECT_FALSE(ChapterSave()->GetQuest("regulars"));
}

TEST_F(TaskMonitorTest, TheDailyMonitorFollowsOnlyTheRefreshesOfTheDailyQuestTrigger) {
    const Ref<IDailyQuestTriggerData> record = DailyQuests();
    Ref<IDailyQuestData> serve;
    // The day's quests are drawn at random, so "serve" is added explicitly before the monitor
    // starts and is certain to be among those it tracks.
    record->InitializeDailyQuest(
        DailyQuestTrigger()->Config().Cast<IDailyQuestTriggerConfig>()->DailyQuests()->GetDailyQuest("serve"), serve);
    AddMonitors("Hub", R"({"DailyQuestMonitor": {}})");
    const Handle<DailyQuestMonitor> monitor = Find<DailyQuestMonitor>("Hub");
    EXPECT_EQ(monitor->DailyQuestTriggerData(), record);
    PlayAndWin(2);
    EXPECT_EQ(serve->TotalProgress(), 2);

    const size_t tracked = monitor->Trackers().size();
    // The handler is called directly with another trigger's data. The monitor has to compare the
    // trigger and leave its trackers alone.
    monitor->OnScheduledTriggerRefresh(OnScheduledTriggerRefreshEventData(
        Config()->Triggers()->Triggers()->GetTrigger("daily_party"), Save()->Triggers()->GetTrigger("daily_party")));
    EXPECT_EQ(monitor->Trackers().size(), tracked);

    // A new day brings new quests; the old ones are let go.
    record->Refresh(DailyQuestTrigger(), DateTime::UtcNow());
    // Refresh replaces the quests inside the same record, so the monitor must rebuild its trackers
    // even though the record it holds is unchanged. Each tracker left must point to a quest that
    // the record now has.
    monitor->OnScheduledTriggerRefresh(OnScheduledTriggerRefreshEventData(DailyQuestTrigger(), record));
    EXPECT_EQ(monitor->Trackers().size(), record->DailyQuests().size());
    for (const Ref<DailyQuestTracker>& tracker : monitor->Trackers()) {
        EXPECT_EQ(tracker->TriggerData(), record);
        EXPECT_TRUE(record->GetDailyQuest(tracker->QuestDefinition()->Key()));
    }
}

TEST_F(TaskMonitorTest, AMonitorThatIdentifiesItsChapterTakesTheOneThatTheHubShows) {
    ChapterSave();
    // The monitor's JSON names no chapter. It comes from these options, which travel as a scene
    // parameter to the hub controller, and autoIdentify makes the monitor take it from there.
    const Ref<VenueHubSceneOptions> options = New<VenueHubSceneOptions>();
    options->SetSeason(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey));
    options->SetChapter(Chapter());
    LoadGameScene(
        GameScene::VenueHub,
        R"({"/Controller": {"VenueHubSceneController": {"gameSceneKey": "VenueHub", "initializationSequence": ["OnObjectsLoaded"]}},
        "/Hub": {"ChapterQuestMonitor": {"autoIdentify": true}}})",
        {{std::string(VenueHubSceneOptions::ParamKey), AnyValue(options)}});
    Step(1);
    const Handle<ChapterQuestMonitor> monitor = Find<ChapterQuestMonitor>("Hub");
    EXPECT_EQ(monitor->Identifier().ChapterKey(), "c01");
    EXPECT_EQ(monitor->Definition(), Chapter());
    PlayAndWin(2);
    EXPECT_EQ(Regulars()->TotalProgress(), 2);
}

TEST_F(TaskMonitorTest, TheDaysQuestsTurnOverWhenTheRefresherFindsANewDay) {
    // The refresher runs whenever its object is enabled and passes the result to the monitor on
    // the same object. Switching the object off and on below therefore stands for returning to the
    // screen.
    AddMonitors("Hub", R"({"DailyQuestMonitor": {},
        "ScheduledTriggerRefresher": {"autoExecuteFlags": ["Enabled"], "onScheduledTriggerRefresh": ".:OnScheduledTriggerRefresh"}})");
    const Handle<DailyQuestMonitor> monitor = Find<DailyQuestMonitor>("Hub");
    const Ref<IDailyQuestTriggerData> record = DailyQuests();
    // Reads the trackers anew at each call, so the same lambda gives the first day's records and
    // later the second day's.
    const auto tracked = [&] {
        std::vector<Ref<IDailyQuestData>> quests;
        for (const Ref<DailyQuestTracker>& tracker : monitor->Trackers()) {
            quests.push_back(tracker->QuestData());
        }
        return quests;
    };
    const std::vector<Ref<IDailyQuestData>> firstDay = tracked();
    ASSERT_EQ(firstDay.size(), 3u);
    EXPECT_EQ(firstDay, record->DailyQuests().ToVector());

    // Later the same day nothing is due.
    Global<WallClock>().Skip(TimeSpan::FromHours(2));
    Find("Hub")->SetActive(false);
    Find("Hub")->SetActive(true);
    EXPECT_EQ(tracked(), firstDay);

    // The clock has moved from 9:00 to 11:00 on the same day without effect; one more day takes it
    // to 11:00 on 3 June, and the next enabling draws new quests.
    Global<WallClock>().Skip(TimeSpan::FromDays(1));
    Find("Hub")->SetActive(false);
    Find("Hub")->SetActive(true);
    const std::vector<Ref<IDailyQuestData>> secondDay = tracked();
    ASSERT_EQ(secondDay.size(), 3u);
    EXPECT_EQ(secondDay, record->DailyQuests().ToVector());
    for (const Ref<IDailyQuestData>& quest : secondDay) {
        // Records are compared, not keys: the draw may pick the same quest again, but its progress
        // must start in a fresh record.
        EXPECT_FALSE(Contains(firstDay, quest)) << quest->Key() << " is a new record";
    }
}

} // namespace

} // namespace Quill::Testing
