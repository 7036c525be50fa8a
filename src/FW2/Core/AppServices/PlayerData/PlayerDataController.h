/*
 * Passes calls and event streams straight to the service, asking for the service anew each time
 * and keeping no state of its own. The methods are const because only the service changes.
 */
#pragma once

#include "FW2/Core/AppServices/PlayerData/PlayerDataService.h"

namespace Quill::FW2 {

/// What a feature holds of `PlayerDataService`, which describes each operation: `PlayerDataController::GetInstance()`.
class PlayerDataController final : public GameServiceController<PlayerDataController, PlayerDataService> {
public:
    using GameServiceController::GameServiceController;

    int ActiveSlot() const { return GetGameService()->ActiveSlot(); }
    int AvailableSlots() const { return GetGameService()->AvailableSlots(); }
    // Throws `InvalidOperationError` until the service is initialized. Loading or replacing a game
    // disposes the one before, so ask again rather than hold the result across such a change.
    Ref<IPlayerSaveData> PlayerSaveData() const { return GetGameService()->PlayerSaveData(); }
    // An aborted load leaves the active slot and its save as they were and raises the load-aborted
    // event.
    Task<> SetActiveSlotAsync(int slot) const { return GetGameService()->SetActiveSlotAsync(slot); }

    Task<Ref<IPlayerSaveData>> CreateNewPlayerSaveData() const { return GetGameService()->CreateNewPlayerSaveData(); }
    // For the active slot this is the very object in play, not a copy, so changing it changes the
    // game.
    Task<Ref<IPlayerSaveData>> GetPlayerSaveDataAsync(int slot) const {
        return GetGameService()->GetPlayerSaveDataAsync(slot);
    }
    // Null means no such slot, no save or a damaged one; files that cannot be read at the moment
    // raise `FileUnavailableError` instead, so that the slot is not taken for empty.
    Task<Ref<IPlayerSaveData>> GetPlayerSaveDataFromDiskAsync(int slot) const {
        return GetGameService()->GetPlayerSaveDataFromDiskAsync(slot);
    }

    // Requests made during a write are folded: if three more come for the same save, one further
    // write serves all three. False means that nothing was written for this request, as when
    // saving is suspended.
    Task<bool> SaveToDiskAsync(const Ref<IPlayerDataSaveContext>& context = nullptr) const {
        return GetGameService()->SaveToDiskAsync(context);
    }
    // Writing a different record to the active slot also puts that record in play once the write
    // succeeds.
    Task<bool> SaveToDiskAsync(int slot, const Ref<IPlayerSaveData>& saveData,
                               const Ref<IPlayerDataSaveContext>& context = nullptr) const {
        return GetGameService()->SaveToDiskAsync(slot, saveData, context);
    }
    void SuspendSaving(bool isSuspended) const { GetGameService()->SuspendSaving(isSuspended); }
    bool GetSavingSuspendedStatus() const { return GetGameService()->SavingSuspended(); }

    // Deleting the active slot first puts a new game in play, without a replaced event, and saves
    // still waiting for that slot end as false.
    Task<> DeleteSlotAsync(int slot) const { return GetGameService()->DeleteSlotAsync(slot); }
    Task<> DeleteAllSlotsAsync() const { return GetGameService()->DeleteAllSlotsAsync(); }

    Task<Ref<IPlayerSaveData>> OverwritePlayerSaveData(const Handle<PlayerSaveDataPresetAsset>& preset,
                                                       bool publish) const {
        return GetGameService()->OverwritePlayerSaveData(preset, publish);
    }
    // Soft-resets the record before it goes in play, which `TakeInPlay` does not; null leaves the
    // current save.
    Ref<IPlayerSaveData> OverwritePlayerSaveData(const Ref<IPlayerSaveData>& saveData, bool publish) const {
        return GetGameService()->OverwritePlayerSaveData(saveData, publish);
    }
    void TakeInPlay(const Ref<IPlayerSaveData>& saveData) const { GetGameService()->TakeInPlay(saveData); }

    Task<std::vector<Ref<PlayerSaveMeta>>> LoadMetaFilesAsync() const { return GetGameService()->LoadMetaFilesAsync(); }
    std::vector<Ref<PlayerSaveMeta>> GetLoadedMetaFiles() const { return GetGameService()->PlayerSaveMetas(); }
    bool HasDataFileOnDisk(int slot) const { return GetGameService()->HasDataFileOnDisk(slot); }
    Task<bool> HasDataFileOnDiskAsync(int slot) const { return GetGameService()->HasDataFileOnDiskAsync(slot); }
    bool HasSaveWithoutSummary(int slot) const { return GetGameService()->HasSaveWithoutSummary(slot); }
    bool IsSlotReadableNow(int slot) const { return GetGameService()->IsSlotReadableNow(slot); }
    bool IsActiveSaveStandIn() const { return GetGameService()->IsActiveSaveStandIn(); }

    Observable<OnPlayerDataLoadedEvent> OnPlayerDataLoadedAsObservable() const {
        return GetGameService()->OnPlayerDataLoadedAsObservable();
    }
    Observable<OnPlayerDataReplacedEvent> OnPlayerDataReplacedAsObservable() const {
        return GetGameService()->OnPlayerDataReplacedAsObservable();
    }
    // A folded write raises this once per distinct context: requests with contexts A, B and A give
    // two events.
    Observable<OnPlayerDataSavedEvent> OnPlayerDataSavedAsObservable() const {
        return GetGameService()->OnPlayerDataSavedAsObservable();
    }
    Observable<OnPlayerDataCreatedEvent> OnPlayerDataCreatedAsObservable() const {
        return GetGameService()->OnPlayerDataCreatedAsObservable();
    }
    Observable<OnPlayerDataDeletedEvent> OnPlayerDataDeletedAsObservable() const {
        return GetGameService()->OnPlayerDataDeletedAsObservable();
    }
    Observable<OnPlayerDataLoadAbortedEvent> OnPlayerDataLoadAbortedAsObservable() const {
        return GetGameService()->OnPlayerDataLoadAbortedAsObservable();
    }
    Observable<OnPlayerDataSavingSuspendedEvent> OnPlayerDataSavingSuspendedAsObservable() const {
        return GetGameService()->OnPlayerDataSavingSuspendedAsObservable();
    }
};

} // namespace Quill::FW2
