/*
 * Fits an orthographic camera to the screen at the moments its auto-fit flags select, or on a
 * direct call. A fit records the screen size, chooses a layout, works out how many pixels one
 * world unit gets, and then sets the camera's size, position and rotation. The base class holds
 * the camera, the flags and the recorded size; the derived class holds the layout and the results.
 * `IsScreenSizeDirty` only compares against the recorded size and does not refit.
 */
#include "Trellis/Graphics/OrthographicAspectFitter.h"

#include "Engine/Core/Numeric.h"
#include "Engine/Graphics/Screen.h"

#include <glm/ext/matrix_transform.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace Quill::Trellis {

QUILL_REGISTER(CameraAspectFitter, BaseBehaviour);
QUILL_REGISTER(OrthographicAspectFitter, CameraAspectFitter);

namespace {

/// Truncates, saturating; what is no number, or negative, counts as 0.
std::uint64_t ToUnsigned(float value) {
    // Written as a negation so that NaN, which fails every comparison, also ends up as 0.
    if (!(value > 0.0f)) {
        return 0;
    }
    // As a float this limit rounds to 2^64, the first value that no longer fits; converting it or
    // anything larger would be undefined.
    if (value >= 18446744073709551615.0f) {
        return std::numeric_limits<std::uint64_t>::max();
    }
    return static_cast<std::uint64_t>(value);
}

} // namespace

void CameraAspectFitter::Describe(TypeBuilder<CameraAspectFitter>& type) {
    type.Field<&CameraAspectFitter::Camera>("camera")
        .Field<&CameraAspectFitter::_autoFit>("autoFit")
        .Method<&CameraAspectFitter::FitToAspectRatio>("FitToAspectRatio")
        .Method<&CameraAspectFitter::RefreshScreenDimensions>("RefreshScreenDimensions");
}

void CameraAspectFitter::OnAwake() {
    // Authoring takes the camera beside the fitter when none was chosen.
    if (!Camera) {
        Camera = GetComponent<Engine::Camera>();
    }
    // Has to follow the camera lookup, because a fit without a camera gives up.
    FitIf(AutoFitMode::Created);
}

void CameraAspectFitter::OnEnable() {
    FitIf(AutoFitMode::Enabled);
}

void CameraAspectFitter::OnFirstFrame() {
    FitIf(AutoFitMode::FirstFrame);
}

void CameraAspectFitter::FitIf(AutoFitMode moment) {
    // Flags combine: `Created | FirstFrame` is 5, which fits on awake (5 & 1) and on the first
    // frame (5 & 4), but not on enable (5 & 2 is 0).
    if ((_autoFit & moment) != AutoFitMode::None) {
        FitToAspectRatio();
    }
}

void CameraAspectFitter::RefreshScreenDimensions() {
    _deviceWidth = static_cast<float>(Screen::Width());
    _deviceHeight = static_cast<float>(Screen::Height());
    _deviceWidthHeightRatio = _deviceWidth / _deviceHeight;
}

bool CameraAspectFitter::IsScreenSizeDirty() const {
    // Converts just as the refresh does, so an unchanged size compares equal.
    return static_cast<float>(Screen::Width()) != _deviceWidth || static_cast<float>(Screen::Height()) != _deviceHeight;
}

void OrthographicAspectFitter::Describe(TypeBuilder<OrthographicAspectFitter>& type) {
    type.Field<&OrthographicAspectFitter::WireColor>("wireColor")
        .Field<&OrthographicAspectFitter::UniversalAspectFit>("universalAspectFit")
        .Field<&OrthographicAspectFitter::UniversalAspectRatio>("universalAspectRatio")
        .Field<&OrthographicAspectFitter::AspectRatioContainmentMap>("aspectRatioContainmentMap")
        .Field<&OrthographicAspectFitter::Anchor>("anchor")
        .Field<&OrthographicAspectFitter::CameraOffset>("cameraOffset")
        .Field<&OrthographicAspectFitter::CameraAngle>("cameraAngle");
}

// Takes the universal layout, or else the table row whose outer shape is nearest to the screen's.
// For a 1080x2400 screen (0.45), a 9:19.5 row (about 0.46) beats a 9:16 row (0.5625). With an
// empty table the layout of the previous fit stays.
void OrthographicAspectFitter::ChooseLayout(float screenRatio) {
    if (UniversalAspectFit) {
        _innerAspectRatio = UniversalAspectRatio;
        _currentAnchor = Anchor;
        _currentOffset = CameraOffset;
        _currentAngle = CameraAngle;
        return;
    }
    float best = std::numeric_limits<float>::infinity();
    for (const OrthographicAspectMap& row : AspectRatioContainmentMap) {
        const float distance = std::abs(row.OuterAspectRatio.WidthHeightRatio() - screenRatio);
        // Ties keep the earlier row.
        if (&row == &AspectRatioContainmentMap.front() || distance < best) {
            best = distance;
            _innerAspectRatio = row.InnerAspectRatio;
            _currentAnchor = row.Anchor;
            _currentOffset = row.CameraOffset;
            _currentAngle = row.CameraAngle;
        }
    }
}

void OrthographicAspectFitter::FitToAspectRatio() {
    if (!Camera) {
        Log::Error("OrthographicAspectFitter requires a Camera component.");
        return;
    }
    if (!Camera->IsOrthographic()) {
        Log::Error("OrthographicAspectFitter requires an Orthographic Camera.");
        return;
    }
    // Must come before the layout choice, which needs the new ratio. The two returns above leave
    // the recorded size untouched.
    RefreshScreenDimensions();
    const float width = _deviceWidth;
    const float height = _deviceHeight;
    const float ratio = _deviceWidthHeightRatio;
    ChooseLayout(ratio);

    const OrthographicAspectRatio& inner = _innerAspectRatio;
    // A content area without a height cannot be fitted; the camera stays as it was.
    if (!(inner.AspectHeight() > 0.0f) || !(inner.AspectWidth() > 0.0f) || !(inner.UnitHeight > 0.0f)) {
        Log::Warning(GetObject()->Path() + " has no content area to fit the camera to.");
        return;
    }
    const float contentRatio = inner.AspectWidth() / inner.AspectHeight();
    // Below 1 the screen is narrower than the content, above 1 it is wider. A 1080x2400 screen
    // with 9:16 content gives 0.45 / 0.5625 = 0.8.
    const float screenToContent = ratio / contentRatio;
    // Rounded to two places, so shapes within about half a percent of each other count as equal.
    const float quotient = RoundWithPrecision(screenToContent, 2);

    if (quotient != 1.0f && height > screenToContent * height) {
        // A taller screen: the content area spans the whole width.
        _innerHeight = screenToContent * height;
        // With the 0.8 from above and a unit height of 10, the content is 1920 pixels high and
        // 1080 wide, so a unit gets 192 pixels. The screen then spans 2400 / 192 = 12.5 units, and
        // with 1.6 aspect parts per unit its shape comes out as 9:20.
        _innerWidth = contentRatio * _innerHeight;
        _pixelsPerUnit = _innerHeight / inner.UnitHeight;
        _outerAspectRatio.UnitHeight = height / _pixelsPerUnit;
        const float unitsToAspect = inner.AspectHeight() / inner.UnitHeight;
        _outerAspectRatio.AspectRatio.AspectWidth = RoundWithPrecision(unitsToAspect * width / _pixelsPerUnit, 1);
        _outerAspectRatio.AspectRatio.AspectHeight =
            RoundWithPrecision(_outerAspectRatio.UnitHeight * unitsToAspect, 1);
    } else {
        // As wide or wider: the content area spans the whole height.
        _innerHeight = height;
        _innerWidth = contentRatio * height;
        _outerAspectRatio.UnitHeight = inner.UnitHeight;
        _pixelsPerUnit = height / inner.UnitHeight;
        if (quotient == 1.0f) {
            _outerAspectRatio.AspectRatio = inner.AspectRatio;
        } else {
            // Reduces the pixel size to a small ratio: 1600x1200 has the divisor 400 and becomes
            // 4:3.
            const float divisor = GCDWithPrecision(width, height, 5);
            _outerAspectRatio.AspectRatio.AspectWidth = RoundWithPrecision(RoundWithPrecision(width, 5) / divisor, 1);
            _outerAspectRatio.AspectRatio.AspectHeight = RoundWithPrecision(RoundWithPrecision(height, 5) / divisor, 1);
        }
    }

    _innerUnitWidth = _innerWidth / _pixelsPerUnit;
    _innerUnitHeight = _innerHeight / _pixelsPerUnit;
    _deviceUnitWidth = width / _pixelsPerUnit;
    _deviceUnitHeight = height / _pixelsPerUnit;
    // At an angle of 0 these are infinite: they only matter for a camera that looks down at the scene.
    const float sine = std::sin(_currentAngle.x * std::numbers::pi_v<float> / 180.0f);
    // The depth of ground that a tilted view covers: at an x angle of 30 degrees the sine is 0.5,
    // so a height of 10 units reaches over 20.
    _scaledInnerUnitHeight = _innerUnitHeight / sine;
    _scaledDeviceUnitHeight = _deviceUnitHeight / sine;

    // The camera is given half of the visible height, so 12.5 units become 6.25.
    Camera->SetOrthographicSize(_outerAspectRatio.UnitHeight * 0.5f);
    // The anchor is the place on the screen where the offset point appears, so the camera moves
    // the opposite way. An anchor y of 0 with 12.5 visible units raises the camera by 6.25, which
    // puts that point at the bottom edge.
    const Vec3 point(_currentOffset.x - (_currentAnchor.x - 0.5f) * _deviceUnitWidth,
                     _currentOffset.y - (_currentAnchor.y - 0.5f) * _deviceUnitHeight, _currentOffset.z);
    const Handle<Transform> transform = Camera->GetTransform();
    // Turning the point about the origin by the camera's own angles makes offset and anchor shift
    // count along the camera's axes, not the world's.
    transform->SetPosition(RotatePointAroundPivot(point, Vec3(0.0f), _currentAngle));
    transform->SetRotation(_currentAngle);
}

Vec3 OrthographicAspectFitter::RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles) {
    // In the order in which a transform applies its angles.
    Matrix rotation(1.0f);
    // `glm::rotate` multiplies on the right, so this order of y, x, z turns the point about z
    // first, then x, and y last.
    for (const int axis : {1, 0, 2}) {
        Vec3 direction(0.0f);
        direction[axis] = 1.0f;
        rotation = glm::rotate(rotation, glm::radians(angles[axis]), direction);
    }
    return TransformPoint(rotation, point - pivot) + pivot;
}

float OrthographicAspectFitter::RoundWithPrecision(float number, int places) {
    const float scale = std::pow(10.0f, static_cast<float>(places));
    // With two places, 0.996 becomes 99.6, then 100, then 1.0.
    return Round(number * scale) / scale;
}

float OrthographicAspectFitter::GCDWithPrecision(float a, float b, int places) {
    const float scale = std::pow(10.0f, static_cast<float>(places));
    std::uint64_t first = ToUnsigned(a * scale);
    std::uint64_t second = ToUnsigned(b * scale);
    // Euclid's algorithm on the scaled integers. With one place, 4.5 and 3 become 45 and 30, then
    // 15 and 30, then 15 and 0, which gives 1.5. If one number is 0 the other is the result, and
    // two zeros give 0.
    while (first != 0 && second != 0) {
        if (first > second) {
            first %= second;
        } else {
            second %= first;
        }
    }
    return static_cast<float>(first != 0 ? first : second) / scale;
}

} // namespace Quill::Trellis
