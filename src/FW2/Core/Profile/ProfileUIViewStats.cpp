/*
 * Counts how far the player has got in six areas and passes each pair of numbers to its item in
 * the profile view. UpdateProfileStats starts the work once the session has both config and save;
 * CountProgress then takes patrons and workers from the inventory and walks seasons and chapters
 * for the other four. Totals come from the configuration and current values from the save, so
 * content without a save record still raises the total. The counters are built afresh on each
 * update, and nothing here writes to the save.
 */
#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Progression/ProgressRequirements.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Config/Tools/ToolConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Economy/Tasks/QuestConfig.h"
#include "FW2/Core/Profile/ProfileStats.h"
#include "FW2/Core/Profile/ProfileUIView.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"
#include "FW2/Core/Save/Tasks/TaskTierSaveData.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"

namespace Quill::FW2 {

namespace {

/// A level's most stars: those of its third-star variant.
constexpr int StarsPerLevel = 3;

// Field order matters: CountProgress fills patrons and workers from brace lists, with the acquired
// count first and the total second.
struct Counter {
    int current = 0;
    int total = 0;
};

/// The six statistics, each as far as the player has got against all there is.
struct ProfileCounters {
    Counter stars;
    Counter patrons;
    Counter workers;
    Counter quests;
    Counter upgrades;
    Counter venues;
};

/// Every tier has a record and every record is claimed; a quest without tiers counts as completed.
bool IsQuestCompleted(const QuestConfig& quest, const IChapterQuestData& record) {
    // A tier without a record ends the check just as an unclaimed one does. With three tiers of
    // which two are claimed, the third returns false.
    for (const Ref<TaskTier>& tier : quest.Tiers()) {
        const Ref<ITaskTierData> tierData = record.GetTier(tier);
        if (!tierData || !tierData->IsClaimed()) {
            return false;
        }
    }
    return true;
}

// Adds one chapter to the running counters, which the caller shares between all chapters. The
// record may be empty: the totals still grow and the current values stay as they were, so an
// unvisited chapter with 10 levels adds 0 of 30 stars.
void CountChapter(const ChapterDefinition& chapter, const Ref<IChapterSaveData>& record, ProfileCounters& counters) {
    const Ref<ChapterConfig> config = chapter.Config();
    counters.venues.total += 1;
    if (record && record->CompletionProgress() >= 1.0f) {
        counters.venues.current += 1;
    }
    for (const Ref<LevelDefinition>& level : config->Levels()->Levels()) {
        counters.stars.total += StarsPerLevel;
        Ref<IChapterStandardLevelData> levelData;
        if (record && record->TryGetLevel(level->Key(), levelData)) {
            counters.stars.current += levelData->TotalStars();
        }
    }
    for (const Ref<QuestDefinition>& quest : config->Quests()->Definitions()) {
        counters.quests.total += 1;
        Ref<IChapterQuestData> questData;
        // The order of the tests matters: the record is checked before it is used, and TryGetQuest
        // must succeed before questData is dereferenced.
        if (record && record->TryGetQuest(quest->Key(), questData) && IsQuestCompleted(*quest->Config(), *questData)) {
            counters.quests.current += 1;
        }
    }
    for (const Ref<IToolDefinition>& tool : config->Tools()->Tools()) {
        // Level 1 is the starting point and not a purchase, so one is taken off on both sides. A
        // tool with a maximum level of 5 that stands at level 3 adds 2 of 4 upgrades.
        counters.upgrades.total += tool->Config()->MaxUpgradeLevel() - 1;
        Ref<IToolSaveData> toolData;
        if (record && record->TryGetTool(tool->Key(), toolData)) {
            counters.upgrades.current += toolData->Level() - 1;
        }
    }
}

/// Records above level 0: the migration makes level-0 records of characters the player never acquired.
template <class TRecords>
int CountAcquired(const TRecords& records) {
    int count = 0;
    for (const auto& record : records) {
        if (record->Level() > 0) {
            ++count;
        }
    }
    return count;
}

/// A season that is sealed, or whose every venue is, is not in the game yet: no map shows it, and nothing of it can be
/// won. Counting it made the profile say "Venues completed 0/4" beside a map of three.
bool IsInTheGame(const SeasonConfig& season) {
    if (IsSealed(season.AvailabilityRequirements())) {
        return false;
    }
    // One chapter that is not sealed is enough to bring the season in. A season without chapters
    // falls through to false.
    for (const Ref<ChapterDefinition>& chapter : season.Chapters()->Chapters()) {
        if (!IsSealed(chapter->Config()->AvailabilityRequirements())) {
            return true;
        }
    }
    return false;
}

ProfileCounters CountProgress(const IGameConfig& config, const IPlayerSaveData& save) {
    ProfileCounters counters;
    const Ref<GameContentConfig> content = config.Content();
    // Characters are counted over the whole inventory and catalog, without regard to the season
    // filter below.
    counters.patrons = {CountAcquired(save.Inventory()->Patrons()), Count(content->Patrons()->Definitions())};
    counters.workers = {CountAcquired(save.Inventory()->Workers()), Count(content->Workers()->Definitions())};
    for (const Ref<SeasonDefinition>& season : content->Seasons()->Definitions()) {
        // A skipped season adds to neither side of a counter, so stars, quests, upgrades and
        // venues leave it out of their totals too.
        if (!IsInTheGame(*season->Config())) {
            continue;
        }
        const Ref<ISeasonSaveData> seasonData = save.Progress()->GetSeason(season->Key());
        for (const Ref<ChapterDefinition>& chapter : season->Config()->Chapters()->Chapters()) {
            // A season the player has no data for still passes its chapters on, with an empty
            // record, so that their totals count.
            CountChapter(*chapter, seasonData ? seasonData->GetChapter(chapter->Key()) : nullptr, counters);
        }
    }
    return counters;
}

void ShowCounter(const Handle<ProfileStatItem>& item, const Counter& counter) {
    if (item) {
        item->SetProgressData(counter.current, counter.total);
    }
}

} // namespace

void ProfileUIView::UpdateProfileStats() {
    // Both session objects are dereferenced below, so without either one the items keep what they
    // last showed.
    if (!_session.HasBoth()) {
        return;
    }
    const ProfileCounters counters = CountProgress(*GameConfig(), *PlayerSaveData());
    ShowCounter(_starCollectedStat, counters.stars);
    ShowCounter(_patronsUnlockedStat, counters.patrons);
    ShowCounter(_workersUnlockedStat, counters.workers);
    ShowCounter(_questCompletedStat, counters.quests);
    ShowCounter(_upgradesPurchasedStat, counters.upgrades);
    ShowCounter(_venuesCompletedStat, counters.venues);
}

} // namespace Quill::FW2
