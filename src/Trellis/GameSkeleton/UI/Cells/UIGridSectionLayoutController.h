#pragma once

#include "Trellis/GameSkeleton/UI/Cells/UISectionLayoutController.h"

namespace Quill::Trellis {

/// How a grid finds its number of cells per line: from the room it has, or a fixed count.
enum class UIGridConstraint { Size, Count };
QUILL_ENUM(UIGridConstraint, Size, Count);

/// Where the first cell sits.
enum class UIGridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
QUILL_ENUM(UIGridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight);

/// Whether cells fill a row before the next row, or a column before the next column.
enum class UIGridAxis { Horizontal, Vertical };
QUILL_ENUM(UIGridAxis, Horizontal, Vertical);

enum class UIGridHorizontalAlignment { Left, Center, Right };
QUILL_ENUM(UIGridHorizontalAlignment, Left, Center, Right);

enum class UIGridVerticalAlignment { Top, Middle, Bottom };
QUILL_ENUM(UIGridVerticalAlignment, Top, Middle, Bottom);

/// One cell of a grid and its slot.
class UIGridCell : public virtual Object {
public:
    bool isVisible = false;
    int row = 0;
    int column = 0;
    /// In order of arrival.
    int cellIndex = 0;
    UIIndexPath indexPath;
    Handle<IUICell> cell;
    Vec2 cellSize{0.0f};
    UIEdgeSize cellPadding;
    /// Relative to the pivot of the section cell's container.
    Vec2 cellPosition{0.0f};
};

/// A row or a column of a grid, with the cells that it holds.
struct UIGridLine {
    int index = 0;
    std::vector<Ref<UIGridCell>> cells;
    /// Relative to the section cell's container.
    Vec2 boundsMinLocal{0.0f};
    Vec2 boundsMaxLocal{0.0f};
    /// In content coordinates.
    Vec2 boundsMin{0.0f};
    Vec2 boundsMax{0.0f};
};

class UIGridSectionLayoutController;

/// A grid cell came into view or left it.
struct UIGridLayoutEvent {
    Handle<UIGridSectionLayoutController> layoutController;
    Ref<UIGridCell> node;
};

/// Places the cells of one section on a grid of equal slots, and keeps only the cells in view in pooled containers,
/// under the section cell's container. Cells coming into view are shown before those leaving it give their containers
/// back.
class UIGridSectionLayoutController : public UISectionLayoutController {
public:
    static void Describe(TypeBuilder<UIGridSectionLayoutController>& type);

    bool HasConstraintCount() const { return _constraint == UIGridConstraint::Count; }
    int ConstraintCount() const { return _constraintCount; }
    /// Takes effect at the next reload.
    void SetConstraintCount(int count) { _constraintCount = count; }
    Vec2 CellSize() const { return _cellSize; }
    Vec2 CellSpacing() const { return _cellSpacing; }
    const std::vector<Ref<UIGridCell>>& Cells() const { return _cells; }
    const std::vector<Ref<UIGridCell>>& VisibleCells() const { return _visibleCells; }
    const std::vector<UIGridLine>& Rows() const { return _rows; }
    const std::vector<UIGridLine>& Columns() const { return _columns; }

    const Event<UIGridLayoutEvent>& OnCellShownEvent() const { return _onCellShown; }
    const Event<UIGridLayoutEvent>& OnCellHiddenEvent() const { return _onCellHidden; }
    Observable<UIGridLayoutEvent> OnCellShownAsObservable() const { return _onCellShown; }
    Observable<UIGridLayoutEvent> OnCellHiddenAsObservable() const { return _onCellHidden; }

    /// Hides every cell that is shown, and makes the grid cells anew.
    void Reload() override;
    void SetContentBounds(Vec2 min, Vec2 max) override { AssignRowAndColumnBounds(min, max); }
    /// Shows the cells whose lines overlap the region, then hides those that left it.
    void RefreshContentForBounds(Vec2 min, Vec2 max) override;

    virtual void ShowCell(const Ref<UIGridCell>& gridCell, bool addToList);
    virtual void HideCell(const Ref<UIGridCell>& gridCell, bool removeFromList);

    /// Shows the cells at positions `cellMin` to `cellMax` of each line from `lineMin` to `lineMax`.
    void ShowLine(const std::vector<UIGridLine>& lines, int lineMin, int lineMax, int cellMin, int cellMax);
    /// Cells per line, for a section of that size. Throws `OutOfRangeError` for an unknown constraint or axis.
    int GetCellsPerAxis(Vec2 size) const;
    /// Gives every line its boxes and every cell its slot, for the section's box in content coordinates.
    void AssignRowAndColumnBounds(Vec2 min, Vec2 max);
    /// The horizontal slot of each cell, row by row.
    void PlotCellsX();
    /// The vertical slot of each cell, column by column.
    void PlotCellsY();

    Vec2 MinAnchorPoint() const override { return _minAnchorPoint; }
    Vec2 MaxAnchorPoint() const override { return _maxAnchorPoint; }
    Vec2 GetNearestAnchorPoint(Vec2 /*referencePoint*/) const override { return Vec2(0.0f); }

protected:
    Vec2 RefreshContentSize(const UIIndexPath& indexPath, Vec2 startContentSize) override;
    void ProcessIndexPathForContentSize(Vec2& contentSize, const UIIndexPath& indexPath) override;

private:
    bool IsUpper() const;
    bool IsLeft() const;
    int ColumnCentreCount() const;
    int RowCentreCount() const;
    /// The centre of slot `index` from the left, and from the bottom, inside the section container's padding.
    float ColumnCentre(int index, const UIEdgeSize& padding) const;
    float RowCentre(int index, const UIEdgeSize& padding) const;
    UIEdgeSize SectionContainerPadding() const;
    Vec2 Step() const { return _cellSize + _cellSpacing; }
    static void AddToLine(std::vector<UIGridLine>& lines, int index, const Ref<UIGridCell>& cell);

    Vec2 _cellSize{0.0f};
    Vec2 _cellSpacing{0.0f};
    UIGridHorizontalAlignment _horizontalAlignment = UIGridHorizontalAlignment::Left;
    UIGridVerticalAlignment _verticalAlignment = UIGridVerticalAlignment::Top;
    UIGridCorner _corner = UIGridCorner::UpperLeft;
    UIGridAxis _axis = UIGridAxis::Horizontal;
    UIGridConstraint _constraint = UIGridConstraint::Size;
    int _constraintCount = 0;
    int _cellCount = 0;
    int _cellsPerAxis = 0;
    int _cellSpacingCount = 0;
    int _axisLines = 0;
    int _axisLineSpacingCount = 0;
    int _totalCells = 0;
    Vec2 _minBoundsLocal{0.0f};
    Vec2 _maxBoundsLocal{0.0f};
    Vec2 _minBounds{0.0f};
    Vec2 _maxBounds{0.0f};
    Vec2 _containerSize{0.0f};
    Vec2 _actualSize{0.0f};
    std::vector<Ref<UIGridCell>> _cells;
    std::vector<UIGridLine> _columns;
    std::vector<UIGridLine> _rows;
    std::vector<Ref<UIGridCell>> _visibleCells;
    Event<UIGridLayoutEvent> _onCellShown;
    Event<UIGridLayoutEvent> _onCellHidden;
    Vec2 _minAnchorPoint{0.0f};
    Vec2 _maxAnchorPoint{0.0f};
};

} // namespace Quill::Trellis
