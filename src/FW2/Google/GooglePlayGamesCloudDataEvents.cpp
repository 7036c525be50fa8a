// What the service hears of the player-data service: saves, which it tells apart as the player's changes or the
// game's own, and the slots' games coming and going.

#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Google/GooglePlayGamesCloudDataService.h"
#include "FW2/Google/PlayersPart.h"

#include <algorithm>

namespace Quill::FW2 {

namespace {

/// Whether a save was asked for by refreshes alone, and so holds no change that the player made.
bool IsRefreshOnly(const std::vector<Ref<IPlayerDataSaveContext>>& contexts) {
    return !contexts.empty() && std::ranges::all_of(contexts, [](const Ref<IPlayerDataSaveContext>& context) {
        return context.Is<RefreshSaveContext>();
    });
}

} // namespace

// A slot's save in play replaced, by a new game or a load, is another game to a pass that began with the first.

void GooglePlayGamesCloudDataService::OnPlayerDataCreated(const OnPlayerDataCreatedEvent& event) {
    ++_gameChanges[event.slotNumber];
}

void GooglePlayGamesCloudDataService::OnPlayerDataLoaded(const OnPlayerDataLoadedEvent& event) {
    ++_gameChanges[event.slotNumber];
}

void GooglePlayGamesCloudDataService::OnPlayerDataReplaced(const OnPlayerDataReplacedEvent& event) {
    ++_gameChanges[event.slotNumber];
}

bool GooglePlayGamesCloudDataService::IsPlayersChange(int slotNumber, const Ref<PlayerSaveData>& save,
                                                      const std::vector<Ref<IPlayerDataSaveContext>>& contexts) const {
    if (IsRefreshOnly(contexts)) {
        return false;
    }
    // Whatever asked for it, and whatever the game wrote of itself as a screen opened: a copy just taken from the
    // cloud, with nothing of the player's added, is still that copy.
    const auto inStep = _inStepParts.find(slotNumber);
    return !save || inStep == _inStepParts.end() || PlayersPart::Of(save) != inStep->second;
}

void GooglePlayGamesCloudDataService::KeepInStepPart(const SlotBook& book, const Ref<PlayerSaveData>& copy,
                                                     const Ref<PlayerSaveData>& written) {
    if (!copy) {
        ForgetInStep(book);
        return;
    }
    KeepInStep(book, PlayersPart::Of(copy), written ? written->LastSerializedUTC() : std::nullopt);
}

void GooglePlayGamesCloudDataService::OnPlayerDataSaving(const OnPlayerDataSavingEvent& event) {
    // The one place where a write is told to be the player's or not; what the saved events hear of it follows.
    const bool isPlayers = IsPlayersChange(event.slotNumber, event.playerSaveData, event.contexts);
    _isPlayersWrite[event.slotNumber] = isPlayers;
    // Marked as changed before the write, not only once it is done: the save as the game quits ends after this service
    // has gone, and a slot left marked in step would keep the cloud's older copy for the current one. Counted too, so
    // that an upload that ends meanwhile does not mark it in step again.
    if (!isPlayers) {
        return;
    }
    if (_playerDataController && event.slotNumber == _playerDataController->ActiveSlot() &&
        _playerDataController->PlayerSaveData().As<PlayerSaveData>() == event.playerSaveData) {
        ++_saveCounts[event.slotNumber];
        SetSyncStatus(event.slotNumber, false);
    }
}

void GooglePlayGamesCloudDataService::OnPlayerDataSaved(const OnPlayerDataSavedEvent& event) {
    if (event.context.Is<OverwriteLocalWithCloudSyncSaveContext>()) {
        return;
    }
    // A refresh changed nothing that the player did: the slot stays as in step as it was, and the sync only brings
    // down what another device has put up, or puts up a change of before.
    const auto write = _isPlayersWrite.find(event.slotNumber);
    const bool isRefresh = event.context.Is<RefreshSaveContext>() || (write != _isPlayersWrite.end() && !write->second);
    if (!isRefresh) {
        ++_saveCounts[event.slotNumber];
    }
    if (_playerDataController && event.slotNumber != _playerDataController->ActiveSlot()) {
        return;
    }
    // Only the game in play goes up: a save of one that has left the slot is no copy of what the player has.
    if (_playerDataController && _playerDataController->PlayerSaveData().As<PlayerSaveData>() != event.playerSaveData) {
        return;
    }
    if (!isRefresh) {
        SetSyncStatus(event.slotNumber, false);
    }
    SyncAfterSave(event.slotNumber, event.playerSaveData);
}

Task<> GooglePlayGamesCloudDataService::SyncAfterSave(int slotNumber, Ref<PlayerSaveData> playerSaveData) {
    co_await SyncPlayerData(slotNumber, playerSaveData, false, nullptr);
}

void GooglePlayGamesCloudDataService::OnPlayerDataDeleted(const OnPlayerDataDeletedEvent& event) {
    ++_gameChanges[event.slotNumber];
    if (_isDiscardingLocalSlots) {
        // The slots go because another account has signed in; its cloud copies are its own and stay.
        ClearDataVersion(event.slotNumber);
        ClearSyncStatus(event.slotNumber);
        ClearGameAccount(event.slotNumber);
        return;
    }
    DeleteCloudDataAfterDelete(event.slotNumber);
}

Task<> GooglePlayGamesCloudDataService::DeleteCloudDataAfterDelete(int slotNumber) {
    co_await DeleteCloudData(slotNumber);
}

int GooglePlayGamesCloudDataService::SaveCount(int slotNumber) const {
    const auto found = _saveCounts.find(slotNumber);
    return found == _saveCounts.end() ? 0 : found->second;
}

int GooglePlayGamesCloudDataService::GameChanges(int slotNumber) const {
    const auto found = _gameChanges.find(slotNumber);
    return found == _gameChanges.end() ? 0 : found->second;
}

} // namespace Quill::FW2
