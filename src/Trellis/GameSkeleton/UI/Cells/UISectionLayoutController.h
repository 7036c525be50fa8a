#pragma once

#include "Trellis/GameSkeleton/UI/Cells/UICellLayoutController.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellNode.h"

namespace Quill::Trellis {

/// What a section layout reports of its section.
struct UISectionDimensions {
    Vec2 size{0.0f};
    UIEdgeSize padding;
    Vec2 pivot{0.5f};
};

/// Lays out the children of one section cell inside a composite layout. It reloads only when its composite measures
/// the section.
class UISectionLayoutController : public UICellLayoutController {
public:
    UIReloadMode ReloadMode() const override { return UIReloadMode::Manual; }
    UIIndexPath ReloadStartIndexPath() const override { return _sectionIndexPath; }
    Vec2 ReloadStartContentSize() const override { return _sectionContentSize; }

    Vec2 SectionContentSize() const { return _sectionContentSize; }
    UIEdgeSize SectionPadding() const { return _sectionPadding; }
    Vec2 SectionPivot() const { return _sectionPivot; }
    Handle<IUICell> SectionCell() const { return _sectionCell; }

    /// Takes the section's measures from the geometry provider, lays the section out inside them, and reports the
    /// size that this gave. A section cell that is a container is resized to it, padding included.
    virtual UISectionDimensions GetDimensionsForSectionCell(const UIIndexPath& indexPath, const Handle<IUICell>& cell,
                                                            const Handle<IUICellGeometryProvider>& geometryProvider);
    /// The part of the content in view, in content coordinates.
    virtual void RefreshContentForBounds(Vec2 /*min*/, Vec2 /*max*/) {}
    /// The section's box less its padding, in content coordinates.
    virtual void SetContentBounds(Vec2 /*min*/, Vec2 /*max*/) {}

protected:
    UIIndexPath _sectionIndexPath;
    Vec2 _sectionContentSize{0.0f};
    UIEdgeSize _sectionPadding;
    Vec2 _sectionPivot{0.5f};
    Handle<IUICell> _sectionCell;
};

/// A section layout with a header, which was never finished: a composite must not be given one.
class UIHeaderSectionLayoutController : public UISectionLayoutController {
public:
    Vec2 MinAnchorPoint() const override { return _minAnchorPoint; }
    Vec2 MaxAnchorPoint() const override { return _maxAnchorPoint; }
    /// Throws `NotSupportedError`.
    Vec2 GetNearestAnchorPoint(Vec2 referencePoint) const override;
    /// Throws `NotSupportedError`.
    void RefreshContentForBounds(Vec2 min, Vec2 max) override;
    /// Throws `NotSupportedError`.
    void SetContentBounds(Vec2 min, Vec2 max) override;

private:
    Vec2 _minAnchorPoint{0.0f};
    Vec2 _maxAnchorPoint{0.0f};
};

/// Measures the root cell at `indexPath` as a section laid out by `layout`, and gives the node its path, number, cell
/// and measures. False, with nothing measured, for a deeper path, a path without a cell, a section that no layout
/// serves (it cannot be measured), or a grid without cells.
bool MeasureSection(IUICellDataProvider& dataProvider, const Handle<IUICellGeometryProvider>& geometryProvider,
                    const UIIndexPath& indexPath, const Handle<UISectionLayoutController>& layout, UICellNode& node);

/// One root cell of a composite, laid out by its own section layout.
class UISection : public UICellNode {
public:
    Handle<UISectionLayoutController> layoutController;
    /// Never filled.
    std::vector<Vec2> anchorPoints;

    int SectionIndex() const { return flatIndex; }
};

} // namespace Quill::Trellis
