#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalFileBackupProvider.h"

#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileKeys.h"
#include "Trellis/IO/DiskUtility.h"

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

// The disk is used inside the call, so the awaitable hooks have nothing to wait for.
Task<> UniversalFileBackupProvider::OnFileSavingAsync(const UniversalFileSaver::OnSaveEventData& event) {
    OnFileSaving(event);
    return CompletedTask();
}

Task<> UniversalFileBackupProvider::OnFileDeletedAsync(const UniversalFileSaver::OnEventData& event) {
    OnFileDeleted(event);
    return CompletedTask();
}

Task<> UniversalFileBackupProvider::OnFileLoadedAsync(const UniversalFileLoader::OnEventData& event) {
    OnFileLoaded(event);
    return CompletedTask();
}

void UniversalFileBackupProvider::OnFileSaving(const UniversalFileSaver::OnSaveEventData& event) {
    BackUp(event.FilePath, GetOverwriteBackupFilePath(event.FilePath), BackupOnOverwrite);
}

void UniversalFileBackupProvider::OnFileLoaded(const UniversalFileLoader::OnEventData& event) {
    BackUp(event.FilePath, GetLoadBackupFilePath(event.FilePath), BackupOnLoad);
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
    if (includeFile && !DiskUtility::CopyFile(filePath, backupPath)) {
        // The older backup is still there, and needs the keys that it has.
        return;
    }
    if (BackupDecryptionKey) {
        FileKeys::CopyDecryptionKey(filePath, backupPath);
    }
    if (BackupValidationKey) {
        FileKeys::CopyValidationKey(filePath, backupPath);
    }
}

} // namespace Quill::Trellis
