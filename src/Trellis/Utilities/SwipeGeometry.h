#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Core/Math.h"

#include <span>

namespace Quill::Trellis {

/// The eight ways a finger can swipe, and the sets of them that a recognizer may allow. Up is towards growing y.
enum class SwipeDirection {
    None = 0,
    Left = 1,
    Right = 2,
    Up = 4,
    Down = 8,
    UpLeft = 16,
    DownLeft = 32,
    UpRight = 64,
    DownRight = 128,
    Horizontal = Left | Right,
    Vertical = Up | Down,
    Cardinal = Horizontal | Vertical,
    DiagonalUp = UpLeft | UpRight,
    DiagonalDown = DownLeft | DownRight,
    DiagonalLeft = UpLeft | DownLeft,
    DiagonalRight = UpRight | DownRight,
    Diagonal = DiagonalUp | DiagonalDown,
    RightSide = Right | DiagonalRight,
    LeftSide = Left | DiagonalLeft,
    TopSide = Up | DiagonalUp,
    BottomSide = Down | DiagonalDown,
    All = Cardinal | Diagonal,
};
QUILL_FLAGS(SwipeDirection);
QUILL_ENUM(SwipeDirection, None, Left, Right, Up, Down, UpLeft, DownLeft, UpRight, DownRight, Horizontal, Vertical,
           Cardinal, DiagonalUp, DiagonalDown, DiagonalLeft, DiagonalRight, Diagonal, RightSide, LeftSide, TopSide,
           BottomSide, All);

/// The measures of a stroke that the touch recognizers and the UI's gesture recognizers have in common.
namespace SwipeGeometry {

/// How much the squared path of a stroke may exceed its squared straight length.
inline constexpr float FUZZINESS_MULTIPLIER = 1.1f;

/// `degrees` grows clockwise from the right.
SwipeDirection DirectionFromAngle(float degrees);

SwipeDirection DirectionBetween(Engine::Vec2 from, Engine::Vec2 to);

/// Whether the points, in pixels, make a stroke long and straight enough. The distance is in centimetres, squared.
bool IsSwipe(std::span<const Engine::Vec2> points, Engine::Vec2 pixelsPerCentimeter, float minDistanceSqr);

} // namespace SwipeGeometry

} // namespace Quill::Trellis
