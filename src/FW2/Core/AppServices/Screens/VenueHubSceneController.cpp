/*
 * Registers the hub's controller and, when the hub is initialised, writes its season and chapter
 * to the player's session data before the base class goes on.
 */
#include "FW2/Core/AppServices/Screens/VenueHubSceneController.h"

#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Events/ServiceSignals.h"
#include "FW2/Core/Save/Player/PlayerSessionData.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueHubSceneController, GameSceneControllerWithOptions<VenueHubSceneOptions>);

void VenueHubSceneController::OnInitialized() {
    const Ref<VenueHubSceneOptions> options = GetOptions();
    Ref<PlayerDataController> players;
    // Without options, a player data controller or a loaded save, nothing is recorded, but the
    // base class below still runs.
    if (options && PlayerDataController::TryGetInstance(players) && players->PlayerSaveData()) {
        const Ref<IPlayerSessionData> session = players->PlayerSaveData()->Session();
        // A hub without a season or chapter writes the fallback, so the key of an earlier visit
        // does not stay behind.
        session->SetLastVisitedSeason(options->Season() ? options->Season()->Key() : "");
        session->SetLastVisitedChapter(options->Chapter() ? options->Chapter()->Key() : "");
        // Where the player is: nothing that the cloud should hear of as a change.
        players->SaveToDiskAsync(RefreshSaveContext::Shared());
    }
    GameSceneControllerWithOptions::OnInitialized();
}

} // namespace Quill::FW2
