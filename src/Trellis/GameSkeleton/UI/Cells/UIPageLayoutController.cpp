/*
 * Builds one page for each index path that yields a cell, stacks the pages along the pagination
 * direction and shows those in view. A reload or a change of bounds or content layout stacks them
 * again, while a change of offset only refreshes which are shown and focused.
 */
#include "Trellis/GameSkeleton/UI/Cells/UIPageLayoutController.h"

namespace Quill::Trellis {

QUILL_REGISTER(UIPageLayoutController, UIPagedCellLayoutController<UIPageLayoutController, UIPage>);

void UIPageLayoutController::Describe(TypeBuilder<UIPageLayoutController>& type) {
    type.Field<&UIPageLayoutController::_paginationDirection>("paginationDirection");
}

// Clearing comes first, so that numbering restarts at 0; placing comes last, since it needs the
// full list of pages.
void UIPageLayoutController::Reload() {
    ClearPages();
    UIScrollableCellLayoutController::Reload();
    AssignPageBounds();
}

void UIPageLayoutController::ProcessIndexPathForContentSize(Vec2& contentSize, const UIIndexPath& indexPath) {
    const Handle<IUICell> cell = DataProvider()->GetCellForIndexPath(indexPath);
    if (!cell) {
        return;
    }
    const Ref<UIPage> page = New<UIPage>();
    page->indexPath = indexPath;
    // Read before AppendPage raises the count, so it equals the page's position in _pages, which
    // TryGetPage looks up. A path without a cell uses no number.
    page->flatIndex = _totalPages;
    page->cell = cell;
    page->cellSize = GeometryProvider()->GetSizeForCell(indexPath, cell);
    page->cellPadding = GeometryProvider()->GetPaddingForCell(indexPath, cell);
    AppendPage(page, contentSize);
}

void UIPageLayoutController::AssignPageBounds() {
    if (_pages.empty()) {
        return;
    }
    StackPages();
    // Stacking can move pages under an unchanged offset, so the pages in view are worked out
    // again.
    OnContentOffsetChanged();
}

void UIPageLayoutController::OnContentOffsetChanged() {
    if (_pages.empty()) {
        return;
    }
    // Stays empty unless the geometry is uniform and a first cell exists. A first cell 300 wide
    // with 10 of padding on each side gives 320 for horizontal pages.
    std::optional<float> uniformExtent;
    const UIIndexPath first{0};
    const Handle<IUICell> firstCell = DataProvider()->GetCellForIndexPath(first);
    if (GeometryProvider()->IsUniformGeometry() && firstCell) {
        const Vec2 size = GeometryProvider()->GetSizeForCell(first, firstCell);
        const UIEdgeSize padding = GeometryProvider()->GetPaddingForCell(first, firstCell);
        uniformExtent = UICellStacking::AlongAxis(
            StackingDirection(), {size.x + padding.left + padding.right, size.y + padding.top + padding.bottom});
    }
    RefreshShownPages(_scrollable->ContentBounds(), uniformExtent);
}

void UIPageLayoutController::OnBoundsLayoutChanged(const UIScrollableEvent& /*event*/) {
    AssignPageBounds();
}

void UIPageLayoutController::OnContentLayoutChanged(const UIScrollableEvent& /*event*/) {
    AssignPageBounds();
}

void UIPageLayoutController::OnContentOffsetChanged(const UIScrollableEvent& /*event*/) {
    OnContentOffsetChanged();
}

} // namespace Quill::Trellis
