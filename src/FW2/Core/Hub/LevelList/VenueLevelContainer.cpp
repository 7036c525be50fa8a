/*
 * Draws the cells of a chapter's level list and reacts to them. One container type serves both
 * levels and chests: it is given a cell, and PrepareForReuse then switches to the matching half
 * and fills it from the cell's state and its provider. Level states are set by a group of methods
 * that each switch a set of shared widgets. Earning a star runs from StarUp through the provider
 * to SetStarProgress, which opens the next level, refreshes the side panels and moves the
 * selection. Selection lives in the data source, so containers reach each other through its cells.
 */
#include "FW2/Core/Hub/LevelList/VenueLevelContainer.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Animation/Skeleton/AnimatedSkeleton.h"
#include "Engine/Animation/Skeleton/AnimationTracks.h"
#include "Engine/Async/Cancellation.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Text/Strings.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/PowerUps/PowerUpConfig.h"
#include "FW2/Core/Data/GameSessionUtility.h"
#include "FW2/Core/Economy/Packs/ChestConfig.h"
#include "FW2/Core/Economy/Packs/PackCatalogs.h"
#include "FW2/Core/Economy/Resources/ResourceConfig.h"
#include "FW2/Core/Economy/Rewards/ResourceRewardConfigs.h"
#include "FW2/Core/Hub/LevelList/ChapterLevelListDataProvider.h"
#include "FW2/Core/Hub/LevelList/VenueLevelDataSource.h"
#include "FW2/Core/Hub/LevelList/VenueLevelsGoalsPanel.h"
#include "FW2/Core/Hub/LevelList/VenueLevelsRewardsPanel.h"
#include "FW2/Core/Hub/LevelList/VenueLevelsStarProgressPanel.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Widgets/ProgressGroup.h"
#include "FW2/Core/Widgets/Tooltips/TooltipSource.h"
#include "Trellis/AssetManagement/ReleaseOnDestroy.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Styles/UIStyle.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(VenueLevelContainerBase, UICellContainerBase);
QUILL_REGISTER(VenueLevelContainer, VenueLevelContainerBase);
QUILL_REGISTER(VenueLevelEndlessCellContainer, VenueLevelContainerBase);

namespace {

// An unset handle is skipped, so the state methods below can run on a container that lacks some of
// the widgets.
void SetShown(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Switches the whole scene object that carries the component, not just the component. For a plain
// scene object handle the overload above is preferred, being no template.
template <class TComponent>
void SetShown(const Handle<TComponent>& component, bool shown) {
    if (component) {
        component->GetObject()->SetActive(shown);
    }
}

template <class TComponent>
void SetScale(const Handle<TComponent>& component, Vec3 scale) {
    if (component) {
        component->GetTransform()->SetLocalScale(scale);
    }
}

/// The default skin of skinnable content, else its first; null when it has none.
Ref<ISkinConfig> IconSkinOf(const ISkinnableConfig& skinnable) {
    if (const Ref<ISkinConfig> skin = skinnable.GetDefaultSkin()) {
        return skin;
    }
    const SkinList skins = skinnable.Skins();
    return skins.empty() ? nullptr : skins.front();
}

} // namespace

void VenueLevelContainerBase::Describe(TypeBuilder<VenueLevelContainerBase>& type) {
    type.Field<&VenueLevelContainerBase::_style>("style").Field<&VenueLevelContainerBase::_padding>("padding");
}

// The rectangle is a copy from the moment of waking, while Size and Pivot read the live transform
// at each call.
void VenueLevelContainerBase::OnAwake() {
    if (const Handle<RectTransform> rectangle = GetRectTransform()) {
        _rect = rectangle->LocalRect();
    }
}

// Without a rectangle transform the size is zero and the setters do nothing.
Vec2 VenueLevelContainerBase::Size() const {
    const Handle<RectTransform> rectangle = GetRectTransform();
    return rectangle ? rectangle->Size() : Vec2(0.0f);
}

void VenueLevelContainerBase::SetSize(Vec2 size) {
    if (const Handle<RectTransform> rectangle = GetRectTransform()) {
        rectangle->SetSize(size);
    }
}

Vec2 VenueLevelContainerBase::Pivot() const {
    const Handle<RectTransform> rectangle = GetRectTransform();
    return rectangle ? rectangle->Pivot() : Vec2(0.0f);
}

void VenueLevelContainerBase::SetPivot(Vec2 pivot) {
    if (const Handle<RectTransform> rectangle = GetRectTransform()) {
        rectangle->SetPivot(pivot);
    }
}

// The container's own size is its target whatever the cell or style, so the list does not resize
// it; pivot and padding follow the same rule.
Vec2 VenueLevelContainerBase::GetTargetSize(const Handle<IUICell>& /*cell*/, const Handle<IUIStyle>& /*style*/) const {
    return Size();
}

Vec2 VenueLevelContainerBase::GetTargetPivot(const Handle<IUICell>& /*cell*/, const Handle<IUIStyle>& /*style*/) const {
    return Pivot();
}

UIEdgeSize VenueLevelContainerBase::GetTargetPadding(const Handle<IUICell>& /*cell*/,
                                                     const Handle<IUIStyle>& /*style*/) const {
    return Padding();
}

void VenueLevelContainerBase::OnShow() {
    GetObject()->SetActive(true);
}

void VenueLevelContainerBase::OnHide() {
    GetObject()->SetActive(false);
}

// The quoted names are separate from the C++ identifiers, so renaming a member in code does not
// rename its entry. Several of the methods listed have no caller within this class.
void VenueLevelContainer::Describe(TypeBuilder<VenueLevelContainer>& type) {
    type.Field<&VenueLevelContainer::_venueLevelObjectParent>("venueLevelObjectParent")
        .Field<&VenueLevelContainer::_levelNumberText>("levelNumberText")
        .Field<&VenueLevelContainer::_levelButton>("levelButton")
        .Field<&VenueLevelContainer::_emptyLevel>("emptyLevel")
        .Field<&VenueLevelContainer::_extraShiftButton>("extraShiftButton")
        .Field<&VenueLevelContainer::_starGroup>("starGroup")
        .Field<&VenueLevelContainer::_star1>("star1")
        .Field<&VenueLevelContainer::_star2>("star2")
        .Field<&VenueLevelContainer::_star3>("star3")
        .Field<&VenueLevelContainer::_tooltipText>("tooltipText")
        .Field<&VenueLevelContainer::_tooltipSource>("tooltipSource")
        .Field<&VenueLevelContainer::_keyBubbleGroup>("keyBubbleGroup")
        .Field<&VenueLevelContainer::_keyBubble1>("keyBubble1")
        .Field<&VenueLevelContainer::_keyBubble2>("keyBubble2")
        .Field<&VenueLevelContainer::_keyBubble3>("keyBubble3")
        .Field<&VenueLevelContainer::_lockIcon>("lockIcon")
        .Field<&VenueLevelContainer::_selectedIcon>("selectedIcon")
        .Field<&VenueLevelContainer::_unlockedColor>("unlockedColor")
        .Field<&VenueLevelContainer::_lockedColor>("lockedColor")
        .Field<&VenueLevelContainer::_unlockFeedback>("unlockFeedback")
        .Field<&VenueLevelContainer::_chestObjectParent>("chestObjectParent")
        .Field<&VenueLevelContainer::_chestSkeletonAnimation>("chestSkeletonAnimation")
        .Field<&VenueLevelContainer::_keyProgressText>("keyProgressText")
        .Field<&VenueLevelContainer::_keyProgressBar>("keyProgressBar")
        .Field<&VenueLevelContainer::_chestIcon>("chestIcon")
        .Field<&VenueLevelContainer::_keyResourceTarget>("keyResourceTarget")
        .Field<&VenueLevelContainer::_tooltipChestSource>("tooltipChestSource")
        .Field<&VenueLevelContainer::_tooltipChestText>("tooltipChestText")
        .Field<&VenueLevelContainer::_tooltipRewardAmountText>("tooltipRewardAmountText")
        .Field<&VenueLevelContainer::_tooltipRewardParent>("tooltipRewardParent")
        .Field<&VenueLevelContainer::_onChestUnlockComplete>("onChestUnlockComplete")
        .Field<&VenueLevelContainer::_onDisable>("onDisable")
        .Field<&VenueLevelContainer::_feedbackInterval>("feedbackInterval")
        .Method<&VenueLevelContainer::OnClick>("OnClick")
        .Method<&VenueLevelContainer::UnlockChest>("UnlockChest")
        .Method<&VenueLevelContainer::UpdateHiddenCells>("UpdateHiddenCells")
        .Method<&VenueLevelContainer::ReloadHiddenCellsAfterAnim>("ReloadHiddenCellsAfterAnim")
        .Method<&VenueLevelContainer::StarUp>("StarUp")
        .Method<&VenueLevelContainer::SetLevelIconBG>("SetLevelIconBG")
        .Method<&VenueLevelContainer::SetTooltipRewardAmount>("SetTooltipRewardAmount");
}

void VenueLevelContainer::OnAwake() {
    // Runs the base step as well, which this override would otherwise replace and so leave the
    // stored rectangle unset.
    VenueLevelContainerBase::OnAwake();
    // Every new text of either tooltip, in whatever language, is reworked as it arrives.
    if (_tooltipText) {
        _onTooltipTextChanged =
            _tooltipText->OnUpdateString().Subscribe(this, [this](const std::string&) { SetTooltipText(); });
    }
    if (_tooltipChestText) {
        _onChestTooltipTextChanged =
            _tooltipChestText->OnUpdateString().Subscribe(this, [this](const std::string&) { SetChestTooltipText(); });
    }
}

void VenueLevelContainer::OnDisable() {
    _onDisable.Raise();
}

void VenueLevelContainer::OnDestroy() {
    // The subscribed lambdas capture this object, so they must not outlive it.
    _onTooltipTextChanged.Dispose();
    _onChestTooltipTextChanged.Dispose();
    if (_spawnObj) {
        AssetOperation::ReleaseInstance(_spawnObj);
    }
}

// A cell of another type is ignored, and the container then keeps the cell it had.
void VenueLevelContainer::SetCell(const Handle<IUICell>& cell) {
    if (const Handle<VenueLevelCell> levelCell = cell.As<VenueLevelCell>()) {
        SetVenueLevelCell(levelCell);
    }
}

void VenueLevelContainer::SetVenueLevelCell(const Handle<VenueLevelCell>& cell) {
    // Null does not clear the container: the earlier cell stays in place.
    if (cell) {
        _cell = cell;
    }
}

// The identifier cannot be changed from outside; the attempt is logged and otherwise has no
// effect.
void VenueLevelContainer::SetReuseIdentifier(const std::string& reuseIdentifier) {
    Log::Error("VenueLevelSelector's ReuseIdentifier can't be set to " + reuseIdentifier + ".");
}

// Expects the new cell to be set already. Since a container may have shown the other kind before,
// both branches set the same three objects, one side on and the other off.
void VenueLevelContainer::PrepareForReuse() {
    if (!_cell) {
        return;
    }
    if (!_cell->IsChest()) {
        SetShown(_keyResourceTarget, false);
        SetShown(_venueLevelObjectParent, true);
        SetShown(_chestObjectParent, false);
        SetLevelDisplayByAvailability();
        return;
    }
    SetShown(_keyResourceTarget, true);
    SetShown(_chestObjectParent, true);
    SetShown(_venueLevelObjectParent, false);
    // Without a provider the chest still shows, but its key count and tooltip keep what they held.
    if (const Handle<ChapterLevelListDataProvider>& provider = _cell->LevelDataProvider()) {
        SetKeyProgressText(provider->ChestRewardKeyQuantity(), provider->ChestRewardKeyPrice());
        UpdateChestTooltipRewards(provider->GetCurrentChestRewards());
    }
}

void VenueLevelContainer::SetLevelDisplayByAvailability() {
    using Constants::LevelAvailability;
    // A container without a cell is treated like an Invalid entry: its widgets stay as they are.
    switch (_cell ? _cell->LevelAvailability() : LevelAvailability::Invalid) {
    case LevelAvailability::Available:
    case LevelAvailability::Completed:
        UnlockLevel();
        break;
    case LevelAvailability::Hidden:
        HideLevel();
        break;
    case LevelAvailability::Unavailable:
        LockLevel();
        break;
    case LevelAvailability::Invalid:
        break;
    }
}

// These three groups belong to a playable level and switch together; the locked, hidden and extra
// shift states turn them off.
void VenueLevelContainer::ShowLevelWidgets(bool shown) {
    SetShown(_levelNumberText, shown);
    SetShown(_starGroup, shown);
    SetShown(_keyBubbleGroup, shown);
}

void VenueLevelContainer::SetButtonColors(Engine::Color color) {
    if (_levelButton) {
        _levelButton->SetColor(color);
    }
    if (_extraShiftButton) {
        _extraShiftButton->SetColor(color);
    }
}

// The plain open state, also used to take the selection mark off the level selected before. Chest
// cells return at once, here and in the other state methods.
void VenueLevelContainer::UnlockLevel() {
    if (!_cell || _cell->IsChest()) {
        return;
    }
    SetCellGraphicScale(Vec3(1.0f));
    // OnClick reads this flag: while it is false, a click does not bring up the lock tooltip.
    _locked = false;
    SetShown(_levelButton, true);
    SetShown(_lockIcon, false);
    SetShown(_selectedIcon, false);
    ShowLevelWidgets(true);
    SetShown(_emptyLevel, false);
    SetButtonColors(_unlockedColor);
    // Has to come before the stars are set. It lights a bubble for each star that pays a key, and
    // SetStarProgress then hides those already earned; the other way round, earned bubbles would
    // come back.
    UpdateKeyBubble();
    const Ref<IChapterStandardLevelData>& levelData = _cell->VenueLevelData().LevelData();
    // No record yet counts as zero stars. Passing false only redraws this cell, without opening
    // the next level.
    SetStarProgress(levelData ? levelData->TotalStars() : 0, false);
}

// Like the open state but with the selection mark. Stars and key bubbles keep their last drawing,
// and the data source learns of the new selection at the end.
void VenueLevelContainer::SetAsSelectedLevel() {
    if (!_cell || _cell->IsChest()) {
        return;
    }
    SetCellGraphicScale(Vec3(1.0f));
    _locked = false;
    SetShown(_levelButton, true);
    SetShown(_lockIcon, false);
    SetShown(_selectedIcon, true);
    ShowLevelWidgets(true);
    SetShown(_emptyLevel, false);
    SetButtonColors(_unlockedColor);
    ChangeCurrentSelectedLevel();
}

void VenueLevelContainer::LockLevel() {
    if (!_cell || _cell->IsChest()) {
        return;
    }
    // From here on a click toggles the tooltip that tells which level has to be played first.
    _locked = true;
    SetShown(_levelButton, true);
    SetShown(_selectedIcon, false);
    ShowLevelWidgets(false);
    SetButtonColors(_lockedColor);
    if (_unlockFeedback) {
        _unlockFeedback->Play();
    }
    SetShown(_lockIcon, true);
}

// The button goes and the empty placeholder takes its place, yet the cell still counts as locked.
void VenueLevelContainer::HideLevel() {
    if (!_cell || _cell->IsChest()) {
        return;
    }
    SetCellGraphicScale(Vec3(1.0f));
    _locked = true;
    SetShown(_levelButton, false);
    SetShown(_lockIcon, false);
    SetShown(_selectedIcon, false);
    ShowLevelWidgets(false);
    SetShown(_emptyLevel, true);
    SetButtonColors(_unlockedColor);
}

// Swaps the normal button for the extra shift's and keeps the selection mark; the lock flag is
// left alone.
void VenueLevelContainer::ChangeToExtraShift() {
    if (!_cell || _cell->IsChest()) {
        return;
    }
    SetShown(_levelButton, false);
    SetShown(_extraShiftButton, true);
    SetShown(_lockIcon, false);
    SetShown(_selectedIcon, true);
    ShowLevelWidgets(false);
    SetButtonColors(_unlockedColor);
}

void VenueLevelContainer::ChangeCurrentSelectedLevel() {
    const Handle<VenueLevelDataSource> dataSource = _cell ? _cell->LevelDataSource() : nullptr;
    if (!dataSource) {
        return;
    }
    const int number = _cell->LevelNumber();
    const int selected = dataSource->SelectedCellIndex();
    // Level numbers start at 1 and cell indices at 0. Level 4 with index 3 selected is already the
    // selection, so it returns and does not reset its own mark.
    if (number == selected + 1) {
        return;
    }
    const std::vector<Ref<IUICell>>& cells = dataSource->OwnedCells();
    // Moving from level 4 to level 5 finds index 3 here and returns that cell to the open state,
    // after which index 4 is stored. An index outside the list has no cell to reset, but the new
    // selection is still stored.
    if (selected >= 0 && selected < static_cast<int>(cells.size())) {
        const Handle<IUICell> previous = cells[static_cast<std::size_t>(selected)];
        // A cell may have no container of this type at the moment; then there is nothing on screen
        // to reset.
        if (const Handle<VenueLevelContainer> container = previous->Container().As<VenueLevelContainer>()) {
            container->UnlockLevel();
        }
    }
    dataSource->SetSelectedCellIndex(number - 1);
}

void VenueLevelContainer::SetLevelNumber(int number) {
    if (_levelNumberText) {
        _levelNumberText->SetText(std::to_string(number));
    }
}

// Draws the stars and, when one has just been earned, carries the result on to the next level, the
// side panels and the provider. The steps after the loop depend on the cell's data being up to
// date, so StarUp lets the provider update first.
void VenueLevelContainer::SetStarProgress(int num, bool justUnlocked) {
    const std::array<Handle<SceneObject>, 3> stars = {_star1, _star2, _star3};
    const std::array<Handle<SceneObject>, 3> bubbles = {_keyBubble1, _keyBubble2, _keyBubble3};
    for (int star = 1; star <= 3; ++star) {
        // With num 2, stars 1 and 2 show and star 3 is hidden, while bubbles 1 and 2 go. Bubble 3
        // is not touched, since UpdateKeyBubble decides whether it is lit.
        SetShown(stars[static_cast<std::size_t>(star - 1)], star <= std::min(num, 3));
        if (num >= star) {
            SetShown(bubbles[static_cast<std::size_t>(star - 1)], false);
        }
    }
    if (!justUnlocked || !_cell) {
        return;
    }
    const Handle<ChapterLevelListDataProvider>& provider = _cell->LevelDataProvider();
    const Ref<IChapterStandardLevelData>& levelData = _cell->VenueLevelData().LevelData();
    const Handle<VenueLevelDataSource>& dataSource = _cell->LevelDataSource();
    if (provider && levelData && dataSource) {
        // The 1-based number of this level is also the 0-based index of the next one: level 4 sits
        // at index 3, level 5 at index 4.
        const int number = levelData->LevelNumber();
        const std::vector<Ref<IUICell>>& cells = dataSource->OwnedCells();
        const int entries = static_cast<int>(provider->GetLevelListData(false).size());
        // Both the provider's list and the cells have to reach that far. After the last of 10
        // levels the index is 10, which fails, and no next level is opened.
        if (number >= 0 && number < entries && number < static_cast<int>(cells.size())) {
            if (const Handle<VenueLevelCell> next =
                    Handle<IUICell>(cells[static_cast<std::size_t>(number)]).As<VenueLevelCell>()) {
                // The level is acquired before the cells reload, so that the reload can pick up
                // its new record, and the container is opened last.
                provider->TryAcquireLevel(next->VenueLevelData());
                if (const Handle<VenueLevelDataSource>& nextSource = next->LevelDataSource()) {
                    nextSource->ReloadLevelDataCells();
                }
                if (const Handle<VenueLevelContainer> container = next->Container().As<VenueLevelContainer>()) {
                    container->UnlockLevel();
                }
            }
        }
    }
    // The three side panels are handed this same cell again, now with its new star count; each may
    // be missing.
    if (const Handle<VenueLevelsGoalsPanel>& goals = _cell->LevelGoalDetails()) {
        goals->UpdateGoalDetails(_cell);
    }
    if (const Handle<VenueLevelsStarProgressPanel>& stars = _cell->LevelStarProgressPanel()) {
        stars->UpdateLevelStar(_cell);
    }
    if (const Handle<VenueLevelsRewardsPanel>& rewards = _cell->LevelRewardsPanel()) {
        static_cast<void>(rewards->UpdateRewardsContent(_cell));
    }
    if (provider) {
        provider->Reload();
    }
    // Comes last, so the selection ends on this level even though the next one has just been
    // opened.
    SetAsSelectedLevel();
}

// Adds one star to this level and passes the effects on. It needs a provider; the data source may
// be missing, in which case the cells are not reloaded and no chest is updated.
void VenueLevelContainer::StarUp() {
    if (!_cell || _cell->IsChest()) {
        return;
    }
    const Handle<ChapterLevelListDataProvider>& provider = _cell->LevelDataProvider();
    const Handle<VenueLevelDataSource>& dataSource = _cell->LevelDataSource();
    if (!provider) {
        return;
    }
    // A level played for the first time has no record. The chapter is looked up, acquired if it is
    // not there yet, and then asked to create one; the reload lets the cells see it.
    if (!_cell->VenueLevelData().LevelData()) {
        Ref<IChapterSaveData> chapter = provider->TryGetChapter(provider->ChapterKey());
        if (!chapter && provider->TryAcquireChapter(provider->ChapterKey())) {
            chapter = provider->TryGetChapter(provider->ChapterKey());
        }
        Ref<IChapterStandardLevelData> created;
        if (chapter) {
            chapter->InitializeLevel(_cell->VenueLevelData().LevelDefinition(), created);
        }
        if (dataSource) {
            dataSource->ReloadLevelDataCells();
        }
    }
    const Ref<IChapterStandardLevelData>& levelData = _cell->VenueLevelData().LevelData();
    // Three stars are the most a level can earn here, so with 3 or more nothing is changed or
    // saved.
    if (!levelData || levelData->TotalStars() > 2) {
        return;
    }
    provider->UpdateStarAndKeyReward(_cell);
    // Read after the provider's update, so a level that had 1 star is drawn with 2.
    SetStarProgress(levelData->TotalStars(), true);
    // The chest's key count may have risen with this star, so it is refreshed before the chapter's
    // progress is judged and the save is started.
    UpdateChestData(dataSource ? dataSource->GetCurrentChestCell() : nullptr);
    provider->EvaluateChapterUnlockProgress();
    // The result is discarded: this method neither waits for the save nor learns how it ended.
    static_cast<void>(GameSessionUtility::SaveToDiskAsync());
}

void VenueLevelContainer::UpdateKeyBubble() {
    // Bubbles are hidden first because the loop below only ever lights them; a reused container
    // would otherwise show those of its former level.
    SetShown(_keyBubble1, false);
    SetShown(_keyBubble2, false);
    SetShown(_keyBubble3, false);
    if (!_cell) {
        return;
    }
    _cell->GetCurrentLevelVariantType();
    const Ref<IChapterStandardLevelDefinition>& level = _cell->VenueLevelData().LevelDefinition();
    if (!level || !level->Config()) {
        return;
    }
    using Constants::LevelVariantType;
    const std::array<const LevelVariantType*, 3> variants = {&LevelVariantType::Star1, &LevelVariantType::Star2,
                                                             &LevelVariantType::Star3};
    const std::array<const LevelVariantType*, 3> hardVariants = {
        &LevelVariantType::HardStar1, &LevelVariantType::HardStar2, &LevelVariantType::HardStar3};
    const std::array<Handle<SceneObject>, 3> bubbles = {_keyBubble1, _keyBubble2, _keyBubble3};
    for (std::size_t star = 0; star < 3; ++star) {
        Ref<LevelVariant> variant;
        if (!level->Config()->TryGetVariant(*variants[star], variant)) {
            // A level without the normal variant for this star is judged by the hard one, and with
            // neither the bubble stays off.
            variant = level->Config()->GetVariant(*hardVariants[star]);
        }
        if (!variant) {
            continue;
        }
        const RewardList rewards = variant->Rewards();
        // A single key reward in the variant is enough; null rewards are skipped before their
        // config is read.
        const bool paysKey = std::any_of(rewards.begin(), rewards.end(), [](const Ref<IRewardDefinition>& reward) {
            return reward && reward->Config().Is<KeyRewardConfig>();
        });
        if (paysKey) {
            SetShown(bubbles[star], true);
        }
    }
}

// Works on the container of the given chest cell rather than on this one, so a level can refresh
// the chest it has just paid into. Null, a level cell or a chest without a container ends the call
// quietly.
void VenueLevelContainer::UpdateChestData(const Handle<VenueLevelCell>& chestCell) {
    if (!chestCell || !chestCell->IsChest() || !chestCell->LevelDataProvider()) {
        return;
    }
    const Handle<VenueLevelContainer> chest = chestCell->Container().As<VenueLevelContainer>();
    if (!chest) {
        return;
    }
    const Handle<ChapterLevelListDataProvider>& provider = chestCell->LevelDataProvider();
    chest->SetChestActive();
    chest->SetKeyProgressText(provider->ChestRewardKeyQuantity(), provider->ChestRewardKeyPrice());
    chest->UpdateChestTooltipRewards(provider->GetCurrentChestRewards());
}

void VenueLevelContainer::SetChestActive() {
    if (_chestObjectParent) {
        // The scale drops to zero before the object turns active and the feedback plays, so the
        // chest starts from nothing.
        _chestObjectParent->GetTransform()->SetLocalScale(Vec3(0.0f));
        _chestObjectParent->SetActive(true);
    }
    if (_unlockFeedback) {
        _unlockFeedback->Play();
    }
    SetShown(_venueLevelObjectParent, false);
}

// With 2 keys of 5 the text is "2/5" and the bar stands at 0.4. The casts matter, as whole-number
// division would give 0 until the price was reached.
void VenueLevelContainer::SetKeyProgressText(int currentValue, int maxValue) {
    const std::string text = std::to_string(currentValue) + "/" + std::to_string(maxValue);
    if (_keyProgressText) {
        _keyProgressText->SetText(text);
    }
    if (_keyProgressBar) {
        // A chest without a price shows an empty bar rather than a division by zero.
        const float progress = maxValue == 0 ? 0.0f : static_cast<float>(currentValue) / static_cast<float>(maxValue);
        _keyProgressBar->SetProgress(progress, text);
    }
    // Once the price is met, at 5 of 5 for instance, the still icon gives way to the animated
    // chest.
    if (currentValue >= maxValue) {
        SetShown(_chestIcon, false);
        SetShown(_chestSkeletonAnimation.As<Component>(), true);
    }
}

void VenueLevelContainer::DestroyRewardIcons() {
    for (const Handle<SceneObject>& icon : _rewardIconList) {
        // An icon may have been destroyed elsewhere in the meantime, so the handle is checked
        // before use.
        if (icon) {
            Destroy(icon);
        }
    }
    _rewardIconList.clear();
}

void VenueLevelContainer::UpdateChestTooltipRewards(const std::optional<RewardList>& rewards) {
    // No value and an empty list differ: no value keeps the icons shown so far, while an empty
    // list clears them and adds none.
    if (!rewards) {
        return;
    }
    DestroyRewardIcons();
    SetShown(_tooltipRewardAmountText, false);
    // Only the first reward is looked at. It names the chest, and the icons come from that chest's
    // own rewards.
    const Ref<ChestConfig> chest = rewards->empty() ? nullptr : StorePackedAsset(rewards->front());
    DestroyRewardIcons();
    _rewardIconList.shrink_to_fit();
    if (!chest) {
        return;
    }
    for (const Ref<IRewardDefinition>& reward : chest->Rewards()) {
        const Ref<IDataConfig> content = reward ? reward->UntypedContent() : nullptr;
        // Stays unset for content that is neither a resource nor a power-up, and LoadIconAsset
        // then skips it.
        AssetReference icon;
        if (const Ref<ResourceConfig> resource = content.As<ResourceConfig>()) {
            const Ref<ISkinConfig> skin = IconSkinOf(*resource);
            if (!skin) {
                Log::Error("null skin");
                break;
            }
            skin->TryGetAssetForType(Constants::ResourceAssetType::RewardIcon, icon);
        } else if (const Ref<PowerUpConfig> powerUp = content.As<PowerUpConfig>()) {
            const Ref<ISkinConfig> skin = IconSkinOf(*powerUp);
            if (!skin) {
                Log::Error("null skin");
                break;
            }
            skin->TryGetAssetForType(Constants::PowerUpAssetType::ChestRewardIcon, icon);
        }
        LoadIconAsset(icon);
    }
}

// Resolves a reward to a chest config through the game's reward pack catalog, by key. A missing
// link on the way gives null, which the caller takes as no icons to show.
Ref<ChestConfig> VenueLevelContainer::StorePackedAsset(const Ref<IRewardDefinition>& reward) const {
    const Ref<IGameConfig> gameConfig = GameSessionUtility::GetGameConfig();
    if (!reward || !reward->Config() || !gameConfig || !gameConfig->Content()) {
        return nullptr;
    }
    const Ref<RewardPackCatalog> catalog = gameConfig->Content()->RewardPacks();
    if (!catalog) {
        return nullptr;
    }
    // A first reward that names no chest of the catalog leaves the tooltip without icons.
    const Ref<ChestDefinition> chest = catalog->GetDefinition(reward->Config()->Key()).As<ChestDefinition>();
    return chest ? chest->Config() : nullptr;
}

void VenueLevelContainer::LoadIconAsset(const AssetReference& reference) {
    if (!reference.IsSet()) {
        return;
    }
    // Builds a new reference from the id, so the load does not work through the skin's own
    // reference object. The task is not awaited, and icons may therefore finish loading in another
    // order than the rewards have.
    static_cast<void>(LoadIcon(AssetReference(reference.Id())));
}

Task<> VenueLevelContainer::LoadIcon(AssetReference reference) {
    const AssetOperationOf<SceneObject> loading =
        reference.InstantiateAsync({.parent = _tooltipRewardParent ? _tooltipRewardParent : GetObject()});
    // Registered before the wait, so the release is tied to the load itself and not to the steps
    // after it.
    ReleaseInstanceOnDestroy::AddOnLoad(loading);
    const Handle<SceneObject> spawned = co_await loading;
    if (!spawned) {
        co_return;
    }
    if (!IsAlive()) {
        Destroy(spawned);
        co_return;
    }
    // Only listed icons are found by DestroyRewardIcons, so this entry is what lets the next
    // tooltip update remove it.
    _rewardIconList.push_back(spawned);
    spawned->SetActive(true);
}

// Plays the opening animation, waits, and only then announces the result and has the provider
// present the reward.
Task<> VenueLevelContainer::UnlockChest() {
    // A second call during the wait ends here, so one opening does not present its reward twice.
    if (_didChestUnlock) {
        co_return;
    }
    _didChestUnlock = true;
    if (_chestSkeletonAnimation) {
        _chestSkeletonAnimation->Tracks()->SetAnimation(0, "activate", false);
    }
    // The container can be destroyed during the wait. The handle lives in the coroutine's own
    // frame and is tested before a member is read again.
    const Handle<VenueLevelContainer> self(this);
    co_await Delay(1000);
    if (!self) {
        co_return;
    }
    // Raised while the flag is still set, so a listener that calls UnlockChest from within this
    // event returns at once.
    _onChestUnlockComplete.Raise();
    _didChestUnlock = false;
    if (_cell && _cell->LevelDataProvider()) {
        _cell->LevelDataProvider()->PresentChestReward();
    }
    UpdateKeyBubble();
}

void VenueLevelContainer::UpdateHiddenCells() {
    if (_cell && _cell->LevelDataProvider()) {
        _cell->LevelDataProvider()->UpdateHiddenCells();
    }
}

// Brings this cell up to date after hidden levels were revealed. The reload comes first because
// the chest position and the level record read below depend on it.
void VenueLevelContainer::ReloadHiddenCellsAfterAnim() {
    if (!_cell) {
        return;
    }
    const Handle<VenueLevelDataSource>& dataSource = _cell->LevelDataSource();
    if (!dataSource) {
        return;
    }
    dataSource->ReloadLevelDataCells();
    if (const Handle<ChapterLevelListDataProvider>& provider = _cell->LevelDataProvider()) {
        dataSource->UpdateNextChestCell(provider->LockedChestIndex(), _cell);
    }
    // The container may have been drawing a chest until now, so a level cell has to switch the two
    // halves back.
    if (!_cell->IsChest()) {
        SetShown(_venueLevelObjectParent, true);
        SetShown(_chestObjectParent, false);
    }
    // A record means the player has reached the level. For a chest cell both calls return without
    // effect.
    if (_cell->VenueLevelData().LevelData()) {
        UnlockLevel();
    } else {
        LockLevel();
    }
    // Asked for again at this point, since the next chest cell may have been changed a few lines
    // above.
    UpdateChestData(dataSource->GetCurrentChestCell());
}

// Staggers the feedback that LockLevel and SetChestActive play. With an interval of 0.1, the level
// two places after the chest waits 0.2, so a row of levels appears one by one.
void VenueLevelContainer::SetFeedbackDelay(float level, float chestLevel) {
    if (_unlockFeedback) {
        _unlockFeedback->SetInitialDelay((level - chestLevel) * _feedbackInterval);
    }
}

// Scales the button and the lock icon only; stars, bubbles and the number keep their size.
void VenueLevelContainer::SetCellGraphicScale(Vec3 scale) {
    SetScale(_levelButton, scale);
    SetScale(_lockIcon, scale);
}

// Switches the same placeholder that HideLevel shows and the open states hide, so a later state
// change overrides this.
void VenueLevelContainer::SetLevelIconBG(bool active) {
    SetShown(_emptyLevel, active);
}

void VenueLevelContainer::SetTooltipText() {
    const Handle<Text> label = _tooltipText ? _tooltipText->Label() : nullptr;
    if (!label || !_cell) {
        return;
    }
    // The tooltip names the level before this one, whose stars open it: on level 5 the placeholder
    // becomes 4. A text without the placeholder is only wrapped.
    const std::string text = Replace(label->GetText(), "{LEVEL_NUMBER}", std::to_string(_cell->LevelNumber() - 1));
    // Wrapping text that is already wrapped gives the same result, because old line breaks count
    // as gaps between words.
    label->SetText(GetCutWordsInSentence(text, 3));
}

void VenueLevelContainer::SetChestTooltipText() {
    const Handle<Text> label = _tooltipChestText ? _tooltipChestText->Label() : nullptr;
    if (label) {
        // The chest tooltip has no placeholder to fill and takes four words to a line instead of
        // three.
        label->SetText(GetCutWordsInSentence(label->GetText(), 4));
    }
}

// Splits at spaces and line breaks and starts a new line after the given number of words. "Beat
// level 3 to play" at 3 words becomes "Beat level 3 ", a break, then "to play ". A word keeps one
// space after it, even at the end of a line.
std::string VenueLevelContainer::GetCutWordsInSentence(const std::string& sentence, int wordsPerLine) {
    std::string result;
    std::string word;
    int count = 0;
    const auto flush = [&] {
        // Several separators in a row, or one at the start, would otherwise count as empty words
        // and shift the breaks.
        if (word.empty()) {
            return;
        }
        result += word + " ";
        word.clear();
        ++count;
        // Zero or a negative count means no breaks at all; testing it first also avoids a
        // remainder by zero.
        if (wordsPerLine > 0 && count % wordsPerLine == 0) {
            result += "\n";
        }
    };
    for (const char character : sentence) {
        if (character == ' ' || character == '\r' || character == '\n') {
            flush();
        } else {
            word += character;
        }
    }
    // The last word has no separator after it, so it would be lost without this call.
    flush();
    return result;
}

void VenueLevelContainer::SetTooltipRewardAmount(const std::string& text) {
    if (!_tooltipRewardAmountText) {
        return;
    }
    // Set before copying, so that the copy made below carries the new text.
    _tooltipRewardAmountText->SetText(text);
    const Handle<SceneObject> original = _tooltipRewardAmountText->GetObject();
    // The copy goes under the same parent as the original, next to it in the tooltip.
    Instantiate(original, {.parent = original->Parent()});
}

// Handles only the tooltips. A click on an open level has no effect in this method.
void VenueLevelContainer::OnClick(const Ref<UIButtonClickEvent>& /*clickEvent*/) {
    if (!_cell) {
        return;
    }
    if (_cell->IsChest()) {
        const Handle<ChapterLevelListDataProvider>& provider = _cell->LevelDataProvider();
        // With enough keys the chest opens instead, which the level list takes care of.
        if ((!provider || !provider->EvaluateLevelLockChestProgress()) && _tooltipChestSource) {
            _tooltipChestSource->ToggleTooltip();
        }
        return;
    }
    // Set by LockLevel and HideLevel and cleared when the level opens or is selected.
    if (_locked && _tooltipSource) {
        _tooltipSource->ToggleTooltip();
    }
}

void VenueLevelEndlessCellContainer::Describe(TypeBuilder<VenueLevelEndlessCellContainer>& type) {
    type.Field<&VenueLevelEndlessCellContainer::_selectedRays>("selectedRays")
        .Method<&VenueLevelEndlessCellContainer::SetRaysActive>("SetRaysActive")
        .Method<&VenueLevelEndlessCellContainer::OnClick>("OnClick");
}

// Accepts only endless cells; another type leaves the current cell in place, as in the level
// container.
void VenueLevelEndlessCellContainer::SetCell(const Handle<IUICell>& cell) {
    if (const Handle<VenueLevelEndlessCell> endless = cell.As<VenueLevelEndlessCell>()) {
        SetVenueLevelEndlessCell(endless);
    }
}

void VenueLevelEndlessCellContainer::SetVenueLevelEndlessCell(const Handle<VenueLevelEndlessCell>& cell) {
    // Null is ignored here too, so the container cannot be emptied this way.
    if (cell) {
        _cell = cell;
    }
}

void VenueLevelEndlessCellContainer::SetReuseIdentifier(const std::string& reuseIdentifier) {
    Log::Error("venueLevelEndless's ReuseIdentifier can't be set to " + reuseIdentifier + ".");
}

// Has no link to the selection kept in the data source: the rays stay as last set until this is
// called again.
void VenueLevelEndlessCellContainer::SetRaysActive(bool active) {
    SetShown(_selectedRays, active);
}

} // namespace Quill::FW2
