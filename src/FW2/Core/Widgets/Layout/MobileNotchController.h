#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Events/Subscription.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/CanvasScaler.h"
#include "FW2/Core/Events/ServiceSignals.h"
#include "FW2/Core/Rules/Conditions/DeviceEvaluators.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <vector>

namespace Quill::FW2 {

/// One rectangle that the notch controller moves, with the edges it had when the controller first ran, so that
/// insets never add up.
class MobileNotchControllerRects {
public:
    MobileNotchControllerRects(const Handle<RectTransform>& rect, const Handle<CanvasScaler>& rootScaler);

    /// Whether any corner lies outside the safe area, in pixels.
    bool ExceedsRect(const Rect& safeArea) const;
    void ResetOffset();
    /// Lowers the upper edge and raises the lower one, in layout units.
    void PortraitOffset(float topUnit, float bottomUnit);
    /// Moves the left edge right and the right edge left, in layout units.
    void LandscapeOffset(float leftUnit, float rightUnit);

private:
    Handle<RectTransform> _rect;
    Handle<CanvasScaler> _rootScaler;
    Vec2 _offsetMin_o{0.0f};
    Vec2 _offsetMax_o{0.0f};
};

/// Keeps chosen rectangles of a screen clear of the notch and the system bars, in whichever way the phone is held.
class MobileNotchController final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<MobileNotchController>& type);

    void OnScreenOrientationChanged(const OnScreenOrientationChangedEvent& e);
    void OnScreenResolutionChanged(const OnScreenResolutionChangedEvent& e);

private:
    void OnFirstFrame() override;
    /// As if the screen had just turned to the way it is held now.
    void HandlePresentOrientation();

    Handle<CanvasScaler> _rootScaler;
    std::vector<Handle<RectTransform>> _additionalRects;
    std::vector<MobileNotchControllerRects> _handledRects;
    Subscriptions _subscriptions;
};

/// Pins a rectangle to screen edges at fixed distances, on screens of the shape that its condition names.
class AdaptiveAnchorBehavior final : public BaseBehaviour {
public:
    enum class AdjustmentSide { Top, Bottom, Left, Right };

    struct Adjustment {
        static void Describe(TypeBuilder<Adjustment>& type);

        AdjustmentSide Side = AdjustmentSide::Top;
        /// In layout units.
        float DistanceFromSide = 0.0f;
    };

    static void Describe(TypeBuilder<AdaptiveAnchorBehavior>& type);

    void AdjustRect(const Adjustment& adjustment);
    void AdjustTop(float distance);
    void AdjustBottom(float distance);
    void AdjustLeft(float distance);
    void AdjustRight(float distance);

private:
    void OnEnable() override;
    /// Sets the anchors and pivot of one axis (0 across, 1 up) to that edge, and the position along it.
    void Pin(int axis, float edge, float position);

    Ref<AspectRatioEvaluator> _evaluator;
    std::vector<Adjustment> _adjustments;
    Handle<RectTransform> _rectTransform;
};

QUILL_ENUM(AdaptiveAnchorBehavior::AdjustmentSide, Top, Bottom, Left, Right);

} // namespace Quill::FW2
