/*
 * Sets a perspective camera's field of view from the size an orthographic fitter works out, and
 * adds bars to a camera when the screen is too wide or too tall. The fitter runs its orthographic
 * partner first and converts the resulting size into an angle. The limiter compares the screen's
 * ratio with its two limits and centres a smaller viewport on the axis that has too much room.
 */
#include "FW2/Core/Widgets/Camera/PerspectiveAspectFitter.h"

#include "Engine/Core/Numeric.h"
#include "Engine/Graphics/Screen.h"

#include <cmath>
#include <numbers>

namespace Quill::FW2 {

QUILL_REGISTER(PerspectiveAspectFitter, CameraAspectFitter);
QUILL_REGISTER(CameraViewRectAspectLimiter, BaseBehaviour);

namespace {

float ToRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

} // namespace

void PerspectiveAspectFitter::Describe(TypeBuilder<PerspectiveAspectFitter>& type) {
    type.Field<&PerspectiveAspectFitter::_referenceUnitHeight>("referenceUnitHeight")
        .Field<&PerspectiveAspectFitter::_referenceFOV>("referenceFOV")
        .Field<&PerspectiveAspectFitter::_orthographicAspectFitter>("orthographicAspectFitter");
}

void PerspectiveAspectFitter::FitToAspectRatio() {
    if (!Camera) {
        Log::Error("PerspectiveAspectFitter requires a Camera component.");
        return;
    }
    if (Camera->IsOrthographic()) {
        Log::Error("PerspectiveAspectFitter requires a Perspective Camera.");
        return;
    }
    if (!_orthographicAspectFitter || !_orthographicAspectFitter->Camera) {
        return;
    }
    RefreshScreenDimensions();
    // The partner must fit first, because the size read next is its result.
    _orthographicAspectFitter->FitToAspectRatio();
    const float size = _orthographicAspectFitter->Camera->OrthographicSize();
    // The tangent of the half angle grows in proportion to the size. With a reference height of 10
    // and 60 degrees, size 5 gives 60 degrees back, while size 10 doubles the tangent and gives
    // about 98. The reference height must not be zero.
    const float halfAngle = std::atan(size / (_referenceUnitHeight * 0.5f) * std::tan(ToRadians(_referenceFOV) * 0.5f));
    Camera->SetFieldOfView(2.0f * halfAngle * 180.0f / std::numbers::pi_v<float>);
}

void CameraViewRectAspectLimiter::Describe(TypeBuilder<CameraViewRectAspectLimiter>& type) {
    type.Field<&CameraViewRectAspectLimiter::Camera>("camera")
        .Field<&CameraViewRectAspectLimiter::MinimumAspectRatio>("minimumAspectRatio")
        .Field<&CameraViewRectAspectLimiter::MaximumAspectRatio>("maximumAspectRatio")
        .Field<&CameraViewRectAspectLimiter::Vertical>("vertical")
        .Field<&CameraViewRectAspectLimiter::Horizontal>("horizontal")
        .Method<&CameraViewRectAspectLimiter::UpdateRect>("UpdateRect");
}

void CameraViewRectAspectLimiter::OnAwake() {
    if (!Camera) {
        Camera = GetComponent<Engine::Camera>();
    }
}

void CameraViewRectAspectLimiter::UpdateRect() {
    if (!Camera) {
        return;
    }
    const float ratio = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    // This is 1 within the limits, above 1 when too wide and below 1 when too tall. At 2400 by
    // 1080 the ratio 2.22 over a maximum of 1.78 gives 1.25, so the viewport is 0.80 wide and
    // starts at 0.10. A ratio of 0.5 against a minimum of 1 gives 0.5: half the height, starting
    // at 0.25.
    const float excess = ratio / Clamp(ratio, MinimumAspectRatio, MaximumAspectRatio);
    if (excess > 1.0f) {
        if (Horizontal) {
            Camera->SetViewport({{(1.0f - 1.0f / excess) / 2.0f, 0.0f}, {1.0f / excess, 1.0f}});
        }
    } else if (Vertical) {
        // A ratio within the limits also comes here with an excess of exactly 1, which sets the
        // full viewport.
        Camera->SetViewport({{0.0f, (1.0f - excess) / 2.0f}, {1.0f, excess}});
    }
}

} // namespace Quill::FW2
