#pragma once

#include "FW2/Core/AppServices/CloudSync/CloudSyncController.h"
#include "FW2/Google/GooglePlayGamesCloudDataService.h"

namespace Quill::FW2 {

/// Syncs the save slots with the platform's cloud: all of them when the game starts, and the slot in play whenever the
/// game comes back to the front. At start-up nobody is asked; later, a conflict is put to the player.
///
/// It must be enabled after the cloud service has registered, or it finds nothing to sync with until it is enabled
/// again.
class GooglePlayGamesCloudSyncController final : public CloudSyncController {
public:
    /// Leaves every conflict for later and lets the slots go on under a new account.
    class SyncAllDelegate final : public IGooglePlayGamesCloudSyncDelegate {
    public:
        Task<PlayerSaveDataConflictResolution> ResolveConflictAsync(Ref<PlayerSaveDataVersion> local,
                                                                    Ref<PlayerSaveDataVersion> cloud) override;
        Task<PlayerSaveDataTransferResolution> ResolveTransferAsync() override;
    };

    /// Puts a conflict to whoever listens to the controller's event, and waits for the answer. With nobody
    /// listening, the conflict is left for later at once rather than waited on for the rest of the run.
    class SyncActiveDelegate final : public IGooglePlayGamesCloudSyncDelegate {
    public:
        explicit SyncActiveDelegate(Handle<GooglePlayGamesCloudSyncController> owner) : _owner(std::move(owner)) {}

        Task<PlayerSaveDataConflictResolution> ResolveConflictAsync(Ref<PlayerSaveDataVersion> local,
                                                                    Ref<PlayerSaveDataVersion> cloud) override;
        Task<PlayerSaveDataTransferResolution> ResolveTransferAsync() override;

    private:
        /// The event lives on the controller, which content wires.
        Handle<GooglePlayGamesCloudSyncController> _owner;
    };

    /// Both copies of a slot and the way to answer which one wins. Only the first answer counts.
    class ResolvablePlayerSaveDataConflict final : public IResolvablePlayerSaveDataConflict {
    public:
        ResolvablePlayerSaveDataConflict(Ref<PlayerSaveDataVersion> local, Ref<PlayerSaveDataVersion> cloud,
                                         Action<PlayerSaveDataConflictResolution> resolve)
            : _local(std::move(local)), _cloud(std::move(cloud)), _resolve(std::move(resolve)) {}
        /// A question that everybody dropped unanswered will never be answered: the slot waits for the next sync.
        ~ResolvablePlayerSaveDataConflict() override {
            _resolve(PlayerSaveDataConflictResolution::IgnoreAndResolveLater);
        }

        Ref<PlayerSaveDataVersion> LocalDataVersion() const override { return _local; }
        Ref<PlayerSaveDataVersion> CloudDataVersion() const override { return _cloud; }
        void Resolve(PlayerSaveDataConflictResolution resolution) override { _resolve(resolution); }

    private:
        Ref<PlayerSaveDataVersion> _local;
        Ref<PlayerSaveDataVersion> _cloud;
        Action<PlayerSaveDataConflictResolution> _resolve;
    };

    /// The way to answer an account transfer.
    class ResolvablePlayerSaveDataTransfer final : public IResolvablePlayerSaveDataTransfer {
    public:
        explicit ResolvablePlayerSaveDataTransfer(Action<PlayerSaveDataTransferResolution> resolve)
            : _resolve(std::move(resolve)) {}

        void Resolve(PlayerSaveDataTransferResolution resolution) override { _resolve(resolution); }

    private:
        Action<PlayerSaveDataTransferResolution> _resolve;
    };

    static void Describe(TypeBuilder<GooglePlayGamesCloudSyncController>& type);

    GooglePlayGamesCloudSyncController();

    void SyncActivePlayerData() override;
    void SyncAllPlayerDataSlots() override;
    Task<> SyncActivePlayerDataAsync() override;
    Task<> SyncAllPlayerDataSlotsAsync() override;

    Observable<Ref<IResolvablePlayerSaveDataConflict>> OnResolveConflictAsObservable() const {
        return _onResolveConflict;
    }

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;
    void Observe(const Ref<GooglePlayGamesCloudDataController>& cloudController);
    Task<PlayerSaveDataConflictResolution> AskPlayer(Ref<PlayerSaveDataVersion> local,
                                                     Ref<PlayerSaveDataVersion> cloud);

    Ref<SyncAllDelegate> _syncAllDelegate;
    Ref<SyncActiveDelegate> _syncActiveDelegate;
    Ref<GooglePlayGamesCloudDataController> _cloudController;
    Subscriptions _cloudControllerEvents;
    Event<Ref<IResolvablePlayerSaveDataConflict>> _onResolveConflict;
};

} // namespace Quill::FW2
