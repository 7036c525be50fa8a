#pragma once

#include "Engine/Async/Task.h"
#include "Trellis/GameSkeleton/Serialization/FileLoader.h"
#include "Trellis/GameSkeleton/Serialization/FileSaver.h"
#include "Trellis/GameSkeleton/Serialization/SaveFileDescriptors.h"

#include <string>
#include <vector>

namespace Quill::Trellis {

/// Tells the save-data service all it needs about one kind of record: its classes, where its data and meta files
/// lie, and who reads and writes them. An empty descriptor stands for its default file.
class SaveDataProcessor : public BaseBehaviour {
public:
    /// The existing files that pass the filter.
    virtual std::vector<std::string> GetDataFilesOnDisk(const ISaveFileFilter& filter) const = 0;
    virtual std::vector<std::string> GetMetaFilesOnDisk(const ISaveFileFilter& filter) const = 0;
    /// One entry for each descriptor, "" where its file is missing. Without descriptors, every file.
    virtual std::vector<std::string> GetDataFilesOnDisk(const SaveFileDescriptors& descriptors) const = 0;
    virtual std::vector<std::string> GetMetaFilesOnDisk(const SaveFileDescriptors& descriptors) const = 0;

    virtual Ref<ISaveFileDescriptor> DescribeDataFile(const std::string& dataFilePath) const = 0;
    virtual Ref<ISaveFileDescriptor> DescribeMetaFile(const std::string& metaFilePath) const = 0;

    /// "" when the file is missing.
    virtual std::string GetDataFileOnDisk(const Ref<ISaveFileDescriptor>& descriptor) const = 0;
    virtual std::string GetMetaFileOnDisk(const Ref<ISaveFileDescriptor>& descriptor) const = 0;
    /// The same, for a processor that can look in a file job while the frames go on; this one looks inside the call.
    virtual Task<std::string> GetDataFileOnDiskAsync(Ref<ISaveFileDescriptor> descriptor) const {
        co_return GetDataFileOnDisk(descriptor);
    }
    virtual Task<std::string> GetMetaFileOnDiskAsync(Ref<ISaveFileDescriptor> descriptor) const {
        co_return GetMetaFileOnDisk(descriptor);
    }
    /// Whether the file exists or not.
    virtual std::string GetDataPath(const Ref<ISaveFileDescriptor>& descriptor) const = 0;
    virtual std::string GetMetaPath(const Ref<ISaveFileDescriptor>& descriptor) const = 0;

    virtual RecordType GetDataType() const = 0;
    virtual RecordType GetMetaType() const = 0;

    virtual bool CanProcessDataFile(const std::string& filePath) const = 0;
    virtual bool CanProcessMetaFile(const std::string& filePath) const = 0;

    virtual Ref<IManagedData> CreateDataInstance() const = 0;
    virtual Ref<IManagedMeta> CreateMetaInstance() const = 0;

    virtual Handle<IFileSaver> GetDataSaver() const = 0;
    virtual Handle<IFileLoader> GetDataLoader() const = 0;
    virtual Handle<IFileSaver> GetMetaSaver() const = 0;
    virtual Handle<IFileLoader> GetMetaLoader() const = 0;
};

using ISaveDataProcessor = SaveDataProcessor;

/// Base of a processor whose two classes are fixed in code.
template <class Data, class Meta>
class SaveDataProcessorOf : public SaveDataProcessor {
public:
    static void Describe(TypeBuilder<SaveDataProcessorOf>& type) { type.template Base<SaveDataProcessor>(); }

    RecordType GetDataType() const override { return RecordType::Of<Data>(); }
    RecordType GetMetaType() const override { return RecordType::Of<Meta>(); }
};

} // namespace Quill::Trellis
