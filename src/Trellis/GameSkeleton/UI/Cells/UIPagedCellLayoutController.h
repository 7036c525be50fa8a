#pragma once

#include "Trellis/GameSkeleton/UI/Cells/UICellLayoutController.h"
#include "Trellis/GameSkeleton/UI/Cells/UIPagination.h"

namespace Quill::Trellis {

/// One page of a paged layout.
class UIPage : public UICellNode {
public:
    bool isFocused = false;
    /// The content offset that centres the page.
    Vec2 focusAnchorPoint{0.0f};

    bool IsShown() const { return isVisible; }
    int PageIndex() const { return flatIndex; }
};

/// A page of a paged layout was shown, hidden, focused or unfocused.
template <class Layout, class Page>
struct UIPagedLayoutEvent {
    Handle<Layout> layoutController;
    Ref<Page> page;
};

/// What the paged layouts share: their pages stacked one after another, the pages shown, the one focused, and the
/// offset that centres each. `Layout` is the layout itself, which its events name.
template <class Layout, class Page>
class UIPagedCellLayoutController : public UIScrollableCellLayoutController {
public:
    using PageEvent = UIPagedLayoutEvent<Layout, Page>;

    static void Describe(TypeBuilder<UIPagedCellLayoutController>& type) {
        type.template Base<UIScrollableCellLayoutController>()
            .template Field<&UIPagedCellLayoutController::_onPageFocused>("onPageFocused")
            .template Field<&UIPagedCellLayoutController::_onPageUnfocused>("onPageUnfocused")
            .template Field<&UIPagedCellLayoutController::_onPageShown>("onPageShown")
            .template Field<&UIPagedCellLayoutController::_onPageHidden>("onPageHidden");
    }

    const std::vector<Ref<Page>>& Pages() const { return _pages; }
    virtual int TotalPages() const { return _totalPages; }
    virtual Ref<Page> FocusedPage() const { return _focusedPage; }
    /// The cells of the pages shown, looked up afresh.
    virtual UICellList ShownPages() const {
        UICellList cells;
        for (const Ref<Page>& page : _shownPages) {
            cells.push_back(DataProvider()->GetCellForIndexPath(page->indexPath));
        }
        return cells;
    }
    /// By position in the list of pages.
    bool TryGetPage(int pageIndex, Ref<Page>& page) const {
        page = HasIndex(_pages, pageIndex) ? At(_pages, pageIndex) : nullptr;
        return static_cast<bool>(page);
    }
    /// -1 for a page of an earlier reload.
    int PositionOf(const Ref<Page>& page) const { return IndexOf(_pages, page); }

    virtual const Event<PageEvent>& OnPageFocusedEvent() const { return _onPageFocused; }
    virtual const Event<PageEvent>& OnPageUnfocusedEvent() const { return _onPageUnfocused; }
    virtual const Event<PageEvent>& OnPageShownEvent() const { return _onPageShown; }
    virtual const Event<PageEvent>& OnPageHiddenEvent() const { return _onPageHidden; }
    virtual Observable<PageEvent> OnPageFocusedAsObservable() const { return _onPageFocused; }
    virtual Observable<PageEvent> OnPageUnfocusedAsObservable() const { return _onPageUnfocused; }
    virtual Observable<PageEvent> OnPageShownAsObservable() const { return _onPageShown; }
    virtual Observable<PageEvent> OnPageHiddenAsObservable() const { return _onPageHidden; }

    /// Takes a container for a page without one, puts it by its pivot within the page along the axis and within the
    /// view across it, and shows it. A page's container must already lie in the content: it is not moved elsewhere.
    virtual void ShowPage(const Ref<Page>& page, bool addToList) {
        if (page->isVisible) {
            return;
        }
        page->isVisible = true;
        if (addToList) {
            _shownPages.push_back(page);
        }
        const Handle<IUICell> cell = page->cell;
        if (!cell->Container()) {
            const Handle<IUICellContainer> container =
                ContainerProvider()->DequeueReusableContainer(page->indexPath, cell);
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
        container->SetLocalPosition(UICellStacking::ContainerPosition(
            StackingDirection(), *page, _scrollable->ContentBounds(), container->Pivot()));
        container->OnShow();
        _onPageShown.Raise({.layoutController = Self(), .page = page});
    }

    /// The container stays with its cell.
    virtual void HidePage(const Ref<Page>& page, bool removeFromList) {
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
        _onPageHidden.Raise({.layoutController = Self(), .page = page});
    }

    virtual void FocusPage(const Ref<Page>& page) {
        if (page->isFocused) {
            return;
        }
        if (_focusedPage) {
            UnfocusPage(_focusedPage);
        }
        page->isFocused = true;
        _focusedPage = page;
        _onPageFocused.Raise({.layoutController = Self(), .page = page});
    }

    virtual void UnfocusPage(const Ref<Page>& unfocused) {
        // A copy, since the caller may hand over the focused page itself, which is cleared below.
        const Ref<Page> page = unfocused;
        if (!page->isFocused) {
            return;
        }
        page->isFocused = false;
        if (_focusedPage == page) {
            _focusedPage = nullptr;
        }
        _onPageUnfocused.Raise({.layoutController = Self(), .page = page});
    }

    /// The anchor point of the first page along the direction, and of the last.
    Vec2 MinAnchorPoint() const override {
        return UICellStacking::FirstAnchorPoint(StackingDirection(), _anchorPoints);
    }
    Vec2 MaxAnchorPoint() const override { return UICellStacking::LastAnchorPoint(StackingDirection(), _anchorPoints); }
    /// The focused page's, whatever the point; without one, the nearest.
    Vec2 GetNearestAnchorPoint(Vec2 referencePoint) const override {
        if (_focusedPage) {
            return _focusedPage->focusAnchorPoint;
        }
        return UICellStacking::NearestPoint(_anchorPoints, referencePoint);
    }

protected:
    virtual UICompositeLayoutDirection StackingDirection() const = 0;
    /// Runs for each page once it has its box, before it has its anchor point.
    virtual void OnPagePlaced(const Ref<Page>& /*page*/) {}

    /// Hides and unfocuses the pages of the last reload, rather than leaving them beside the new ones of the same
    /// number, and forgets all pages.
    void ClearPages() {
        for (const Ref<Page>& page : std::vector<Ref<Page>>(_shownPages.rbegin(), _shownPages.rend())) {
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
    }

    /// Adds a page to the end, and its room to the content.
    void AppendPage(const Ref<Page>& page, Vec2& contentSize) {
        UICellStacking::GrowContent(StackingDirection(), contentSize, page->OuterSize());
        _pages.push_back(page);
        ++_totalPages;
    }

    /// Stacks the pages and gives each its anchor point. Every layout change runs it, so the points are made anew.
    void StackPages() {
        _anchorPoints.clear();
        UICellStacking::Stack(StackingDirection(), _scrollable->ContentSize(), _scrollable->ContentPivot(), _pages);
        for (const Ref<Page>& page : std::vector<Ref<Page>>(_pages)) {
            OnPagePlaced(page);
            page->focusAnchorPoint = UICellStacking::CentringOffset(StackingDirection(), *page);
            _anchorPoints.push_back(page->focusAnchorPoint);
        }
    }

    /// Shows the pages in view, hides those that left it, and focuses the one nearest the middle.
    void RefreshShownPages(const UIBounds& visible, std::optional<float> uniformExtent) {
        const std::vector<Ref<Page>> pages = _pages;
        const auto range = UICellStacking::VisibleRange(StackingDirection(), pages, visible, _scrollable->ContentSize(),
                                                        _scrollable->ContentPivot(), uniformExtent);
        UICellStacking::RefreshShownPages(*this, StackingDirection(), pages, _shownPages, visible, range);
    }

    std::vector<Ref<Page>> _pages;
    int _totalPages = 0;
    Ref<Page> _focusedPage;
    std::vector<Ref<Page>> _shownPages;
    std::vector<Vec2> _anchorPoints;

private:
    Handle<Layout> Self() { return Handle<Layout>(static_cast<Layout*>(this)); }

    Event<PageEvent> _onPageFocused;
    Event<PageEvent> _onPageUnfocused;
    Event<PageEvent> _onPageShown;
    Event<PageEvent> _onPageHidden;
};

} // namespace Quill::Trellis
