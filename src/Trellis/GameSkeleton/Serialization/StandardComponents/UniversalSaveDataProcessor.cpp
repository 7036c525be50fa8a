/*
 * Maps save descriptors to data and meta file paths and back, and finds which of those files are
 * on disk. Paths go from a base path, through the descriptor's placeholder values, to a full path
 * under the data folder; the describers go the other way. Data and meta files run through the same
 * private helpers and differ only in the path, filter and describer handed in. The base path,
 * filter and describer of a kind have to agree, or files would be written under names that are not
 * found again.
 */
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalSaveDataProcessor.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Strings/Pattern.h"
#include "Engine/IO/FileJobs.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "Trellis/IO/DiskUtility.h"

namespace Quill::Trellis {

namespace {

/// The path where a file stands there, or "".
std::string FileOnDisk(const std::string& path) {
    try {
        return DiskUtility::FileExists(path) ? path : std::string();
    } catch (const IOError&) {
        // The system would not let it be looked at just now, so it may be there: its load or deletion says what
        // became of it.
        return path;
    }
}

// The job holds its own copy of the path, since this function returns before the job has run.
Task<std::string> FileOnDiskAsync(std::string path) {
    return RunFileJob<std::string>({path}, [path] { return FileOnDisk(path); });
}

} // namespace

QUILL_REGISTER(UniversalSaveDataProcessor, SaveDataProcessor);

void UniversalSaveDataProcessor::Describe(TypeBuilder<UniversalSaveDataProcessor>& type) {
    type.Field<&UniversalSaveDataProcessor::RootDirectory>("rootDirectory")
        .Field<&UniversalSaveDataProcessor::DataDirectory>("dataDirectory")
        .Field<&UniversalSaveDataProcessor::DataFilePath>("dataFilePath")
        .Field<&UniversalSaveDataProcessor::DataFileFilter>("dataFileFilter")
        .Field<&UniversalSaveDataProcessor::DataFileDescriber>("dataFileDescriber")
        .Field<&UniversalSaveDataProcessor::MetaFilePath>("metaFilePath")
        .Field<&UniversalSaveDataProcessor::MetaFileFilter>("metaFileFilter")
        .Field<&UniversalSaveDataProcessor::MetaFileDescriber>("metaFileDescriber")
        .Field<&UniversalSaveDataProcessor::_dataInstantiator>("dataInstantiator")
        .Field<&UniversalSaveDataProcessor::_metaInstantiator>("metaInstantiator")
        .Field<&UniversalSaveDataProcessor::_dataSaver>("dataSaver")
        .Field<&UniversalSaveDataProcessor::_metaSaver>("metaSaver")
        .Field<&UniversalSaveDataProcessor::_dataLoader>("dataLoader")
        .Field<&UniversalSaveDataProcessor::_metaLoader>("metaLoader")
        .Method<&UniversalSaveDataProcessor::SetPathsToDefault>("SetPathsToDefault")
        .Method<&UniversalSaveDataProcessor::SetPathsToIndexBased>("SetPathsToIndexBased")
        .Method<&UniversalSaveDataProcessor::SetPathsToKeyBased>("SetPathsToKeyBased");
}

// The empty descriptors ask for the whole folder, so the caller's filter narrows what
// `DataFileFilter` has already let through and cannot bring back a file that it left out.
std::vector<std::string> UniversalSaveDataProcessor::GetDataFilesOnDisk(const ISaveFileFilter& filter) const {
    return filter.Filter(GetDataFilesOnDisk(SaveFileDescriptors()));
}

std::vector<std::string> UniversalSaveDataProcessor::GetMetaFilesOnDisk(const ISaveFileFilter& filter) const {
    return filter.Filter(GetMetaFilesOnDisk(SaveFileDescriptors()));
}

std::vector<std::string> UniversalSaveDataProcessor::GetDataFilesOnDisk(const SaveFileDescriptors& descriptors) const {
    // Used only when there are descriptors; otherwise the folder is listed and the filter decides.
    const auto getter = [this](const Ref<ISaveFileDescriptor>& descriptor) { return GetDataFileOnDisk(descriptor); };
    return GetFilesOnDisk(getter, DataFileFilter, descriptors);
}

std::vector<std::string> UniversalSaveDataProcessor::GetMetaFilesOnDisk(const SaveFileDescriptors& descriptors) const {
    const auto getter = [this](const Ref<ISaveFileDescriptor>& descriptor) { return GetMetaFileOnDisk(descriptor); };
    return GetFilesOnDisk(getter, MetaFileFilter, descriptors);
}

Ref<ISaveFileDescriptor> UniversalSaveDataProcessor::DescribeDataFile(const std::string& dataFilePath) const {
    return DataFileDescriber.Describe(dataFilePath);
}

Ref<ISaveFileDescriptor> UniversalSaveDataProcessor::DescribeMetaFile(const std::string& metaFilePath) const {
    return MetaFileDescriber.Describe(metaFilePath);
}

std::string UniversalSaveDataProcessor::GetDataFileOnDisk(const Ref<ISaveFileDescriptor>& descriptor) const {
    return GetFile(DataFilePath, descriptor);
}

std::string UniversalSaveDataProcessor::GetMetaFileOnDisk(const Ref<ISaveFileDescriptor>& descriptor) const {
    return GetFile(MetaFilePath, descriptor);
}

// The path is worked out here, in the call, and only the look at the disk goes to a file job.
Task<std::string> UniversalSaveDataProcessor::GetDataFileOnDiskAsync(Ref<ISaveFileDescriptor> descriptor) const {
    return FileOnDiskAsync(GetDataPath(descriptor));
}

Task<std::string> UniversalSaveDataProcessor::GetMetaFileOnDiskAsync(Ref<ISaveFileDescriptor> descriptor) const {
    return FileOnDiskAsync(GetMetaPath(descriptor));
}

// Gives the path whether or not a file is there, so it also serves for a file yet to be written.
// `GetDataFileOnDisk` gives "" for a file that is missing.
std::string UniversalSaveDataProcessor::GetDataPath(const Ref<ISaveFileDescriptor>& descriptor) const {
    return GetPath(DataFilePath, descriptor);
}

std::string UniversalSaveDataProcessor::GetMetaPath(const Ref<ISaveFileDescriptor>& descriptor) const {
    return GetPath(MetaFilePath, descriptor);
}

// Needs the data instantiator to be assigned. The type is checked against `IManagedData` at each
// call, before a caller can use it.
RecordType UniversalSaveDataProcessor::GetDataType() const {
    const RecordType type = _dataInstantiator->GetManagedType();
    CheckManagedType(type, RecordType::Of<IManagedData>());
    return type;
}

RecordType UniversalSaveDataProcessor::GetMetaType() const {
    const RecordType type = _metaInstantiator->GetManagedType();
    CheckManagedType(type, RecordType::Of<IManagedMeta>());
    return type;
}

// The null descriptor fills no placeholder, so the first test compares with the plain base path
// under the data folder. It has to be the full path, since a bare file name would not be equal.
// Other paths count when the describer makes a universal descriptor of them.
bool UniversalSaveDataProcessor::CanProcessDataFile(const std::string& filePath) const {
    return filePath == GetDataPath(nullptr) || DescribeDataFile(filePath).Is<IUniversalSaveFileDescriptor>();
}

bool UniversalSaveDataProcessor::CanProcessMetaFile(const std::string& filePath) const {
    return filePath == GetMetaPath(nullptr) || DescribeMetaFile(filePath).Is<IUniversalSaveFileDescriptor>();
}

// Sets path, filter and describer of both kinds together, replacing what scene data gave. Changing
// one alone would break the match between the names that are built and the names that are
// recognised. The folders stay as they are.
void UniversalSaveDataProcessor::SetPathsToDefault() {
    DataFilePath = SaveDataConstants::DefaultDataPath;
    DataFileFilter.SetDefaultDataPattern();
    DataFileDescriber.SetDefaultDataPattern();
    MetaFilePath = SaveDataConstants::DefaultMetaPath;
    MetaFileFilter.SetDefaultMetaPattern();
    MetaFileDescriber.SetDefaultMetaPattern();
}

// For paths told apart by an index. Files saved under another scheme stay on disk, but are looked
// for by the new patterns from here on.
void UniversalSaveDataProcessor::SetPathsToIndexBased() {
    DataFilePath = SaveDataConstants::DefaultIndexBasedDataPath;
    DataFileFilter.SetDefaultIndexBasedDataPattern();
    DataFileDescriber.SetDefaultIndexBasedDataPattern();
    MetaFilePath = SaveDataConstants::DefaultIndexBasedMetaPath;
    MetaFileFilter.SetDefaultIndexBasedMetaPattern();
    MetaFileDescriber.SetDefaultIndexBasedMetaPattern();
}

void UniversalSaveDataProcessor::SetPathsToKeyBased() {
    DataFilePath = SaveDataConstants::DefaultKeyBasedDataPath;
    DataFileFilter.SetDefaultKeyBasedDataPattern();
    DataFileDescriber.SetDefaultKeyBasedDataPattern();
    MetaFilePath = SaveDataConstants::DefaultKeyBasedMetaPath;
    MetaFileFilter.SetDefaultKeyBasedMetaPattern();
    MetaFileDescriber.SetDefaultKeyBasedMetaPattern();
}

std::vector<std::string> UniversalSaveDataProcessor::GetFilesOnDisk(const PathGetter& getter,
                                                                    const ISaveFileFilter& filter,
                                                                    const SaveFileDescriptors& descriptors) const {
    // With descriptors, each is asked for its own file, and neither the folder listing nor
    // `filter` is used.
    if (!descriptors.empty()) {
        return Select(descriptors, getter);
    }
    // The folder is made before it is listed, so that a first run finds an empty folder and not a
    // missing one. A mere query can thus create it.
    DiskUtility::CreateDirectoryItNotExists(DataFolder());
    return filter.Filter(Files::List(DataFolder()));
}

// `basePath` is a copy that is rewritten pair by pair. With "save_N.dat" and the pair "N", "3" it
// becomes "save_3.dat". A null descriptor, or one of another kind, leaves it unchanged.
std::string UniversalSaveDataProcessor::GetPath(std::string basePath,
                                                const Ref<ISaveFileDescriptor>& descriptor) const {
    if (const Ref<IUniversalSaveFileDescriptor> universal = descriptor.As<IUniversalSaveFileDescriptor>()) {
        for (const auto& [placeholder, value] : universal->RegexValues()) {
            // The placeholder is used as a pattern, so special characters in it count as such.
            // Each replacement works on the outcome of the one before, so a value that contains a
            // later placeholder would be changed again.
            basePath = Pattern(placeholder).Replace(basePath, value);
        }
    }
    return Paths::Join(DataFolder(), basePath);
}

std::string UniversalSaveDataProcessor::GetFile(const std::string& basePath,
                                                const Ref<ISaveFileDescriptor>& descriptor) const {
    return FileOnDisk(GetPath(basePath, descriptor));
}

// Worked out at each call, so a change to either directory takes effect at once for all paths
// built afterwards.
std::string UniversalSaveDataProcessor::DataFolder() const {
    return DiskUtility::CombinePath(RootDirectory, DataDirectory);
}

} // namespace Quill::Trellis
