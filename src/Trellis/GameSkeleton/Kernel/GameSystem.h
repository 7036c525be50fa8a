#pragma once

#include "Trellis/GameSkeleton/GameSkeletonBehaviour.h"
#include "Trellis/GameSkeleton/Kernel/KernelRegistry.h"

namespace Quill::Trellis {

class GameSubsystemBase;

/// The one kernel object of the application. It keeps the subsystems by type, and outlasts every scene together with
/// whatever is put under it.
class GameSystem : public GameSkeletonBehaviour<GameSystem> {
public:
    /// Empty once the application is quitting.
    static Handle<GameSystem> Instance();
    /// Warns and keeps the first, if there is another one already.
    static void SetInstance(const Handle<GameSystem>& gameSystem);
    static bool HasInstance() { return static_cast<bool>(Instance()); }
    static bool ApplicationIsQuitting();

    virtual void InitializeOnBoot();

    void RegisterSubsystem(GameSubsystemBase& subsystem);
    void UnregisterSubsystem(GameSubsystemBase& subsystem, bool destroyObject);
    bool IsSubsystemRegistered(const GameSubsystemBase& subsystem) const;

    Handle<GameSubsystemBase> GetSubsystem(const TypeInfo& type) const;
    bool TryGetSubsystem(const TypeInfo& type, Handle<GameSubsystemBase>& subsystem) const;
    bool HasRegisteredSubsystem(const TypeInfo& type) const { return static_cast<bool>(_subsystems.Find(type)); }

    template <class T>
    Handle<T> GetSubsystem() const {
        return _subsystems.Find(TypeInfo::For(typeid(T))).template As<T>();
    }

protected:
    GameSystem();

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    KernelRegistry _subsystems;
};

} // namespace Quill::Trellis
