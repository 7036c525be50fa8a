/*
 * Turns pop-up requests into instances under the service's own object. A request is queued, and a
 * task started for it empties the queue. An announced camera is only remembered, and is given to
 * the pop-ups made after it.
 */
#include "FW2/Core/AppServices/PopUpStackService.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::FW2 {

QUILL_REGISTER(PopUpStackService, GameService<PopUpStackService, PopUpStackController>);

Task<Handle<SceneObject>> PopUpStackService::InstantiatePopUp(AssetReference reference) {
    const Handle<SceneObject> popUp = co_await reference.InstantiateAsync({.parent = GetObject()});
    if (!popUp) {
        co_return nullptr;
    }
    popUp->AddComponent<ReleaseInstanceOnDestroy>();

    const Handle<Canvas> canvas = popUp->GetComponent<Canvas>();
    if (canvas && _currentUICamera) {
        canvas->SetMode(CanvasMode::Camera);
        canvas->SetWorldCamera(_currentUICamera);
        canvas->SetSortingLayer(SortingLayer::Named("UI"));
    }
    co_return popUp;
}

void PopUpStackService::OnEnable() {
    // Guards against a second subscription, which would queue each request twice.
    if (!_popUpAssignedEvent.IsActive()) {
        _popUpAssignedEvent = PopUpStackEventBroadcaster::Subscribe(this, &PopUpStackService::OnPopUpRequested);
    }
    if (!_uiCameraAssignedEvent.IsActive()) {
        _uiCameraAssignedEvent = PopUpStackEventBroadcaster::Subscribe(this, &PopUpStackService::OnCameraAnnounced);
    }
}

void PopUpStackService::OnDisable() {
    // The exchange leaves an empty subscription behind, so the next enable finds it inactive and
    // subscribes again.
    std::exchange(_popUpAssignedEvent, {}).Dispose();
    std::exchange(_uiCameraAssignedEvent, {}).Dispose();
}

void PopUpStackService::OnPopUpRequested(const OnPopUpAssigned& request) {
    if (request.popUpItem.IsSet()) {
        _popUpQueue.push_back(request.popUpItem);
        DrainPopUpQueue();
    }
}

Task<> PopUpStackService::DrainPopUpQueue() {
    // Asked again after each wait, as the service may be gone by then. The reference leaves the
    // queue before the wait, so another drain cannot make the same pop-up.
    while (IsAlive() && !_popUpQueue.empty()) {
        const AssetReference reference = _popUpQueue.front();
        _popUpQueue.pop_front();
        if (reference.IsSet()) {
            co_await InstantiatePopUp(reference);
        }
    }
}

void PopUpStackService::OnCameraAnnounced(const OnUICameraAssigned& announcement) {
    if (announcement.uiCamera) {
        _currentUICamera = announcement.uiCamera;
    }
}

} // namespace Quill::FW2
