/*
 * Finds the chapter's resource definitions, keeps the matching records in the player's save, and
 * answers questions about workers. Definitions come from the current chapter's catalog, except
 * gems and single worker lookups, which use the game-wide content. Records live in two places, the
 * player's inventory and the chapter's own record, and the TryAcquire methods add a missing one on
 * first use. The purchase methods build on both halves: they make sure of the records, then change
 * the balances in memory and leave saving to the caller.
 */
#include "Engine/Core/Log.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Hub/LevelList/ChapterLevelListDataProvider.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Resources/ResourceRecords.h"

#include <string>

namespace Quill::FW2 {

namespace {

/// The collection's first record of that class, else a new one for the definition when it is of that class.
template <class TData>
Ref<TData> AcquireRecord(IHasGameResourceDataCollection& collection, const Ref<IResourceDefinition>& definition) {
    // An existing record is matched by its class alone, not by the definition's key. It is
    // therefore returned even when the definition is null, and with two records of one class the
    // first wins.
    for (const Ref<CountableResourceData>& record : collection.KeyedCollection()) {
        if (const Ref<TData> wanted = record.As<TData>()) {
            return wanted;
        }
    }
    if (!definition) {
        return nullptr;
    }
    Ref<CountableResourceData> added;
    collection.TryAddResource(definition, added);
    // The collection decides which class of record it makes. If that is not the wanted one, the
    // result is null although a record may have been added.
    return added.As<TData>();
}

// A plain function for each definition class, so that its address can be passed to
// FindChapterResource, which then need not be a template itself.
template <class TDefinition>
bool IsA(const Ref<IResourceDefinition>& definition) {
    return definition.Is<TDefinition>();
}

} // namespace

// Returns the first resource in catalog order that `isWanted` accepts, so a chapter with two of
// one kind shows just the earlier one. A missing chapter gives null quietly, while a chapter
// without a catalog is logged as a content error. Null is also the answer when nothing matches.
Ref<IResourceDefinition>
ChapterLevelListDataProvider::FindChapterResource(bool (*isWanted)(const Ref<IResourceDefinition>&)) const {
    const Ref<IChapterDefinition> chapter = GetChapterDefinition();
    if (!chapter) {
        return nullptr;
    }
    const Ref<ResourceCatalog> resources = chapter->Config()->Resources();
    if (!resources) {
        Log::Error("chapter " + std::to_string(chapter->ChapterNumber()) +
                   " resources does not have a set ResourceCatalogAsset!");
        return nullptr;
    }
    for (const Ref<IResourceDefinition>& resource : resources->Resources()) {
        if (isWanted(resource)) {
            return resource;
        }
    }
    return nullptr;
}

Ref<IManaDefinition> ChapterLevelListDataProvider::GetManaDefinition() const {
    return FindChapterResource(&IsA<IManaDefinition>).As<IManaDefinition>();
}

Ref<IAppetizerDefinition> ChapterLevelListDataProvider::GetAppetizerDefinition() const {
    return FindChapterResource(&IsA<IAppetizerDefinition>).As<IAppetizerDefinition>();
}

Ref<ICoinDefinition> ChapterLevelListDataProvider::GetCoinDefinition() const {
    return FindChapterResource(&IsA<ICoinDefinition>).As<ICoinDefinition>();
}

Ref<IKeyDefinition> ChapterLevelListDataProvider::GetChapterKeyDefinition() const {
    return FindChapterResource(&IsA<IKeyDefinition>).As<IKeyDefinition>();
}

// Gems belong to the whole game, not to a chapter, so this reads the game's content and does not
// depend on `SeasonKey` or `ChapterKey`.
Ref<IGemDefinition> ChapterLevelListDataProvider::GetGemDefinition() const {
    const Ref<ResourceCatalog> resources = _gameConfig ? _gameConfig->Content()->Resources() : nullptr;
    if (!resources) {
        return nullptr;
    }
    for (const Ref<IResourceDefinition>& resource : resources->Resources()) {
        if (const Ref<IGemDefinition> gem = resource.As<IGemDefinition>()) {
            return gem;
        }
    }
    return nullptr;
}

// This is the player's overall mana in the inventory; TryAcquireChapterManaData gives the
// chapter's separate record for the same definition. The call may add the record, so it can change
// the save data despite being const.
Ref<ManaData> ChapterLevelListDataProvider::TryAcquireManaData() const {
    return _playerSaveData ? AcquireRecord<ManaData>(*_playerSaveData->Inventory(), GetManaDefinition()) : nullptr;
}

Ref<CoinData> ChapterLevelListDataProvider::TryAcquireCoinData() const {
    return _playerSaveData ? AcquireRecord<CoinData>(*_playerSaveData->Inventory(), GetCoinDefinition()) : nullptr;
}

Ref<GemData> ChapterLevelListDataProvider::TryAcquireGemData() const {
    return _playerSaveData ? AcquireRecord<GemData>(*_playerSaveData->Inventory(), GetGemDefinition()) : nullptr;
}

// Works on the record passed in but takes the definition from the provider's current chapter, so
// the two must belong together. A null record gives null.
Ref<ChapterManaData>
ChapterLevelListDataProvider::TryAcquireChapterManaData(const Ref<IChapterSaveData>& chapterSaveData) const {
    return chapterSaveData ? AcquireRecord<ChapterManaData>(*chapterSaveData, GetManaDefinition()) : nullptr;
}

Ref<ChapterAppetizerData>
ChapterLevelListDataProvider::TryAcquireChapterAppetizerData(const Ref<IChapterSaveData>& chapterSaveData) const {
    return chapterSaveData ? AcquireRecord<ChapterAppetizerData>(*chapterSaveData, GetAppetizerDefinition()) : nullptr;
}

// Credits the mana twice, to the inventory and to the chapter's record, and charges the coins
// once. Buying 5 mana for 100 coins adds 5 in both places and takes 100 from the inventory.
// Without a chapter record, only the inventory is credited. `coinCost` is passed as a positive
// number and negated here; the caller must have checked that the player can pay.
void ChapterLevelListDataProvider::AcquirePurchasedMana(int manaAmount, int coinCost) {
    const Ref<IChapterSaveData> chapterData = TryGetChapter(_chapterKey);
    if (!_playerSaveData) {
        return;
    }
    // These calls are made for their side effect: each adds its record if it is missing, before
    // the balances below are changed.
    TryAcquireManaData();
    TryAcquireChapterManaData(chapterData);
    TryAcquireCoinData();
    const Ref<IManaDefinition> mana = GetManaDefinition();
    if (mana) {
        _playerSaveData->Inventory()->ModifyResource(mana, manaAmount);
        if (chapterData) {
            chapterData->ModifyResource(mana, manaAmount);
        }
    }
    if (const Ref<ICoinDefinition> coin = GetCoinDefinition()) {
        _playerSaveData->Inventory()->ModifyResource(coin, -coinCost);
    }
}

// Works like AcquirePurchasedMana for appetizers: 2 bought for 50 coins add 2 to the inventory and
// 2 to the chapter's record, and take 50 coins. The caller checks the balance beforehand and saves
// afterwards.
void ChapterLevelListDataProvider::AcquirePurchasedAppetizer(int appetizerAmount, int coinCost) {
    const Ref<IChapterSaveData> chapterData = TryGetChapter(_chapterKey);
    if (!_playerSaveData) {
        return;
    }
    TryAcquireChapterAppetizerData(chapterData);
    TryAcquireCoinData();
    if (const Ref<IAppetizerDefinition> appetizer = GetAppetizerDefinition()) {
        _playerSaveData->Inventory()->ModifyResource(appetizer, appetizerAmount);
        if (chapterData) {
            chapterData->ModifyResource(appetizer, appetizerAmount);
        }
    }
    if (const Ref<ICoinDefinition> coin = GetCoinDefinition()) {
        _playerSaveData->Inventory()->ModifyResource(coin, -coinCost);
    }
}

// Lists the workers in the order of the loadout. A key that the chapter's catalog does not know is
// skipped, so the list can be shorter than the loadout, or even empty, which differs from the null
// that means nobody is equipped.
std::optional<std::vector<Ref<IWorkerConfig>>> ChapterLevelListDataProvider::GetEquippedWorkers() const {
    const Resolved resolved = Resolve();
    if (!resolved.chapterData || !resolved.chapterData->Loadout()->HasEquippedWorkers()) {
        return std::nullopt;
    }
    std::vector<Ref<IWorkerConfig>> workers;
    const Ref<WorkerCatalog> catalog = resolved.chapter->Config()->Workers();
    for (const std::string& workerKey : resolved.chapterData->Loadout()->EquippedWorkers()) {
        Ref<IWorkerDefinition> worker;
        if (catalog && catalog->TryGetWorker(workerKey, worker)) {
            workers.push_back(worker->Config());
        }
    }
    return workers;
}

// Searches the game-wide catalog, unlike GetEquippedWorkers, so it can also find a worker that the
// current chapter does not offer. The output is cleared first, so a missing catalog cannot leave
// the caller's old value in place.
bool ChapterLevelListDataProvider::TryGetWorkerDefinition(const std::string& workerKey,
                                                          Ref<IWorkerDefinition>& definition) const {
    definition = nullptr;
    const Ref<WorkerCatalog> catalog = _gameConfig ? _gameConfig->Content()->Workers() : nullptr;
    return catalog && catalog->TryGetWorker(workerKey, definition);
}

// Succeeds only for workers in the player's inventory. Without save data the output is null and
// the answer false.
bool ChapterLevelListDataProvider::TryGetWorkerData(const std::string& workerKey,
                                                    Ref<IWorkerSaveData>& workerSaveData) const {
    workerSaveData = nullptr;
    return _playerSaveData && _playerSaveData->Inventory()->TryGetWorker(workerKey, workerSaveData);
}

// Joins the worker's definition, which names the proficiency resource, with the player's record of
// that worker, which holds the amount. Both must exist. The output is 0 whenever the result is
// false, so check the result to tell a real 0 from a failure. Nothing is added to the save: a
// worker without that resource record counts as a failure.
bool ChapterLevelListDataProvider::TryGetWorkerCurrentProficiency(const std::string& workerKey,
                                                                  int& currentProficiency) const {
    currentProficiency = 0;
    Ref<IWorkerDefinition> definition;
    Ref<IWorkerSaveData> workerData;
    if (!TryGetWorkerDefinition(workerKey, definition) || !TryGetWorkerData(workerKey, workerData)) {
        return false;
    }
    const Ref<IResourceCatalog> resources = definition->Config()->Resources();
    Ref<IResourceDefinition> proficiency;
    // The key alone is not trusted to identify the resource; its definition must also be of the
    // proficiency class.
    if (!resources || !resources->TryGetDefinition("wpp", proficiency) || !proficiency.Is<WorkerPPDefinition>()) {
        return false;
    }
    const Ref<CountableResourceData> record = workerData->GetResource(proficiency);
    if (!record) {
        return false;
    }
    currentProficiency = record->Quantity();
    return true;
}

// Asks for the requirement of the level after the worker's current one: a worker at level 3 gets
// the amount listed for level 4. When the player has no such worker the output is -1. Use the
// output as a target only when the result is true.
bool ChapterLevelListDataProvider::TryGetWorkerTargetProficiency(const std::string& workerKey,
                                                                 int& targetProficiency) const {
    Ref<IWorkerSaveData> workerData;
    if (!TryGetWorkerData(workerKey, workerData)) {
        targetProficiency = -1;
        return false;
    }
    const Ref<GameProgressionConfig> progression = _gameConfig ? _gameConfig->Progression() : nullptr;
    return progression && progression->TryGetRequiredWorkerPP(workerData->Level() + 1, targetProficiency);
}

} // namespace Quill::FW2
