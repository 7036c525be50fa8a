/*
 * Plays out save conflicts with a cloud copy made from a configured save. Syncing the active slot
 * gets that copy, raises the conflict event, waits for an answer and applies it; syncing all slots
 * leaves their conflicts open. Copies and resolved slots are kept per slot number in this object,
 * so a settled slot is not asked about again. After a wait, the port checks that it is still alive
 * before it uses its own fields.
 */
#include "FW2/Core/AppServices/CloudSync/CloudSyncTestPort.h"

#include "Engine/Async/CompletionSource.h"
#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/PlayerSaveDataPreset.h"
#include "FW2/Core/Save/PlayerSaveDataVersion.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(CloudSyncTestPort, CloudSyncController);

namespace {

/// Both versions, and the answer that the port waits for. Only the first answer counts.
class TestPortConflict final : public IResolvablePlayerSaveDataConflict {
public:
    TestPortConflict(Ref<PlayerSaveDataVersion> local, Ref<PlayerSaveDataVersion> cloud)
        : _local(std::move(local)), _cloud(std::move(cloud)) {}

    Ref<PlayerSaveDataVersion> LocalDataVersion() const override { return _local; }
    Ref<PlayerSaveDataVersion> CloudDataVersion() const override { return _cloud; }
    void Resolve(PlayerSaveDataConflictResolution resolution) override { _answer.TrySetResult(resolution); }
    Task<PlayerSaveDataConflictResolution> Answer() const { return _answer.GetTask(); }

private:
    Ref<PlayerSaveDataVersion> _local;
    Ref<PlayerSaveDataVersion> _cloud;
    CompletionSource<PlayerSaveDataConflictResolution> _answer;
};

Ref<PlayerSaveDataVersion> VersionOf(const Ref<IPlayerSaveData>& save, std::uint32_t version) {
    const Ref<PlayerSaveDataVersion> result = New<PlayerSaveDataVersion>();
    result->SetPlayerSaveData(save);
    result->SetDataVersion(version);
    return result;
}

} // namespace

void CloudSyncTestPort::Describe(TypeBuilder<CloudSyncTestPort>& type) {
    type.Field<&CloudSyncTestPort::_cloudSave>("cloudSave")
        .Field<&CloudSyncTestPort::_conflictingSlots>("conflictingSlots")
        .Field<&CloudSyncTestPort::_onDataConflict>("onDataConflict")
        .Method<&CloudSyncTestPort::SyncActivePlayerData>("SyncActivePlayerData")
        .Method<&CloudSyncTestPort::SyncAllPlayerDataSlots>("SyncAllPlayerDataSlots");
}

bool CloudSyncTestPort::HasConflict(int slot) const {
    // With slots 0 and 2 listed and 2 resolved, slot 0 conflicts, while 1 and 2 do not.
    return Contains(_conflictingSlots, slot) && !Contains(_resolvedSlots, slot);
}

Task<> CloudSyncTestPort::SyncActivePlayerDataAsync() {
    Ref<PlayerDataController> players;
    if (!PlayerDataController::TryGetInstance(players)) {
        co_return;
    }
    // Read once, so that the cloud copy and the answer are filed under the same number after the
    // waits below.
    const int slot = players->ActiveSlot();
    if (!HasConflict(slot)) {
        co_return;
    }
    const Ref<PlayerSaveDataVersion> cloud = co_await CloudCopy(slot);
    // Without a cloud copy there is nothing to choose between. The slot is not marked resolved, so
    // a later sync tries again.
    if (!IsAlive() || !cloud) {
        co_return;
    }
    const PlayerSaveDataConflictResolution resolution = co_await Ask(cloud);
    if (IsAlive()) {
        co_await Apply(slot, resolution, cloud);
    }
}

Task<> CloudSyncTestPort::SyncAllPlayerDataSlotsAsync() {
    // Nobody is asked here: the player chooses when the slot in play is synced.
    for (const int slot : std::vector(_conflictingSlots)) {
        if (HasConflict(slot)) {
            // Null will do for the cloud copy, since this answer never reads it.
            co_await Apply(slot, PlayerSaveDataConflictResolution::IgnoreAndResolveLater, nullptr);
        }
    }
}

Task<Ref<PlayerSaveDataVersion>> CloudSyncTestPort::CloudCopy(int slot) {
    // A copy from an earlier sync is used again, so a question that was put off comes back with
    // the same cloud save.
    if (const auto found = _cloudCopies.find(slot); found != _cloudCopies.end()) {
        co_return found->second;
    }
    if (!_cloudSave) {
        co_return nullptr;
    }
    const Ref<IPlayerSaveData> save = co_await _cloudSave->CreateAsync();
    if (!IsAlive() || !save) {
        co_return nullptr;
    }
    // The cloud side starts at version 1 and Ask gives the local side 0, so the two can be told
    // apart by number.
    const Ref<PlayerSaveDataVersion> cloud = VersionOf(save, 1);
    _cloudCopies[slot] = cloud;
    co_return cloud;
}

Task<PlayerSaveDataConflictResolution> CloudSyncTestPort::Ask(Ref<PlayerSaveDataVersion> cloud) {
    // Nobody to ask would leave the sync waiting for the rest of the run.
    if (!_onDataConflict.IsWired() && !_onDataConflict.HasSubscribers()) {
        co_return PlayerSaveDataConflictResolution::IgnoreAndResolveLater;
    }
    const Ref<PlayerDataController> players = PlayerDataController::GetInstance();
    const Ref<TestPortConflict> conflict = New<TestPortConflict>(VersionOf(players->PlayerSaveData(), 0), cloud);
    // A handler may resolve the conflict before this call returns. The answer is then already held
    // by the completion source, and the wait below ends at once.
    _onDataConflict.Raise(conflict);
    co_return co_await conflict->Answer();
}

Task<> CloudSyncTestPort::Apply(int slot, PlayerSaveDataConflictResolution resolution,
                                Ref<PlayerSaveDataVersion> cloud) {
    const Ref<PlayerDataController> players = PlayerDataController::GetInstance();
    switch (resolution) {
    case PlayerSaveDataConflictResolution::KeepLocalAndOverwriteCloud:
        // The number carries over from the copy passed in: 1 stays 1, and 0 is used where there is
        // none.
        _cloudCopies[slot] = VersionOf(players->PlayerSaveData(), cloud ? cloud->DataVersion() : 0);
        _resolvedSlots.push_back(slot);
        break;
    case PlayerSaveDataConflictResolution::OverwriteLocalAndKeepCloud:
        // Marked before the disk is waited for, so that a sync started meanwhile finds the slot
        // settled and does not ask a second time.
        _resolvedSlots.push_back(slot);
        // The player may have switched slots while choosing; the copy belongs to the slot it was made for.
        if (players->ActiveSlot() == slot) {
            // This must come before the save below, which is given neither a slot nor a record;
            // the other branch passes both.
            players->OverwritePlayerSaveData(cloud->PlayerSaveData(), true);
            co_await players->SaveToDiskAsync();
        } else {
            co_await players->SaveToDiskAsync(slot, cloud->PlayerSaveData());
        }
        break;
    // The slot stays out of the resolved list, so it still conflicts and the next sync of it in
    // play takes the question up again.
    case PlayerSaveDataConflictResolution::IgnoreAndResolveLater:
        break;
    }
}

} // namespace Quill::FW2
