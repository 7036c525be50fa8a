#pragma once

#include "Engine/Core/Ref.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Save/Fwd.h"

namespace Quill::FW2 {

/// The running game's configuration and the player's save, for a step that needs both:
/// `const auto [gameConfig, playerData] = RunningGame::Get();` then `if (!playerData)`.
struct RunningGame {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;

    /// Both, the configuration initialised; both none while the game has no player. Throws `InvalidOperationError`,
    /// as `GameSessionUtility` does, while the game runs without its data services.
    static RunningGame Get();
};

} // namespace Quill::FW2
