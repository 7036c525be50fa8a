#pragma once

#include "Trellis/GameSkeleton/Kernel/GameSystem.h"
#include "Trellis/GameSkeleton/Kernel/KernelComponent.h"

namespace Quill::Trellis {

/// A long-lived manager that registers with the game system. It is registered before it is initialised.
class GameSubsystemBase : public KernelComponent<GameSubsystemBase> {
public:
    /// The subsystem that is registered under this one's class, or else itself.
    Handle<GameSubsystemBase> GetOriginal();

protected:
    bool IsDuplicate() const override;
    void Register() override;
    void OnDestroy() override;

private:
    Handle<GameSubsystemBase> HolderOfOwnKey() const;
};

using GameSubsystemHandle = ProgressHandleOf<GameSubsystemBase>;

/// A subsystem that is reached through `T::Instance()`.
template <class T>
class GameSubsystem : public GameSubsystemBase {
public:
    static void Describe(TypeBuilder<GameSubsystem>& type) { type.template Base<GameSubsystemBase>(); }

    /// Empty, and no error, when there is none.
    static Handle<T> FindRegisteredInstance() {
        const Handle<GameSystem> gameSystem = GameSystem::Instance();
        return gameSystem ? gameSystem->GetSubsystem<T>() : nullptr;
    }

    static bool HasRegisteredInstance() { return static_cast<bool>(FindRegisteredInstance()); }

    static bool TryGetRegisteredInstance(Handle<T>& subsystem) {
        subsystem = FindRegisteredInstance();
        return static_cast<bool>(subsystem);
    }

    static Handle<T> GetRegisteredInstance() {
        const Handle<T> subsystem = FindRegisteredInstance();
        if (!subsystem) {
            Log::Error("Tried to get instance of unregistered GameSubsystem.");
        }
        return subsystem;
    }

    static Handle<T> Instance() { return GetRegisteredInstance(); }

protected:
    void PopulateRegisteredTypes(TypeKeys& registeredTypes) override {
        registeredTypes.Add(&TypeInfo::For(typeid(T)));
        GameSubsystemBase::PopulateRegisteredTypes(registeredTypes);
    }
};

} // namespace Quill::Trellis
