#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellContainer.h"

#include <cstdint>
#include <string>

namespace Quill::Engine {
class CanvasGroup;
class LocalizedText;
class Text;
} // namespace Quill::Engine

namespace Quill::Trellis {
class UIButton;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class ProgressGroup;
class QuestCell;
class TaskTier;

/// Draws one quest or epic of a quest list: its title, the current tier's goal, progress and rewards, a trophy for
/// each tier climbed, and the panels of its state. Its claim button claims the current tier. The icons of rewards
/// that it loads stay with it, and are shown again for any cell that gives the same reward.
class QuestCellContainer final : public UICellContainer, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<QuestCellContainer>& type);

    Handle<IUICell> Cell() const override;
    /// Takes only a quest cell; anything else leaves the cell it has.
    void SetCell(const Handle<IUICell>& cell) override;
    void SetQuestCell(const Handle<QuestCell>& cell);
    bool IsLocked() const { return _locked; }
    bool IsReusable() const override { return true; }
    void SetIsReusable(bool /*isReusable*/) override {}
    std::string ReuseIdentifier() const override;
    void SetReuseIdentifier(const std::string& /*reuseIdentifier*/) override {}
    Vec2 GetTargetSize(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const override;

    /// Shows the cell's entry; nothing without a cell.
    void Initialize();
    void OnShow() override;
    void OnHide() override;
    /// Claims the current tier once, if it can be claimed, and releases the click a frame later.
    void OnClaimClick(const Ref<UIButtonClickEvent>& click);
    /// Adds to the entry's total, then shows the claim when the tier's target is reached.
    void ModifyQuestTierDataProgress(std::int64_t amount);
    Task<> LoadAssetReference(Ref<IRewardDefinition> reward);

    void UpdateQuestDetails();
    void SetQuestCurrentProgress();
    void SetQuestCurrentTextAndTier();
    void SetQuestRewards();

    const OrderedMap<std::string, Handle<SceneObject>>& IconReferences() const { return _iconReferences; }

    /// Which parts a state shows.
    struct Panels;

private:
    void OnAwake() override;
    void OnDestroy() override;
    void ShowPanels(const Panels& panels);
    void ShowLockedLevel();
    /// The records of the entry and of its current tier, made when missing, and that tier.
    struct TierRecords {
        Ref<ITaskSaveData> record;
        Ref<ITaskTierData> tierData;
        Ref<TaskTier> tier;
    };
    TierRecords AcquireRecords() const;
    /// Marks the tier claimed, saves, and says so, when its rewards could be granted.
    bool Claim();
    void ShowProgressText(std::int64_t progress, std::int64_t target);

    Handle<LocalizedText> _questTitle;
    Handle<LocalizedText> _questDescription;
    Handle<CanvasGroup> _canvasGroup;
    Handle<ProgressGroup> _questProgressBar;
    Handle<Text> _questProgressText;
    Handle<SceneObject> _bronzeTrophy;
    Handle<SceneObject> _silverTrophy;
    Handle<SceneObject> _goldTrophy;
    Handle<RectTransform> _uniqueRewardParent;
    Handle<SceneObject> _uniqueRewardSpawned;
    Handle<Text> _uniqueRewardAmount;
    Handle<SceneObject> _xpReward;
    Handle<Text> _xpAmount;
    Handle<SceneObject> _fameReward;
    Handle<Text> _fameAmount;
    Handle<UIButton> _claimButton;
    Handle<SceneObject> _completedQuestPanel;
    Handle<Text> _completedBestScore;
    Handle<LocalizedText> _lockedDetailsText;
    Handle<SceneObject> _lockedMiddlePanel;
    Handle<SceneObject> _lockedBottonPanel;
    Handle<SceneObject> _availableMiddlePanel;

    Handle<QuestCell> _cell;
    OrderedMap<std::string, Handle<SceneObject>> _iconReferences;
    /// The icon that the tier shown wants, empty for none; an icon that comes after its load shows only if it is this.
    std::string _wantedIconId;
    bool _locked = true;
    std::int64_t _bestScore = 0;
};

} // namespace Quill::FW2
