#include "Engine/Graphics/Screen.h"

#include "Engine/Core/Global.h"

#include <algorithm>

namespace Quill::Engine::Screen {

namespace {

struct ScreenState {
    int width = DesignWidth;
    int height = DesignHeight;
    std::optional<Rect> safeArea;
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

void SetSize(int width, int height) {
    ScreenState& screen = Global<ScreenState>();
    const Vec2 previous = Size();
    screen.width = std::max(width, 1);
    screen.height = std::max(height, 1);
    if (Size() != previous) {
        screen.resized.Raise();
    }
}

Observable<> Resized() {
    return Global<ScreenState>().resized;
}

ScreenOrientation Orientation() {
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
