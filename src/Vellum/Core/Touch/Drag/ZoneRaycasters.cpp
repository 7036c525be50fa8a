/*
 * Finds the drop zone or place target under a screen point. Both searches turn the point into
 * world space, collect the colliders overlapping a reference shape or the bare point, sort them,
 * and return the first whose zone passes Accepts. They differ in where the shape is put and in the
 * sort: drop zones at the reference object's present position by penetration depth, place targets
 * at the touched point by distance.
 */
#include "Vellum/Core/Touch/Drag/ZoneRaycasters.h"

#include "Engine/Scene/Transform.h"
#include "Vellum/Core/Touch/Drag/DropZoneBehaviour.h"
#include "Vellum/Core/Touch/HitTesting/HitComparers.h"

#include <algorithm>

namespace Quill::Vellum {

QUILL_REGISTER(ZoneRaycaster2D, Raycaster2D);
QUILL_REGISTER(DropZoneRaycaster2D, ZoneRaycaster2D);
QUILL_REGISTER(PlaceTargetRaycaster2D, ZoneRaycaster2D);

void ZoneRaycaster2D::Describe(TypeBuilder<ZoneRaycaster2D>& type) {
    type.Field<&ZoneRaycaster2D::_collider>("collider").Field<&ZoneRaycaster2D::_ignoredColliders>("ignoredColliders");
}

Raycaster2D::Hits ZoneRaycaster2D::OverlapReferenceAt(Vec3 center) {
    // The simple shapes go without offset and scale, so an item that swells while it is held reaches no further.
    const Handle<Transform> transform = _collider->GetTransform();
    const float degrees = transform->Rotation().z;
    if (const auto circle = _collider.As<CircleCollider2D>()) {
        return Overlap(ConvexShape::Circle(center, circle->Radius()));
    }
    if (const auto box = _collider.As<BoxCollider2D>()) {
        return Overlap(ConvexShape::Box(center, box->Size(), degrees));
    }
    if (const auto capsule = _collider.As<CapsuleCollider2D>()) {
        return Overlap(ConvexShape::Capsule(center, capsule->Size(), capsule->Direction(), degrees));
    }
    // Other shapes are moved by the difference between the two positions: an object at (2, 1)
    // tested at (5, 1) shifts by (3, 0).
    return Overlap(_collider->Shape().MovedBy(center - transform->Position()), _collider);
}

Handle<DropZoneBehaviour> ZoneRaycaster2D::ZoneOf(const Handle<Collider2D>& collider) const {
    return std::ranges::count(_ignoredColliders, collider) > 0 ? nullptr : BehaviourOf<DropZoneBehaviour>(collider);
}

bool ZoneRaycaster2D::IsAmong(Hits colliders, const HandleBase& zone) const {
    // Without the null check an empty zone would equal the empty result of an ignored collider and
    // count as found.
    return zone &&
           std::ranges::any_of(colliders, [&](const Handle<Collider2D>& collider) { return ZoneOf(collider) == zone; });
}

bool DropZoneRaycaster2D::TryHit(Vec2 screenPoint, Handle<IDropZone>& hit) {
    hit = nullptr;
    if (!CanTouchAt(screenPoint)) {
        return false;
    }
    const Vec3 point = ToWorld(screenPoint);
    const Hits colliders = CollectHits(point);
    SortHits(colliders, ColliderPenetrationDepthComparer2D{point, ReferenceCollider(), IsVerbose()});
    for (const Handle<Collider2D>& collider : colliders) {
        // A refused zone does not end the search: if the deepest one says no, the next in order is
        // asked.
        if (const Handle<IDropZone> zone = ZoneOf(collider); zone && Accepts(zone)) {
            hit = zone;
            return true;
        }
    }
    return false;
}

bool DropZoneRaycaster2D::TryHit(const Handle<IDropZone>& target, Vec2 screenPoint) {
    // Tests overlap alone: neither CanTouchAt nor the filters have a say here.
    return IsAmong(CollectHits(ToWorld(screenPoint)), target);
}

Raycaster2D::Hits DropZoneRaycaster2D::CollectHits(Vec3 point) {
    if (!ReferenceCollider()) {
        return Overlap(ConvexShape::Point(point));
    }
    // The point plays no part once there is a reference collider. A carried object must therefore
    // be moved before the search, as DraggableBehaviour::OnHeld does.
    return OverlapReferenceAt(ReferenceCollider()->GetTransform()->Position());
}

bool DropZoneRaycaster2D::Accepts(const Handle<IDropZone>& zone) const {
    // The item is asked first, and the zone's filter is not run when the item refuses.
    return !_dropper || !_droppable || (_droppable->CanDrop(zone) && zone->CanReceive(_dropper, _droppable));
}

bool PlaceTargetRaycaster2D::TryHit(Vec2 screenPoint, Handle<IPlaceTarget>& hit) {
    hit = nullptr;
    if (!CanTouchAt(screenPoint)) {
        return false;
    }
    const Vec3 point = ToWorld(screenPoint);
    const Hits colliders = CollectHits(point);
    SortHits(colliders, ColliderDistanceComparer2D{point, IsVerbose()});
    for (const Handle<Collider2D>& collider : colliders) {
        if (const Handle<IPlaceTarget> target = ZoneOf(collider); target && Accepts(target)) {
            hit = target;
            return true;
        }
    }
    return false;
}

bool PlaceTargetRaycaster2D::TryHit(const Handle<IPlaceTarget>& target, Vec2 screenPoint) {
    return IsAmong(CollectHits(ToWorld(screenPoint)), target);
}

Raycaster2D::Hits PlaceTargetRaycaster2D::CollectHits(Vec3 point) {
    // The shape is tried around the touched point, wherever the item itself lies.
    return ReferenceCollider() ? OverlapReferenceAt(point) : Overlap(ConvexShape::Point(point));
}

bool PlaceTargetRaycaster2D::Accepts(const Handle<IPlaceTarget>& target) const {
    return !_placer || !_placeable || (_placeable->CanPlace(target) && target->CanReceive(_placer, _placeable));
}

} // namespace Quill::Vellum
