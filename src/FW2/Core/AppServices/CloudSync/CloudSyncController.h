#pragma once

#include "Engine/Async/Task.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

enum class PlayerSaveDataConflictResolution {
    KeepLocalAndOverwriteCloud,
    OverwriteLocalAndKeepCloud,
    IgnoreAndResolveLater
};
QUILL_ENUM(PlayerSaveDataConflictResolution, KeepLocalAndOverwriteCloud, OverwriteLocalAndKeepCloud,
           IgnoreAndResolveLater);

/// A slot that has changed both on this device and in the cloud. Its sync waits until it is resolved.
class IResolvablePlayerSaveDataConflict : public virtual Object {
public:
    virtual Ref<PlayerSaveDataVersion> LocalDataVersion() const = 0;
    virtual Ref<PlayerSaveDataVersion> CloudDataVersion() const = 0;
    /// The first call decides.
    virtual void Resolve(PlayerSaveDataConflictResolution resolution) = 0;
};

/// How the game asks for its save slots to be synced with the cloud.
class CloudSyncController : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<CloudSyncController>& type);

    // These start a sync and return at once.
    virtual void SyncActivePlayerData() = 0;
    virtual void SyncAllPlayerDataSlots() = 0;

    // These end when the sync has, with any conflict resolved.
    virtual Task<> SyncActivePlayerDataAsync() = 0;
    virtual Task<> SyncAllPlayerDataSlotsAsync() = 0;
};

using ICloudSyncController = CloudSyncController;

} // namespace Quill::FW2
