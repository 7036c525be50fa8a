/*
 * Ranks hits for `SortHits` by turning each one into a single number and comparing the two numbers
 * in `LowerFirst`. Distances rank upwards and penetration depths downwards.
 */
#include "Vellum/Core/Touch/HitTesting/HitComparers.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/Transform.h"

#include <algorithm>
#include <limits>

namespace Quill::Vellum {

namespace {

int LowerFirst(float first, float second) {
    if (first < second) {
        return -1;
    }
    // A NaN is neither lower nor higher, so it ties with everything.
    return second < first ? 1 : 0;
}

float RankOf(const RayHit& hit) {
    // Distances of 2, 0 and 5 are thus ranked 2, 5, 0. Two hits without a positive distance tie.
    return hit.distance > 0.0f ? hit.distance : std::numeric_limits<float>::infinity();
}

// Squares keep the order of distances and need no root: an offset of (3, 4, 0) gives 25. It is
// measured to the object's position, not to the collider's edge.
float SquaredDistanceTo(const Collider2D& collider, Vec3 point) {
    const Vec3 offset = collider.GetTransform()->Position() - point;
    return glm::dot(offset, offset);
}

} // namespace

int RaycastHitDistanceComparer::Compare(const RayHit& first, const RayHit& second) const {
    return LowerFirst(RankOf(first), RankOf(second));
}

int ColliderDistanceComparer2D::Compare(const Handle<Collider2D>& first, const Handle<Collider2D>& second) const {
    const float firstDistance = SquaredDistanceTo(*first, referencePoint);
    const float secondDistance = SquaredDistanceTo(*second, referencePoint);
    if (verbose) {
        Log::Info(Format("Distance to X: {0}, Distance to Y: {1}", firstDistance, secondDistance));
    }
    return LowerFirst(firstDistance, secondDistance);
}

int ColliderPenetrationDepthComparer2D::Compare(const Handle<Collider2D>& first,
                                                const Handle<Collider2D>& second) const {
    if (!referenceCollider) {
        return ColliderDistanceComparer2D{referencePoint, verbose}.Compare(first, second);
    }
    const float firstDepth = GetPenetrationDepth(*referenceCollider, *first);
    const float secondDepth = GetPenetrationDepth(*referenceCollider, *second);
    if (verbose) {
        Log::Info(Format("Penetration to X: {0}, Penetration to Y: {1}", firstDepth, secondDepth));
    }
    // The arguments are swapped so that the deeper comes first: depths of 0.5 and 0.2 give -1.
    return LowerFirst(secondDepth, firstDepth);
}

float ColliderPenetrationDepthComparer2D::GetPenetrationDepth(const Collider2D& reference, const Collider2D& other) {
    // Overlapping shapes have a negative separation, so -0.3 becomes a depth of 0.3, while a gap
    // of 0.4 becomes 0.
    return std::max(0.0f, -reference.Shape().SeparationFrom(other.Shape()));
}

} // namespace Quill::Vellum
