/*
 * Loads, saves and deletes game records as pairs of a data file and a meta file, and tells the
 * records and the listeners when that has worked. A CallForm travels through the steps and picks
 * between a blocking call on the loader or saver and a queued one. Queued work goes through
 * RunInTurn, which lines it up by file path before the functions below it touch the disk. A save
 * writes the data file first, and the meta file only when that has succeeded. Meta records stay in
 * _saveMeta, so that later saves of the same record can do without loading them.
 */
#include "Trellis/GameSkeleton/Serialization/Service/SaveDataService.h"

#include "Engine/Core/Strings/Format.h"
#include "Trellis/GameSkeleton/Serialization/Service/SaveDataController.h"
#include "Trellis/IO/DiskUtility.h"

namespace Quill::Trellis {

QUILL_REGISTER(SaveDataService, GameService<SaveDataService, SaveDataController>);

void SaveDataService::Describe(TypeBuilder<SaveDataService>& type) {
    type.Field<&SaveDataService::_concurrencyController>("concurrencyController")
        .Field<&SaveDataService::_saveDataProcessors>("saveDataProcessors")
        .Field<&SaveDataService::OnDataFileSaved>("onDataFileSaved")
        .Field<&SaveDataService::OnDataFileLoaded>("onDataFileLoaded")
        .Field<&SaveDataService::OnMetaFileSaved>("onMetaFileSaved")
        .Field<&SaveDataService::OnMetaFileLoaded>("onMetaFileLoaded")
        .Tagged<&SaveDataService::InitializeService>("InitializeService", InitializeMethodAttribute);
}

SaveDataService::SaveDataService() : _concurrencyController(New<FileConcurrencyController>()) {}

SaveDataService::~SaveDataService() = default;

void SaveDataService::InitializeService() {
    // The processors are mapped before the service calls itself initialized, so code that waits
    // for that state finds the registry filled.
    _saveDataProcessors.MapListedProcessors();
    SetInitialized();
}

// Runs the operation at once in the blocking form, or through the concurrency controller under the
// file's path in the queued form. The parameters are taken by value because this is a coroutine:
// while it is suspended, the caller's own strings and functions may go.
template <class Result>
Task<Result> SaveDataService::RunInTurn(int operationType, std::string filePath, CallForm form,
                                        Function<Task<Result>()> operation) {
    if (!form.isQueued) {
        co_return co_await operation();
    }
    // The operation captures `this`, and may run after this call has given up on it.
    const auto heldOperation = [service = Ref<SaveDataService>(this), operation] { return operation(); };
    const auto answer =
        co_await _concurrencyController->EnqueueOperationAsync<Result>(operationType, filePath, heldOperation);
    // An operation that got no turn has no result to pass on, so one is made with the code
    // ConcurrencyLocked. The decltype picks the code type that belongs to Result, which lets one
    // line serve loads, saves and deletions.
    co_return answer.Queued ? answer.Result : ResultWithCode<Result>(decltype(Result::ResultCode)::ConcurrencyLocked);
}

Task<LoadFileResult> SaveDataService::LoadPath(FileFamily family, const Handle<IFileLoader>& loader,
                                               const std::string& filePath, const CallForm& form) {
    // The lambda copies the loader, the path and the form, since the references may be gone by the
    // time its turn comes.
    return RunInTurn<LoadFileResult>(LoadOperationType, filePath, form, [=, this] {
        if (filePath.empty()) {
            return CompletedTask(ResultWithCode<LoadFileResult>(LoadFileResultCode::FileNotFound));
        }
        return ReadFile(family, loader, filePath, form);
    });
}

std::vector<Task<LoadFileResult>> SaveDataService::LoadPaths(FileFamily family, const Handle<IFileLoader>& loader,
                                                             const std::vector<std::string>& filePaths,
                                                             const CallForm& form) {
    // In the queued form each path takes a turn of its own, so one that is locked out does not
    // fail the others.
    return StartEach(filePaths, form, [&](const std::string& filePath) {
        return form.isQueued ? LoadPath(family, loader, filePath, form) : ReadFile(family, loader, filePath, form);
    });
}

// Reads one file and runs the hook and event of its kind before it returns, so listeners have
// heard of a record by the time the caller gets it.
Task<LoadFileResult> SaveDataService::ReadFile(FileFamily family, Handle<IFileLoader> loader, std::string filePath,
                                               CallForm form) {
    LoadFileResult result;
    if (form.isQueued) {
        result = co_await loader->LoadFileOfTypeAsync(family.type, filePath, form.token, form.keySide);
    } else {
        result = loader->LoadFileOfType(family.type, filePath, form.keySide);
    }
    if (family.kind == SaveFileKind::Meta) {
        ProcessMetaResult(result);
    } else {
        ProcessDataResult(result);
    }
    co_return result;
}

void SaveDataService::ProcessDataResult(const LoadFileResult& result) {
    if (!result.Success()) {
        return;
    }
    const Ref<IManagedData> saveData = PayloadOf<IManagedData>(result.Data());
    // The record's own hook comes before the event, so listeners get a record that has finished
    // its work after loading.
    saveData->OnLoaded();
    OnDataFileLoaded.Raise(saveData);
}

void SaveDataService::ProcessDataResult(const SaveFileResult& result) {
    if (!result.Success()) {
        return;
    }
    const Ref<IManagedData> saveData = PayloadOf<IManagedData>(result.Data());
    // WriteDataAndMeta comes here before it writes the meta file, so a listener to OnDataFileSaved
    // cannot count on the meta file being up to date.
    saveData->OnSaved();
    OnDataFileSaved.Raise(saveData);
}

void SaveDataService::ProcessMetaResult(const LoadFileResult& result) {
    if (result.Success()) {
        OnMetaFileLoaded.Raise(PayloadOf<IManagedMeta>(result.Data()));
    }
}

Task<SaveFileResult> SaveDataService::SaveRecord(const SaveRequest& request, const CallForm& form) {
    // The data path alone is the key of the turn. The meta file is written within the same turn,
    // as part of the one operation.
    return RunInTurn<SaveFileResult>(SaveOperationType, request.dataPath, form,
                                     [=, this] { return WriteDataAndMeta(request, form); });
}

Task<SaveFileResult> SaveDataService::WriteDataAndMeta(SaveRequest request, CallForm form) {
    const Ref<IManagedData>& saveData = request.saveData;
    // Called before the record goes to the saver, so what the hook changes is written too. It has
    // run even when the write then fails.
    saveData->OnSaving();
    // The type is taken from the record itself, whereas WriteMeta asks the processor for the meta
    // type.
    const SaveFileResult result = co_await WriteFile(request.processor->GetDataSaver(), RecordType::OfValue(saveData),
                                                     request.dataPath, saveData, form);
    // After a failed write neither hook nor event runs, and the meta file is left as it was.
    if (!result.Success()) {
        co_return result;
    }
    ProcessDataResult(result);
    // The caller gets the result of the data file alone. A failed meta write is logged in
    // WriteMeta and leaves the save a success.
    co_await WriteMeta(request, form);
    co_return result;
}

Task<> SaveDataService::WriteMeta(SaveRequest request, CallForm form) {
    const Ref<IManagedMeta> meta = co_await MetaRecordOf(request, form);
    meta->OnSaveDataSaved(request.dataPath, request.saveData);

    const Handle<SaveDataProcessor>& processor = request.processor;
    const std::string metaPath = processor->GetMetaPath(request.descriptor);
    const SaveFileResult result =
        co_await WriteFile(processor->GetMetaSaver(), processor->GetMetaType(), metaPath, meta, form);
    if (!result.Success()) {
        // The save stands. The meta record in hand already holds the new values, so the next save writes them.
        const std::string cause = result.Cause.empty() ? "" : Format(" {0}.", result.Cause);
        // Without a cause the message ends at the full stop after the path. With the cause "disk
        // full" it goes on with " disk full."
        Log::Error(Format("[{0}] Failed to save metadata at {1}.{2}", result.ResultCode, metaPath, cause));
        co_return;
    }
    OnMetaFileSaved.Raise(meta);
}

// Looks for the meta record in memory, then on the disk, and creates a new one last. The map may
// change during the load, so nothing found in it before the await is used after it.
Task<Ref<IManagedMeta>> SaveDataService::MetaRecordOf(SaveRequest request, CallForm form) {
    if (const auto known = _saveMeta.find(request.saveData); known != _saveMeta.end()) {
        co_return known->second;
    }
    const FileFamily metaFiles{SaveFileKind::Meta, request.processor->GetMetaType()};
    const LoadFileResultOf<IManagedMeta> stored = co_await Load(metaFiles, request.descriptor, form);
    const Ref<IManagedMeta> meta = stored.Success() ? stored.Data() : request.processor->CreateMetaInstance();

    // Entries whose record is gone are cleared only here, after a miss. They stay until a record
    // without an entry is saved.
    std::erase_if(_saveMeta, [](const auto& entry) { return !entry.first; });
    // A save of the same record to another path may have entered one meanwhile, which then stays.
    _saveMeta.try_emplace(request.saveData, meta);
    co_return meta;
}

Task<SaveFileResult> SaveDataService::WriteFile(const Handle<IFileSaver>& saver, RecordType type,
                                                const std::string& filePath, const AnyValue& record,
                                                const CallForm& form) {
    // Both forms return a task, the blocking one already completed, so callers can await either
    // without a branch. The token counts only in the queued form.
    if (form.isQueued) {
        return saver->SaveFileOfTypeAsync(type, filePath, record, form.token);
    }
    return CompletedTask(saver->SaveFileOfType(type, filePath, record));
}

SaveDataService::Deleter SaveDataService::Deleter::Of(const SaveDataProcessor& processor) {
    // The data saver deletes both files; the processor's meta saver is not asked.
    return {processor.GetDataSaver(), processor.GetDataType(), processor.GetMetaType()};
}

Task<DeleteFileResult> SaveDataService::DeletePair(const Deleter& deleter, const std::string& dataPath,
                                                   const std::string& metaPath, const CallForm& form) {
    // Uses the data path as its key, as SaveRecord does, so queued saves and deletions of one
    // record stand in the same line.
    return RunInTurn<DeleteFileResult>(DeleteOperationType, dataPath, form,
                                       [=] { return RemoveDataAndMeta(deleter, dataPath, metaPath, form); });
}

std::vector<Task<DeleteFileResult>> SaveDataService::DeletePaths(const Deleter& deleter,
                                                                 const std::vector<std::string>& dataPaths,
                                                                 const std::vector<std::string>& metaPaths,
                                                                 const CallForm& form) {
    std::vector<Task<DeleteFileResult>> deletions;
    if (form.isQueued) {
        for (int index = 0; index < Count(dataPaths); ++index) {
            // With data paths a and b and the one meta path x, a is paired with x, and b gets an
            // empty meta path, which RemoveDataAndMeta skips.
            const std::string metaPath = HasIndex(metaPaths, index) ? metaPaths[index] : std::string();
            deletions.push_back(DeletePair(deleter, dataPaths[index], metaPath, form));
        }
        return deletions;
    }
    // The blocking form needs no pairs: it goes through the data files, then the meta files. Only
    // the data files add a result, so the list returned is as long as dataPaths.
    for (const std::string& dataPath : dataPaths) {
        deletions.push_back(RemoveFile(deleter.saver, deleter.dataType, dataPath, form));
    }
    for (const std::string& metaPath : metaPaths) {
        RemoveFile(deleter.saver, deleter.metaType, metaPath, form);
    }
    return deletions;
}

Task<DeleteFileResult> SaveDataService::RemoveDataAndMeta(Deleter deleter, std::string dataPath, std::string metaPath,
                                                          CallForm form) {
    // Without a data path nothing is deleted, not even the meta file.
    if (dataPath.empty()) {
        co_return ResultWithCode<DeleteFileResult>(DeleteFileResultCode::FileNotFound);
    }
    // Looked for only now that the operations before it on the path are done. With the file itself missing, what
    // else its saves leave still goes: an unfinished save or a backup would be loaded in its place, and the slot
    // would come back.
    bool isThere = true;
    try {
        isThere = DiskUtility::FileExists(dataPath);
    } catch (const IOError&) {
        // Not gone for all that one can tell: the deletion's own result says what became of it.
    }
    const DeleteFileResult result = co_await RemoveFile(deleter.saver, deleter.dataType, dataPath, form);
    if (!metaPath.empty()) {
        co_await RemoveFile(deleter.saver, deleter.metaType, metaPath, form);
    }
    // A file that was missing gives FileNotFound whatever the saver answered. If the look itself
    // threw, isThere is still true and the saver's answer goes through. The outcome for the meta
    // file is not returned.
    co_return isThere ? result : ResultWithCode<DeleteFileResult>(DeleteFileResultCode::FileNotFound);
}

Task<DeleteFileResult> SaveDataService::RemoveFile(const Handle<IFileSaver>& saver, RecordType type,
                                                   const std::string& filePath, const CallForm& form) {
    if (form.isQueued) {
        return saver->DeleteFileOfTypeAsync(type, filePath, form.token);
    }
    return CompletedTask(saver->DeleteFileOfType(type, filePath));
}

} // namespace Quill::Trellis
