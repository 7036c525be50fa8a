/*
 * Applies a preset save to the active player's save, either by having the controller overwrite it
 * or by merging the preset into it. The merge goes through level, resources, characters, profile
 * items, seasons with their chapters, epics and tutorials. Its helpers share one pattern: look a
 * record up by key, make it from the configuration's definition if it is missing, then raise what
 * lags behind the preset. Quests and epics differ, as their tiers are replaced together. The
 * configuration is passed down because the preset holds only keys, while new records need
 * definitions.
 */
#include "FW2/Core/AppServices/SaveDataPatcher.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Decorations/DecorationCatalog.h"
#include "FW2/Core/Config/Dialogue/StorySceneConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Progression/RankConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Tasks/EpicConfig.h"
#include "FW2/Core/Economy/Tasks/QuestConfig.h"
#include "FW2/Core/Save/CharacterAcquisition.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/PlayerSaveDataPreset.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/ChapterTrackingData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"

namespace Quill::FW2 {

QUILL_REGISTER(SaveDataPatcher, BaseBehaviour);

namespace {

// Calls the setter only when the target is strictly greater: 3 against 5 sets 5, while 5 against 3
// or 5 against 5 writes nothing. Both values share one type, so an int cannot be compared with a
// float by mistake.
template <class T>
void Raise(T current, T target, const auto& set) {
    if (current < target) {
        set(target);
    }
}

/// What was earned of it, spent or not.
int AccumulatedOf(const CountableResourceData& resource) {
    // Only a consumable record tells what was earned apart from what is left; for the other kinds
    // the quantity stands for the total.
    const auto* consumable = dynamic_cast<const ConsumableResourceData*>(&resource);
    return consumable ? consumable->Accumulated() : resource.Quantity();
}

/// Adds to the save's record what its total earned falls short of the preset's, making the record if need be.
void RaiseAccumulated(IHasGameResourceDataCollection& save, const CountableResourceData& preset,
                      const Ref<IResourceDefinition>& definition) {
    // The lookup gives none for a resource that is not carried over, and the preset's entry is
    // then passed by.
    if (!definition) {
        return;
    }
    Ref<CountableResourceData> record;
    // The record is not used below. The step is there so that the save has one before its total is
    // counted and modified.
    if (!save.Resources().TryGetData(preset.Key(), record)) {
        save.TryAddResource(definition, record);
    }
    const int accumulated = save.CountAccumulatedResource(definition);
    // Totals earned are compared, not what is left. With 100 earned and 80 of it spent, a preset
    // of 150 adds 50, not 130, so spending is not refunded.
    if (accumulated < AccumulatedOf(preset)) {
        save.ModifyResource(definition, AccumulatedOf(preset) - accumulated);
    }
}

/// The mana of a chapter, for a preset that names it by its configuration's key.
Ref<IResourceDefinition> FindChapterMana(const IGameConfig& config, const std::string& key) {
    // The first match in the order of seasons, chapters and resources wins. The key compared is
    // that of the resource's configuration, and a resource of another kind with the same key is
    // passed over.
    for (const Ref<SeasonDefinition>& season : config.Content()->Seasons()->Seasons()) {
        for (const Ref<ChapterDefinition>& chapter : season->Config()->Chapters()->Definitions()) {
            for (const Ref<IResourceDefinition>& resource : chapter->Config()->Resources()->Resources()) {
                if (resource.Is<ManaDefinition>() && resource->Config()->Key() == key) {
                    return resource;
                }
            }
        }
    }
    return nullptr;
}

// Decides which resources of the preset's inventory are carried over, and from where their
// definition comes. Player XP and the season coins are matched by key before the catalogue's entry
// is considered, so they win over a listed resource with the same key. A chapter's mana is
// searched for only when the catalogue lists neither a gem nor mana under the key. A listed
// resource of some other kind, party vouchers aside, gives none and is left out.
Ref<IResourceDefinition> PlayerResourceDefinition(const IGameConfig& config, const CountableResourceData& preset) {
    const std::string key = preset.Key();
    const Ref<IResourceDefinition> listed = config.Content()->Resources()->GetResource(key);
    if (key == config.Progression()->PlayerXP()->Key()) {
        return config.Progression()->PlayerXP();
    }
    for (const Ref<SeasonDefinition>& season : config.Content()->Seasons()->Seasons()) {
        // A season may have no coin, so that is asked before its key is read.
        if (season->Config()->Coin() && season->Config()->Coin()->Key() == key) {
            return season->Config()->Coin();
        }
    }
    if (listed.Is<GemDefinition>()) {
        return listed;
    }
    if (listed.Is<ManaDefinition>()) {
        return listed;
    }
    if (const Ref<IResourceDefinition> mana = FindChapterMana(config, key)) {
        return mana;
    }
    if (listed.Is<PartyVoucherDefinition>()) {
        return listed;
    }
    return nullptr;
}

void AppendPlayerResources(const IGameConfig& config, PlayerInventoryData& save, const PlayerInventoryData& preset) {
    for (const Ref<CountableResourceData>& resource : preset.Resources()) {
        RaiseAccumulated(save, *resource, PlayerResourceDefinition(config, *resource));
    }
}

// Acquires the patrons and workers that the save lacks, with the preset's acquisition channel,
// then tops up their tokens or points by the difference in totals earned. Characters that only the
// save has are not touched.
void AppendCharacters(const IGameConfig& config, const Ref<IPlayerInventoryData>& save,
                      const PlayerInventoryData& preset) {
    const Ref<IGameProgressionConfig> progression = config.Progression();
    for (const Ref<PatronSaveData>& patron : preset.Patrons()) {
        const Ref<IPatronDefinitionBridge> definition = config.Content()->Patrons()->GetDefinition(patron->Key());
        Ref<IPatronSaveData> record;
        PatronDataUtility::TryAcquirePatronIfNotAcquired(progression, save, definition, patron->AcquisitionChannel(),
                                                         record);
        Ref<IPatronTokenDefinition> token;
        if (const Ref<IResourceCatalog> resources = definition->Config()->Resources()) {
            // The patron's record does not name its token, so it is found by type among the
            // patron's resources. The loop runs to the end, so the last token listed is the one
            // used.
            for (const Ref<IResourceDefinition>& resource : resources->Resources()) {
                if (const Ref<IPatronTokenDefinition> candidate = resource.As<IPatronTokenDefinition>()) {
                    token = candidate;
                }
            }
        }
        // A record with 30 tokens earned against 45 in the preset is given 15. With no token
        // definition the tokens stay as they are.
        if (record && token && record->TotalAccumulatedTokens() < patron->TotalAccumulatedTokens()) {
            record->ModifyCurrentTokens(token, patron->TotalAccumulatedTokens() - record->TotalAccumulatedTokens());
        }
    }
    for (const Ref<WorkerSaveData>& worker : preset.Workers()) {
        const Ref<IWorkerDefinition> definition = config.Content()->Workers()->GetDefinition(worker->Key());
        Ref<IWorkerSaveData> record;
        WorkerDataUtility::TryAcquireWorkerIfNotAcquired(progression, save, definition, worker->AcquisitionChannel(),
                                                         record);
        // All workers share this one definition, so it needs no search as the patrons' tokens do.
        const Ref<IResourceDefinition> points = progression->WorkerPP();
        const int target = worker->CountAccumulatedResource(points);
        if (record && record->CountAccumulatedResource(points) < target) {
            record->ModifyResource(points, target - record->CountAccumulatedResource(points));
        }
    }
}

// Only ownership is merged. An avatar, badge or title that the save has keeps its record,
// acquisition channel included; a missing one is acquired through the preset's channel.
void AppendProfileItems(const IGameConfig& config, PlayerInventoryData& save, const PlayerInventoryData& preset) {
    for (const Ref<PlayerAvatarData>& avatar : preset.Avatars()) {
        Ref<IPlayerAvatarData> record;
        if (!save.TryGetAvatar(avatar->Key(), record)) {
            save.TryAcquireAvatar(config.Content()->Avatars()->GetDefinition(avatar->Key()),
                                  avatar->AcquisitionChannel(), record);
        }
    }
    for (const Ref<PlayerBadgeData>& badge : preset.Badges()) {
        Ref<IPlayerBadgeData> record;
        if (!save.TryGetBadge(badge->Key(), record)) {
            save.TryAcquireBadge(config.Content()->Badges()->GetDefinition(badge->Key()), badge->AcquisitionChannel(),
                                 record);
        }
    }
    for (const Ref<PlayerTitleData>& title : preset.Titles()) {
        Ref<IPlayerTitleData> record;
        if (!save.TryGetTitle(title->Key(), record)) {
            save.TryAcquireTitle(config.Content()->Titles()->GetDefinition(title->Key()), title->AcquisitionChannel(),
                                 record);
        }
    }
}

/// The preset's tiers replace the save's, flags and all, when the save is behind on the whole.
template <class TTask, class TConfig>
void CopyTiersIfBehind(TTask& save, const TTask& preset, const TConfig& config) {
    // One total decides for all tiers. At 5 against 8 every configured tier of the preset is
    // written, even one in which the save was further on; at 8 against 8 nothing is, even if the
    // flags differ.
    if (save.TotalProgress() >= preset.TotalProgress()) {
        return;
    }
    for (const Ref<ITaskTierData>& tier : preset.Tiers()) {
        Ref<TaskTier> configured;
        // A tier that the configuration does not have is left out, though the total below is still
        // taken over in full.
        if (!config.TryGetTier(tier->Index(), configured)) {
            continue;
        }
        Ref<TaskTierSaveData> record;
        save.InitializeTier(configured, record);
        const Ref<TaskTierSaveData> source = tier.template Cast<TaskTierSaveData>();
        record->SetProgress(source->Progress());
        record->SetIsNew(source->IsNew());
        record->SetIsClaimed(source->IsClaimed());
    }
    // The total is copied, not summed from the tiers, so applying the same preset again finds
    // equal totals and returns at the top.
    save.SetTotalProgress(preset.TotalProgress());
}

void AppendChapterResources(const ChapterConfig& config, ChapterSaveData& save, const ChapterSaveData& preset) {
    for (const Ref<IChapterResourceData>& resource : preset.Resources()) {
        const Ref<IResourceDefinition> definition = config.Resources()->GetResource(resource->Key());
        // Other kinds in a chapter of the preset are not carried over, and no record is made for
        // them.
        const bool counted = definition.Is<FameDefinition>() || definition.Is<KeyDefinition>() ||
                             definition.Is<ManaDefinition>() || definition.Is<AppetizerDefinition>();
        if (!counted) {
            continue;
        }
        Ref<CountableResourceData> record;
        if (!save.Resources().TryGetData(resource->Key(), record)) {
            save.TryAddResource(definition, record);
        }
        // Unlike the player's resources, these are compared by what is held, not by what was
        // earned: 20 held against 50 becomes 50, however much was spent before.
        if (record && record->Quantity() < resource->Quantity()) {
            record->SetQuantity(resource->Quantity());
        }
    }
}

// Each figure is raised by itself, so the result can mix the two saves: progress 0.4 with 7
// decorations against 0.6 with 5 gives 0.6 with 7.
void RaiseChapterProgress(ChapterSaveData& save, const ChapterSaveData& preset) {
    Raise(save.CompletionProgress(), preset.CompletionProgress(), [&](float v) { save.SetCompletionProgress(v); });
    Raise(save.AvailableDecorations(), preset.AvailableDecorations(), [&](int v) { save.SetAvailableDecorations(v); });
    Raise(save.HighestUnlockedLevelLockNumber(), preset.HighestUnlockedLevelLockNumber(),
          [&](int v) { save.SetHighestUnlockedLevelLockNumber(v); });
}

void AppendChapterLevels(const ChapterConfig& config, ChapterSaveData& save, const ChapterSaveData& preset) {
    for (const Ref<ChapterStandardLevelData>& level : preset.Levels()) {
        Ref<IChapterStandardLevelData> record;
        if (!save.TryGetLevel(level->Key(), record)) {
            save.InitializeLevel(config.Levels()->GetDefinition(level->Key()), record);
        }
        // Stars are the only thing taken from the preset's level; a level with 3 in the save and 2
        // in the preset keeps 3.
        Raise(record->TotalStars(), level->TotalStars(), [&](int v) { record->SetTotalStars(v); });
    }
}

void AppendChapterRanks(const ChapterConfig& config, ChapterSaveData& save, const ChapterSaveData& preset) {
    for (const Ref<RankSaveData>& rank : preset.Ranks()) {
        Ref<IRankSaveData> record;
        // The save is searched by rank number, while the configuration is asked by key.
        if (!save.TryGetRank(rank->RankNumber(), record)) {
            save.TryAcquireRank(config.Ranks()->GetDefinition(rank->Key()), record);
        }
        // A claimed rank stays claimed, whatever the preset says.
        if (record && rank->IsClaimed()) {
            record->SetIsClaimed(true);
        }
    }
}

void AppendChapterTools(const ChapterConfig& config, ChapterSaveData& save, const ChapterSaveData& preset) {
    for (const Ref<ToolSaveData>& tool : preset.Tools()) {
        Ref<IToolSaveData> record;
        if (!save.TryGetTool(tool->Key(), record)) {
            save.InitializeTool(config.Tools()->GetDefinition(tool->Key()), record);
        }
        // This follows the setup above, so a tool that was just made is also brought up to the
        // preset's level.
        Raise(record->Level(), tool->Level(), [&](int v) { record->SetLevel(v); });
    }
}

/// A decoration the save has already is left as it is.
void AppendChapterDecorations(const ChapterConfig& config, ChapterSaveData& save, const ChapterSaveData& preset) {
    for (const Ref<DecorationSaveData>& decoration : preset.Decorations()) {
        Ref<IDecorationSaveData> record;
        if (!save.TryGetDecoration(decoration->Key(), record)) {
            save.TryAcquireDecoration(config.Decorations()->GetDefinition(decoration->Key()),
                                      decoration->AcquisitionChannel(), record);
        }
    }
}

void AppendChapterQuests(const ChapterConfig& config, ChapterSaveData& save, const ChapterSaveData& preset) {
    for (const Ref<ChapterQuestSaveData>& quest : preset.Quests()) {
        // Fetched even when the save has the quest, since its configuration's tiers are needed for
        // the copy below.
        const Ref<IQuestDefinition> questDefinition = config.Quests()->GetDefinition(quest->Key());
        Ref<IChapterQuestData> record;
        if (!save.TryGetQuest(quest->Key(), record)) {
            save.InitializeQuest(questDefinition, record);
        }
        CopyTiersIfBehind(*record, *quest, *questDefinition->Config());
    }
}

// Only the presence of a scene is merged: a missing one is set up from its definition, nothing
// more is copied from the preset, and one already there is not changed.
void AppendChapterStoryScenes(const ChapterConfig& config, ChapterSaveData& save, const ChapterSaveData& preset) {
    for (const Ref<ChapterStoryData>& episode : preset.Episodes()) {
        Ref<IChapterStoryData> record;
        if (!save.TryGetStoryScene(episode->Key(), record)) {
            save.InitializeStoryScene(config.Episodes()->GetDefinition(episode->Key()), record);
        }
    }
}

// Each counter ends as the larger of the two, not their sum: 5 stars against 7 gives 7, not 12.
void RaiseChapterCounters(ChapterSaveData& save, const ChapterSaveData& preset) {
    Raise(save.Session()->LastSeenFame(), preset.Session()->LastSeenFame(),
          [&](int v) { save.Session()->SetLastSeenFame(v); });
    Raise(save.TotalStars(), preset.TotalStars(), [&](int v) { save.SetTotalStars(v); });
    Raise(save.Tracking()->LevelsCompleted(), preset.Tracking()->LevelsCompleted(),
          [&](int v) { save.Tracking()->SetLevelsCompleted(v); });
    Raise(save.Tracking()->LevelsPartiallyCompleted(), preset.Tracking()->LevelsPartiallyCompleted(),
          [&](int v) { save.Tracking()->SetLevelsPartiallyCompleted(v); });
}

// The counters come last, so they are compared as the merged levels and other records have left
// them.
void AppendChapter(const ChapterDefinition& definition, ChapterSaveData& save, const ChapterSaveData& preset) {
    const ChapterConfig& config = *definition.Config();
    RaiseChapterProgress(save, preset);
    AppendChapterResources(config, save, preset);
    AppendChapterLevels(config, save, preset);
    AppendChapterRanks(config, save, preset);
    AppendChapterTools(config, save, preset);
    AppendChapterDecorations(config, save, preset);
    AppendChapterQuests(config, save, preset);
    AppendChapterStoryScenes(config, save, preset);
    RaiseChapterCounters(save, preset);
}

// Works from the top down, as a chapter's record is made through its season's record and its
// contents through the chapter's.
void AppendProgress(const IGameConfig& config, PlayerProgressData& save, const PlayerProgressData& preset) {
    for (const Ref<SeasonSaveData>& season : preset.Seasons()) {
        const Ref<ISeasonDefinition> seasonDefinition = config.Content()->Seasons()->GetDefinition(season->Key());
        Ref<ISeasonSaveData> seasonRecord;
        if (!save.TryGetSeason(season->Key(), seasonRecord)) {
            save.InitializeSeason(seasonDefinition, seasonRecord);
        }
        for (const Ref<ChapterSaveData>& chapter : season->Chapters()) {
            Ref<ChapterDefinition> chapterDefinition;
            // A chapter that the season's configuration lacks is skipped before a record is made
            // for it; the season's other chapters still go on.
            if (!seasonDefinition->Config()->TryGetChapter(chapter->Key(), chapterDefinition)) {
                continue;
            }
            Ref<IChapterSaveData> chapterRecord;
            if (!seasonRecord->TryGetChapter(chapter->Key(), chapterRecord)) {
                seasonRecord->InitializeChapter(chapterDefinition, chapterRecord);
            }
            AppendChapter(*chapterDefinition, *chapterRecord, *chapter);
        }
    }
    for (const Ref<EpicSaveData>& epic : preset.Epics()) {
        const Ref<IEpicDefinition> definition = config.Content()->Epics()->GetDefinition(epic->Key());
        Ref<IEpicSaveData> record;
        if (!save.TryGetEpic(epic->Key(), record)) {
            save.InitializeEpic(definition, record);
        }
        // Epics follow the same rule as quests: the tiers change only when the save's total is
        // behind.
        CopyTiersIfBehind(*record, *epic, *definition->Config());
    }
}

} // namespace

void SaveDataPatcher::Describe(TypeBuilder<SaveDataPatcher>& type) {
    type.Field<&SaveDataPatcher::_dataPresetAsset>("dataPresetAsset")
        .Field<&SaveDataPatcher::_onDataAppended>("onDataAppended")
        .Method<&SaveDataPatcher::SetDataPreset>("SetDataPreset")
        .Method<[](SaveDataPatcher& patcher) { patcher.OverwriteActivePlayerDataWithDataPreset(); }>(
            "OverwriteActivePlayerDataWithDataPreset")
        .Method<[](SaveDataPatcher& patcher) { patcher.AppendDataPresetToActivePlayerData(); }>(
            "AppendDataPresetToActivePlayerData");
}

// The callback runs once the overwrite has finished. The appended event is not raised on this
// path.
Task<> SaveDataPatcher::OverwriteActivePlayerDataWithDataPreset(Action<> callback) {
    co_await PlayerDataController::GetInstance()->OverwritePlayerSaveData(_dataPresetAsset, true);
    callback.InvokeIfSet();
}

Task<> SaveDataPatcher::AppendDataPresetToActivePlayerData(Action<> callback) {
    const Ref<IGameConfig> config = GameSessionUtility::GetGameConfig();
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    const Ref<IPlayerSaveData> preset = co_await _dataPresetAsset->CreateAsync();
    // The component may be destroyed while the preset is being made. Nothing has been merged by
    // then, and neither the callback nor the event follows.
    if (!IsAlive()) {
        co_return;
    }
    // There is no wait from here to the end, so the merge runs in one go and no frame sees it half
    // done.
    Raise(save->Level(), preset->Level(), [&](int v) { save->SetLevel(v); });
    AppendPlayerResources(*config, *save->Inventory(), *preset->Inventory());
    AppendCharacters(*config, save->Inventory(), *preset->Inventory());
    AppendProfileItems(*config, *save->Inventory(), *preset->Inventory());
    AppendProgress(*config, *save->Progress(), *preset->Progress());
    // Tutorials are only added; those that the save alone has completed stay completed.
    for (const std::string& tutorial : preset->Onboarding()->CompletedTutorials()) {
        save->Onboarding()->TryCompleteTutorial(tutorial);
    }
    // Both notices come after the whole merge, the caller's callback before the scene's event.
    callback.InvokeIfSet();
    _onDataAppended.Raise();
}

} // namespace Quill::FW2
