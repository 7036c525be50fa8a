/*
 * Fits rectangles to the screen in two separate ways. MobileNotchController remembers the offsets
 * of its rectangles on the first frame; that frame and both screen events lead to
 * OnScreenOrientationChanged, which resets the rectangles, measures them against the safe area and
 * insets those that stick out. AdaptiveAnchorBehavior acts when it is enabled: if its evaluator
 * agrees, each stored adjustment goes through AdjustRect to Pin, which ties one axis to an edge.
 */
#include "FW2/Core/Widgets/Layout/MobileNotchController.h"

#include "Engine/Graphics/Screen.h"
#include "FW2/Core/Events/Channels.h"

namespace Quill::FW2 {

QUILL_REGISTER(MobileNotchController, BaseBehaviour);
QUILL_REGISTER(AdaptiveAnchorBehavior, BaseBehaviour);

// Must run before anything insets the rectangle, because the offsets read here are what
// ResetOffset returns to. A null rectangle is allowed: ExceedsRect then answers false and the
// other methods do nothing.
MobileNotchControllerRects::MobileNotchControllerRects(const Handle<RectTransform>& rect,
                                                       const Handle<CanvasScaler>& rootScaler)
    : _rect(rect), _rootScaler(rootScaler) {
    if (_rect) {
        _offsetMin_o = _rect->OffsetMin();
        _offsetMax_o = _rect->OffsetMax();
    }
}

bool MobileNotchControllerRects::ExceedsRect(const Rect& safeArea) const {
    if (!_rect) {
        return false;
    }
    // Corner 0 is the lower left and corner 2 the upper right; for an upright rectangle these two
    // bound the rest.
    const std::array<Vec3, 4> corners = _rect->WorldCorners();
    const Vec3 lowerLeft = corners[0];
    const Vec3 upperRight = corners[2];
    const bool inside = lowerLeft.x >= safeArea.Min().x && upperRight.x <= safeArea.Max().x &&
                        lowerLeft.y >= safeArea.Min().y && upperRight.y <= safeArea.Max().y;
    return !inside;
}

void MobileNotchControllerRects::ResetOffset() {
    if (_rect) {
        _rect->SetOffsets(_offsetMin_o, _offsetMax_o);
    }
}

// Adds to the offsets that stand now, so a second call without ResetOffset would inset twice. The
// upper edge is lowered by subtraction: an offset of 0 with a topUnit of 50 becomes -50.
void MobileNotchControllerRects::PortraitOffset(float topUnit, float bottomUnit) {
    if (!_rect) {
        return;
    }
    _rect->SetOffsets(_rect->OffsetMin() + Vec2(0.0f, bottomUnit), _rect->OffsetMax() - Vec2(0.0f, topUnit));
}

void MobileNotchControllerRects::LandscapeOffset(float leftUnit, float rightUnit) {
    if (!_rect) {
        return;
    }
    _rect->SetOffsets(_rect->OffsetMin() + Vec2(leftUnit, 0.0f), _rect->OffsetMax() - Vec2(rightUnit, 0.0f));
}

void MobileNotchController::Describe(TypeBuilder<MobileNotchController>& type) {
    type.Field<&MobileNotchController::_rootScaler>("rootScaler")
        .Field<&MobileNotchController::_additionalRects>("additionalRects");
}

void MobileNotchController::OnFirstFrame() {
    // The scaler is looked up before the rectangles are wrapped, since each wrapper takes its own
    // copy of the handle.
    if (!_rootScaler) {
        _rootScaler = GetComponentInParent<CanvasScaler>();
    }
    _handledRects.emplace_back(GetComponent<RectTransform>(), _rootScaler);
    for (const Handle<RectTransform>& rect : _additionalRects) {
        _handledRects.emplace_back(rect, _rootScaler);
    }
    _subscriptions += ScreenEventBroadcaster::Subscribe<OnScreenOrientationChangedEvent>(
        this, &MobileNotchController::OnScreenOrientationChanged);
    _subscriptions += ScreenEventBroadcaster::Subscribe<OnScreenResolutionChangedEvent>(
        this, &MobileNotchController::OnScreenResolutionChanged);
    // Insets the rectangles at once instead of waiting for the first event.
    HandlePresentOrientation();
}

void MobileNotchController::OnScreenResolutionChanged(const OnScreenResolutionChangedEvent& /*e*/) {
    HandlePresentOrientation();
}

void MobileNotchController::HandlePresentOrientation() {
    OnScreenOrientationChangedEvent present;
    // Unknown differs from any real orientation, so the equality test in
    // OnScreenOrientationChanged lets the call through; a resolution change without a turn would
    // otherwise be dropped there.
    present.previousOrientation = ScreenOrientation::Unknown;
    present.currentOrientation = Screen::Orientation();
    OnScreenOrientationChanged(present);
}

void MobileNotchController::OnScreenOrientationChanged(const OnScreenOrientationChangedEvent& e) {
    if (e.previousOrientation == e.currentOrientation) {
        return;
    }
    const Rect safeArea = Screen::SafeArea();
    // An area that starts at the corner moves nothing, whatever it leaves out at the top and the right.
    if (safeArea.position.x == 0.0f && safeArea.position.y == 0.0f) {
        return;
    }
    const Vec2 display = Screen::Size();
    const Vec2 reference =
        _rootScaler ? _rootScaler->ReferenceResolution() : Vec2(Screen::DesignWidth, Screen::DesignHeight);
    // Pixels become a share of the display and then layout units. On a 1000 by 2000 display with a
    // 500 by 1000 reference, a safe area from y 40 to 1900 gives bottom 40 / 2000 * 1000 = 20 and
    // top 100 / 2000 * 1000 = 50.
    const float left = safeArea.position.x / display.x * reference.x;
    const float right = (display.x - safeArea.Max().x) / display.x * reference.x;
    const float top = (display.y - safeArea.Max().y) / display.y * reference.y;
    const float bottom = safeArea.position.y / display.y * reference.y;
    for (MobileNotchControllerRects& rect : _handledRects) {
        // Each comes back to its own edges before it is measured: one inset for the way the phone was held may lie
        // inside the safe area of the new way, as the frame in the middle of a wide screen does, and must not keep
        // insets that now face no notch.
        rect.ResetOffset();
        if (!rect.ExceedsRect(safeArea)) {
            continue;
        }
        // Portrait insets only top and bottom, landscape only left and right, each by the full
        // margin even if the rectangle overlaps it by less. Other orientations leave the rectangle
        // at its own edges.
        switch (e.currentOrientation) {
        case ScreenOrientation::Portrait:
        case ScreenOrientation::PortraitUpsideDown:
            rect.PortraitOffset(top, bottom);
            break;
        case ScreenOrientation::LandscapeLeft:
        case ScreenOrientation::LandscapeRight:
            rect.LandscapeOffset(left, right);
            break;
        default:
            break;
        }
    }
}

void AdaptiveAnchorBehavior::Adjustment::Describe(TypeBuilder<Adjustment>& type) {
    type.Field<&Adjustment::Side>("side").Field<&Adjustment::DistanceFromSide>("distanceFromSide");
}

void AdaptiveAnchorBehavior::Describe(TypeBuilder<AdaptiveAnchorBehavior>& type) {
    type.Field<&AdaptiveAnchorBehavior::_evaluator>("evaluator")
        .Field<&AdaptiveAnchorBehavior::_adjustments>("adjustments");
}

void AdaptiveAnchorBehavior::OnEnable() {
    _rectTransform = GetComponent<RectTransform>();
    if (!_evaluator || !_evaluator->Evaluate()) {
        return;
    }
    // Applied in stored order. Left and Top act on different axes and combine, while of Left and
    // Right the later one wins, since both write axis 0.
    for (const Adjustment& adjustment : _adjustments) {
        AdjustRect(adjustment);
    }
}

void AdaptiveAnchorBehavior::AdjustRect(const Adjustment& adjustment) {
    switch (adjustment.Side) {
    case AdjustmentSide::Top:
        AdjustTop(adjustment.DistanceFromSide);
        break;
    case AdjustmentSide::Bottom:
        AdjustBottom(adjustment.DistanceFromSide);
        break;
    case AdjustmentSide::Left:
        AdjustLeft(adjustment.DistanceFromSide);
        break;
    case AdjustmentSide::Right:
        AdjustRight(adjustment.DistanceFromSide);
        break;
    }
}

// Positions grow upward, so a distance inward from the top is negative: 20 becomes -20.
// AdjustRight does the same across.
void AdaptiveAnchorBehavior::AdjustTop(float distance) {
    Pin(1, 1.0f, -distance);
}

void AdaptiveAnchorBehavior::AdjustBottom(float distance) {
    Pin(1, 0.0f, distance);
}

void AdaptiveAnchorBehavior::AdjustLeft(float distance) {
    Pin(0, 0.0f, distance);
}

void AdaptiveAnchorBehavior::AdjustRight(float distance) {
    Pin(0, 1.0f, -distance);
}

// Anchors and pivot all sit on the same edge, so the position is the gap between the rectangle's
// edge and its parent's, and the rectangle does not stretch along that axis. The other axis keeps
// the values read here. The values set are absolute, so a repeated OnEnable does not move the
// rectangle further.
void AdaptiveAnchorBehavior::Pin(int axis, float edge, float position) {
    if (!_rectTransform) {
        return;
    }
    Vec2 anchorMin = _rectTransform->AnchorMin();
    Vec2 anchorMax = _rectTransform->AnchorMax();
    Vec2 pivot = _rectTransform->Pivot();
    Vec2 anchoredPosition = _rectTransform->AnchoredPosition();
    anchorMin[axis] = edge;
    anchorMax[axis] = edge;
    pivot[axis] = edge;
    anchoredPosition[axis] = position;
    _rectTransform->SetAnchors(anchorMin, anchorMax);
    _rectTransform->SetPivot(pivot);
    _rectTransform->SetAnchoredPosition(anchoredPosition);
}

} // namespace Quill::FW2
