#pragma once

#include "Engine/Scene/RectTransform.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Cells/UIPageLayoutController.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollable.h"

namespace Quill::FW2 {

/// Lays one template out differently where it is used: it applies stored anchors, pivot, scale, offsets and size.
class RectTransformSetter : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<RectTransformSetter>& type);

    /// Each group only when its flag is set.
    virtual void SetRectTransformValues();

    // Each sets its group's flag and takes the rectangle's current values, for authoring.
    void CopyAnchors();
    void CopyPivot();
    void CopyScale();
    void CopyOffsets();
    void CopySize();
    void CopySizeDelta();

private:
    void OnAwake() override;
    void OnEnable() override;

    bool _setOnEnable = false;
    Handle<RectTransform> _rectTransform;
    bool _setAnchor = false;
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    bool _setPivot = false;
    Vec2 _pivot{0.5f};
    bool _setScale = false;
    Vec3 _scale{1.0f};
    bool _setOffset = false;
    Vec2 _offsetMin{0.0f};
    Vec2 _offsetMax{0.0f};
    bool _setSize = false;
    Vec2 _size{0.0f};
    bool _setSizeDelta = false;
    Vec2 _sizeDelta{0.0f};
};

/// Gives a paged list insets that let its first and last pages scroll to the middle of the view.
class SetContentInsetByContentSize final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SetContentInsetByContentSize>& type);

    Vec2 BoundsSize() const { return _uiScrollable ? _uiScrollable->BoundsSize() : Vec2(0.0f); }

    void SetInsetToAllowCellsToCenterInViewport();
    /// Whether the layout is one of pages.
    bool IsValidLayoutController() const;
    static UIEdgeSize AddInsets(const UIEdgeSize& a, const UIEdgeSize& b);

private:
    Handle<UIScrollable> _uiScrollable;
    Handle<UIScrollableCellLayoutController> _layoutController;
    bool _addToExistingInset = false;
};

} // namespace Quill::FW2
