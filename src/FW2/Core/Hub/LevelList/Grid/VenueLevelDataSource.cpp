/*
 * Builds the level cells of a chapter and keeps them in the order of the provider's level list, so
 * that a position in _cells matches a position in that list. Initialize builds them once; later
 * refreshes hand new entries to the existing cells instead of replacing them. One cell at a time
 * is meant to carry the chest mark, which UpdateNextChestCell moves. Scrolling relies on
 * _levelSpacing, which InitializeScrollerParameters derives from the grid: UpdateContentOffset
 * calls it itself, but the animated scroll needs it to have run before.
 */
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelDataSource.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/Time.h"
#include "FW2/Core/Hub/LevelList/ChapterLevelListDataProvider.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelContainer.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelEndlessCellContainer.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataProvider.h"
#include "Trellis/GameSkeleton/UI/Cells/UIGridSectionLayoutController.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollable.h"

#include <cmath>

namespace Quill::FW2 {

QUILL_REGISTER(VenueLevelDataSource, UIEnumerableCellDataSourceBase);

namespace {

/// How long the animated scroll to the selected level takes.
constexpr float AutoScrollSeconds = 0.2f;

} // namespace

void VenueLevelDataSource::Describe(TypeBuilder<VenueLevelDataSource>& type) {
    type.Field<&VenueLevelDataSource::_chapterLevelListDataProvider>("chapterLevelListDataProvider")
        .Field<&VenueLevelDataSource::_selectedCellIndex>("selectedCellIndex")
        .Field<&VenueLevelDataSource::_venueEndlessContainer>("venueEndlessContainer")
        .Field<&VenueLevelDataSource::_content>("content")
        .Field<&VenueLevelDataSource::_grid>("grid")
        .Field<&VenueLevelDataSource::_gridData>("gridData")
        .Field<&VenueLevelDataSource::_autoScrollCurve>("autoScrollCurve")
        .Field<&VenueLevelDataSource::_cellRowCount>("cellRowCount")
        .Method<&VenueLevelDataSource::Initialize>("Initialize")
        .Method<&VenueLevelDataSource::InitializeCells>("InitializeCells")
        .Method<&VenueLevelDataSource::InitializeEdgeSize>("InitializeEdgeSize")
        .Method<&VenueLevelDataSource::AutoScrollToSelectLevel>("AutoScrollToSelectLevel");
}

void VenueLevelDataSource::Initialize() {
    if (_isInitialized) {
        return;
    }
    InitializeCells();
    _isInitialized = true;
}

void VenueLevelDataSource::SetCells(const UICellList& cells) {
    _cells.clear();
    for (const Handle<IUICell>& cell : cells) {
        _cells.push_back(Ref<IUICell>(cell));
    }
}

void VenueLevelDataSource::InitializeCells() {
    // ReloadAllCells only appends, so without this step a second call would list each level twice.
    DisposeCells();
    ReloadAllCells();
}

void VenueLevelDataSource::InitializeEdgeSize() {
    if (_content) {
        _content->SetContentInset(UIEdgeSize());
    }
}

void VenueLevelDataSource::ReloadAllCells() {
    if (!_chapterLevelListDataProvider) {
        return;
    }
    const std::vector<ChapterLevelListData> levels = _chapterLevelListDataProvider->GetLevelListData(true);
    const int chestIndex = _chapterLevelListDataProvider->LockedChestIndex();
    const Handle<VenueLevelDataSource> self(this);
    for (std::size_t index = 0; index < levels.size(); ++index) {
        // The index starts at 0, so a chest index of -1 matches no level and the cells are built
        // without a chest.
        const Ref<VenueLevelCell> cell = New<VenueLevelCell>(levels[index], static_cast<int>(index) == chestIndex);
        cell->Initialize();
        cell->SetLevelDataSource(self);
        cell->SetLevelDataProvider(_chapterLevelListDataProvider);
        _cells.push_back(cell);
    }
    // Runs once all cells are in the list, as it pairs cells and entries by position.
    ReloadLevelDataCells();
}

void VenueLevelDataSource::ReloadLevelDataCells() {
    if (!_chapterLevelListDataProvider) {
        return;
    }
    const std::vector<ChapterLevelListData> levels = _chapterLevelListDataProvider->GetLevelListData(true);
    // A redraw may reload the cells again, so the walk keeps its own list of them.
    const std::vector<Ref<IUICell>> cells = _cells;
    // The shorter list sets the end: with 20 cells and 18 entries, the last two cells keep their
    // old data. A cell of another type is skipped but still takes up its position.
    for (std::size_t index = 0; index < cells.size() && index < levels.size(); ++index) {
        if (const Ref<VenueLevelCell> cell = cells[index].As<VenueLevelCell>()) {
            cell->SetUpdatedLevelData(levels[index]);
        }
    }
}

// Gives the first marked cell in list order, or null when none is marked.
Handle<VenueLevelCell> VenueLevelDataSource::GetCurrentChestCell() const {
    for (const Ref<IUICell>& cell : _cells) {
        const Ref<VenueLevelCell> levelCell = cell.As<VenueLevelCell>();
        if (levelCell && levelCell->IsChest()) {
            return levelCell;
        }
    }
    return nullptr;
}

void VenueLevelDataSource::UpdateNextChestCell(int index, const Handle<VenueLevelCell>& currentCell) {
    if (currentCell) {
        // The old mark is cleared before the index is looked at, so -1 still removes it. It also
        // has to precede the new mark, or a chest that stays on the same cell would lose it.
        currentCell->SetIsChest(false);
    }
    if (index == -1) {
        return;
    }
    // Any index other than -1 must be a valid position that holds a level cell, since the result
    // is used without a test.
    const Ref<VenueLevelCell> next = At(_cells, index).Cast<VenueLevelCell>();
    next->SetIsChest(true);
    // The cell gets its own container again so that SetContainer runs once more, now with the
    // chest mark set.
    next->SetContainer(next->Container());
}

void VenueLevelDataSource::InitializeScrollerParameters() {
    const Vec2 cellSize = _grid ? _grid->CellSize() : Vec2(0.0f);
    const Vec2 cellSpacing = _grid ? _grid->CellSpacing() : Vec2(0.0f);
    // The cast drops the fraction: a height of 180 with a spacing of 20.5 gives 200. Without a
    // grid the spacing is 0, and the scroll offsets come out as 0 too.
    _levelSpacing = static_cast<int>(cellSize.y + cellSpacing.y);
}

void VenueLevelDataSource::UpdateContentOffset(int cellIndex) {
    InitializeScrollerParameters();
    if (!_content || _cellRowCount == 0) {
        return;
    }
    // Cells of one row share an offset: with 5 cells to a row, cell 12 lies in row 2, and a
    // spacing of 200 gives an offset of 400.
    const float row = std::floor(static_cast<float>(cellIndex) / static_cast<float>(_cellRowCount));
    _content->SetContentOffset(Vec2(0.0f, static_cast<float>(_levelSpacing) * row), false);
    // The offset of a late row can lie beyond the end of the content, so it is clamped, and the
    // value logged is the clamped one.
    _content->ClampContentOffset();
    const Vec2 offset = _content->ContentOffset();
    Log::Info(Format("Instant Scroll to contentOffset: {0}", Format("({0}, {1})", offset.x, offset.y)));
}

void VenueLevelDataSource::AutoScrollToSelectLevel() {
    StartRoutine(AutoScrollRoutine(0.0f));
}

Routine VenueLevelDataSource::AutoScrollRoutine(float delay) {
    if (!_content) {
        co_return;
    }
    // Scrolling by hand is off during the move, so that it does not compete with the offsets set
    // each frame. It is turned on again as the last step.
    _content->SetScrollable(false);
    co_await WaitSeconds(delay);
    const float start = 0.0f;
    // One step of _levelSpacing counts per cell, along x: index 3 with a spacing of 200 gives 600,
    // and the offset runs from 0 to -600.
    const float end = static_cast<float>(_selectedCellIndex * _levelSpacing);
    _content->SetContentOffset(Vec2(-start, 0.0f), true);
    float elapsed = 0.0f;
    while (elapsed < AutoScrollSeconds) {
        elapsed += Time::Delta();
        // Time is added before the curve is read, so the last reading can lie past 1: 0.19 s plus
        // a frame of 0.02 s gives 1.05.
        const float eased = _autoScrollCurve.Evaluate(elapsed / AutoScrollSeconds);
        _content->SetContentOffset(Vec2(-(start + eased * (end - start)), 0.0f), true);
        co_await EndOfNextFrame();
    }
    // Sets the exact end, whatever the curve returned for the last frame.
    _content->SetContentOffset(Vec2(-end, 0.0f), true);
    _content->SetScrollable(true);
}

void VenueLevelDataSource::DisposeCells() {
    _cells.clear();
}

void VenueLevelDataSource::OnDestroy() {
    DisposeCells();
}

} // namespace Quill::FW2
