/*
 * Builds the list of epics with their current tier and state, and fetches a single epic's tier
 * record by key and index. BuildList walks the catalog and BuildEntry looks up each epic's record,
 * hands both to the evaluators, picks the tier and derives the state; the result is sorted and
 * kept until the next build. The evaluators are shared between entries and hold the epic in hand,
 * so they must be given the new epic before they are asked about it. Both paths can add records to
 * the save: the list only tier records, the single look-up epic records as well.
 */
#include "FW2/Core/Profile/Quests/EpicListDataProvider.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Data/Initialization.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"

namespace Quill::FW2 {

QUILL_REGISTER(EpicListDataProvider, GameSkeletonBehaviour<EpicListDataProvider>);

using Constants::QuestState;

namespace {

/// An epic counted in seconds shows and compares its targets in minutes.
constexpr std::int64_t SecondsPerUnit = 60;

} // namespace

PlayerEpicData::PlayerEpicData(QuestState state, const Ref<IEpicTierData>& tierData,
                               const Ref<IEpicDefinition>& epicDefinition, const Ref<IEpicSaveData>& epicData)
    : PlayerTieredQuestData(epicDefinition, state, epicData, tierData),
      _epicDefinition(epicDefinition),
      _epicData(epicData),
      _epicTierData(tierData) {}

// The record may be empty for an epic the player has not met; it must still be assigned, or the
// evaluator would answer from the previous epic's record.
void EpicListDataProvider::EpicEvaluator::AssignEpic(const Ref<IEpicDefinition>& epicDefinition,
                                                     const Ref<IEpicSaveData>& epicData) {
    _epicDefinition = epicDefinition;
    _epicSaveData = epicData;
}

Ref<ITaskTier> EpicListDataProvider::EpicTierEvaluator::Select(const std::vector<Ref<TaskTier>>& tiers) const {
    if (tiers.empty()) {
        return nullptr;
    }
    if (!EpicSaveData()) {
        return tiers.front();
    }
    // Takes the tiers in configured order. With the first claimed and the second without a record,
    // the second is chosen, because a missing record counts as unclaimed.
    for (const Ref<TaskTier>& tier : tiers) {
        const Ref<ITaskTierData> record = EpicSaveData()->GetTier(tier);
        if (!record || !record->IsClaimed()) {
            return tier;
        }
    }
    return tiers.back();
}

bool EpicListDataProvider::EpicCompletionEvaluator::Evaluate(const Ref<IEpicTierData>& tierData) const {
    return tierData && tierData->IsClaimed();
}

bool EpicListDataProvider::EpicLockEvaluator::Evaluate(const Ref<IEpicDefinition>& /*quest*/) const {
    return true;
}

void EpicListDataProvider::EpicClaimableEvaluator::Describe(TypeBuilder<EpicClaimableEvaluator>& type) {
    type.Field<&EpicClaimableEvaluator::_secondsBasedQuests>("secondsBasedQuests");
}

// The target is held in 64 bits, so the conversion to seconds is multiplied at that width. A
// target of 5 on an epic counted in seconds needs a total progress of 300, and exactly 300 is
// enough. Without a record nothing can be claimed.
bool EpicListDataProvider::EpicClaimableEvaluator::Evaluate(const Ref<ITaskTier>& taskTier) const {
    if (!taskTier || !taskTier->Target() || !EpicSaveData()) {
        return false;
    }
    std::int64_t target = taskTier->Target()->Value();
    if (IsQuestSecondBased()) {
        target *= SecondsPerUnit;
    }
    return EpicSaveData()->TotalProgress() >= target;
}

// An epic counts as second-based when its config is the data of one of the listed assets; the key
// plays no part. Empty handles in the list are skipped.
bool EpicListDataProvider::EpicClaimableEvaluator::IsQuestSecondBased() const {
    if (!EpicDefinition() || !EpicDefinition()->Config()) {
        return false;
    }
    for (const Handle<EpicConfigAsset>& asset : _secondsBasedQuests) {
        if (asset && asset->Data() == EpicDefinition()->Config()) {
            return true;
        }
    }
    return false;
}

void EpicListDataProvider::Describe(TypeBuilder<EpicListDataProvider>& type) {
    using Self = EpicListDataProvider;
    type.Field<&Self::_epicClaimableEvaluator>("epicClaimableEvaluator")
        .Field<&Self::_epicsKey>("epicsKey")
        .Method<&Self::Initialize>("Initialize")
        .Method<&Self::Reload>("Reload");
}

// One evaluator of each kind serves the whole list, so an answer holds only for the epic assigned
// last.
EpicListDataProvider::EpicListDataProvider()
    : _epicTierEvaluator(New<EpicTierEvaluator>()),
      _epicClaimableEvaluator(New<EpicClaimableEvaluator>()),
      _epicLockEvaluator(New<EpicLockEvaluator>()),
      _epicCompletionEvaluator(New<EpicCompletionEvaluator>()) {}

void EpicListDataProvider::OnAwake() {
    GameSkeletonBehaviour<EpicListDataProvider>::OnAwake();
    FillReferences();
}

void EpicListDataProvider::OnEnable() {
    GameSkeletonBehaviour<EpicListDataProvider>::OnEnable();
    SetInitialized();
}

// Only the initialization state is reset here. The list built last is kept, and
// CollectEpicListData without reload still returns it.
void EpicListDataProvider::OnDisable() {
    GameSkeletonBehaviour<EpicListDataProvider>::OnDisable();
    _initializationState = GameSkeletonInitializationState::NotInitialized;
}

void EpicListDataProvider::FillReferences() {
    _session.Fill();
}

void EpicListDataProvider::Initialize() {
    FillReferences();
    _epicDataList = BuildList();
}

void EpicListDataProvider::Reload() {
    _epicDataList = BuildList();
}

// The reference is to the member itself, so a later rebuild changes what a caller holding it sees.
const std::optional<EpicListDataProvider::EpicList>& EpicListDataProvider::CollectEpicListData(bool reload) {
    if (reload) {
        Reload();
    }
    return _epicDataList;
}

Ref<EpicCatalog> EpicListDataProvider::Catalog() const {
    const Ref<IGameConfig>& config = _session.GameConfig();
    return Initialized(config && config->Content() ? config->Content()->Epics() : nullptr);
}

EpicListDataProvider::EpicList EpicListDataProvider::BuildList() {
    FillReferences();
    const Ref<EpicCatalog> catalog = Catalog();
    if (!catalog) {
        // Without a catalog the result is an empty list and not an absent one: after such a build
        // the optional holds a value with no entries.
        return {};
    }
    EpicList epics;
    for (const Ref<EpicDefinition>& epic : catalog->Epics()) {
        epics.push_back(BuildEntry(epic));
    }
    return SortQuestsByState(epics);
}

Ref<PlayerEpicData> EpicListDataProvider::BuildEntry(const Ref<IEpicDefinition>& epic) {
    if (!epic || !epic->Config()) {
        // An epic without a definition or config still gets an entry, marked Invalid, so the
        // unsorted list has one entry for each catalog item.
        return New<PlayerEpicData>(QuestState::Invalid, nullptr, nullptr, nullptr);
    }
    Ref<IEpicSaveData> record;
    if (const Ref<IPlayerSaveData>& save = _session.PlayerSaveData(); save && save->Progress()) {
        save->Progress()->TryGetEpic(epic->Key(), record);
    }
    _epicTierEvaluator->AssignEpic(epic, record);
    _epicClaimableEvaluator->AssignEpic(epic, record);
    const Ref<ITaskTier> tier = _epicTierEvaluator->Select(epic->Config()->Tiers());
    Ref<IEpicTierData> tierData;
    // An epic already on record gets its missing tier record made here, so building the list can
    // change the save. An epic without a record is left without one, and its tier data stays
    // empty.
    if (record && tier && !record->TryGetTier(tier, tierData)) {
        record->InitializeTier(tier, tierData);
    }
    QuestState state = QuestState::Locked;
    if (_epicLockEvaluator->Evaluate(epic)) {
        // Completion is tested before claimability. Once all tiers are claimed, the last one is in
        // hand and its target may still be met, so the other order could offer a claimed reward
        // again. An epic without a record passes neither test and becomes Available.
        if (_epicCompletionEvaluator->Evaluate(tierData)) {
            state = QuestState::Completed;
        } else if (_epicClaimableEvaluator->Evaluate(tier)) {
            state = QuestState::Claimable;
        } else {
            state = QuestState::Available;
        }
    }
    return New<PlayerEpicData>(state, tierData, epic, record);
}

bool EpicListDataProvider::GetEpicQuestTier(const std::string& key, int tierIndex, Ref<IEpicSaveData>& epicData,
                                            Ref<IEpicTierData>& tierData) {
    FillReferences();
    // Both results are cleared first, so an early return cannot leave a caller with values from an
    // earlier call.
    epicData = nullptr;
    tierData = nullptr;
    const Ref<EpicCatalog> catalog = Catalog();
    Ref<EpicDefinition> epic;
    if (!catalog || !catalog->TryGetEpic(key, epic) || !epic->Config()) {
        Log::Info("epicDefinition.Config is null");
        return false;
    }
    const Ref<IPlayerSaveData>& save = _session.PlayerSaveData();
    if (!save || !save->Progress()) {
        return false;
    }
    if (!save->Progress()->TryGetEpic(key, epicData)) {
        // The epic's record is made before the tier index is checked. An index the config does not
        // have therefore returns false with epicData already filled and only tierData empty.
        save->Progress()->InitializeEpic(epic, epicData);
    }
    Ref<TaskTier> tier;
    if (!epic->Config()->TryGetTier(tierIndex, tier)) {
        Log::Info("epicDefinition.Config.TryGetTier is null");
        return false;
    }
    if (epicData && !epicData->TryGetTier(tier, tierData)) {
        epicData->InitializeTier(tier, tierData);
    }
    return static_cast<bool>(tierData);
}

EpicListDataProvider::EpicList EpicListDataProvider::SortQuestsByState(const EpicList& epics) {
    return SortTieredQuestsByState(epics);
}

} // namespace Quill::FW2
