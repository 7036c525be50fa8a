/*
 * Keeps per-patron loyalty and token changes for one attempt at a level, and writes the gathered
 * gains into the player's save. During play, the Set and Add methods fill two maps under the key
 * of the patron's config. The Apply methods later walk those maps, look up each key in the save's
 * inventory and credit what they find. They leave the gathered amounts in place, so a second call
 * would credit them again.
 */
#include "FW2/Core/Level/Session/LevelProgress.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"

namespace Quill::FW2 {

namespace {

/// Patrons of one config share their entries.
std::string KeyOf(const Handle<IPatron>& patron) {
    // A missing patron or config yields an empty key instead of failing.
    if (!patron || !patron->Config()) {
        return {};
    }
    return patron->Config()->Key();
}

template <class T>
bool TryGetNonZero(const OrderedMap<std::string, T>& entries, const Handle<IPatron>& patron, T& value) {
    // The out value is written even when the answer is false, and then holds zero.
    value = entries.GetOrDefault(KeyOf(patron));
    return value != T{};
}

} // namespace

bool LevelProgress::TryGetAffinityModificationForPatron(const Handle<IPatron>& patron, float& loyalty) const {
    return TryGetNonZero(_affinityModifications, patron, loyalty);
}

void LevelProgress::SetAffinityModificationForPatron(const Handle<IPatron>& patron, float loyalty) {
    _affinityModifications[KeyOf(patron)] = loyalty;
}

void LevelProgress::AddAffinityModificationForPatron(const Handle<IPatron>& patron, float loyalty) {
    // Relies on a new entry starting at 0: additions of 0.6 and 0.6 leave 1.2.
    _affinityModifications[KeyOf(patron)] += loyalty;
}

bool LevelProgress::TryGetPatronTokenModificationForPatron(const Handle<IPatron>& patron, int& tokens) const {
    return TryGetNonZero(_patronTokenModifications, patron, tokens);
}

void LevelProgress::SetPatronTokenModificationForPatron(const Handle<IPatron>& patron, int tokens) {
    _patronTokenModifications[KeyOf(patron)] = tokens;
}

void LevelProgress::AddPatronTokens(const Handle<IPatron>& patron, int count) {
    _patronTokenModifications[KeyOf(patron)] += count;
}

bool LevelProgress::ApplyAffinityModifications(const Ref<IChapterDefinition>& chapter,
                                               const Ref<IPlayerSaveData>& playerData) const {
    if (_affinityModifications.Count() == 0 || !playerData) {
        return false;
    }
    bool applied = false;
    for (const auto& [patronKey, loyalty] : _affinityModifications) {
        Ref<IPatronSaveData> patronData;
        // The sign is tested first, so a loss never reaches the save.
        if (loyalty <= 0.0f || !playerData->Inventory()->TryGetPatron(patronKey, patronData)) {
            continue;
        }
        // Truncated only now, after all additions, so that 1.2 credits 1, where cutting each 0.6
        // first would have credited nothing.
        patronData->ModifyLoyaltyForChapter(chapter, TruncateToInt(loyalty));
        applied = true;
    }
    return applied;
}

bool LevelProgress::ApplyPatronTokenModifications(const Ref<IPlayerSaveData>& playerData) const {
    Ref<IGameConfig> gameConfig;
    if (!GameSessionUtility::GetAndInitialize(gameConfig) || !gameConfig || !playerData ||
        _patronTokenModifications.Count() == 0) {
        return false;
    }
    const Ref<GameContentConfig> content = gameConfig->Content();
    bool applied = false;
    for (const auto& [patronKey, tokens] : _patronTokenModifications) {
        Ref<IPatronSaveData> patronData;
        Ref<PatronDefinition> patron;
        // The patron must be in both the save and the content; the definition that is fetched
        // serves only as that check.
        if (tokens <= 0 || !playerData->Inventory()->TryGetPatron(patronKey, patronData) ||
            !content->Patrons()->TryGetPatron(patronKey, patron)) {
            continue;
        }
        // The same universal token resource is used for each patron, but the count goes to that
        // patron's own save data.
        patronData->ModifyCurrentTokens(content->UniversalPatronToken(), tokens);
        applied = true;
    }
    return applied;
}

bool LevelProgress::ApplyWorkerPPGained(const Ref<IPlayerSaveData>& playerData,
                                        const Ref<IChapterSaveData>& chapterData) const {
    Ref<IGameConfig> gameConfig;
    if (!GameSessionUtility::GetAndInitialize(gameConfig) || !gameConfig || !playerData) {
        return false;
    }
    const int proficiency = WorkerPPGained();
    // WorkerPPGained has already dropped the fraction, so 0.9 ends here as 0.
    if (proficiency <= 0 || !chapterData || !chapterData->Loadout()->HasEquippedWorkers()) {
        return false;
    }
    for (const std::string& workerKey : chapterData->Loadout()->EquippedWorkers()) {
        Ref<IWorkerSaveData> workerData;
        // An equipped key that the inventory does not know is skipped, and the rest still get
        // theirs.
        if (playerData->Inventory()->TryGetWorker(workerKey, workerData)) {
            workerData->ModifyResource(gameConfig->Progression()->WorkerPP(), proficiency);
        }
    }
    return true;
}

} // namespace Quill::FW2
