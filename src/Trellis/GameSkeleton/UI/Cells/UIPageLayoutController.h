#pragma once

#include "Trellis/GameSkeleton/UI/Cells/UIPagedCellLayoutController.h"

namespace Quill::Trellis {

/// Where the pages of a paged scroll view follow one another.
enum class UIPaginationDirection : uint8_t { LeftToRight, RightToLeft, TopToBottom, BottomToTop };
QUILL_ENUM(UIPaginationDirection, LeftToRight, RightToLeft, TopToBottom, BottomToTop);

class UIPageLayoutController;

using UIPageLayoutEvent = UIPagedLayoutEvent<UIPageLayoutController, UIPage>;

/// A strip of pages, one per cell at any depth. It shows the pages in view, focuses the one nearest the middle of the
/// view, and gives each page the offset that centres it, for a page jumper or a snapping dynamics controller.
class UIPageLayoutController : public UIPagedCellLayoutController<UIPageLayoutController, UIPage> {
public:
    static void Describe(TypeBuilder<UIPageLayoutController>& type);

    virtual UIPaginationDirection PaginationDirection() const { return _paginationDirection; }
    virtual void SetPaginationDirection(UIPaginationDirection direction) { _paginationDirection = direction; }

    /// Hides and unfocuses what was shown, then makes the pages anew and places them.
    void Reload() override;
    /// Stacks the pages, gives each its anchor point, and shows those in view.
    virtual void AssignPageBounds();
    virtual void OnContentOffsetChanged();

protected:
    UICompositeLayoutDirection StackingDirection() const override {
        return static_cast<UICompositeLayoutDirection>(_paginationDirection);
    }
    void ProcessIndexPathForContentSize(Vec2& contentSize, const UIIndexPath& indexPath) override;
    void OnBoundsLayoutChanged(const UIScrollableEvent& event) override;
    void OnContentLayoutChanged(const UIScrollableEvent& event) override;
    void OnContentOffsetChanged(const UIScrollableEvent& event) override;

private:
    UIPaginationDirection _paginationDirection = UIPaginationDirection::LeftToRight;
};

} // namespace Quill::Trellis
