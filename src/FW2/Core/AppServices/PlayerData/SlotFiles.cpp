#include "FW2/Core/AppServices/PlayerData/SlotFiles.h"

#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "Trellis/GameSkeleton/Serialization/SaveDataConstants.h"
#include "Trellis/GameSkeleton/Serialization/SaveDataProcessor.h"
#include "Trellis/GameSkeleton/Serialization/Service/SaveDataController.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/DamagedFiles.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalFileLoader.h"
#include "Trellis/Serialization/Records/RecordInterfaces.h"

namespace Quill::FW2 {

namespace {

/// The file and its stand-ins, those of them that are there. With a type, an unfinished save counts only if it loads.
std::vector<std::string> PresentCopies(const Handle<IFileLoader>& loader, const std::string& filePath,
                                       RecordType type = {}) {
    std::vector<std::string> paths{filePath};
    const Handle<UniversalFileLoader> universal = loader.As<UniversalFileLoader>();
    if (universal) {
        const std::vector<std::string> standIns = universal->GetStandInFilePaths(filePath);
        paths.insert(paths.end(), standIns.begin(), standIns.end());
    }
    std::erase_if(paths, [&](const std::string& path) {
        try {
            if (!Files::Exists(path)) {
                return true;
            }
        } catch (const FileUnavailableError&) {
            // The system would not let it be looked at just now, so it may be there, and whole.
            return false;
        }
        if (!type || !universal || !path.ends_with(SaveDataConstants::TEMP_FILE_SUFFIX)) {
            return false;
        }
        // One that the system would not read just now may be whole.
        const LoadFileResult read = universal->ReadByItself(type, path);
        return !read.Success() && !read.IsUnavailable();
    });
    return paths;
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

bool SlotFiles::HasSave() const {
    return !_saves.empty();
}

std::vector<std::string> SlotFiles::SetAside() const {
    std::vector<std::string> kept;
    for (const std::vector<std::string>* files : {&_saves, &_summaries}) {
        for (const std::string& path : *files) {
            if (const std::optional<std::string> keptPath = DamagedFiles::SetAside(path)) {
                kept.push_back(Paths::FileName(*keptPath));
            }
        }
    }
    return kept;
}

std::optional<DateTime> SlotFiles::LatestWrite() const {
    std::optional<DateTime> latest;
    if (!_loader) {
        return latest;
    }
    for (const std::string& path : _saves) {
        const LoadFileResult read = _loader->ReadByItself(_type, path);
        Ref<ISerializationTimestampedUTC> written;
        if (!read.Success() || !read.Data().TryGet(written) || !written->LastSerializedUTC()) {
            continue;
        }
        if (!latest || *written->LastSerializedUTC() > *latest) {
            latest = written->LastSerializedUTC();
        }
    }
    return latest;
}

} // namespace Quill::FW2
