#include "Trellis/GameSkeleton/UI/Cells/UISectionLayoutController.h"

#include "Trellis/GameSkeleton/UI/Cells/UIGridSectionLayoutController.h"

namespace Quill::Trellis {

QUILL_REGISTER(UISectionLayoutController, UICellLayoutController);
QUILL_REGISTER(UIHeaderSectionLayoutController, UISectionLayoutController);

UISectionDimensions
UISectionLayoutController::GetDimensionsForSectionCell(const UIIndexPath& indexPath, const Handle<IUICell>& cell,
                                                       const Handle<IUICellGeometryProvider>& geometryProvider) {
    _sectionIndexPath = indexPath;
    _sectionCell = cell;
    const UICellGeometry geometry = geometryProvider->GetGeometryForCell(indexPath, cell);
    _sectionContentSize = geometry.size;
    _sectionPadding = geometry.padding;
    _sectionPivot = geometry.pivot;
    Reload();
    _sectionContentSize = _contentSize;
    if (const Handle<IUICellContainer> container = cell.As<IUICellContainer>()) {
        container->SetSize({_sectionContentSize.x + _sectionPadding.left + _sectionPadding.right,
                            _sectionContentSize.y + _sectionPadding.top + _sectionPadding.bottom});
    }
    return {.size = _sectionContentSize, .padding = _sectionPadding, .pivot = _sectionPivot};
}

bool MeasureSection(IUICellDataProvider& dataProvider, const Handle<IUICellGeometryProvider>& geometryProvider,
                    const UIIndexPath& indexPath, const Handle<UISectionLayoutController>& layout, UICellNode& node) {
    if (indexPath.Depth() > 0) {
        return false;
    }
    const Handle<IUICell> cell = dataProvider.GetCellForIndexPath(indexPath);
    if (!cell || !layout) {
        return false;
    }
    if (layout.Is<UIGridSectionLayoutController>() && cell->ChildCells().empty()) {
        return false;
    }
    const UISectionDimensions dimensions = layout->GetDimensionsForSectionCell(indexPath, cell, geometryProvider);
    node.indexPath = indexPath;
    node.flatIndex = indexPath.ItemIndex();
    node.cell = cell;
    node.cellSize = dimensions.size;
    node.cellPadding = dimensions.padding;
    return true;
}

Vec2 UIHeaderSectionLayoutController::GetNearestAnchorPoint(Vec2 /*referencePoint*/) const {
    throw NotSupportedError("The method or operation is not implemented.");
}

void UIHeaderSectionLayoutController::RefreshContentForBounds(Vec2 /*min*/, Vec2 /*max*/) {
    throw NotSupportedError("The method or operation is not implemented.");
}

void UIHeaderSectionLayoutController::SetContentBounds(Vec2 /*min*/, Vec2 /*max*/) {
    throw NotSupportedError("The method or operation is not implemented.");
}

} // namespace Quill::Trellis
