#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Numeric.h"
#include "Trellis/Fwd.h"

namespace Quill::Trellis {

/// The straight line between two points, both included.
struct Segment {
    Vec2 from;
    Vec2 to;
};

/// Without an intersection, `point` is (0, 0).
namespace MathUtils {

/// Parallel segments never meet, even when they overlap.
bool TryGetIntersection(const Segment& segmentA, const Segment& segmentB, Vec2& point);

/// Where the segment crosses the border, trying the left, bottom, top and right edge in that order.
bool TryGetIntersection(Vec2 minBounds, Vec2 maxBounds, const Segment& segment, Vec2& point);
bool TryGetIntersection(const Rect& rect, const Segment& segment, Vec2& point);

} // namespace MathUtils

namespace Vector2Extensions {

using Engine::Distance;
using Engine::Length;

inline float SquareLength(Vec2 point) {
    return SquaredLength(point);
}

/// To the nearest point of the segment.
float Distance(Vec2 point, const Segment& segment);

} // namespace Vector2Extensions

namespace AnimationCurveUtility {

/// The value at time `x` of the curve between two keys. Between equal values it is that value.
double AnimationCurveEvaluate(const Keyframe& key1, const Keyframe& key2, float x);

} // namespace AnimationCurveUtility

} // namespace Quill::Trellis
