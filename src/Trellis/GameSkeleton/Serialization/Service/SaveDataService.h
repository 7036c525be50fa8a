/*
 * Declares the service that moves game records between memory and disk, and the events that report
 * it. The public templates come as async or blocking calls, for one path or for a list. They turn
 * their type parameters into a file family or a Deleter, choose the call form with Queued or
 * Blocking, and hand over to an untyped private function such as LoadPath or DeletePair, whose
 * result is then typed for the caller. Saving has no public function of its own here: SaveRecord
 * is private, and open to the SaveDataOperations base as a friend.
 */
#pragma once

#include "Trellis/GameSkeleton/Kernel/GameService.h"
#include "Trellis/GameSkeleton/Serialization/Service/SaveDataOperations.h"
#include "Trellis/IO/FileConcurrencyController.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Quill::Trellis {

class SaveDataController;

/// Takes records to the disk and back, each as a data file with a meta file beside it. It knows neither paths nor
/// formats: its processors do. Most of what it offers is in `SaveDataOperations`.
class SaveDataService final : public GameService<SaveDataService, SaveDataController>, public SaveDataOperations {
public:
    using DataFileEvent = Event<Ref<IManagedData>>;
    using MetaFileEvent = Event<Ref<IManagedMeta>>;

    // What the queue tells apart when it limits a run of like operations.
    static constexpr int LoadOperationType = 0;
    static constexpr int SaveOperationType = 1;
    static constexpr int DeleteOperationType = 2;

    static void Describe(TypeBuilder<SaveDataService>& type);

    SaveDataService();
    ~SaveDataService() override;

    // With a loader or saver and paths of the caller's own, so without a processor. An empty path gives 404.

    template <class T = IManagedData>
    Task<LoadFileResultOf<T>> LoadDataFileAsync(const Handle<IFileLoader>& loader, const std::string& filePath,
                                                CancellationToken token = {}, RecordType type = {}) {
        // The queued form makes the load wait for its turn on the path. ReportNextFrame turns the
        // untyped task into the one typed for T.
        return ReportNextFrame<LoadFileResultOf<T>>(LoadPath(DataOf<T>().Or(type), loader, filePath, Queued(token)));
    }

    template <class T = IManagedData>
    LoadFileResultOf<T> LoadDataFile(const Handle<IFileLoader>& loader, const std::string& filePath,
                                     RecordType type = {}) {
        // Result() has nothing to wait for: in the blocking form RunInTurn runs the operation at
        // once, and ReadFile uses the loader's synchronous call.
        return LoadPath(DataOf<T>().Or(type), loader, filePath, Blocking()).Result();
    }

    // The paths are queued one by one, so their results can differ: one file may load while
    // another gives ConcurrencyLocked or FileNotFound.
    template <class T = IManagedData>
    Task<std::vector<LoadFileResultOf<T>>> LoadDataFilesAsync(const Handle<IFileLoader>& loader,
                                                              const std::vector<std::string>& filePaths,
                                                              CancellationToken token = {}, RecordType type = {}) {
        return ReportNextFrame<LoadFileResultOf<T>>(LoadPaths(DataOf<T>().Or(type), loader, filePaths, Queued(token)));
    }

    // These loads go straight to ReadFile and take no turn in the queue.
    template <class T = IManagedData>
    std::vector<LoadFileResultOf<T>> LoadDataFiles(const Handle<IFileLoader>& loader,
                                                   const std::vector<std::string>& filePaths, RecordType type = {}) {
        return ResultsOf<LoadFileResultOf<T>>(LoadPaths(DataOf<T>().Or(type), loader, filePaths, Blocking()));
    }

    // Differs from the data form in its file family, which makes ReadFile raise OnMetaFileLoaded
    // and call no OnLoaded hook.
    template <class T = IManagedMeta>
    Task<LoadFileResultOf<T>> LoadMetaFileAsync(const Handle<IFileLoader>& loader, const std::string& filePath,
                                                CancellationToken token = {}, RecordType type = {}) {
        return ReportNextFrame<LoadFileResultOf<T>>(LoadPath(MetaOf<T>().Or(type), loader, filePath, Queued(token)));
    }

    template <class T = IManagedMeta>
    LoadFileResultOf<T> LoadMetaFile(const Handle<IFileLoader>& loader, const std::string& filePath,
                                     RecordType type = {}) {
        return LoadPath(MetaOf<T>().Or(type), loader, filePath, Blocking()).Result();
    }

    template <class T = IManagedMeta>
    Task<std::vector<LoadFileResultOf<T>>> LoadMetaFilesAsync(const Handle<IFileLoader>& loader,
                                                              const std::vector<std::string>& filePaths,
                                                              CancellationToken token = {}, RecordType type = {}) {
        return ReportNextFrame<LoadFileResultOf<T>>(LoadPaths(MetaOf<T>().Or(type), loader, filePaths, Queued(token)));
    }

    template <class T = IManagedMeta>
    std::vector<LoadFileResultOf<T>> LoadMetaFiles(const Handle<IFileLoader>& loader,
                                                   const std::vector<std::string>& filePaths, RecordType type = {}) {
        return ResultsOf<LoadFileResultOf<T>>(LoadPaths(MetaOf<T>().Or(type), loader, filePaths, Blocking()));
    }

    // T has no default here, unlike in the loads, so the caller must name the data type that the
    // saver is told. An empty metaPath leaves the meta file out; an empty dataPath gives
    // FileNotFound and deletes neither file.
    template <class T, class Meta = IManagedMeta>
    Task<DeleteFileResultOf<T>> DeleteDataFileAsync(const Handle<IFileSaver>& saver, const std::string& dataPath,
                                                    const std::string& metaPath, CancellationToken token = {}) {
        return ReportNextFrame<DeleteFileResultOf<T>>(
            DeletePair(Deleter::Of<T, Meta>(saver), dataPath, metaPath, Queued(token)));
    }

    // Looks whether the data file is there before deleting, so a missing one gives FileNotFound.
    // The blocking list form below leaves that answer to the saver.
    template <class T, class Meta = IManagedMeta>
    DeleteFileResultOf<T> DeleteDataFile(const Handle<IFileSaver>& saver, const std::string& dataPath,
                                         const std::string& metaPath) {
        return DeletePair(Deleter::Of<T, Meta>(saver), dataPath, metaPath, Blocking()).Result();
    }

    /// Pairs the two lists by position; a meta path without a data path is left alone.
    template <class T, class Meta = IManagedMeta>
    Task<std::vector<DeleteFileResultOf<T>>>
    DeleteDataFilesAsync(const Handle<IFileSaver>& saver, const std::vector<std::string>& dataPaths,
                         const std::vector<std::string>& metaPaths, CancellationToken token = {}) {
        // Each pair takes its own turn under its data path, and its one result speaks for the data
        // file.
        return ReportNextFrame<DeleteFileResultOf<T>>(
            DeletePaths(Deleter::Of<T, Meta>(saver), dataPaths, metaPaths, Queued(token)));
    }

    /// Deletes all of both lists.
    template <class T, class Meta = IManagedMeta>
    std::vector<DeleteFileResultOf<T>> DeleteDataFiles(const Handle<IFileSaver>& saver,
                                                       const std::vector<std::string>& dataPaths,
                                                       const std::vector<std::string>& metaPaths) {
        // With two data paths and three meta paths, the saver is asked to delete five files and
        // two results come back.
        return ResultsOf<DeleteFileResultOf<T>>(
            DeletePaths(Deleter::Of<T, Meta>(saver), dataPaths, metaPaths, Blocking()));
    }

    // Raised after the record's OnSaved hook and before the meta file of the same save is written.
    DataFileEvent OnDataFileSaved;
    // Raised after the record's OnLoaded hook, and not at all for a failed load.
    DataFileEvent OnDataFileLoaded;
    // Raised once the meta file is written, so after OnDataFileSaved of the same save. A failed
    // meta write is logged instead.
    MetaFileEvent OnMetaFileSaved;
    MetaFileEvent OnMetaFileLoaded;

private:
    // Opens the private path-level functions and the stores below to the base class, which reaches
    // this object through Service().
    friend class SaveDataOperations;

    /// One record on its way to the disk.
    struct SaveRequest {
        Handle<SaveDataProcessor> processor;
        // Held by Ref, so the record lives until both files are written even if the caller lets go
        // of it meanwhile.
        Ref<IManagedData> saveData;
        // Gives the meta path, and finds the stored meta record when none is in memory yet.
        Ref<ISaveFileDescriptor> descriptor;
        // Names the data file and is also the key under which the save is queued.
        std::string dataPath;
    };

    /// The one saver that deletes both files of a record, and the types that it is told.
    struct Deleter {
        // For records that have a processor: its data saver and its two types.
        static Deleter Of(const SaveDataProcessor& processor);

        // For callers with a saver of their own: the types come from the template arguments, as
        // there is no processor to ask.
        template <class Data, class Meta>
        static Deleter Of(const Handle<IFileSaver>& saver) {
            return {saver, RecordType::Of<Data>(), RecordType::Of<Meta>()};
        }

        Handle<IFileSaver> saver;
        RecordType dataType;
        RecordType metaType;
    };

    // Gives the base a service that it can change even from const functions. The cast needs a
    // service object that was not itself created const.
    SaveDataService& Service() const override { return const_cast<SaveDataService&>(*this); }
    void InitializeService();

    // The body is in the source file, so only code there can instantiate it; it is used there for
    // loads, saves and deletions.
    template <class Result>
    Task<Result> RunInTurn(int operationType, std::string filePath, CallForm form, Function<Task<Result>()> operation);

    Task<LoadFileResult> LoadPath(FileFamily family, const Handle<IFileLoader>& loader, const std::string& filePath,
                                  const CallForm& form);
    std::vector<Task<LoadFileResult>> LoadPaths(FileFamily family, const Handle<IFileLoader>& loader,
                                                const std::vector<std::string>& filePaths, const CallForm& form);
    // A coroutine, so it takes copies: references could dangle once it is suspended. The same
    // holds for WriteDataAndMeta, WriteMeta, MetaRecordOf and RemoveDataAndMeta.
    Task<LoadFileResult> ReadFile(FileFamily family, Handle<IFileLoader> loader, std::string filePath, CallForm form);
    // The hooks and events of a file that was read or written; a failed operation has neither.
    void ProcessDataResult(const LoadFileResult& result);
    void ProcessDataResult(const SaveFileResult& result);
    // Has no counterpart for saves, because WriteMeta raises OnMetaFileSaved itself.
    void ProcessMetaResult(const LoadFileResult& result);

    Task<SaveFileResult> SaveRecord(const SaveRequest& request, const CallForm& form);
    Task<SaveFileResult> WriteDataAndMeta(SaveRequest request, CallForm form);
    Task<> WriteMeta(SaveRequest request, CallForm form);
    Task<Ref<IManagedMeta>> MetaRecordOf(SaveRequest request, CallForm form);
    // Only writes. Hooks, events and logging are left to the callers, which treat a failed data
    // file and a failed meta file differently.
    static Task<SaveFileResult> WriteFile(const Handle<IFileSaver>& saver, RecordType type, const std::string& filePath,
                                          const AnyValue& record, const CallForm& form);

    Task<DeleteFileResult> DeletePair(const Deleter& deleter, const std::string& dataPath, const std::string& metaPath,
                                      const CallForm& form);
    std::vector<Task<DeleteFileResult>> DeletePaths(const Deleter& deleter, const std::vector<std::string>& dataPaths,
                                                    const std::vector<std::string>& metaPaths, const CallForm& form);
    // Must run within the turn that DeletePair takes, since it looks for the file first and
    // deletes it afterwards.
    static Task<DeleteFileResult> RemoveDataAndMeta(Deleter deleter, std::string dataPath, std::string metaPath,
                                                    CallForm form);
    static Task<DeleteFileResult> RemoveFile(const Handle<IFileSaver>& saver, RecordType type,
                                             const std::string& filePath, const CallForm& form);

    // Created in the constructor, so it is there before InitializeService runs. Blocking calls do
    // not use it.
    Ref<FileConcurrencyController> _concurrencyController;
    // Filled by InitializeService, before the service counts as initialized.
    SaveDataProcessorRegistry _saveDataProcessors;
    SaveDataStore _saveData;
    /// The meta record of each record that was saved. An entry goes some time after its data record has.
    std::unordered_map<Handle<IManagedData>, Ref<IManagedMeta>> _saveMeta;
};

} // namespace Quill::Trellis
