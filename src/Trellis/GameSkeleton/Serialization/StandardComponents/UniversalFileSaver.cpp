#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalFileSaver.h"

#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "Engine/Text/Format.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileKeys.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileSaveUtility.h"
#include "Trellis/IO/Compression/StreamCompressorBehaviour.h"
#include "Trellis/IO/DiskUtility.h"
#include "Trellis/Security/StreamEncryptorBehaviour.h"
#include "Trellis/Security/StreamHashValidatorBehaviour.h"
#include "Trellis/Serialization/StreamSerializerBehaviour.h"

namespace Quill::Trellis {

QUILL_REGISTER(UniversalFileSaver, FileSaver);

void UniversalFileSaver::Describe(TypeBuilder<UniversalFileSaver>& type) {
    type.Field<&UniversalFileSaver::_safetyMechanism>("safetyMechanism")
        .Field<&UniversalFileSaver::_cleanUpTempFiles>("cleanUpTempFiles")
        .Field<&UniversalFileSaver::_tempSuffix>("tempSuffix")
        .Field<&UniversalFileSaver::_serializer>("serializer")
        .Field<&UniversalFileSaver::_compressor>("compressor")
        .Field<&UniversalFileSaver::_encryptor>("encryptor")
        .Field<&UniversalFileSaver::_validator>("validator");
}

SaveFileResult UniversalFileSaver::SaveFileOfType(RecordType type, const std::string& filePath,
                                                  const AnyValue& saveData) {
    _onSavingDelegate.InvokeIfSet({{filePath}, saveData});
    return WriteGuarded(filePath, {type, saveData, CancellationToken()});
}

Task<SaveFileResult> UniversalFileSaver::SaveFileOfTypeAsync(RecordType type, std::string filePath, AnyValue saveData,
                                                             CancellationToken token) {
    if (_onSavingAsyncDelegate) {
        co_await _onSavingAsyncDelegate({{filePath}, saveData});
    }
    co_return WriteGuarded(filePath, {type, saveData, token});
}

DeleteFileResult UniversalFileSaver::DeleteFileOfType(RecordType type, const std::string& filePath) {
    const DeleteFileResult result = Delete(type, filePath);
    _onDeletedDelegate.InvokeIfSet({filePath});
    return result;
}

Task<DeleteFileResult> UniversalFileSaver::DeleteFileOfTypeAsync(RecordType type, std::string filePath,
                                                                 CancellationToken) {
    const DeleteFileResult result = Delete(type, filePath);
    if (_onDeletedAsyncDelegate) {
        co_await _onDeletedAsyncDelegate({filePath});
    }
    co_return result;
}

SaveFileResult UniversalFileSaver::WriteGuarded(const std::string& filePath, const Content& content) const {
    // Nothing could ever take its place, and each try would leave one more file that no load reads.
    if (Files::FolderExists(filePath)) {
        return FolderInTheWay(filePath, content);
    }
    if (!HasSafetyMechanism()) {
        return Write(filePath, content);
    }
    if (_safetyMechanism == SafetyMechanism::TempStream) {
        return WriteThroughTempFile(filePath, content);
    }
    return WriteWithOldFileAside(filePath, content);
}

SaveFileResult UniversalFileSaver::WriteThroughTempFile(const std::string& filePath, const Content& content) const {
    const std::string tempPath = GetTempFilePath(filePath);
    const SaveFileResult result = Write(tempPath, content);
    if (result.Success() && !CopyWithKeys(tempPath, filePath)) {
        // The temporary file stays: it may be the only copy of the new record.
        SaveFileResult failure = FailedCopy(filePath, content);
        failure.Cause = Format("\"{0}\" could not be copied over it", Paths::FileName(tempPath));
        return failure;
    }
    CleanUpTempFile(filePath);
    return result;
}

SaveFileResult UniversalFileSaver::WriteWithOldFileAside(const std::string& filePath, const Content& content) const {
    const std::string tempPath = GetTempFilePath(filePath);
    const bool hasOldFile = DiskUtility::FileExists(filePath);
    if (hasOldFile && !CopyWithKeys(filePath, tempPath)) {
        return FailedCopy(filePath, content);
    }
    const SaveFileResult result = Write(filePath, content);
    if (!result.Success() && hasOldFile && !CopyWithKeys(tempPath, filePath)) {
        // The temporary file stays: it is the only copy of the old record.
        return result;
    }
    CleanUpTempFile(filePath);
    return result;
}

SaveFileResult UniversalFileSaver::Write(const std::string& filePath, const Content& content) const {
    const FileStages stages{_compressor, _encryptor, _validator};
    return FileSaveUtility::SaveObjectOfTypeToFileAsync(filePath, content.type, content.data, _serializer, stages,
                                                        content.token)
        .Result();
}

bool UniversalFileSaver::CopyWithKeys(const std::string& fromPath, const std::string& toPath) const {
    if (!DiskUtility::FileExists(fromPath)) {
        return false;
    }
    try {
        FileKeys::CopyDecryptionKey(fromPath, toPath);
        FileKeys::CopyValidationKey(fromPath, toPath);
    } catch (const Exception&) {
        Log::Exception(std::current_exception(), this);
        return false;
    }
    return DiskUtility::CopyFile(fromPath, toPath);
}

void UniversalFileSaver::CleanUpTempFile(const std::string& filePath) const {
    if (_cleanUpTempFiles) {
        DiskUtility::DeleteFile(GetTempFilePath(filePath));
    }
}

SaveFileResult UniversalFileSaver::FailedCopy(const std::string& filePath, const Content& content) {
    SaveFileResult result;
    result.FilePath = filePath;
    result.SetData(content.data);
    result.SetIOError(content.type, filePath);
    return result;
}

SaveFileResult UniversalFileSaver::FolderInTheWay(const std::string& filePath, const Content& content) {
    SaveFileResult result = FailedCopy(filePath, content);
    result.Cause = Format("\"{0}\" is a folder, so nothing can be saved there", filePath);
    return result;
}

DeleteFileResult UniversalFileSaver::Delete(RecordType type, const std::string& filePath) const {
    DeleteFileResult result;
    result.FilePath = filePath;
    if (!DiskUtility::FileExists(filePath)) {
        result.SetFileNotFoundError(type, filePath);
    } else if (!DiskUtility::DeleteFile(filePath)) {
        result.SetIOError(type, filePath);
    }
    // A save that was left on its way in would otherwise bring the file back, since the loader tries it.
    if (!filePath.empty()) {
        DiskUtility::DeleteFile(GetTempFilePath(filePath));
    }
    return result;
}

} // namespace Quill::Trellis
