#pragma once

#include "FW2/Core/AppServices/GameSessionCache.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"
#include "Trellis/GameSkeleton/GameSkeletonBehaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::FW2 {

class ChapterBasedRequirementEvaluator;

/// One entry of a quest or epic list: the task, its state when the list was built, its record and that of its
/// current tier.
class PlayerTieredQuestData : public virtual Object {
public:
    PlayerTieredQuestData(const Ref<IRuntimeDefinition>& definition, Constants::QuestState state,
                          const Ref<ITaskSaveData>& data, const Ref<ITaskTierData>& tierData)
        : _definition(definition), _state(state), _data(data), _tierData(tierData) {}

    const Ref<IRuntimeDefinition>& Definition() const { return _definition; }
    Constants::QuestState State() const { return _state; }
    const Ref<ITaskSaveData>& Data() const { return _data; }
    const Ref<ITaskTierData>& TierData() const { return _tierData; }
    std::string Key() const;

private:
    Ref<IRuntimeDefinition> _definition;
    Constants::QuestState _state;
    Ref<ITaskSaveData> _data;
    Ref<ITaskTierData> _tierData;
};

/// The entries claimable first, then available, locked and completed, each group in the order given; invalid ones are
/// left out.
template <class TEntry>
std::vector<Ref<TEntry>> SortTieredQuestsByState(const std::vector<Ref<TEntry>>& entries) {
    std::vector<Ref<TEntry>> sorted;
    for (const Constants::QuestState state : {Constants::QuestState::Claimable, Constants::QuestState::Available,
                                              Constants::QuestState::Locked, Constants::QuestState::Completed}) {
        for (const Ref<TEntry>& entry : entries) {
            if (entry && entry->State() == state) {
                sorted.push_back(entry);
            }
        }
    }
    return sorted;
}

/// One quest of a chapter's quest list.
class PlayerChapterQuestData final : public PlayerTieredQuestData {
public:
    PlayerChapterQuestData(Constants::QuestState state, const Ref<IQuestTierData>& tierData,
                           const Ref<IQuestDefinition>& questDefinition, const Ref<IChapterQuestData>& questData);

    const Ref<IQuestDefinition>& Definition() const { return _questDefinition; }
    const Ref<IChapterQuestData>& Data() const { return _questData; }
    const Ref<IQuestTierData>& TierData() const { return _questTierData; }

private:
    Ref<IQuestDefinition> _questDefinition;
    Ref<IChapterQuestData> _questData;
    Ref<IQuestTierData> _questTierData;
};

/// The quests of one chapter as its quest screen lists them: each with its current tier and state, claimable first,
/// then available, locked and completed; with the chapter's quest progress, and a quest's tier record on demand.
class QuestListDataProvider final : public GameSkeletonBehaviour<QuestListDataProvider> {
public:
    /// What the list's evaluators share: the chapter, and the quest in hand.
    class ChapterQuestEvaluator : public virtual Object {
    public:
        const Ref<IChapterSaveData>& ChapterSaveData() const { return _chapterSaveData; }
        void SetChapterSaveData(const Ref<IChapterSaveData>& data) { _chapterSaveData = data; }
        const Ref<IChapterDefinition>& ChapterDefinition() const { return _chapterDefinition; }
        void SetChapterDefinition(const Ref<IChapterDefinition>& chapter) { _chapterDefinition = chapter; }
        const Ref<IQuestDefinition>& QuestDefinition() const { return _questDefinition; }
        void SetQuestDefinition(const Ref<IQuestDefinition>& quest) { _questDefinition = quest; }
        const Ref<IChapterQuestData>& QuestData() const { return _questData; }
        void SetQuestData(const Ref<IChapterQuestData>& data) { _questData = data; }

        virtual void AssignChapter(const Ref<IChapterDefinition>& chapterDefinition,
                                   const Ref<IChapterSaveData>& chapterSaveData);
        virtual void AssignChapterQuest(const Ref<IQuestDefinition>& questDefinition);
        virtual void AssignQuestData(const Ref<IChapterQuestData>& questData);

    private:
        Ref<IChapterSaveData> _chapterSaveData;
        Ref<IChapterDefinition> _chapterDefinition;
        Ref<IQuestDefinition> _questDefinition;
        Ref<IChapterQuestData> _questData;
    };

    /// The current tier: the first that is not claimed, or the last when all are.
    class QuestTierEvaluator final : public ChapterQuestEvaluator {
    public:
        Ref<ITaskTier> Select(const std::vector<Ref<TaskTier>>& tiers) const;
    };

    /// Whether every tier is claimed, seen from the current one.
    class QuestCompletionEvaluator final : public ChapterQuestEvaluator {
    public:
        bool Evaluate(const Ref<IQuestTierData>& tierData) const;
    };

    /// Whether the quest is open: its availability requirements are met in the chapter.
    class QuestLockEvaluator final : public ChapterQuestEvaluator {
    public:
        QuestLockEvaluator();
        bool Evaluate(const Ref<IQuestDefinition>& quest) const;
        /// A requirement that names no season is met in this one, the chapter's.
        void SetSeason(const Ref<ISeasonConfig>& season) { _season = season; }

    private:
        Ref<ChapterBasedRequirementEvaluator> _requirementEvaluator;
        Ref<ISeasonConfig> _season;
    };

    /// Whether the quest's progress has reached the tier's target.
    class QuestClaimableEvaluator final : public ChapterQuestEvaluator {
    public:
        bool Evaluate(const Ref<ITaskTier>& taskTier) const;
    };

    using QuestList = std::vector<Ref<PlayerChapterQuestData>>;

    static void Describe(TypeBuilder<QuestListDataProvider>& type);

    QuestListDataProvider();

    void Initialize();
    void Reload();
    /// The list built last, built again first with `reload`; none before the first build.
    const std::optional<QuestList>& CollectChapterQuestListData(bool reload);
    QuestList CollectChapterQuestListData();
    QuestList CollectChapterQuestListData(const Ref<IChapterDefinition>& chapter,
                                          const Ref<IChapterSaveData>& chapterData);
    /// Makes the quest's record and the tier's when they are missing. False only when the season or the chapter is
    /// unknown.
    bool GetChapterQuestTier(const std::string& key, int tierIndex, Ref<IChapterQuestData>& questData,
                             Ref<IQuestTierData>& tierData);
    static QuestList SortQuestsByState(const QuestList& quests);

    const std::string& SeasonKey() const { return _seasonKey; }
    void SetSeasonKey(const std::string& key) { _seasonKey = key; }
    const std::string& ChapterKey() const { return _chapterKey; }
    void SetChapterKey(const std::string& key) { _chapterKey = key; }
    /// The tier steps reached over all quests: up to 3 for a quest, its last tier claimed.
    int ChapterQuestCompletionCount() const { return _chapterQuestCompletionCount; }
    int ChapterQuestCompletedCount() const { return _chapterQuestCompletedCount; }

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FillReferences();
    bool FindChapter(Ref<IChapterDefinition>& chapter) const;
    Ref<IChapterSaveData> FindChapterData() const;
    Ref<PlayerChapterQuestData> BuildEntry(const Ref<QuestDefinition>& quest, const Ref<IChapterSaveData>& chapterData);
    /// Adds the tier steps that the quest's current tier stands for to the chapter's counts.
    void CountTier(const Ref<IQuestTierData>& tierData);

    // Kept once taken, so the const look-ups may take it too.
    mutable GameSessionCache _session;
    std::optional<QuestList> _questDataList;
    Ref<QuestTierEvaluator> _questTierEvaluator;
    Ref<QuestClaimableEvaluator> _questClaimableEvaluator;
    Ref<QuestCompletionEvaluator> _questCompletionEvaluator;
    Ref<QuestLockEvaluator> _questLockEvaluator;
    std::string _seasonKey = "s01";
    std::string _chapterKey = "c01";
    int _chapterQuestCompletionCount = 0;
    int _chapterQuestCompletedCount = 0;
};

} // namespace Quill::FW2
