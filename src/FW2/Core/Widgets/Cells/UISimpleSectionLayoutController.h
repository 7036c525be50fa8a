#pragma once

#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellAdapters.h"
#include "Trellis/GameSkeleton/UI/Cells/UISectionLayoutController.h"

namespace Quill::FW2 {

/// A section that is one fixed block instead of a list: it is as large as its integrated container.
class UISimpleSectionLayoutController : public UISectionLayoutController {
public:
    static void Describe(TypeBuilder<UISimpleSectionLayoutController>& type);

    Vec2 MinAnchorPoint() const override { return _minAnchorPoint; }
    void SetMinAnchorPoint(Vec2 point) { _minAnchorPoint = point; }
    Vec2 MaxAnchorPoint() const override { return _maxAnchorPoint; }
    void SetMaxAnchorPoint(Vec2 point) { _maxAnchorPoint = point; }
    Vec2 GetNearestAnchorPoint(Vec2 /*referencePoint*/) const override { return Vec2(0.0f); }

protected:
    /// The container's size, or (0, 0) without one.
    Vec2 RefreshContentSize(const UIIndexPath& indexPath, Vec2 startContentSize) override;

private:
    Handle<UICellIntegratedContainerBase> _cellIntegratedContainer;
    Vec2 _minAnchorPoint{0.0f};
    Vec2 _maxAnchorPoint{0.0f};
};

/// A block that is its own cell, and is simply shown and hidden with its page. It starts hidden.
class UICellIntegratedContainer : public UICellWrapperContainer<UICell> {
public:
    void Initialize() override;
    /// Keeps the place that the layout gave it while it comes on.
    void OnShow() override;
    void OnHide() override;
};

} // namespace Quill::FW2
