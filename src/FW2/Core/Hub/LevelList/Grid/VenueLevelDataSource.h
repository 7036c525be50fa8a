#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Core/Curve.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataSource.h"

#include <vector>

namespace Quill::Trellis {
class UICellDataProvider;
class UIGridSectionLayoutController;
class UIScrollable;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class ChapterLevelListDataProvider;
class VenueLevelCell;
class VenueLevelEndlessCellContainer;

/// The cells of one chapter's level grid: one per level, the next lock's level shown as its chest, refreshed in place
/// as progress changes; it remembers the selected level and scrolls the grid to it.
class VenueLevelDataSource final : public UIEnumerableCellDataSourceBase {
public:
    static void Describe(TypeBuilder<VenueLevelDataSource>& type);

    /// Builds the cells, the first time only.
    void Initialize() override;
    UICellList Cells() const override { return UICellList(_cells.begin(), _cells.end()); }
    void SetCells(const UICellList& cells) override;
    const std::vector<Ref<IUICell>>& OwnedCells() const { return _cells; }

    /// The position of the selected cell: its level number less one.
    int SelectedCellIndex() const { return _selectedCellIndex; }
    void SetSelectedCellIndex(int index) { _selectedCellIndex = index; }
    const Handle<VenueLevelEndlessCellContainer>& VenueEndlessContainer() const { return _venueEndlessContainer; }
    const Handle<ChapterLevelListDataProvider>& LevelListDataProvider() const { return _chapterLevelListDataProvider; }
    int LevelSpacing() const { return _levelSpacing; }
    bool IsInitialized() const { return _isInitialized; }

    /// Builds the cells anew, every time.
    void InitializeCells();
    void InitializeEdgeSize();
    void ReloadAllCells();
    /// Gives every level cell its fresh entry, so that the containers on screen redraw.
    void ReloadLevelDataCells();
    Handle<VenueLevelCell> GetCurrentChestCell() const;
    /// Moves the chest mark from `currentCell` to the cell at `index`; -1 leaves no chest.
    void UpdateNextChestCell(int index, const Handle<VenueLevelCell>& currentCell);
    /// Scrolls at once, down to the row of the cell.
    void UpdateContentOffset(int cellIndex);
    void InitializeScrollerParameters();
    /// Scrolls, in a short eased move along the row, to the selected cell.
    void AutoScrollToSelectLevel();
    Routine AutoScrollRoutine(float delay);
    void DisposeCells();

private:
    void OnDestroy() override;

    Handle<ChapterLevelListDataProvider> _chapterLevelListDataProvider;
    int _selectedCellIndex = 0;
    Handle<VenueLevelEndlessCellContainer> _venueEndlessContainer;
    Handle<UIScrollable> _content;
    Handle<UIGridSectionLayoutController> _grid;
    Handle<UICellDataProvider> _gridData;
    Curve _autoScrollCurve = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    int _levelSpacing = 0;
    int _cellRowCount = 5;
    std::vector<Ref<IUICell>> _cells;
    bool _isInitialized = false;
};

} // namespace Quill::FW2
