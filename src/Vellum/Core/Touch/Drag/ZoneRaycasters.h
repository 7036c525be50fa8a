#pragma once

#include "Vellum/Core/Touch/HitTesting/Raycaster2D.h"

#include <vector>

namespace Quill::Vellum {

class DropZoneBehaviour;

/// Looks for drop zones under the shape of an item's reference collider or, without one, under the point itself.
class ZoneRaycaster2D : public Raycaster2D {
public:
    static void Describe(TypeBuilder<ZoneRaycaster2D>& type);

protected:
    const Handle<Collider2D>& ReferenceCollider() const { return _collider; }

    /// What the reference collider would overlap with its object at `center`.
    Hits OverlapReferenceAt(Vec3 center);

    /// Empty for a collider that is ignored, lacks the tag or stands for no zone.
    Handle<DropZoneBehaviour> ZoneOf(const Handle<Collider2D>& collider) const;
    bool IsAmong(Hits colliders, const HandleBase& zone) const;

private:
    Handle<Collider2D> _collider;
    std::vector<Handle<Collider2D>> _ignoredColliders;
};

/// Finds the zone that a carried item reaches deepest into, among those that it and the zone both agree to.
class DropZoneRaycaster2D final : public ZoneRaycaster2D, public ITypedRaycaster<IDropZone> {
public:
    // The filters apply only while both are set.
    Handle<IDropper> Dropper() const { return _dropper; }
    void SetDropper(const Handle<IDropper>& dropper) { _dropper = dropper; }
    Handle<IDroppable> Droppable() const { return _droppable; }
    void SetDroppable(const Handle<IDroppable>& droppable) { _droppable = droppable; }

    bool TryHit(Vec2 screenPoint, Handle<IDropZone>& hit) override;
    bool TryHit(const Handle<IDropZone>& target, Vec2 screenPoint) override;

private:
    Hits CollectHits(Vec3 point);
    bool Accepts(const Handle<IDropZone>& zone) const;

    Ref<IDropper> _dropper;
    Handle<IDroppable> _droppable;
};

/// Finds the place target nearest to a touch, among those that it and the selected item both agree to.
class PlaceTargetRaycaster2D final : public ZoneRaycaster2D, public ITypedRaycaster<IPlaceTarget> {
public:
    // The filters apply only while both are set.
    Handle<IPlacer> Placer() const { return _placer; }
    void SetPlacer(const Handle<IPlacer>& placer) { _placer = placer; }
    Handle<IPlaceable> Placeable() const { return _placeable; }
    void SetPlaceable(const Handle<IPlaceable>& placeable) { _placeable = placeable; }

    bool TryHit(Vec2 screenPoint, Handle<IPlaceTarget>& hit) override;
    bool TryHit(const Handle<IPlaceTarget>& target, Vec2 screenPoint) override;

private:
    Hits CollectHits(Vec3 point);
    bool Accepts(const Handle<IPlaceTarget>& target) const;

    Ref<IPlacer> _placer;
    Handle<IPlaceable> _placeable;
};

using IDropZoneRaycaster = DropZoneRaycaster2D;
using IPlaceTargetRaycaster = PlaceTargetRaycaster2D;

} // namespace Quill::Vellum
