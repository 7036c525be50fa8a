#pragma once

#include "Engine/UI/Layout/LayoutGroup.h"

namespace Quill::Engine {

/// What decides how many cells a grid has in a row.
enum class GridConstraint { Width, ColumnCount, RowCount };
QUILL_ENUM(GridConstraint, Width, ColumnCount, RowCount);

/// Puts children in cells of one size, row by row from the top left. A short last row is aligned like the whole.
class GridLayoutGroup final : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayoutGroup>& type);

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { Change(_cellSize, size); }
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { Change(_spacing, spacing); }
    GridConstraint Constraint() const { return _constraint; }
    void SetConstraint(GridConstraint constraint) { Change(_constraint, constraint); }
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) { Change(_constraintCount, count); }

    LayoutDemand Demand(Axis axis) const override;

private:
    void Apply(Axis axis) override;
    int ColumnsFor(int cellCount) const;
    float SpanOf(int cellCount, Axis axis) const;

    Vec2 _cellSize{100.0f};
    Vec2 _spacing;
    GridConstraint _constraint = GridConstraint::Width;
    int _constraintCount = 2;
};

} // namespace Quill::Engine
