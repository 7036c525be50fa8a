/*
 * Uses the scene's options at two moments: once the scene has loaded, it raises an event with
 * their season, and once initialized, it writes that season's key into the player's session and
 * starts a save. Both steps run the base class's part first and accept that there may be no
 * options.
 */
#include "FW2/Core/Hub/Overworld/OverworldSceneController.h"

#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Events/ServiceSignals.h"
#include "FW2/Core/Hub/Overworld/OverworldController.h"
#include "FW2/Core/Save/Player/PlayerSessionData.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(OverworldSceneController, GameSceneControllerWithOptions<OverworldSceneOptions>);

void OverworldSceneController::Describe(TypeBuilder<OverworldSceneController>& type) {
    type.Field<&OverworldSceneController::_overworldRoot>("overworldRoot")
        .Field<&OverworldSceneController::_overworldController>("overworldController")
        .Field<&OverworldSceneController::_onLoadingWithSeason>("onLoadingWithSeason");
}

// Options without a season still raise the event, with an empty reference, so listeners must
// accept one. Only missing options keep it silent.
void OverworldSceneController::InitializeOnSceneLoaded() {
    GameSceneControllerWithOptions::InitializeOnSceneLoaded();
    if (const Ref<OverworldSceneOptions> options = GetOptions()) {
        _onLoadingWithSeason.Raise(options->Season());
    }
}

void OverworldSceneController::OnInitialized() {
    GameSceneControllerWithOptions::OnInitialized();
    const Ref<OverworldSceneOptions> options = GetOptions();
    Ref<PlayerDataController> players;
    if (!PlayerDataController::TryGetInstance(players) || !players->PlayerSaveData()) {
        return;
    }
    // Without a season there is nothing to remember, and the last visited one stays.
    if (options && options->Season()) {
        players->PlayerSaveData()->Session()->SetLastVisitedSeason(options->Season()->Key());
    }
    // Runs even when no season was written above, and the result is not awaited here.
    players->SaveToDiskAsync(RefreshSaveContext::Shared());
}

} // namespace Quill::FW2
