#include "FW2/Core/AppServices/PlayerData/SlotFiles.h"

#include "Engine/IO/FileJobs.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "Trellis/GameSkeleton/Serialization/SaveDataConstants.h"
#include "Trellis/GameSkeleton/Serialization/SaveDataProcessor.h"
#include "Trellis/GameSkeleton/Serialization/Service/SaveDataController.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/DamagedFiles.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalFileLoader.h"
#include "Trellis/Serialization/Records/RecordInterfaces.h"

#include <algorithm>
#include <iterator>

namespace Quill::FW2 {

namespace {

/// The file and its stand-ins, in the order in which the loader weighs them.
std::vector<std::string> CopiesOf(const Handle<IFileLoader>& loader, const std::string& filePath) {
    std::vector<std::string> paths{filePath};
    if (const Handle<UniversalFileLoader> universal = loader.As<UniversalFileLoader>()) {
        const std::vector<std::string> standIns = universal->GetStandInFilePaths(filePath);
        paths.insert(paths.end(), standIns.begin(), standIns.end());
    }
    return paths;
}

/// Whether the path stands on the disk. One that the system would not let be looked at just now may be there, and
/// whole.
bool MayBeThere(const std::string& path) {
    try {
        return Files::Exists(path);
    } catch (const FileUnavailableError&) {
        return true;
    }
}

/// Whether a copy that is there counts. With a type, an unfinished save counts only if it loads; one that the system
/// would not read just now may be whole.
bool Counts(const Handle<IFileLoader>& loader, const std::string& path, RecordType type) {
    const Handle<UniversalFileLoader> universal = loader.As<UniversalFileLoader>();
    if (!type || !universal || !path.ends_with(SaveDataConstants::TEMP_FILE_SUFFIX)) {
        return true;
    }
    const LoadFileResult read = universal->ReadByItself(type, path);
    return read.Success() || read.IsUnavailable();
}

/// The file and its stand-ins, those of them that are there.
std::vector<std::string> PresentCopies(const Handle<IFileLoader>& loader, const std::string& filePath,
                                       RecordType type = {}) {
    std::vector<std::string> paths = CopiesOf(loader, filePath);
    std::erase_if(paths, [&](const std::string& path) { return !MayBeThere(path) || !Counts(loader, path, type); });
    return paths;
}

/// The same, looked at in a file job, and an unfinished save read as an awaitable load reads it.
Task<std::vector<std::string>> PresentCopiesAsync(Handle<IFileLoader> loader, std::string filePath,
                                                  RecordType type = {}) {
    std::vector<std::string> copies = CopiesOf(loader, filePath);
    std::vector<std::string> there = co_await RunFileJob<std::vector<std::string>>(copies, [copies] {
        std::vector<std::string> present;
        std::ranges::copy_if(copies, std::back_inserter(present), MayBeThere);
        return present;
    });
    const Handle<UniversalFileLoader> universal = loader.As<UniversalFileLoader>();
    std::vector<std::string> present;
    for (const std::string& path : there) {
        if (type && universal && path.ends_with(SaveDataConstants::TEMP_FILE_SUFFIX)) {
            const LoadFileResult read = co_await universal->ReadByItselfAsync(type, path);
            if (!read.Success() && !read.IsUnavailable()) {
                continue;
            }
        }
        present.push_back(path);
    }
    co_return present;
}

/// The later of the stamp and that of the record that the read gave, where it gave one.
std::optional<DateTime> LaterOf(const std::optional<DateTime>& latest, const LoadFileResult& read) {
    Ref<ISerializationTimestampedUTC> written;
    if (!read.Success() || !read.Data().TryGet(written) || !written->LastSerializedUTC()) {
        return latest;
    }
    return !latest || *written->LastSerializedUTC() > *latest ? written->LastSerializedUTC() : latest;
}

Task<std::optional<DateTime>> LatestWriteOf(Handle<UniversalFileLoader> loader, RecordType type,
                                            std::vector<std::string> saves) {
    std::optional<DateTime> latest;
    if (!loader) {
        co_return latest;
    }
    for (const std::string& path : saves) {
        latest = LaterOf(latest, co_await loader->ReadByItselfAsync(type, path));
    }
    co_return latest;
}

Task<std::vector<std::string>> SetAsideAll(std::vector<std::string> files) {
    std::vector<std::string> kept;
    for (const std::optional<std::string>& keptPath : co_await DamagedFiles::SetAsideAsync(files)) {
        if (keptPath) {
            kept.push_back(Paths::FileName(*keptPath));
        }
    }
    co_return kept;
}

} // namespace

SlotFiles::SlotFiles(const SaveDataController& saves, const Ref<ISaveFileDescriptor>& slot) {
    Handle<ISaveDataProcessor> processor;
    if (!saves.TryGetProcessorForDataType<IPlayerSaveData>(processor)) {
        return;
    }
    _loader = processor->GetDataLoader().As<UniversalFileLoader>();
    _type = processor->GetDataType();
    _savePath = processor->GetDataPath(slot);
    _folder = Paths::Folder(_savePath);
    _saves = PresentCopies(processor->GetDataLoader(), _savePath, processor->GetDataType());
    _summaries = PresentCopies(processor->GetMetaLoader(), processor->GetMetaPath(slot));
}

Task<SlotFiles> SlotFiles::LookAsync(const SaveDataController& saves, Ref<ISaveFileDescriptor> slot) {
    SlotFiles files;
    Handle<ISaveDataProcessor> processor;
    if (!saves.TryGetProcessorForDataType<IPlayerSaveData>(processor)) {
        co_return files;
    }
    files._loader = processor->GetDataLoader().As<UniversalFileLoader>();
    files._type = processor->GetDataType();
    files._savePath = processor->GetDataPath(slot);
    files._folder = Paths::Folder(files._savePath);
    // Both looks are given at once, so that they are handed back in the same frame.
    const Task<std::vector<std::string>> slotSaves =
        PresentCopiesAsync(processor->GetDataLoader(), files._savePath, processor->GetDataType());
    const Task<std::vector<std::string>> summaries =
        PresentCopiesAsync(processor->GetMetaLoader(), processor->GetMetaPath(slot));
    files._saves = co_await slotSaves;
    files._summaries = co_await summaries;
    co_return files;
}

std::string SlotFiles::FolderOf(const SaveDataController& saves, const Ref<ISaveFileDescriptor>& slot) {
    Handle<ISaveDataProcessor> processor;
    return saves.TryGetProcessorForDataType<IPlayerSaveData>(processor) ? Paths::Folder(processor->GetDataPath(slot))
                                                                        : std::string();
}

bool SlotFiles::HasSave() const {
    return !_saves.empty();
}

Task<std::optional<DateTime>> SlotFiles::LatestWriteAsync() const {
    return LatestWriteOf(_loader, _type, _saves);
}

Task<std::vector<std::string>> SlotFiles::SetAsideAsync() const {
    std::vector<std::string> files = _saves;
    files.insert(files.end(), _summaries.begin(), _summaries.end());
    return SetAsideAll(std::move(files));
}

} // namespace Quill::FW2
