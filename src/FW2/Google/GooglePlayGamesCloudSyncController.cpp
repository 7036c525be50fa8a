#include "FW2/Google/GooglePlayGamesCloudSyncController.h"

#include "Engine/Async/CompletionSource.h"
#include "Engine/Core/Global.h"
#include "Engine/Scene/SceneManager.h"
#include "FW2/Core/Hub/LevelList/VenueLevelsView.h"
#include "FW2/Core/Hub/VenueHubController.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Google/GooglePlayGamesCloudDataController.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneInstance.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::FW2 {

namespace {

/// Whether a level has been asked for and not yet loaded: its list closing after Play has paid, or the hub waiting for
/// it through the story before it. A question put then would stand over the level once it came, and take its taps.
bool IsLevelOnItsWay() {
    const SceneManager& scenes = Global<SceneManager>();
    for (const Handle<VenueLevelsView>& list : scenes.FindComponents<VenueLevelsView>(Inactive::Include)) {
        if (list->HasPlayed()) {
            return true;
        }
    }
    for (const Handle<VenueHubController>& hub : scenes.FindComponents<VenueHubController>()) {
        if (hub->IsAwaitingLevel()) {
            return true;
        }
    }
    return false;
}

/// Whether a level is on its way or in play: from the Play that asks for it to the results' way back to the hub.
bool IsLevelInPlay() {
    if (IsLevelOnItsWay()) {
        return true;
    }
    const Handle<GameSceneManager> manager = GameSceneManager::Instance();
    if (!manager) {
        return false;
    }
    const GameScene& level = GameScene::VenueGameplay;
    if (manager->HasLoadingGameSceneInstance(level) || manager->HasInitializingGameSceneInstance(level)) {
        return true;
    }
    for (const Handle<GameSceneInstance>& instance : manager->GetLoadedGameSceneInstances(level)) {
        const Handle<VenueGameplayController> controller =
            instance ? VenueGameplayController::FindIn(instance->GetGameSceneController()) : nullptr;
        if (!controller || controller->State() != GameplayState::Unloading) {
            return true;
        }
    }
    return false;
}

} // namespace

QUILL_REGISTER(GooglePlayGamesCloudSyncController, CloudSyncController);

Task<PlayerSaveDataConflictResolution>
GooglePlayGamesCloudSyncController::SyncAllDelegate::ResolveConflictAsync(Ref<PlayerSaveDataVersion>,
                                                                          Ref<PlayerSaveDataVersion>) {
    co_return PlayerSaveDataConflictResolution::IgnoreAndResolveLater;
}

Task<PlayerSaveDataTransferResolution> GooglePlayGamesCloudSyncController::SyncAllDelegate::ResolveTransferAsync() {
    co_return PlayerSaveDataTransferResolution::AllowTransfer;
}

Task<PlayerSaveDataConflictResolution>
GooglePlayGamesCloudSyncController::SyncActiveDelegate::ResolveConflictAsync(Ref<PlayerSaveDataVersion> local,
                                                                             Ref<PlayerSaveDataVersion> cloud) {
    if (!_owner) {
        co_return PlayerSaveDataConflictResolution::IgnoreAndResolveLater;
    }
    co_return co_await _owner->AskPlayer(std::move(local), std::move(cloud));
}

Task<PlayerSaveDataTransferResolution> GooglePlayGamesCloudSyncController::SyncActiveDelegate::ResolveTransferAsync() {
    co_return PlayerSaveDataTransferResolution::AllowTransfer;
}

void GooglePlayGamesCloudSyncController::Describe(TypeBuilder<GooglePlayGamesCloudSyncController>& type) {
    type.Field<&GooglePlayGamesCloudSyncController::_onResolveConflict>("onResolveConflict");
}

GooglePlayGamesCloudSyncController::GooglePlayGamesCloudSyncController() : _syncAllDelegate(New<SyncAllDelegate>()) {}

void GooglePlayGamesCloudSyncController::OnAwake() {
    if (!_syncActiveDelegate) {
        _syncActiveDelegate = New<SyncActiveDelegate>(this);
    }
}

void GooglePlayGamesCloudSyncController::OnEnable() {
    Ref<GooglePlayGamesCloudDataController> cloudController;
    if (!GooglePlayGamesCloudDataController::TryGetInstance(cloudController)) {
        return;
    }
    _cloudController = cloudController;
    Observe(cloudController);
    cloudController->SetDefaultDelegate(_syncActiveDelegate);
}

void GooglePlayGamesCloudSyncController::OnDisable() {
    _cloudControllerEvents.Clear();
    if (_cloudController) {
        _cloudController->SetDefaultDelegate(nullptr);
        _cloudController = nullptr;
    }
}

void GooglePlayGamesCloudSyncController::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        SyncActivePlayerData();
    }
}

void GooglePlayGamesCloudSyncController::Observe(const Ref<GooglePlayGamesCloudDataController>&) {
    // The service raises nothing that this controller follows; the set is kept so that a later one has its place.
    _cloudControllerEvents.Clear();
}

void GooglePlayGamesCloudSyncController::SyncActivePlayerData() {
    SyncActivePlayerDataAsync();
}

void GooglePlayGamesCloudSyncController::SyncAllPlayerDataSlots() {
    SyncAllPlayerDataSlotsAsync();
}

Task<> GooglePlayGamesCloudSyncController::SyncActivePlayerDataAsync() {
    if (!_cloudController) {
        co_return;
    }
    co_await _cloudController->SyncActivePlayerData(_syncActiveDelegate);
}

Task<> GooglePlayGamesCloudSyncController::SyncAllPlayerDataSlotsAsync() {
    if (!_cloudController) {
        co_return;
    }
    co_await _cloudController->SyncAllPlayerDataSlots(_syncAllDelegate);
}

Task<PlayerSaveDataConflictResolution> GooglePlayGamesCloudSyncController::AskPlayer(Ref<PlayerSaveDataVersion> local,
                                                                                     Ref<PlayerSaveDataVersion> cloud) {
    // Nobody to ask would leave the slot's sync waiting for the rest of the run.
    if (!_onResolveConflict.IsWired() && !_onResolveConflict.HasSubscribers()) {
        co_return PlayerSaveDataConflictResolution::IgnoreAndResolveLater;
    }
    // Over a level, the question would stand over its floor while the patrons' patience runs on: it waits for the
    // hub, and the sync that asks waits with it.
    co_await WaitUntil([] { return !IsLevelInPlay(); });
    if (!IsAlive()) {
        co_return PlayerSaveDataConflictResolution::IgnoreAndResolveLater;
    }
    const CompletionSource<PlayerSaveDataConflictResolution> answer;
    _onResolveConflict.Raise(New<ResolvablePlayerSaveDataConflict>(
        std::move(local), std::move(cloud),
        [answer](PlayerSaveDataConflictResolution resolution) { answer.TrySetResult(resolution); }));
    co_return co_await answer.GetTask();
}

} // namespace Quill::FW2
