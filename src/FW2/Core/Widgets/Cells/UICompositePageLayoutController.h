#pragma once

#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Cells/UISectionLayoutController.h"

namespace Quill::FW2 {

/// One page of a composite page layout: a top-level section with its own section layout.
class UICompositePage : public UICellNode {
public:
    Handle<UISectionLayoutController> layoutController;
    bool isFocused = false;
    /// The content offset that centres the page.
    Vec2 focusAnchorPoint{0.0f};

    /// The page number is the section's.
    int SectionIndex() const { return flatIndex; }
    int PageIndex() const { return flatIndex; }
    bool IsShown() const { return isVisible; }
};

class UICompositePageLayoutController;

struct UICompositePageLayoutEvent {
    Handle<UICompositePageLayoutController> layoutController;
    Ref<UICompositePage> page;
};

/// A scrolling row or column of pages, each one section of the list laid out by its own section layout (a group of
/// store listings, say). It shows the pages in view, focuses the one nearest the middle, and gives each page the
/// offset that centres it, so that a released drag settles on a page.
class UICompositePageLayoutController : public UIScrollableCellLayoutController {
public:
    static void Describe(TypeBuilder<UICompositePageLayoutController>& type);

    virtual UICompositeLayoutDirection LayoutDirection() const { return _layoutDirection; }
    virtual void SetLayoutDirection(UICompositeLayoutDirection direction) { _layoutDirection = direction; }
    const std::vector<Handle<UISectionLayoutController>>& SectionLayoutControllers() const {
        return _sectionLayoutControllers;
    }
    /// Entry `sectionIndex`, or the last one past the end; none without any.
    virtual Handle<UISectionLayoutController> GetLayoutControllerForSectionIndex(int sectionIndex) const;

    const std::vector<Ref<UICompositePage>>& Pages() const { return _pages; }
    virtual int TotalPages() const { return _totalPages; }
    virtual Ref<UICompositePage> FocusedPage() const { return _focusedPage; }
    /// The cells of the pages shown, looked up afresh.
    virtual UICellList ShownPages() const;
    /// By position in the list of pages.
    bool TryGetPage(int pageIndex, Ref<UICompositePage>& page) const;
    /// By section index, which differs from the position once a section made no page.
    bool TryGetPageForSectionIndex(int sectionIndex, Ref<UICompositePage>& page) const;
    /// -1 for a page of an earlier reload.
    int PositionOf(const Ref<UICompositePage>& page) const;

    virtual const Event<UICompositePageLayoutEvent>& OnPageFocusedEvent() const { return _onPageFocused; }
    virtual const Event<UICompositePageLayoutEvent>& OnPageUnfocusedEvent() const { return _onPageUnfocused; }
    virtual const Event<UICompositePageLayoutEvent>& OnPageShownEvent() const { return _onPageShown; }
    virtual const Event<UICompositePageLayoutEvent>& OnPageHiddenEvent() const { return _onPageHidden; }
    virtual Observable<UICompositePageLayoutEvent> OnPageFocusedAsObservable() const { return _onPageFocused; }
    virtual Observable<UICompositePageLayoutEvent> OnPageUnfocusedAsObservable() const { return _onPageUnfocused; }
    virtual Observable<UICompositePageLayoutEvent> OnPageShownAsObservable() const { return _onPageShown; }
    virtual Observable<UICompositePageLayoutEvent> OnPageHiddenAsObservable() const { return _onPageHidden; }

    /// Hides and unfocuses what was shown, then makes the pages anew and places them.
    void Reload() override;
    /// Stacks the pages, gives each section layout its box and each page its anchor point, and shows those in view.
    virtual void AssignPageBounds();
    virtual void OnContentOffsetChanged();
    virtual void HidePage(const Ref<UICompositePage>& page, bool removeFromList);
    virtual void ShowPage(const Ref<UICompositePage>& page, bool addToList);
    virtual void FocusPage(const Ref<UICompositePage>& page);
    virtual void UnfocusPage(const Ref<UICompositePage>& page);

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
    UICompositeLayoutDirection _layoutDirection = UICompositeLayoutDirection::LeftToRight;
    std::vector<Handle<UISectionLayoutController>> _sectionLayoutControllers;
    std::vector<Ref<UICompositePage>> _pages;
    int _totalPages = 0;
    std::vector<Ref<UICompositePage>> _shownPages;
    std::vector<Vec2> _anchorPoints;
    Ref<UICompositePage> _focusedPage;
    Event<UICompositePageLayoutEvent> _onPageFocused;
    Event<UICompositePageLayoutEvent> _onPageUnfocused;
    Event<UICompositePageLayoutEvent> _onPageShown;
    Event<UICompositePageLayoutEvent> _onPageHidden;
};

} // namespace Quill::FW2
