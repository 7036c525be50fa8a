/*
 * These tests follow progress from published events through a tracker into its save record, and
 * the tracker's life from binding to disposal. Modules hand amounts to the tracker, which holds
 * them as accumulated until a commit adds them to the record's total and spreads that total over
 * the tiers. Spending coins commits at once, while coins earned in a level wait for a win.
 * Disposal lets go of the record but does not clear it, so a later binding carries on from the
 * saved total.
 */
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Economy/Tasks/QuestConfig.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Quests/Tasks/Modules/EventTaskModules.h"
#include "FW2/Core/Quests/Tasks/TaskFixture.h"
#include "FW2/Core/Quests/Tasks/TaskTrackers.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"

namespace Quill::Testing {

namespace {

using TaskTrackerTest = TaskFixture;

void Spend(std::int64_t coins) {
    GameSessionEventBroadcaster::Publish(OnCoinSpent{.coinAmount = coins});
}

// The coins are published only for a won level; on a loss the argument is ignored.
void PlayLevel(bool won, std::int64_t coins) {
    GameSessionEventBroadcaster::Publish(OnLevelStartedEventData{});
    if (won) {
        GameSessionEventBroadcaster::Publish(OnCoinsEarned{.coinsAmount = coins});
        GameSessionEventBroadcaster::Publish(OnLevelCompletedEventData{});
    } else {
        GameSessionEventBroadcaster::Publish(OnLevelFailedEventData{});
    }
}

// The tiers hold 5, 10 and 20. A total of 16 fills 5 and 10 and leaves 1 for the third, while 100
// fills all three, 35 in sum, and stays 100 in the total. For 40 then -30, the remaining 10 give 5
// and 5, and the third tier, which nothing reaches any more, keeps its 20.
TEST_F(TaskTrackerTest, EachTierTakesItsOwnTargetOfTheTotalInOrder) {
    struct Case {
        std::vector<std::int64_t> spent;
        std::vector<std::int64_t> tiers;
    };
    const std::vector<Case> cases = {
        {{0}, {0}},      {{-3}, {0}},        {{5}, {5}},           {{4, 8}, {5, 7}},
        {{15}, {5, 10}}, {{16}, {5, 10, 1}}, {{100}, {5, 10, 20}}, {{40, -30}, {5, 5, 20}},
    };
    for (const Case& test : cases) {
        const Ref<EpicTracker> tracker = Track(R"([{"$type": "CoinsSpentTaskModule"}])");
        // The fixture's counter runs on across trackers, so each case starts it again.
        commitCount = 0;
        std::int64_t total = 0;
        for (const std::int64_t coins : test.spent) {
            Spend(coins);
            total += coins;
        }
        EXPECT_EQ(Total(tracker), total);
        EXPECT_EQ(tracker->CommittedProgress(), total);
        EXPECT_EQ(TierProgress(tracker->EpicData()), test.tiers) << "after spending " << total;
        // Each spend makes one commit, even one of 0 or below.
        EXPECT_EQ(commitCount, Count(test.spent));
        tracker->Dispose();
    }
}

TEST_F(TaskTrackerTest, ALevelCountsOnlyWhenWonAndALostLevelsCountWaitsForTheNextCommit) {
    const Ref<EpicTracker> tracker =
        Track(R"([{"$type": "CoinsEarnedTaskModule"}, {"$type": "CoinsSpentTaskModule"}])");
    PlayLevel(true, 30);
    EXPECT_EQ(Total(tracker), 30);

    // Coins are only paid out for a won level, but what a lost level gathered stays in the tracker.
    GameSessionEventBroadcaster::Publish(OnLevelStartedEventData{});
    // Published by hand, because PlayLevel sends no coins for a lost level.
    GameSessionEventBroadcaster::Publish(OnCoinsEarned{.coinsAmount = 20});
    GameSessionEventBroadcaster::Publish(OnLevelFailedEventData{});
    EXPECT_EQ(Total(tracker), 30);
    EXPECT_EQ(tracker->AccumulatedProgress(), 20);

    // Any module's commit hands over what every module gathered.
    Spend(1);
    // 30 from the won level, 20 waiting from the lost one and 1 just spent.
    EXPECT_EQ(Total(tracker), 51);
    EXPECT_EQ(tracker->AccumulatedProgress(), 0);

    // Nothing counts between levels.
    GameSessionEventBroadcaster::Publish(OnCoinsEarned{.coinsAmount = 7});
    PlayLevel(true, 10);
    // The 7 earned outside a level are dropped, not kept for later: 51 + 10 = 61.
    EXPECT_EQ(Total(tracker), 61);
}

TEST_F(TaskTrackerTest, DisposingUnbindsAndStopsTheModulesAndASecondInitializeChangesNothing) {
    const Ref<EpicDefinition> epic = MakeEpic(R"([{"$type": "CoinsSpentTaskModule"}])");
    const Ref<EpicTracker> tracker = Track(epic);
    const Ref<ITaskModule> module = tracker->Modules().front();
    // If this started the modules a second time, the 3 coins below would count as 6.
    tracker->Initialize();
    Spend(3);
    EXPECT_EQ(Total(tracker), 3) << "observed once";

    // Held separately, since the tracker no longer gives out its record once disposed.
    const Ref<IEpicSaveData> record = tracker->EpicData();
    tracker->Dispose();
    EXPECT_FALSE(tracker->TaskData());
    EXPECT_FALSE(tracker->EpicDefinition());
    EXPECT_FALSE(tracker->IsInitialized());
    EXPECT_FALSE(module->IsRunning());
    Spend(4);
    EXPECT_EQ(record->TotalProgress(), 3);

    // Bound again, it takes up the saved total.
    tracker->Initialize(Save()->Progress(), epic);
    EXPECT_EQ(tracker->CommittedProgress(), 3);
    Spend(4);
    EXPECT_EQ(record->TotalProgress(), 7);
}

TEST_F(TaskTrackerTest, WithoutAModuleListATrackerCannotStartUntilAModuleIsAdded) {
    const Ref<EpicDefinition> epic = MakeEpic("[]");
    // Built directly, as the epic's own tracker would come with an empty list, which is not the
    // same as having none.
    const Ref<EpicTracker> tracker = New<EpicTracker>();
    tracker->Initialize(Save()->Progress(), epic);
    EXPECT_FALSE(tracker->IsInitialized());
    EXPECT_TRUE(tracker->EpicData()) << "the record is bound all the same";

    tracker->AddModule(New<CoinsSpentTaskModule>());
    // The record was bound by the first attempt, so this call needs no arguments.
    tracker->Initialize();
    EXPECT_TRUE(tracker->IsInitialized());
    Spend(6);
    EXPECT_EQ(Total(tracker), 6);

    // An empty list is a list: the tracker starts, and counts nothing.
    const Ref<EpicTracker> empty = Track("[]");
    EXPECT_TRUE(empty->IsInitialized());
}

TEST_F(TaskTrackerTest, ATrackerThatTwoMonitorsShareLastsUntilBothLetGo) {
    const Ref<EpicTracker> tracker = Track(R"([{"$type": "CoinsSpentTaskModule"}])");
    tracker->AddBinding();
    tracker->AddBinding();
    // One of two bindings is left, so the tracker keeps counting; the second release disposes it.
    tracker->ReleaseBinding();
    Spend(2);
    EXPECT_EQ(Total(tracker), 2);
    tracker->ReleaseBinding();
    EXPECT_FALSE(tracker->IsInitialized());
}

TEST_F(TaskTrackerTest, AChapterQuestIsCountedIntoItsChaptersRecordWhichItMakesWhenMissing) {
    const Ref<IQuestDefinition> quest = Chapter()->Config()->Quests()->GetQuest("regulars");
    const Ref<ChapterQuestTracker> tracker = New<ChapterQuestTracker>();

    // Without the chapter's record the tracker stays idle.
    tracker->Initialize(nullptr, quest);
    EXPECT_FALSE(tracker->IsInitialized());

    const Ref<IChapterSaveData> chapter = ChapterSave();
    ASSERT_FALSE(chapter->GetQuest("regulars"));
    // Cleared so that the dirty flag checked below can only come from the tracker making the
    // quest's record.
    chapter->SetDirty(false);
    tracker->Initialize(chapter, quest);
    const Ref<IChapterQuestData> record = chapter->GetQuest("regulars");
    ASSERT_TRUE(record);
    EXPECT_EQ(tracker->QuestData(), record);
    EXPECT_EQ(Count(record->Tiers()), 1);
    EXPECT_TRUE(chapter->IsDirty());

    // Written straight to the record, so the 9 read after binding again must come from there and
    // not from the tracker's memory.
    record->SetTotalProgress(9);
    tracker->Dispose();
    tracker->Initialize(chapter, quest);
    EXPECT_EQ(tracker->QuestData(), record);
    EXPECT_EQ(tracker->CommittedProgress(), 9);
    EXPECT_EQ(tracker->TypedConfig(), quest->Config());
}

} // namespace

} // namespace Quill::Testing
