#pragma once

#include "Engine/Core/Ref.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Save/Fwd.h"

/// The player's advertisement record as the ad components read and write it.
namespace Quill::FW2::AdModules {

/// The game's configuration and the player's advertisement record; false while the game has no player, or the
/// player's save no such record, and then nothing is counted or shown.
bool TryGetRunning(Ref<IGameConfig>& gameConfig, Ref<IPlayerAdModuleData>& adModule);

} // namespace Quill::FW2::AdModules
