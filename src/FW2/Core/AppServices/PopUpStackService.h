#pragma once

#include "Engine/Assets/AssetReference.h"
#include "FW2/Core/Events/ServiceSignals.h"
#include "Trellis/GameSkeleton/Kernel/GameService.h"

#include <deque>

namespace Quill::FW2 {

class PopUpStackController;

/// Shows the pop-ups that features ask for with `OnPopUpAssigned`. They outlast the scene that asked.
class PopUpStackService final : public GameService<PopUpStackService, PopUpStackController> {
public:
    /// Makes it under the service's object, drawn by the UI camera if one has been announced.
    Task<Handle<SceneObject>> InstantiatePopUp(AssetReference reference);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPopUpRequested(const OnPopUpAssigned& request);
    void OnCameraAnnounced(const OnUICameraAssigned& announcement);
    /// Takes the waiting pop-ups one after another. Each request starts one, so pop-ups asked for while another is
    /// still loading are made at the same time.
    Task<> DrainPopUpQueue();

    std::deque<AssetReference> _popUpQueue;
    Subscription _popUpAssignedEvent;
    Subscription _uiCameraAssignedEvent;
    Handle<Camera> _currentUICamera;
};

/// The service is used through signals, so this has no operations.
class PopUpStackController final : public GameServiceController<PopUpStackController, PopUpStackService> {
public:
    using GameServiceController::GameServiceController;
};

} // namespace Quill::FW2
