#pragma once

#include "FW2/Core/Economy/Tasks/QuestConfig.h"
#include "FW2/Core/Profile/Quests/EpicListDataProvider.h"
#include "FW2/Core/Rules/RewardUtility.h"
#include "Trellis/GameSkeleton/UI/Cells/UICell.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataSource.h"

#include <string>
#include <vector>

namespace Quill::Engine {
class ProgressBar;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class EpicsController;
class QuestDataSource;
class RewardPopup;
class VenueQuestsController;

/// A quest or an epic of a quest list. It always shows in a "quest_container" container, and keeps its place in the
/// list while the entry it shows is replaced after each claim.
class QuestCell final : public UICell {
public:
    static constexpr char ReuseIdentifier[] = "quest_container";

    explicit QuestCell(const Ref<PlayerTieredQuestData>& questData);

    const Ref<PlayerTieredQuestData>& QuestData() const { return _data; }
    const Handle<QuestDataSource>& DataSource() const { return _dataSource; }
    void SetDataSource(const Handle<QuestDataSource>& dataSource) { _dataSource = dataSource; }

    bool ReusesContainer() const override { return true; }
    std::string ContainerReuseIdentifier() const override { return ReuseIdentifier; }
    /// Refused with an error: the identifier is fixed.
    void SetContainerReuseIdentifier(const std::string& reuseIdentifier) override;
    /// A quest container that takes the cell shows it at once.
    void SetContainer(const Handle<IUICellContainer>& container) override;

    /// Shows the new entry in the container that holds the cell, if any.
    void SetUpdatedQuestData(const Ref<PlayerTieredQuestData>& questData);
    Constants::QuestState GetQuestState() const;
    /// The number of the level that the first level requirement names; -1 without one, or when it names no
    /// standard level of the content.
    int GetLockedLevelNumberRequirement() const;
    bool IsQuestSecondBased(const Ref<QuestConfig>& questConfig) const;
    /// The current tier and whether it is claimed. False, with the first tier, when the entry has no tier record.
    static bool EvaluateQuestTier(const Ref<PlayerChapterQuestData>& quest, Ref<TaskTier>& tier, bool& isClaimed);
    static bool EvaluateEpicTier(const Ref<PlayerEpicData>& epic, Ref<TaskTier>& tier, bool& isClaimed);
    /// The records of the current tier, made when missing.
    bool TryAcquireQuestData(Ref<IChapterQuestData>& questData, Ref<IQuestTierData>& tierData) const;
    bool TryAcquireEpicData(Ref<IEpicSaveData>& epicSaveData, Ref<IEpicTierData>& tierData) const;

private:
    Ref<PlayerTieredQuestData> _data;
    Handle<QuestDataSource> _dataSource;
};

/// The cells of a quest list: the quests of a chapter, through its quest screen's controller, or the epics, through
/// the epics tab's controller. It keeps the chapter's quest bar in step, and grants and shows a claimed tier's
/// rewards.
class QuestDataSource final : public UIEnumerableCellDataSourceBase {
public:
    static void Describe(TypeBuilder<QuestDataSource>& type);

    /// Builds the cells the first time only.
    void Initialize() override;
    void InitializeCells();
    /// Hands the entries of a fresh list to the cells, each cell keeping its quest: the list stands still under the
    /// player's finger, so that a second tap lands where the first one saw it. The fresh order shows at the next
    /// opening.
    void ReloadQuestDataCells();
    void DisposeCells();
    /// Quest mode only.
    void UpdateQuestProgressBar(bool reload);
    /// Claims the rewards in the last visited season and chapter and shows them once any level-ups have played.
    /// False, with nothing granted, when there is no such season or chapter, or when none of the rewards could be
    /// granted; the tier is then not to be marked claimed.
    bool SpawnRewardPopup(const RewardList& rewards);

    UICellList Cells() const override;
    void SetCells(const UICellList& cells) override;
    bool IsEpic() const { return _isEpic; }
    const Handle<EpicsController>& GetEpicsController() const { return _epicsController; }
    const Handle<VenueQuestsController>& ChapterQuestController() const { return _chapterQuestController; }
    const std::vector<Handle<QuestConfigAsset>>& SecondsBasedQuests() const { return _secondsBasedQuests; }

private:
    void OnAwake() override;
    void OnDestroy() override;
    /// Rebuilt with `reload`; empty without the controller of this mode.
    std::vector<Ref<PlayerTieredQuestData>> FetchList(bool reload) const;

    bool _isEpic = false;
    Handle<EpicsController> _epicsController;
    Handle<VenueQuestsController> _chapterQuestController;
    Handle<RewardPopup> _rewardPopUp;
    std::vector<Handle<QuestConfigAsset>> _secondsBasedQuests;
    Handle<Engine::ProgressBar> _progressBar;
    Handle<Engine::Text> _percantageText;
    Handle<Engine::Text> _percantageTooltipText;
    std::vector<Ref<QuestCell>> _cells;
    bool _isInitialized = false;
};

} // namespace Quill::FW2
