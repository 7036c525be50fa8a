/*
 * Turns a player's save into named JSON texts and back. SaveData keeps the versions and dates,
 * PlayFabData adds account ids and the metadata entry, and PlayerSaveData owns the venues, the
 * patrons and the child records. IngestUserData reads the metadata, then the sections that are
 * present, and ends with PostDeserialize, which creates absent records and runs their repairs. The
 * ingest methods for single sections replace their own field and leave repair to that last step,
 * so it must follow before the data is used.
 */
#include "FW2/Legacy/PlayerSaveData.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Json.h"

namespace Quill::FW2::Legacy {
namespace {

constexpr std::string_view MetadataKey = "Metadata";

/// "Timestamp" tries month first, then day first, then the general parse, and falls back on now.
Engine::DateTime ReadTimestamp(const Engine::Json* timestamp) {
    // A missing timestamp, or one that is no string, becomes an empty text and takes the same path
    // as an unreadable one.
    const std::string text = timestamp && timestamp->IsString() ? timestamp->AsString() : std::string();
    Engine::DateTime time;
    // The first pattern that fits wins. A day and month of 03/04 are therefore read as March 4,
    // while 25/12 fails month first, as there is no month 25, and is read as December 25.
    for (const std::string_view pattern : PlayFabConstants::SAVEFILE_DATETIME_READER) {
        if (DateTimeHelper::TryParseExact(text, pattern, time)) {
            return time;
        }
    }
    if (DateTimeHelper::TryParse(text, time)) {
        return time;
    }
    return Engine::DateTime::Now();
}

// Strings are returned without quotes, which Dump would add. Other values keep their JSON form, so
// the number 12 becomes the text 12, and null becomes an empty text.
std::string TextOf(const Engine::Json& value) {
    if (value.IsNull()) {
        return "";
    }
    return value.IsString() ? value.AsString() : value.Dump();
}

// Creates the child before calling its repair, so a JSON null or a missing section ends up as a
// default record. A newly created child is repaired as well.
template <class T>
void RepairChild(Engine::Ref<T>& child) {
    CreateWhenAbsent(child);
    child->OnPostDeserialize();
}

} // namespace

// The timestamp is taken in local time and the creation date in UTC, so the two can differ by the
// time zone's offset even on a new object.
SaveData::SaveData()
    : _applicationVersion("0"),
      _dataModelVersion("0"),
      _dataTimestamp(Engine::DateTime::Now()),
      _createdDate(Engine::DateTime::UtcNow()) {
    Init();
}

void SaveData::Describe(RecordBuilder<SaveData>& type) {
    type.Name("SaveData")
        .Field<&SaveData::_applicationVersion>("_applicationVersion")
        .Field<&SaveData::_dataModelVersion>("_dataModelVersion")
        .Field<&SaveData::_dataTimestamp>("_dataTimestamp")
        .Field<&SaveData::_createdDate>("_createdDate")
        .BeforeReading<&SaveData::WillDeserialize>()
        .AfterReading<&SaveData::DidDeserialize>()
        .BeforeWriting<&SaveData::WillSerialize>()
        .AfterWriting<&SaveData::DidSerialize>();
}

// The invariant form keeps the device's language and region out of the text, so that it can be
// read back on another device.
std::string SaveData::DataTimestampString() const {
    return DateTimeHelper::ToStringInvariant(_dataTimestamp, Constants::SAVEFILE_DATETIME_FORMAT);
}

std::string SaveData::CreatedDateString() const {
    return DateTimeHelper::ToStringInvariant(_createdDate, Constants::SAVEFILE_DATETIME_FORMAT);
}

void PlayFabData::Describe(RecordBuilder<PlayFabData>& type) {
    type.Name("PlayFabData")
        .Base<SaveData>()
        .Field<&PlayFabData::_playFabId>("_playFabId")
        .Field<&PlayFabData::_facebookId>("_facebookId")
        .Field<&PlayFabData::_appleId>("_appleId")
        .Field<&PlayFabData::_googleId>("_googleId")
        .Field<&PlayFabData::_dataVersion>("_dataVersion")
        .Field<&PlayFabData::_isSynced>("_isSynced");
}

// The result has one entry, whose value is itself a JSON text. Absent versions are written as
// empty texts, so the four keys are present in it. IngestUserData does not read "Created" back, so
// the receiving object keeps its own creation date.
UserData PlayFabData::GetUserData(bool) {
    Engine::Json metadata = Engine::Json::MakeObject();
    metadata.Set("Timestamp", DataTimestampString());
    metadata.Set("AppVersion", ApplicationVersion().value_or(""));
    metadata.Set("DataModelVersion", DataModelVersion().value_or(""));
    metadata.Set("Created", CreatedDateString());
    UserData userData;
    userData.Add(std::string(MetadataKey), metadata.Dump());
    return userData;
}

void PlayFabData::IngestUserData(const UserData& userData) {
    const std::string* text = userData.Find(MetadataKey);
    // Without metadata the versions and the timestamp stay as they are, and this is no error.
    if (!text) {
        return;
    }
    const Engine::Json metadata = Engine::Json::Parse(*text);
    // Valid JSON of another kind, such as a list, is refused before a field has been changed.
    if (!metadata.IsObject()) {
        throw Engine::FormatError("The user data's metadata is no JSON object.");
    }
    // Presence is checked first because ReadTimestamp falls back on now. A missing key keeps the
    // current timestamp, while an unreadable one replaces it.
    if (metadata.Find("Timestamp")) {
        SetDataTimestamp(ReadTimestamp(metadata.Find("Timestamp")));
    }
    if (const Engine::Json* version = metadata.Find("AppVersion")) {
        SetApplicationVersion(TextOf(*version));
    }
    if (const Engine::Json* version = metadata.Find("DataModelVersion")) {
        SetDataModelVersion(TextOf(*version));
    }
}

// Creates the containers and child records up front, so the getters work on an object that has not
// loaded a save.
PlayerSaveData::PlayerSaveData()
    : _venueDataList(NewList<Engine::Ref<VenueSaveData>>()),
      _patronSaveDict(NewDictionary<std::string, Engine::Ref<PatronSaveData>>()),
      _playerInfo(Engine::New<PlayerInfoSaveData>()),
      _playerStats(Engine::New<PlayerStatsSaveData>()),
      _playerBestStats(Engine::New<PlayerBestStatsSaveData>()),
      _localSettings(Engine::New<LocalSettingsSaveData>()),
      _resources(Engine::New<ResourcesSaveData>()),
      _dvs(Engine::New<DailyValuesSaveData>()),
      _ssi(Engine::New<SnapshotSaveData>()),
      _tut(Engine::New<TutorialSaveData>()) {}

void PlayerSaveData::Describe(RecordBuilder<PlayerSaveData>& type) {
    type.Name("PlayerData")
        .Base<PlayFabData>()
        .Field<&PlayerSaveData::_venueDataList>("_venueDataList")
        .Field<&PlayerSaveData::_patronSaveDict>("_patronSaveDict")
        .Field<&PlayerSaveData::_playerInfo>("_playerInfo")
        .Field<&PlayerSaveData::_playerStats>("_playerStats")
        .Field<&PlayerSaveData::_playerBestStats>("_playerBestStats")
        .Field<&PlayerSaveData::_localSettings>("_localSettings")
        .Field<&PlayerSaveData::_resources>("_resources")
        .Field<&PlayerSaveData::_dvs>("_dvs")
        .Field<&PlayerSaveData::_ssi>("_ssi")
        .Field<&PlayerSaveData::_tut>("_tut");
}

// Reports a missing serializer as an InvalidOperationError instead of dereferencing a null
// pointer.
const IPlayerSaveDataSerializer& PlayerSaveData::RequireSerializer() const {
    if (!_serializer) {
        throw Engine::InvalidOperationError("Serializer has not been configured.");
    }
    return *_serializer;
}

// Check the result before using the patron: an unknown key gives false.
bool PlayerSaveData::TryGetPatronSaveDataForSaveKey(const std::string& saveKey,
                                                    Engine::Ref<PatronSaveData>& patron) const {
    return _patronSaveDict->Items().TryGet(saveKey, patron);
}

// The returned handles refer to the records in the save, so changing a patron from this list
// changes the save.
std::vector<Engine::Ref<PatronSaveData>> PlayerSaveData::GetUnlockedPatrons() const {
    std::vector<Engine::Ref<PatronSaveData>> patrons;
    for (const auto& [key, patron] : _patronSaveDict->Items()) {
        if (patron->IsUnlocked()) {
            patrons.push_back(patron);
        }
    }
    return patrons;
}

std::vector<Engine::Ref<PatronSaveData>> PlayerSaveData::GetUnlockedPatronsAndPatronsWithSkins() const {
    std::vector<Engine::Ref<PatronSaveData>> patrons;
    for (const auto& [key, patron] : _patronSaveDict->Items()) {
        // A locked patron counts if a skin of theirs is unlocked. One that meets both conditions
        // is still added once.
        if (patron->IsUnlocked() || patron->HasUnlockedSkins()) {
            patrons.push_back(patron);
        }
    }
    return patrons;
}

// Copies from a sorted set, so the numbers come out ascending and without duplicates.
std::vector<std::int32_t> PlayerSaveData::GetUnlockedSpecialAvatars() const {
    const std::set<std::int32_t> avatars = _playerInfo->SpecialAvatarSet();
    return {avatars.begin(), avatars.end()};
}

std::vector<std::int32_t> PlayerSaveData::GetUnlockedPatronAvatars() const {
    const std::set<std::int32_t> avatars = _playerInfo->PatronAvatarSet();
    return {avatars.begin(), avatars.end()};
}

// Resources are written through a wrapper record. IngestResourcesJSON reads the same wrapper and
// unpacks it with CreateResources, so the two must change together.
std::string PlayerSaveData::GetResourcesJSON() const {
    return SerializeObject(Engine::New<ResourcesSaveDataWrapper>(*_resources));
}

// The keys must match those in the table of IngestUserData. The best stats and local settings are
// left out here and added by GetFullUserData.
UserData PlayerSaveData::GetUserData(bool) {
    UserData userData;
    userData.Add("Venues", GetVenueDataJSON());
    userData.Add("Patrons", GetPatronDataJSON());
    userData.Add("PlayerInfo", GetPlayerInfoJSON());
    userData.Add("Stats", GetStatsJSON());
    userData.Add("Resources", GetResourcesJSON());
    userData.Add("DailyValues", GetDailyValuesJSON());
    userData.Add("Tutorial", GetTutorialDataJSON());
    return userData;
}

UserData PlayerSaveData::GetFullUserData(bool) {
    UserData userData = GetUserData(false);
    userData.Add("BestStats", GetBestStatsJSON());
    userData.Add("LocalSettings", GetLocalSettingsJSON());
    return userData;
}

// The metadata goes first, so if it is refused with an exception, the venues, patrons and child
// records are still untouched.
void PlayerSaveData::IngestUserData(const UserData& userData) {
    PlayFabData::IngestUserData(userData);
    using Ingest = void (PlayerSaveData::*)(std::string_view);
    static constexpr std::pair<std::string_view, Ingest> steps[] = {
        {"Venues", &PlayerSaveData::IngestVenuesJSON},
        {"Patrons", &PlayerSaveData::IngestPatronsJSON},
        {"PlayerInfo", &PlayerSaveData::IngestPlayerInfoJSON},
        {"Stats", &PlayerSaveData::IngestStatsJSON},
        {"BestStats", &PlayerSaveData::IngestBestStatsJSON},
        {"LocalSettings", &PlayerSaveData::IngestLocalSettingsJSON},
        {"Resources", &PlayerSaveData::IngestResourcesJSON},
        {"Tutorial", &PlayerSaveData::IngestTutorialDataJSON},
        {"DailyValues", &PlayerSaveData::IngestDailyValuesJSON},
    };
    // Sections are read in the order of the table, whatever their order in the user data. A
    // missing key skips its step and keeps the current value.
    for (const auto& [key, ingest] : steps) {
        if (const std::string* text = userData.Find(key)) {
            (this->*ingest)(*text);
        }
    }
    // Runs even when no section was found. An exception from a step above skips it.
    PostDeserialize();
}

void PlayerSaveData::IngestVenuesJSON(std::string_view json) {
    // The old venues are dropped before parsing, so a text that fails to parse leaves an empty
    // list. Sections assigned in one step, such as the player info, keep their old record in that
    // case.
    _venueDataList = NewList<Engine::Ref<VenueSaveData>>();
    _venueDataList = DeserializeObject<ListRef<Engine::Ref<VenueSaveData>>>(json);
}

// Replaces the whole map instead of merging: patrons missing from the text are gone afterwards.
void PlayerSaveData::IngestPatronsJSON(std::string_view json) {
    _patronSaveDict = NewDictionary<std::string, Engine::Ref<PatronSaveData>>();
    _patronSaveDict = DeserializeObject<PatronMap>(json);
}

// A JSON null may leave the record absent until RepairChild creates a default one.
void PlayerSaveData::IngestPlayerInfoJSON(std::string_view json) {
    _playerInfo = DeserializeObject<Engine::Ref<PlayerInfoSaveData>>(json);
}

void PlayerSaveData::IngestStatsJSON(std::string_view json) {
    _playerStats = DeserializeObject<Engine::Ref<PlayerStatsSaveData>>(json);
}

void PlayerSaveData::IngestBestStatsJSON(std::string_view json) {
    _playerBestStats = DeserializeObject<Engine::Ref<PlayerBestStatsSaveData>>(json);
}

void PlayerSaveData::IngestLocalSettingsJSON(std::string_view json) {
    _localSettings = DeserializeObject<Engine::Ref<LocalSettingsSaveData>>(json);
}

void PlayerSaveData::IngestResourcesJSON(std::string_view json) {
    // A JSON null leaves the resources absent, for the repairs to replace like any other record.
    const auto wrapper = DeserializeObject<Engine::Ref<ResourcesSaveDataWrapper>>(json);
    _resources = wrapper ? wrapper->CreateResources() : nullptr;
}

void PlayerSaveData::IngestTutorialDataJSON(std::string_view json) {
    _tut = DeserializeObject<Engine::Ref<TutorialSaveData>>(json);
}

void PlayerSaveData::IngestDailyValuesJSON(std::string_view json) {
    _dvs = DeserializeObject<Engine::Ref<DailyValuesSaveData>>(json);
}

// The snapshot has no entry in the table of IngestUserData, so it is read through a direct call.
void PlayerSaveData::IngestSnapshotJSON(std::string_view json) {
    _ssi = DeserializeObject<Engine::Ref<SnapshotSaveData>>(json);
}

// The containers are created before the loops walk them. CreateWhenAbsent covers the container,
// not its entries, so the venues and patrons in it must be present.
void PlayerSaveData::PostDeserialize() {
    CreateWhenAbsent(_venueDataList);
    for (const Engine::Ref<VenueSaveData>& venue : _venueDataList->Items()) {
        venue->OnPostDeserialize();
    }
    CreateWhenAbsent(_patronSaveDict);
    for (const auto& [key, patron] : _patronSaveDict->Items()) {
        patron->OnPostDeserialize();
    }
    // Repairing the player info can also move a country code out of the device's settings, so this
    // step reaches beyond the save data.
    RepairChild(_playerInfo);
    RepairChild(_playerStats);
    RepairChild(_playerBestStats);
    RepairChild(_localSettings);
    RepairChild(_resources);
    RepairChild(_dvs);
    RepairChild(_tut);
    RepairChild(_ssi);
}

} // namespace Quill::FW2::Legacy
