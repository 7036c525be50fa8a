#pragma once

#include "FW2/Core/AppServices/CloudSync/CloudSyncController.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/AppServices/Screens/UIViewSceneControllerWithOptions.h"

namespace Quill::FW2 {

/// Holds the start of the game up until every slot has been synced. Offline, or when the sync fails, the game goes on
/// with what is on the device.
class CloudSyncSceneController final : public GameSceneController {
public:
    static void Describe(TypeBuilder<CloudSyncSceneController>& type);

private:
    Task<> InitializeOnSceneLoaded();

    Handle<CloudSyncController> _cloudSyncController;
};

/// The screen on which the player chooses between the device's save and the cloud's.
class CloudSyncConflictSceneController final : public UIViewSceneControllerWithOptions<CloudSyncConflictSceneOptions> {
public:
    static void Describe(TypeBuilder<CloudSyncConflictSceneController>& type);

private:
    void InitializeOnSceneLoaded();

    Event<Ref<IResolvablePlayerSaveDataConflict>> _onLoadingWithConflict;
};

/// The notice that the cloud refused a save.
class AppleCloudSaveFailedSceneController final
    : public UIViewSceneControllerWithOptions<AppleCloudSaveFailedSceneOptions> {};

} // namespace Quill::FW2
