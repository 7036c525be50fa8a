#pragma once

#include "Trellis/GameSkeleton/Kernel/GameSubsystem.h"

namespace Quill::Trellis {

class GameServiceBase;
class GameServiceControllerBase;

/// The subsystem that keeps the services by type and hands out their controllers.
class GameServiceManager final : public GameSubsystem<GameServiceManager> {
public:
    GameServiceManager();

    void RegisterService(GameServiceBase& service);
    void UnregisterService(GameServiceBase& service, bool destroyObject);
    bool IsServiceRegistered(const GameServiceBase& service) const;

    bool HasRegisteredService(const TypeInfo& type) const { return static_cast<bool>(_services.Find(type)); }
    Handle<GameServiceBase> GetService(const TypeInfo& type) const;
    bool TryGetService(const TypeInfo& type, Handle<GameServiceBase>& service) const;

    /// The service's shared controller.
    Ref<GameServiceControllerBase> GetServiceController(const TypeInfo& type) const;
    bool TryGetServiceController(const TypeInfo& type, Ref<GameServiceControllerBase>& controller) const;

    /// A controller of the caller's own.
    Ref<GameServiceControllerBase> CreateServiceController(const TypeInfo& type) const;
    bool TryCreateServiceController(const TypeInfo& type, Ref<GameServiceControllerBase>& controller) const;

private:
    KernelRegistry _services;
};

} // namespace Quill::Trellis
