/*
 * Turns the previous version's save into a new save record in two separate steps. Loading reads
 * the file, repairs its root, probes its counters and raises the loaded or the failed event.
 * Migrating works from a LegacyPlayerSaveDataSummary, not from the loaded save, and fills the
 * record with identity, gems, characters, optional level progress and the ad setting. The Invoke
 * methods start these tasks without waiting and keep the results in members, so the summary and
 * the level choice must be stored before a migration is invoked.
 */
#include "FW2/Migration/PlayerSaveDataMigrator.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LockConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Data/AcquisitionChannel.h"
#include "FW2/Core/Save/CharacterAcquisition.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/Player/PlayerAdModuleSaveData.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Legacy/PlayerSaveData.h"
#include "FW2/Legacy/ResourcesSaveData.h"
#include "FW2/Migration/LegacyLevelTransfer.h"
#include "FW2/Migration/LegacyPlayerSaveDataSummary.h"
#include "Trellis/IO/DiskUtility.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(PlayerSaveDataMigrator, BaseBehaviour);

namespace {

// Points at a shared constant, so callers must not delete it. Everything acquired in this
// migration is marked with this channel.
const IAcquisitionChannel* MigrationChannel() {
    return &Constants::AcquisitionChannel::Migration;
}

// An empty text counts as blank, because all_of is true for an empty range. The letter is taken as
// unsigned char since isspace is undefined for negative values, which bytes of UTF-8 names can be
// where char is signed.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char letter) { return std::isspace(letter); });
}

// Prefers the player data controller, so that the record starts out as that controller makes new
// ones. Without a controller instance it falls back to a plain record.
Task<Ref<IPlayerSaveData>> CreateRecordAsync() {
    Ref<PlayerDataController> players;
    if (PlayerDataController::TryGetInstance(players)) {
        co_return co_await players->CreateNewPlayerSaveData();
    }
    co_return New<IPlayerSaveData>();
}

/// Skins that the content hands out by itself are left to it.
template <class Record, class SkinConfig>
void AcquireSkins(const Ref<Record>& record, const std::vector<Ref<SkinConfig>>& skins) {
    for (const Ref<SkinConfig>& skin : skins) {
        Ref<ISkinData> acquired;
        if (!skin->AutoAcquire()) {
            record->TryAcquireSkin(skin->Key(), MigrationChannel(), acquired);
        }
    }
}

// The two flags of a patron are independent: it can come over without its skins, and its skins can
// come over without the patron itself.
void MigratePatrons(const Ref<IGameConfig>& gameConfig, const LegacyInventorySummary& inventory,
                    const Ref<IPlayerInventoryData>& playerInventory) {
    for (const Ref<LegacyPatronInfo>& info : inventory.Patrons()) {
        const Ref<IPatronDefinitionBridge>& definition = info->PatronDefinition();
        Ref<IPatronSaveData> patron;
        if (info->Migrate()) {
            PatronDataUtility::TryAcquirePatronIfNotAcquired(gameConfig->Progression(), playerInventory, definition,
                                                             MigrationChannel(), patron);
        }
        if (!info->MigrateSkins()) {
            continue;
        }
        // Skins are stored in the patron's record, so one must exist even for a patron that does
        // not come over. It is created as unacquired, and this has to follow the acquisition
        // above, whose record is then left as it is.
        PatronDataUtility::TryInitializePatronAsUnacquiredIfNotExists(gameConfig->Progression(), playerInventory,
                                                                      definition, patron);
        // Fetches the record by key whichever of the two calls above created it, or if it was
        // there before. If there is still none, the skins are skipped.
        if (playerInventory->TryGetPatron(definition->Key(), patron)) {
            AcquireSkins(patron, info->Skins());
        }
    }
}

/// Workers themselves stay to be hired: only their skins come over.
void MigrateWorkers(const Ref<IGameConfig>& gameConfig, const LegacyInventorySummary& inventory,
                    const Ref<IPlayerInventoryData>& playerInventory) {
    for (const Ref<LegacyWorkerInfo>& info : inventory.Workers()) {
        if (!info->MigrateSkins()) {
            continue;
        }
        const Ref<IWorkerDefinition>& definition = info->WorkerDefinition();
        Ref<IWorkerSaveData> worker;
        // Gives the skins a record to be stored in without hiring the worker. A record that
        // already exists is kept.
        WorkerDataUtility::TryInitializeWorkerAsUnacquiredIfNotExists(gameConfig->Progression(), playerInventory,
                                                                      definition, worker);
        if (playerInventory->TryGetWorker(definition->Key(), worker)) {
            AcquireSkins(worker, info->Skins());
        }
    }
}

void MigrateAvatars(const LegacyInventorySummary& inventory, const Ref<IPlayerInventoryData>& playerInventory) {
    for (const Ref<LegacyAvatarInfo>& info : inventory.Avatars()) {
        if (info->Migrate()) {
            playerInventory->AcquireAvatar(info->AvatarDefinition(), MigrationChannel());
        }
    }
}

/// Marks levels 1 to `count` of the chapter as won with every star. The lock of the highest locked level among them
/// decides how far the chapter is open.
void TransferLevels(const ChapterConfig& chapterConfig, int count, const Ref<IChapterSaveData>& chapter) {
    const Ref<ChapterLevelCatalog> levels = chapterConfig.Levels();
    const Ref<LockCatalog> locks = chapterConfig.LevelLocks();
    for (int number = 1; number <= count; ++number) {
        Ref<LevelDefinition> level;
        // A number that the catalog does not know is skipped and does not end the loop, so levels
        // after a gap are still transferred.
        if (!levels->TryGetLevel(number, level)) {
            continue;
        }
        Ref<IChapterStandardLevelData> levelData;
        // Level data that the chapter already has is reused; otherwise it is initialized first,
        // since the stars need a place to go.
        if (!chapter->TryGetLevel(level->Key(), levelData)) {
            chapter->InitializeLevel(level, levelData);
        }
        levelData->SetTotalStars(3);
        const Ref<IChapterStandardLevelDefinition> standard = level.As<IChapterStandardLevelDefinition>();
        Ref<LockDefinition> lock;
        // Numbers rise through the loop and each lock found overwrites the one before, so the last
        // one stands. With count 12 and locks 1 and 2 on levels 5 and 10, the chapter ends at lock
        // 2; with count 7 it ends at lock 1. Levels without a lock change nothing.
        if (standard && !standard->LockKey().empty() && locks && locks->TryGetLock(standard->LockKey(), lock)) {
            chapter->SetHighestUnlockedLevelLockNumber(lock->LockNumber());
        }
    }
}

// Seasons and chapters are looked up before they are initialized, so several legacy venues can
// lead into the same season or chapter without resetting it.
void MigrateVenue(const LegacyVenueInfo& venue, const Ref<IPlayerProgressData>& progress) {
    const Ref<IChapterDefinition>& chapterDefinition = venue.ChapterDefinition();
    const Ref<ChapterConfig> chapterConfig = chapterDefinition ? chapterDefinition->Config() : nullptr;
    const Ref<ChapterLevelCatalog> levels = chapterConfig ? chapterConfig->Levels() : nullptr;
    // A venue without a chapter, configuration or level catalog gets 0 here. The minimum below is
    // then at most 0, and no level is transferred. With 30 levels in the catalog and a transferred
    // count of 34, the count becomes 30.
    const int newLevelCount = levels ? Count(levels->Levels()) : 0;
    // Levels past the catalog have no definition, so the count stops there.
    const int count = std::min(
        LegacyLevelTransfer::TransferredLevelCount(venue.HighestLevelCompleted(), newLevelCount, venue.TotalLevels()),
        newLevelCount);
    // A chapter is stored inside its season, so without a season there is nowhere to put any
    // progress.
    if (!venue.SeasonDefinition()) {
        return;
    }
    Ref<ISeasonSaveData> season;
    if (!progress->TryGetSeason(venue.SeasonDefinition()->Key(), season)) {
        progress->InitializeSeason(venue.SeasonDefinition(), season);
    }
    // The season initialized above stays in the record even when the venue names no chapter.
    if (!chapterDefinition) {
        return;
    }
    Ref<IChapterSaveData> chapter;
    if (!season->TryGetChapter(chapterDefinition->Key(), chapter)) {
        season->InitializeChapter(chapterDefinition, chapter);
    }
    if (levels && count >= 1) {
        TransferLevels(*chapterConfig, count, chapter);
    }
}

} // namespace

void PlayerSaveDataMigrator::Describe(TypeBuilder<PlayerSaveDataMigrator>& type) {
    type.Field<&PlayerSaveDataMigrator::_legacyPlayerDataLoader>("legacyPlayerDataLoader")
        .Field<&PlayerSaveDataMigrator::_legacyPlayerDataDirectoryType>("legacyPlayerDataDirectoryType")
        .Field<&PlayerSaveDataMigrator::_legacyPlayerDataPath>("legacyPlayerDataPath")
        .Field<&PlayerSaveDataMigrator::_onLegacyPlayerSaveDataLoaded>("onLegacyPlayerSaveDataLoaded")
        .Field<&PlayerSaveDataMigrator::_onLegacyPlayerSaveDataLoadFailed>("onLegacyPlayerSaveDataLoadFailed")
        .Field<&PlayerSaveDataMigrator::_onLegacyPlayerSaveDataMigrated>("onLegacyPlayerSaveDataMigrated")
        .Method<&PlayerSaveDataMigrator::InvokeLoadLegacyPlayerDataAsync>("InvokeLoadLegacyPlayerDataAsync")
        .Method<&PlayerSaveDataMigrator::ToggleSkipLevelDataMigration>("ToggleSkipLevelDataMigration")
        .Method<&PlayerSaveDataMigrator::StorePlayerSaveDataSummary>("StorePlayerSaveDataSummary")
        .Method<&PlayerSaveDataMigrator::InvokeMigrateLegacyPlayerDataAsync>("InvokeMigrateLegacyPlayerDataAsync");
}

// A successful read is not final: the root must also pass TryRepairAndReadCounters, or the result
// is turned into a failure before any event is raised. Listeners therefore never receive a save
// whose counters failed to read.
Task<LoadFileResultOf<Legacy::PlayerSaveData>> PlayerSaveDataMigrator::LoadLegacyPlayerDataAsync() {
    const std::string path = DiskUtility::CombinePath(_legacyPlayerDataDirectoryType, _legacyPlayerDataPath);
    LoadFileResultOf<Legacy::PlayerSaveData> result =
        co_await _legacyPlayerDataLoader->LoadFileAsync<Legacy::PlayerSaveData>(path);
    if (result.Success() && !TryRepairAndReadCounters(*result.Data())) {
        // A file whose counters cannot be read is one that cannot be read: the player hears so, as of any other.
        result.SetSerializationError();
        // Drops the data along with the success, so that a caller cannot pick up a half-repaired
        // root from a failed result.
        result.SetData({});
    }
    if (result.Success()) {
        _onLegacyPlayerSaveDataLoaded.Raise(result.Data());
    } else {
        _onLegacyPlayerSaveDataLoadFailed.Raise(result.ResultCode);
    }
    co_return result;
}

bool PlayerSaveDataMigrator::TryRepairAndReadCounters(Legacy::PlayerSaveData& root) {
    try {
        // The reader leaves the root's own repairs out: without them an older file lacks the members added since,
        // and the coins it kept in its old field would be lost to the summary.
        root.SaveDataLoaded();
        // What the summary reads of the counters, which the previous version may have kept scrambled.
        if (const Ref<Legacy::ResourcesSaveData>& resources = root.Resources()) {
            // The sum is thrown away. The reads are made for the errors they can throw, so that
            // these surface here and not later, while the summary is being made. A save without
            // resources skips them and passes.
            static_cast<void>(resources->Premium() + resources->ContinentCoins(0) + resources->PrestigeMedals() +
                              resources->EventTickets());
        }
        return true;
    } catch (const NotSupportedError&) {
        return false;
    } catch (const FormatError&) {
        // A stored value that names nothing, such as a level-info key past the list: the file does not read.
        return false;
    }
}

// The task is not awaited, so the outcome reaches others through the events and
// LegacyPlayerSaveData().
void PlayerSaveDataMigrator::InvokeLoadLegacyPlayerDataAsync() {
    LoadAndKeepAsync();
}

Task<> PlayerSaveDataMigrator::LoadAndKeepAsync() {
    const LoadFileResultOf<Legacy::PlayerSaveData> result = co_await LoadLegacyPlayerDataAsync();
    if (result.Success()) {
        // Set after the loaded event was raised, so listeners must use the event's value and not
        // this member. A failed load leaves the previously kept save in place.
        _legacyPlayerSaveData = result.Data();
    }
}

// Takes the summary by value, so it stays alive across the wait even if another one is stored
// meanwhile. The level choice, in contrast, is read from the member after the wait.
Task<Ref<IPlayerSaveData>>
PlayerSaveDataMigrator::MigrateLegacyPlayerDataAsync(Ref<LegacyPlayerSaveDataSummary> summary) {
    const Ref<IPlayerSaveData> record = co_await CreateRecordAsync();
    const Ref<LegacyPlayerInfoSummary>& info = summary->PlayerInfo();
    if (!IsBlank(info->PlayerId())) {
        // The prefix keeps a migrated id apart from the legacy one: abc becomes ~abc. A blank id
        // leaves the id that the new record came with.
        record->SetPlayerId("~" + info->PlayerId());
    }
    if (!IsBlank(info->PlayerName())) {
        record->Profile()->SetNickname(info->PlayerName());
    }
    Ref<IGameConfig> gameConfig;
    // Everything below needs the configuration, so the record is returned early with its remaining
    // contents as created.
    if (!GameSessionUtility::GetAndInitialize(gameConfig)) {
        co_return record;
    }
    const Ref<IPlayerInventoryData>& inventory = record->Inventory();
    inventory->ModifyResource(gameConfig->Content()->UniversalGem(), summary->Resources()->TotalGems());
    MigratePatrons(gameConfig, *summary->Inventory(), inventory);
    MigrateWorkers(gameConfig, *summary->Inventory(), inventory);
    MigrateAvatars(*summary->Inventory(), inventory);
    // When levels are not wanted, venues are skipped entirely, so they create no seasons or
    // chapters either.
    if (_migrateLevelData) {
        for (const Ref<LegacyVenueInfo>& venue : summary->Progress()->Venues()) {
            MigrateVenue(*venue, record->Progress());
        }
    }
    // Written in both cases: a weight of 0 sets false, and 1 or more sets true.
    record->AdModule()->SetDisableForcedAds(info->InAppWeight() >= 1);
    // Raised once the record is completely filled, but before MigrateAndKeepAsync stores it in
    // _newPlayerSaveData.
    _onLegacyPlayerSaveDataMigrated.Raise(record);
    co_return record;
}

void PlayerSaveDataMigrator::InvokeMigrateLegacyPlayerDataAsync() {
    MigrateAndKeepAsync();
}

Task<> PlayerSaveDataMigrator::MigrateAndKeepAsync() {
    // Uses the summary from StorePlayerSaveDataSummary, which must have been called by now.
    _newPlayerSaveData = co_await MigrateLegacyPlayerDataAsync(_summary);
}

} // namespace Quill::FW2
