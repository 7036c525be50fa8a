/*
 * Judges a stroke given as a list of points and names its direction. `IsSwipe` wants enough
 * distance between the ends and little wandering on the way, comparing squared centimetres so that
 * no root is needed. `DirectionBetween` turns two points into an angle, which `DirectionFromAngle`
 * maps to one of eight sectors.
 */
#include "Trellis/Utilities/SwipeGeometry.h"

#include <array>
#include <cmath>

namespace Quill::Trellis::SwipeGeometry {

using Engine::Vec2;

namespace {

constexpr float DegreesPerRadian = 57.29578f;
constexpr float ShortestStroke = 1e-5f;
constexpr float SectorWidth = 45.0f;

struct Sector {
    float start;
    SwipeDirection direction;
};

// An angle on a boundary belongs to the sector listed first.
constexpr std::array Sectors{
    Sector{292.5f, SwipeDirection::UpRight},  Sector{247.5f, SwipeDirection::Up},
    Sector{202.5f, SwipeDirection::UpLeft},   Sector{157.5f, SwipeDirection::Left},
    Sector{112.5f, SwipeDirection::DownLeft}, Sector{67.5f, SwipeDirection::Down},
    Sector{22.5f, SwipeDirection::DownRight},
};

float SquaredCentimeters(Vec2 pixels, Vec2 pixelsPerCentimeter) {
    const Vec2 centimeters = pixels / pixelsPerCentimeter;
    return centimeters.y * centimeters.y + centimeters.x * centimeters.x;
}

} // namespace

SwipeDirection DirectionFromAngle(float degrees) {
    for (const Sector& sector : Sectors) {
        if (degrees >= sector.start && degrees <= sector.start + SectorWidth) {
            return sector.direction;
        }
    }
    // Right spans the wrap at 360 degrees, above 337.5 and below 22.5, which no single start and
    // width can describe, so it is what remains.
    return SwipeDirection::Right;
}

SwipeDirection DirectionBetween(Vec2 from, Vec2 to) {
    const float length = glm::length(to - from);
    // A stroke too short to have a heading gets the zero vector; its angle is 0, and the result is
    // Right.
    const Vec2 heading = length > ShortestStroke ? (to - from) / length : Vec2(0.0f);
    float degrees = std::atan2(heading.y, heading.x) * DegreesPerRadian;
    if (degrees < 0.0f) {
        degrees += 360.0f;
    }
    // Mirrors the angle to match the sector table: a heading of (0, 1) is 90 degrees, becomes 270
    // and falls in Up.
    return DirectionFromAngle(360.0f - degrees);
}

bool IsSwipe(std::span<const Vec2> points, Vec2 pixelsPerCentimeter, float minDistanceSqr) {
    if (points.size() < 2) {
        return false;
    }
    const float distanceSqr = SquaredCentimeters(points.back() - points.front(), pixelsPerCentimeter);
    if (distanceSqr < minDistanceSqr) {
        return false;
    }
    // Sums the movement on each axis without its sign, so doubling back counts against the stroke.
    // Going from x = 0 to 3 and back to 1 gives a path of 5 for a distance of 1, or 25 to 1 when
    // squared. A stroke that never reverses on either axis has a ratio of about 1, even if it
    // bends.
    Vec2 path(0.0f);
    for (std::size_t index = 1; index < points.size(); ++index) {
        path += glm::abs(points[index] - points[index - 1]);
    }
    return SquaredCentimeters(path, pixelsPerCentimeter) <= FUZZINESS_MULTIPLIER * distanceSqr;
}

} // namespace Quill::Trellis::SwipeGeometry
