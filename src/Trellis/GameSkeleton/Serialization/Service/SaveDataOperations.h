#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "Trellis/GameSkeleton/Serialization/SaveDataProcessorRegistry.h"
#include "Trellis/GameSkeleton/Serialization/SaveDataStore.h"
#include "Trellis/GameSkeleton/Serialization/SaveFileSelectors.h"

#include <string>
#include <vector>

namespace Quill::Trellis {

class SaveDataService;

/// Everything that one can ask of the save-data service, which the service and its controllers offer alike.
///
///     co_await saves->SaveDataFileToDiskAsync(record, UniversalSaveFileDescriptor::DescriptorForIndex(slot));
///     co_await saves->LoadDataFileFromDiskAsync<PlayerSaveData>(descriptor);
///     saves->LoadMetaFilesFromDisk({metaType, descriptors});
///
/// An awaitable operation takes its turn on its path (423 if it gets none) and reports in the next frame; on a free
/// path its work, hooks and events all happen inside the call. A blocking one bypasses the queue. A type without a
/// processor gives 401, and for a batch one single 401. Exceptions of processors and hooks are passed on.
class SaveDataOperations : public virtual Object {
public:
    // Loading.

    template <class T = IManagedData>
    Task<LoadFileResultOf<T>> LoadDataFileFromDiskAsync(const SaveFileSource& file = {}, CancellationToken token = {}) {
        return ReportNextFrame<LoadFileResultOf<T>>(Load(DataOf<T>(), file, Queued(token)));
    }

    template <class T = IManagedData>
    LoadFileResultOf<T> LoadDataFileFromDisk(const SaveFileSource& file = {}) {
        return Load(DataOf<T>(), file, Blocking()).Result();
    }

    template <class T = IManagedData>
    Task<std::vector<LoadFileResultOf<T>>> LoadDataFilesFromDiskAsync(const SaveFileSelection& files = {},
                                                                      CancellationToken token = {}) {
        return ReportNextFrame<LoadFileResultOf<T>>(LoadAll(DataOf<T>(), files, Queued(token)));
    }

    template <class T = IManagedData>
    std::vector<LoadFileResultOf<T>> LoadDataFilesFromDisk(const SaveFileSelection& files = {}) {
        return ResultsOf<LoadFileResultOf<T>>(LoadAll(DataOf<T>(), files, Blocking()));
    }

    template <class T = IManagedMeta>
    Task<LoadFileResultOf<T>> LoadMetaFileFromDiskAsync(const SaveFileSource& file = {}, CancellationToken token = {}) {
        return ReportNextFrame<LoadFileResultOf<T>>(Load(MetaOf<T>(), file, Queued(token)));
    }

    template <class T = IManagedMeta>
    LoadFileResultOf<T> LoadMetaFileFromDisk(const SaveFileSource& file = {}) {
        return Load(MetaOf<T>(), file, Blocking()).Result();
    }

    template <class T = IManagedMeta>
    Task<std::vector<LoadFileResultOf<T>>> LoadMetaFilesFromDiskAsync(const SaveFileSelection& files = {},
                                                                      CancellationToken token = {}) {
        return ReportNextFrame<LoadFileResultOf<T>>(LoadAll(MetaOf<T>(), files, Queued(token)));
    }

    template <class T = IManagedMeta>
    std::vector<LoadFileResultOf<T>> LoadMetaFilesFromDisk(const SaveFileSelection& files = {}) {
        return ResultsOf<LoadFileResultOf<T>>(LoadAll(MetaOf<T>(), files, Blocking()));
    }

    // Saving, by the processor of the record's own class. The meta file follows; if only that fails, it is logged.

    template <class T>
    Task<SaveFileResultOf<T>> SaveDataFileToDiskAsync(const Ref<T>& saveData,
                                                      const Ref<ISaveFileDescriptor>& descriptor = {},
                                                      CancellationToken token = {}) {
        return ReportNextFrame<SaveFileResultOf<T>>(Save({saveData, descriptor}, Queued(token)));
    }

    template <class T>
    Task<SaveFileResultOf<T>> SaveDataFileToDiskAsync(const ObjectDescriptorOf<T>& file, CancellationToken token = {}) {
        return ReportNextFrame<SaveFileResultOf<T>>(Save(file, Queued(token)));
    }

    template <class T>
    SaveFileResultOf<T> SaveDataFileToDisk(const Ref<T>& saveData, const Ref<ISaveFileDescriptor>& descriptor = {}) {
        return Save({saveData, descriptor}, Blocking()).Result();
    }

    template <class T>
    SaveFileResultOf<T> SaveDataFileToDisk(const ObjectDescriptorOf<T>& file) {
        return Save(file, Blocking()).Result();
    }

    template <class T>
    Task<std::vector<SaveFileResultOf<T>>> SaveDataFilesToDiskAsync(const std::vector<ObjectDescriptorOf<T>>& files,
                                                                    CancellationToken token = {}) {
        return ReportNextFrame<SaveFileResultOf<T>>(SaveAll({files.begin(), files.end()}, Queued(token)));
    }

    template <class T>
    std::vector<SaveFileResultOf<T>> SaveDataFilesToDisk(const std::vector<ObjectDescriptorOf<T>>& files) {
        return ResultsOf<SaveFileResultOf<T>>(SaveAll({files.begin(), files.end()}, Blocking()));
    }

    // Deleting a data file and its meta file, after the saves of it that were asked for before, and with them what
    // those saves leave beside it. The result is that of the data file.

    template <class T = IManagedData>
    Task<DeleteFileResultOf<T>> DeleteDataFileOnDiskAsync(const SaveFileSelector& file = {},
                                                          CancellationToken token = {}) {
        return ReportNextFrame<DeleteFileResultOf<T>>(Delete(DataOf<T>(), file, Queued(token)));
    }

    template <class T = IManagedData>
    DeleteFileResultOf<T> DeleteDataFileOnDisk(const SaveFileSelector& file) {
        return Delete(DataOf<T>(), file, Blocking()).Result();
    }

    template <class T = IManagedData>
    Task<std::vector<DeleteFileResultOf<T>>> DeleteDataFilesOnDiskAsync(const SaveFileSelection& files,
                                                                        CancellationToken token = {}) {
        return ReportNextFrame<DeleteFileResultOf<T>>(DeleteAll(DataOf<T>(), files, Queued(token)));
    }

    template <class T = IManagedData>
    std::vector<DeleteFileResultOf<T>> DeleteDataFilesOnDisk(const SaveFileSelection& files) {
        return ResultsOf<DeleteFileResultOf<T>>(DeleteAll(DataOf<T>(), files, Blocking()));
    }

    // What is on disk; nothing is read. A descriptor whose file is missing gives "".

    template <class T = IManagedData>
    std::string GetDataFileOnDisk(const SaveFileSelector& file) const {
        return FileOnDisk(DataOf<T>(), file);
    }

    template <class T = IManagedData>
    std::vector<std::string> GetDataFilesOnDisk(const SaveFileSelection& files = {}) const {
        return FilesOnDisk(DataOf<T>(), files);
    }

    template <class T = IManagedData>
    bool HasLoadableDataFileOnDisk(const SaveFileSelector& file) const {
        return !GetDataFileOnDisk<T>(file).empty();
    }

    template <class T = IManagedData>
    bool HasLoadableDataFileOnDisk(const Ref<ISaveFileFilter>& filter, RecordType type = {}) const {
        return !GetDataFilesOnDisk<T>({type, filter}).empty();
    }

    template <class T = IManagedData>
    DescribeFileResult DescribeDataFile(const std::string& filePath, RecordType type = {}) const {
        return DescribeFile(DataOf<T>().Or(type), filePath);
    }

    template <class T = IManagedMeta>
    std::string GetMetaFileOnDisk(const SaveFileSelector& file) const {
        return FileOnDisk(MetaOf<T>(), file);
    }

    template <class T = IManagedMeta>
    std::vector<std::string> GetMetaFilesOnDisk(const SaveFileSelection& files = {}) const {
        return FilesOnDisk(MetaOf<T>(), files);
    }

    template <class T = IManagedMeta>
    bool HasLoadableMetaFileOnDisk(const SaveFileSelector& file) const {
        return !GetMetaFileOnDisk<T>(file).empty();
    }

    template <class T = IManagedMeta>
    bool HasLoadableMetaFileOnDisk(const Ref<ISaveFileFilter>& filter, RecordType type = {}) const {
        return !GetMetaFilesOnDisk<T>({type, filter}).empty();
    }

    template <class T = IManagedMeta>
    DescribeFileResult DescribeMetaFile(const std::string& filePath, RecordType type = {}) const {
        return DescribeFile(MetaOf<T>().Or(type), filePath);
    }

    // The processors.

    void RegisterSaveDataProcessor(const Handle<SaveDataProcessor>& processor) { Registry().Register(processor); }
    void DeregisterSaveDataProcessor(const Handle<SaveDataProcessor>& processor);
    /// It takes a meta type too.
    void DeregisterSaveDataProcessorForDataType(RecordType type) { Registry().Deregister(type); }
    template <class T>
    void DeregisterSaveDataProcessorForDataType() {
        DeregisterSaveDataProcessorForDataType(RecordType::Of<T>());
    }

    bool TryGetProcessorForDataType(RecordType type, Handle<ISaveDataProcessor>& processor) const;
    template <class T>
    bool TryGetProcessorForDataType(Handle<ISaveDataProcessor>& processor) const {
        return TryGetProcessorForDataType(RecordType::Of<T>(), processor);
    }

    bool CanProcessDataType(RecordType type) const;
    template <class T>
    bool CanProcessDataType() const {
        return CanProcessDataType(RecordType::Of<T>());
    }

    /// Goes by `T`, not by the record's own class.
    template <class T>
    bool CanProcessSaveData(const Ref<T>& /*saveData*/) const {
        return CanProcessDataType<T>();
    }

    bool TryGetProcessorForMetaType(RecordType type, Handle<ISaveDataProcessor>& processor) const;
    template <class T>
    bool TryGetProcessorForMetaType(Handle<ISaveDataProcessor>& processor) const {
        return TryGetProcessorForMetaType(RecordType::Of<T>(), processor);
    }

    bool CanProcessMetaType(RecordType type) const;
    template <class T>
    bool CanProcessMetaType() const {
        return CanProcessMetaType(RecordType::Of<T>());
    }

    /// Goes by `T`, not by the record's own class.
    template <class T>
    bool CanProcessSaveMeta(const Ref<T>& /*saveMeta*/) const {
        return CanProcessMetaType<T>();
    }

    // Records held in memory under a key.

    bool HasSaveDataKey(const std::string& key) const { return Store().HasKey(key); }

    template <class T>
    bool HasSaveData(const Ref<T>& saveData) const {
        return CanProcessSaveData(saveData) && !Store().KeyOf(saveData).empty();
    }

    template <class T>
    StoreSaveDataResult<T> StoreSaveData(const std::string& key, const Ref<T>& saveData) {
        if (!CanProcessSaveData(saveData)) {
            return {StoreSaveDataResultCode::InvalidType, saveData, key};
        }
        return {Store().Store(key, saveData), saveData, key};
    }

    template <class T>
    FetchSaveDataResult<T> FetchSaveData(const std::string& key) const {
        return AsStored<T>(CanProcessDataType<T>() ? Store().Fetch(RecordType::Of<T>(), key) : Unsupported(key));
    }

    template <class T>
    RemoveSaveDataResult<T> RemoveSaveData(const std::string& key) {
        return AsStored<T>(CanProcessDataType<T>() ? Store().Remove(RecordType::Of<T>(), key) : Unsupported(key));
    }

    template <class T>
    RemoveSaveDataResult<T> RemoveSaveData(const Ref<T>& saveData) {
        return AsStored<T>(CanProcessDataType<T>() ? Store().Remove(saveData) : Unsupported(""));
    }

    // Each is raised after a success, and after the record's own hook.

    Observable<Ref<IManagedData>> OnDataFileSavedAsObservable() const;
    Observable<Ref<IManagedData>> OnDataFileLoadedAsObservable() const;
    Observable<Ref<IManagedMeta>> OnMetaFileSavedAsObservable() const;
    Observable<Ref<IManagedMeta>> OnMetaFileLoadedAsObservable() const;

protected:
    /// The data files or the meta files of one record type.
    struct FileFamily {
        /// The same kind of another type, if one is given.
        FileFamily Or(RecordType other) const { return {kind, other ? other : type}; }

        SaveFileKind kind = SaveFileKind::Data;
        RecordType type;
    };

    /// Both forms of an operation run the same tasks. A blocking one never waits, so its task is done on return.
    struct CallForm {
        bool isQueued;
        CancellationToken token;
        /// Of a load: that of its source.
        KeyFileSide keySide = KeyFileSide::File;
    };

    static CallForm Blocking() { return {.isQueued = false}; }
    static CallForm Queued(CancellationToken token) { return {.isQueued = true, .token = token}; }

    template <class T>
    static FileFamily DataOf() {
        return {SaveFileKind::Data, RecordType::Of<T>()};
    }

    template <class T>
    static FileFamily MetaOf() {
        return {SaveFileKind::Meta, RecordType::Of<T>()};
    }

    template <class Typed, class Untyped>
    static std::vector<Typed> ResultsOf(const std::vector<Task<Untyped>>& tasks) {
        return AsTypedResults<Typed>(WhenAll(tasks).Result());
    }

    /// Throws `NullReferenceError` in a controller whose service has gone.
    virtual SaveDataService& Service() const = 0;

    /// A result that the service makes itself has a code and nothing else.
    template <class Result>
    static Result ResultWithCode(decltype(Result::ResultCode) code) {
        Result result;
        result.ResultCode = code;
        return result;
    }

    /// Starts one operation for each item. A blocking batch stops at the first that throws.
    template <class Items, class Start>
    static auto StartEach(const Items& items, const CallForm& form, Start start) {
        return Select(items, [&](const auto& item) {
            const auto task = start(item);
            if (!form.isQueued) {
                task.Result();
            }
            return task;
        });
    }

    Task<LoadFileResult> Load(FileFamily family, SaveFileSource file, CallForm form);

private:
    template <class T>
    static FetchSaveDataResult<T> AsStored(const SaveDataStore::Found& found) {
        return {found.ResultCode, found.SaveData.Cast<T>(), found.Key};
    }

    static SaveDataStore::Found Unsupported(const std::string& key);

    SaveDataProcessorRegistry& Registry() const;
    SaveDataStore& Store() const;
    Handle<SaveDataProcessor> ProcessorOf(FileFamily family) const;

    std::vector<Task<LoadFileResult>> LoadAll(FileFamily family, const SaveFileSelection& files, const CallForm& form);
    /// The file of the descriptor, where the processor finds it on the disk, or the result of a missing one.
    Task<LoadFileResult> LoadWhereFound(FileFamily family, Handle<SaveDataProcessor> processor,
                                        Ref<ISaveFileDescriptor> file, CallForm form);
    Task<SaveFileResult> Save(ObjectDescriptor file, CallForm form);
    std::vector<Task<SaveFileResult>> SaveAll(const std::vector<ObjectDescriptor>& files, const CallForm& form);
    Task<DeleteFileResult> Delete(FileFamily family, SaveFileSelector file, CallForm form);
    std::vector<Task<DeleteFileResult>> DeleteAll(FileFamily family, const SaveFileSelection& files,
                                                  const CallForm& form);

    std::string FileOnDisk(FileFamily family, const SaveFileSelector& file) const;
    std::vector<std::string> FilesOnDisk(FileFamily family, const SaveFileSelection& files) const;
    DescribeFileResult DescribeFile(FileFamily family, const std::string& filePath) const;
};

} // namespace Quill::Trellis
