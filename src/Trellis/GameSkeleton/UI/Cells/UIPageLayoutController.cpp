#include "Trellis/GameSkeleton/UI/Cells/UIPageLayoutController.h"

#include "Trellis/GameSkeleton/UI/Cells/UIPagination.h"

namespace Quill::Trellis {

QUILL_REGISTER(UIPageLayoutController, UIScrollableCellLayoutController);

void UIPageLayoutController::Describe(TypeBuilder<UIPageLayoutController>& type) {
    type.Field<&UIPageLayoutController::_paginationDirection>("paginationDirection")
        .Field<&UIPageLayoutController::_onPageFocused>("onPageFocused")
        .Field<&UIPageLayoutController::_onPageUnfocused>("onPageUnfocused")
        .Field<&UIPageLayoutController::_onPageShown>("onPageShown")
        .Field<&UIPageLayoutController::_onPageHidden>("onPageHidden");
}

UICellList UIPageLayoutController::ShownPages() const {
    UICellList cells;
    for (const Ref<UIPage>& page : _shownPages) {
        cells.push_back(DataProvider()->GetCellForIndexPath(page->indexPath));
    }
    return cells;
}

bool UIPageLayoutController::TryGetPage(int pageIndex, Ref<UIPage>& page) const {
    if (!HasIndex(_pages, pageIndex)) {
        page = nullptr;
        return false;
    }
    page = At(_pages, pageIndex);
    return true;
}

void UIPageLayoutController::Reload() {
    // The old pages are hidden and unfocused now, rather than left beside the new ones of the same number.
    for (const Ref<UIPage>& page : std::vector<Ref<UIPage>>(_shownPages.rbegin(), _shownPages.rend())) {
        HidePage(page, false);
        UnfocusPage(page);
    }
    _shownPages.clear();
    if (_focusedPage) {
        UnfocusPage(_focusedPage);
    }
    _pages.clear();
    _anchorPoints.clear();
    _totalPages = 0;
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
    page->flatIndex = _totalPages;
    page->cell = cell;
    page->cellSize = GeometryProvider()->GetSizeForCell(indexPath, cell);
    page->cellPadding = GeometryProvider()->GetPaddingForCell(indexPath, cell);
    UICellStacking::GrowContent(Direction(), contentSize, page->OuterSize());
    _pages.push_back(page);
    ++_totalPages;
}

void UIPageLayoutController::AssignPageBounds() {
    if (_pages.empty()) {
        return;
    }
    // Every layout change runs this, so the list is made anew each time.
    _anchorPoints.clear();
    UICellStacking::Stack(Direction(), _scrollable->ContentSize(), _scrollable->ContentPivot(), _pages);
    for (const Ref<UIPage>& page : _pages) {
        page->focusAnchorPoint = UICellStacking::CentringOffset(Direction(), *page);
        _anchorPoints.push_back(page->focusAnchorPoint);
    }
    OnContentOffsetChanged();
}

void UIPageLayoutController::OnContentOffsetChanged() {
    if (_pages.empty()) {
        return;
    }
    const UIBounds visible = _scrollable->ContentBounds();
    std::optional<float> uniformExtent;
    if (GeometryProvider()->IsUniformGeometry()) {
        const UIIndexPath first{0};
        if (const Handle<IUICell> cell = DataProvider()->GetCellForIndexPath(first)) {
            const Vec2 size = GeometryProvider()->GetSizeForCell(first, cell);
            const UIEdgeSize padding = GeometryProvider()->GetPaddingForCell(first, cell);
            uniformExtent = UICellStacking::AlongAxis(
                Direction(), {size.x + padding.left + padding.right, size.y + padding.top + padding.bottom});
        }
    }
    const std::vector<Ref<UIPage>> pages = _pages;
    const auto range = UICellStacking::VisibleRange(Direction(), pages, visible, _scrollable->ContentSize(),
                                                    _scrollable->ContentPivot(), uniformExtent);
    UICellStacking::RefreshShownPages(*this, Direction(), pages, _shownPages, visible, range);
}

void UIPageLayoutController::ShowPage(const Ref<UIPage>& page, bool addToList) {
    if (page->isVisible) {
        return;
    }
    page->isVisible = true;
    if (addToList) {
        _shownPages.push_back(page);
    }
    const Handle<IUICell> cell = page->cell;
    if (!cell->Container()) {
        const Handle<IUICellContainer> container = ContainerProvider()->DequeueReusableContainer(page->indexPath, cell);
        // The pool has logged why it had none; the next pass tries again.
        if (!container) {
            page->isVisible = false;
            Remove(_shownPages, page);
            return;
        }
        container->SetCell(cell);
        container->SetPadding(page->cellPadding);
        container->SetSize(page->cellSize);
        cell->SetContainer(container);
    }
    const Handle<IUICellContainer> container = cell->Container();
    container->SetLocalPosition(
        UICellStacking::ContainerPosition(Direction(), *page, _scrollable->ContentBounds(), container->Pivot()));
    container->OnShow();
    _onPageShown.Raise({.layoutController = this, .page = page});
}

void UIPageLayoutController::HidePage(const Ref<UIPage>& page, bool removeFromList) {
    if (!page->isVisible) {
        return;
    }
    page->isVisible = false;
    if (removeFromList) {
        Remove(_shownPages, page);
    }
    if (const Handle<IUICellContainer> container = page->cell ? page->cell->Container() : nullptr) {
        container->OnHide();
    }
    _onPageHidden.Raise({.layoutController = this, .page = page});
}

void UIPageLayoutController::FocusPage(const Ref<UIPage>& page) {
    if (page->isFocused) {
        return;
    }
    if (_focusedPage) {
        UnfocusPage(_focusedPage);
    }
    page->isFocused = true;
    _focusedPage = page;
    _onPageFocused.Raise({.layoutController = this, .page = page});
}

void UIPageLayoutController::UnfocusPage(const Ref<UIPage>& unfocused) {
    // A copy, since the caller may hand over the focused page itself, which is cleared below.
    const Ref<UIPage> page = unfocused;
    if (!page->isFocused) {
        return;
    }
    page->isFocused = false;
    if (_focusedPage == page) {
        _focusedPage = nullptr;
    }
    _onPageUnfocused.Raise({.layoutController = this, .page = page});
}

Vec2 UIPageLayoutController::MinAnchorPoint() const {
    return UICellStacking::FirstAnchorPoint(Direction(), _anchorPoints);
}

Vec2 UIPageLayoutController::MaxAnchorPoint() const {
    return UICellStacking::LastAnchorPoint(Direction(), _anchorPoints);
}

Vec2 UIPageLayoutController::GetNearestAnchorPoint(Vec2 referencePoint) const {
    if (_focusedPage) {
        return _focusedPage->focusAnchorPoint;
    }
    return UICellStacking::NearestPoint(_anchorPoints, referencePoint);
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
