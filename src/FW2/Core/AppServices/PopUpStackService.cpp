#include "FW2/Core/AppServices/PopUpStackService.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Trellis/AssetManagement/ReleaseOnDestroy.h"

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
    _subscriptions += PopUpStackEventBroadcaster::Subscribe(this, &PopUpStackService::OnPopUpRequested);
    _subscriptions += PopUpStackEventBroadcaster::Subscribe(this, &PopUpStackService::OnCameraAnnounced);
}

void PopUpStackService::OnPopUpRequested(const OnPopUpAssigned& request) {
    // No pop-up waits for another, so there is nothing to queue.
    if (request.popUpItem.IsSet()) {
        InstantiatePopUp(request.popUpItem);
    }
}

void PopUpStackService::OnCameraAnnounced(const OnUICameraAssigned& announcement) {
    if (announcement.uiCamera) {
        _currentUICamera = announcement.uiCamera;
    }
}

} // namespace Quill::FW2
