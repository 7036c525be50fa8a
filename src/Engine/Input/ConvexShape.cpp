#include "Engine/Input/ConvexShape.h"

#include "Engine/Core/Errors.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Quill::Engine {

namespace {

Vec2 TurnedBy(Vec2 vector, float degrees) {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

} // namespace

ConvexShape::ConvexShape(std::span<const Vec2> corners, float radius) : _cornerCount(corners.size()), _radius(radius) {
    if (corners.empty() || corners.size() > MaxCorners) {
        throw ArgumentError("A convex shape has 1 to 8 corners.");
    }
    std::ranges::copy(corners, _corners.begin());
}

ConvexShape ConvexShape::Point(Vec2 point) {
    return Circle(point, 0.0f);
}

ConvexShape ConvexShape::Circle(Vec2 center, float radius) {
    return ConvexShape(std::array{center}, radius);
}

ConvexShape ConvexShape::Box(Vec2 center, Vec2 size, float degrees) {
    const Vec2 right = TurnedBy({size.x / 2.0f, 0.0f}, degrees);
    const Vec2 up = TurnedBy({0.0f, size.y / 2.0f}, degrees);
    return ConvexShape(std::array{center - right - up, center + right - up, center + right + up, center - right + up});
}

ConvexShape ConvexShape::Capsule(Vec2 center, Vec2 size, CapsuleDirection direction, float degrees) {
    const bool isVertical = direction == CapsuleDirection::Vertical;
    const float radius = (isVertical ? size.x : size.y) / 2.0f;
    const float reach = std::max((isVertical ? size.y : size.x) / 2.0f - radius, 0.0f);
    const Vec2 tip = TurnedBy(isVertical ? Vec2(0.0f, reach) : Vec2(reach, 0.0f), degrees);
    return ConvexShape(std::array{center - tip, center + tip}, radius);
}

Vec2 ConvexShape::Center() const {
    Vec2 sum(0.0f);
    for (const Vec2 corner : Corners()) {
        sum += corner;
    }
    return sum / static_cast<float>(_cornerCount);
}

ConvexShape ConvexShape::MovedBy(Vec2 offset) const {
    ConvexShape moved = *this;
    for (Vec2& corner : moved._corners) {
        corner += offset;
    }
    return moved;
}

// The separation of two convex outlines is the widest gap between their shadows on any axis. That axis is either
// square to an edge or runs from a corner of one to a corner of the other, so only those are tried.
float ConvexShape::SeparationFrom(const ConvexShape& other) const {
    std::optional<float> widestGap;
    const auto tryAxis = [&](Vec2 direction) {
        const float length = glm::length(direction);
        if (length < std::numeric_limits<float>::epsilon()) {
            return;
        }
        const Extent mine = ExtentAlong(direction / length);
        const Extent theirs = other.ExtentAlong(direction / length);
        const float gap = std::max(theirs.min - mine.max, mine.min - theirs.max);
        widestGap = std::max(widestGap.value_or(gap), gap);
    };
    for (const std::span<const Vec2> corners : {Corners(), other.Corners()}) {
        Vec2 previous = corners.back();
        for (const Vec2 corner : corners) {
            tryAxis({previous.y - corner.y, corner.x - previous.x});
            previous = corner;
        }
    }
    for (const Vec2 corner : Corners()) {
        for (const Vec2 otherCorner : other.Corners()) {
            tryAxis(otherCorner - corner);
        }
    }
    return widestGap.value_or(0.0f) - _radius - other._radius;
}

bool ConvexShape::Overlaps(const ConvexShape& other) const {
    // A drag asks about every drop zone on each frame, and most lie far off: boxes that a gap parts tell so at a
    // fraction of the cost of trying every axis. A gap between the boxes is a gap between the shapes too.
    const BoundingBox mine = Bounds();
    const BoundingBox theirs = other.Bounds();
    const Vec2 gaps = glm::max(theirs.min - mine.max, mine.min - theirs.max);
    if (gaps.x > 0.0f || gaps.y > 0.0f) {
        return false;
    }
    return SeparationFrom(other) <= 0.0f;
}

ConvexShape::BoundingBox ConvexShape::Bounds() const {
    Vec2 min = _corners[0];
    Vec2 max = min;
    for (const Vec2 corner : Corners().subspan(1)) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return {min - _radius, max + _radius};
}

ConvexShape::Extent ConvexShape::ExtentAlong(Vec2 axis) const {
    const float first = glm::dot(_corners[0], axis);
    Extent extent{first, first};
    for (const Vec2 corner : Corners().subspan(1)) {
        const float distance = glm::dot(corner, axis);
        extent = {std::min(extent.min, distance), std::max(extent.max, distance)};
    }
    return extent;
}

} // namespace Quill::Engine
