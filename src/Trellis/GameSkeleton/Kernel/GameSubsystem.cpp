/*
 * Registers a subsystem with the current GameSystem, takes it out again on destruction, and
 * detects whether another one already holds its class. Without a game system, registering and
 * unregistering do nothing.
 */
#include "Trellis/GameSkeleton/Kernel/GameSubsystem.h"

namespace Quill::Trellis {

QUILL_REGISTER(GameSubsystemBase, KernelComponent<GameSubsystemBase>);

Handle<GameSubsystemBase> GameSubsystemBase::GetOriginal() {
    const Handle<GameSubsystemBase> holder = HolderOfOwnKey();
    return holder ? holder : this;
}

bool GameSubsystemBase::IsDuplicate() const {
    const Handle<GameSubsystemBase> holder = HolderOfOwnKey();
    // Finding itself is not a duplicate, so the answer stays false after this subsystem has
    // registered.
    return holder && holder != this;
}

void GameSubsystemBase::Register() {
    if (const Handle<GameSystem> gameSystem = GameSystem::Instance()) {
        gameSystem->RegisterSubsystem(*this);
    }
}

void GameSubsystemBase::OnDestroy() {
    // Instance is empty once the application is quitting, so no unregistering happens during
    // shutdown.
    if (const Handle<GameSystem> gameSystem = GameSystem::Instance()) {
        gameSystem->UnregisterSubsystem(*this, false);
    }
}

Handle<GameSubsystemBase> GameSubsystemBase::HolderOfOwnKey() const {
    const Handle<GameSystem> gameSystem = GameSystem::Instance();
    return gameSystem ? gameSystem->GetSubsystem(GetType()) : nullptr;
}

} // namespace Quill::Trellis
