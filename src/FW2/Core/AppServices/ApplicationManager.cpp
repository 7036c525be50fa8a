#include "FW2/Core/AppServices/ApplicationManager.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Pattern.h"
#include "Engine/IO/FileJobs.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/KeptAsideFiles.h"
#include "Engine/IO/Paths.h"
#include "Engine/IO/Stream.h"
#include "Engine/IO/UnavailableFiles.h"
#include "Engine/Scene/FrameLoop.h"
#include "FW2/Core/Save/Device/ApplicationGameStateData.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileLoadUtility.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileSaveUtility.h"
#include "Trellis/IO/DiskUtility.h"
#include "Trellis/Serialization/MessagePack/MessagePackBinaryStreamSerializer.h"
#include "Trellis/Utilities/SystemUtility.h"

#include <optional>

namespace Quill::FW2 {

QUILL_REGISTER(ApplicationManager, GameSubsystem<ApplicationManager>);

void ApplicationManager::Describe(TypeBuilder<ApplicationManager>& type) {
    type.Field<&ApplicationManager::_useInstancedPath>("useInstancedPath")
        .Field<&ApplicationManager::_gameStateDataPath>("gameStateDataPath")
        .Field<&ApplicationManager::_instancedGameStateDataPath>("instancedGameStateDataPath")
        .Field<&ApplicationManager::_instancedGameStateDataPathIndexPattern>("instancedGameStateDataPathIndexPattern")
        .Field<&ApplicationManager::_bootableSceneKeys>("bootableSceneKeys")
        .Method<&ApplicationManager::SaveGameStateData>("SaveGameStateData")
        .Method<&ApplicationManager::ClearGameStateData>("ClearGameStateData")
        .Method<&ApplicationManager::DeleteFromDisk>("DeleteFromDisk")
        .Method<&ApplicationManager::DeleteGameStateDataFromDiskAsync>("DeleteGameStateDataFromDiskAsync")
        .Tagged<&ApplicationManager::InitializeApplicationManager>("InitializeApplicationManager",
                                                                   InitializeMethodAttribute);
}

std::string ApplicationManager::GameStateDataPath() const {
    if (!_useInstancedPath) {
        return _gameStateDataPath;
    }
    return Pattern(_instancedGameStateDataPathIndexPattern)
        .Replace(_instancedGameStateDataPath, std::to_string(SystemUtility::InstanceNumber()));
}

void ApplicationManager::SaveGameStateData() {
    if (_gameStateData && _gameStateData->IsDirty()) {
        WriteAndTellOfFailure();
    }
}

Task<> ApplicationManager::WriteAndTellOfFailure() {
    // A file left alone at the start is told of then, and a refusal of that kind is no news.
    const bool isLeftAlone = _isFileUnavailable || Global<UnavailableFiles>().WritesNothing();
    const SaveFileResultOf<ApplicationGameStateData> result = co_await WriteGameStateDataToDiskAsync();
    if (result.Success() || isLeftAlone) {
        _lastWriteFailure.clear();
        co_return;
    }
    // As the stored settings' failure is told: once for each new failure, since each change tries again.
    const std::string cause = result.Cause.empty() ? result.ErrorMessage : result.Cause;
    if (cause != _lastWriteFailure) {
        _lastWriteFailure = cause;
        Log::Error(Format("The application state was not written, so the sound, the music and the language chosen last "
                          "are lost if the game ends before a later change is written. {0}: {1}",
                          result.FilePath, cause));
    }
}

void ApplicationManager::ClearGameStateData() {
    _gameStateData = New<ApplicationGameStateData>();
}

void ApplicationManager::CreateGameStateDataIfNeeded() {
    if (!_gameStateData) {
        ClearGameStateData();
    }
}

Task<LoadFileResultOf<ApplicationGameStateData>> ApplicationManager::LoadGameStateDataFromDiskAsync() const {
    return FileLoadUtility::LoadObjectFromFileAsync<ApplicationGameStateData>(
        {DirectoryType::PersistentData, GameStateDataPath()}, New<MessagePackBinaryStreamSerializer>(),
        {.bound = MaxFileLength});
}

Task<SaveFileResultOf<ApplicationGameStateData>> ApplicationManager::WriteGameStateDataToDiskAsync() const {
    // A save empties its file first, so it goes to one that can be lost.
    const FileLocation file(DirectoryType::PersistentData, GameStateDataPath());
    SaveFileResultOf<ApplicationGameStateData> result;
    result.FilePath = file.Path();
    result.SetData(_gameStateData);
    if (_isFileUnavailable || Global<UnavailableFiles>().WritesNothing()) {
        result.SetIOError();
        result.Cause = _isFileUnavailable ? "it could not be read at the start, and is left as it is"
                                          : "the saved game could not be read at the start, and this sitting keeps "
                                            "nothing";
        co_return result;
    }
    const RecordType type = RecordType::Of<ApplicationGameStateData>();
    try {
        // The bytes are made in this frame, from the state as it stands; the disk's part is one file job, so that the
        // frames go on meanwhile and two writes follow each other whole, each draft copied before the next is begun.
        const Ref<MemoryStream> bytes = New<MemoryStream>();
        New<MessagePackBinaryStreamSerializer>()->SerializeOfType(*bytes, type, AnyValue(_gameStateData));
        const std::string path = file.Path();
        const std::string draft = path + ".tmp";
        co_await RunFileJob<bool>({draft, path}, [draft, path, content = bytes->Contents()] {
            try {
                Files::WriteBytes(draft, content);
                Files::Copy(draft, path);
            } catch (const IOError&) {
                DiskUtility::DeleteFile(draft);
                throw;
            }
            Files::Delete(draft);
            return true;
        });
    } catch (...) {
        FileSaveUtility::Settings().HandleException(static_cast<SaveFileResult&>(result), type);
    }
    // Serializing has made it clean, and the next save must try again.
    if (!result.Success() && _gameStateData) {
        _gameStateData->SetDirty(true);
    }
    co_return result;
}

Task<> ApplicationManager::DeleteGameStateDataFromDiskAsync() const {
    return DiskUtility::DeleteFileAsync({DirectoryType::PersistentData, GameStateDataPath()}).IgnoringErrors();
}

Task<> ApplicationManager::InitializeApplicationManager() {
    // Whatever is wrong with the file comes back as a result without a record, and costs only these settings.
    const LoadFileResultOf<ApplicationGameStateData> loaded = co_await LoadGameStateDataFromDiskAsync();
    _gameStateData = loaded.Data();
    ReportUnreadableState(loaded);
    CreateGameStateDataIfNeeded();

    if (const Handle<GameSceneManager> scenes = GameSceneManager::FindRegisteredInstance()) {
        scenes->GameSceneInstanceLoaded().Resubscribe(this, &ApplicationManager::OnSceneLoaded);
    }
    // Nothing writes the state by itself: a sound or a language chosen since the last write would go with the game.
    Global<FrameLoop>().ShuttingDown().Resubscribe(this, &ApplicationManager::SaveGameStateData);
    SetInitialized();
}

void ApplicationManager::ReportUnreadableState(const LoadFileResult& loaded) {
    if (loaded.Success()) {
        return;
    }
    // A first start has no file, and nothing to say of it; a folder there is no file either, but would fail every
    // save of the state.
    if (loaded.ResultCode == LoadFileResultCode::FileNotFound && !loaded.IsUnavailable()) {
        SetAsideWhatStandsInTheWay(loaded.FilePath);
        return;
    }
    // The file may be whole: a default state written over it would lose the last slot and every setting for good.
    if (loaded.IsUnavailable()) {
        _isFileUnavailable = true;
        Global<UnavailableFiles>().LeaveAlone(loaded.UnavailableFile,
                                              "the game goes on with the default application settings, the first save "
                                              "slot among them, and stores none until it is started again");
        return;
    }
    const std::string reason = loaded.Cause.empty() ? EnumName(loaded.ResultCode) : loaded.Cause;
    Log::Warning(Format("The application state in {0} could not be read ({1}), so its settings start anew; the next "
                        "save replaces the file.",
                        loaded.FilePath, reason));
    SetAsideWhatStandsInTheWay(loaded.FilePath);
}

void ApplicationManager::SetAsideWhatStandsInTheWay(const std::string& path) {
    // A file that does not decode is replaced by the next save; anything else there, a link, a pipe or a folder, would
    // fail that save, or be written through, so it is moved aside and the file made anew. So is anything in place of
    // its folder, a link wherever it leads among them, where every save of the state would fail for good.
    try {
        const std::string folder = Paths::Folder(path);
        const std::optional<EntryKind> folderEntry = Files::EntryAt(folder);
        const bool isFolderInTheWay = folderEntry && *folderEntry != EntryKind::Folder;
        if (!isFolderInTheWay) {
            const std::optional<EntryKind> entry = Files::EntryAt(path);
            if (!entry || *entry == EntryKind::File) {
                return;
            }
        }
        const std::string inTheWay = isFolderInTheWay ? folder : path;
        const std::string kept = Files::SetAside(inTheWay);
        Log::Warning(Format("\"{0}\" stood where the application state goes, and is kept as \"{1}\"; its settings "
                            "start anew.",
                            inTheWay, Paths::FileName(kept)));
        Global<KeptAsideFiles>().Note(inTheWay);
    } catch (const IOError& error) {
        Log::Warning(Format("\"{0}\" stands where the application state goes and cannot be moved aside ({1}).", path,
                            error.what()));
    }
}

void ApplicationManager::OnSceneLoaded(const Handle<GameSceneInstance>& instance) {
    const std::string key = instance->GameSceneTypeKey();
    if (instance->LoadMode() == GameSceneLoadMode::SingleRoot && Contains(_bootableSceneKeys, key)) {
        _gameStateData->SetLastBootSceneKey(key);
        SaveGameStateData();
    }
}

} // namespace Quill::FW2
