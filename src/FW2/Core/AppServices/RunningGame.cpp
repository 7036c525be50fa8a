/*
 * Gathers the configuration and the player's save in one call, or an empty pair when the fetch
 * reports failure.
 */
#include "FW2/Core/AppServices/RunningGame.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

RunningGame RunningGame::Get() {
    RunningGame game;
    if (!GameSessionUtility::GetAndInitialize(game.gameConfig, game.playerData)) {
        return {};
    }
    return game;
}

} // namespace Quill::FW2
