/*
 * Connects a service to the service manager and keeps track of the controllers through which
 * clients use it. Controllers are made on request, one of them shared, and each reports its own
 * clean-up so that the service can forget it. When the service is destroyed it cleans up the
 * controllers that remain and then unregisters.
 */
#include "Trellis/GameSkeleton/Kernel/GameService.h"

#include "Engine/Core/Collections/Collections.h"

namespace Quill::Trellis {

QUILL_REGISTER(GameServiceBase, KernelComponent<GameServiceBase>);

void GameServiceControllerBase::CleanUp() {
    // The handle is emptied before the event is raised, so listeners already find the controller
    // without a service.
    _gameServiceBase = nullptr;
    _cleanedUp.Raise(this);
}

Ref<GameServiceControllerBase> GameServiceControllerBase::SharedControllerOf(const std::type_info& service) {
    // FindRegisteredInstance is used because, unlike Instance, it logs no error when there is no
    // manager; the caller gets an empty controller.
    const Handle<GameServiceManager> manager = GameServiceManager::FindRegisteredInstance();
    return manager ? manager->GetServiceController(TypeInfo::For(service)) : nullptr;
}

Ref<GameServiceControllerBase> GameServiceControllerBase::NewControllerOf(const std::type_info& service) {
    const Handle<GameServiceManager> manager = GameServiceManager::FindRegisteredInstance();
    return manager ? manager->CreateServiceController(TypeInfo::For(service)) : nullptr;
}

Ref<GameServiceControllerBase> GameServiceBase::GetControllerBase() {
    if (!_controller) {
        _controller = CreateControllerBase();
    }
    return _controller;
}

Ref<GameServiceControllerBase> GameServiceBase::CreateControllerBase() {
    const Ref<GameServiceControllerBase> controller = CreateControllerBase_Internal();
    controller->CleanedUp().Subscribe(this, &GameServiceBase::OnGameServiceControllerCleanedUp);
    // The list keeps a reference to every controller made here, the shared one included, until
    // that controller is cleaned up.
    _controllers.push_back(controller);
    return controller;
}

bool GameServiceBase::RegisterWithGameServiceManager() {
    const Handle<GameServiceManager> manager = GameServiceManager::FindRegisteredInstance();
    if (!manager || manager->HasRegisteredService(GetType())) {
        return false;
    }
    manager->RegisterService(*this);
    return true;
}

bool GameServiceBase::UnregisterWithGameServiceManager(bool destroy) {
    const Handle<GameServiceManager> manager = GameServiceManager::FindRegisteredInstance();
    if (!manager || !manager->IsServiceRegistered(*this)) {
        return false;
    }
    manager->UnregisterService(*this, destroy);
    return true;
}

void GameServiceBase::OnGameServiceControllerCleanedUp(const Handle<GameServiceControllerBase>& controller) {
    // Only the shared controller is reset here, so the next GetControllerBase makes a new one;
    // cleaning up a client's own controller leaves the shared one in place.
    if (controller == _controller) {
        _controller = nullptr;
    }
    controller->CleanedUp().Unsubscribe(this, &GameServiceBase::OnGameServiceControllerCleanedUp);
    Remove(_controllers, controller);
}

bool GameServiceBase::IsDuplicate() const {
    const Handle<GameServiceManager> manager = GameServiceManager::Instance();
    // A service that holds its own class in the registry is no duplicate; only one whose class is
    // held by another service is.
    return manager && manager->HasRegisteredService(GetType()) && !manager->IsServiceRegistered(*this);
}

void GameServiceBase::OnDestroy() {
    // CleanUp calls back into OnGameServiceControllerCleanedUp, which removes from _controllers.
    // Moving the list out first keeps that from changing the vector being walked. Controllers made
    // as A, B, C are cleaned up as C, B, A.
    const std::vector<Ref<GameServiceControllerBase>> controllers = std::exchange(_controllers, {});
    for (auto controller = controllers.rbegin(); controller != controllers.rend(); ++controller) {
        (*controller)->CleanUp();
    }
    // This call is virtual, so GameService also empties its static instance when the unregistering
    // succeeds.
    UnregisterWithGameServiceManager(false);
}

} // namespace Quill::Trellis
