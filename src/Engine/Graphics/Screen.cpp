/*
 * Keeps the screen's size, safe area, frame shape, density and target frame rate in one shared
 * state. `Area`, `Frame`, `Orientation` and an unset `SafeArea` are worked out anew on each call,
 * so they follow `SetSize` at once.
 */
#include "Engine/Graphics/Screen.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Numeric.h"

#include <algorithm>

namespace Quill::Engine::Screen {

namespace {

struct ScreenState {
    int width = DesignWidth;
    int height = DesignHeight;
    std::optional<Rect> safeArea;
    std::optional<Vec2> frameShape;
    float dpi = 0.0f;
    int targetFrameRate = 60;
    Event<> resized;
};

} // namespace

int Width() {
    return Global<ScreenState>().width;
}

int Height() {
    return Global<ScreenState>().height;
}

Vec2 Size() {
    return Vec2(Width(), Height());
}

Rect Area() {
    return {{}, Size()};
}

Rect Frame() {
    const std::optional<Vec2>& shape = Global<ScreenState>().frameShape;
    if (!shape) {
        return Area();
    }
    // In whole pixels, so that what is drawn in the frame and the black beside it meet on a pixel's edge.
    const int width = RoundToInt(static_cast<double>(Height()) * shape->x / shape->y);
    // On a screen of 1920 by 1080 a shape of 3 to 4 is 1080 * 3 / 4 = 810 wide and starts at (1920
    // - 810) / 2 = 555. On one of 1080 by 1920 it would need 1440, so the whole area is used.
    if (width >= Width()) {
        return Area();
    }
    // Whole-number division: an odd pixel left over goes to the right side.
    const int left = (Width() - width) / 2;
    return {{static_cast<float>(left), 0.0f}, {static_cast<float>(width), static_cast<float>(Height())}};
}

void SetFrameShape(std::optional<Vec2> shape) {
    // A shape with no width or no height has no ratio.
    const bool isShape = shape && shape->x > 0.0f && shape->y > 0.0f;
    Global<ScreenState>().frameShape = isShape ? shape : std::nullopt;
}

void SetSize(int width, int height) {
    ScreenState& screen = Global<ScreenState>();
    const Vec2 previous = Size();
    screen.width = std::max(width, 1);
    screen.height = std::max(height, 1);
    // Compared after the sides are raised to one, so asking for 0 by 0 on a 1 by 1 screen raises
    // nothing. Both sides are stored by now, and listeners read the new size.
    if (Size() != previous) {
        screen.resized.Raise();
    }
}

Observable<> Resized() {
    return Global<ScreenState>().resized;
}

ScreenOrientation Orientation() {
    // A square screen counts as portrait.
    return Width() > Height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

Rect SafeArea() {
    return Global<ScreenState>().safeArea.value_or(Area());
}

void SetSafeArea(std::optional<Rect> area) {
    Global<ScreenState>().safeArea = area;
}

float Dpi() {
    return Global<ScreenState>().dpi;
}

void SetDpi(float dpi) {
    Global<ScreenState>().dpi = dpi;
}

int TargetFrameRate() {
    return Global<ScreenState>().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    Global<ScreenState>().targetFrameRate = std::max(framesPerSecond, 1);
}

} // namespace Quill::Engine::Screen
