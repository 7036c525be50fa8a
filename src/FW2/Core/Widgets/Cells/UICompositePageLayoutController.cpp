/*
 * Builds a page for each section that can be measured, stacks the pages along the layout direction
 * and tells the section layouts which part is in view. Reload remakes the pages and then places
 * them. A change of bounds or content layout places the existing pages again, and a scroll only
 * refreshes what is shown. As long as there are pages, all of these end in the
 * OnContentOffsetChanged that takes no event.
 */
#include "FW2/Core/Widgets/Cells/UICompositePageLayoutController.h"

namespace Quill::FW2 {

QUILL_REGISTER(UICompositePageLayoutController,
               UIPagedCellLayoutController<UICompositePageLayoutController, UICompositePage>);

void UICompositePageLayoutController::Describe(TypeBuilder<UICompositePageLayoutController>& type) {
    type.Field<&UICompositePageLayoutController::_layoutDirection>("layoutDirection")
        .Field<&UICompositePageLayoutController::_sectionLayoutControllers>("sectionLayoutControllers");
}

Handle<UISectionLayoutController>
UICompositePageLayoutController::GetLayoutControllerForSectionIndex(int sectionIndex) const {
    if (_sectionLayoutControllers.empty()) {
        return nullptr;
    }
    // With three controllers, section 1 gets entry 1 and section 7 gets entry 2, the last.
    return sectionIndex < Count(_sectionLayoutControllers) ? At(_sectionLayoutControllers, sectionIndex)
                                                           : _sectionLayoutControllers.back();
}

// Searches by section, since positions can differ. On failure the page argument is overwritten
// with null.
bool UICompositePageLayoutController::TryGetPageForSectionIndex(int sectionIndex, Ref<UICompositePage>& page) const {
    page = FirstOrDefault(
        _pages, [sectionIndex](const Ref<UICompositePage>& each) { return each->SectionIndex() == sectionIndex; });
    return static_cast<bool>(page);
}

void UICompositePageLayoutController::Reload() {
    // Old pages go first, because new ones are appended to the same list; bounds come last, as
    // stacking needs the finished list.
    ClearPages();
    UIScrollableCellLayoutController::Reload();
    AssignPageBounds();
}

void UICompositePageLayoutController::ProcessIndexPathForContentSize(Vec2& contentSize, const UIIndexPath& indexPath) {
    const Ref<UICompositePage> page = New<UICompositePage>();
    page->layoutController = GetLayoutControllerForSectionIndex(indexPath.ItemIndex());
    // A section that fails to measure adds no page, so later pages sit at positions lower than
    // their section index.
    if (MeasureSection(*DataProvider(), GeometryProvider(), indexPath, page->layoutController, *page)) {
        AppendPage(page, contentSize);
    }
}

void UICompositePageLayoutController::AssignPageBounds() {
    if (_pages.empty()) {
        return;
    }
    StackPages();
    OnContentOffsetChanged();
}

void UICompositePageLayoutController::OnPagePlaced(const Ref<UICompositePage>& page) {
    // The section's cells are laid out in the page's inner box, while the extent along the axis is
    // taken from its outer size.
    const UIBounds inner = UICellStacking::InnerBounds(*page);
    page->layoutController->SetContentBounds(inner.min, inner.max);
}

void UICompositePageLayoutController::OnContentOffsetChanged() {
    if (_pages.empty()) {
        return;
    }
    const UIBounds visible = _scrollable->ContentBounds();
    // Left empty when pages may differ in size; otherwise the first page's extent stands for them
    // all.
    std::optional<float> uniformExtent;
    if (GeometryProvider()->IsUniformGeometry()) {
        // Measured when the pages were made: measuring again would lay out the first section anew and lose the
        // places of its cells.
        uniformExtent = UICellStacking::AlongAxis(_layoutDirection, First(_pages)->OuterSize());
    }
    RefreshShownPages(visible, uniformExtent);
    // The loop walks a copy, so a refresh that leads to a change in the controller list cannot
    // invalidate it. Unset entries are skipped.
    for (const Handle<UISectionLayoutController>& layout : std::vector(_sectionLayoutControllers)) {
        if (layout) {
            layout->RefreshContentForBounds(visible.min, visible.max);
        }
    }
}

void UICompositePageLayoutController::OnBoundsLayoutChanged(const UIScrollableEvent& event) {
    UIScrollableCellLayoutController::OnBoundsLayoutChanged(event);
    AssignPageBounds();
}

void UICompositePageLayoutController::OnContentLayoutChanged(const UIScrollableEvent& event) {
    UIScrollableCellLayoutController::OnContentLayoutChanged(event);
    AssignPageBounds();
}

// Scrolling moves no page within the content, so the pages are not stacked again here.
void UICompositePageLayoutController::OnContentOffsetChanged(const UIScrollableEvent& event) {
    UIScrollableCellLayoutController::OnContentOffsetChanged(event);
    OnContentOffsetChanged();
}

} // namespace Quill::FW2
