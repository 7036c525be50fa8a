/*
 * Declares a processor that turns descriptors into paths of data and meta files, lists those
 * files, and hands out the savers, loaders and fresh records for them. The public calls come in
 * pairs, one for data and one for meta, while the protected helpers take the base path, the getter
 * and the filter as arguments, so that one helper can serve both sides. A path, its filter and its
 * describer speak of the same files, so the three have to change together.
 */
#pragma once

#include "Trellis/GameSkeleton/Serialization/SaveDataProcessor.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/ManagedTypeInstantiator.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalSaveFileDescriber.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalSaveFileFilter.h"
#include "Trellis/IO/DirectoryType.h"

#include <string>
#include <vector>

namespace Quill::Trellis {

/// A processor made wholly of scene data. Its paths may hold placeholders, so that one serves every slot.
class UniversalSaveDataProcessor : public SaveDataProcessor {
public:
    static void Describe(TypeBuilder<UniversalSaveDataProcessor>& type);

    std::vector<std::string> GetDataFilesOnDisk(const ISaveFileFilter& filter) const override;
    std::vector<std::string> GetMetaFilesOnDisk(const ISaveFileFilter& filter) const override;
    std::vector<std::string> GetDataFilesOnDisk(const SaveFileDescriptors& descriptors) const override;
    std::vector<std::string> GetMetaFilesOnDisk(const SaveFileDescriptors& descriptors) const override;

    Ref<ISaveFileDescriptor> DescribeDataFile(const std::string& dataFilePath) const override;
    Ref<ISaveFileDescriptor> DescribeMetaFile(const std::string& metaFilePath) const override;

    std::string GetDataFileOnDisk(const Ref<ISaveFileDescriptor>& descriptor) const override;
    std::string GetMetaFileOnDisk(const Ref<ISaveFileDescriptor>& descriptor) const override;
    // Takes the descriptor by value, unlike the synchronous form, so that the task can hold a
    // reference of its own after the caller's has gone.
    Task<std::string> GetDataFileOnDiskAsync(Ref<ISaveFileDescriptor> descriptor) const override;
    Task<std::string> GetMetaFileOnDiskAsync(Ref<ISaveFileDescriptor> descriptor) const override;
    std::string GetDataPath(const Ref<ISaveFileDescriptor>& descriptor) const override;
    std::string GetMetaPath(const Ref<ISaveFileDescriptor>& descriptor) const override;

    RecordType GetDataType() const override;
    RecordType GetMetaType() const override;

    bool CanProcessDataFile(const std::string& filePath) const override;
    bool CanProcessMetaFile(const std::string& filePath) const override;

    // Needs `_dataInstantiator` to be set, as the handle is followed without a test. The same goes
    // for the meta record and `_metaInstantiator`.
    Ref<IManagedData> CreateDataInstance() const override { return _dataInstantiator->InstantiateManagedType(); }
    Ref<IManagedMeta> CreateMetaInstance() const override { return _metaInstantiator->InstantiateManagedType(); }

    // These four hand out the handle as it is, so one that was never set reaches the caller empty.
    Handle<IFileSaver> GetDataSaver() const override { return _dataSaver; }
    Handle<IFileLoader> GetDataLoader() const override { return _dataLoader; }
    Handle<IFileSaver> GetMetaSaver() const override { return _metaSaver; }
    Handle<IFileLoader> GetMetaLoader() const override { return _metaLoader; }

    // Each sets both paths, filters and describers: for a single file, numbered files or named files.
    void SetPathsToDefault();
    void SetPathsToIndexBased();
    void SetPathsToKeyBased();

    DirectoryType RootDirectory = DirectoryType::PersistentData;
    std::string DataDirectory = SaveDataConstants::DefaultDataDirectory;
    // With "@{Index}" in this path, the descriptor for index 3 puts "3" in that place.
    std::string DataFilePath = SaveDataConstants::DefaultDataPath;
    // Has to match the names that `DataFilePath` yields, or a listing through this filter leaves
    // the saved files out.
    UniversalSaveFileFilter DataFileFilter = UniversalSaveFileFilter::CreateDefaultDataFilter();
    // The default captures no group and so describes no file: its `Describe` returns null even for
    // a path that matches.
    UniversalSaveFileDescriber DataFileDescriber = UniversalSaveFileDescriber::CreateDefaultDataDescriber();
    // Meta files have settings of their own. A change to the data fields above does not carry over
    // to these.
    std::string MetaFilePath = SaveDataConstants::DefaultMetaPath;
    UniversalSaveFileFilter MetaFileFilter = UniversalSaveFileFilter::CreateDefaultMetaFilter();
    UniversalSaveFileDescriber MetaFileDescriber = UniversalSaveFileDescriber::CreateDefaultMetaDescriber();

protected:
    using PathGetter = Function<std::string(const Ref<ISaveFileDescriptor>&)>;

    /// The getter's answer for each descriptor; without any, the files in and below the data folder that pass.
    virtual std::vector<std::string> GetFilesOnDisk(const PathGetter& getter, const ISaveFileFilter& filter,
                                                    const SaveFileDescriptors& descriptors) const;
    /// A placeholder that the descriptor does not fill stays in the name.
    virtual std::string GetPath(std::string basePath, const Ref<ISaveFileDescriptor>& descriptor) const;
    virtual std::string GetFile(const std::string& basePath, const Ref<ISaveFileDescriptor>& descriptor) const;

private:
    std::string DataFolder() const;

    Handle<ManagedDataInstantiator> _dataInstantiator;
    Handle<ManagedMetaInstantiator> _metaInstantiator;
    // Data and meta have separate savers and loaders, so the two files of a slot may be stored in
    // different ways.
    Handle<FileSaver> _dataSaver;
    Handle<FileSaver> _metaSaver;
    Handle<FileLoader> _dataLoader;
    Handle<FileLoader> _metaLoader;
};

} // namespace Quill::Trellis
