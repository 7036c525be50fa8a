/*
 * Shows the player what a migration would bring over, before it is applied. SummarizeData takes
 * the stored summary apart and hands each portion to a player card, a label or a cell data source,
 * then resets the scroll position and reindexes the cells. The player card fills its labels at
 * once but loads the avatar asynchronously, using a load counter to discard results that arrive
 * too late. Views that are not assigned are skipped, so a scene may leave some out.
 */
#include "FW2/Migration/PlayerSaveDataSummaryController.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"
#include "FW2/Migration/MigrationSummaryCells.h"
#include "Trellis/Core/ReleaseOnDestroy.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataProvider.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollable.h"

namespace Quill::FW2 {

QUILL_REGISTER(PlayerInfoSummaryViewController, BaseBehaviour);
QUILL_REGISTER(PlayerSaveDataSummaryController, BaseBehaviour);

namespace {

void SetLabel(const Handle<Text>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

/// The skins of every character, one character's after another's.
template <class TInfo>
std::vector<Ref<ISkinConfig>> SkinsOf(const std::vector<Ref<TInfo>>& characters) {
    // Order and duplicates are kept: characters with skins a and b, none, and c give a, b, c.
    std::vector<Ref<ISkinConfig>> skins;
    for (const Ref<TInfo>& character : characters) {
        skins.insert(skins.end(), character->Skins().begin(), character->Skins().end());
    }
    return skins;
}

} // namespace

void PlayerInfoSummaryViewController::Describe(TypeBuilder<PlayerInfoSummaryViewController>& type) {
    using Self = PlayerInfoSummaryViewController;
    type.Field<&Self::_avatarRoot>("avatarRoot")
        .Field<&Self::_playerName>("playerName")
        .Field<&Self::_playerId>("playerId")
        .Field<&Self::_accountCreation>("accountCreation")
        .Field<&Self::_lastSave>("lastSave");
}

std::string PlayerInfoSummaryViewController::FormatDate(DateTime date) {
    return date.ToString(DatePattern);
}

// Without info the card keeps what it showed before.
void PlayerInfoSummaryViewController::SetInfo(const Ref<LegacyPlayerInfoSummary>& info) {
    if (!info) {
        return;
    }
    const Ref<IPlayerAvatarDefinition>& avatar = info->AvatarDefinition();
    // Each step may be missing: no avatar, a configuration without skins, or no default skin all
    // end in a null skin, and then no icon is loaded.
    const Ref<ISkinnableConfig> skinnable = avatar ? avatar->Config().As<ISkinnableConfig>() : nullptr;
    const Ref<ISkinConfig> skin = skinnable ? skinnable->GetDefaultSkin() : nullptr;
    AssetReference icon;
    if (skin && skin->TryGetAssetForType(Constants::ResourceAssetType::RewardIcon, icon)) {
        // The raised counter becomes this load's number and makes any load still running outdated.
        LoadAvatarAsync(icon, ++_loads);
    }
    SetLabel(_playerName, info->PlayerName());
    SetLabel(_playerId, info->PlayerId());
    SetLabel(_accountCreation, FormatDate(info->CreatedUTC()));
    SetLabel(_lastSave, FormatDate(info->LastSaveUTC()));
}

Task<> PlayerInfoSummaryViewController::LoadAvatarAsync(AssetReference reference, int load) {
    // Without an avatar root the instance is placed under the card's own object.
    const AssetOperationOf<SceneObject> loading =
        reference.InstantiateAsync({.parent = _avatarRoot ? _avatarRoot : GetObject()});
    // Attached before the wait, so that it also covers an instance that the check below discards.
    ReleaseInstanceOnDestroy::AddOnLoad(loading);
    const Handle<SceneObject> avatar = co_await loading;
    // If two players are set in quick succession, their loads are numbered 1 and 2. When load 1
    // finishes it finds the counter at 2 and destroys its own instance, whichever finishes first.
    // The alive check comes first, so the counter is not consulted for a destroyed card.
    if (!IsAlive() || load != _loads) {
        // The card is gone, or a newer player's avatar is on its way.
        if (avatar) {
            Destroy(avatar);
        }
        co_return;
    }
    // The old avatar stays visible until its replacement has arrived, and a load that yields
    // nothing leaves it there.
    if (avatar) {
        if (_avatar) {
            Destroy(_avatar);
        }
        _avatar = avatar;
    }
}

void PlayerInfoSummaryViewController::OnDestroy() {
    // Covers the avatar that was kept. One still loading is destroyed by LoadAvatarAsync when it
    // finds the card gone.
    if (_avatar) {
        Destroy(_avatar);
    }
}

void PlayerSaveDataSummaryController::Describe(TypeBuilder<PlayerSaveDataSummaryController>& type) {
    using Self = PlayerSaveDataSummaryController;
    type.Field<&Self::_scrollable>("scrollable")
        .Field<&Self::_uiCellDataProvider>("uiCellDataProvider")
        .Field<&Self::_playerInfo>("playerInfo")
        .Field<&Self::_totalGems>("totalGems")
        .Field<&Self::_resourceConversionDataSource>("resourceConversionDataSource")
        .Field<&Self::_levelInfoCellDataSource>("levelInfoCellDataSource")
        .Field<&Self::_patronInfoCellDataSource>("patronInfoCellDataSource")
        .Field<&Self::_patronSkinCellDataSource>("patronSkinCellDataSource")
        .Field<&Self::_workerSkinCellDataSource>("workerSkinCellDataSource")
        .Field<&Self::_avatarInfoCellDataSource>("avatarInfoCellDataSource")
        .Field<&Self::_venueInfoCellDataSource>("venueInfoCellDataSource")
        .Method<&Self::StorePlayerSaveDataSummary>("StorePlayerSaveDataSummary")
        .Method<&Self::ToggleSkipLevelDataMigration>("ToggleSkipLevelDataMigration")
        .Method<&Self::SummarizeData>("SummarizeData");
}

// Can be called again after the summary or the level choice changes, as it refills the assigned
// views from the current state. Without a summary nothing is touched.
void PlayerSaveDataSummaryController::SummarizeData() {
    if (!_summary) {
        return;
    }
    if (_playerInfo) {
        _playerInfo->SetInfo(_summary->PlayerInfo());
    }
    SetLabel(_totalGems, std::to_string(_summary->Resources()->TotalGems()));
    if (_resourceConversionDataSource) {
        _resourceConversionDataSource->OnSummarized(_summary->Resources());
    }
    const std::vector<Ref<LegacyVenueInfo>>& venues = _summary->Progress()->Venues();
    if (_levelInfoCellDataSource) {
        if (_migrateLevelData) {
            _levelInfoCellDataSource->OnSummarized(venues);
        } else {
            // Removes level cells left from an earlier call made while levels were to be migrated.
            // The venue cells further down are filled regardless of that choice.
            _levelInfoCellDataSource->Clear();
        }
    }
    SummarizeInventory(*_summary->Inventory());
    if (_venueInfoCellDataSource) {
        _venueInfoCellDataSource->OnSummarized(venues);
    }
    if (_scrollable) {
        _scrollable->SetContentOffset(Vec2(0.0f), true);
    }
    // Must come after the data sources are filled or cleared, since the cells to be indexed come
    // from them.
    if (_uiCellDataProvider) {
        _uiCellDataProvider->ReindexCells();
    }
}

// Patrons feed two lists, themselves and their skins. Workers appear through their skins alone,
// matching the migration, which does not hire them.
void PlayerSaveDataSummaryController::SummarizeInventory(const LegacyInventorySummary& inventory) {
    if (_patronInfoCellDataSource) {
        _patronInfoCellDataSource->OnSummarized(inventory.Patrons());
    }
    if (_patronSkinCellDataSource) {
        _patronSkinCellDataSource->OnSummarized(SkinsOf(inventory.Patrons()));
    }
    if (_workerSkinCellDataSource) {
        _workerSkinCellDataSource->OnSummarized(SkinsOf(inventory.Workers()));
    }
    if (_avatarInfoCellDataSource) {
        _avatarInfoCellDataSource->OnSummarized(inventory.Avatars());
    }
}

} // namespace Quill::FW2
