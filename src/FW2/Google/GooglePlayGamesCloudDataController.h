/*
 * Forwards calls to the service that `GetGameService()` gives at that moment, adding no state of
 * its own.
 */
#pragma once

#include "FW2/Google/GooglePlayGamesCloudDataService.h"

namespace Quill::FW2 {

/// What a client holds of `GooglePlayGamesCloudDataService`: `GooglePlayGamesCloudDataController::GetInstance()`.
class GooglePlayGamesCloudDataController final
    : public GameServiceController<GooglePlayGamesCloudDataController, GooglePlayGamesCloudDataService> {
public:
    using GameServiceController::GameServiceController;

    /// Does nothing once the service is gone.
    void SetDefaultDelegate(const Ref<IGooglePlayGamesCloudSyncDelegate>& defaultDelegate) const {
        if (const Handle<GooglePlayGamesCloudDataService> service = GetGameService()) {
            service->SetDefaultDelegate(defaultDelegate);
        }
    }
    // A conflict goes to the default delegate if this one is null. While the slot is already
    // syncing, this queues another pass and waits five seconds at most.
    Task<> SyncActivePlayerData(const Ref<IGooglePlayGamesCloudSyncDelegate>& syncDelegate) const {
        return GetGameService()->SyncActivePlayerData(syncDelegate);
    }
    // Slots go one after another, each read from disk; slot 0 reads the cloud anew, later ones may
    // take the cached copy.
    Task<> SyncAllPlayerDataSlots(const Ref<IGooglePlayGamesCloudSyncDelegate>& syncDelegate) const {
        return GetGameService()->SyncAllPlayerDataSlots(syncDelegate);
    }
    // An upload sets it only if no save was counted meanwhile.
    bool GetSyncStatus(int slotNumber) const { return GetGameService()->GetSyncStatus(slotNumber); }
    bool TryGetDataVersion(int slotNumber, std::uint32_t& dataVersion) const {
        return GetGameService()->TryGetDataVersion(slotNumber, dataVersion);
    }
};

} // namespace Quill::FW2
