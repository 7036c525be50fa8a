#pragma once

#include "Engine/Assets/AssetReference.h"
#include "FW2/Core/Events/ServiceSignals.h"
#include "Trellis/GameSkeleton/Kernel/GameService.h"

namespace Quill::FW2 {

class PopUpStackController;

/// Shows the pop-ups that features ask for with `OnPopUpAssigned`. They outlast the scene that asked.
class PopUpStackService final : public GameService<PopUpStackService, PopUpStackController> {
public:
    /// Makes it under the service's object, drawn by the UI camera if one has been announced.
    Task<Handle<SceneObject>> InstantiatePopUp(AssetReference reference);

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    void OnPopUpRequested(const OnPopUpAssigned& request);
    void OnCameraAnnounced(const OnUICameraAssigned& announcement);

    Handle<Camera> _currentUICamera;
    Subscriptions _subscriptions;
};

/// The service is used through signals, so this has no operations.
class PopUpStackController final : public GameServiceController<PopUpStackController, PopUpStackService> {
public:
    using GameServiceController::GameServiceController;
};

} // namespace Quill::FW2
