/*
 * Describes by name the two sync calls that return at once; what they do is left to the derived
 * class.
 */
#include "FW2/Core/AppServices/CloudSync/CloudSyncController.h"

namespace Quill::FW2 {

QUILL_REGISTER(CloudSyncController, BaseBehaviour);

void CloudSyncController::Describe(TypeBuilder<CloudSyncController>& type) {
    type.Method<&CloudSyncController::SyncActivePlayerData>("SyncActivePlayerData")
        .Method<&CloudSyncController::SyncAllPlayerDataSlots>("SyncAllPlayerDataSlots");
}

} // namespace Quill::FW2
