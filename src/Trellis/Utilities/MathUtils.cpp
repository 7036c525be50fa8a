/*
 * Solves segment intersections, the distance from a point to a segment, and the value between two
 * curve keys. The rectangle overloads reduce to segment tests against the four edges.
 */
#include "Trellis/Utilities/MathUtils.h"

#include <cmath>

namespace Quill::Trellis {

bool MathUtils::TryGetIntersection(const Segment& segmentA, const Segment& segmentB, Vec2& point) {
    point = Vec2(0.0f);
    const Vec2 directionA = segmentA.to - segmentA.from;
    const Vec2 directionB = segmentB.to - segmentB.from;
    // The cross product of the two directions, which is zero for parallel segments and for one of
    // no length. Returning early on zero keeps the divisions below valid.
    const float denominator = directionA.x * directionB.y - directionA.y * directionB.x;
    if (denominator == 0.0f) {
        return false;
    }
    const Vec2 offset = segmentB.from - segmentA.from;
    // Both positions are fractions, 0 at `from` and 1 at `to`. With A from (0, 0) to (4, 0) and B
    // from (1, -1) to (1, 1), the denominator is 8, `alongB` is 0.5 and `alongA` is 0.25, so the
    // point is (1, 0).
    const float alongB = (directionA.y * offset.x - directionA.x * offset.y) / denominator;
    const float alongA = (offset.x * directionB.y - offset.y * directionB.x) / denominator;
    if (alongB < 0.0f || alongB > 1.0f || alongA < 0.0f || alongA > 1.0f) {
        return false;
    }
    point = segmentA.from + alongA * directionA;
    return true;
}

// A segment wholly inside the bounds touches no edge and gives false. One that crosses two edges
// yields the point on whichever is tried first, not the one nearest its start.
bool MathUtils::TryGetIntersection(Vec2 minBounds, Vec2 maxBounds, const Segment& segment, Vec2& point) {
    const Vec2 upperLeft(minBounds.x, maxBounds.y);
    const Vec2 lowerRight(maxBounds.x, minBounds.y);
    return TryGetIntersection(Segment{minBounds, upperLeft}, segment, point) ||
           TryGetIntersection(Segment{minBounds, lowerRight}, segment, point) ||
           TryGetIntersection(Segment{upperLeft, maxBounds}, segment, point) ||
           TryGetIntersection(Segment{lowerRight, maxBounds}, segment, point);
}

bool MathUtils::TryGetIntersection(const Rect& rect, const Segment& segment, Vec2& point) {
    return TryGetIntersection(rect.Min(), rect.Max(), segment, point);
}

float Vector2Extensions::Distance(Vec2 point, const Segment& segment) {
    const Vec2 direction = segment.to - segment.from;
    const float squaredLength = SquaredLength(direction);
    // A segment of no length gets 0, which avoids a division by zero and measures the distance to
    // `from`.
    const float along = squaredLength > 0.0f ? glm::dot(point - segment.from, direction) / squaredLength : 0.0f;
    return Distance(point, along > 1.0f ? segment.to : segment.from + Clamp01(along) * direction);
}

double AnimationCurveUtility::AnimationCurveEvaluate(const Keyframe& key1, const Keyframe& key2, float x) {
    // Within this margin of a key's time, the key's own value is returned and no curve is built.
    constexpr float sameTime = 0.000001f;
    if (std::abs(x - key1.time) < sameTime || key1.value == key2.value) {
        return key1.value;
    }
    if (std::abs(x - key2.time) < sameTime) {
        return key2.value;
    }
    return Curve({key1, key2}).Evaluate(x);
}

} // namespace Quill::Trellis
