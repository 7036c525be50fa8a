/*
 * Keeps one global handle to the holder of the game config and asks it anew on each call, so a
 * change of holder takes effect at the next read.
 */
#include "FW2/Core/Config/CurrentGameConfig.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "FW2/Core/Config/GameConfig.h"

namespace Quill::FW2 {

namespace {

struct GameConfigHolderSlot {
    Handle<IGameConfigHolder> holder;
};

} // namespace

Ref<IGameConfig> CurrentGameConfig::Get() {
    const Handle<IGameConfigHolder>& holder = Global<GameConfigHolderSlot>().holder;
    if (!holder) {
        throw InvalidOperationError("No game config available.");
    }
    return holder->GameConfig();
}

bool CurrentGameConfig::GetAndInitialize(Ref<IGameConfig>& gameConfig) {
    gameConfig = Get();
    // Skips a config that is ready, so callers may repeat this freely.
    if (!gameConfig->IsInitialized()) {
        gameConfig->Initialize();
    }
    return true;
}

void CurrentGameConfig::SetHolder(const Handle<IGameConfigHolder>& holder) {
    Global<GameConfigHolderSlot>().holder = holder;
}

void CurrentGameConfig::ReleaseHolder(const IGameConfigHolder& holder) {
    // A reference, so that clearing it empties the slot and not a copy.
    Handle<IGameConfigHolder>& held = Global<GameConfigHolderSlot>().holder;
    if (held.Get() == &holder) {
        held = nullptr;
    }
}

} // namespace Quill::FW2
