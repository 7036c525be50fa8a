/*
 * Lays out the cells of one section as a grid and shows those that meet the visible bounds.
 * RefreshContentSize fixes the number of cells per line and the number of lines, after which
 * ProcessIndexPathForContentSize files each arriving cell under both a row and a column.
 * AssignRowAndColumnBounds then gives lines their boxes and cells their positions, and
 * RefreshContentForBounds turns the visible box into a range of rows and columns to show. The
 * steps depend on that order, since each reads fields the one before it wrote. Rows and columns
 * are numbered from the chosen corner, while y grows upwards.
 */
#include "Trellis/GameSkeleton/UI/Cells/UIGridSectionLayoutController.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Numeric.h"

#include <cmath>
#include <limits>
#include <string>

namespace Quill::Trellis {

QUILL_REGISTER(UIGridSectionLayoutController, UISectionLayoutController);

namespace {

[[noreturn]] void ThrowOutOfRange(const char* name, int value) {
    throw OutOfRangeError("Specified argument was out of the range of valid values. (Parameter '" + std::string(name) +
                          "', actual value " + std::to_string(value) + ")");
}

/// How many slots of length `size` with gaps make `step` lie wholly before a span `distance` away.
int WholeSlotsBefore(float distance, float size, float step) {
    // The first slot needs only its size and each further one a whole step. With size 100 and step
    // 110, a distance of 320 leaves room for 220, which is two steps, so 3 slots fit, ending at
    // 100, 210 and 320. At 319 only 2 fit.
    const float room = distance - size;
    if (room < 0.0f) {
        return 0;
    }
    // Slots without size or gaps would fit without end: the count stays at its largest.
    const int whole = FloorToInt(room / step);
    return whole == std::numeric_limits<int>::max() ? whole : whole + 1;
}

} // namespace

void UIGridSectionLayoutController::Describe(TypeBuilder<UIGridSectionLayoutController>& type) {
    type.Field<&UIGridSectionLayoutController::_cellSize>("cellSize")
        .Field<&UIGridSectionLayoutController::_cellSpacing>("cellSpacing")
        .Field<&UIGridSectionLayoutController::_horizontalAlignment>("horizontalAlignment")
        .Field<&UIGridSectionLayoutController::_verticalAlignment>("verticalAlignment")
        .Field<&UIGridSectionLayoutController::_corner>("corner")
        .Field<&UIGridSectionLayoutController::_axis>("axis")
        .Field<&UIGridSectionLayoutController::_constraint>("constraint")
        .Field<&UIGridSectionLayoutController::_constraintCount>("constraintCount")
        .Field<&UIGridSectionLayoutController::_onCellShown>("onCellShown")
        .Field<&UIGridSectionLayoutController::_onCellHidden>("onCellHidden");
}

void UIGridSectionLayoutController::Reload() {
    // Cells are hidden while the lists still hold them. HideCell raises an event whose handlers
    // may shorten the list further, hence the second check of the index.
    for (int index = Count(_visibleCells) - 1; index >= 0; --index) {
        if (index < Count(_visibleCells)) {
            HideCell(At(_visibleCells, index), true);
        }
    }
    _visibleCells.clear();
    _cells.clear();
    _columns.clear();
    _rows.clear();
    // Restarts the numbering of arriving cells, from which rows and columns are derived.
    _totalCells = 0;
    UICellLayoutController::Reload();
}

int UIGridSectionLayoutController::GetCellsPerAxis(Vec2 size) const {
    switch (_constraint) {
    case UIGridConstraint::Count:
        // Passed on as configured, even when zero or negative; RefreshContentSize copes with both.
        return _constraintCount;
    case UIGridConstraint::Size:
        break;
    default:
        ThrowOutOfRange("constraint", static_cast<int>(_constraint));
    }
    const Vec2 step = Step();
    switch (_axis) {
    case UIGridAxis::Horizontal:
        // The section's width serves as the distance: 320 wide with cells of 100 and a step of 110
        // gives 3 to a line.
        return WholeSlotsBefore(size.x, _cellSize.x, step.x);
    case UIGridAxis::Vertical:
        return WholeSlotsBefore(size.y, _cellSize.y, step.y);
    }
    ThrowOutOfRange("axis", static_cast<int>(_axis));
}

Vec2 UIGridSectionLayoutController::RefreshContentSize(const UIIndexPath& indexPath, Vec2 startContentSize) {
    _cellCount = DataProvider()->GetCellCountForParentIndexPath(indexPath);
    _cellsPerAxis = GetCellsPerAxis(startContentSize);
    // A section narrower than one slot still shows its cells, one to a line.
    if (_cellsPerAxis <= 0 && _cellCount > 0) {
        _cellsPerAxis = 1;
    }
    const int perLine = std::max(_cellsPerAxis, 0);
    _cellSpacingCount = std::max(perLine - 1, 0);
    // Rounds up, so that a partly filled line counts: 7 cells at 3 per line give (7 + 2) / 3 = 3
    // lines.
    _axisLines = perLine > 0 ? (_cellCount + perLine - 1) / perLine : 0;
    // A grid without cells still measures one line, although no rows or columns are made for it.
    _axisLines = std::max(_axisLines, 1);
    _axisLineSpacingCount = std::max(_axisLines - 1, 0);

    const float alongCount = static_cast<float>(perLine);
    const float alongGaps = static_cast<float>(_cellSpacingCount);
    const float lineCount = static_cast<float>(_axisLines);
    const float lineGaps = static_cast<float>(_axisLineSpacingCount);
    // Three lines of three cells of 100 by 50, with spacing 10 by 5 and a horizontal axis, measure
    // 320 by 160. The axis decides whether the lines pile up in y or in x.
    const Vec2 size = _axis == UIGridAxis::Horizontal ? Vec2(alongCount * _cellSize.x + alongGaps * _cellSpacing.x,
                                                             lineCount * _cellSize.y + lineGaps * _cellSpacing.y)
                                                      : Vec2(lineCount * _cellSize.x + lineGaps * _cellSpacing.x,
                                                             alongCount * _cellSize.y + alongGaps * _cellSpacing.y);
    // Local bounds lie around the section's pivot: 320 by 160 with a pivot of 0.5 on both axes
    // runs from -160 to 160 and from -80 to 80.
    _minBoundsLocal = -SectionPivot() * size;
    _maxBoundsLocal = _minBoundsLocal + size;
    // Room for the cells and lines is made before the walk: growing the lines as cells arrive would copy each line's
    // cells every time.
    const int lines = _cellCount > 0 ? _axisLines : 0;
    const int alongLine = std::min(perLine, _cellCount);
    _cells.reserve(static_cast<size_t>(std::max(_cellCount, 0)));
    _rows.reserve(static_cast<size_t>(_axis == UIGridAxis::Horizontal ? lines : alongLine));
    _columns.reserve(static_cast<size_t>(_axis == UIGridAxis::Horizontal ? alongLine : lines));
    // The counts above must be set by now, because filing the cells divides by _cellsPerAxis. The
    // returned size may differ from the grid's own, and ColumnCentre and RowCentre spread that
    // difference by alignment.
    _containerSize = UICellLayoutController::RefreshContentSize(indexPath, size);
    _actualSize = size;
    return _containerSize;
}

void UIGridSectionLayoutController::ProcessIndexPathForContentSize(Vec2& /*contentSize*/,
                                                                   const UIIndexPath& indexPath) {
    const Handle<IUICell> cell = DataProvider()->GetCellForIndexPath(indexPath);
    // A missing cell takes no slot, so the cells after it move up and the lines stay without
    // holes.
    if (!cell) {
        return;
    }
    // The pivot is measured too, though the slot does not use it, so that a cell without one fails here.
    const UICellGeometry geometry = GeometryProvider()->GetGeometryForCell(indexPath, cell);
    const Ref<UIGridCell> gridCell = New<UIGridCell>();
    gridCell->cellSize = geometry.size;
    gridCell->cellPadding = geometry.padding;
    const int arrival = _totalCells;
    // Keeps the division below valid when the count per line is zero.
    const int perLine = std::max(_cellsPerAxis, 1);
    if (_axis == UIGridAxis::Horizontal) {
        // With 3 to a line, arrival 4 gets row 1 and column 1.
        gridCell->row = arrival / perLine;
        gridCell->column = arrival % perLine;
    } else if (_axis == UIGridAxis::Vertical) {
        gridCell->column = arrival / perLine;
        gridCell->row = arrival % perLine;
    }
    gridCell->cellIndex = arrival;
    gridCell->indexPath = indexPath;
    gridCell->cell = cell;
    _cells.push_back(gridCell);
    // Each cell is held by one row and one column. Cells arrive in order and without gaps, so a
    // cell's place in its row equals its column number and the other way round, which the plotting
    // and ShowLine rely on.
    AddToLine(_rows, gridCell->row, gridCell);
    AddToLine(_columns, gridCell->column, gridCell);
    ++_totalCells;
}

void UIGridSectionLayoutController::AddToLine(std::vector<UIGridLine>& lines, int index, const Ref<UIGridCell>& cell) {
    // Makes the lines up to the index, so that a line's position in the list always equals its
    // index field.
    while (Count(lines) <= index) {
        lines.push_back({.index = Count(lines)});
    }
    At(lines, index).cells.push_back(cell);
}

bool UIGridSectionLayoutController::IsUpper() const {
    return _corner == UIGridCorner::UpperLeft || _corner == UIGridCorner::UpperRight;
}

bool UIGridSectionLayoutController::IsLeft() const {
    return _corner == UIGridCorner::UpperLeft || _corner == UIGridCorner::LowerLeft;
}

int UIGridSectionLayoutController::ColumnCentreCount() const {
    // Counts the planned columns, not the filled ones, so a short line is mirrored against the
    // full width. With 3 columns and a right corner, a line of two cells takes centres 2 and 1.
    return _axis == UIGridAxis::Horizontal ? _cellsPerAxis : _axisLines;
}

int UIGridSectionLayoutController::RowCentreCount() const {
    return _axis == UIGridAxis::Vertical ? _cellsPerAxis : _axisLines;
}

UIEdgeSize UIGridSectionLayoutController::SectionContainerPadding() const {
    const Handle<IUICellContainer> container = _sectionCell ? _sectionCell->Container() : nullptr;
    // Without a section cell or a container there is no padding to respect, and the alignments
    // work with zero.
    return container ? container->Padding() : UIEdgeSize{};
}

float UIGridSectionLayoutController::ColumnCentre(int index, const UIEdgeSize& padding) const {
    // Slack is the room the container has beyond the grid. With a container of 400, a grid of 320,
    // cells of 100 and a step of 110, column 1 has an offset of 160; centred it lies 40 + 160 =
    // 200 from the local minimum, and right-aligned with a padding of 10 at 230.
    const float slack = _containerSize.x - _actualSize.x;
    const float offset = _cellSize.x / 2.0f + static_cast<float>(index) * Step().x;
    switch (_horizontalAlignment) {
    case UIGridHorizontalAlignment::Left:
        return _minBoundsLocal.x + padding.left + offset;
    case UIGridHorizontalAlignment::Center:
        return _minBoundsLocal.x + slack / 2.0f + offset;
    case UIGridHorizontalAlignment::Right:
        return _minBoundsLocal.x + slack - padding.right + offset;
    }
    ThrowOutOfRange("horizontalAlignment", static_cast<int>(_horizontalAlignment));
}

float UIGridSectionLayoutController::RowCentre(int index, const UIEdgeSize& padding) const {
    const float slack = _containerSize.y - _actualSize.y;
    // Index 0 is the lowest row here, whatever the corner, because y grows upwards. Top therefore
    // adds the slack and Bottom does not; callers mirror the index for upper corners.
    const float offset = _cellSize.y / 2.0f + static_cast<float>(index) * Step().y;
    switch (_verticalAlignment) {
    case UIGridVerticalAlignment::Top:
        return _minBoundsLocal.y + slack - padding.top + offset;
    case UIGridVerticalAlignment::Middle:
        return _minBoundsLocal.y + slack / 2.0f + offset;
    case UIGridVerticalAlignment::Bottom:
        return _minBoundsLocal.y + padding.bottom + offset;
    }
    ThrowOutOfRange("verticalAlignment", static_cast<int>(_verticalAlignment));
}

void UIGridSectionLayoutController::AssignRowAndColumnBounds(Vec2 min, Vec2 max) {
    // Stored before plotting, which reads them. Each of the two plotting calls sets one coordinate
    // of the cells, so both are needed for a complete position.
    _minBounds = min;
    _maxBounds = max;
    PlotCellsY();
    PlotCellsX();
}

void UIGridSectionLayoutController::PlotCellsY() {
    const Vec2 step = Step();
    const int centres = RowCentreCount();
    const UIEdgeSize padding = SectionContainerPadding();
    // Walks the columns to set each column's box and the y of the cells in it; their x comes from
    // PlotCellsX. The local box is relative to the section's pivot, the other one uses the bounds
    // passed to AssignRowAndColumnBounds.
    for (UIGridLine& column : _columns) {
        const float along = static_cast<float>(column.index) * step.x;
        if (IsLeft()) {
            column.boundsMinLocal.x = _minBoundsLocal.x + along;
            column.boundsMin.x = _minBounds.x + along;
        } else {
            // From the right, the cell's width comes off as well, to reach the column's low edge:
            // with a maximum of 320 and a step of 110, column 1 of width 100 runs from 110 to 210.
            column.boundsMinLocal.x = _maxBoundsLocal.x - along - _cellSize.x;
            column.boundsMin.x = _maxBounds.x - along - _cellSize.x;
        }
        column.boundsMaxLocal.x = column.boundsMinLocal.x + _cellSize.x;
        column.boundsMax.x = column.boundsMin.x + _cellSize.x;
        column.boundsMinLocal.y = _minBoundsLocal.y;
        column.boundsMaxLocal.y = _maxBoundsLocal.y;
        column.boundsMin.y = _minBounds.y;
        column.boundsMax.y = _maxBounds.y;
        for (int position = 0; position < Count(column.cells); ++position) {
            // Upper corners count rows from the top; a line that is partly filled packs against its start.
            At(column.cells, position)->cellPosition.y =
                RowCentre(IsUpper() ? centres - 1 - position : position, padding);
        }
    }
}

void UIGridSectionLayoutController::PlotCellsX() {
    const Vec2 step = Step();
    const int centres = ColumnCentreCount();
    const UIEdgeSize padding = SectionContainerPadding();
    // The counterpart for rows: their boxes, and the x of their cells.
    for (UIGridLine& row : _rows) {
        const float along = static_cast<float>(row.index) * step.y;
        if (IsUpper()) {
            // Upper corners number rows downwards from the maximum, so row 0 ends at the top edge.
            row.boundsMinLocal.y = _maxBoundsLocal.y - along - _cellSize.y;
            row.boundsMin.y = _maxBounds.y - along - _cellSize.y;
        } else {
            row.boundsMinLocal.y = _minBoundsLocal.y + along;
            row.boundsMin.y = _minBounds.y + along;
        }
        row.boundsMaxLocal.y = row.boundsMinLocal.y + _cellSize.y;
        row.boundsMax.y = row.boundsMin.y + _cellSize.y;
        row.boundsMinLocal.x = _minBoundsLocal.x;
        row.boundsMaxLocal.x = _maxBoundsLocal.x;
        row.boundsMin.x = _minBounds.x;
        row.boundsMax.x = _maxBounds.x;
        for (int position = 0; position < Count(row.cells); ++position) {
            At(row.cells, position)->cellPosition.x =
                ColumnCentre(IsLeft() ? position : centres - 1 - position, padding);
        }
    }
}

void UIGridSectionLayoutController::RefreshContentForBounds(Vec2 min, Vec2 max) {
    const Vec2 step = Step();
    // Each count is the number of slots wholly outside the view on that side, so a slot that is
    // cut by the edge stays shown. Five rows of 50 with a step of 55 span 0 to 270; seen from 100
    // to 200, one row is outside below and one above, leaving rows 1 to 3.
    const int below = WholeSlotsBefore(min.y - _minBounds.y, _cellSize.y, step.y);
    const int above = WholeSlotsBefore(_maxBounds.y - max.y, _cellSize.y, step.y);
    const int left = WholeSlotsBefore(min.x - _minBounds.x, _cellSize.x, step.x);
    const int right = WholeSlotsBefore(_maxBounds.x - max.x, _cellSize.x, step.x);
    const int rows = Count(_rows);
    const int columns = Count(_columns);
    const int rowMin = IsUpper() ? above : below;
    // A view far from the grid gives a maximum below the minimum, which shows nothing and hides
    // every listed cell. Even with no rows, subtracting the largest count still fits an int.
    const int rowMax = rows - 1 - (IsUpper() ? below : above);
    const int columnMin = IsLeft() ? left : right;
    const int columnMax = columns - 1 - (IsLeft() ? right : left);

    switch (_axis) {
    case UIGridAxis::Horizontal:
        // Lines run along the axis, so with a horizontal one the row range picks the lines and the
        // column range the cells within them.
        ShowLine(_rows, rowMin, rowMax, columnMin, columnMax);
        break;
    case UIGridAxis::Vertical:
        ShowLine(_columns, columnMin, columnMax, rowMin, rowMax);
        break;
    default:
        ThrowOutOfRange("axis", static_cast<int>(_axis));
    }
    for (int index = Count(_visibleCells) - 1; index >= 0; --index) {
        // Handlers of the hidden event may have shortened the list since the loop began.
        if (index >= Count(_visibleCells)) {
            continue;
        }
        const Ref<UIGridCell> gridCell = At(_visibleCells, index);
        const bool inRows = gridCell->row >= rowMin && gridCell->row <= rowMax;
        const bool inColumns = gridCell->column >= columnMin && gridCell->column <= columnMax;
        if (!inRows || !inColumns) {
            // The cell is taken out of the list here, so HideCell is told to leave the list alone.
            HideCell(gridCell, false);
            Remove(_visibleCells, gridCell);
        }
    }
}

void UIGridSectionLayoutController::ShowLine(const std::vector<UIGridLine>& lines, int lineMin, int lineMax,
                                             int cellMin, int cellMax) {
    if (lineMin > lineMax || lineMin > Count(lines)) {
        return;
    }
    // Showing a cell runs content's handlers, which must not pull the lines from under the walk; and only the cells in
    // range are gathered, so that a pass costs what is in view, however long the list.
    std::vector<Ref<UIGridCell>> shown;
    for (int line = std::max(lineMin, 0); line <= lineMax && line < Count(lines); ++line) {
        const std::vector<Ref<UIGridCell>>& cells = At(lines, line).cells;
        // The last line may be short: with two cells and a cellMax of 2, the walk ends at position
        // 1.
        const int last = std::min(cellMax, Count(cells) - 1);
        for (int position = std::max(cellMin, 0); position <= last; ++position) {
            shown.push_back(At(cells, position));
        }
    }
    for (const Ref<UIGridCell>& cell : shown) {
        ShowCell(cell, true);
    }
}

void UIGridSectionLayoutController::ShowCell(const Ref<UIGridCell>& gridCell, bool addToList) {
    if (gridCell->isVisible) {
        return;
    }
    // Set before any outside call, so a nested attempt to show the same cell returns at once. It
    // is taken back if no container comes.
    gridCell->isVisible = true;
    if (addToList) {
        _visibleCells.push_back(gridCell);
    }
    const Handle<IUICell> cell = gridCell->cell;
    const UICellGeometry geometry = GeometryProvider()->GetGeometryForCell(gridCell->indexPath, cell);
    // Pivot, padding and size are set only on a newly attached container, while parent and
    // position are set on each show.
    if (!cell->Container()) {
        const Handle<IUICellContainer> container =
            ContainerProvider()->DequeueReusableContainer(gridCell->indexPath, cell);
        // The pool has logged why it had none; the next pass tries again.
        if (!container) {
            gridCell->isVisible = false;
            Remove(_visibleCells, gridCell);
            return;
        }
        container->SetCell(cell);
        container->SetPivot(geometry.pivot);
        container->SetPadding(geometry.padding);
        container->SetSize(geometry.size);
        cell->SetContainer(container);
    }
    const Handle<IUICellContainer> container = cell->Container();
    // The parent comes before the position, since a local position is relative to the parent.
    container->SetParent(_sectionCell ? _sectionCell->Container() : nullptr, false);
    container->SetLocalPosition(gridCell->cellPosition);
    container->OnShow();
    // Raised last, so handlers find the container attached, placed and shown.
    _onCellShown.Raise({.layoutController = this, .node = gridCell});
}

void UIGridSectionLayoutController::HideCell(const Ref<UIGridCell>& gridCell, bool removeFromList) {
    if (!gridCell->isVisible) {
        return;
    }
    gridCell->isVisible = false;
    // Callers that walk _visibleCells and remove entries themselves pass false.
    if (removeFromList) {
        Remove(_visibleCells, gridCell);
    }
    const Handle<IUICell> cell = gridCell->cell;
    const Handle<IUICellContainer> container = cell ? cell->Container() : nullptr;
    if (container) {
        container->OnHide();
    }
    // Raised while the container is still attached, so handlers can reach it through the cell.
    _onCellHidden.Raise({.layoutController = this, .node = gridCell});
    if (container) {
        // The pool is handed the cell rather than the container, so the link between them is cut
        // only afterwards.
        ContainerProvider()->StashReusableContainer(gridCell->indexPath, cell);
    }
    if (cell) {
        // With no container left, the next ShowCell dequeues one and sets it up anew.
        cell->SetContainer(nullptr);
    }
}

} // namespace Quill::Trellis
