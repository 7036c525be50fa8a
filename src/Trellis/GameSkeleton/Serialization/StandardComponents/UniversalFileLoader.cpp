#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalFileLoader.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "Trellis/GameSkeleton/Serialization/ManagedData.h"
#include "Trellis/GameSkeleton/Serialization/SaveDataConstants.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/DamagedFiles.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileLoadUtility.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalFileBackupProvider.h"
#include "Trellis/IO/Compression/StreamCompressorBehaviour.h"
#include "Trellis/Security/StreamEncryptorBehaviour.h"
#include "Trellis/Security/StreamHashValidatorBehaviour.h"
#include "Trellis/Serialization/StreamSerializerBehaviour.h"

#include <optional>
#include <set>
#include <utility>

namespace Quill::Trellis {

namespace {

/// When the record that a file held was written, as it says itself; none for a record that does not keep it.
std::optional<DateTime> WrittenAt(const LoadFileResult& result) {
    Ref<ISerializationTimestampedUTC> data;
    if (result.Data().TryGet(data)) {
        return data->LastSerializedUTC();
    }
    Ref<IManagedMeta> summary;
    if (result.Data().TryGet(summary)) {
        return summary->GetSaveDataModifiedUTC();
    }
    return std::nullopt;
}

bool WrittenLater(const LoadFileResult& candidate, const LoadFileResult& other) {
    const std::optional<DateTime> candidateTime = WrittenAt(candidate);
    const std::optional<DateTime> otherTime = WrittenAt(other);
    return candidateTime && otherTime && *candidateTime > *otherTime;
}

/// The stand-ins said since the application started. A slot is read more than once a start, and each read would
/// otherwise say the same again.
struct ReportedStandIns {
    std::set<std::pair<std::string, std::string>> reported;
};

} // namespace

QUILL_REGISTER(UniversalFileLoader, FileLoader);

void UniversalFileLoader::Describe(TypeBuilder<UniversalFileLoader>& type) {
    type.Field<&UniversalFileLoader::_deserializer>("deserializer")
        .Field<&UniversalFileLoader::_decompressor>("decompressor")
        .Field<&UniversalFileLoader::_decryptor>("decryptor")
        .Field<&UniversalFileLoader::_validator>("validator")
        .Field<&UniversalFileLoader::_backupProvider>("backupProvider")
        .Field<&UniversalFileLoader::_maxFileLength>("maxFileLength");
}

LoadFileResult UniversalFileLoader::LoadFileOfType(RecordType type, const std::string& filePath, KeyFileSide keySide) {
    const LoadFileResult result = Read(type, filePath, keySide);
    if (result.IsUnavailable()) {
        return result;
    }
    if (!result.Success()) {
        const FileRead read = [this, type, keySide](std::string path) {
            return CompletedTask(Read(type, path, keySide));
        };
        return ReadStandIns(filePath, result, read).Result();
    }
    _onLoadedDelegate.InvokeIfSet({filePath});
    return result;
}

Task<LoadFileResult> UniversalFileLoader::LoadFileOfTypeAsync(RecordType type, std::string filePath,
                                                              CancellationToken token, KeyFileSide keySide) {
    // The stand-ins were sealed with the same keys, and are read with the same side.
    const FileRead read = [this, type, token, keySide](std::string path) {
        return ReadAsync(type, path, token, keySide);
    };
    const LoadFileResult result = co_await read(filePath);
    if (result.IsUnavailable()) {
        co_return result;
    }
    if (!result.Success()) {
        co_return co_await ReadStandIns(filePath, result, read);
    }
    if (_onLoadedAsyncDelegate) {
        co_await _onLoadedAsyncDelegate({filePath});
    }
    co_return result;
}

LoadFileResult UniversalFileLoader::Read(RecordType type, const std::string& filePath, KeyFileSide keySide) const {
    const FileStages stages{_decompressor, _decryptor, _validator, _maxFileLength, keySide};
    return FileLoadUtility::LoadObjectOfTypeFromFile(filePath, type, _deserializer, stages);
}

Task<LoadFileResult> UniversalFileLoader::ReadAsync(RecordType type, const std::string& filePath,
                                                    const CancellationToken& token, KeyFileSide keySide) const {
    const FileStages stages{_decompressor, _decryptor, _validator, _maxFileLength, keySide};
    return FileLoadUtility::LoadObjectOfTypeFromFileAsync(filePath, type, _deserializer, stages, token);
}

std::vector<std::string> UniversalFileLoader::GetStandInFilePaths(const std::string& filePath) const {
    // A missing file is passed on as "", whose copies would be looked for in the working directory.
    if (filePath.empty()) {
        return {};
    }
    std::vector<std::string> paths{filePath + SaveDataConstants::TEMP_FILE_SUFFIX};
    if (_backupProvider) {
        const std::vector<std::string> backups = _backupProvider->GetBackupFilePaths(filePath);
        paths.insert(paths.end(), backups.begin(), backups.end());
    }
    return paths;
}

Task<LoadFileResult> UniversalFileLoader::ReadStandIns(std::string filePath, LoadFileResult failure, FileRead read) {
    LoadFileResult result = failure;
    std::optional<LoadFileResult> newest;
    std::string newestPath;
    std::optional<LoadFileResult> unavailable;
    for (const std::string& standInPath : GetStandInFilePaths(filePath)) {
        // The read looks whether the copy is there itself, so that a look that the system fails is a copy not read now.
        LoadFileResult standIn = co_await read(standInPath);
        if (standIn.ResultCode == LoadFileResultCode::FileNotFound) {
            continue;
        }
        if (standIn.IsUnavailable()) {
            unavailable = std::move(standIn);
            continue;
        }
        if (standIn.Success()) {
            // The load backup is older than the overwrite backup after a second save in one sitting, so the order of
            // the copies decides only between copies written at the same moment.
            if (!newest || WrittenLater(standIn, *newest)) {
                newest = std::move(standIn);
                newestPath = standInPath;
            }
            continue;
        }
        // A save cut off on its way in is no sign of damage to the file it was to replace: a new player killed
        // during the first save has only that, and starts afresh as if nothing were there.
        if (!newest && !standInPath.ends_with(SaveDataConstants::TEMP_FILE_SUFFIX)) {
            result = std::move(standIn);
        }
    }
    if (unavailable) {
        co_return std::move(*unavailable);
    }
    if (!newest) {
        co_return result;
    }
    ReportStandIn(filePath, failure, newestPath);
    co_return std::move(*newest);
}

void UniversalFileLoader::ReportStandIn(const std::string& filePath, const LoadFileResult& failure,
                                        const std::string& standInPath) {
    const bool isNews = Global<ReportedStandIns>().reported.emplace(filePath, standInPath).second;
    const std::string standIn = Paths::FileName(standInPath);
    if (failure.ResultCode == LoadFileResultCode::FileNotFound) {
        // A folder at the file's name would refuse every save of the file: it is kept aside, as a file that does not
        // read is, so that the next save writes the file again.
        if (Files::FolderExists(filePath)) {
            if (const std::optional<std::string> keptPath = DamagedFiles::KeepFolderAside(filePath)) {
                Log::Warning(
                    Format("\"{0}\" is a folder, so \"{1}\" was loaded in its place, and the folder is kept as "
                           "\"{2}\".",
                           filePath, standIn, Paths::FileName(*keptPath)));
                return;
            }
        }
        if (isNews) {
            const char* state = Files::FolderExists(filePath) ? "is a folder" : "is missing";
            Log::Warning(Format("\"{0}\" {1}, so \"{2}\" was loaded in its place.", filePath, state, standIn));
        }
        return;
    }
    const std::string reason = failure.Cause.empty() ? EnumName(failure.ResultCode) : failure.Cause;
    const std::optional<std::string> keptPath = DamagedFiles::SetAside(filePath);
    if (!keptPath) {
        if (isNews) {
            Log::Warning(Format("\"{0}\" could not be read ({1}), so \"{2}\" was loaded in its place.", filePath,
                                reason, standIn));
        }
        return;
    }
    // Each file that is moved aside is told of, since it is new damage.
    Log::Warning(Format("\"{0}\" could not be read ({1}), so \"{2}\" was loaded in its place, and the damaged file "
                        "is kept as \"{3}\".",
                        filePath, reason, standIn, Paths::FileName(*keptPath)));
}

} // namespace Quill::Trellis
