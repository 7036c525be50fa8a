#pragma once

#include "Engine/Text/LocalizedString.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/CloudSync/CloudSyncController.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

class CloudSyncConflictSceneOptions;
class PlayerSaveMetaView;

/// Which copy of a save a panel shows.
enum class CloudSyncDataSource { None, Local, Cloud };
QUILL_ENUM(CloudSyncDataSource, None, Local, Cloud);

/// Shows one save's summary, dressed by content as the device's or the cloud's.
class CloudSyncDataView final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<CloudSyncDataView>& type);

    void ShowLocalView() { _onLocalData.Raise(this); }
    void ShowCloudView() { _onCloudData.Raise(this); }
    void SetMeta(const Ref<PlayerSaveMeta>& meta);
    const Ref<PlayerSaveMeta>& SaveMeta() const { return _playerSaveMeta; }
    /// The purchases for real money that the copy holds, by their names in the market, those granted and those on
    /// their way (waiting for approval, or paid and not yet granted): the player sees which of them the other copy
    /// lacks, and that a payment hangs on the copy.
    void SetPurchases(const std::vector<std::string>& names, const std::vector<std::string>& onTheirWay = {});

private:
    Handle<PlayerSaveMetaView> _playerSaveMetaView;
    Handle<Text> _purchases;
    /// Names the purchases as PURCHASES.
    LocalizedString _purchasesFormat;
    /// Names the purchases on their way as PURCHASES.
    LocalizedString _onTheirWayFormat;
    LocalizedString _noPurchases;
    Event<Handle<CloudSyncDataView>> _onLocalData;
    Event<Handle<CloudSyncDataView>> _onCloudData;
    Ref<PlayerSaveMeta> _playerSaveMeta;
};

/// A panel of the conflict screen: it sums up the save that it is given.
class CloudSyncDataController final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<CloudSyncDataController>& type);

    CloudSyncDataSource DataSource() const { return _dataSource; }

    void SetLocalData(const Ref<PlayerSaveDataVersion>& version);
    void SetCloudData(const Ref<PlayerSaveDataVersion>& version);
    /// A version without a save leaves the panel as it was.
    void SetData(const Ref<PlayerSaveDataVersion>& version);

private:
    Handle<CloudSyncDataView> _view;
    CloudSyncDataSource _dataSource = CloudSyncDataSource::None;
};

/// The choice between the device's save and the cloud's, with a second look before it counts. A screen that goes away
/// without a choice leaves the conflict for later, so that the slot syncs again next time.
class CloudSyncConflictController final : public BaseBehaviour, public IUIResolver {
public:
    static void Describe(TypeBuilder<CloudSyncConflictController>& type);

    PlayerSaveDataConflictResolution Resolution() const { return _resolution; }

    void LoadWithOptions(const Ref<CloudSyncConflictSceneOptions>& options);
    void SetResolvableConflict(const Ref<IResolvablePlayerSaveDataConflict>& conflict);

    void OnKeepLocalDataButtonPressed(const Ref<UIButtonClickEvent>& click);
    void OnLoadCloudDataButtonPressed(const Ref<UIButtonClickEvent>& click);
    void OnConfirmButtonPressed(const Ref<UIButtonClickEvent>& click);
    void OnCancelButtonPressed(const Ref<UIButtonClickEvent>& click);

private:
    void OnDestroy() override;

    Handle<CloudSyncDataController> _localDataController;
    Handle<CloudSyncDataController> _cloudDataController;
    Handle<CloudSyncDataController> _confirmDataController;
    Event<> _onConfirmChoice;
    Event<> _onCancelChoice;
    Event<> _onConfirmLocal;
    Event<> _onConfirmCloud;

    Ref<IResolvablePlayerSaveDataConflict> _resolvableConflict;
    PlayerSaveDataConflictResolution _resolution = PlayerSaveDataConflictResolution::KeepLocalAndOverwriteCloud;
};

} // namespace Quill::FW2
