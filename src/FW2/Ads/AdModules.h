#pragma once

#include "Engine/Core/Ref.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Save/Fwd.h"

namespace Quill::FW2 {

/// The game's configuration and the player's advertisement record, as the ad components read and write them:
/// `const auto [gameConfig, adModule] = RunningAdModule::Get();` then `if (!adModule)`.
struct RunningAdModule {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerAdModuleData> adModule;

    /// Both none while the game has no player, and no record while the player's save has none; then nothing is
    /// counted or shown.
    static RunningAdModule Get();
};

} // namespace Quill::FW2
