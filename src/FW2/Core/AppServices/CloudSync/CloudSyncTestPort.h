#pragma once

#include "FW2/Core/AppServices/CloudSync/CloudSyncController.h"

#include <unordered_map>
#include <vector>

namespace Quill::FW2 {

class PlayerSaveDataPresetAsset;

/// Stands in for the platform's saved games until the device has them: for the slots it lists, "the cloud" holds the
/// game of a preset, which conflicts with the device's save until the player has chosen between the two.
class CloudSyncTestPort final : public CloudSyncController {
public:
    static void Describe(TypeBuilder<CloudSyncTestPort>& type);

    void SyncActivePlayerData() override { SyncActivePlayerDataAsync(); }
    void SyncAllPlayerDataSlots() override { SyncAllPlayerDataSlotsAsync(); }
    Task<> SyncActivePlayerDataAsync() override;
    Task<> SyncAllPlayerDataSlotsAsync() override;

    bool HasConflict(int slot) const;
    Observable<Ref<IResolvablePlayerSaveDataConflict>> OnDataConflictAsObservable() const { return _onDataConflict; }

private:
    Task<Ref<PlayerSaveDataVersion>> CloudCopy(int slot);
    /// Asks the listeners of the conflict event, or decides to wait when nobody listens.
    Task<PlayerSaveDataConflictResolution> Ask(Ref<PlayerSaveDataVersion> cloud);
    Task<> Apply(int slot, PlayerSaveDataConflictResolution resolution, Ref<PlayerSaveDataVersion> cloud);

    Handle<PlayerSaveDataPresetAsset> _cloudSave;
    std::vector<int> _conflictingSlots;
    Event<Ref<IResolvablePlayerSaveDataConflict>> _onDataConflict;

    std::unordered_map<int, Ref<PlayerSaveDataVersion>> _cloudCopies;
    std::vector<int> _resolvedSlots;
};

} // namespace Quill::FW2
