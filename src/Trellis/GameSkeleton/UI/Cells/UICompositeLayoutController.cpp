/*
 * Stacks measured sections in a scroll view and keeps shown just those that meet the visible
 * bounds. A reload hides everything, rebuilds _sections through ProcessIndexPathForContentSize,
 * then places the sections and refreshes what is in view. Layout events repeat the placing with
 * the sizes already measured, and scrolling repeats only the last step. _visibleSections and each
 * section's isVisible flag change together, and the section layouts are refreshed after the
 * sections themselves.
 */
#include "Trellis/GameSkeleton/UI/Cells/UICompositeLayoutController.h"

#include "Engine/Core/Collections/Collections.h"
#include "Trellis/GameSkeleton/UI/Cells/UIGridSectionLayoutController.h"

namespace Quill::Trellis {

QUILL_REGISTER(UICompositeLayoutController, UIScrollableCellLayoutController);

void UICompositeLayoutController::Describe(TypeBuilder<UICompositeLayoutController>& type) {
    type.Field<&UICompositeLayoutController::_layoutDirection>("layoutDirection")
        .Field<&UICompositeLayoutController::_sectionLayoutControllers>("sectionLayoutControllers");
}

Handle<UISectionLayoutController>
UICompositeLayoutController::GetLayoutControllerForSectionIndex(int sectionIndex) const {
    const int count = Count(_sectionLayoutControllers);
    // With one layout, index 0 gets it and index 1 gets null; with two, index 5 gets the second.
    if (sectionIndex < count) {
        return At(_sectionLayoutControllers, sectionIndex);
    }
    return count >= 2 ? _sectionLayoutControllers.back() : nullptr;
}

Vec2 UICompositeLayoutController::GetNearestAnchorPoint(Vec2 /*referencePoint*/) const {
    throw NotSupportedError("The method or operation is not implemented.");
}

void UICompositeLayoutController::Reload() {
    // Sections and grid cells shown before are hidden now, since what the sections hold may have changed or gone.
    HideEverything();
    // Emptied before the base reload, because measuring appends to this list.
    _sections.clear();
    UIScrollableCellLayoutController::Reload();
    AssignSectionBounds();
}

void UICompositeLayoutController::HideEverything() {
    for (const Ref<UISection>& section :
         std::vector<Ref<UISection>>(_visibleSections.rbegin(), _visibleSections.rend())) {
        HideSection(section);
    }
    // HideSection clears the flag but leaves the list alone, so the list is emptied here.
    _visibleSections.clear();
    for (const Handle<UISectionLayoutController>& layout : _sectionLayoutControllers) {
        const Handle<UIGridSectionLayoutController> grid = layout.As<UIGridSectionLayoutController>();
        if (!grid) {
            continue;
        }
        // A copy, since HideCell takes each cell out of the grid's own list during the walk.
        const std::vector<Ref<UIGridCell>> shown = grid->VisibleCells();
        for (auto cell = shown.rbegin(); cell != shown.rend(); ++cell) {
            grid->HideCell(*cell, true);
        }
    }
}

void UICompositeLayoutController::RecurseIndexPathForContentSize_Internal(Vec2& contentSize,
                                                                          const UIIndexPath& indexPath) {
    ProcessIndexPathForContentSize(contentSize, indexPath);
}

void UICompositeLayoutController::ProcessIndexPathForContentSize(Vec2& contentSize, const UIIndexPath& indexPath) {
    const Ref<UISection> section = New<UISection>();
    section->layoutController = GetLayoutControllerForSectionIndex(indexPath.ItemIndex());
    // A section refused here adds no length and gets no entry. If the second of three is refused,
    // the third sits at position 1 while its path still says 2, so a position must not be used as
    // a section index.
    if (!MeasureSection(*DataProvider(), GeometryProvider(), indexPath, section->layoutController, *section)) {
        return;
    }
    UICellStacking::GrowContent(_layoutDirection, contentSize, section->OuterSize());
    _sections.push_back(section);
}

void UICompositeLayoutController::AssignSectionBounds() {
    if (_sections.empty()) {
        return;
    }
    UICellStacking::Stack(_layoutDirection, _scrollable->ContentSize(), _scrollable->ContentPivot(), _sections);
    for (const Ref<UISection>& section : std::vector<Ref<UISection>>(_sections)) {
        const UIBounds inner = UICellStacking::InnerBounds(*section);
        section->layoutController->SetContentBounds(inner.min, inner.max);
    }
    // Comes last, as finding the sections in view reads the bounds that Stack has just written.
    OnContentOffsetChanged();
}

void UICompositeLayoutController::OnContentOffsetChanged() {
    if (_sections.empty()) {
        return;
    }
    const UIBounds visible = _scrollable->ContentBounds();
    std::optional<float> uniformExtent;
    if (GeometryProvider()->IsUniformGeometry()) {
        // Measured when the sections were made: measuring again would lay out the first section anew and lose the
        // places of its cells.
        uniformExtent = UICellStacking::AlongAxis(_layoutDirection, First(_sections)->OuterSize());
    }
    // The range holds positions in this copy, so they stay valid if a handler run by showing or
    // hiding changes _sections.
    const std::vector<Ref<UISection>> sections = _sections;
    const std::optional<std::pair<int, int>> range = UICellStacking::VisibleRange(
        _layoutDirection, sections, visible, _scrollable->ContentSize(), _scrollable->ContentPivot(), uniformExtent);
    // Shown and hidden alike by position, since the positions and section indices part after an empty grid.
    for (int index = Count(_visibleSections) - 1; index >= 0; --index) {
        // Hiding runs the container's OnHide, which may shorten the list, so the index is checked
        // again on each turn.
        if (index >= Count(_visibleSections)) {
            continue;
        }
        const Ref<UISection> section = At(_visibleSections, index);
        const int position = IndexOf(sections, section);
        if (!range || position < range->first || position > range->second) {
            HideSection(section);
            Remove(_visibleSections, section);
        }
    }
    if (range) {
        for (int position = range->first; position <= range->second; ++position) {
            ShowSection(At(sections, position));
        }
    }
    // Runs after the sections are shown, since a grid parents its cells to its section cell's
    // container, which ShowSection may only just have attached. Layouts of hidden sections are
    // refreshed too, so that their grids hide cells that left the view.
    for (const Handle<UISectionLayoutController>& layout : std::vector(_sectionLayoutControllers)) {
        if (layout) {
            layout->RefreshContentForBounds(visible.min, visible.max);
        }
    }
}

void UICompositeLayoutController::ShowSection(const Ref<UISection>& section) {
    if (section->isVisible) {
        return;
    }
    // Listed and flagged before the container is fetched, so a nested call for the same section
    // returns at once. Both are undone if no container comes.
    _visibleSections.push_back(section);
    section->isVisible = true;
    const Handle<IUICell> cell = section->cell;
    // A section shown before still has its container, because HideSection does not detach it, and
    // then nothing is dequeued.
    if (!cell->Container()) {
        const Handle<IUICellContainer> container =
            ContainerProvider()->DequeueReusableContainer(section->indexPath, cell);
        // The pool has logged why it had none; the next pass tries again.
        if (!container) {
            section->isVisible = false;
            Remove(_visibleSections, section);
            return;
        }
        container->SetCell(cell);
        container->SetPadding(section->cellPadding);
        cell->SetContainer(container);
    }
    const Handle<IUICellContainer> container = cell->Container();
    container->SetLocalPosition(UICellStacking::ContainerPosition(_layoutDirection, *section,
                                                                  _scrollable->ContentBounds(), container->Pivot()));
    container->OnShow();
}

void UICompositeLayoutController::HideSection(const Ref<UISection>& section) {
    if (!section->isVisible) {
        return;
    }
    // Removing the section from _visibleSections is the caller's task. Unlike a grid cell, the
    // section keeps its container for the next show.
    section->isVisible = false;
    if (const Handle<IUICellContainer> container = section->cell ? section->cell->Container() : nullptr) {
        container->OnHide();
    }
}

void UICompositeLayoutController::OnBoundsLayoutChanged(const UIScrollableEvent& /*event*/) {
    AssignSectionBounds();
}

void UICompositeLayoutController::OnContentLayoutChanged(const UIScrollableEvent& /*event*/) {
    AssignSectionBounds();
}

// Scrolling moves no section within the content, so nothing is stacked again.
void UICompositeLayoutController::OnContentOffsetChanged(const UIScrollableEvent& /*event*/) {
    OnContentOffsetChanged();
}

} // namespace Quill::Trellis
