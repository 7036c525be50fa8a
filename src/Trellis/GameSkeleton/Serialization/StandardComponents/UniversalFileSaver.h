#pragma once

#include "Trellis/GameSkeleton/Serialization/FileSaver.h"
#include "Trellis/GameSkeleton/Serialization/SaveDataConstants.h"
#include "Trellis/IO/DirectoryType.h"

#include <optional>
#include <string>

namespace Quill::Trellis {

struct FileStages;
class StreamCompressorBehaviour;
class StreamEncryptorBehaviour;
class StreamHashValidatorBehaviour;
class StreamSerializerBehaviour;

/// Saves through the stages that scene data gives it, and guards the old file against a failed write.
///
/// Where a file's keys are named after its path, they are copied before the file that they open: whatever fails
/// between the two, the temporary file and its own keys still hold the record that was being copied, and the loader
/// tries it.
///
/// The awaitable forms copy, write and delete on the worker thread while the frames go on, one step after another; the
/// game finishes them before it quits, so quitting cannot catch a save halfway.
class UniversalFileSaver : public FileSaver {
public:
    enum class SafetyMechanism {
        None,
        TempStream, ///< Writes a temporary file, and copies it over the real one once it is whole.
        TempBackup, ///< Copies the real file aside, and back again if the write fails.
    };

    struct OnEventData {
        std::string FilePath;
    };

    struct OnSaveEventData : OnEventData {
        AnyValue SaveData;
    };

    static void Describe(TypeBuilder<UniversalFileSaver>& type);

    SaveFileResult SaveFileOfType(RecordType type, const std::string& filePath, const AnyValue& saveData) override;
    Task<SaveFileResult> SaveFileOfTypeAsync(RecordType type, std::string filePath, AnyValue saveData,
                                             CancellationToken token = {}) override;
    DeleteFileResult DeleteFileOfType(RecordType type, const std::string& filePath) override;
    Task<DeleteFileResult> DeleteFileOfTypeAsync(RecordType type, std::string filePath,
                                                 CancellationToken token = {}) override;

    std::string GetTempFilePath(const std::string& filePath) const { return filePath + _tempSuffix; }

    // One hook each: before any file is touched, and after a delete however it went. An operation runs only the hook
    // of its own form.
    void SetOnSavingDelegate(Action<OnSaveEventData> hook) { _onSavingDelegate = hook; }
    void SetOnSavingAsyncDelegate(Function<Task<>(OnSaveEventData)> hook) { _onSavingAsyncDelegate = hook; }
    void SetOnDeletedDelegate(Action<OnEventData> hook) { _onDeletedDelegate = hook; }
    void SetOnDeletedAsyncDelegate(Function<Task<>(OnEventData)> hook) { _onDeletedAsyncDelegate = hook; }

private:
    /// What is to be saved.
    struct Content {
        RecordType type;
        AnyValue data;
        CancellationToken token;
    };

    bool HasSafetyMechanism() const { return _safetyMechanism != SafetyMechanism::None; }

    SaveFileResult WriteGuarded(const std::string& filePath, const Content& content) const;
    SaveFileResult WriteThroughTempFile(const std::string& filePath, const Content& content) const;
    SaveFileResult WriteWithOldFileAside(const std::string& filePath, const Content& content) const;
    SaveFileResult Write(const FileLocation& file, const Content& content) const;
    bool CopyWithKeys(const std::string& fromPath, const std::string& toPath) const;
    bool CopyKeys(const std::string& fromPath, const std::string& toPath) const;
    void CleanUpTempFile(const std::string& filePath) const;

    Task<SaveFileResult> WriteGuardedAsync(std::string filePath, Content content);
    Task<SaveFileResult> WriteThroughTempFileAsync(std::string filePath, Content content);
    Task<SaveFileResult> WriteWithOldFileAsideAsync(std::string filePath, Content content);
    Task<SaveFileResult> WriteAsync(FileLocation file, Content content);
    Task<bool> CopyWithKeysAsync(std::string fromPath, std::string toPath);
    /// Nothing once the temporary file stands in the file's place; otherwise why not, in the disk's words if it gave
    /// any.
    Task<std::optional<std::string>> ReplaceWithTempFileAsync(std::string filePath);
    Task<> CleanUpTempFileAsync(std::string filePath);
    Task<DeleteFileResult> DeleteAsync(RecordType type, std::string filePath);
    FileStages Stages() const;

    static SaveFileResult FailedCopy(const std::string& filePath, const Content& content);
    /// Inside a catch block: what a step of the save threw, a look at a file included, as the save's result.
    static SaveFileResult FailedStep(const std::string& filePath, const Content& content);
    /// Whether the file to delete is there; none where the look failed, which `result` then says.
    static std::optional<bool> IsThere(DeleteFileResult& result, RecordType type);
    /// Keeps aside a folder that stands at the file's name; false when one is still there.
    static bool IsTheWayClear(const std::string& filePath);
    /// The same with the look in a file job; a folder that stands there is kept aside as `IsTheWayClear` keeps it.
    static Task<bool> IsTheWayClearAsync(std::string filePath);
    static SaveFileResult FolderInTheWay(const std::string& filePath, const Content& content);
    DeleteFileResult Delete(RecordType type, const std::string& filePath) const;

    SafetyMechanism _safetyMechanism = SafetyMechanism::None;
    bool _cleanUpTempFiles = true;
    std::string _tempSuffix = SaveDataConstants::TEMP_FILE_SUFFIX;
    Handle<StreamSerializerBehaviour> _serializer;
    Handle<StreamCompressorBehaviour> _compressor;
    Handle<StreamEncryptorBehaviour> _encryptor;
    Handle<StreamHashValidatorBehaviour> _validator;

    Action<OnSaveEventData> _onSavingDelegate;
    Function<Task<>(OnSaveEventData)> _onSavingAsyncDelegate;
    Action<OnEventData> _onDeletedDelegate;
    Function<Task<>(OnEventData)> _onDeletedAsyncDelegate;
};
QUILL_ENUM(UniversalFileSaver::SafetyMechanism, None, TempStream, TempBackup);

} // namespace Quill::Trellis
