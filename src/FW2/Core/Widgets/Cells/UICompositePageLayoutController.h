#pragma once

#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Cells/UIPagedCellLayoutController.h"
#include "Trellis/GameSkeleton/UI/Cells/UISectionLayoutController.h"

namespace Quill::FW2 {

/// One page of a composite page layout: a top-level section with its own section layout.
class UICompositePage : public UIPage {
public:
    Handle<UISectionLayoutController> layoutController;

    /// The page number is the section's.
    int SectionIndex() const { return flatIndex; }
};

class UICompositePageLayoutController;

using UICompositePageLayoutEvent = UIPagedLayoutEvent<UICompositePageLayoutController, UICompositePage>;

/// A scrolling row or column of pages, each one section of the list laid out by its own section layout (a group of
/// store listings, say). It shows the pages in view, focuses the one nearest the middle, and gives each page the
/// offset that centres it, so that a released drag settles on a page.
class UICompositePageLayoutController
    : public UIPagedCellLayoutController<UICompositePageLayoutController, UICompositePage> {
public:
    static void Describe(TypeBuilder<UICompositePageLayoutController>& type);

    virtual UICompositeLayoutDirection LayoutDirection() const { return _layoutDirection; }
    virtual void SetLayoutDirection(UICompositeLayoutDirection direction) { _layoutDirection = direction; }
    const std::vector<Handle<UISectionLayoutController>>& SectionLayoutControllers() const {
        return _sectionLayoutControllers;
    }
    /// Entry `sectionIndex`, or the last one past the end; none without any.
    virtual Handle<UISectionLayoutController> GetLayoutControllerForSectionIndex(int sectionIndex) const;
    /// By section index, which differs from the position once a section made no page.
    bool TryGetPageForSectionIndex(int sectionIndex, Ref<UICompositePage>& page) const;

    /// Hides and unfocuses what was shown, then makes the pages anew and places them.
    void Reload() override;
    /// Stacks the pages, gives each section layout its box and each page its anchor point, and shows those in view.
    virtual void AssignPageBounds();
    /// Shows the pages in view, then tells every section layout what is in view.
    virtual void OnContentOffsetChanged();

protected:
    UICompositeLayoutDirection StackingDirection() const override { return _layoutDirection; }
    void OnPagePlaced(const Ref<UICompositePage>& page) override;
    void ProcessIndexPathForContentSize(Vec2& contentSize, const UIIndexPath& indexPath) override;
    void OnBoundsLayoutChanged(const UIScrollableEvent& event) override;
    void OnContentLayoutChanged(const UIScrollableEvent& event) override;
    void OnContentOffsetChanged(const UIScrollableEvent& event) override;

private:
    UICompositeLayoutDirection _layoutDirection = UICompositeLayoutDirection::LeftToRight;
    std::vector<Handle<UISectionLayoutController>> _sectionLayoutControllers;
};

} // namespace Quill::FW2
