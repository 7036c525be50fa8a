/*
 * Fills in the short summary of a save and maps it to its stored keys. A write of save data
 * arrives in OnSaveDataSaved, which passes a player's save on to Ingest. Ingest copies name,
 * level, avatar and time straight from the save, and then has IngestAmounts look up XP, coins and
 * gems, for which the game configuration must supply the definitions.
 */
#include "FW2/Core/Save/PlayerSaveMeta.h"

#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/CurrentPlayerSave.h"
#include "FW2/Core/Save/Format/KeyTable.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "Trellis/Utilities/DateTimeExtensions.h"

namespace Quill::FW2 {

namespace {

/// Unlike counting, this makes no record: summing a save up must not change it. A resource that has no record yet is
/// held at its starting quantity, which is what counting it would make and what every other screen shows.
template <class TData>
int QuantityHeld(const PlayerSaveData& save, const Ref<IResourceDefinition>& definition) {
    // The gem search in IngestAmounts hands in null when the configuration has no gem, and that
    // amounts to 0.
    if (!definition) {
        return 0;
    }
    const Ref<TData> resource = save.Inventory()->GetResource<TData>(definition);
    return resource ? resource->Quantity() : definition->StartingQuantity();
}

} // namespace

QUILL_REGISTER(PlayerSaveMeta, IManagedMeta);

void PlayerSaveMeta::Describe(TypeBuilder<PlayerSaveMeta>& type) {
    KeyTable(type)
        .Row<&PlayerSaveMeta::_nickname>("name")
        .Row<&PlayerSaveMeta::_level>("level")
        .Row<&PlayerSaveMeta::_xp>("xp")
        .Row<&PlayerSaveMeta::_coins>("coins")
        .Row<&PlayerSaveMeta::_coinType>("coin_type")
        .Row<&PlayerSaveMeta::_gems>("gems")
        .Row<&PlayerSaveMeta::_avatar>("avatar")
        .Row<&PlayerSaveMeta::_timestampUTC>("ts")
        .Row<&PlayerSaveMeta::_saveDataLocalPath>("d_path")
        .Row<&PlayerSaveMeta::_saveDataType>("d_type")
        .Row<&PlayerSaveMeta::_saveDataInstanceVersion>("d_type_ver")
        .Row<&PlayerSaveMeta::_saveDataApplicationVersion>("d_app_ver")
        .Row<&PlayerSaveMeta::_saveDataModifiedUTC>("d_upd8_ts")
        .Row<&PlayerSaveMeta::_saveDataCreatedUTC>("d_cr8_ts")
        .Row<&PlayerSaveMeta::_applicationVersion>("app_ver")
        .Row<&PlayerSaveMeta::_instanceVersion>("type_ver");
}

std::string PlayerSaveMeta::TimestampUTCString() const {
    return DateTimeExtensions::ToStringInvariantUTC(_timestampUTC);
}

void PlayerSaveMeta::SetTimestampUTCString(std::string_view text) {
    _timestampUTC = DateTimeExtensions::ToDateTimeInvariantUTC(text);
}

// With now at 10:00, a write stamped 12:00 whose changes began at 9:55 is shown as 9:55; had they
// begun at 11:00, it would be shown as 10:00. A change time of MinValue counts as unset and also
// gives now.
DateTime PlayerSaveMeta::ShownSaveTimeUTC(DateTime writtenUTC, DateTime changedUTC) {
    const DateTime now = DateTime::UtcNow();
    if (writtenUTC <= now) {
        return writtenUTC;
    }
    return changedUTC > DateTime::MinValue() && changedUTC <= now ? changedUTC : now;
}

void PlayerSaveMeta::OnSaveDataSaved(const std::string& filePath, const Ref<IManagedData>& saveData) {
    ManagedMessagePackMapMeta::OnSaveDataSaved(filePath, saveData);
    // Data of another type still passes through the base class, but leaves the fields of this
    // class as they were.
    if (const Ref<PlayerSaveData> playerSaveData = saveData.As<PlayerSaveData>()) {
        Ingest(playerSaveData);
    }
}

void PlayerSaveMeta::Ingest(const Ref<PlayerSaveData>& playerSaveData) {
    _nickname = playerSaveData->Profile()->Nickname();
    _level = playerSaveData->Level();
    const std::string avatar = playerSaveData->Profile()->EquippedAvatar();
    // An empty key is stored as no text at all; Avatar() reads both as "".
    _avatar = avatar.empty() ? SavedText() : avatar;
    _timestampUTC = playerSaveData->ModifiedUTC();
    // Cleared before the look-up, so that a summary used a second time does not keep the amounts
    // of the earlier save when there is no configuration.
    _xp = 0;
    _coins = 0;
    _coinType = 0;
    _gems = 0;

    Ref<IGameConfig> config;
    Ref<IPlayerSaveData> currentSave;
    // Only the configuration is used from here on. The amounts come from the save passed in, which
    // need not be the current one.
    if (CurrentPlayerSave::GetAndInitialize(config, currentSave)) {
        IngestAmounts(*playerSaveData, *config);
    }
}

void PlayerSaveMeta::IngestAmounts(const PlayerSaveData& playerSaveData, const IGameConfig& config) {
    _xp = QuantityHeld<IPlayerXPData>(playerSaveData, config.Progression()->PlayerXP());

    Ref<ISeasonDefinition> season;
    // Season 3 gives coin type 2 and the quantity of that season's coin. If the season is not
    // found, both stay at the 0 set by Ingest, so type 0 with no coins can also mean that there
    // was no season.
    if (config.Content()->Seasons()->TryGetSeason(playerSaveData.Progress()->LastUnlockedSeason(), season)) {
        _coinType = season->SeasonNumber() - 1;
        _coins = QuantityHeld<ICoinData>(playerSaveData, PlayerInventoryData::GetCoinDefinition(season));
    }

    const auto isGem = [](const Ref<IResourceDefinition>& resource) { return resource.Is<IGemDefinition>(); };
    _gems = QuantityHeld<IGemData>(playerSaveData, FirstOrDefault(config.Content()->Resources()->Resources(), isGem));
}

} // namespace Quill::FW2
