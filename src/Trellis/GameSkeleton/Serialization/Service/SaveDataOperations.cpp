/*
 * Turns a caller's request into a processor, a loader and paths, and leaves the reading, writing
 * and deleting to the service. An operation first looks up the processor by file kind and record
 * type, where a type in the selector goes before the template argument, and reports a result code
 * or an empty answer if there is none. The processor then supplies the paths, from a descriptor or
 * a filter, or judges one that the caller gave. Batches whose items carry their own types run the
 * single operation for each item. No state is held here: registry, store and events are reached
 * through `Service()`, so a service and its controllers share them.
 */
#include "Trellis/GameSkeleton/Serialization/Service/SaveDataOperations.h"

#include "Trellis/GameSkeleton/Serialization/Service/SaveDataService.h"

namespace Quill::Trellis {

namespace {

Handle<IFileLoader> LoaderOfKind(SaveFileKind kind, const SaveDataProcessor& processor) {
    return kind == SaveFileKind::Data ? processor.GetDataLoader() : processor.GetMetaLoader();
}

/// None for a path that the processor does not accept.
std::optional<std::string> PathToLoad(SaveFileKind kind, const SaveDataProcessor& processor,
                                      const SaveFileSource& file) {
    const bool isData = kind == SaveFileKind::Data;
    // Only a path given by the caller needs the processor's consent. One that the processor
    // derives from the descriptor itself is used as it is, and an empty descriptor is passed on
    // for its default file.
    if (!file.filePath) {
        return isData ? processor.GetDataPath(file.descriptor) : processor.GetMetaPath(file.descriptor);
    }
    const bool isAccepted =
        isData ? processor.CanProcessDataFile(*file.filePath) : processor.CanProcessMetaFile(*file.filePath);
    return isAccepted ? file.filePath : std::nullopt;
}

// A filter goes before descriptors if both are set, and an empty descriptor list means all files
// of the type. `typeDescriptors` is not looked at, so callers must handle it first.
std::vector<std::string> ListSelectedFiles(SaveFileKind kind, const SaveDataProcessor& processor,
                                           const SaveFileSelection& files) {
    // Generic because a filter and a descriptor list are different types, each with its own
    // overload in the processor.
    const auto list = [&](const auto& choice) {
        return kind == SaveFileKind::Data ? processor.GetDataFilesOnDisk(choice) : processor.GetMetaFilesOnDisk(choice);
    };
    return files.filter ? list(*files.filter) : list(files.descriptors);
}

} // namespace

// The handle must not be empty. Only its data type is passed on, so the registry is not told which
// instance was meant.
void SaveDataOperations::DeregisterSaveDataProcessor(const Handle<SaveDataProcessor>& processor) {
    DeregisterSaveDataProcessorForDataType(processor->GetDataType());
}

bool SaveDataOperations::TryGetProcessorForDataType(RecordType type, Handle<ISaveDataProcessor>& processor) const {
    // The caller's handle is overwritten on failure too, and is then empty.
    processor = ProcessorOf({SaveFileKind::Data, type});
    return static_cast<bool>(processor);
}

bool SaveDataOperations::CanProcessDataType(RecordType type) const {
    return static_cast<bool>(ProcessorOf({SaveFileKind::Data, type}));
}

bool SaveDataOperations::TryGetProcessorForMetaType(RecordType type, Handle<ISaveDataProcessor>& processor) const {
    processor = ProcessorOf({SaveFileKind::Meta, type});
    return static_cast<bool>(processor);
}

bool SaveDataOperations::CanProcessMetaType(RecordType type) const {
    return static_cast<bool>(ProcessorOf({SaveFileKind::Meta, type}));
}

Observable<Ref<IManagedData>> SaveDataOperations::OnDataFileSavedAsObservable() const {
    return Service().OnDataFileSaved;
}

Observable<Ref<IManagedData>> SaveDataOperations::OnDataFileLoadedAsObservable() const {
    return Service().OnDataFileLoaded;
}

Observable<Ref<IManagedMeta>> SaveDataOperations::OnMetaFileSavedAsObservable() const {
    return Service().OnMetaFileSaved;
}

Observable<Ref<IManagedMeta>> SaveDataOperations::OnMetaFileLoadedAsObservable() const {
    return Service().OnMetaFileLoaded;
}

// `SaveData` stays empty, and the key is handed back as it was asked for.
SaveDataStore::Found SaveDataOperations::Unsupported(const std::string& key) {
    return {.ResultCode = FetchSaveDataResultCode::InvalidType, .Key = key};
}

SaveDataProcessorRegistry& SaveDataOperations::Registry() const {
    return Service()._saveDataProcessors;
}

SaveDataStore& SaveDataOperations::Store() const {
    return Service()._saveData;
}

Handle<SaveDataProcessor> SaveDataOperations::ProcessorOf(FileFamily family) const {
    return Registry().Find(family.kind, family.type);
}

// The arguments are taken by value because the coroutine can outlive the call, and references to
// the caller's temporaries would then dangle.
Task<LoadFileResult> SaveDataOperations::Load(FileFamily family, SaveFileSource file, CallForm form) {
    const Handle<SaveDataProcessor> processor = ProcessorOf(family.Or(file.type));
    // A missing processor and a refused path both leave this empty, so the caller gets the same
    // code for either.
    const std::optional<std::string> path = processor ? PathToLoad(family.kind, *processor, file) : std::nullopt;
    if (!path) {
        co_return ResultWithCode<LoadFileResult>(LoadFileResultCode::UnsupportedType);
    }
    // The caller may have named an interface, and only the processor's own class can be read.
    family.type = SaveDataProcessorRegistry::TypeOf(family.kind, *processor);
    // `Queued` and `Blocking` know nothing of the source, so its side has to be copied into the
    // form before the read.
    form.keySide = file.keySide;
    co_return co_await Service().LoadPath(family, LoaderOfKind(family.kind, *processor), *path, form);
}

std::vector<Task<LoadFileResult>> SaveDataOperations::LoadAll(FileFamily family, const SaveFileSelection& files,
                                                              const CallForm& form) {
    // A list that is present but empty starts nothing and gives no results, unlike an empty
    // descriptor list, which stands for all files of the type.
    if (files.typeDescriptors) {
        return StartEach(*files.typeDescriptors, form,
                         [&](const TypeDescriptor& file) { return Load(family, file, form); });
    }
    const Handle<SaveDataProcessor> processor = ProcessorOf(family.Or(files.type));
    if (!processor) {
        return {CompletedTask(ResultWithCode<LoadFileResult>(LoadFileResultCode::UnsupportedType))};
    }
    // Set before the two routes part, since neither `LoadWhereFound` nor `LoadPaths` is given
    // another type to read by.
    family.type = SaveDataProcessorRegistry::TypeOf(family.kind, *processor);
    // A blocking call must not await a lookup, so it takes the synchronous listing below, as do
    // filters and selections without descriptors.
    if (form.isQueued && !files.filter && !files.descriptors.empty()) {
        // Each file named by its descriptor is looked for in a file job, as its read is made, while the frames go on.
        return StartEach(files.descriptors, form, [&](const Ref<ISaveFileDescriptor>& file) {
            return LoadWhereFound(family, processor, file, form);
        });
    }
    return Service().LoadPaths(family, LoaderOfKind(family.kind, *processor),
                               ListSelectedFiles(family.kind, *processor, files), form);
}

// Expects `family.type` to be the processor's own class already. The handle is a copy because the
// one in `LoadAll` goes out of scope while the lookup may still be awaited. A missing file is not
// sorted out here: `LoadPath` gets whatever path comes back.
Task<LoadFileResult> SaveDataOperations::LoadWhereFound(FileFamily family, Handle<SaveDataProcessor> processor,
                                                        Ref<ISaveFileDescriptor> file, CallForm form) {
    const std::string path = family.kind == SaveFileKind::Data ? co_await processor->GetDataFileOnDiskAsync(file)
                                                               : co_await processor->GetMetaFileOnDiskAsync(file);
    co_return co_await Service().LoadPath(family, LoaderOfKind(family.kind, *processor), path, form);
}

Task<SaveFileResult> SaveDataOperations::Save(ObjectDescriptor file, CallForm form) {
    // A missing record throws, while a class without a processor comes back as a result code.
    if (!file.Data()) {
        throw ArgumentError("There is no record to save.");
    }
    // Goes by the record's class and ignores `file.Type()`: a subclass record in an
    // `ObjectDescriptorOf` of its base still needs a processor for the subclass.
    const Handle<SaveDataProcessor> processor = ProcessorOf({SaveFileKind::Data, RecordType::OfValue(file.Data())});
    if (!processor) {
        co_return ResultWithCode<SaveFileResult>(SaveFileResultCode::UnsupportedType);
    }
    const Ref<IManagedData> saveData = file.Data().Cast<IManagedData>();
    co_return co_await Service().SaveRecord(
        {processor, saveData, file.Descriptor(), processor->GetDataPath(file.Descriptor())}, form);
}

std::vector<Task<SaveFileResult>> SaveDataOperations::SaveAll(const std::vector<ObjectDescriptor>& files,
                                                              const CallForm& form) {
    // A blocking batch finishes each save before it starts the next; a queued one starts them in
    // list order without waiting in between.
    return StartEach(files, form, [&](const ObjectDescriptor& file) { return Save(file, form); });
}

// The family only serves to find the processor. The data path and the meta path are both passed
// on, whatever its kind.
Task<DeleteFileResult> SaveDataOperations::Delete(FileFamily family, SaveFileSelector file, CallForm form) {
    const Handle<SaveDataProcessor> processor = ProcessorOf(family.Or(file.type));
    if (!processor) {
        co_return ResultWithCode<DeleteFileResult>(DeleteFileResultCode::UnsupportedType);
    }
    // Keyed by the path that a save writes, not by the file found now: a first save under way has not written it yet,
    // and the delete must take its turn after that save, or the save lands once the delete has found nothing.
    co_return co_await Service().DeletePair(SaveDataService::Deleter::Of(*processor),
                                            processor->GetDataPath(file.descriptor),
                                            processor->GetMetaPath(file.descriptor), form);
}

std::vector<Task<DeleteFileResult>> SaveDataOperations::DeleteAll(FileFamily family, const SaveFileSelection& files,
                                                                  const CallForm& form) {
    if (files.typeDescriptors) {
        return StartEach(*files.typeDescriptors, form,
                         [&](const TypeDescriptor& file) { return Delete(family, file, form); });
    }
    const Handle<SaveDataProcessor> processor = ProcessorOf(family.Or(files.type));
    if (!processor) {
        return {CompletedTask(ResultWithCode<DeleteFileResult>(DeleteFileResultCode::UnsupportedType))};
    }
    // There are no descriptors to derive paths from, so the processor lists the data files and the
    // meta files separately at the time of the call. An empty descriptor list therefore reaches
    // all files of the type, not none.
    if (files.filter || files.descriptors.empty()) {
        return Service().DeletePaths(SaveDataService::Deleter::Of(*processor),
                                     ListSelectedFiles(SaveFileKind::Data, *processor, files),
                                     ListSelectedFiles(SaveFileKind::Meta, *processor, files), form);
    }
    // Files named by their descriptors are deleted where their saves write them, as a single one is.
    const auto dataPath = [&](const Ref<ISaveFileDescriptor>& file) { return processor->GetDataPath(file); };
    const auto metaPath = [&](const Ref<ISaveFileDescriptor>& file) { return processor->GetMetaPath(file); };
    // Both lists come from the same descriptors in the same order: two descriptors give two data
    // paths and two meta paths, and equal positions belong together.
    return Service().DeletePaths(SaveDataService::Deleter::Of(*processor), Select(files.descriptors, dataPath),
                                 Select(files.descriptors, metaPath), form);
}

std::string SaveDataOperations::FileOnDisk(FileFamily family, const SaveFileSelector& file) const {
    const Handle<SaveDataProcessor> processor = ProcessorOf(family.Or(file.type));
    if (!processor) {
        // The same answer as for a missing file, so the `HasLoadable` checks are false for a type
        // without a processor.
        return {};
    }
    return family.kind == SaveFileKind::Data ? processor->GetDataFileOnDisk(file.descriptor)
                                             : processor->GetMetaFileOnDisk(file.descriptor);
}

std::vector<std::string> SaveDataOperations::FilesOnDisk(FileFamily family, const SaveFileSelection& files) const {
    if (files.typeDescriptors) {
        // Missing files keep their place as "": three descriptors with one file missing still give
        // three entries.
        return Select(*files.typeDescriptors, [&](const TypeDescriptor& file) { return FileOnDisk(family, file); });
    }
    const Handle<SaveDataProcessor> processor = ProcessorOf(family.Or(files.type));
    return processor ? ListSelectedFiles(family.kind, *processor, files) : std::vector<std::string>();
}

DescribeFileResult SaveDataOperations::DescribeFile(FileFamily family, const std::string& filePath) const {
    const Handle<SaveDataProcessor> processor = ProcessorOf(family);
    if (!processor) {
        return ResultWithCode<DescribeFileResult>(DescribeFileResultCode::InvalidType);
    }
    DescribeFileResult result;
    // A path that the processor does not understand leaves the descriptor empty and the result
    // code untouched, so callers must check both.
    result.Descriptor = family.kind == SaveFileKind::Data ? processor->DescribeDataFile(filePath)
                                                          : processor->DescribeMetaFile(filePath);
    return result;
}

} // namespace Quill::Trellis
