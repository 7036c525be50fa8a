/*
 * Works out which season and chapter the player is in, sorts that chapter's workers into unlocked
 * and locked, and restores the saved equipped ones. Initialize first gets the config and save,
 * then settles the season and chapter, then builds the lists. The equipped list is filled from
 * entries of the unlocked list, so the unlocked list has to be built first. EquipWorker and
 * UnequipWorker change the equipped list and rewrite the loadout slots from it. The TryGet lookups
 * read the same config and save, and return false until Initialize has fetched them.
 */
#include "FW2/Core/Roster/Workers/WorkerDataProvider.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/InLevel/Workers/WorkerBehaviour.h"
#include "FW2/Core/Save/CharacterAcquisition.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(WorkerDataProvider, GameSkeletonBehaviour<WorkerDataProvider>);

void WorkerDataProvider::Describe(TypeBuilder<WorkerDataProvider>& type) {
    using Self = WorkerDataProvider;
    // The strings are the names registered for these members. A member can be renamed in C++
    // alone, but a changed string would no longer match data that refers to the old one.
    type.Field<&Self::_onEnable>("onEnable")
        .Field<&Self::_isStaticProvider>("isStaticProvider")
        .Field<&Self::_catalog>("catalog")
        .Field<&Self::_seasonKey>("seasonKey")
        .Field<&Self::_chapterKey>("chapterKey")
        .Field<&Self::_levelKey>("levelKey")
        .Field<&Self::_levelVariantKey>("levelVariantKey")
        .Method<&Self::OnGameSceneInitializedWithOptions>("OnGameSceneInitializedWithOptions");
}

// Defaulted here and not in the header, where WorkerIdentifier is only forward-declared, so that
// the vectors of references are built and destroyed with the full type in view.
WorkerDataProvider::WorkerDataProvider() = default;
WorkerDataProvider::~WorkerDataProvider() = default;

void WorkerDataProvider::OnEnable() {
    if (_onEnable) {
        Initialize(nullptr, nullptr);
    }
}

// Only the state is reset. The keys, records and lists keep their contents until the next
// Initialize rebuilds them.
void WorkerDataProvider::OnDisable() {
    _initializationState = GameSkeletonInitializationState::NotInitialized;
}

// Null options are valid and lead to the last visited season and chapter. A static provider
// ignores the options altogether, since Initialize then works from its own keys.
void WorkerDataProvider::OnGameSceneInitializedWithOptions(const Ref<SummonWorkerSceneOptions>& options) {
    if (options) {
        Initialize(options->Season(), options->Chapter());
    } else {
        Initialize(nullptr, nullptr);
    }
}

void WorkerDataProvider::Initialize(const Ref<ISeasonDefinition>& seasonDefinition,
                                    const Ref<IChapterDefinition>& chapterDefinition) {
    // On failure the lists stay as they were and SetInitialized is not reached.
    if (!GameSessionUtility::GetAndInitialize(_gameConfig, _saveData)) {
        return;
    }
    // A static provider uses the season and chapter keys set on it and never looks at the two
    // arguments.
    if (_isStaticProvider) {
        GameSessionUtility::GetAndInitializeSeason(_seasonKey, _seasonDefinition, _seasonSaveData);
        GameSessionUtility::GetAndInitializeChapter(_seasonKey, _chapterKey, _chapterDefinition, _chapterSaveData);
    } else if (!ResolveSeasonAndChapter(seasonDefinition, chapterDefinition)) {
        Log::Error("Failed to load season/chapter data.");
        return;
    }
    // A chapter not played yet has no record, and the choice would be lost without one to hold it.
    if (!_chapterSaveData) {
        // The definition is already settled by now, so the one this call returns goes into a local
        // and is dropped; only the record is kept.
        Ref<IChapterDefinition> chapter;
        GameSessionUtility::GetAndInitializeChapter(_seasonKey, _chapterKey, chapter, _chapterSaveData);
    }
    InitializeData();
}

// Fills the keys, definitions and records from the arguments, then falls back to the last visited
// ones. Season and chapter fall back separately: with a season given and no chapter, only the
// chapter is taken from the last visit. Returns true only if both keys end up non-empty; a missing
// record does not count as failure.
bool WorkerDataProvider::ResolveSeasonAndChapter(const Ref<ISeasonDefinition>& seasonDefinition,
                                                 const Ref<IChapterDefinition>& chapterDefinition) {
    _seasonKey = seasonDefinition ? seasonDefinition->Key() : std::string();
    if (!_seasonKey.empty()) {
        _seasonDefinition = seasonDefinition;
        _saveData->Progress()->TryGetSeason(_seasonKey, _seasonSaveData);
    }
    _chapterKey = chapterDefinition ? chapterDefinition->Key() : std::string();
    if (!_chapterKey.empty()) {
        _chapterDefinition = chapterDefinition;
        // Chapter records are reached through the season's record, so without one there is nothing
        // to look up. Initialize asks for the chapter record afterwards if it is still null.
        if (_seasonSaveData) {
            _seasonSaveData->TryGetChapter(_chapterKey, _chapterSaveData);
        }
    }
    // The definition is tested as well as the result, because its key is read on the next line.
    if (_seasonKey.empty() && GameSessionUtility::GetLastVisitedSeasonDefinition(_seasonDefinition) &&
        _seasonDefinition) {
        _seasonKey = _seasonDefinition->Key();
        GameSessionUtility::GetLastVisitedSeasonData(_seasonSaveData);
    }
    if (_chapterKey.empty() && GameSessionUtility::GetLastVisitedChapterDefinition(_chapterDefinition) &&
        _chapterDefinition) {
        _chapterKey = _chapterDefinition->Key();
        GameSessionUtility::GetLastVisitedChapterData(_chapterSaveData);
    }
    return !_seasonKey.empty() && !_chapterKey.empty();
}

void WorkerDataProvider::InitializeData() {
    // A static provider offers the catalog assigned to it, any other the workers of its chapter's
    // config. Without a config the catalog is null and both worker lists come out empty.
    if (_isStaticProvider) {
        _workerCatalog = _catalog.Catalog();
    } else {
        _workerCatalog =
            _chapterDefinition && _chapterDefinition->Config() ? _chapterDefinition->Config()->Workers() : nullptr;
    }
    PrepareWorkers();
    PrepareEquippedWorkers();
    SetInitialized();
}

void WorkerDataProvider::PrepareWorkers() {
    _unlockedWorkers.clear();
    _lockedWorkers.clear();
    if (!_workerCatalog) {
        return;
    }
    for (const Ref<IWorkerDefinition>& definition : _workerCatalog->Workers()) {
        const Ref<WorkerIdentifier> identifier = New<WorkerIdentifier>();
        identifier->SetConfig(definition->Config());
        Ref<IWorkerSaveData> record;
        // Unlocked means that the worker is acquired and has a save record. TryGetWorkerData also
        // looks the key up in the whole game's catalog, so a worker listed by the chapter but
        // absent there counts as locked.
        if (TryGetWorkerData(definition->Key(), record)) {
            _unlockedWorkers.push_back(identifier);
        } else {
            _lockedWorkers.push_back(identifier);
        }
    }
}

void WorkerDataProvider::PrepareEquippedWorkers() {
    _equippedWorkers.clear();
    if (!_chapterSaveData) {
        return;
    }
    // Empty slots are skipped, so the list closes up. With slots A, empty, B and both workers
    // unlocked, the list is A, B, and the next UpdateLoadout moves B from slot 2 to slot 1.
    for (const std::string& key : _chapterSaveData->Loadout()->EquippedWorkers()) {
        if (key.empty()) {
            continue;
        }
        // The entry of the unlocked list is reused instead of a new identifier, so that
        // EquipWorker and UnequipWorker can find it by comparing references.
        const auto unlocked = std::ranges::find_if(
            _unlockedWorkers, [&key](const Ref<WorkerIdentifier>& worker) { return worker->WorkerKey() == key; });
        // A saved key of a worker no longer offered stays in the record until the slots are next rewritten.
        if (unlocked != _unlockedWorkers.end()) {
            _equippedWorkers.push_back(*unlocked);
        }
    }
}

// A null identifier or one already in the list is ignored, and the loadout is then left untouched.
void WorkerDataProvider::EquipWorker(const Ref<WorkerIdentifier>& identifier) {
    if (!identifier || std::ranges::find(_equippedWorkers, identifier) != _equippedWorkers.end()) {
        return;
    }
    _equippedWorkers.push_back(identifier);
    UpdateLoadout();
}

void WorkerDataProvider::UnequipWorker(const Ref<WorkerIdentifier>& identifier) {
    const auto equipped = std::ranges::find(_equippedWorkers, identifier);
    if (equipped == _equippedWorkers.end()) {
        return;
    }
    _equippedWorkers.erase(equipped);
    UpdateLoadout();
}

// Rewrites every slot from the list, clearing those past its end. After A is removed from A, B, C,
// slot 0 gets B, slot 1 gets C and slot 2 is cleared. Without a chapter record the change lives
// only in the list.
void WorkerDataProvider::UpdateLoadout() {
    if (!_chapterSaveData) {
        return;
    }
    const Ref<IChapterLoadoutData> loadout = _chapterSaveData->Loadout();
    for (int slot = 0; slot < MAX_WORKER_COUNT; ++slot) {
        if (slot < EquippedWorkersCount()) {
            loadout->EquipWorker(_equippedWorkers[static_cast<std::size_t>(slot)]->WorkerKey(), slot);
        } else {
            loadout->UnequipWorker(slot);
        }
    }
}

bool WorkerDataProvider::TryGetWorker(const std::string& workerKey, Ref<IWorkerDefinition>& workerDefinition) const {
    workerDefinition = nullptr;
    return _gameConfig && _gameConfig->Content()->Workers()->TryGetWorker(workerKey, workerDefinition);
}

// The output is null whenever the worker is unknown or not acquired, even if the inventory holds a
// record under that key.
bool WorkerDataProvider::TryGetWorkerData(const std::string& workerKey, Ref<IWorkerSaveData>& workerSaveData) const {
    workerSaveData = nullptr;
    Ref<IWorkerDefinition> definition;
    if (!_saveData || !TryGetWorker(workerKey, definition) ||
        !WorkerDataUtility::IsWorkerAcquired(_saveData->Inventory(), definition)) {
        return false;
    }
    return _saveData->Inventory()->TryGetWorker(workerKey, workerSaveData);
}

bool WorkerDataProvider::TryGetWorkerPP(const std::string& workerKey, int& currentProficiency) const {
    currentProficiency = 0;
    Ref<IWorkerSaveData> record;
    Ref<CountableResourceData> resource;
    // TryGetWorkerData must stay first in this condition: it succeeds only when the config is
    // present, which makes the later uses of the config valid.
    if (!TryGetWorkerData(workerKey, record) || !_gameConfig->Progression()->WorkerPP() ||
        !record->TryGetResource(_gameConfig->Progression()->WorkerPP(), resource)) {
        return false;
    }
    currentProficiency = resource->Quantity();
    return true;
}

// Gives the total points required for the level after the current one: at level 4 it asks for
// level 5. The output tells the two failures apart: 0 when the worker has no usable record, -1
// when the progression has no total for that next level.
bool WorkerDataProvider::TryGetTargetWorkerPP(const std::string& workerKey, int& targetProficiency) const {
    targetProficiency = 0;
    Ref<IWorkerSaveData> record;
    if (!TryGetWorkerData(workerKey, record)) {
        return false;
    }
    if (!_gameConfig->Progression()->TryGetTotalRequiredWorkerPP(record->Level() + 1, targetProficiency)) {
        targetProficiency = -1;
        return false;
    }
    return true;
}

} // namespace Quill::FW2
