/*
 * Turns a save request into a write through the serializer and its stages, with a second file at
 * the real path plus a suffix as an optional guard. A save first moves a folder out of the way,
 * then runs the hook, then writes by the chosen mechanism, and what a step throws comes back as a
 * failed result. The awaitable forms mirror the blocking ones, so a change to the order of steps
 * in one belongs in the other as well. Deletion takes the real file and the temporary one
 * together.
 */
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalFileSaver.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/IO/FileJobs.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/DamagedFiles.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileKeys.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileSaveUtility.h"
#include "Trellis/IO/Compression/StreamCompressorBehaviour.h"
#include "Trellis/IO/DiskUtility.h"
#include "Trellis/IO/SecurePrefs.h"
#include "Trellis/Security/StreamEncryptorBehaviour.h"
#include "Trellis/Security/StreamHashValidatorBehaviour.h"
#include "Trellis/Serialization/StreamSerializerBehaviour.h"

#include <memory>
#include <vector>

namespace Quill::Trellis {

QUILL_REGISTER(UniversalFileSaver, FileSaver);

// The strings are the names by which scene data sets the fields. The four hooks are not among
// them, so they are set from code, through the setters.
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
    // The blocking form has no caller's token to pass on, so the content carries a default one.
    const Content content{type, saveData, CancellationToken()};
    try {
        // Comes before the hook, so that a save which cannot go ahead does not run it.
        if (!IsTheWayClear(filePath)) {
            return FolderInTheWay(filePath, content);
        }
        _onSavingDelegate.InvokeIfSet({{filePath}, saveData});
        return WriteGuarded(filePath, content);
    } catch (...) {
        // Catches what the hook throws as well as what the write throws, so the caller gets a
        // result in either case.
        return FailedStep(filePath, content);
    }
}

// The path and the data are taken by value, since the coroutine uses them after it has been
// suspended, when a caller's references might have ended.
Task<SaveFileResult> UniversalFileSaver::SaveFileOfTypeAsync(RecordType type, std::string filePath, AnyValue saveData,
                                                             CancellationToken token) {
    const Content content{type, saveData, token};
    try {
        // Asked before the hook, whose backup copy reads the file on the worker thread, so that the look comes first.
        if (!co_await IsTheWayClearAsync(filePath)) {
            co_return FolderInTheWay(filePath, content);
        }
        // Awaited to its end before the write starts, so a hook that copies the old file still
        // finds the old record there.
        if (_onSavingAsyncDelegate) {
            co_await _onSavingAsyncDelegate({{filePath}, saveData});
        }
        co_return co_await WriteGuardedAsync(filePath, content);
    } catch (...) {
        co_return FailedStep(filePath, content);
    }
}

// Has no catch of its own, unlike the saves: what the hook throws reaches the caller, after the
// file has been dealt with.
DeleteFileResult UniversalFileSaver::DeleteFileOfType(RecordType type, const std::string& filePath) {
    const DeleteFileResult result = Delete(type, filePath);
    _onDeletedDelegate.InvokeIfSet({filePath});
    return result;
}

// The token is left unnamed because it is not used: a deletion that has begun runs through to the
// removal of the temporary file.
Task<DeleteFileResult> UniversalFileSaver::DeleteFileOfTypeAsync(RecordType type, std::string filePath,
                                                                 CancellationToken) {
    const DeleteFileResult result = co_await DeleteAsync(type, filePath);
    if (_onDeletedAsyncDelegate) {
        co_await _onDeletedAsyncDelegate({filePath});
    }
    co_return result;
}

// Chooses the road by `_safetyMechanism`. The last return serves `TempBackup`, so a new enumerator
// would end up there unless it gets a branch of its own.
SaveFileResult UniversalFileSaver::WriteGuarded(const std::string& filePath, const Content& content) const {
    if (!HasSafetyMechanism()) {
        return Write(filePath, content);
    }
    if (_safetyMechanism == SafetyMechanism::TempStream) {
        return WriteThroughTempFile(filePath, content);
    }
    return WriteWithOldFileAside(filePath, content);
}

// The real file is untouched until the whole record is in the temporary one. With a suffix of
// ".tmp", "slot1.dat" is first written as "slot1.dat.tmp" and then copied over "slot1.dat".
SaveFileResult UniversalFileSaver::WriteThroughTempFile(const std::string& filePath, const Content& content) const {
    const std::string tempPath = GetTempFilePath(filePath);
    const SaveFileResult result = Write(FileLocation::Temporary(tempPath), content);
    // The copy is tried only after a good write. After a failed one, control falls through to the
    // clean-up and the write's own failure is returned.
    if (result.Success() && !CopyWithKeys(tempPath, filePath)) {
        // The temporary file stays: it may be the only copy of the new record.
        SaveFileResult failure = FailedCopy(filePath, content);
        failure.Cause = Format("\"{0}\" could not be copied over it", Paths::FileName(tempPath));
        return failure;
    }
    CleanUpTempFile(filePath);
    return result;
}

// Here the temporary file holds the old record, not the new one. If "slot1.dat" exists and its
// write fails, the copy is put back, and the caller still gets the failure of the write.
SaveFileResult UniversalFileSaver::WriteWithOldFileAside(const std::string& filePath, const Content& content) const {
    const std::string tempPath = GetTempFilePath(filePath);
    const bool hasOldFile = DiskUtility::FileExists(filePath);
    // On a first save there is nothing to put aside and the step is skipped. If an old file cannot
    // be copied, the save ends here, before the real file is written.
    if (hasOldFile && !CopyWithKeys(filePath, tempPath)) {
        return FailedCopy(filePath, content);
    }
    const SaveFileResult result = Write(filePath, content);
    // Read from left to right: the copy back runs only when the write failed and there was an old
    // file, and the early return is taken only when that copy fails too.
    if (!result.Success() && hasOldFile && !CopyWithKeys(tempPath, filePath)) {
        // The temporary file stays: it is the only copy of the old record.
        return result;
    }
    CleanUpTempFile(filePath);
    return result;
}

SaveFileResult UniversalFileSaver::Write(const FileLocation& file, const Content& content) const {
    return FileSaveUtility::SaveObjectOfTypeToFile(file, content.type, content.data, _serializer, Stages());
}

// Each step runs only if the one before it succeeded. A missing source therefore changes no key,
// and a failed key copy leaves the file at `toPath` as it was.
bool UniversalFileSaver::CopyWithKeys(const std::string& fromPath, const std::string& toPath) const {
    return DiskUtility::FileExists(fromPath) && CopyKeys(fromPath, toPath) && DiskUtility::CopyFile(fromPath, toPath);
}

// False means that at least one key was not copied; the decryption key may already be in place
// when the validation key fails. Something thrown that is not an `Exception` goes on to the catch
// of the save.
bool UniversalFileSaver::CopyKeys(const std::string& fromPath, const std::string& toPath) const {
    try {
        FileKeys::CopyDecryptionKey(fromPath, toPath);
        FileKeys::CopyValidationKey(fromPath, toPath);
    } catch (const Exception&) {
        Log::Exception(std::current_exception(), this);
        return false;
    }
    return true;
}

// The outcome of the deletion is not looked at, so a temporary file that stays behind does not
// turn a good save into a failed one.
void UniversalFileSaver::CleanUpTempFile(const std::string& filePath) const {
    if (_cleanUpTempFiles) {
        DiskUtility::DeleteFile(GetTempFilePath(filePath));
    }
}

// Builds a fresh result that still carries the data, with an I/O error and no particular cause.
// Callers that know more fill in `Cause` afterwards.
SaveFileResult UniversalFileSaver::FailedCopy(const std::string& filePath, const Content& content) {
    SaveFileResult result;
    result.FilePath = filePath;
    result.SetData(content.data);
    result.SetIOError(content.type, filePath);
    return result;
}

SaveFileResult UniversalFileSaver::FailedStep(const std::string& filePath, const Content& content) {
    SaveFileResult result;
    result.FilePath = filePath;
    result.SetData(content.data);
    FileSaveUtility::Settings().HandleException(result, content.type);
    return result;
}

// More than a question: a folder at the path is moved as a side effect. True means that no folder
// was there or that it has been moved; false means that moving it gave no new path.
bool UniversalFileSaver::IsTheWayClear(const std::string& filePath) {
    if (!Files::FolderExists(filePath)) {
        return true;
    }
    // Nothing could ever take its place, and each try would leave one more file that no load reads: it is kept aside,
    // as a file that does not read is, and the save goes on.
    const std::optional<std::string> keptPath = DamagedFiles::KeepFolderAside(filePath);
    if (keptPath) {
        Log::Warning(Format("\"{0}\" was a folder, which is kept as \"{1}\", so that the file is saved there.",
                            filePath, Paths::FileName(*keptPath)));
    }
    return keptPath.has_value();
}

// Only the common look goes to a file job. When it finds a folder, the blocking form looks again,
// so one that has gone in the meantime counts as a clear way.
Task<bool> UniversalFileSaver::IsTheWayClearAsync(std::string filePath) {
    if (!co_await RunFileJob<bool>({filePath}, [filePath] { return Files::FolderExists(filePath); })) {
        co_return true;
    }
    co_return IsTheWayClear(filePath);
}

SaveFileResult UniversalFileSaver::FolderInTheWay(const std::string& filePath, const Content& content) {
    SaveFileResult result = FailedCopy(filePath, content);
    result.Cause = Format("\"{0}\" is a folder, so nothing can be saved there", filePath);
    return result;
}

// The awaitable forms take the same steps, each file step on the worker thread and awaited before the next, and the
// keys in between on the main thread, since the key store is the game's: the looks whether a file is there and at the
// keys named after it are made in the job before, which reads those keys ahead.

namespace {

/// Whether the file is there, with the keys named after it read ahead where it is, in one file job.
Task<bool> LookWithKeys(std::string path, std::shared_ptr<SecurePrefs::KeysReadAhead> keys) {
    // The job names the key files as well as the file itself, since it may read them all. It holds
    // its own share of `keys`, which keeps them alive until it ends.
    std::vector<std::string> paths = keys->Paths();
    paths.push_back(path);
    return RunFileJob<bool>(std::move(paths), [path, keys] {
        const bool isThere = DiskUtility::FileExists(path);
        // Without the file the callers stop, so its keys would be read for nothing.
        if (isThere) {
            keys->ReadFiles();
        }
        return isThere;
    });
}

} // namespace

// The parameters are copies, which the coroutine keeps across its awaits. The choice is the same
// as in `WriteGuarded`.
Task<SaveFileResult> UniversalFileSaver::WriteGuardedAsync(std::string filePath, Content content) {
    if (!HasSafetyMechanism()) {
        co_return co_await WriteAsync(filePath, content);
    }
    if (_safetyMechanism == SafetyMechanism::TempStream) {
        co_return co_await WriteThroughTempFileAsync(filePath, content);
    }
    co_return co_await WriteWithOldFileAsideAsync(filePath, content);
}

Task<SaveFileResult> UniversalFileSaver::WriteThroughTempFileAsync(std::string filePath, Content content) {
    const std::string tempPath = GetTempFilePath(filePath);
    const SaveFileResult result = co_await WriteAsync(FileLocation::Temporary(tempPath), content);
    // Only the failed write is cleaned up after here. After a good one, `ReplaceWithTempFileAsync`
    // removes the temporary file in the same job as the copy.
    if (!result.Success()) {
        co_await CleanUpTempFileAsync(filePath);
        co_return result;
    }
    // A value here means failure, even an empty string, which stands for a failure without words
    // from the disk. With "disk full" the cause ends in "could not be copied over it: disk full".
    if (const std::optional<std::string> refusal = co_await ReplaceWithTempFileAsync(filePath)) {
        SaveFileResult failure = FailedCopy(filePath, content);
        failure.Cause = Format("\"{0}\" could not be copied over it", Paths::FileName(tempPath));
        if (!refusal->empty()) {
            failure.Cause += ": " + *refusal;
        }
        co_return failure;
    }
    co_return result;
}

Task<std::optional<std::string>> UniversalFileSaver::ReplaceWithTempFileAsync(std::string filePath) {
    const std::string tempPath = GetTempFilePath(filePath);
    // Shared, because the file job fills it and this coroutine opens it afterwards.
    const auto keys = std::make_shared<SecurePrefs::KeysReadAhead>(FileKeys::KeyNamesAfter(tempPath));
    if (!co_await LookWithKeys(tempPath, keys)) {
        co_return std::string();
    }
    bool hasKeys = false;
    {
        // `read` lives just for this block, around the key copy, and ends before the next await.
        // Widening the block would hold the keys open while other code runs.
        const auto read = keys->Open();
        hasKeys = CopyKeys(tempPath, filePath);
    }
    if (!hasKeys) {
        co_return std::string();
    }
    // One job, a frame sooner: the copy and then the clean-up, which only a good copy allows, since the temporary
    // file may be the only copy of the new record. The disk's own words go into the save's result, since a full disk
    // fails here, after a whole temporary file.
    const bool cleansUp = _cleanUpTempFiles;
    // The lambda takes copies of the paths and of the clean-up switch, so the worker thread reads
    // nothing through `this`.
    co_return co_await RunFileJob<std::optional<std::string>>(
        {tempPath, filePath}, [tempPath, filePath, cleansUp]() -> std::optional<std::string> {
            try {
                Files::Copy(tempPath, filePath);
            } catch (const std::exception& error) {
                return std::string(error.what());
            }
            if (cleansUp) {
                DiskUtility::DeleteFile(tempPath);
            }
            return std::nullopt;
        });
}

Task<SaveFileResult> UniversalFileSaver::WriteWithOldFileAsideAsync(std::string filePath, Content content) {
    const std::string tempPath = GetTempFilePath(filePath);
    const bool hasOldFile =
        co_await RunFileJob<bool>({filePath}, [filePath] { return DiskUtility::FileExists(filePath); });
    if (hasOldFile && !co_await CopyWithKeysAsync(filePath, tempPath)) {
        co_return FailedCopy(filePath, content);
    }
    const SaveFileResult result = co_await WriteAsync(filePath, content);
    // When the copy back fails, the return skips the clean-up, since the temporary file is then
    // the only copy of the old record.
    if (!result.Success() && hasOldFile && !co_await CopyWithKeysAsync(tempPath, filePath)) {
        co_return result;
    }
    co_await CleanUpTempFileAsync(filePath);
    co_return result;
}

// The only step that is given the token. The copies and clean-ups around it do not take one, so a
// cancellation does not reach them.
Task<SaveFileResult> UniversalFileSaver::WriteAsync(FileLocation file, Content content) {
    return FileSaveUtility::SaveObjectOfTypeToFileAsync(file, content.type, content.data, _serializer, Stages(),
                                                        content.token);
}

// Looks at the file and reads its keys in one job, copies the keys here, and copies the file in a
// second job. False at any stage means that `toPath` did not get the whole set.
Task<bool> UniversalFileSaver::CopyWithKeysAsync(std::string fromPath, std::string toPath) {
    const auto keys = std::make_shared<SecurePrefs::KeysReadAhead>(FileKeys::KeyNamesAfter(fromPath));
    if (!co_await LookWithKeys(fromPath, keys)) {
        co_return false;
    }
    bool hasKeys = false;
    {
        const auto read = keys->Open();
        hasKeys = CopyKeys(fromPath, toPath);
    }
    if (!hasKeys) {
        co_return false;
    }
    co_return co_await DiskUtility::CopyFileAsync(fromPath, toPath);
}

Task<> UniversalFileSaver::CleanUpTempFileAsync(std::string filePath) {
    if (_cleanUpTempFiles) {
        co_await DiskUtility::DeleteFileAsync(GetTempFilePath(filePath));
    }
}

Task<DeleteFileResult> UniversalFileSaver::DeleteAsync(RecordType type, std::string filePath) {
    DeleteFileResult result;
    result.FilePath = filePath;
    // Three outcomes: false is a missing file, true goes on to the deletion, and no value means
    // that the look failed and `result` already says so. An empty optional does not equal false,
    // so it passes both branches below.
    const std::optional<bool> exists = IsThere(result, type);
    if (exists == false) {
        result.SetFileNotFoundError(type, filePath);
    } else if (exists && !co_await DiskUtility::DeleteFileAsync(filePath)) {
        result.SetIOError(type, filePath);
    }
    // With an empty path the temporary path would be the bare suffix, which belongs to no save.
    if (!filePath.empty()) {
        co_await DiskUtility::DeleteFileAsync(GetTempFilePath(filePath));
    }
    co_return result;
}

// Built anew at each write from the current handles, so the blocking and the awaitable writes go
// through the same stages.
FileStages UniversalFileSaver::Stages() const {
    return {_compressor, _encryptor, _validator};
}

// Needs `result.FilePath` to be set beforehand, as that is the path it looks at.
std::optional<bool> UniversalFileSaver::IsThere(DeleteFileResult& result, RecordType type) {
    try {
        return DiskUtility::FileExists(result.FilePath);
    } catch (const std::exception& error) {
        // Not gone for all that one can tell: the deletion fails as the disk's other failures do.
        result.SetIOError(type, result.FilePath);
        result.Cause = error.what();
        return std::nullopt;
    }
}

// A missing file is reported as an error, yet the temporary file is still removed, so a deletion
// can have an effect even when it reports that nothing was found.
DeleteFileResult UniversalFileSaver::Delete(RecordType type, const std::string& filePath) const {
    DeleteFileResult result;
    result.FilePath = filePath;
    const std::optional<bool> exists = IsThere(result, type);
    if (exists == false) {
        result.SetFileNotFoundError(type, filePath);
    } else if (exists && !DiskUtility::DeleteFile(filePath)) {
        result.SetIOError(type, filePath);
    }
    // A save that was left on its way in would otherwise bring the file back, since the loader tries it.
    if (!filePath.empty()) {
        DiskUtility::DeleteFile(GetTempFilePath(filePath));
    }
    return result;
}

} // namespace Quill::Trellis
