#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Core/Math.h"
#include "Engine/Events/Event.h"

#include <optional>

namespace Quill::Engine {

enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4
};
QUILL_ENUM(ScreenOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight);

/// The surface that the game is shown on, in pixels from the bottom left. The host, or a test, keeps it up to date.
namespace Screen {

/// The size that the game is laid out for, which the screen has until it is told another.
inline constexpr int DesignWidth = 1080;
inline constexpr int DesignHeight = 1920;

int Width();
int Height();
Vec2 Size();
Rect Area();

/// The part of the screen that the game is shown in: all of it, unless the game has a frame's shape and the screen is
/// wider than that; then that shape at the screen's height, in the middle and in whole pixels, with black beside it.
Rect Frame();
/// A width and a height whose ratio is the frame's shape; none shows the game on the whole screen.
void SetFrameShape(std::optional<Vec2> shape);

/// Raises `Resized` if this is a change. A side is at least one pixel long.
void SetSize(int width, int height);
Observable<> Resized();

/// Portrait unless the screen is wider than high.
ScreenOrientation Orientation();

/// The part that no notch or system bar covers: all of it unless set.
Rect SafeArea();
void SetSafeArea(std::optional<Rect> area);

/// Pixels to the inch; 0 if unknown.
float Dpi();
void SetDpi(float dpi);

/// The frames a second that a window aims for.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

} // namespace Screen

} // namespace Quill::Engine
