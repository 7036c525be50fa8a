#pragma once

#include "Engine/Input/ColliderWorld.h"
#include "Vellum/Fwd.h"

#include <span>
#include <utility>

namespace Quill::Vellum {

// Each `Compare` is negative when its first argument is the better hit, positive when the second is, and else 0.

/// The nearest first; a collider that the ray starts inside comes last.
struct RaycastHitDistanceComparer {
    int Compare(const RayHit& first, const RayHit& second) const;
};

/// The collider whose object is nearest to a point first, depth included.
struct ColliderDistanceComparer2D {
    Vec3 referencePoint;
    bool verbose = false;

    int Compare(const Handle<Collider2D>& first, const Handle<Collider2D>& second) const;
};

/// The collider that the reference collider reaches deepest into first; without one, the nearest to the point.
struct ColliderPenetrationDepthComparer2D {
    Vec3 referencePoint;
    Handle<Collider2D> referenceCollider;
    bool verbose = false;

    int Compare(const Handle<Collider2D>& first, const Handle<Collider2D>& second) const;

    /// 0 when they are apart.
    static float GetPenetrationDepth(const Collider2D& reference, const Collider2D& other);
};

/// An insertion sort: there are only a few hits, ties keep their order, and it neither allocates nor minds a NaN.
template <class Hit, class Comparer>
void SortHits(std::span<Hit> hits, const Comparer& comparer) {
    for (std::size_t next = 1; next < hits.size(); ++next) {
        for (std::size_t place = next; place > 0 && comparer.Compare(hits[place - 1], hits[place]) > 0; --place) {
            std::swap(hits[place - 1], hits[place]);
        }
    }
}

} // namespace Quill::Vellum
