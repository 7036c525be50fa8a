#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Legacy/DailyValuesSaveData.h"
#include "FW2/Legacy/LocalSettingsSaveData.h"
#include "FW2/Legacy/PlayerInfoSaveData.h"
#include "FW2/Legacy/PlayerStatsSaveData.h"
#include "FW2/Legacy/ResourcesSaveData.h"
#include "FW2/Legacy/SnapshotSaveData.h"
#include "FW2/Legacy/VenueSaveData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2::Legacy {

/// The backend's user data: JSON text under each key.
using UserData = Engine::OrderedMap<std::string, std::string>;

/// Turns records into JSON text and back, by their stored field names.
class IPlayerSaveDataSerializer {
public:
    virtual ~IPlayerSaveDataSerializer() = default;

    virtual std::string Serialize(const ValueType& type, const void* value) const = 0;
    /// Fills `value`, which a JSON null leaves absent. Throws `FormatError` for text that does not fit the type.
    virtual void Deserialize(std::string_view json, const ValueType& type, void* value) const = 0;

    template <class T>
    std::string Serialize(const T& value) const {
        return Serialize(ValueTypeOf<T>(), &value);
    }
    template <class T>
    T Deserialize(std::string_view json) const {
        T value{};
        Deserialize(json, ValueTypeOf<T>(), &value);
        return value;
    }
};

struct PlayFabConstants {
    static constexpr std::string_view SAVEFILE_DATETIME_FORMAT = Constants::SAVEFILE_DATETIME_FORMAT;
    /// Tried in this order.
    static constexpr std::string_view SAVEFILE_DATETIME_READER[] = {"MM/dd/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm:ss"};
};

/// The outermost base of the previous version's root: which version wrote the data, and when.
class SaveData : public Record {
public:
    SaveData();
    explicit SaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<SaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<SaveData>(); }

    const std::optional<std::string>& ApplicationVersion() const { return _applicationVersion; }
    void SetApplicationVersion(std::optional<std::string> value) { _applicationVersion = std::move(value); }
    const std::optional<std::string>& DataModelVersion() const { return _dataModelVersion; }
    void SetDataModelVersion(std::optional<std::string> value) { _dataModelVersion = std::move(value); }
    Engine::DateTime DataTimestamp() const { return _dataTimestamp; }
    void SetDataTimestamp(Engine::DateTime value) { _dataTimestamp = value; }
    Engine::DateTime CreatedDate() const { return _createdDate; }
    void SetCreatedDate(Engine::DateTime value) { _createdDate = value; }
    std::string DataTimestampString() const;
    std::string CreatedDateString() const;

    /// Runs the repairs after loading, which the stream's own hook leaves out for the root.
    void SaveDataLoaded() { PostDeserialize(); }

    // The stream's hooks, before and after reading and writing one record.
    virtual void WillDeserialize() { PreDeserialize(); }
    virtual void DidDeserialize() { PostDeserialize(); }
    virtual void WillSerialize() { PreSerialize(); }
    virtual void DidSerialize() { PostSerialize(); }

protected:
    virtual void Init() {}
    virtual void PreDeserialize() {}
    virtual void PostDeserialize() {}
    virtual void PreSerialize() {}
    virtual void PostSerialize() {}

private:
    std::optional<std::string> _applicationVersion;
    std::optional<std::string> _dataModelVersion;
    Engine::DateTime _dataTimestamp;
    Engine::DateTime _createdDate;
};

/// The account a root belongs to on the backend.
class PlayFabData : public SaveData {
public:
    PlayFabData() = default;
    explicit PlayFabData(ZeroedTag zeroed) : SaveData(zeroed) {}

    static void Describe(RecordBuilder<PlayFabData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<PlayFabData>(); }

    const std::optional<std::string>& PlayFabId() const { return _playFabId; }
    void SetPlayFabId(std::optional<std::string> value) { _playFabId = std::move(value); }
    const std::optional<std::string>& FacebookId() const { return _facebookId; }
    void SetFacebookId(std::optional<std::string> value) { _facebookId = std::move(value); }
    const std::optional<std::string>& AppleId() const { return _appleId; }
    void SetAppleId(std::optional<std::string> value) { _appleId = std::move(value); }
    const std::optional<std::string>& GoogleId() const { return _googleId; }
    void SetGoogleId(std::optional<std::string> value) { _googleId = std::move(value); }
    std::uint32_t DataVersion() const { return _dataVersion; }
    void SetDataVersion(std::uint32_t value) { _dataVersion = value; }
    bool IsSynced() const { return _isSynced; }
    void SetIsSynced(bool value) { _isSynced = value; }

    // The root's own repairs run at the end of taking in the user data, not after the stream.
    void DidDeserialize() override {}
    void WillSerialize() override {}
    void DidSerialize() override {}

    Engine::DateTime GetSaveDataTimestamp() const { return DataTimestamp(); }
    std::string GetSaveDataTimestampString() const { return DataTimestampString(); }
    const std::optional<std::string>& GetApplicationVersion() const { return ApplicationVersion(); }
    const std::optional<std::string>& GetDataModelVersion() const { return DataModelVersion(); }
    std::uint32_t GetDataVersion() const { return _dataVersion; }
    /// Only "Metadata".
    virtual UserData GetUserData(bool dirtyFilesOnly);
    virtual void CleanData() {}
    virtual UserData GetHashableUserData() { return {}; }
    /// Reads "Metadata": throws `FormatError` when it is no JSON object.
    virtual void IngestUserData(const UserData& userData);
    virtual bool Equals(const UserData&) const { return false; }

private:
    std::optional<std::string> _playFabId;
    std::optional<std::string> _facebookId;
    std::optional<std::string> _appleId;
    std::optional<std::string> _googleId;
    std::uint32_t _dataVersion = 0;
    bool _isSynced = false;
};

/// The previous version's whole player: venues, patrons, player info, statistics, settings, resources, daily values,
/// snapshot and tutorial. Built in memory from the old file or the backend's user data, and then only read.
class PlayerSaveData final : public PlayFabData {
public:
    PlayerSaveData();
    explicit PlayerSaveData(ZeroedTag zeroed) : PlayFabData(zeroed) {}

    static void Describe(RecordBuilder<PlayerSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<PlayerSaveData>(); }

    using PatronMap = DictionaryRef<std::string, Engine::Ref<PatronSaveData>>;

    const ListRef<Engine::Ref<VenueSaveData>>& VenueDataList() const { return _venueDataList; }
    void SetVenueDataList(ListRef<Engine::Ref<VenueSaveData>> value) { _venueDataList = std::move(value); }
    const PatronMap& PatronSaveList() const { return _patronSaveDict; }
    void SetPatronSaveList(PatronMap value) { _patronSaveDict = std::move(value); }
    const Engine::Ref<PlayerInfoSaveData>& PlayerInfo() const { return _playerInfo; }
    void SetPlayerInfo(Engine::Ref<PlayerInfoSaveData> value) { _playerInfo = std::move(value); }
    const Engine::Ref<PlayerStatsSaveData>& PlayerStats() const { return _playerStats; }
    void SetPlayerStats(Engine::Ref<PlayerStatsSaveData> value) { _playerStats = std::move(value); }
    const Engine::Ref<PlayerBestStatsSaveData>& PlayerBestStats() const { return _playerBestStats; }
    void SetPlayerBestStats(Engine::Ref<PlayerBestStatsSaveData> value) { _playerBestStats = std::move(value); }
    const Engine::Ref<LocalSettingsSaveData>& LocalSettings() const { return _localSettings; }
    void SetLocalSettings(Engine::Ref<LocalSettingsSaveData> value) { _localSettings = std::move(value); }
    const Engine::Ref<ResourcesSaveData>& Resources() const { return _resources; }
    void SetResources(Engine::Ref<ResourcesSaveData> value) { _resources = std::move(value); }
    const Engine::Ref<DailyValuesSaveData>& DailyValues() const { return _dvs; }
    void SetDailyValues(Engine::Ref<DailyValuesSaveData> value) { _dvs = std::move(value); }
    const Engine::Ref<SnapshotSaveData>& SnapShot() const { return _ssi; }
    void SetSnapShot(Engine::Ref<SnapshotSaveData> value) { _ssi = std::move(value); }
    const Engine::Ref<TutorialSaveData>& PlayerTutorialData() const { return _tut; }
    void SetPlayerTutorialData(Engine::Ref<TutorialSaveData> value) { _tut = std::move(value); }
    const Engine::Ref<DailyQuestSaveData>& DailyQuest() const { return _dvs->DailyQuest(); }
    void SetDailyQuest(Engine::Ref<DailyQuestSaveData> value) { _dvs->SetDailyQuest(std::move(value)); }

    /// Set for roots made for the backend's user data; a root read from the file has none.
    const IPlayerSaveDataSerializer* Serializer() const { return _serializer; }
    void SetSerializer(const IPlayerSaveDataSerializer* serializer) { _serializer = serializer; }

    bool TryGetPatronSaveDataForSaveKey(const std::string& saveKey, Engine::Ref<PatronSaveData>& patron) const;
    /// In map order.
    std::vector<Engine::Ref<PatronSaveData>> GetUnlockedPatrons() const;
    std::vector<Engine::Ref<PatronSaveData>> GetUnlockedPatronsAndPatronsWithSkins() const;
    std::vector<std::int32_t> GetUnlockedSpecialAvatars() const;
    std::vector<std::int32_t> GetUnlockedPatronAvatars() const;

    /// Both throw `InvalidOperationError` "Serializer has not been configured." without a serializer.
    template <class T>
    std::string SerializeObject(const T& value) const {
        return RequireSerializer().Serialize(value);
    }
    template <class T>
    T DeserializeObject(std::string_view json) const {
        return RequireSerializer().template Deserialize<T>(json);
    }

    std::string GetVenueDataJSON() const { return SerializeObject(_venueDataList); }
    std::string GetPatronDataJSON() const { return SerializeObject(_patronSaveDict); }
    std::string GetPlayerInfoJSON() const { return SerializeObject(_playerInfo); }
    std::string GetStatsJSON() const { return SerializeObject(_playerStats); }
    std::string GetBestStatsJSON() const { return SerializeObject(_playerBestStats); }
    std::string GetLocalSettingsJSON() const { return SerializeObject(_localSettings); }
    std::string GetDailyValuesJSON() const { return SerializeObject(_dvs); }
    std::string GetTutorialDataJSON() const { return SerializeObject(_tut); }
    std::string GetSnapshotJSON() const { return SerializeObject(_ssi); }
    std::string GetResourcesJSON() const;

    /// "Venues", "Patrons", "PlayerInfo", "Stats", "Resources", "DailyValues", "Tutorial".
    UserData GetUserData(bool dirtyFilesOnly) override;
    /// With "BestStats" and "LocalSettings" as well.
    UserData GetFullUserData(bool dirtyFilesOnly);
    /// Reads "Metadata" and each record key there is, then repairs the whole tree. A record that fails to read
    /// stops it, with what was read before kept and no repairs run.
    void IngestUserData(const UserData& userData) override;

    void IngestVenuesJSON(std::string_view json);
    void IngestPatronsJSON(std::string_view json);
    void IngestPlayerInfoJSON(std::string_view json);
    void IngestStatsJSON(std::string_view json);
    void IngestBestStatsJSON(std::string_view json);
    void IngestLocalSettingsJSON(std::string_view json);
    void IngestResourcesJSON(std::string_view json);
    void IngestTutorialDataJSON(std::string_view json);
    void IngestDailyValuesJSON(std::string_view json);
    void IngestSnapshotJSON(std::string_view json);

    /// Creates what is absent and runs each child's repairs. Throws for an absent venue or patron entry.
    void PostDeserialize() override;

private:
    const IPlayerSaveDataSerializer& RequireSerializer() const;

    ListRef<Engine::Ref<VenueSaveData>> _venueDataList;
    PatronMap _patronSaveDict;
    Engine::Ref<PlayerInfoSaveData> _playerInfo;
    Engine::Ref<PlayerStatsSaveData> _playerStats;
    Engine::Ref<PlayerBestStatsSaveData> _playerBestStats;
    Engine::Ref<LocalSettingsSaveData> _localSettings;
    Engine::Ref<ResourcesSaveData> _resources;
    Engine::Ref<DailyValuesSaveData> _dvs;
    Engine::Ref<SnapshotSaveData> _ssi;
    Engine::Ref<TutorialSaveData> _tut;
    const IPlayerSaveDataSerializer* _serializer = nullptr;
};

} // namespace Quill::FW2::Legacy
