/*
 * Splits the running game's pair into config and ad record, testing the player first because the
 * record is read through it.
 */
#include "FW2/Ads/AdModules.h"

#include "FW2/Core/AppServices/RunningGame.h"
#include "FW2/Core/Save/Player/PlayerAdModuleSaveData.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

RunningAdModule RunningAdModule::Get() {
    const auto [gameConfig, playerData] = RunningGame::Get();
    if (!playerData) {
        return {};
    }
    return {gameConfig, playerData->AdModule()};
}

} // namespace Quill::FW2
