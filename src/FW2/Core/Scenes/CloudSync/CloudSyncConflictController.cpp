/*
 * Shows the local and the cloud version of a save in conflict and passes the player's answer on to
 * the conflict. The screen's controller gives each version to a data controller, which turns it
 * into a summary and two lists of purchases for its view. Answering takes two steps: a choice is
 * stored and shown again on a third, confirming panel, and only the confirm button resolves the
 * conflict with it. Cancel stores the decision to wait, and destroying the screen resolves the
 * conflict that way.
 */
#include "FW2/Core/Scenes/CloudSync/CloudSyncConflictController.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Economy/Shop/StoreListingConfig.h"
#include "FW2/Core/Economy/Shop/StoreListingDefinition.h"
#include "FW2/Core/Rules/Shop/StoreListingUtility.h"
#include "FW2/Core/Save/Ledger/PlayerLedgerData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/PlayerSaveDataVersion.h"
#include "FW2/Core/Save/PlayerSaveMeta.h"
#include "FW2/Core/Scenes/CloudSync/PlayerSaveMetaView.h"
#include "FW2/Core/Scenes/SaveSlots/ClickResolution.h"

#include <algorithm>
#include <utility>

namespace Quill::FW2 {

QUILL_REGISTER(CloudSyncDataView, BaseBehaviour);
QUILL_REGISTER(CloudSyncDataController, BaseBehaviour);
QUILL_REGISTER(CloudSyncConflictController, BaseBehaviour);

void CloudSyncDataView::Describe(TypeBuilder<CloudSyncDataView>& type) {
    type.Field<&CloudSyncDataView::_playerSaveMetaView>("playerSaveMetaView")
        .Field<&CloudSyncDataView::_purchases>("purchases")
        .Field<&CloudSyncDataView::_purchasesFormat>("purchasesFormat")
        .Field<&CloudSyncDataView::_onTheirWayFormat>("onTheirWayFormat")
        .Field<&CloudSyncDataView::_noPurchases>("noPurchases")
        .Field<&CloudSyncDataView::_onLocalData>("onLocalData")
        .Field<&CloudSyncDataView::_onCloudData>("onCloudData")
        .Method<&CloudSyncDataView::ShowLocalView>("ShowLocalView")
        .Method<&CloudSyncDataView::ShowCloudView>("ShowCloudView");
}

void CloudSyncDataView::SetMeta(const Ref<PlayerSaveMeta>& meta) {
    // Kept even when there is no child view to show it.
    _playerSaveMeta = meta;
    if (_playerSaveMetaView) {
        _playerSaveMetaView->SetPlayerSaveMeta(meta);
    }
}

void CloudSyncDataView::SetPurchases(const std::vector<std::string>& names,
                                     const std::vector<std::string>& onTheirWay) {
    if (!_purchases) {
        return;
    }
    // With nothing in either list, the text says so in its own words; the joining below would
    // leave it blank.
    if (names.empty() && onTheirWay.empty()) {
        _purchases->SetText(_noPurchases.GetLocalizedString());
        return;
    }
    std::vector<std::string> parts;
    // Pairs each list with its format through pointers, so that neither is copied. An empty list
    // adds no part, so the dot between the parts appears only when both lists have names.
    for (const auto& [listed, format] :
         {std::pair(&names, &_purchasesFormat), std::pair(&onTheirWay, &_onTheirWayFormat)}) {
        if (!listed->empty()) {
            NamedArguments arguments;
            arguments.Add("PURCHASES", TextArgument(Join(", ", *listed)));
            parts.push_back(format->GetLocalizedString(arguments));
        }
    }
    _purchases->SetText(Join(" \u00b7 ", parts));
}

namespace {

/// The names of the purchases that a save holds as paid and granted, or as on their way, oldest first, each once with
/// its count: "Pouch of Gems ×2".
std::vector<std::string> PurchaseNames(const IPlayerSaveData& save, bool isOnItsWay) {
    // A vector searched in turn, not a map, because the names must stay in the order in which they
    // first appear. Records of A, B and A become (A, 2) and (B, 1), and so "A ×2" and "B".
    std::vector<std::pair<std::string, int>> counted;
    for (const Ref<IPlayerTransactionData>& record : save.Ledger()->Transactions()) {
        // The equality drops the half that was not asked for: with `isOnItsWay` false it skips
        // unclaimed records, with true the claimed ones. A revoked record appears in neither list.
        if (record->IsClaimed() == isOnItsWay || record->IsRevoked()) {
            continue;
        }
        Ref<IStoreListingDefinition> listing;
        // A purchase whose listing is not found still shows, under its product reference.
        const std::string name = StoreListingUtility::TryGetStoreListingForTransactionData(record, listing)
                                     ? listing->Config()->FullName().GetLocalizedString()
                                     : record->ProductRef();
        // Purchases are counted by the name shown, so two products with the same name share one
        // entry.
        const auto found = std::ranges::find(counted, name, &std::pair<std::string, int>::first);
        if (found == counted.end()) {
            counted.emplace_back(name, 1);
        } else {
            ++found->second;
        }
    }
    std::vector<std::string> names;
    for (const auto& [name, count] : counted) {
        names.push_back(count > 1 ? Format("{0} \u00d7{1}", name, count) : name);
    }
    return names;
}

} // namespace

void CloudSyncDataController::Describe(TypeBuilder<CloudSyncDataController>& type) {
    type.Field<&CloudSyncDataController::_view>("view");
}

// The side is set apart from the data because one controller can show either: the confirming panel
// gets whichever version the player chose.
void CloudSyncDataController::SetLocalData(const Ref<PlayerSaveDataVersion>& version) {
    _dataSource = CloudSyncDataSource::Local;
    if (_view) {
        _view->ShowLocalView();
    }
    SetData(version);
}

void CloudSyncDataController::SetCloudData(const Ref<PlayerSaveDataVersion>& version) {
    _dataSource = CloudSyncDataSource::Cloud;
    if (_view) {
        _view->ShowCloudView();
    }
    SetData(version);
}

void CloudSyncDataController::SetData(const Ref<PlayerSaveDataVersion>& version) {
    // Without a version, its save data or a view, what was shown before stays. The checks must
    // come first, since the save is dereferenced below.
    if (!version || !version->PlayerSaveData() || !_view) {
        return;
    }
    // A new summary for each version, so nothing carries over from the one shown before.
    const Ref<PlayerSaveMeta> meta = New<PlayerSaveMeta>();
    meta->Ingest(version->PlayerSaveData());
    _view->SetMeta(meta);
    // The two calls split the same ledger: a record that is not revoked lands in exactly one of
    // the lists.
    _view->SetPurchases(PurchaseNames(*version->PlayerSaveData(), false),
                        PurchaseNames(*version->PlayerSaveData(), true));
}

void CloudSyncConflictController::Describe(TypeBuilder<CloudSyncConflictController>& type) {
    using Self = CloudSyncConflictController;
    type.Field<&Self::_localDataController>("localDataController")
        .Field<&Self::_cloudDataController>("cloudDataController")
        .Field<&Self::_confirmDataController>("confirmDataController")
        .Field<&Self::_onConfirmChoice>("onConfirmChoice")
        .Field<&Self::_onCancelChoice>("onCancelChoice")
        .Field<&Self::_onConfirmLocal>("onConfirmLocal")
        .Field<&Self::_onConfirmCloud>("onConfirmCloud")
        .Method<&Self::LoadWithOptions>("LoadWithOptions")
        .Method<&Self::SetResolvableConflict>("SetResolvableConflict")
        .Method<&Self::OnKeepLocalDataButtonPressed>("OnKeepLocalDataButtonPressed")
        .Method<&Self::OnLoadCloudDataButtonPressed>("OnLoadCloudDataButtonPressed")
        .Method<&Self::OnConfirmButtonPressed>("OnConfirmButtonPressed")
        .Method<&Self::OnCancelButtonPressed>("OnCancelButtonPressed");
}

void CloudSyncConflictController::LoadWithOptions(const Ref<CloudSyncConflictSceneOptions>& options) {
    if (options) {
        SetResolvableConflict(options->Conflict());
    }
}

void CloudSyncConflictController::SetResolvableConflict(const Ref<IResolvablePlayerSaveDataConflict>& conflict) {
    // Stored even when null, which clears the former conflict; the button handlers and OnDestroy
    // test for that before they use it.
    _resolvableConflict = conflict;
    if (!conflict) {
        return;
    }
    if (_localDataController) {
        _localDataController->SetLocalData(conflict->LocalDataVersion());
    }
    if (_cloudDataController) {
        _cloudDataController->SetCloudData(conflict->CloudDataVersion());
    }
}

// Only the first step: it notes the choice and fills the confirming panel with the version that
// would be kept. Nothing is overwritten until OnConfirmButtonPressed hands the choice to the
// conflict.
void CloudSyncConflictController::OnKeepLocalDataButtonPressed(const Ref<UIButtonClickEvent>& click) {
    _resolution = PlayerSaveDataConflictResolution::KeepLocalAndOverwriteCloud;
    if (_confirmDataController && _resolvableConflict) {
        _confirmDataController->SetLocalData(_resolvableConflict->LocalDataVersion());
    }
    // Raised after the panel is filled, so that whatever a listener opens already shows the chosen
    // version.
    _onConfirmChoice.Raise();
    ResolveClicks(*this, *this, click);
}

// The mirror of keeping the local data: here the cloud version is the one that would survive, so
// the panel shows that.
void CloudSyncConflictController::OnLoadCloudDataButtonPressed(const Ref<UIButtonClickEvent>& click) {
    _resolution = PlayerSaveDataConflictResolution::OverwriteLocalAndKeepCloud;
    if (_confirmDataController && _resolvableConflict) {
        _confirmDataController->SetCloudData(_resolvableConflict->CloudDataVersion());
    }
    _onConfirmChoice.Raise();
    ResolveClicks(*this, *this, click);
}

void CloudSyncConflictController::OnCancelButtonPressed(const Ref<UIButtonClickEvent>& click) {
    // Takes back the earlier choice but does not resolve the conflict, so the player can still
    // press either button and replace this value.
    _resolution = PlayerSaveDataConflictResolution::IgnoreAndResolveLater;
    _onCancelChoice.Raise();
    ResolveClicks(*this, *this, click);
}

void CloudSyncConflictController::OnConfirmButtonPressed(const Ref<UIButtonClickEvent>& click) {
    if (_resolvableConflict) {
        // Passes on whatever the last button stored, so a choice changed before confirming counts
        // as changed.
        _resolvableConflict->Resolve(_resolution);
    }
    // The events follow the resolution and differ by choice. They are raised even when there is no
    // conflict to resolve, and a decision to wait raises neither.
    if (_resolution == PlayerSaveDataConflictResolution::KeepLocalAndOverwriteCloud) {
        _onConfirmLocal.Raise();
    } else if (_resolution == PlayerSaveDataConflictResolution::OverwriteLocalAndKeepCloud) {
        _onConfirmCloud.Raise();
    }
    // After Cancel the choice is to decide later: that has been passed on, and the click must not stay locked.
    ResolveClicks(*this, *this, click);
}

void CloudSyncConflictController::OnDestroy() {
    // The first answer decides, so this changes nothing after a confirmed choice; without one, the sync would wait for
    // the rest of the run and the slot would not sync again.
    if (_resolvableConflict) {
        _resolvableConflict->Resolve(PlayerSaveDataConflictResolution::IgnoreAndResolveLater);
    }
}

} // namespace Quill::FW2
