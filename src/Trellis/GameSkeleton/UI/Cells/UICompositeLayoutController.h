#pragma once

#include "Trellis/GameSkeleton/UI/Cells/UISectionLayoutController.h"

namespace Quill::Trellis {

/// A scroll view whose root cells are sections stacked one after another, each laid out by its own section layout
/// (a grid, for instance). Sections are shown as they come into view. A section's container must already lie in the
/// content, such as an integrated container placed there: the composite never moves one to another parent.
class UICompositeLayoutController : public UIScrollableCellLayoutController {
public:
    static void Describe(TypeBuilder<UICompositeLayoutController>& type);

    virtual UICompositeLayoutDirection LayoutDirection() const { return _layoutDirection; }
    virtual void SetLayoutDirection(UICompositeLayoutDirection direction) { _layoutDirection = direction; }
    const std::vector<Handle<UISectionLayoutController>>& SectionLayoutControllers() const {
        return _sectionLayoutControllers;
    }
    const std::vector<Ref<UISection>>& Sections() const { return _sections; }
    const std::vector<Ref<UISection>>& VisibleSections() const { return _visibleSections; }

    /// The layout at that position, or past the end the last one, as long as there are two or more.
    virtual Handle<UISectionLayoutController> GetLayoutControllerForSectionIndex(int sectionIndex) const;

    /// Hides what was shown, measures the sections afresh and places them.
    void Reload() override;

    Vec2 MinAnchorPoint() const override { return _minAnchorPoint; }
    Vec2 MaxAnchorPoint() const override { return _maxAnchorPoint; }
    /// Throws `NotSupportedError`.
    Vec2 GetNearestAnchorPoint(Vec2 referencePoint) const override;

    /// Stacks the sections, gives each section layout its box, and shows those in view.
    virtual void AssignSectionBounds();
    /// Shows the sections in view and hides the others.
    virtual void OnContentOffsetChanged();
    virtual void HideSection(const Ref<UISection>& section);
    virtual void ShowSection(const Ref<UISection>& section);

protected:
    /// A root path only: the cells under a section are its own layout's to measure, which it does as the section is
    /// measured.
    void RecurseIndexPathForContentSize_Internal(Vec2& contentSize, const UIIndexPath& indexPath) override;
    void ProcessIndexPathForContentSize(Vec2& contentSize, const UIIndexPath& indexPath) override;
    void OnBoundsLayoutChanged(const UIScrollableEvent& event) override;
    void OnContentLayoutChanged(const UIScrollableEvent& event) override;
    void OnContentOffsetChanged(const UIScrollableEvent& event) override;

private:
    void HideEverything();

    UICompositeLayoutDirection _layoutDirection = UICompositeLayoutDirection::LeftToRight;
    std::vector<Handle<UISectionLayoutController>> _sectionLayoutControllers;
    std::vector<Ref<UISection>> _sections;
    std::vector<Ref<UISection>> _visibleSections;
    Vec2 _minAnchorPoint{0.0f};
    Vec2 _maxAnchorPoint{0.0f};
};

} // namespace Quill::Trellis
