#pragma once

#include "Trellis/GameSkeleton/Serialization/SaveDataConstants.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalFileLoader.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalFileSaver.h"

#include <string>
#include <vector>

namespace Quill::Trellis {

/// Keeps two copies beside a save file: as it was before the latest save, and as it was at its latest good load.
///
/// It takes over the hooks of the savers and loaders that it lists, and does nothing in them while it is disabled. A
/// loader reads the copies only if it links back to the provider.
class UniversalFileBackupProvider final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<UniversalFileBackupProvider>& type);

    std::string GetOverwriteBackupFilePath(const std::string& filePath) const;
    std::string GetLoadBackupFilePath(const std::string& filePath) const;
    /// Those of the kinds that are switched on, in the order in which a loader tries them.
    std::vector<std::string> GetBackupFilePaths(const std::string& filePath) const;

    bool BackupOnOverwrite = false;
    bool BackupOnLoad = false;
    /// Without it, a deleted game can come back from its backups.
    bool IncludeBackupsOnDelete = false;
    // Without these two, the backups of a file whose keys are named after its path cannot be read.
    bool BackupDecryptionKey = false;
    bool BackupValidationKey = false;
    std::string BackupOnOvewriteFileSuffix = SaveDataConstants::LAST_SAVE_BACKUP_SUFFIX;
    std::string BackupOnLoadFileSuffix = SaveDataConstants::LAST_LOAD_BACKUP_SUFFIX;

private:
    void OnEnable() override;

    void OnFileSaving(const UniversalFileSaver::OnSaveEventData& event);
    void OnFileDeleted(const UniversalFileSaver::OnEventData& event);
    void OnFileLoaded(const UniversalFileLoader::OnEventData& event);
    Task<> OnFileSavingAsync(const UniversalFileSaver::OnSaveEventData& event);
    Task<> OnFileDeletedAsync(const UniversalFileSaver::OnEventData& event);
    Task<> OnFileLoadedAsync(const UniversalFileLoader::OnEventData& event);
    void BackUp(const std::string& filePath, const std::string& backupPath, bool includeFile) const;
    void CopyKeys(const std::string& filePath, const std::string& backupPath) const;
    Task<> BackUpAsync(std::string filePath, std::string backupPath, bool includeFile);
    Task<> DeleteBackupsAsync(std::string filePath);

    std::vector<Handle<UniversalFileSaver>> _fileSavers;
    std::vector<Handle<UniversalFileLoader>> _fileLoaders;
};

} // namespace Quill::Trellis
