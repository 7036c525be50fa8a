#pragma once

#include "Trellis/GameSkeleton/Kernel/GameServiceManager.h"

#include <vector>

namespace Quill::Trellis {

/// A client's light handle to a service. It is emptied when the service goes.
class GameServiceControllerBase : public virtual Object {
public:
    explicit GameServiceControllerBase(const Handle<GameServiceBase>& service) : _gameServiceBase(service) {}

    const Handle<GameServiceBase>& GetGameServiceBase() const { return _gameServiceBase; }

    virtual void CleanUp();
    Observable<Handle<GameServiceControllerBase>> CleanedUp() const { return _cleanedUp; }

protected:
    static Ref<GameServiceControllerBase> SharedControllerOf(const std::type_info& service);
    static Ref<GameServiceControllerBase> NewControllerOf(const std::type_info& service);

private:
    Handle<GameServiceBase> _gameServiceBase;
    Event<Handle<GameServiceControllerBase>> _cleanedUp;
};

/// A long-lived component that registers with the service manager, and is used through controllers.
class GameServiceBase : public KernelComponent<GameServiceBase> {
public:
    /// The shared controller, made on first request.
    Ref<GameServiceControllerBase> GetControllerBase();
    Ref<GameServiceControllerBase> CreateControllerBase();

    /// False when there is no manager, or its class is taken.
    virtual bool RegisterWithGameServiceManager();
    virtual bool UnregisterWithGameServiceManager(bool destroy);

protected:
    virtual Ref<GameServiceControllerBase> CreateControllerBase_Internal() = 0;
    virtual void OnGameServiceControllerCleanedUp(const Handle<GameServiceControllerBase>& controller);

    bool IsDuplicate() const override;
    void Register() override { RegisterWithGameServiceManager(); }
    void OnDestroy() override;

private:
    std::vector<Ref<GameServiceControllerBase>> _controllers;
    Ref<GameServiceControllerBase> _controller;
};

using GameServiceHandle = ProgressHandleOf<GameServiceBase>;

/// Base of a service `TService`, whose `TController` has a constructor that takes a handle to it.
template <class TService, class TController>
class GameService : public GameServiceBase {
public:
    static void Describe(TypeBuilder<GameService>& type) { type.template Base<GameServiceBase>(); }

    /// The registered service, or empty.
    static Handle<TService> Instance() { return Global<Slot>().instance; }

    static bool HasRegisteredInstance() {
        const Handle<GameServiceManager> manager = GameServiceManager::FindRegisteredInstance();
        return manager && manager->HasRegisteredService(TypeInfo::For(typeid(TService))) && Instance();
    }

    static Ref<TController> InstanceController() { return Instance() ? Instance()->GetController() : nullptr; }
    static Ref<TController> CreateInstanceController() { return Instance() ? Instance()->CreateController() : nullptr; }

    Ref<TController> GetController() { return GetControllerBase().template Cast<TController>(); }
    Ref<TController> CreateController() { return CreateControllerBase().template Cast<TController>(); }

    bool RegisterWithGameServiceManager() override {
        if (!GameServiceBase::RegisterWithGameServiceManager()) {
            return false;
        }
        Global<Slot>().instance = CheckedCast<TService>(this);
        return true;
    }

    bool UnregisterWithGameServiceManager(bool destroy) override {
        if (!GameServiceBase::UnregisterWithGameServiceManager(destroy)) {
            return false;
        }
        Global<Slot>().instance = nullptr;
        return true;
    }

protected:
    virtual Ref<TController> CreateController_Internal() { return New<TController>(CheckedCast<TService>(this)); }

    void PopulateRegisteredTypes(TypeKeys& registeredTypes) override {
        registeredTypes.Add(&TypeInfo::For(typeid(TService)));
        GameServiceBase::PopulateRegisteredTypes(registeredTypes);
    }

private:
    struct Slot {
        Handle<TService> instance;
    };

    Ref<GameServiceControllerBase> CreateControllerBase_Internal() final { return CreateController_Internal(); }
};

/// Base of the controller of a `TService`, which forwards its operations to `GetGameService()`. It inherits its
/// constructor: `using GameServiceController::GameServiceController;`
template <class TController, class TService>
class GameServiceController : public GameServiceControllerBase {
public:
    explicit GameServiceController(const Handle<TService>& service) : GameServiceControllerBase(service) {}

    /// The shared controller; empty, and no error, while the service is not registered.
    static Ref<TController> GetInstance() { return SharedControllerOf(typeid(TService)).template As<TController>(); }
    static Ref<TController> Instance() { return GetInstance(); }

    static bool TryGetInstance(Ref<TController>& controller) {
        controller = GetInstance();
        return static_cast<bool>(controller);
    }

    static Ref<TController> Create() { return NewControllerOf(typeid(TService)).template As<TController>(); }

    static bool TryCreate(Ref<TController>& controller) {
        controller = Create();
        return static_cast<bool>(controller);
    }

    /// Empty after `CleanUp`.
    Handle<TService> GetGameService() const { return GetGameServiceBase().template As<TService>(); }
};

} // namespace Quill::Trellis
