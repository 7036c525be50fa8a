#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalFileBackupProvider.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/IO/FileJobs.h"
#include "Engine/IO/UnavailableFiles.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/DamagedFiles.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileKeys.h"
#include "Trellis/IO/DiskUtility.h"
#include "Trellis/IO/SecurePrefs.h"

#include <memory>
#include <vector>

namespace Quill::Trellis {

namespace {

/// An awaitable hook that does nothing once the provider is gone, like the plain ones.
template <class Event>
auto AwaitableWhileAlive(UniversalFileBackupProvider* provider,
                         Task<> (UniversalFileBackupProvider::*hook)(const Event&)) {
    return [target = Handle<UniversalFileBackupProvider>(provider), hook](const Event& event) {
        return target ? (target.Get()->*hook)(event) : CompletedTask();
    };
}

void SayNoCopyIsKept(const std::string& filePath, const IOError& error) {
    Log::Warning(Format("No copy of \"{0}\" is kept this time: {1}", filePath, error.what()));
}

/// A backup is kept where it can be: where the disk fails a step of it, the older backup stays with its keys, the save
/// or load that it follows goes on, and the next one tries again.
template <class Step>
bool TryBackupStep(const std::string& filePath, Step step) {
    try {
        return step();
    } catch (const IOError& error) {
        SayNoCopyIsKept(filePath, error);
        return false;
    }
}

} // namespace

QUILL_REGISTER(UniversalFileBackupProvider, BaseBehaviour);

void UniversalFileBackupProvider::Describe(TypeBuilder<UniversalFileBackupProvider>& type) {
    type.Field<&UniversalFileBackupProvider::BackupOnOverwrite>("backupOnOverwrite")
        .Field<&UniversalFileBackupProvider::BackupOnLoad>("backupOnLoad")
        .Field<&UniversalFileBackupProvider::IncludeBackupsOnDelete>("includeBackupsOnDelete")
        .Field<&UniversalFileBackupProvider::BackupDecryptionKey>("backupDecryptionKey")
        .Field<&UniversalFileBackupProvider::BackupValidationKey>("backupValidationKey")
        .Field<&UniversalFileBackupProvider::BackupOnOvewriteFileSuffix>("backupOnOvewriteFileSuffix")
        .Field<&UniversalFileBackupProvider::BackupOnLoadFileSuffix>("backupOnLoadFileSuffix")
        .Field<&UniversalFileBackupProvider::_fileSavers>("fileSavers")
        .Field<&UniversalFileBackupProvider::_fileLoaders>("fileLoaders");
}

std::string UniversalFileBackupProvider::GetOverwriteBackupFilePath(const std::string& filePath) const {
    return filePath + BackupOnOvewriteFileSuffix;
}

std::string UniversalFileBackupProvider::GetLoadBackupFilePath(const std::string& filePath) const {
    return filePath + BackupOnLoadFileSuffix;
}

std::vector<std::string> UniversalFileBackupProvider::GetBackupFilePaths(const std::string& filePath) const {
    std::vector<std::string> paths;
    // A missing file is passed on as "", whose backups would be looked for in the working directory.
    if (filePath.empty()) {
        return paths;
    }
    if (BackupOnLoad) {
        paths.push_back(GetLoadBackupFilePath(filePath));
    }
    if (BackupOnOverwrite) {
        paths.push_back(GetOverwriteBackupFilePath(filePath));
    }
    return paths;
}

void UniversalFileBackupProvider::OnEnable() {
    const auto onSaving = WhileAlive(this, &UniversalFileBackupProvider::OnFileSaving);
    const auto onDeleted = WhileAlive(this, &UniversalFileBackupProvider::OnFileDeleted);
    const auto onLoaded = WhileAlive(this, &UniversalFileBackupProvider::OnFileLoaded);
    for (const Handle<UniversalFileSaver>& saver : _fileSavers) {
        saver->SetOnSavingDelegate(onSaving);
        saver->SetOnSavingAsyncDelegate(AwaitableWhileAlive(this, &UniversalFileBackupProvider::OnFileSavingAsync));
        saver->SetOnDeletedDelegate(onDeleted);
        saver->SetOnDeletedAsyncDelegate(AwaitableWhileAlive(this, &UniversalFileBackupProvider::OnFileDeletedAsync));
    }
    for (const Handle<UniversalFileLoader>& loader : _fileLoaders) {
        loader->SetOnLoadedDelegate(onLoaded);
        loader->SetOnLoadedAsyncDelegate(AwaitableWhileAlive(this, &UniversalFileBackupProvider::OnFileLoadedAsync));
    }
}

// The awaitable hooks copy and delete on the worker thread, and copy the keys on the main thread once the file is
// there, as the blocking ones do.
Task<> UniversalFileBackupProvider::OnFileSavingAsync(const UniversalFileSaver::OnSaveEventData& event) {
    return BackUpAsync(event.FilePath, GetOverwriteBackupFilePath(event.FilePath), BackupOnOverwrite);
}

Task<> UniversalFileBackupProvider::OnFileDeletedAsync(const UniversalFileSaver::OnEventData& event) {
    return DeleteBackupsAsync(event.FilePath);
}

Task<> UniversalFileBackupProvider::OnFileLoadedAsync(const UniversalFileLoader::OnEventData& event) {
    // A sitting that plays a game it throws away writes nothing, not even a copy of what it read.
    if (Global<UnavailableFiles>().WritesNothing()) {
        return CompletedTask();
    }
    return BackUpAsync(event.FilePath, GetLoadBackupFilePath(event.FilePath), BackupOnLoad);
}

void UniversalFileBackupProvider::OnFileSaving(const UniversalFileSaver::OnSaveEventData& event) {
    BackUp(event.FilePath, GetOverwriteBackupFilePath(event.FilePath), BackupOnOverwrite);
}

void UniversalFileBackupProvider::OnFileLoaded(const UniversalFileLoader::OnEventData& event) {
    if (!Global<UnavailableFiles>().WritesNothing()) {
        BackUp(event.FilePath, GetLoadBackupFilePath(event.FilePath), BackupOnLoad);
    }
}

void UniversalFileBackupProvider::OnFileDeleted(const UniversalFileSaver::OnEventData& event) {
    if (!IsActiveAndEnabled() || !IncludeBackupsOnDelete) {
        return;
    }
    for (const std::string& backupPath : GetBackupFilePaths(event.FilePath)) {
        DiskUtility::DeleteFile(backupPath);
    }
}

void UniversalFileBackupProvider::BackUp(const std::string& filePath, const std::string& backupPath,
                                         bool includeFile) const {
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (includeFile && (!TryBackupStep(filePath, [&] { return DamagedFiles::ClearTheWay(backupPath); }) ||
                        !DiskUtility::CopyFile(filePath, backupPath))) {
        // The older backup is still there, and needs the keys that it has.
        return;
    }
    CopyKeys(filePath, backupPath);
}

void UniversalFileBackupProvider::CopyKeys(const std::string& filePath, const std::string& backupPath) const {
    TryBackupStep(filePath, [&] {
        if (BackupDecryptionKey) {
            FileKeys::CopyDecryptionKey(filePath, backupPath);
        }
        if (BackupValidationKey) {
            FileKeys::CopyValidationKey(filePath, backupPath);
        }
        return true;
    });
}

Task<> UniversalFileBackupProvider::BackUpAsync(std::string filePath, std::string backupPath, bool includeFile) {
    if (!IsActiveAndEnabled()) {
        co_return;
    }
    // The looks in the copy's way and at the keys named after the file are made in a file job, while the frames go on.
    const bool copiesKeys = BackupDecryptionKey || BackupValidationKey;
    const auto keys = std::make_shared<SecurePrefs::KeysReadAhead>(copiesKeys ? FileKeys::KeyNamesAfter(filePath)
                                                                              : std::vector<std::string>());
    bool hasKeysToCopy = false;
    try {
        // Whatever stands in the copy's way and is no file would fail every copy, and leave the backup as it was long
        // ago.
        if (includeFile) {
            if (!co_await DamagedFiles::ClearTheWayAsync(backupPath, [keys] { keys->ReadFiles(); }, keys->Paths())) {
                co_return;
            }
        } else if (copiesKeys) {
            co_await RunFileJob<bool>(keys->Paths(), [keys] {
                keys->ReadFiles();
                return true;
            });
        }
        const auto read = keys->Open();
        hasKeysToCopy = copiesKeys && FileKeys::HasKeyNamedAfter(filePath);
    } catch (const IOError& error) {
        SayNoCopyIsKept(filePath, error);
        co_return;
    }
    if (!hasKeysToCopy) {
        // Nothing is left to do after the copy, and the file jobs run in the order given, so the save or load that
        // comes next need not wait a frame for it: its own jobs come after.
        if (includeFile) {
            static_cast<void>(DiskUtility::CopyFileAsync(filePath, backupPath));
        }
        co_return;
    }
    if (includeFile && !co_await DiskUtility::CopyFileAsync(filePath, backupPath)) {
        co_return;
    }
    // The provider may have been switched off while the copy ran; the copy is made, and its keys belong with it.
    const auto read = keys->Open();
    CopyKeys(filePath, backupPath);
}

Task<> UniversalFileBackupProvider::DeleteBackupsAsync(std::string filePath) {
    if (!IsActiveAndEnabled() || !IncludeBackupsOnDelete) {
        co_return;
    }
    for (const std::string& backupPath : GetBackupFilePaths(filePath)) {
        co_await DiskUtility::DeleteFileAsync(backupPath);
    }
}

} // namespace Quill::Trellis
