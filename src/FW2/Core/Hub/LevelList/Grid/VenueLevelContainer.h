#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelCell.h"
#include "FW2/Core/Hub/LevelList/VenueLevelContainerBase.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

#include <string>
#include <vector>

namespace Quill::Engine {
class AnimatedSkeleton;
class FeedbackPlayer;
class Image;
class LocalizedText;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class ProgressGroup;
class TooltipSource;

/// The pooled widget that draws one level of the grid: hidden, locked with its tooltip, open with its number, stars
/// and key bubbles, or selected; or the lock chest with its keys, its rewards and its opening.
class VenueLevelContainer final : public VenueLevelContainerBase {
public:
    static void Describe(TypeBuilder<VenueLevelContainer>& type);

    Handle<IUICell> Cell() const override { return _cell; }
    /// Takes only a level cell; anything else, null included, is ignored.
    void SetCell(const Handle<IUICell>& cell) override;
    void SetVenueLevelCell(const Handle<VenueLevelCell>& cell);
    const Handle<VenueLevelCell>& LevelCell() const { return _cell; }
    std::string ReuseIdentifier() const override { return VenueLevelCell::ReuseIdentifier; }
    /// Refused.
    void SetReuseIdentifier(const std::string& reuseIdentifier) override;
    /// Redraws from the cell.
    void PrepareForReuse() override;

    /// The looks of a level cell, each one row of a table.
    enum class Look { Unlocked, Selected, Locked, Hidden, ExtraShift };

    void SetLevelDisplayByAvailability();
    /// Sets the widgets to one look; false, and nothing changed, for the chest cell or without a cell.
    bool ShowLook(Look look);
    void UnlockLevel();
    void SetAsSelectedLevel();
    void LockLevel();
    void HideLevel();
    void ChangeToExtraShift();
    /// Clears the highlight of the level selected before, and selects this one.
    void ChangeCurrentSelectedLevel();
    void SetLevelNumber(int number);
    /// With `justUnlocked`, opens the next level, refreshes the panels and selects this level.
    void SetStarProgress(int num, bool justUnlocked);
    /// Adds a star and its reward to this level, and saves.
    void StarUp();
    /// Shows a bubble on each star whose rewards pay a chapter key.
    void UpdateKeyBubble();
    void UpdateChestData(const Handle<VenueLevelCell>& chestCell);
    void SetChestActive();
    void SetKeyProgressText(int currentValue, int maxValue);
    void UpdateChestTooltipRewards(const std::optional<RewardList>& rewards);
    /// The chest configuration that the first reward names in the reward-pack catalog, or null.
    Ref<ChestConfig> StorePackedAsset(const Ref<IRewardDefinition>& reward) const;
    void LoadIconAsset(const AssetReference& reference);
    /// Plays the chest's opening, then raises its completion and presents its rewards. A second tap meanwhile does
    /// nothing.
    Task<> UnlockChest();
    void UpdateHiddenCells();
    void ReloadHiddenCellsAfterAnim();
    void SetFeedbackDelay(float level, float chestLevel);
    void SetCellGraphicScale(Vec3 scale);
    void SetLevelIconBG(bool active);
    void SetTooltipText();
    void SetChestTooltipText();
    /// The words, each followed by a space, with a line feed after every `wordsPerLine`.
    static std::string GetCutWordsInSentence(const std::string& sentence, int wordsPerLine);
    void SetTooltipRewardAmount(const std::string& text);
    void OnClick(const Ref<UIButtonClickEvent>& clickEvent);

    const std::vector<Handle<SceneObject>>& RewardIcons() const { return _rewardIconList; }
    bool DidChestUnlock() const { return _didChestUnlock; }
    Event<>& OnChestUnlockComplete() { return _onChestUnlockComplete; }

protected:
    void OnAwake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowStars(int num);
    /// Makes the level after this one playable, once this one has its first star.
    void OpenNextLevel();
    void DestroyRewardIcons();
    Task<> LoadIcon(AssetReference reference);

    Handle<SceneObject> _venueLevelObjectParent;
    Handle<Text> _levelNumberText;
    Handle<Image> _levelButton;
    Handle<Image> _emptyLevel;
    Handle<Image> _extraShiftButton;
    Handle<SceneObject> _starGroup;
    Handle<SceneObject> _star1;
    Handle<SceneObject> _star2;
    Handle<SceneObject> _star3;
    Handle<LocalizedText> _tooltipText;
    Handle<TooltipSource> _tooltipSource;
    Handle<SceneObject> _keyBubbleGroup;
    Handle<SceneObject> _keyBubble1;
    Handle<SceneObject> _keyBubble2;
    Handle<SceneObject> _keyBubble3;
    Handle<Image> _lockIcon;
    Handle<SceneObject> _selectedIcon;
    Engine::Color _unlockedColor = Engine::Color::White();
    Engine::Color _lockedColor = Engine::Color::White();
    Handle<FeedbackPlayer> _unlockFeedback;
    Handle<SceneObject> _chestObjectParent;
    Handle<AnimatedSkeleton> _chestSkeletonAnimation;
    Handle<Text> _keyProgressText;
    Handle<ProgressGroup> _keyProgressBar;
    Handle<SceneObject> _chestIcon;
    Handle<SceneObject> _keyResourceTarget;
    Handle<TooltipSource> _tooltipChestSource;
    Handle<LocalizedText> _tooltipChestText;
    Handle<Text> _tooltipRewardAmountText;
    Handle<SceneObject> _tooltipRewardParent;
    std::vector<Handle<SceneObject>> _rewardIconList;
    Event<> _onChestUnlockComplete;
    Event<> _onDisable;
    bool _didChestUnlock = false;
    float _feedbackInterval = 0.03f;
    Subscription _onTooltipTextChanged;
    Subscription _onChestTooltipTextChanged;
    Handle<VenueLevelCell> _cell;
    Handle<SceneObject> _spawnObj;
};

} // namespace Quill::FW2
