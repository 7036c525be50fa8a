/*
 * Walks the seasons and chapters in order and brings the player's records up to what has been
 * earned, granting rewards on the way. Initialize levels the player first, then runs the rank,
 * tool, decoration and worker steps for each chapter until one is sealed or has a level without
 * stars. The steps share one Results object, which holds both the evaluator that judges
 * requirements and the lists that the getters at the end expose. SetEvaluator must therefore run
 * before any step that meets a non-empty requirement list, and the lists must be read before a
 * later call clears them.
 */
#include "FW2/Core/Rules/Progression/ProgressDataUtility.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/RunningGame.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Decorations/DecorationCatalog.h"
#include "FW2/Core/Config/Decorations/DecorationConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Progression/ProgressRequirements.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Config/Tools/ToolConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Data/Initialization.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Progression/RankConfig.h"
#include "FW2/Core/Economy/Rewards/RewardConfig.h"
#include "FW2/Core/Rules/Progression/RequirementEvaluator.h"
#include "FW2/Core/Rules/RewardUtility.h"
#include "FW2/Core/Save/CharacterAcquisition.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"

#include "Engine/Core/Global.h"

namespace Quill::FW2::ProgressDataUtility {

namespace {

/// What the last pass did. It lives with the application, so that a new game starts with none.
struct Results {
    // Null until the first SetEvaluator, and afterwards left on the last chapter that was set.
    Ref<ChapterBasedRequirementEvaluator> evaluator;
    // Keyed by the level reached. A level that granted nothing still has an entry, with an empty
    // list.
    OrderedMap<int, RewardList> playerLevelUps;
    std::vector<Ref<IWorkerDefinition>> unlockedWorkers;
    // An empty list means that the worker was handled but no reward was granted, for instance
    // because it is still below its highest level.
    OrderedMap<Ref<IWorkerDefinition>, RewardList> leveledUpWorkers;
    OrderedMap<Ref<IPatronDefinitionBridge>, RewardList> leveledUpPatrons;
};

Results& Last() {
    return Global<Results>();
}

/// An absent or empty list is met.
bool IsMet(const RequirementList& requirements) {
    // An empty list returns before the evaluator is touched, so only a non-empty one needs an
    // earlier SetEvaluator.
    return requirements.empty() || Last().evaluator->Evaluate(requirements);
}

/// Grants what a character gets at its highest level, apart from resources, and lists what was granted.
template <class TRecord>
void ClaimMaxedRewards(const RewardList& rewards, const Ref<TRecord>& record, RewardList& granted) {
    const auto [gameConfig, playerData] = RunningGame::Get();
    if (!playerData) {
        return;
    }
    // The map entry may be left from an earlier call, so it is emptied to list only what this call
    // grants.
    granted.clear();
    if (!record->IsMaxLevel(gameConfig->Progression())) {
        return;
    }
    for (const Ref<IRewardDefinition>& reward : rewards) {
        // A reward whose configuration is not an IRewardConfig is not taken for a resource, and
        // goes on to the claim.
        const Ref<IRewardConfig> config = reward->UntypedConfig().As<IRewardConfig>();
        if (config && config->UntypedContent().Is<IResourceConfig>()) {
            continue;
        }
        // Only a claim that succeeds is listed, so the list can be shorter than the configured
        // rewards.
        if (RewardUtility::TryClaim(reward)) {
            granted.push_back(reward);
        }
    }
}

/// Visits the chapter, and says whether the pass goes on to the next one.
bool WalkChapter(const Ref<SeasonDefinition>& season, const Ref<ISeasonSaveData>& seasonData,
                 const Ref<ChapterDefinition>& chapter) {
    const Ref<ChapterConfig> config = chapter->Config();
    // Tested before any record is made, so a sealed chapter leaves no trace in the save.
    if (IsSealed(config->AvailabilityRequirements())) {
        return false;
    }
    Ref<IChapterSaveData> chapterData;
    if (!seasonData->TryGetChapter(chapter->Key(), chapterData)) {
        seasonData->InitializeChapter(chapter, chapterData);
    }
    // The steps below judge their requirements through this evaluator, so it has to name this
    // chapter before they run. They also run before the levels are looked at, so the chapter in
    // which the pass stops still gets its ranks, tools, decorations and workers.
    SetEvaluator(season->Config(), config);
    InitializeRank(chapter, chapterData);
    InitializeTools(chapter, chapterData);
    InitializeAvailableDecorationCount(chapter, chapterData);
    // The lists are kept, since one pass gathers the workers of several chapters.
    InitializeWorkers(chapter, false);
    // The first level without a record or without stars ends the pass. If A has 3 stars, B has 1
    // and C has no record, C gets its record and the later levels get none.
    for (const Ref<LevelDefinition>& level : Initialized(config->Levels())->Levels()) {
        Ref<IChapterStandardLevelData> levelData;
        if (!chapterData->TryGetLevel(level->Key(), levelData)) {
            // The next level to play.
            chapterData->InitializeLevel(level, levelData);
            return false;
        }
        if (levelData->TotalStars() <= 0) {
            return false;
        }
    }
    // Reached when every level has a star, and also for a chapter without levels.
    return true;
}

} // namespace

void Initialize() {
    // Cleared before the check for a player, so that without one the getters do not show an
    // earlier pass.
    Last().playerLevelUps.clear();
    Last().unlockedWorkers.clear();
    Last().leveledUpWorkers.clear();
    const auto [gameConfig, playerData] = RunningGame::Get();
    if (!playerData) {
        return;
    }
    TryLevelUpPlayer();
    for (const Ref<SeasonDefinition>& season : gameConfig->Content()->Seasons()->Seasons()) {
        Ref<ISeasonSaveData> seasonData;
        // The season's record is made before its first chapter is examined, so it exists even when
        // that chapter is sealed.
        if (!playerData->Progress()->TryGetSeason(season->Key(), seasonData)) {
            playerData->Progress()->InitializeSeason(season, seasonData);
        }
        for (const Ref<ChapterDefinition>& chapter : Initialized(season->Config()->Chapters())->Chapters()) {
            if (!WalkChapter(season, seasonData, chapter)) {
                // Leaves both loops, so no later chapter or season gets a record in this pass.
                return;
            }
        }
    }
}

bool TryLevelUpPlayer() {
    Last().playerLevelUps.clear();
    const auto [gameConfig, playerData] = RunningGame::Get();
    if (!playerData) {
        return false;
    }
    const Ref<GameProgressionConfig> progression = gameConfig->Progression();
    if (playerData->IsMaxLevel(progression)) {
        return false;
    }
    bool leveledUp = false;
    // Each successful LevelUp gains a level, and the loop takes as many as it allows. Going from
    // level 3 to 5 leaves entries for 4 and 5, each with its own rewards.
    while (playerData->LevelUp(progression)) {
        leveledUp = true;
        // The level is read after LevelUp, so it is the one just reached. The entry is made before
        // the rewards are looked up, which keeps a level without rewards in the list.
        RewardList& granted = Last().playerLevelUps[playerData->Level()];
        RewardList rewards;
        if (!progression->TryGetPlayerLevelRewards(playerData->Level(), rewards)) {
            continue;
        }
        for (const Ref<IRewardDefinition>& reward : rewards) {
            if (RewardUtility::TryClaim(reward)) {
                granted.push_back(reward);
            }
        }
    }
    return leveledUp;
}

void SetEvaluator(const Ref<ISeasonConfig>& seasonConfig, const Ref<IChapterConfig>& chapterConfig) {
    // One evaluator is made on first use and then pointed at each chapter in turn.
    if (!Last().evaluator) {
        Last().evaluator = New<ChapterBasedRequirementEvaluator>();
    }
    Last().evaluator->SetSeason(seasonConfig);
    Last().evaluator->SetChapter(chapterConfig);
}

void InitializeRank(const Ref<IChapterDefinition>& chapter, const Ref<IChapterSaveData>& chapterData) {
    const Ref<RankCatalog> ranks = Initialized(chapter->Config()->Ranks());
    if (!ranks) {
        return;
    }
    for (const Ref<RankDefinition>& rank : ranks->Ranks()) {
        // The test for a held rank comes first, so no rank is acquired twice. This step only adds;
        // TakeBackRanksNotGiven is the one that removes.
        if (!chapterData->HasRank(rank->Key()) && IsMet(rank->Config()->Requirements())) {
            chapterData->AcquireRank(rank);
        }
    }
}

void TakeBackRanksNotGiven() {
    const auto [gameConfig, playerData] = RunningGame::Get();
    if (!playerData) {
        return;
    }
    for (const Ref<SeasonDefinition>& season : gameConfig->Content()->Seasons()->Seasons()) {
        Ref<ISeasonSaveData> seasonData;
        // Seasons and chapters without a record are passed over, not created, as there is nothing
        // to take back in them.
        if (!playerData->Progress()->TryGetSeason(season->Key(), seasonData)) {
            continue;
        }
        for (const Ref<ChapterDefinition>& chapter : Initialized(season->Config()->Chapters())->Chapters()) {
            Ref<IChapterSaveData> chapterData;
            if (!seasonData->TryGetChapter(chapter->Key(), chapterData)) {
                continue;
            }
            // This moves the shared evaluator, so a caller that goes on to one of the single steps
            // must set its own chapter again.
            SetEvaluator(season->Config(), chapter->Config());
            const Ref<RankCatalog> ranks = Initialized(chapter->Config()->Ranks());
            // A copy, since taking a record back changes the list.
            for (const Ref<RankSaveData>& record : chapterData->Ranks().ToVector()) {
                Ref<RankDefinition> rank;
                // The order matters: the lookup fills in the rank whose requirements are then
                // judged. With no rank catalog nothing is given, and every unclaimed record goes.
                const bool given =
                    ranks && ranks->TryGetDefinition(record->Key(), rank) && IsMet(rank->Config()->Requirements());
                if (!record->IsClaimed() && !given) {
                    chapterData->RemoveRank(record);
                }
            }
        }
    }
}

void InitializeTools(const Ref<IChapterDefinition>& chapter, const Ref<IChapterSaveData>& chapterData) {
    const Ref<ToolCatalog> tools = Initialized(chapter->Config()->Tools());
    if (!tools) {
        return;
    }
    for (const Ref<IToolDefinition>& tool : tools->Tools()) {
        Ref<IToolSaveData> toolData;
        // A tool that already has a record is left alone, so its level is not reset and its
        // requirements are not judged again.
        if (chapterData->TryGetTool(tool->Key(), toolData) || !IsMet(tool->Config()->AvailabilityRequirements())) {
            continue;
        }
        // The starting level is written only to a record made just now.
        if (chapterData->InitializeTool(tool, toolData) && toolData) {
            toolData->SetLevel(tool->StartingLevel());
        }
    }
}

void InitializeAvailableDecorationCount(const Ref<IChapterDefinition>& chapter,
                                        const Ref<IChapterSaveData>& chapterData) {
    const Ref<DecorationCatalog> decorations = Initialized(chapter->Config()->Decorations());
    if (!decorations) {
        return;
    }
    // Counted from zero each time, so the stored number can fall as well as rise.
    int available = 0;
    for (const Ref<IDecorationDefinition>& decoration : decorations->Decorations()) {
        if (IsMet(decoration->Config()->AvailabilityRequirements())) {
            ++available;
        }
    }
    // An unchanged count is not written again.
    if (available != chapterData->AvailableDecorations()) {
        chapterData->SetAvailableDecorations(available);
    }
}

void InitializeWorkers(const Ref<IChapterDefinition>& chapter, bool clear) {
    // Done before the checks below, so a call with a null chapter and clear set just empties both
    // lists.
    if (clear) {
        Last().unlockedWorkers.clear();
        Last().leveledUpWorkers.clear();
    }
    const Ref<WorkerCatalog> workers = chapter ? Initialized(chapter->Config()->Workers()) : nullptr;
    const auto [gameConfig, playerData] = RunningGame::Get();
    if (!playerData || !workers) {
        return;
    }
    const Ref<GameProgressionConfig> progression = gameConfig->Progression();
    const Ref<IPlayerInventoryData>& inventory = playerData->Inventory();
    for (const Ref<IWorkerDefinition>& worker : workers->Workers()) {
        Ref<IWorkerSaveData> workerData;
        // A record at level 0 counts as not acquired and takes the path for new workers below.
        if (inventory->TryGetWorker(worker->Key(), workerData) && workerData->Level() > 0) {
            if (workerData->IsMaxLevel(progression)) {
                continue;
            }
            bool leveledUp = false;
            while (workerData->LevelUp(progression)) {
                leveledUp = true;
            }
            // Rewards are looked at only when a level was gained here. A worker going from 3 to 5
            // is paid if 5 is its highest level; if that is 8, it is listed with an empty list.
            if (leveledUp) {
                ClaimMaxedWorkerRewards(worker, workerData, false);
            }
            // An owned worker must not reach the acquisition below, which would put it back to its
            // starting level.
            continue;
        }
        if (!IsMet(worker->Config()->AvailabilityRequirements())) {
            continue;
        }
        WorkerDataUtility::TryAcquireWorkerIfNotAcquired(progression, inventory, worker, &IAcquisitionChannel::Default,
                                                         workerData);
        // The inventory decides whether the worker was acquired, since the result of the attempt
        // is not used. A worker gained here gets its starting level now and is first levelled up
        // in a later pass.
        if (WorkerDataUtility::IsWorkerAcquired(inventory, worker)) {
            workerData->SetLevel(worker->StartingLevel());
            Last().unlockedWorkers.push_back(worker);
        }
    }
}

void ClaimMaxedWorkerRewards(const Ref<IWorkerDefinition>& worker, const Ref<IWorkerSaveData>& workerData, bool clear) {
    if (clear) {
        Last().leveledUpWorkers.clear();
    }
    // The entry is made before the level is checked, so the worker is listed even when nothing is
    // granted.
    RewardList& granted = Last().leveledUpWorkers[worker];
    ClaimMaxedRewards(worker->Config()->Rewards(), workerData, granted);
}

void ClaimMaxedPatronRewards(const Ref<IPatronDefinitionBridge>& patron, const Ref<IPatronSaveData>& patronData,
                             bool clear) {
    if (clear) {
        Last().leveledUpPatrons.clear();
    }
    // Patrons have a map of their own, so clearing it leaves the workers' list as it was.
    RewardList& granted = Last().leveledUpPatrons[patron];
    ClaimMaxedRewards(patron->Config()->Rewards(), patronData, granted);
}

void UnlockWorkerAvatars() {
    Last().leveledUpWorkers.clear();
    const auto [gameConfig, playerData] = RunningGame::Get();
    if (!playerData) {
        return;
    }
    // Goes through the game's whole worker catalog and not one chapter's, and needs no evaluator,
    // as no requirement is judged.
    for (const Ref<IWorkerDefinition>& worker : Initialized(gameConfig->Content()->Workers())->Workers()) {
        Ref<IWorkerSaveData> workerData;
        if (playerData->Inventory()->TryGetWorker(worker->Key(), workerData)) {
            // Clearing here would leave only the last worker in the list. Every owned worker gets
            // an entry, even below its highest level.
            ClaimMaxedWorkerRewards(worker, workerData, false);
        }
    }
}

void UnlockPatronAvatars() {
    Last().leveledUpPatrons.clear();
    const auto [gameConfig, playerData] = RunningGame::Get();
    if (!playerData) {
        return;
    }
    for (const Ref<PatronDefinition>& patron : Initialized(gameConfig->Content()->Patrons())->Patrons()) {
        Ref<IPatronSaveData> patronData;
        // Patrons that are not in the inventory are skipped and get no entry.
        if (playerData->Inventory()->TryGetPatron(patron->Key(), patronData)) {
            ClaimMaxedPatronRewards(patron, patronData, false);
        }
    }
}

// This and the getters below return references into the shared results, so a caller that needs a
// list beyond the next pass must copy it.
const OrderedMap<int, RewardList>& PlayerLevelUps() {
    return Last().playerLevelUps;
}

const std::vector<Ref<IWorkerDefinition>>& UnlockedWorkers() {
    return Last().unlockedWorkers;
}

const OrderedMap<Ref<IWorkerDefinition>, RewardList>& LeveledUpWorkers() {
    return Last().leveledUpWorkers;
}

const OrderedMap<Ref<IPatronDefinitionBridge>, RewardList>& LeveledUpPatrons() {
    return Last().leveledUpPatrons;
}

} // namespace Quill::FW2::ProgressDataUtility
