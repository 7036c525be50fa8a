/*
 * Binds the level grid's cells to the view as they are shown, unbinds them as they are hidden, and
 * turns taps into a selected level. The automatic choice of a shown cell and a tap on a level both
 * go through SelectCell, which ends in HandleOnLevelSelectedEvent; that replaces _selectedLevel,
 * the level that Play starts. A tap that opens a chest keeps its click unresolved until the unlock
 * completes, and leaves its cell and container in members for the reveal that follows.
 */
#include "FW2/Core/Hub/LevelList/VenueLevelsView.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Progression/ProgressRequirements.h"
#include "FW2/Core/Hub/LevelList/ChapterLevelListDataProvider.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelCell.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelContainer.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelDataSource.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsAppetizerPanel.h"
#include "FW2/Core/Hub/LevelList/LevelVariantChoice.h"
#include "FW2/Core/InLevel/Appetizers/ShopAppetizerHandler.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"

namespace Quill::FW2 {

void VenueLevelsView::SelectCell(const Handle<VenueLevelCell>& cell) {
    if (const Handle<VenueLevelContainer> container = cell->Container().As<VenueLevelContainer>()) {
        container->SetAsSelectedLevel();
    }
    _onVenueLevelDataChanged.Raise(cell);
    HandleOnLevelSelectedEvent(cell);
}

void VenueLevelsView::ResolveClicks(const Click& click) {
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
}

void VenueLevelsView::OnGridCellShown(const UIGridLayoutEvent& event) {
    Handle<UIButton> button;
    // A button already in the map keeps its one subscription, so a cell that is shown twice does
    // not answer a tap twice.
    if (TryGetComponentFromNode(event.node, button) && !_onClickListeners.contains(button)) {
        // As a resolver of the button, this view owes each click a ResolveClicks, on the early
        // exits of OnVenueLevelCellSelected too.
        if (!button->OnClick().IsRegisteredResolver(this)) {
            button->OnClick().AddResolver(this);
        }
        _onClickListeners[button] =
            button->OnClickAsObservable().Subscribe(this, &VenueLevelsView::OnVenueLevelCellSelected);
    }
    Handle<VenueLevelContainer> container;
    if (!TryGetComponentFromNode(event.node, container) || !container->LevelCell()) {
        return;
    }
    const Handle<VenueLevelCell> cell = container->LevelCell();
    // The provider and the panels are set before SelectCell below, which announces the cell to
    // listeners.
    cell->SetLevelDataProvider(_chapterLevelListDataProvider);
    cell->SetLevelGoalDetails(_venueLevelsGoalsPanel);
    cell->SetLevelStarProgressPanel(_venueLevelsStarProgressPanel);
    cell->SetLevelRewardsPanel(_venueLevelsRewardsPanel);
    container->SetLevelNumber(cell->LevelNumber());
    if (cell->VenueLevelData().LevelData()) {
        _chapterLevelListDataProvider->EvaluateChapterUnlockProgress();
    }
    const Handle<VenueLevelDataSource>& dataSource = cell->LevelDataSource();
    // Level numbers count from 1 and the selected index from 0: index 2 selects the cell of level
    // 3.
    if (dataSource && cell->LevelNumber() == dataSource->SelectedCellIndex() + 1) {
        SelectCell(cell);
    }
}

void VenueLevelsView::OnGridCellHidden(const UIGridLayoutEvent& event) {
    Handle<UIButton> button;
    if (!TryGetComponentFromNode(event.node, button)) {
        return;
    }
    button->OnClick().RemoveResolver(this);
    const auto found = _onClickListeners.find(button);
    if (found != _onClickListeners.end()) {
        // Disposed before the erase, which invalidates the iterator. With its entry gone, the
        // button is subscribed anew when it is next shown.
        found->second.Dispose();
        _onClickListeners.erase(found);
    }
}

void VenueLevelsView::OnVenueLevelCellSelected(const Click& click) {
    const Handle<UIButton> button = click ? click->Button() : nullptr;
    const Handle<VenueLevelContainer> container =
        button ? button->GetObject()->GetComponent<VenueLevelContainer>() : nullptr;
    const Handle<VenueLevelCell> cell = container ? container->LevelCell() : nullptr;
    if (!cell) {
        ResolveClicks(click);
        return;
    }
    _levelNumber = cell->LevelNumber();
    const Constants::LevelAvailability availability = cell->LevelAvailability();
    // A hidden or unavailable level leaves the selection as it was, though _levelNumber has
    // already moved to the tapped cell.
    if (availability != Constants::LevelAvailability::Hidden &&
        availability != Constants::LevelAvailability::Unavailable) {
        SelectCell(cell);
    }
    // Checked apart from the selection above, so a chest whose own level cannot be selected yet
    // can still be opened.
    if (cell->IsChest() && _chapterLevelListDataProvider->EvaluateLevelLockChestProgress()) {
        static_cast<void>(container->UnlockChest());
        container->OnChestUnlockComplete().Subscribe(this,
                                                     [this, container, click] { ResolveChestLock(container, click); });
        // UpdateHiddenCellsAfterAnim works on these two and clears them; while both are null it
        // returns at once.
        _selectedLevelCell = cell;
        _selectedLevelContainer = container;
        return;
    }
    ResolveClicks(click);
}

void VenueLevelsView::ResolveChestLock(const Handle<VenueLevelContainer>& container, const Click& click) {
    if (container) {
        // The next opening subscribes again; a subscriber left here would run this step twice for
        // it.
        container->OnChestUnlockComplete().RemoveSubscribers();
    }
    if (click && click->IsResolvable()) {
        ResolveClicks(click);
    }
    StartRoutine(RevealIfNothingIsCollected());
}

void VenueLevelsView::HandleOnLevelSelectedEvent(const Handle<VenueLevelCell>& cell) {
    const Handle<ChapterLevelListDataProvider>& provider = _chapterLevelListDataProvider;
    const Ref<ISeasonDefinition> season = provider->GetSeasonDefinition();
    const Ref<IChapterDefinition> chapter = provider->GetChapterDefinition();
    const Ref<ILevelDefinition> level = cell->VenueLevelData().LevelDefinition();
    const Ref<ILevelVariant> variant = LevelVariantChoice::ForLevel(level, cell->VenueLevelData().LevelData());
    _selectedLevel = New<LevelData>(season, chapter, level, variant);
    // The container is attached before the event below is built from the selection.
    // HandleOnLevelStarUp later reads it from there to star up the right cell.
    if (const Handle<VenueLevelContainer> container = cell->Container().As<VenueLevelContainer>()) {
        _selectedLevel->SetLevelContainer(container);
    }
    _onLevelSelected.Raise(New<OnLevelSelectedEvent>(*_selectedLevel));
    Log::Info(Format("Print Selected Level: {0}, {1}, {2}, {3}", season ? season->Key() : std::string(),
                     chapter ? chapter->Key() : std::string(), level ? level->Key() : std::string(),
                     variant ? variant->Key() : std::string()));
}

} // namespace Quill::FW2
