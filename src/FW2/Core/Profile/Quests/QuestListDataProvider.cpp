/*
 * Works out, for each quest of one chapter, the player's current tier, its save records and its
 * state, and keeps the sorted result until the next reload. A reload finds the chapter in the
 * config and its record in the save, hands both to the evaluators, then lets BuildEntry run each
 * quest through them. The evaluators hold what was last assigned to them, so a quest's assignments
 * must come before its evaluation. The claimed tiers are counted along the way.
 * GetChapterQuestTier stands apart from the list: it finds or makes the records of one quest and
 * tier in the save.
 */
#include "FW2/Core/Profile/Quests/QuestListDataProvider.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Tasks/QuestConfig.h"
#include "FW2/Core/Rules/Progression/RequirementEvaluator.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(QuestListDataProvider, GameSkeletonBehaviour<QuestListDataProvider>);

using Constants::QuestState;

namespace {

/// The tier index at which a quest's last tier is current.
constexpr int LastTierIndex = 2;

} // namespace

std::string PlayerTieredQuestData::Key() const {
    return _definition ? _definition->Key() : std::string();
}

PlayerChapterQuestData::PlayerChapterQuestData(QuestState state, const Ref<IQuestTierData>& tierData,
                                               const Ref<IQuestDefinition>& questDefinition,
                                               const Ref<IChapterQuestData>& questData)
    : PlayerTieredQuestData(questDefinition, state, questData, tierData),
      _questDefinition(questDefinition),
      _questData(questData),
      _questTierData(tierData) {}

void QuestListDataProvider::ChapterQuestEvaluator::AssignChapter(const Ref<IChapterDefinition>& chapterDefinition,
                                                                 const Ref<IChapterSaveData>& chapterSaveData) {
    _chapterDefinition = chapterDefinition;
    _chapterSaveData = chapterSaveData;
}

void QuestListDataProvider::ChapterQuestEvaluator::AssignChapterQuest(const Ref<IQuestDefinition>& questDefinition) {
    _questDefinition = questDefinition;
}

void QuestListDataProvider::ChapterQuestEvaluator::AssignQuestData(const Ref<IChapterQuestData>& questData) {
    _questData = questData;
}

// The current tier is the first one not yet claimed, so the order of the config's tiers is the
// order of the climb. With only tier 0 claimed the result is tier 1; with all claimed it stays at
// the last, whose claimed record then marks the quest as completed.
Ref<ITaskTier> QuestListDataProvider::QuestTierEvaluator::Select(const std::vector<Ref<TaskTier>>& tiers) const {
    if (tiers.empty()) {
        return nullptr;
    }
    Ref<IChapterQuestData> quest;
    if (!ChapterSaveData() || !QuestDefinition() || !ChapterSaveData()->TryGetQuest(QuestDefinition()->Key(), quest)) {
        return tiers.front();
    }
    for (const Ref<TaskTier>& tier : tiers) {
        const Ref<ITaskTierData> record = quest->GetTier(tier);
        if (!record || !record->IsClaimed()) {
            return tier;
        }
    }
    return tiers.back();
}

// Select returns a claimed tier only when all are claimed, so a claimed current tier means that
// the whole quest is done.
bool QuestListDataProvider::QuestCompletionEvaluator::Evaluate(const Ref<IQuestTierData>& tierData) const {
    return tierData && ChapterSaveData() && tierData->IsClaimed();
}

QuestListDataProvider::QuestLockEvaluator::QuestLockEvaluator()
    : _requirementEvaluator(New<ChapterBasedRequirementEvaluator>()) {}

// True means that the quest is open, so BuildEntry takes false as Locked. Without a save record of
// the chapter the answer is false before any requirement is looked at.
bool QuestListDataProvider::QuestLockEvaluator::Evaluate(const Ref<IQuestDefinition>& quest) const {
    if (!ChapterSaveData()) {
        return false;
    }
    if (!quest || !quest->Config()) {
        return true;
    }
    // Without the season, a requirement of a level in this chapter could never find the chapter's record.
    _requirementEvaluator->SetSeason(_season);
    _requirementEvaluator->SetChapter(ChapterDefinition() ? ChapterDefinition()->Config() : nullptr);
    return _requirementEvaluator->Evaluate(quest->Config()->AvailabilityRequirements());
}

// The quest's whole total is held against each tier's target, not the progress since the last
// claim: with targets of 10 and 25, a total of 30 meets both, one after the other.
bool QuestListDataProvider::QuestClaimableEvaluator::Evaluate(const Ref<ITaskTier>& taskTier) const {
    if (!ChapterSaveData() || !taskTier || !QuestData() || !taskTier->Target()) {
        return false;
    }
    return QuestData()->TotalProgress() >= taskTier->Target()->Value();
}

void QuestListDataProvider::Describe(TypeBuilder<QuestListDataProvider>& type) {
    using Self = QuestListDataProvider;
    type.Field<&Self::_seasonKey>("seasonKey")
        .Field<&Self::_chapterKey>("chapterKey")
        .Method<&Self::Initialize>("Initialize")
        .Method<&Self::Reload>("Reload");
}

QuestListDataProvider::QuestListDataProvider()
    : _questTierEvaluator(New<QuestTierEvaluator>()),
      _questClaimableEvaluator(New<QuestClaimableEvaluator>()),
      _questCompletionEvaluator(New<QuestCompletionEvaluator>()),
      _questLockEvaluator(New<QuestLockEvaluator>()) {}

void QuestListDataProvider::OnAwake() {
    GameSkeletonBehaviour<QuestListDataProvider>::OnAwake();
    FillReferences();
}

void QuestListDataProvider::OnEnable() {
    GameSkeletonBehaviour<QuestListDataProvider>::OnEnable();
    SetInitialized();
}

void QuestListDataProvider::OnDisable() {
    GameSkeletonBehaviour<QuestListDataProvider>::OnDisable();
    _initializationState = GameSkeletonInitializationState::NotInitialized;
}

void QuestListDataProvider::FillReferences() {
    _session.Fill();
}

void QuestListDataProvider::Initialize() {
    FillReferences();
    _questDataList = CollectChapterQuestListData();
}

void QuestListDataProvider::Reload() {
    _questDataList = CollectChapterQuestListData();
}

// The reference is to the member itself, so a later reload changes what the caller sees. It holds
// no list until Initialize or a first reload has run, which is not the same as a chapter with no
// quests.
const std::optional<QuestListDataProvider::QuestList>& QuestListDataProvider::CollectChapterQuestListData(bool reload) {
    if (reload) {
        Reload();
    }
    return _questDataList;
}

bool QuestListDataProvider::FindChapter(Ref<IChapterDefinition>& chapter) const {
    Ref<SeasonDefinition> season;
    Ref<ChapterDefinition> found;
    const Ref<IGameConfig>& config = _session.GameConfig();
    if (!config || !config->Content() || !config->Content()->Seasons() ||
        !config->Content()->Seasons()->TryGetSeason(_seasonKey, season) || !season->Config() ||
        !season->Config()->TryGetChapter(_chapterKey, found)) {
        return false;
    }
    chapter = found;
    return static_cast<bool>(chapter);
}

Ref<IChapterSaveData> QuestListDataProvider::FindChapterData() const {
    Ref<ISeasonSaveData> seasonData;
    Ref<IChapterSaveData> chapterData;
    const Ref<IPlayerSaveData>& save = _session.PlayerSaveData();
    if (!save || !save->Progress() || !save->Progress()->TryGetSeason(_seasonKey, seasonData) ||
        !seasonData->TryGetChapter(_chapterKey, chapterData)) {
        return nullptr;
    }
    return chapterData;
}

QuestListDataProvider::QuestList QuestListDataProvider::CollectChapterQuestListData() {
    FillReferences();
    Ref<IChapterDefinition> chapter;
    if (!FindChapter(chapter)) {
        return {};
    }
    return CollectChapterQuestListData(chapter, FindChapterData());
}

QuestListDataProvider::QuestList
QuestListDataProvider::CollectChapterQuestListData(const Ref<IChapterDefinition>& chapter,
                                                   const Ref<IChapterSaveData>& chapterData) {
    if (!chapter) {
        return {};
    }
    // BuildEntry adds to these counts quest by quest, so a rebuild has to start from zero or each
    // reload would count the same tiers again.
    _chapterQuestCompletionCount = 0;
    _chapterQuestCompletedCount = 0;
    Ref<SeasonDefinition> season;
    const Ref<IGameConfig>& config = _session.GameConfig();
    if (config && config->Content() && config->Content()->Seasons() &&
        config->Content()->Seasons()->TryGetSeason(_seasonKey, season)) {
        _questLockEvaluator->SetSeason(season->Config());
    }
    for (const Ref<ChapterQuestEvaluator> evaluator : std::initializer_list<Ref<ChapterQuestEvaluator>>{
             _questTierEvaluator, _questCompletionEvaluator, _questLockEvaluator, _questClaimableEvaluator}) {
        evaluator->AssignChapter(chapter, chapterData);
    }
    QuestList quests;
    const Ref<QuestCatalog> catalog = chapter->Config() ? chapter->Config()->Quests() : nullptr;
    const std::vector<Ref<QuestDefinition>> entries = catalog ? catalog->Quests() : std::vector<Ref<QuestDefinition>>();
    for (const Ref<QuestDefinition>& quest : entries) {
        quests.push_back(BuildEntry(quest, chapterData));
    }
    return SortQuestsByState(quests);
}

Ref<PlayerChapterQuestData> QuestListDataProvider::BuildEntry(const Ref<QuestDefinition>& quest,
                                                              const Ref<IChapterSaveData>& chapterData) {
    // A quest without a config still yields an entry, marked Invalid, so there is one result for
    // each entry of the catalog.
    if (!quest || !quest->Config()) {
        return New<PlayerChapterQuestData>(QuestState::Invalid, nullptr, nullptr, nullptr);
    }
    _questTierEvaluator->AssignChapterQuest(quest);
    _questClaimableEvaluator->AssignChapterQuest(quest);
    const Ref<ITaskTier> tier = _questTierEvaluator->Select(quest->Config()->Tiers());
    Ref<IChapterQuestData> questData;
    Ref<IQuestTierData> tierData;
    if (chapterData && chapterData->TryGetQuest(quest->Key(), questData) && tier) {
        // A missing tier record is made in the save right here, so reading the list can write to
        // it. A quest with no record of its own is not given one and goes on with both records
        // null.
        if (!questData->TryGetTier(tier, tierData)) {
            questData->InitializeTier(tier, tierData);
        }
        CountTier(tierData);
    }
    // Assigned even when null: otherwise the evaluator would still hold the previous quest's
    // record and judge this quest by its progress.
    _questClaimableEvaluator->AssignQuestData(questData);
    QuestState state = QuestState::Available;
    // The order of the tests settles overlaps. Locked wins over the rest, and Completed comes
    // before Claimable because a finished quest's total still meets its last target and would
    // offer the claim again.
    if (!_questLockEvaluator->Evaluate(quest)) {
        state = QuestState::Locked;
    } else if (_questCompletionEvaluator->Evaluate(tierData)) {
        state = QuestState::Completed;
    } else if (_questClaimableEvaluator->Evaluate(tier)) {
        state = QuestState::Claimable;
    }
    return New<PlayerChapterQuestData>(state, tierData, quest, questData);
}

void QuestListDataProvider::CountTier(const Ref<IQuestTierData>& tierData) {
    if (!tierData) {
        return;
    }
    // Tiers are climbed in order, so a current index of 1 means that 1 tier is claimed. At the
    // last index the claim decides between 2 and 3: quests at index 1, at index 2 unclaimed and at
    // index 2 claimed add 1 + 2 + 3 = 6, with one quest completed.
    if (tierData->Index() != LastTierIndex) {
        _chapterQuestCompletionCount += tierData->Index();
    } else if (tierData->IsClaimed()) {
        _chapterQuestCompletionCount += 3;
        ++_chapterQuestCompletedCount;
    } else {
        _chapterQuestCompletionCount += 2;
    }
}

// False means only that the chapter was not found in the config. True can come with null records,
// so the caller has to test the outputs.
bool QuestListDataProvider::GetChapterQuestTier(const std::string& key, int tierIndex,
                                                Ref<IChapterQuestData>& questData, Ref<IQuestTierData>& tierData) {
    FillReferences();
    questData = nullptr;
    tierData = nullptr;
    Ref<IChapterDefinition> chapter;
    if (!FindChapter(chapter)) {
        Log::Info("season or chapter null");
        return false;
    }
    const Ref<IChapterSaveData> chapterData = FindChapterData();
    const Ref<QuestCatalog> catalog = chapter->Config() ? chapter->Config()->Quests() : nullptr;
    Ref<QuestDefinition> quest;
    // A quest screen asks only for the quests of a chapter that has a record; anything else has no tier to hand out.
    if (!chapterData || !catalog || !catalog->TryGetQuest(key, quest)) {
        return true;
    }
    // A quest touched for the first time gets its record here, before the tier is looked up,
    // because tier records are reached through it.
    if (!chapterData->TryGetQuest(key, questData)) {
        chapterData->InitializeQuest(quest, questData);
    }
    Ref<TaskTier> tier;
    // An unknown index is logged and leaves tierData null, while a quest record made above stays
    // in place.
    if (!quest->Config() || !quest->Config()->TryGetTier(tierIndex, tier)) {
        Log::Info("questDefinition.Config.TryGetTier is null");
    }
    if (questData && tier && !questData->TryGetTier(tier, tierData)) {
        questData->InitializeTier(tier, tierData);
        if (!tierData) {
            Log::Info("questData.InitializeTier failed!");
        }
    }
    return true;
}

QuestListDataProvider::QuestList QuestListDataProvider::SortQuestsByState(const QuestList& quests) {
    return SortTieredQuestsByState(quests);
}

} // namespace Quill::FW2
