#include "FW2/Core/Widgets/Cells/UICompositePageLayoutController.h"

#include "Trellis/GameSkeleton/UI/Cells/UIGridSectionLayoutController.h"
#include "Trellis/GameSkeleton/UI/Cells/UIPagination.h"

namespace Quill::FW2 {

QUILL_REGISTER(UICompositePageLayoutController, UIScrollableCellLayoutController);

void UICompositePageLayoutController::Describe(TypeBuilder<UICompositePageLayoutController>& type) {
    type.Field<&UICompositePageLayoutController::_layoutDirection>("layoutDirection")
        .Field<&UICompositePageLayoutController::_sectionLayoutControllers>("sectionLayoutControllers")
        .Field<&UICompositePageLayoutController::_onPageFocused>("onPageFocused")
        .Field<&UICompositePageLayoutController::_onPageUnfocused>("onPageUnfocused")
        .Field<&UICompositePageLayoutController::_onPageShown>("onPageShown")
        .Field<&UICompositePageLayoutController::_onPageHidden>("onPageHidden");
}

Handle<UISectionLayoutController>
UICompositePageLayoutController::GetLayoutControllerForSectionIndex(int sectionIndex) const {
    if (_sectionLayoutControllers.empty()) {
        return nullptr;
    }
    return sectionIndex < Count(_sectionLayoutControllers) ? At(_sectionLayoutControllers, sectionIndex)
                                                           : _sectionLayoutControllers.back();
}

UICellList UICompositePageLayoutController::ShownPages() const {
    UICellList cells;
    for (const Ref<UICompositePage>& page : _shownPages) {
        cells.push_back(DataProvider()->GetCellForIndexPath(page->indexPath));
    }
    return cells;
}

bool UICompositePageLayoutController::TryGetPage(int pageIndex, Ref<UICompositePage>& page) const {
    page = HasIndex(_pages, pageIndex) ? At(_pages, pageIndex) : nullptr;
    return static_cast<bool>(page);
}

bool UICompositePageLayoutController::TryGetPageForSectionIndex(int sectionIndex, Ref<UICompositePage>& page) const {
    page = FirstOrDefault(
        _pages, [sectionIndex](const Ref<UICompositePage>& each) { return each->SectionIndex() == sectionIndex; });
    return static_cast<bool>(page);
}

int UICompositePageLayoutController::PositionOf(const Ref<UICompositePage>& page) const {
    return IndexOf(_pages, page);
}

void UICompositePageLayoutController::Reload() {
    // The old pages are hidden and unfocused now, rather than left beside the new ones of the same number.
    for (const Ref<UICompositePage>& page :
         std::vector<Ref<UICompositePage>>(_shownPages.rbegin(), _shownPages.rend())) {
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

void UICompositePageLayoutController::ProcessIndexPathForContentSize(Vec2& contentSize, const UIIndexPath& indexPath) {
    if (indexPath.Depth() > 0) {
        return;
    }
    const Handle<IUICell> cell = DataProvider()->GetCellForIndexPath(indexPath);
    if (!cell) {
        return;
    }
    const int sectionIndex = indexPath.ItemIndex();
    const Handle<UISectionLayoutController> layout = GetLayoutControllerForSectionIndex(sectionIndex);
    // Without a section layout the section cannot be measured, so it makes no page.
    if (!layout) {
        return;
    }
    if (layout.Is<UIGridSectionLayoutController>() && cell->ChildCells().empty()) {
        return;
    }
    const UISectionDimensions dimensions = layout->GetDimensionsForSectionCell(indexPath, cell, GeometryProvider());
    const Ref<UICompositePage> page = New<UICompositePage>();
    page->flatIndex = sectionIndex;
    page->indexPath = indexPath;
    page->cell = cell;
    page->layoutController = layout;
    page->cellSize = dimensions.size;
    page->cellPadding = dimensions.padding;
    UICellStacking::GrowContent(_layoutDirection, contentSize, page->OuterSize());
    _pages.push_back(page);
    ++_totalPages;
}

void UICompositePageLayoutController::AssignPageBounds() {
    if (_pages.empty()) {
        return;
    }
    _anchorPoints.clear();
    UICellStacking::Stack(_layoutDirection, _scrollable->ContentSize(), _scrollable->ContentPivot(), _pages);
    for (const Ref<UICompositePage>& page : std::vector<Ref<UICompositePage>>(_pages)) {
        const UIBounds inner = UICellStacking::InnerBounds(*page);
        page->layoutController->SetContentBounds(inner.min, inner.max);
        page->focusAnchorPoint = UICellStacking::CentringOffset(_layoutDirection, *page);
        _anchorPoints.push_back(page->focusAnchorPoint);
    }
    OnContentOffsetChanged();
}

void UICompositePageLayoutController::OnContentOffsetChanged() {
    if (_pages.empty()) {
        return;
    }
    const UIBounds visible = _scrollable->ContentBounds();
    std::optional<float> uniformExtent;
    if (GeometryProvider()->IsUniformGeometry()) {
        // Measured when the pages were made: measuring again would lay out the first section anew and lose the
        // places of its cells.
        uniformExtent = UICellStacking::AlongAxis(_layoutDirection, First(_pages)->OuterSize());
    }
    const std::vector<Ref<UICompositePage>> pages = _pages;
    const auto range = UICellStacking::VisibleRange(_layoutDirection, pages, visible, _scrollable->ContentSize(),
                                                    _scrollable->ContentPivot(), uniformExtent);
    UICellStacking::RefreshShownPages(*this, _layoutDirection, pages, _shownPages, visible, range);
    for (const Handle<UISectionLayoutController>& layout : std::vector(_sectionLayoutControllers)) {
        if (layout) {
            layout->RefreshContentForBounds(visible.min, visible.max);
        }
    }
}

void UICompositePageLayoutController::ShowPage(const Ref<UICompositePage>& page, bool addToList) {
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
        UICellStacking::ContainerPosition(_layoutDirection, *page, _scrollable->ContentBounds(), container->Pivot()));
    container->OnShow();
    _onPageShown.Raise({.layoutController = this, .page = page});
}

void UICompositePageLayoutController::HidePage(const Ref<UICompositePage>& page, bool removeFromList) {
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

void UICompositePageLayoutController::FocusPage(const Ref<UICompositePage>& page) {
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

void UICompositePageLayoutController::UnfocusPage(const Ref<UICompositePage>& unfocused) {
    // A copy, since the caller may hand over the focused page itself, which is cleared below.
    const Ref<UICompositePage> page = unfocused;
    if (!page->isFocused) {
        return;
    }
    page->isFocused = false;
    if (_focusedPage == page) {
        _focusedPage = nullptr;
    }
    _onPageUnfocused.Raise({.layoutController = this, .page = page});
}

Vec2 UICompositePageLayoutController::MinAnchorPoint() const {
    return UICellStacking::FirstAnchorPoint(_layoutDirection, _anchorPoints);
}

Vec2 UICompositePageLayoutController::MaxAnchorPoint() const {
    return UICellStacking::LastAnchorPoint(_layoutDirection, _anchorPoints);
}

Vec2 UICompositePageLayoutController::GetNearestAnchorPoint(Vec2 referencePoint) const {
    if (_focusedPage) {
        return _focusedPage->focusAnchorPoint;
    }
    return UICellStacking::NearestPoint(_anchorPoints, referencePoint);
}

void UICompositePageLayoutController::OnBoundsLayoutChanged(const UIScrollableEvent& event) {
    UIScrollableCellLayoutController::OnBoundsLayoutChanged(event);
    AssignPageBounds();
}

void UICompositePageLayoutController::OnContentLayoutChanged(const UIScrollableEvent& event) {
    UIScrollableCellLayoutController::OnContentLayoutChanged(event);
    AssignPageBounds();
}

void UICompositePageLayoutController::OnContentOffsetChanged(const UIScrollableEvent& event) {
    UIScrollableCellLayoutController::OnContentOffsetChanged(event);
    OnContentOffsetChanged();
}

} // namespace Quill::FW2
