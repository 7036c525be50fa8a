/*
 * Plays a whole level in the sample game while a hub scene with quest, epic and daily quest
 * monitors stays loaded, then compares the task totals in the save with the expected ones. The
 * fixture prepares the save first and loads the monitors last, so that they start on records that
 * already exist. Progress then comes from two sides: events published by hand for the served
 * patrons, and the running level session for earnings, stars and the win. The totals are read from
 * the save rather than from the monitors, so the same reading works again after a restart.
 */
#include "Engine/Core/Time/WallClock.h"
#include "Engine/IO/Settings.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Economy/Tasks/DailyQuestConfig.h"
#include "FW2/Core/Economy/Triggers/DailyQuestTriggerConfig.h"
#include "FW2/Core/Economy/Triggers/GameTriggersConfig.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelEarnings.h"
#include "FW2/Core/Level/Session/LevelProgress.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Quests/Monitors/SessionMonitors.h"
#include "FW2/Core/Quests/Tasks/Modules/PlayerLoginTaskModule.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"
#include "FW2/Core/Save/Triggers/DailyTriggerRecords.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/ResponderProbe.h"

#include <map>

namespace Quill::Testing {

namespace {

/// The sample game's quests, daily quests and epics, counted by the monitors of a screen that stays open while the
/// second level of the first chapter is played and won.
class PlayedLevelQuestTest : public GameTest {
protected:
    // The order matters. The clock is fixed and the last login forgotten before the boot, so the
    // login counts as the first of the day. ChapterSave() is called only for its effect: a chapter
    // monitor that starts without a chapter record leaves its trackers uninitialised and counts
    // nothing.
    void SetUp() override {
        Global<WallClock>().Fix(DateTime(2025, 6, 2, 9, 0, 0, DateTimeKind::Utc));
        Global<Settings>().DeleteKey(PlayerLoginTaskModule::LastLoginKey);
        BootGame();
        ChapterSave();
        // The day's quests are drawn at random: these are the ones under test.
        Ref<ITriggerData> record;
        Save()->Triggers()->InitializeTrigger(Config()->Triggers()->Triggers()->GetTrigger("daily_quests"), record);
        const Ref<IDailyQuestTriggerData> daily = record.Cast<IDailyQuestTriggerData>();
        for (const char* key : {"serve", "win", "earn"}) {
            Ref<IDailyQuestData> quest;
            daily->InitializeDailyQuest(DailyQuestCatalog()->GetDailyQuest(key), quest);
        }
        // Loaded last, because the monitors pick up the chapter record and the three daily quests
        // set up above. The probe receives the name of the object whose session monitor was
        // initialised.
        LoadGameScene(GameScene::VenueHub, R"({"/Quests": {
            "ChapterQuestMonitor": {"identifier": {"config": "@config/chapters/c01/chapter", "season": "@config/seasons/s01"}},
            "EpicMonitor": {}, "DailyQuestMonitor": {}},
            "/Probe": {"ResponderProbe": {}},
            "/Session": {"LevelSessionMonitor": {"onInitialized": "/Probe:NoteName"}}})");
    }

    static Ref<IDailyQuestCatalog> DailyQuestCatalog() {
        return Config()
            ->Triggers()
            ->Triggers()
            ->GetTrigger("daily_quests")
            ->Config()
            .Cast<IDailyQuestTriggerConfig>()
            ->DailyQuests();
    }

    /// Every task's total in the save.
    static std::map<std::string, std::int64_t> Totals() {
        // The prefix keeps the kinds apart in one map: "serve" is the key of an epic and of a
        // daily quest, and without it one total would overwrite the other.
        std::map<std::string, std::int64_t> totals;
        for (const Ref<IChapterQuestData>& quest : ChapterSave()->Quests()) {
            totals["quest " + quest->Key()] = quest->TotalProgress();
        }
        for (const Ref<IEpicSaveData>& epic : Save()->Progress()->Epics()) {
            totals["epic " + epic->Key()] = epic->TotalProgress();
        }
        Ref<ITriggerData> record;
        // The result is not checked, so the trigger record has to exist. SetUp creates it, and
        // after a restart it has to come from the save.
        Save()->Triggers()->TryGetTrigger("daily_quests", record);
        for (const Ref<IDailyQuestData>& quest : record.Cast<IDailyQuestTriggerData>()->DailyQuests()) {
            totals["daily " + quest->Key()] = quest->TotalProgress();
        }
        return totals;
    }

    // A failed ASSERT leaves only this method, not the calling test, which then goes on to its own
    // checks.
    void PlayAndWinTheSecondLevel() {
        ASSERT_TRUE(OpenSampleLevel("l02", "v1")->IsInitialized());
        const Handle<VenueGameplayController> gameplay = Find<VenueGameplayController>("Gameplay");
        ASSERT_TRUE(StepUntil([&] { return gameplay->State() == GameplayState::Started; }));
        const Handle<LevelSession> session = gameplay->LevelDirector()->RootSession();
        // The patrons are stand-ins, so the records of their service are raised here.
        for (int served = 0; served < 2; ++served) {
            // Two events for the same patron give the 2 expected in "quest regulars", "epic serve"
            // and "daily serve".
            OnPatronServedEventData record;
            record.definition = Config()->Content()->Patrons()->GetDefinition("maple");
            record.session = session;
            GameSessionEventBroadcaster::Publish(record);
        }
        session->Progress()->AddSoldItem(5);
        // The half is deliberate input for the conversion to a whole total: 17.5 is expected as 18
        // in "daily earn", not cut to 17.
        session->Progress()->Earnings()->AddPaymentsCollected(17.5f);
        ASSERT_TRUE(StepUntil([&] { return gameplay->State() == GameplayState::Ended; }, 4000));
    }
};

TEST_F(PlayedLevelQuestTest, AWonLevelAdvancesAQuestADailyQuestAndTheEpicsAndTheProgressIsSaved) {
    const std::map<std::string, std::int64_t> before = Totals();
    // The epic monitor has already counted the login when its scene started, so this total is 1
    // before the level and must still be 1 after it.
    EXPECT_EQ(before.at("epic login"), 1) << "the first start of the day";
    PlayAndWinTheSecondLevel();
    Step(5);

    // The whole map is compared, so a task that is missing, or one that turns up unexpectedly,
    // fails the test just as a wrong number does.
    const std::map<std::string, std::int64_t> expected = {
        {"quest regulars", 2}, {"epic serve", 2}, {"epic stars", 1},  {"epic login", 1},
        {"daily serve", 2},    {"daily win", 1},  {"daily earn", 18},
    };
    EXPECT_EQ(Totals(), expected);
    const Ref<IChapterQuestData> regulars = ChapterSave()->GetQuest("regulars");
    ASSERT_EQ(Count(regulars->Tiers()), 1);
    EXPECT_EQ(regulars->Tiers()[0]->Progress(), 2);

    // No scene is loaded after this boot, so no monitor from SetUp's scene is there to count
    // anything again and the totals have to come from the stored save.
    Restart();
    BootGame();
    EXPECT_EQ(Totals(), expected) << "as saved";
}

TEST_F(PlayedLevelQuestTest, TheSessionMonitorNamesTheLevelThatIsPlayed) {
    ASSERT_TRUE(OpenSampleLevel("l02", "v1")->IsInitialized());
    const Handle<LevelSessionMonitor> monitor = Find<LevelSessionMonitor>("Session");
    const Handle<LevelSession> session = Find<VenueGameplayController>("Gameplay")->LevelDirector()->RootSession();
    // The session is handed over by hand. The single note expected below shows that onInitialized
    // fired once, with "Session" as the name of the monitor's object.
    monitor->IdentifySession(session);
    EXPECT_EQ(monitor->LevelSession(), session);
    EXPECT_EQ(monitor->Definition(), session->Level());
    EXPECT_EQ(monitor->Identifier().ChapterKey(), "c01");
    EXPECT_EQ(monitor->Identifier().LevelVariant(), session->LevelVariant());
    EXPECT_EQ(Find<ResponderProbe>("Probe")->TakeNotes(), std::vector<std::string>{"Session"});
}

} // namespace

} // namespace Quill::Testing
