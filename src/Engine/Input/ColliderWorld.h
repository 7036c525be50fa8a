#pragma once

#include "Engine/Input/Collider2D.h"
#include "Engine/Input/Collider3D.h"
#include "Engine/Scene/Layers.h"

#include <limits>
#include <span>
#include <vector>

namespace Quill::Engine {

/// Which colliders an overlap query sees. Both ends of the depth range count.
struct OverlapFilter {
    LayerMask layers;
    float minDepth = -std::numeric_limits<float>::infinity();
    float maxDepth = std::numeric_limits<float>::infinity();
    Handle<Collider2D> excluded;
};

struct RayHit {
    Handle<Collider3D> collider;
    /// 0 when the ray starts inside the collider.
    float distance = 0.0f;
};

/// The enabled colliders of all scenes. A `Global`.
///
/// A query sees every object where it stands at that moment. It fills `results` from the front, in the order the
/// colliders were enabled, stops when that is full, and returns how many it found.
class ColliderWorld final : public Object {
public:
    ColliderWorld();

    int Overlap(const ConvexShape& shape, const OverlapFilter& filter, std::span<Handle<Collider2D>> results) const;

    /// `direction` has length 1.
    int CastRay(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers, std::span<RayHit> results) const;

    const std::vector<Handle<Collider2D>>& Colliders2D() const { return _colliders2D; }

    void Add(Collider2D& collider) { _colliders2D.emplace_back(&collider); }
    void Add(Collider3D& collider) { _colliders3D.emplace_back(&collider); }
    void Remove(const Collider2D& collider) { std::erase(_colliders2D, &collider); }
    void Remove(const Collider3D& collider) { std::erase(_colliders3D, &collider); }

private:
    struct Contact {
        Handle<Collider2D> listener;
        Handle<Collider2D> other;
    };

    void ReportTriggerContacts();
    void RefreshContacts(Collider2D& listener, std::vector<Contact>& begun) const;

    std::vector<Handle<Collider2D>> _colliders2D;
    std::vector<Handle<Collider3D>> _colliders3D;
};

} // namespace Quill::Engine
