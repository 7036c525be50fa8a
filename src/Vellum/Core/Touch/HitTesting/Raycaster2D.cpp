/*
 * Converts screen points to world points and collects the 2D colliders that overlap a shape, using
 * one buffer that `Initialize` must have sized first.
 */
#include "Vellum/Core/Touch/HitTesting/Raycaster2D.h"

#include "Engine/Core/Global.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/ColliderWorld.h"

namespace Quill::Vellum {

QUILL_REGISTER(Raycaster2D, RaycasterBase);

void Raycaster2D::Describe(TypeBuilder<Raycaster2D>& type) {
    type.Field<&Raycaster2D::_minDepth>("minDepth")
        .Field<&Raycaster2D::_maxDepth>("maxDepth")
        .Field<&Raycaster2D::_verbose>("verbose");
}

Vec3 Raycaster2D::ToWorld(Vec2 screenPoint) {
    return Camera()->ScreenToWorldPoint(Vec3(screenPoint, 0.0f));
}

Raycaster2D::Hits Raycaster2D::Overlap(const ConvexShape& shape, const Handle<Collider2D>& excluded) {
    RequireInitialized();
    const int count =
        Global<ColliderWorld>().Overlap(shape, {LayerMask(), _minDepth, _maxDepth, excluded}, _hitResults);
    // Entries past `count` may be left from an earlier query, so only the front of the buffer is
    // handed out.
    return Hits(_hitResults).first(count);
}

} // namespace Quill::Vellum
