/*
 * Finds the touchable under a screen point, with a ray through the 3D colliders or an overlap test
 * at one world point for the 2D ones. The overloads that fill `hit` ask CanTouchAt first, then
 * sort the colliders and take the first that belongs to a TouchableBehaviour. The overloads that
 * are given a target only ask whether it is among the colliders, so they need no order.
 */
#include "Vellum/Core/Touch/TouchableRaycasters.h"

#include "Engine/Core/Global.h"
#include "Engine/Graphics/Camera.h"
#include "Vellum/Core/Touch/HitTesting/HitComparers.h"
#include "Vellum/Core/Touch/TouchableBehaviour.h"

#include <algorithm>

namespace Quill::Vellum {

QUILL_REGISTER(TouchableRaycaster, RaycasterBase);
QUILL_REGISTER(TouchableRaycaster2D, Raycaster2D);

void TouchableRaycaster::Describe(TypeBuilder<TouchableRaycaster>& type) {
    type.Field<&TouchableRaycaster::_distance>("distance");
}

bool TouchableRaycaster::TryHit(Vec2 screenPoint, Handle<ITouchable>& hit) {
    hit = nullptr;
    if (!CanTouchAt(screenPoint)) {
        return false;
    }
    const std::span<RayHit> rayHits = CastRay(screenPoint);
    SortHits(rayHits, RaycastHitDistanceComparer());
    // A collider without a TouchableBehaviour does not end the search, so it hides nothing behind
    // it; `hit` stays empty if none has one.
    return std::ranges::any_of(rayHits, [&](const RayHit& rayHit) {
        hit = BehaviourOf<TouchableBehaviour>(rayHit.collider);
        return static_cast<bool>(hit);
    });
}

bool TouchableRaycaster::TryHit(const Handle<ITouchable>& target, Vec2 screenPoint) {
    return target && std::ranges::any_of(CastRay(screenPoint), [&](const RayHit& rayHit) {
               return BehaviourOf<TouchableBehaviour>(rayHit.collider) == target;
           });
}

// The span looks into _hitResults, which the next cast overwrites, so use it up before casting
// again.
std::span<RayHit> TouchableRaycaster::CastRay(Vec2 screenPoint) {
    RequireInitialized();
    const Vec3 origin = Camera()->ScreenToWorldPoint(Vec3(screenPoint, 0.0f));
    // Two depths under the same screen point give the ray's direction.
    const Vec3 direction = glm::normalize(Camera()->ScreenToWorldPoint(Vec3(screenPoint, 1.0f)) - origin);
    const int count = Global<ColliderWorld>().CastRay(origin, direction, _distance, LayerMask(), _hitResults);
    return std::span(_hitResults).first(count);
}

bool TouchableRaycaster2D::TryHit(Vec2 screenPoint, Handle<ITouchable>& hit) {
    hit = nullptr;
    if (!CanTouchAt(screenPoint)) {
        return false;
    }
    const Vec3 point = ToWorld(screenPoint);
    const Hits colliders = Overlap(ConvexShape::Point(point));
    SortHits(colliders, ColliderDistanceComparer2D{point, IsVerbose()});
    return std::ranges::any_of(colliders, [&](const Handle<Collider2D>& collider) {
        hit = BehaviourOf<TouchableBehaviour>(collider);
        return static_cast<bool>(hit);
    });
}

bool TouchableRaycaster2D::TryHit(const Handle<ITouchable>& target, Vec2 screenPoint) {
    const Hits colliders = Overlap(ConvexShape::Point(ToWorld(screenPoint)));
    return target && std::ranges::any_of(colliders, [&](const Handle<Collider2D>& collider) {
               return BehaviourOf<TouchableBehaviour>(collider) == target;
           });
}

} // namespace Quill::Vellum
