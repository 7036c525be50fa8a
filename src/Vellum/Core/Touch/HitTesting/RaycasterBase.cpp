/*
 * Holds the checks that hit testers share before and after a search: whether the screen point may
 * be touched at all, and whether a found collider carries the wanted tag. `Initialize` has the
 * derived class allot its result buffer, and `RequireInitialized` guards searches against running
 * without it.
 */
#include "Vellum/Core/Touch/HitTesting/RaycasterBase.h"

#include "Engine/Core/Errors.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/GraphicRaycaster.h"

#include <algorithm>

namespace Quill::Vellum {

QUILL_REGISTER(RaycasterBase, Object);

void RaycasterBase::Describe(TypeBuilder<RaycasterBase>& type) {
    type.Field<&RaycasterBase::_camera>("camera")
        .Field<&RaycasterBase::_maxHits>("maxHits")
        .Field<&RaycasterBase::_layerMask>("layerMask")
        .Field<&RaycasterBase::_colliderTag>("colliderTag")
        .Field<&RaycasterBase::_ignoredGraphicRaycasters>("ignoredGraphicRaycasters");
}

Handle<Camera> RaycasterBase::Camera() {
    // The main camera is looked up on first use and kept, then looked up again only if the handle
    // no longer holds.
    if (!_camera) {
        _camera = Engine::Camera::Main();
    }
    return _camera;
}

void RaycasterBase::Initialize() {
    // A negative limit from content would turn into a huge size in the cast, so it counts as 0.
    AllocateResults(static_cast<std::size_t>(std::max(_maxHits, 0)));
    _isInitialized = true;
}

void RaycasterBase::RequireInitialized() const {
    if (!_isInitialized) {
        throw InvalidOperationError("The hit tester has not been initialized.");
    }
}

bool RaycasterBase::CanTouchAt(Vec2 screenPoint) {
    // Beside the frame of a wide screen the camera shows nothing, so nothing there may be touched. A point off the
    // screen is no player's touch: it is cast as it is given.
    const Handle<Engine::Camera> camera = Camera();
    // If the camera shows x from 200 to 1800 on a screen 2000 wide, a touch at 100 is refused, but
    // a point at -50 goes on to the UI check.
    if (camera && Screen::Area().Contains(screenPoint) && !camera->PixelRect().Contains(screenPoint)) {
        return false;
    }
    return !IsBlockedByUI(screenPoint);
}

bool RaycasterBase::IsBlockedByUI(Vec2 screenPoint) const {
    return std::ranges::any_of(_ignoredGraphicRaycasters, [screenPoint](const Handle<GraphicRaycaster>& raycaster) {
        // Empty handles in the list block nothing.
        return raycaster && !raycaster->Raycast(screenPoint).empty();
    });
}

bool RaycasterBase::HasColliderTag(const Handle<Component>& collider) const {
    return collider && (_colliderTag.empty() || collider->GetObject()->Tag() == _colliderTag);
}

} // namespace Quill::Vellum
