/*
 * Runs the cloud sync and conflict steps as their scenes load. The sync controller reports itself
 * initialised only after the sync has ended, failed or been passed over; the conflict controller
 * takes the conflict out of its scene options and raises it for listeners.
 */
#include "FW2/Core/AppServices/Screens/CloudSyncSceneControllers.h"

#include "Trellis/GameSkeleton/Networking/ReachabilityVerifier.h"

namespace Quill::FW2 {

QUILL_REGISTER(CloudSyncSceneController, GameSceneController);
QUILL_REGISTER(CloudSyncConflictSceneController, UIViewSceneControllerWithOptions<CloudSyncConflictSceneOptions>);
QUILL_REGISTER(AppleCloudSaveFailedSceneController, UIViewSceneControllerWithOptions<AppleCloudSaveFailedSceneOptions>);

void CloudSyncSceneController::Describe(TypeBuilder<CloudSyncSceneController>& type) {
    type.Field<&CloudSyncSceneController::_cloudSyncController>("cloudSyncController")
        .Tagged<&CloudSyncSceneController::InitializeOnSceneLoaded>("InitializeOnSceneLoaded",
                                                                    GameSceneInitializationPhase::OnSceneLoaded);
}

Task<> CloudSyncSceneController::InitializeOnSceneLoaded() {
    const Handle<ReachabilityVerifier> verifier = ReachabilityVerifier::FindRegisteredInstance();
    // With no verifier registered, the device counts as online and the sync is tried.
    if (_cloudSyncController && (!verifier || verifier->IsOnline())) {
        try {
            co_await _cloudSyncController->SyncAllPlayerDataSlotsAsync();
        } catch (...) {
            // The exception stops here; if it left the method, `SetInitialized` would never be
            // reached.
            Log::Exception(std::current_exception(), this);
        }
    }
    // The controller may have been destroyed while the sync was awaited.
    if (IsAlive()) {
        SetInitialized();
    }
}

void CloudSyncConflictSceneController::Describe(TypeBuilder<CloudSyncConflictSceneController>& type) {
    type.Field<&CloudSyncConflictSceneController::_onLoadingWithConflict>("onLoadingWithConflict")
        .Tagged<&CloudSyncConflictSceneController::InitializeOnSceneLoaded>(
            "InitializeOnSceneLoaded", GameSceneInitializationPhase::OnSceneLoaded);
}

void CloudSyncConflictSceneController::InitializeOnSceneLoaded() {
    // A scene opened without options raises nothing.
    if (const Ref<CloudSyncConflictSceneOptions> options = GetOptions()) {
        _onLoadingWithConflict.Raise(options->Conflict());
    }
}

} // namespace Quill::FW2
