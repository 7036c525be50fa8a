#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Core/Math.h"

#include <array>
#include <cstddef>
#include <span>

namespace Quill::Engine {

enum class CapsuleDirection { Vertical, Horizontal };
QUILL_ENUM(CapsuleDirection, Vertical, Horizontal);

/// A convex outline grown by a radius. Points, circles, capsules, boxes and polygons all take this one form.
class ConvexShape {
public:
    static constexpr std::size_t MaxCorners = 8;

    /// The corners go round the outline, either way. There are 1 to `MaxCorners` of them.
    explicit ConvexShape(std::span<const Vec2> corners, float radius = 0.0f);

    static ConvexShape Point(Vec2 point);
    static ConvexShape Circle(Vec2 center, float radius);
    static ConvexShape Box(Vec2 center, Vec2 size, float degrees = 0.0f);
    static ConvexShape Capsule(Vec2 center, Vec2 size, CapsuleDirection direction, float degrees = 0.0f);

    Vec2 Center() const;
    ConvexShape MovedBy(Vec2 offset) const;

    /// The gap between the two shapes. When they overlap it is negative: minus the shortest move that parts them.
    float SeparationFrom(const ConvexShape& other) const;

    /// Shapes that only touch count as overlapping.
    bool Overlaps(const ConvexShape& other) const;

private:
    struct Extent {
        float min;
        float max;
    };

    std::span<const Vec2> Corners() const { return {_corners.data(), _cornerCount}; }
    Extent ExtentAlong(Vec2 axis) const;
    /// The corners of the box around the shape, its rounding included; kept as corners, since a size would round.
    struct BoundingBox {
        Vec2 min;
        Vec2 max;
    };

    BoundingBox Bounds() const;

    std::array<Vec2, MaxCorners> _corners{};
    std::size_t _cornerCount = 0;
    float _radius = 0.0f;
};

} // namespace Quill::Engine
