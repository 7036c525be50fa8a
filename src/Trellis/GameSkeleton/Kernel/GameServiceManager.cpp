/*
 * Answers requests for services and their controllers by type. The KernelRegistry holds the
 * registrations, and each controller request first looks up the service there, then asks that
 * service for its shared controller or a new one. A type without a service gives an empty result
 * rather than an error from this class.
 */
#include "Trellis/GameSkeleton/Kernel/GameServiceManager.h"

#include "Trellis/GameSkeleton/Kernel/GameService.h"

namespace Quill::Trellis {

QUILL_REGISTER(GameServiceManager, GameSubsystem<GameServiceManager>);

// The registry is given its wording here, so that its messages speak of services; GameSystem
// passes the same set for subsystems. The placeholders {0} to {2} have to keep their meaning in
// each text.
GameServiceManager::GameServiceManager()
    : _services({
          .alreadyRegistered = "Tried to register service: {0} but it is already registered.",
          .keyTaken = "Failed to register service: {0} for the type: {1}.",
          .keyIncompatible = "Tried to register service: {0} of type: {1} for the incompatible type: {2}.",
          .notRegistered = "Tried to unregister an unregistered service: {0}",
      }) {}

void GameServiceManager::RegisterService(GameServiceBase& service) {
    // One service can be found under several keys. GameService adds its TService to the registered
    // types before those of its base.
    _services.Register(service, service.RegisteredTypes(), GetObject());
}

void GameServiceManager::UnregisterService(GameServiceBase& service, bool destroyObject) {
    _services.Unregister(service, destroyObject);
}

bool GameServiceManager::IsServiceRegistered(const GameServiceBase& service) const {
    return _services.IsRegistered(service);
}

Handle<GameServiceBase> GameServiceManager::GetService(const TypeInfo& type) const {
    return _services.Find(type).As<GameServiceBase>();
}

bool GameServiceManager::TryGetService(const TypeInfo& type, Handle<GameServiceBase>& service) const {
    // The output is overwritten in either case, so a handle that the caller held before is lost
    // when nothing is found.
    service = GetService(type);
    return static_cast<bool>(service);
}

Ref<GameServiceControllerBase> GameServiceManager::GetServiceController(const TypeInfo& type) const {
    const Handle<GameServiceBase> service = GetService(type);
    // Repeated calls give the same controller until it is cleaned up, because the service caches
    // it.
    return service ? service->GetControllerBase() : nullptr;
}

bool GameServiceManager::TryGetServiceController(const TypeInfo& type,
                                                 Ref<GameServiceControllerBase>& controller) const {
    controller = GetServiceController(type);
    return static_cast<bool>(controller);
}

Ref<GameServiceControllerBase> GameServiceManager::CreateServiceController(const TypeInfo& type) const {
    const Handle<GameServiceBase> service = GetService(type);
    // Every call makes another controller, which the service goes on tracking until it is cleaned
    // up. Calling this repeatedly instead of GetServiceController makes that list grow.
    return service ? service->CreateControllerBase() : nullptr;
}

bool GameServiceManager::TryCreateServiceController(const TypeInfo& type,
                                                    Ref<GameServiceControllerBase>& controller) const {
    controller = CreateServiceController(type);
    return static_cast<bool>(controller);
}

} // namespace Quill::Trellis
