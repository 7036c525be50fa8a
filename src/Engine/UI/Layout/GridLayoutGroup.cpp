/*
 * Places members in equal cells, row by row, and asks for the room they take. `Demand` and `Apply`
 * share `ColumnsFor` for the column count and `SpanOf` for lengths, so what is asked for matches
 * what is placed. Under the width constraint the columns follow from the inner width, so the
 * height is only right once the width is settled.
 */
#include "Engine/UI/Layout/GridLayoutGroup.h"

#include "Engine/Core/Numeric.h"

#include <algorithm>

namespace Quill::Engine {

namespace {

// Rounds up: 7 cells at 3 to a line give 1 + 6 / 3 = 3 lines. `cellsInLine` must be at least 1.
int LinesForCells(int cellCount, int cellsInLine) {
    return cellCount == 0 ? 0 : 1 + (cellCount - 1) / cellsInLine;
}

} // namespace

QUILL_REGISTER(GridLayoutGroup, LayoutGroup);

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
    type.Field<&GridLayoutGroup::_cellSize>("cellSize")
        .Field<&GridLayoutGroup::_spacing>("spacing")
        .Field<&GridLayoutGroup::_constraint>("constraint")
        .Field<&GridLayoutGroup::_constraintCount>("constraintCount")
        .Method<&GridLayoutGroup::SetConstraintCount>("SetConstraintCount");
}

LayoutDemand GridLayoutGroup::Demand(Axis axis) const {
    const int cellCount = static_cast<int>(Members().size());
    const int columns = ColumnsFor(cellCount);
    const int lines = axis == Axis::Horizontal ? std::min(columns, cellCount) : LinesForCells(cellCount, columns);
    const float padding = Along(axis, Padding().Total());
    // A grid held by its width can wrap down to a single column, so its minimum is one cell, or
    // none when it is empty.
    const bool canReflow = axis == Axis::Horizontal && _constraint == GridConstraint::Width;
    return {.minimum = padding + SpanOf(canReflow ? std::min(lines, 1) : lines, axis),
            .preferred = padding + SpanOf(lines, axis)};
}

void GridLayoutGroup::Apply(Axis axis) {
    const std::vector<Handle<RectTransform>> members = Members();
    const int cellCount = static_cast<int>(members.size());
    const int columns = ColumnsFor(cellCount);
    const bool isHorizontal = axis == Axis::Horizontal;
    for (int cell = 0; cell < cellCount; ++cell) {
        const int row = cell / columns;
        // Across, each row counts its own cells, so with 7 cells in 3 columns the last row is
        // aligned as 1 cell. Down, all rows count together.
        const int lines =
            isHorizontal ? std::min(columns, cellCount - row * columns) : LinesForCells(cellCount, columns);
        const float offset = Along(axis, Vec2(cell % columns, row) * (_cellSize + _spacing));
        Place(members[cell], axis, AlignedStart(axis, SpanOf(lines, axis)) + offset, Along(axis, _cellSize));
    }
}

int GridLayoutGroup::ColumnsFor(int cellCount) const {
    const int count = std::max(_constraintCount, 1);
    if (_constraint == GridConstraint::ColumnCount) {
        return count;
    }
    if (_constraint == GridConstraint::RowCount) {
        return std::max(LinesForCells(cellCount, count), 1);
    }
    constexpr float RoundingSlack = 0.001f;
    // A row has one gap fewer than cells, so one spacing is added. Width 320 with cells of 100 and
    // spacing 10 gives 330 / 110 = 3, and the slack keeps rounding from making that 2.
    const float room = InnerSize(Axis::Horizontal) + _spacing.x + RoundingSlack;
    return std::max(FloorToInt(room / (_cellSize.x + _spacing.x)), 1);
}

float GridLayoutGroup::SpanOf(int cellCount, Axis axis) const {
    // Three cells of 100 with spacing 10 span 330 - 10 = 320. No cells would give a negative
    // spacing, hence the check.
    return cellCount == 0 ? 0.0f : Along(axis, (_cellSize + _spacing) * static_cast<float>(cellCount) - _spacing);
}

} // namespace Quill::Engine
