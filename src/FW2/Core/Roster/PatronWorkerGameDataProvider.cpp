/*
 * Gives the patron and worker screens one place to read config and save data from. The first query
 * made through InitializeIfNeeded walks the seasons up to the player's furthest chapter and
 * collects the playable workers; later queries reuse that list. Catalogs are fetched from the game
 * config on first use and kept. SetSeasonChapter is the method that writes: it moves the last
 * visited place and sets up save data for it, and LoadShopUpgradeUI later reads that place back.
 */
#include "FW2/Core/Roster/PatronWorkerGameDataProvider.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Roster/List/PatronWorkerUI.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeUISceneController.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(PatronWorkerGameDataProvider, Component);

namespace {

/// The first chapter, the only one from which the base workers join.
constexpr std::string_view FirstChapterKey = "c01";

} // namespace

void PatronWorkerGameDataProvider::Describe(TypeBuilder<PatronWorkerGameDataProvider>& type) {
    type.Field<&PatronWorkerGameDataProvider::_baseWorkerKeys>("baseWorkerKeys")
        .Method<&PatronWorkerGameDataProvider::SetSeasonChapter>("SetSeasonChapter")
        .Method<&PatronWorkerGameDataProvider::LoadShopUpgradeUI>("LoadShopUpgradeUI");
}

// Opens the shop upgrades of the last visited chapter. The save data supplies the season and
// chapter keys, and the catalog turns them into the definitions that the scene options need; if
// any of these four lookups fails, nothing opens and the roster stays.
void PatronWorkerGameDataProvider::LoadShopUpgradeUI() {
    InitializeIfNeeded();
    Ref<ISeasonSaveData> seasonData;
    Ref<IChapterSaveData> chapterData;
    if (!GameSessionUtility::GetLastVisitedSeasonData(seasonData) ||
        !GameSessionUtility::GetLastVisitedChapterData(chapterData)) {
        return;
    }
    Ref<ISeasonDefinition> season;
    Ref<ChapterDefinition> chapter;
    if (!SeasonCatalog()->TryGetSeason(seasonData->Key(), season) ||
        !season->Config()->TryGetChapter(chapterData->Key(), chapter)) {
        return;
    }
    const Ref<ShopUpgradeUISceneOptions> options = New<ShopUpgradeUISceneOptions>(season, chapter);
    // The shop opens for this chapter without its unlock requirements being applied.
    options->SetBypassUnlockRequirements(true);
    ShopUpgradeUISceneController::LoadShopUpgradeUISceneAsActive(options);
    const Handle<SceneObject> parent = GetObject()->Parent();
    // The roster is looked for on the parent object and closed only after the shop scene has been
    // requested. Without such a parent the shop still opens.
    if (const Handle<PatronWorkerUI> roster = parent ? parent->GetComponent<PatronWorkerUI>() : nullptr) {
        roster->DoClosePatronWorkerUI();
    }
}

// Ember is the first chapter's own worker; a scene names the others of the base set.
PatronWorkerGameDataProvider::PatronWorkerGameDataProvider() : _baseWorkerKeys{"ember", "bram", "wisp"} {}

PatronWorkerGameDataProvider::~PatronWorkerGameDataProvider() = default;

const Ref<IPlayerSaveData>& PatronWorkerGameDataProvider::PlayerSaveData() {
    return _session.PlayerSaveData();
}

const Ref<IGameConfig>& PatronWorkerGameDataProvider::GameConfig() {
    return _session.GameConfig();
}

const Ref<IPatronCatalogBridge>& PatronWorkerGameDataProvider::PatronCatalog() {
    // Looked up on first use and then kept; a null result is not kept, so the next call asks
    // again. The session's game config has to be there by then. The season, worker and progression
    // accessors below work the same way.
    if (!_patronCatalog) {
        _patronCatalog = GameConfig()->Content()->Patrons();
    }
    return _patronCatalog;
}

const Ref<ISeasonCatalog>& PatronWorkerGameDataProvider::SeasonCatalog() {
    if (!_seasonCatalog) {
        _seasonCatalog = GameConfig()->Content()->Seasons();
    }
    return _seasonCatalog;
}

const Ref<IWorkerCatalog>& PatronWorkerGameDataProvider::WorkerCatalog() {
    if (!_workerCatalog) {
        _workerCatalog = GameConfig()->Content()->Workers();
    }
    return _workerCatalog;
}

const Ref<FW2::GameProgressionConfig>& PatronWorkerGameDataProvider::GameProgressionConfig() {
    if (!_gameProgressionConfig) {
        _gameProgressionConfig = GameConfig()->Progression();
    }
    return _gameProgressionConfig;
}

void PatronWorkerGameDataProvider::Initialize() {
    // Set first, so that a walk that fails part of the way is not retried on every call.
    _isInitialized = true;
    const Ref<IPlayerProgressData>& progress = PlayerSaveData()->Progress();
    const Ref<ISeasonDefinition> lastSeason = SeasonCatalog()->GetSeason(progress->LastUnlockedSeason());
    const Ref<ISeasonSaveData> lastSeasonData = progress->GetSeason(progress->LastUnlockedSeason());
    // Null when the season, its save data or the chapter cannot be found, which the loops below
    // read as a new game.
    const Ref<IChapterDefinition> lastChapter =
        lastSeason && lastSeasonData ? lastSeason->Config()->GetChapter(lastSeasonData->LastUnlockedChapter())
                                     : nullptr;
    // A player whose progress names no chapter yet, as in a new game, has reached the first one only.
    for (const Ref<ISeasonDefinition>& season : SeasonCatalog()->Seasons()) {
        for (const Ref<IChapterDefinition>& chapter : season->Config()->Chapters()->Chapters()) {
            // Workers are added before the test for the last chapter, so the chapter the player
            // has reached counts too.
            AppendChapterWorkers(chapter);
            // This leaves only the current season's chapters; the test after the loop ends the
            // walk over the seasons. If the player has reached the second chapter of season two,
            // the walk takes all of season one and then two chapters. With no last chapter both
            // loops stop after their first round.
            if (!lastChapter || chapter == lastChapter) {
                break;
            }
        }
        if (!lastChapter || season == lastSeason) {
            break;
        }
    }
    if (!GameConfig()->IsInitialized()) {
        GameConfig()->Initialize();
    }
}

void PatronWorkerGameDataProvider::AppendChapterWorkers(const Ref<IChapterDefinition>& chapter) {
    const bool isFirstChapter = chapter->Key() == FirstChapterKey;
    for (const Ref<IWorkerDefinition>& worker : chapter->Config()->Workers()->Workers()) {
        // A base worker such as "bram" is added from "c01" and passed over when a later chapter
        // lists the same key. A worker outside the base set is added from whichever chapter lists
        // it.
        if (isFirstChapter || !IsBaseWorker(worker->Key())) {
            _playableWorkers.push_back(worker);
        }
    }
}

bool PatronWorkerGameDataProvider::IsBaseWorker(const std::string& workerKey) const {
    return std::ranges::find(_baseWorkerKeys, workerKey) != _baseWorkerKeys.end();
}

void PatronWorkerGameDataProvider::InitializeIfNeeded() {
    // Initialize appends to the worker list without clearing it, so this guard also keeps workers
    // from being listed twice.
    if (!_isInitialized) {
        Initialize();
    }
}

const std::vector<Ref<IWorkerDefinition>>& PatronWorkerGameDataProvider::GetPlayableWorkers() {
    InitializeIfNeeded();
    return _playableWorkers;
}

int PatronWorkerGameDataProvider::GetTokensToNextAtLevel(int currentLevel) {
    InitializeIfNeeded();
    int tokens = 0;
    const Ref<FW2::GameProgressionConfig>& progression = GameProgressionConfig();
    // Costs are stored under the level to be reached, so level 4 asks for the entry of level 5.
    // UnknownLevelCost comes back when there is no such entry, as can happen past the last level.
    return progression && progression->TryGetRequiredPatronTokens(currentLevel + 1, tokens) ? tokens : UnknownLevelCost;
}

int PatronWorkerGameDataProvider::GetCoinsToNextLevel(int currentLevel) {
    InitializeIfNeeded();
    int coins = 0;
    const Ref<FW2::GameProgressionConfig>& progression = GameProgressionConfig();
    // Uses the same shift by one level as the token cost above.
    return progression && progression->TryGetCoinCost(currentLevel + 1, coins) ? coins : UnknownLevelCost;
}

Ref<IChapterCatalog> PatronWorkerGameDataProvider::GetChapterCatalogFromSeason(int seasonNumber) {
    InitializeIfNeeded();
    Ref<ISeasonDefinition> season;
    if (!SeasonCatalog()->TryGetSeason(seasonNumber, season)) {
        // An unknown season gives an empty catalog instead of null, so callers can go through the
        // chapters without a test.
        return New<ChapterCatalog>();
    }
    return season->Config()->Chapters();
}

bool PatronWorkerGameDataProvider::GetPatronFromCatalog(std::string_view patronKey,
                                                        Ref<IPatronDefinitionBridge>& patron) {
    InitializeIfNeeded();
    return PatronCatalog()->TryGetPatron(patronKey, patron);
}

bool PatronWorkerGameDataProvider::GetWorkerFromCatalog(std::string_view workerKey, Ref<IWorkerDefinition>& worker) {
    InitializeIfNeeded();
    return WorkerCatalog()->TryGetWorker(workerKey, worker);
}

Ref<IPatronSaveData> PatronWorkerGameDataProvider::GetPatronFromSaveData(std::string_view patronKey) {
    InitializeIfNeeded();
    return PlayerSaveData()->Inventory()->GetPatron(patronKey);
}

Ref<IWorkerSaveData> PatronWorkerGameDataProvider::GetWorkerFromSaveData(std::string_view workerKey) {
    InitializeIfNeeded();
    return PlayerSaveData()->Inventory()->GetWorker(workerKey);
}

// Having a record in the player's inventory is what counts as unlocked; the record's contents are
// not looked at.
bool PatronWorkerGameDataProvider::IsPatronUnlocked(std::string_view patronKey) {
    return static_cast<bool>(GetPatronFromSaveData(patronKey));
}

bool PatronWorkerGameDataProvider::IsWorkerUnlocked(std::string_view workerKey) {
    return static_cast<bool>(GetWorkerFromSaveData(workerKey));
}

void PatronWorkerGameDataProvider::SetSeasonChapter(const std::string& seasonKey, const std::string& chapterKey) {
    // Comes first, because the two getters below look up the save data of the place that is set
    // here.
    GameSessionUtility::SetLastVisitedSeasonChapter(seasonKey, chapterKey);
    Ref<ISeasonSaveData> seasonData;
    Ref<IChapterSaveData> chapterData;
    // The results are not checked here; a place without save data shows up as a null reference,
    // which the tests below handle.
    GameSessionUtility::GetLastVisitedSeasonData(seasonData);
    GameSessionUtility::GetLastVisitedChapterData(chapterData);
    Ref<ISeasonDefinition> season;
    const bool seasonFound = SeasonCatalog()->TryGetSeason(seasonKey, season);
    if (!seasonData) {
        Log::Info("seasonData is null");
        if (seasonFound) {
            // Fills seasonData for a season that the save does not hold yet, so that the chapter
            // step below has something to work on.
            PlayerSaveData()->Progress()->InitializeSeason(season, seasonData);
        } else {
            Log::Info("invalid season key.");
        }
    }
    if (!chapterData) {
        Log::Info("chapterData is null");
    }
    Ref<IChapterDefinition> chapter;
    // The order protects the calls: season is set only when the key was found, and the chapter's
    // save data is created through the season's, which must exist first.
    if (seasonFound && seasonData && season->Config()->TryGetChapter(chapterKey, chapter)) {
        seasonData->InitializeChapter(chapter, chapterData);
    } else if (seasonFound) {
        Log::Info("invalid chapter key.");
    }
    // Either reference can still be null after an invalid key, so both are tested before their
    // keys are read.
    if (seasonData && chapterData) {
        Log::Info("last season: " + seasonData->Key() + "; last chapter: " + chapterData->Key());
    }
}

} // namespace Quill::FW2
