#pragma once

#include "Trellis/GameSkeleton/UI/Cells/UICellLayoutController.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellNode.h"

namespace Quill::Trellis {

/// Where the pages of a paged scroll view follow one another.
enum class UIPaginationDirection : uint8_t { LeftToRight, RightToLeft, TopToBottom, BottomToTop };
QUILL_ENUM(UIPaginationDirection, LeftToRight, RightToLeft, TopToBottom, BottomToTop);

/// One page: a cell of the data provider, at any depth.
class UIPage : public UICellNode {
public:
    bool isFocused = false;
    /// The content offset that centres the page.
    Vec2 focusAnchorPoint{0.0f};

    bool IsShown() const { return isVisible; }
    int PageIndex() const { return flatIndex; }
};

class UIPageLayoutController;

struct UIPageLayoutEvent {
    Handle<UIPageLayoutController> layoutController;
    Ref<UIPage> page;
};

/// A strip of pages, one per cell. It shows the pages in view, focuses the one nearest the middle of the view, and
/// gives each page the offset that centres it, for a page jumper or a snapping dynamics controller. A page's
/// container must already lie in the content: the layout never moves one to another parent.
class UIPageLayoutController : public UIScrollableCellLayoutController {
public:
    static void Describe(TypeBuilder<UIPageLayoutController>& type);

    virtual UIPaginationDirection PaginationDirection() const { return _paginationDirection; }
    virtual void SetPaginationDirection(UIPaginationDirection direction) { _paginationDirection = direction; }
    virtual int TotalPages() const { return _totalPages; }
    virtual Ref<UIPage> FocusedPage() const { return _focusedPage; }
    /// The cells of the pages shown, looked up afresh.
    virtual UICellList ShownPages() const;
    const std::vector<Ref<UIPage>>& Pages() const { return _pages; }
    bool TryGetPage(int pageIndex, Ref<UIPage>& page) const;

    virtual const Event<UIPageLayoutEvent>& OnPageFocusedEvent() const { return _onPageFocused; }
    virtual const Event<UIPageLayoutEvent>& OnPageUnfocusedEvent() const { return _onPageUnfocused; }
    virtual const Event<UIPageLayoutEvent>& OnPageShownEvent() const { return _onPageShown; }
    virtual const Event<UIPageLayoutEvent>& OnPageHiddenEvent() const { return _onPageHidden; }
    virtual Observable<UIPageLayoutEvent> OnPageFocusedAsObservable() const { return _onPageFocused; }
    virtual Observable<UIPageLayoutEvent> OnPageUnfocusedAsObservable() const { return _onPageUnfocused; }
    virtual Observable<UIPageLayoutEvent> OnPageShownAsObservable() const { return _onPageShown; }
    virtual Observable<UIPageLayoutEvent> OnPageHiddenAsObservable() const { return _onPageHidden; }

    /// Hides and unfocuses what was shown, then makes the pages anew and places them.
    void Reload() override;
    /// Stacks the pages, gives each its anchor point, and shows those in view.
    virtual void AssignPageBounds();
    virtual void OnContentOffsetChanged();
    virtual void HidePage(const Ref<UIPage>& page, bool removeFromList);
    virtual void ShowPage(const Ref<UIPage>& page, bool addToList);
    virtual void FocusPage(const Ref<UIPage>& page);
    virtual void UnfocusPage(const Ref<UIPage>& page);

    /// The anchor point of the first page along the direction, and of the last.
    Vec2 MinAnchorPoint() const override;
    Vec2 MaxAnchorPoint() const override;
    /// The focused page's, whatever the point; without one, the nearest.
    Vec2 GetNearestAnchorPoint(Vec2 referencePoint) const override;

protected:
    void ProcessIndexPathForContentSize(Vec2& contentSize, const UIIndexPath& indexPath) override;
    void OnBoundsLayoutChanged(const UIScrollableEvent& event) override;
    void OnContentLayoutChanged(const UIScrollableEvent& event) override;
    void OnContentOffsetChanged(const UIScrollableEvent& event) override;

private:
    UICompositeLayoutDirection Direction() const {
        return static_cast<UICompositeLayoutDirection>(_paginationDirection);
    }

    UIPaginationDirection _paginationDirection = UIPaginationDirection::LeftToRight;
    std::vector<Ref<UIPage>> _pages;
    int _totalPages = 0;
    Ref<UIPage> _focusedPage;
    std::vector<Ref<UIPage>> _shownPages;
    std::vector<Vec2> _anchorPoints;
    Event<UIPageLayoutEvent> _onPageFocused;
    Event<UIPageLayoutEvent> _onPageUnfocused;
    Event<UIPageLayoutEvent> _onPageShown;
    Event<UIPageLayoutEvent> _onPageHidden;
};

} // namespace Quill::Trellis
