/*
 * Gets the configuration and the save from their controllers, then walks down from season to
 * chapter with the same keys on either side: definitions come from the configuration, records from
 * the save. The getters for the last visited place only look up, while the initialising calls for
 * seasons and chapters add missing records. These lookups clear their results first, so a failed
 * one leaves nothing from an earlier call behind. A missing controller is an exception for the
 * lookups and a plain negative answer or no effect for the saving calls.
 */
#include "FW2/Core/AppServices/GameSessionUtility.h"

#include "FW2/Core/AppServices/GameData/GameDataService.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Decorations/DecorationCatalog.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Save/Player/PlayerSessionData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"

namespace Quill::FW2 {

namespace {

// Serves both the season configuration and the player's progress. An empty key stands for no visit
// yet and gives season 1; a key that is set but unknown gives false and does not fall back to the
// first.
template <class Seasons, class Season>
bool TryGetSeasonOrFirst(Seasons& seasons, const std::string& key, Ref<Season>& season) {
    return key.empty() ? seasons.TryGetSeason(1, season) : seasons.TryGetSeason(key, season);
}

// The same rule for chapters, applied within the season already found: an empty chapter key gives
// chapter 1 of that season, whichever season it is.
template <class Chapters, class Chapter>
bool TryGetChapterOrFirst(Chapters& chapters, const std::string& key, Ref<Chapter>& chapter) {
    return key.empty() ? chapters.TryGetChapter(1, chapter) : chapters.TryGetChapter(key, chapter);
}

} // namespace

Ref<IGameConfig> GameSessionUtility::GetGameConfig() {
    const Ref<GameDataController> controller = GameDataController::GetInstance();
    if (!controller) {
        throw InvalidOperationError("No game config available.");
    }
    // Can still throw the same type of error while the service is registered but not initialised,
    // so one catch covers both cases.
    return controller->GameConfig();
}

Ref<IPlayerSaveData> GameSessionUtility::GetPlayerSaveData() {
    const Ref<PlayerDataController> controller = PlayerDataController::GetInstance();
    if (!controller) {
        throw InvalidOperationError("No player save data available.");
    }
    return controller->PlayerSaveData();
}

bool GameSessionUtility::GetAndInitialize(Ref<IGameConfig>& gameConfig) {
    gameConfig = GetGameConfig();
    // The configuration is shared by all callers, so only the first one to find it uninitialised
    // does the work.
    if (!gameConfig->IsInitialized()) {
        gameConfig->Initialize();
    }
    // Failure leaves this overload as an exception, so its result is never false. The overload
    // below returns false for an absent save, and by then has already filled in the configuration.
    return true;
}

bool GameSessionUtility::GetAndInitialize(Ref<IGameConfig>& gameConfig, Ref<IPlayerSaveData>& playerData) {
    GetAndInitialize(gameConfig);
    playerData = GetPlayerSaveData();
    return static_cast<bool>(playerData);
}

bool GameSessionUtility::GetLastVisitedSeasonDefinition(Ref<ISeasonDefinition>& season) {
    season = nullptr;
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    // The order of the operands matters: without a save the first one is false, and the session is
    // not touched.
    return GetAndInitialize(gameConfig, playerData) &&
           TryGetSeasonOrFirst(*gameConfig->Content()->Seasons(), playerData->Session()->LastVisitedSeason(), season);
}

bool GameSessionUtility::GetLastVisitedSeasonData(Ref<ISeasonSaveData>& season) {
    season = nullptr;
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    // Searches the player's records, so it can fail where the definition is found: a season that
    // exists in the configuration may have no record in this save yet.
    return GetAndInitialize(gameConfig, playerData) &&
           TryGetSeasonOrFirst(*playerData->Progress(), playerData->Session()->LastVisitedSeason(), season);
}

bool GameSessionUtility::GetLastVisitedChapterDefinition(Ref<IChapterDefinition>& chapter) {
    chapter = nullptr;
    Ref<ISeasonDefinition> season;
    // The save is fetched again because the season lookup does not hand it out. It is reached only
    // after that lookup succeeded, which required a save.
    return GetLastVisitedSeasonDefinition(season) &&
           TryGetChapterOrFirst(*season->Config(), GetPlayerSaveData()->Session()->LastVisitedChapter(), chapter);
}

bool GameSessionUtility::GetLastVisitedChapterData(Ref<IChapterSaveData>& chapter) {
    chapter = nullptr;
    Ref<ISeasonSaveData> season;
    return GetLastVisitedSeasonData(season) &&
           TryGetChapterOrFirst(*season, GetPlayerSaveData()->Session()->LastVisitedChapter(), chapter);
}

void GameSessionUtility::SetLastVisitedSeasonChapter(const std::string& seasonKey, const std::string& chapterKey) {
    const Ref<IPlayerSessionData> session = GetPlayerSaveData()->Session();
    // The two keys belong together, as the getters look for the chapter key inside the season
    // named by the season key. Changing just one could point to a chapter that the season does not
    // have.
    session->SetLastVisitedSeason(seasonKey);
    session->SetLastVisitedChapter(chapterKey);
}

bool GameSessionUtility::GetAndInitializeSeason(const std::string& seasonKey, Ref<ISeasonDefinition>& season,
                                                Ref<ISeasonSaveData>& seasonData) {
    season = nullptr;
    seasonData = nullptr;
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    // An unknown season key leaves here, before any record is made, so the save gains no season
    // that the configuration lacks.
    if (!GetAndInitialize(gameConfig, playerData) ||
        !gameConfig->Content()->Seasons()->TryGetSeason(seasonKey, season)) {
        return false;
    }
    // Progress that exists is handed out as it is; only a failed lookup leads to a new record.
    if (!playerData->Progress()->TryGetSeason(seasonKey, seasonData)) {
        playerData->Progress()->InitializeSeason(season, seasonData);
    }
    return true;
}

void GameSessionUtility::GetAndInitializeChapter(const std::string& seasonKey, const std::string& chapterKey,
                                                 Ref<IChapterDefinition>& chapter, Ref<IChapterSaveData>& chapterData) {
    chapter = nullptr;
    chapterData = nullptr;
    Ref<ISeasonDefinition> season;
    Ref<ISeasonSaveData> seasonData;
    // With a valid season and an unknown chapter key, the season's record may already have been
    // created when this returns.
    if (!GetAndInitializeSeason(seasonKey, season, seasonData) ||
        !season->Config()->TryGetChapter(chapterKey, chapter)) {
        return;
    }
    if (!seasonData->TryGetChapter(chapterKey, chapterData)) {
        seasonData->InitializeChapter(chapter, chapterData);
    }
}

GameSessionUtility::SeasonAndChapter
GameSessionUtility::GetAndInitializeSeasonAndChapter(const std::string& seasonKey, const std::string& chapterKey) {
    SeasonAndChapter found;
    // The result is not needed, since failure shows as empty members. A valid season with a wrong
    // chapter key fills the first two and leaves the chapter's two empty. The second call looks
    // the season up again and finds the record made here.
    GetAndInitializeSeason(seasonKey, found.season, found.seasonData);
    GetAndInitializeChapter(seasonKey, chapterKey, found.chapter, found.chapterData);
    return found;
}

Ref<IDecorationCatalog> GameSessionUtility::GetActiveDecorationCatalog() {
    Ref<IChapterDefinition> chapter;
    return GetLastVisitedChapterDefinition(chapter) ? chapter->Config()->Decorations() : nullptr;
}

bool GameSessionUtility::TryGetDecorationDataForActiveChapter(const Ref<IDecorationDefinition>& definition,
                                                              Ref<IDecorationSaveData>& data) {
    data = nullptr;
    Ref<IChapterSaveData> chapter;
    // False has two causes: the chapter has no record yet, or its record lacks this decoration.
    // The definition must be given, as its key is read unchecked.
    return GetLastVisitedChapterData(chapter) && chapter->TryGetDecoration(definition->Key(), data);
}

Task<bool> GameSessionUtility::SaveToDiskAsync(const Ref<IPlayerDataSaveContext>& context) {
    const Ref<PlayerDataController> controller = PlayerDataController::GetInstance();
    // Without a running service the task is already complete with false, so a caller may await it
    // or drop it in either case.
    return controller ? controller->SaveToDiskAsync(context) : CompletedTask(false);
}

void GameSessionUtility::SuspendSaving(bool enabled) {
    // Without a service the request has no effect and is not remembered for one that starts later;
    // the status below is then false.
    if (const Ref<PlayerDataController> controller = PlayerDataController::GetInstance()) {
        controller->SuspendSaving(enabled);
    }
}

bool GameSessionUtility::GetSavingSuspendedStatus() {
    const Ref<PlayerDataController> controller = PlayerDataController::GetInstance();
    return controller && controller->GetSavingSuspendedStatus();
}

} // namespace Quill::FW2
