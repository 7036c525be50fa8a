/*
 * Draws one pooled cell of the level grid, either as a level in one of five looks or as the lock
 * chest. SetCell stores the cell and PrepareForReuse redraws from it: a chest gets its key
 * progress and rewards, while a level goes through its availability to ShowLook, which applies one
 * row of a table. StarUp drives progress: it makes sure that the level has a record, adds the
 * star, opens the next level, refreshes the panels, moves the selection and saves. Containers
 * affect one another through the selected index and the cell list of the shared
 * VenueLevelDataSource.
 */
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelContainer.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Animation/Skeleton/AnimatedSkeleton.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Economy/Rewards/ResourceRewardConfigs.h"
#include "FW2/Core/Hub/LevelList/ChapterLevelListDataProvider.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelDataSource.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsGoalsPanel.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsRewardsPanel.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsStarProgressPanel.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Widgets/ProgressGroup.h"
#include "FW2/Core/Widgets/Tooltips/TooltipSource.h"
#include "FW2/Core/Widgets/Visibility.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Quill::FW2 {

QUILL_REGISTER(VenueLevelContainer, VenueLevelContainerBase);

namespace {

// A template, so that handles of different component types share one null check; an unassigned
// component is skipped.
template <class TComponent>
void SetScale(const Handle<TComponent>& component, Vec3 scale) {
    if (component) {
        component->GetTransform()->SetLocalScale(scale);
    }
}

} // namespace

// The names are plain strings, separate from the members, so renaming a member here does not
// rename its key. Members left out, such as `_cell`, `_spawnObj`, `_rewardIconList` and the two
// subscriptions, are state that the container builds up while it runs.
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
    VenueLevelContainerBase::OnAwake();
    // Every new text of either tooltip, in whatever language, is reworked as it arrives.
    if (_tooltipText) {
        // The handler rewrites the label's own text in place, so it has to run again whenever the
        // localized text delivers a fresh string. The subscription is kept so that OnDestroy can
        // end it.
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
    // Both handlers capture `this`, so they are disposed of with the container; a later text
    // change would otherwise call into a destroyed object.
    _onTooltipTextChanged.Dispose();
    _onChestTooltipTextChanged.Dispose();
    // An instance held in `_spawnObj` is handed back through AssetOperation rather than merely
    // dropped, so that its asset can be released with it.
    if (_spawnObj) {
        AssetOperation::ReleaseInstance(_spawnObj);
    }
}

// A cell of another type fails the cast and leaves the previous cell in place, so passing null
// does not clear the container.
void VenueLevelContainer::SetCell(const Handle<IUICell>& cell) {
    if (const Handle<VenueLevelCell> levelCell = cell.As<VenueLevelCell>()) {
        SetVenueLevelCell(levelCell);
    }
}

// Stores the cell without drawing anything; the widgets change once PrepareForReuse or one of the
// look methods runs.
void VenueLevelContainer::SetVenueLevelCell(const Handle<VenueLevelCell>& cell) {
    if (cell) {
        _cell = cell;
    }
}

void VenueLevelContainer::SetReuseIdentifier(const std::string& reuseIdentifier) {
    RefuseReuseIdentifier("VenueLevelSelector's ReuseIdentifier can't be set to ", reuseIdentifier);
}

// The container may have drawn the other kind of cell before, so both branches set the same three
// objects, each to the opposite value. Dropping one of these calls would leave chest parts on a
// level, or level parts on a chest.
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
    // Without a provider the chest is still shown, but its key text and tooltip rewards stay as
    // they were.
    if (const Handle<ChapterLevelListDataProvider>& provider = _cell->LevelDataProvider()) {
        SetKeyProgressText(provider->ChestRewardKeyQuantity(), provider->ChestRewardKeyPrice());
        UpdateChestTooltipRewards(provider->GetCurrentChestRewards());
    }
}

void VenueLevelContainer::SetLevelDisplayByAvailability() {
    using Constants::LevelAvailability;
    // A missing cell is treated as Invalid, and Invalid changes no widget. Available and Completed
    // share one look, since the stars that UnlockLevel draws tell them apart.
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

namespace {

/// How a level cell looks in one of its states. An empty field leaves that part as it was.
struct LookRow {
    // The scale goes to the level button and the lock icon alone, through SetCellGraphicScale. The
    // Locked and ExtraShift looks leave it empty, so a scale set earlier survives them.
    std::optional<float> scale;
    // Copied to `_locked`, which decides in OnClick whether a tap toggles the tooltip. ExtraShift
    // leaves it empty, so the level keeps the answer of its previous look.
    std::optional<bool> locked;
    bool levelButton = false;
    std::optional<bool> extraShiftButton;
    bool lockIcon = false;
    bool selectedIcon = false;
    /// The number, the stars and the key bubbles.
    bool levelWidgets = false;
    std::optional<bool> emptyLevel;
    // False picks `_lockedColor`. The colour is applied to the level button and the extra-shift
    // button alike, whichever of them is showing.
    bool unlockedColor = false;
};

constexpr std::nullopt_t Keep = std::nullopt;

// In the order of `VenueLevelContainer::Look`. The columns: scale, locked, level button, extra-shift button, lock
// icon, selected icon, level widgets, empty-level picture, unlocked colour.
constexpr std::array<LookRow, 5> LookRows = {{
    {1.0f, false, true, Keep, false, false, true, false, true}, // Unlocked
    {1.0f, false, true, Keep, false, true, true, false, true},  // Selected
    {Keep, true, true, Keep, true, false, false, Keep, false},  // Locked
    {1.0f, true, false, Keep, false, false, false, true, true}, // Hidden
    {Keep, Keep, false, true, false, true, false, Keep, true},  // ExtraShift
}};

} // namespace

// Works by table lookup, so a new look needs both an enumerator and a row at the same position. A
// true result also guarantees that `_cell` is set, which UnlockLevel relies on when it reads the
// cell without a check of its own.
bool VenueLevelContainer::ShowLook(Look look) {
    // The chest cell has a look of its own.
    if (!_cell || _cell->IsChest()) {
        return false;
    }
    const LookRow& row = LookRows[static_cast<std::size_t>(look)];
    if (row.scale) {
        SetCellGraphicScale(Vec3(*row.scale));
    }
    if (row.locked) {
        _locked = *row.locked;
    }
    SetShown(_levelButton, row.levelButton);
    if (row.extraShiftButton) {
        SetShown(_extraShiftButton, *row.extraShiftButton);
    }
    SetShown(_selectedIcon, row.selectedIcon);
    // These three calls switch whole groups. Which single stars and bubbles appear inside them is
    // decided by ShowStars and UpdateKeyBubble, so showing a group again brings back their last
    // result.
    SetShown(_levelNumberText, row.levelWidgets);
    SetShown(_starGroup, row.levelWidgets);
    SetShown(_keyBubbleGroup, row.levelWidgets);
    if (row.emptyLevel) {
        SetShown(_emptyLevel, *row.emptyLevel);
    }
    const Engine::Color color = row.unlockedColor ? _unlockedColor : _lockedColor;
    for (const Handle<Image>& button : {_levelButton, _extraShiftButton}) {
        if (button) {
            button->SetColor(color);
        }
    }
    // The lock arrives with its effect.
    if (look == Look::Locked && _unlockFeedback) {
        _unlockFeedback->Play();
    }
    SetShown(_lockIcon, row.lockIcon);
    return true;
}

void VenueLevelContainer::UnlockLevel() {
    if (!ShowLook(Look::Unlocked)) {
        return;
    }
    // The bubbles must come before the stars: UpdateKeyBubble shows one for each star that pays a
    // key, and SetStarProgress then hides those of stars already earned. In the other order,
    // earned stars would get their bubbles back.
    UpdateKeyBubble();
    const Ref<IChapterStandardLevelData>& levelData = _cell->VenueLevelData().LevelData();
    // A level without a record counts as 0 stars. Passing false keeps this a plain redraw; true
    // would open the next level and move the selection each time a cell is drawn.
    SetStarProgress(levelData ? levelData->TotalStars() : 0, false);
}

void VenueLevelContainer::SetAsSelectedLevel() {
    if (ShowLook(Look::Selected)) {
        ChangeCurrentSelectedLevel();
    }
}

void VenueLevelContainer::LockLevel() {
    ShowLook(Look::Locked);
}

void VenueLevelContainer::HideLevel() {
    ShowLook(Look::Hidden);
}

void VenueLevelContainer::ChangeToExtraShift() {
    ShowLook(Look::ExtraShift);
}

// Level numbers count from 1 and the selected index from 0. With index 2 selected and this level
// numbered 4, 4 differs from 2 + 1, so the container of cells[2] goes back to the Unlocked look
// and the index becomes 3.
void VenueLevelContainer::ChangeCurrentSelectedLevel() {
    const Handle<VenueLevelDataSource> dataSource = _cell ? _cell->LevelDataSource() : nullptr;
    if (!dataSource) {
        return;
    }
    const int number = _cell->LevelNumber();
    const int selected = dataSource->SelectedCellIndex();
    // This level is already the selected one. Going on would find this very cell as the previous
    // one and turn its Selected look back into Unlocked.
    if (number == selected + 1) {
        return;
    }
    const std::vector<Ref<IUICell>>& cells = dataSource->OwnedCells();
    // An index outside the list means that there is no earlier highlight to clear; the new
    // selection is still stored below.
    if (selected >= 0 && selected < static_cast<int>(cells.size())) {
        const Handle<IUICell> previous = cells[static_cast<std::size_t>(selected)];
        if (const Handle<VenueLevelContainer> container = previous->Container().As<VenueLevelContainer>()) {
            container->UnlockLevel();
        }
    }
    dataSource->SetSelectedCellIndex(number - 1);
}

// ShowLook only shows or hides this label; its digits are written here.
void VenueLevelContainer::SetLevelNumber(int number) {
    if (_levelNumberText) {
        _levelNumberText->SetText(std::to_string(number));
    }
}

// The stars are redrawn in both cases, and the rest follows only a newly earned star. The next
// level's container is redrawn through UnlockLevel, which passes false, so the unlocking does not
// run on down the grid.
void VenueLevelContainer::SetStarProgress(int num, bool justUnlocked) {
    ShowStars(num);
    if (!justUnlocked || !_cell) {
        return;
    }
    OpenNextLevel();
    if (const Handle<VenueLevelsGoalsPanel>& goals = _cell->LevelGoalDetails()) {
        goals->UpdateGoalDetails(_cell);
    }
    if (const Handle<VenueLevelsStarProgressPanel>& stars = _cell->LevelStarProgressPanel()) {
        stars->UpdateLevelStar(_cell);
    }
    if (const Handle<VenueLevelsRewardsPanel>& rewards = _cell->LevelRewardsPanel()) {
        static_cast<void>(rewards->UpdateRewardsContent(_cell));
    }
    if (const Handle<ChapterLevelListDataProvider>& provider = _cell->LevelDataProvider()) {
        provider->Reload();
    }
    // The Selected look leaves the single stars and bubbles alone, so what ShowStars drew above
    // stays visible.
    SetAsSelectedLevel();
}

void VenueLevelContainer::ShowStars(int num) {
    const std::array<Handle<SceneObject>, 3> stars = {_star1, _star2, _star3};
    const std::array<Handle<SceneObject>, 3> bubbles = {_keyBubble1, _keyBubble2, _keyBubble3};
    for (int star = 1; star <= 3; ++star) {
        // With num 2, stars 1 and 2 are shown and star 3 is hidden, while bubbles 1 and 2 are
        // hidden and bubble 3 is left alone. With num 0 no star is shown and no bubble is touched.
        SetShown(stars[static_cast<std::size_t>(star - 1)], star <= std::min(num, 3));
        // An unearned star keeps the bubble that `UpdateKeyBubble` gave it.
        if (num >= star) {
            SetShown(bubbles[static_cast<std::size_t>(star - 1)], false);
        }
    }
}

void VenueLevelContainer::OpenNextLevel() {
    const Handle<ChapterLevelListDataProvider>& provider = _cell->LevelDataProvider();
    const Ref<IChapterStandardLevelData>& levelData = _cell->VenueLevelData().LevelData();
    const Handle<VenueLevelDataSource>& dataSource = _cell->LevelDataSource();
    if (!provider || !levelData || !dataSource) {
        return;
    }
    // Levels count from 1, so this level's number is the next one's place.
    const int next = levelData->LevelNumber();
    const std::vector<Ref<IUICell>>& cells = dataSource->OwnedCells();
    const int entries = static_cast<int>(provider->GetLevelListData(false).size());
    // The next place must exist both in the provider's list and among the cells. In a chapter of
    // 10 entries, level 10 gives place 10, which is past the last index 9, so the final level
    // opens nothing.
    if (next < 0 || next >= entries || next >= static_cast<int>(cells.size())) {
        return;
    }
    const Handle<VenueLevelCell> nextCell = Handle<IUICell>(cells[static_cast<std::size_t>(next)]).As<VenueLevelCell>();
    if (!nextCell) {
        return;
    }
    provider->TryAcquireLevel(nextCell->VenueLevelData());
    // The cells are reloaded before the container is redrawn, because UnlockLevel takes its star
    // count from the cell's level data.
    if (const Handle<VenueLevelDataSource>& nextSource = nextCell->LevelDataSource()) {
        nextSource->ReloadLevelDataCells();
    }
    if (const Handle<VenueLevelContainer> container = nextCell->Container().As<VenueLevelContainer>()) {
        container->UnlockLevel();
    }
}

void VenueLevelContainer::StarUp() {
    if (!_cell || _cell->IsChest()) {
        return;
    }
    const Handle<ChapterLevelListDataProvider>& provider = _cell->LevelDataProvider();
    const Handle<VenueLevelDataSource>& dataSource = _cell->LevelDataSource();
    if (!provider) {
        return;
    }
    // A level that was not played yet may have no record. The chapter is looked up first and
    // acquired if absent, then the level is initialized in it, and the reload lets the cell pick
    // up the new record.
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
    // Read again after the block above, since the record may have just been created. If there is
    // still none, or the level already has its three stars, nothing is rewarded or saved.
    const Ref<IChapterStandardLevelData>& levelData = _cell->VenueLevelData().LevelData();
    if (!levelData || levelData->TotalStars() > 2) {
        return;
    }
    // The reward comes first, because the total read on the next line is what the stars are drawn
    // from. The chest cell and the chapter's unlock progress follow, and saving comes last so that
    // it covers these changes. The save is not awaited.
    provider->UpdateStarAndKeyReward(_cell);
    SetStarProgress(levelData->TotalStars(), true);
    UpdateChestData(dataSource ? dataSource->GetCurrentChestCell() : nullptr);
    provider->EvaluateChapterUnlockProgress();
    static_cast<void>(GameSessionUtility::SaveToDiskAsync());
}

void VenueLevelContainer::UpdateKeyBubble() {
    // Cleared before the checks, so that a reused container does not keep the bubbles of its
    // former level when one of the early returns is taken.
    SetShown(_keyBubble1, false);
    SetShown(_keyBubble2, false);
    SetShown(_keyBubble3, false);
    if (!_cell) {
        return;
    }
    // Asked only so that the cell remembers the variant it now plays, which the panels read after it.
    static_cast<void>(_cell->GetCurrentLevelVariantType());
    const Ref<IChapterStandardLevelDefinition>& level = _cell->VenueLevelData().LevelDefinition();
    const Handle<ChapterLevelListDataProvider>& provider = _cell->LevelDataProvider();
    // A star whose key would not count shows none.
    if (!level || !level->Config() || !provider || !provider->KeysCount(level)) {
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
        // Each star is looked up as its normal variant first, and as the hard one of the same rank
        // where that is missing: without Star2, the rewards of HardStar2 decide the second bubble.
        // A star with neither shows no bubble.
        if (!level->Config()->TryGetVariant(*variants[star], variant)) {
            variant = level->Config()->GetVariant(*hardVariants[star]);
        }
        if (!variant) {
            continue;
        }
        const RewardList rewards = variant->Rewards();
        const bool paysKey = std::any_of(rewards.begin(), rewards.end(), [](const Ref<IRewardDefinition>& reward) {
            return reward && reward->Config().Is<KeyRewardConfig>();
        });
        if (paysKey) {
            SetShown(bubbles[star], true);
        }
    }
}

void VenueLevelContainer::SetFeedbackDelay(float level, float chestLevel) {
    if (_unlockFeedback) {
        // Staggers the effect by distance from the chest. At the default interval of 0.03, level 7
        // with a chest at level 3 waits (7 - 3) * 0.03 = 0.12. ShowLook plays this feedback for
        // the Locked look, so the delay has to be set before that.
        _unlockFeedback->SetInitialDelay((level - chestLevel) * _feedbackInterval);
    }
}

void VenueLevelContainer::SetCellGraphicScale(Vec3 scale) {
    SetScale(_levelButton, scale);
    SetScale(_lockIcon, scale);
}

void VenueLevelContainer::SetLevelIconBG(bool active) {
    SetShown(_emptyLevel, active);
}

void VenueLevelContainer::SetTooltipText() {
    const Handle<Text> label = _tooltipText ? _tooltipText->Label() : nullptr;
    if (!label || !_cell) {
        return;
    }
    // The placeholder receives the number of the level before this one: on level 5 the tooltip
    // names level 4. It is filled in before the wrapping, so the number counts as an ordinary
    // word.
    const std::string text = Replace(label->GetText(), "{LEVEL_NUMBER}", std::to_string(_cell->LevelNumber() - 1));
    label->SetText(GetCutWordsInSentence(text, 3));
}

void VenueLevelContainer::SetChestTooltipText() {
    const Handle<Text> label = _tooltipChestText ? _tooltipChestText->Label() : nullptr;
    if (label) {
        label->SetText(GetCutWordsInSentence(label->GetText(), 4));
    }
}

// Existing spaces and line breaks both end a word and runs of them collapse, so wrapping a wrapped
// text again gives the same result. With 3 words per line, "a b c d" becomes "a b c ", a line
// feed, then "d ". A count of zero or less adds no line feeds, and an empty sentence stays empty.
std::string VenueLevelContainer::GetCutWordsInSentence(const std::string& sentence, int wordsPerLine) {
    std::string result;
    std::string word;
    int count = 0;
    const auto flush = [&] {
        if (word.empty()) {
            return;
        }
        result += word + " ";
        word.clear();
        ++count;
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
    // The last word usually has no separator after it, so it would be lost without this call.
    flush();
    return result;
}

void VenueLevelContainer::SetTooltipRewardAmount(const std::string& text) {
    if (!_tooltipRewardAmountText) {
        return;
    }
    // Written before the copy is made, so the new sibling carries this amount. The next call
    // changes the original's text and adds another copy, leaving the earlier ones with their own
    // amounts.
    _tooltipRewardAmountText->SetText(text);
    const Handle<SceneObject> original = _tooltipRewardAmountText->GetObject();
    Instantiate(original, {.parent = original->Parent()});
}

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
    // An open level does nothing here, since its looks clear `_locked`; the tap matters to this
    // method only while the level is locked.
    if (_locked && _tooltipSource) {
        _tooltipSource->ToggleTooltip();
    }
}

} // namespace Quill::FW2
