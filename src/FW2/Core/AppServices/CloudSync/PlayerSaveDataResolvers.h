#pragma once

#include "FW2/Core/AppServices/CloudSync/CloudSyncController.h"

namespace Quill::FW2 {

/// What becomes of the device's slots when another account signs in.
enum class PlayerSaveDataTransferResolution { DisallowTransfer, AllowTransfer };
QUILL_ENUM(PlayerSaveDataTransferResolution, DisallowTransfer, AllowTransfer);

/// Decides which copy of a slot wins when the device's and the cloud's have both changed. It may ask the player, so
/// the answer can take as long as the player does.
class IPlayerSaveDataConflictResolver : public virtual Object {
public:
    virtual Task<PlayerSaveDataConflictResolution>
    ResolveConflictAsync(Ref<PlayerSaveDataVersion> localDataVersion, Ref<PlayerSaveDataVersion> cloudDataVersion) = 0;
};

/// Decides whether the device's slots go on under an account that has just signed in.
class IPlayerSaveDataTransferResolver : public virtual Object {
public:
    virtual Task<PlayerSaveDataTransferResolution> ResolveTransferAsync() = 0;
};

/// A question about an account's slots that waits until it is answered. The first answer decides.
class IResolvablePlayerSaveDataTransfer : public virtual Object {
public:
    virtual void Resolve(PlayerSaveDataTransferResolution resolution) = 0;
};

} // namespace Quill::FW2
