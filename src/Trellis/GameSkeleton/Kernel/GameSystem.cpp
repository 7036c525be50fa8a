/*
 * Holds the one current game system and the registry of its subsystems. The instance and the
 * quitting flag live in a global slot, which OnEnable fills and OnApplicationQuit resets. At boot,
 * InitializeOnBoot runs the tagged start-up methods, which report the end of their work through
 * SetInitialized.
 */
#include "Trellis/GameSkeleton/Kernel/GameSystem.h"

#include "Engine/Scene/SceneManager.h"
#include "Trellis/GameSkeleton/Kernel/GameSubsystem.h"

namespace Quill::Trellis {

namespace {

struct GameSystemSlot {
    Handle<GameSystem> instance;
    bool applicationIsQuitting = false;
};

} // namespace

QUILL_REGISTER(GameSystem, GameSkeletonBehaviour<GameSystem>);

GameSystem::GameSystem()
    : _subsystems({
          .alreadyRegistered = "Tried to register subsystem: {0} but it is already registered.",
          .keyTaken = "Failed to register subsystem: {0} for the type: {1}.",
          .keyIncompatible = "Tried to register subsystem: {0} of type: {1} for the incompatible type: {2}.",
          .notRegistered = "Tried to unregister an unregistered subsystem: {0}",
      }) {}

Handle<GameSystem> GameSystem::Instance() {
    // The flag is checked before the handle, so even an instance assigned during shutdown is not
    // handed out.
    return ApplicationIsQuitting() ? nullptr : Global<GameSystemSlot>().instance;
}

void GameSystem::SetInstance(const Handle<GameSystem>& gameSystem) {
    Handle<GameSystem>& instance = Global<GameSystemSlot>().instance;
    // The first instance wins. Assigning the same one again passes silently, which matters because
    // both OnEnable and the boot controller set it. An empty handle does not clear an existing
    // instance; it is refused with the warning as well.
    if (instance && instance != gameSystem) {
        Log::Warning("Warning: Multiple instances detected. Tried to assign a new instance of " +
                     instance->GetType().Name() + " when there is already one assigned.");
        return;
    }
    instance = gameSystem;
}

bool GameSystem::ApplicationIsQuitting() {
    return Global<GameSystemSlot>().applicationIsQuitting;
}

void GameSystem::InitializeOnBoot() {
    // The state is set before the methods run, because one of them may call SetInitialized
    // straight away, and setting it afterwards would turn Initialized back into Initializing.
    SetInitializing();
    // With no tagged method nobody else would report the end of start-up, so the system does it
    // itself. Otherwise it stays Initializing until a method, or work it started, calls
    // SetInitialized.
    if (!InvokeMethods(InitializeMethodAttribute)) {
        SetInitialized();
    }
}

void GameSystem::RegisterSubsystem(GameSubsystemBase& subsystem) {
    _subsystems.Register(subsystem, subsystem.RegisteredTypes(), GetObject());
}

void GameSystem::UnregisterSubsystem(GameSubsystemBase& subsystem, bool destroyObject) {
    _subsystems.Unregister(subsystem, destroyObject);
}

bool GameSystem::IsSubsystemRegistered(const GameSubsystemBase& subsystem) const {
    return _subsystems.IsRegistered(subsystem);
}

Handle<GameSubsystemBase> GameSystem::GetSubsystem(const TypeInfo& type) const {
    // Gives an empty handle when no subsystem is registered for the type; GameSubsystemBase relies
    // on this to tell whether its class is taken.
    return _subsystems.Find(type).As<GameSubsystemBase>();
}

bool GameSystem::TryGetSubsystem(const TypeInfo& type, Handle<GameSubsystemBase>& subsystem) const {
    subsystem = GetSubsystem(type);
    return static_cast<bool>(subsystem);
}

void GameSystem::OnEnable() {
    SetInstance(this);
    // SetInstance may have refused this system in favour of an earlier one, and only the accepted
    // one is made to outlast its scene.
    if (Instance() == this) {
        Global<SceneManager>().MakeLasting(GetObject());
    }
}

void GameSystem::OnDisable() {
    Global<GameSystemSlot>().instance = nullptr;
}

void GameSystem::OnApplicationQuit() {
    // The whole slot is replaced, so the instance is emptied along with setting the flag.
    Global<GameSystemSlot>() = {.applicationIsQuitting = true};
}

} // namespace Quill::Trellis
