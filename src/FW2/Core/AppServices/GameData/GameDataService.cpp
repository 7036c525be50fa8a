/*
 * Starts with the bundled configuration, lets the selector weigh it against the copy on disk, and
 * from then on answers with the winner. The stored copy passes through JSON, MessagePack and the
 * stages for encryption and hashing, in both directions. An overwrite changes the active
 * configuration first and writes the file afterwards. Loading and writing each raise their event
 * only after they have succeeded.
 */
#include "FW2/Core/AppServices/GameData/GameDataService.h"

#include "Engine/Reflection/Serialization.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileLoadUtility.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileSaveUtility.h"
#include "Trellis/IO/DiskUtility.h"
#include "Trellis/Security/AESStreamEncryptor.h"
#include "Trellis/Security/HMACStreamHashValidator.h"
#include "Trellis/Serialization/MessagePack/MessagePackBinaryStreamSerializer.h"

namespace Quill::FW2 {

namespace {

/// The content's whole configuration is under a megabyte; a longer file is damage, refused unread.
constexpr std::int64_t MaxStoredConfigLength = 16 << 20;

// Reading and writing both take their stages from here, because a file written with one set could
// not be read back with another. The bound of 16 << 20 is 16,777,216 bytes.
FileStages StoredConfigStages() {
    return {.encryptor = New<AESStreamEncryptor>(),
            .validator = New<HMACStreamHashValidator>(),
            .bound = MaxStoredConfigLength};
}

/// Empty for a copy that this build cannot read, such as one that links to content it no longer has.
Ref<IGameConfig> ReadStoredConfig(const Json& written) {
    try {
        return ReadJson<Ref<IGameConfig>>(written);
    } catch (const FormatError&) {
        // Only a `FormatError` becomes an empty answer; any other exception goes on to the caller.
        return nullptr;
    }
}

} // namespace

QUILL_REGISTER(GameDataService, GameService<GameDataService, GameDataController>);

void GameDataService::Describe(TypeBuilder<GameDataService>& type) {
    type.Field<&GameDataService::_bundledGameConfig>("bundledGameConfig")
        .Field<&GameDataService::_gameConfigDataPath>("gameConfigDataPath")
        .Field<&GameDataService::_gameConfigSelector>("gameConfigSelector")
        .Field<&GameDataService::_gameConfigApprover>("gameConfigApprover")
        .Field<&GameDataService::_onGameConfigLoaded>("onGameConfigLoaded")
        .Field<&GameDataService::_onGameConfigOverwritten>("onGameConfigOverwritten")
        .Method<&GameDataService::DeleteGameConfigDataFromDiskAsync>("DeleteGameConfigDataFromDiskAsync")
        .Tagged<&GameDataService::InitializeService>("InitializeService", InitializeMethodAttribute);
}

bool GameDataService::RegisterWithGameServiceManager() {
    if (!GameService::RegisterWithGameServiceManager()) {
        return false;
    }
    // Comes after the base has accepted the registration, so that a service it turns down does not
    // become the holder.
    CurrentGameConfig::SetHolder(this);
    return true;
}

bool GameDataService::UnregisterWithGameServiceManager(bool destroy) {
    CurrentGameConfig::ReleaseHolder(*this);
    return GameService::UnregisterWithGameServiceManager(destroy);
}

const Ref<IGameConfig>& GameDataService::GameConfig() const {
    if (!IsInitialized()) {
        throw InvalidOperationError("Tried to retrieve GameConfig before GameDataService was initialized.");
    }
    return _gameConfig;
}

Task<bool> GameDataService::OverwriteGameConfigAsync(Ref<IGameConfig> gameConfig) {
    if (!gameConfig || (_gameConfigApprover && !_gameConfigApprover->CanOverwriteGameConfig(_gameConfig, gameConfig))) {
        co_return false;
    }
    // Swaps before the write is awaited, so readers get the new configuration while the file is
    // still being written. `GameConfig` returns a reference to this member, so a caller that kept
    // the reference rather than a copy sees the change too.
    _replacedGameConfigs.push_back(std::exchange(_gameConfig, gameConfig));
    co_return (co_await WriteGameConfigDataToDiskAsync()).Success();
}

Task<LoadFileResultOf<IGameConfig>> GameDataService::LoadGameConfigDataFromDiskAsync() {
    const LoadFileResultOf<Json> stored = co_await FileLoadUtility::LoadObjectFromFileAsync<Json>(
        {DirectoryType::PersistentData, _gameConfigDataPath}, New<MessagePackBinaryStreamSerializer>(),
        StoredConfigStages());
    LoadFileResultOf<IGameConfig> result;
    // Carries the outcome of the file access over to the result type of this method. A file that
    // could not be loaded ends the method just below, with no event.
    result.Copy(stored);
    if (!stored.Success()) {
        co_return result;
    }

    const Ref<IGameConfig> gameConfig = ReadStoredConfig(stored.Data());
    if (!gameConfig) {
        // Replaces the success copied above: the file was sound, but its content could not be
        // turned into a configuration. Without this `InitializeService` would offer an empty one
        // to the selector.
        result.SetSerializationError();
        co_return result;
    }
    result.SetData(gameConfig);
    // Tells that a copy was read, not that it is in use: at start-up this comes before the
    // selector has compared it with the bundled one.
    _onGameConfigLoaded.Raise({{.gameConfig = gameConfig}});
    co_return result;
}

Task<SaveFileResultOf<IGameConfig>> GameDataService::WriteGameConfigDataToDiskAsync() {
    SaveFileResultOf<IGameConfig> result;
    // Taken before the wait, since another overwrite may swap `_gameConfig` meanwhile and the
    // event has to carry the configuration that was written.
    result.SetData(_gameConfig);
    result.Copy(co_await FileSaveUtility::SaveObjectToFileAsync<Json>(
        {DirectoryType::PersistentData, _gameConfigDataPath}, WriteJson(_gameConfig),
        New<MessagePackBinaryStreamSerializer>(), StoredConfigStages()));
    if (result.Success()) {
        _onGameConfigOverwritten.Raise({{.gameConfig = result.Data()}});
    }
    co_return result;
}

Task<> GameDataService::DeleteGameConfigDataFromDiskAsync() const {
    return DiskUtility::DeleteFileAsync({DirectoryType::PersistentData, _gameConfigDataPath}).IgnoringErrors();
}

Task<> GameDataService::InitializeService() {
    if (_bundledGameConfig) {
        _gameConfig = _bundledGameConfig->Data();
    }
    if (_gameConfigSelector) {
        const LoadFileResultOf<IGameConfig> stored = co_await LoadGameConfigDataFromDiskAsync();
        if (stored.Success()) {
            // The active one goes first, which matters for equal versions: with
            // `HigherVersionSelector`, bundled 1.4 stays against stored 1.4 and gives way to
            // stored 1.5.
            _gameConfig = _gameConfigSelector->Select({_gameConfig, stored.Data()});
        }
    }
    // Stays last, because `GameConfig` throws until this point and so nobody can pick up the
    // bundled configuration before the choice is made. A failed load also arrives here and leaves
    // the bundled one active.
    SetInitialized();
}

} // namespace Quill::FW2
