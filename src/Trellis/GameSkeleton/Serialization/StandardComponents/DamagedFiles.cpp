#include "Trellis/GameSkeleton/Serialization/StandardComponents/DamagedFiles.h"

#include "Engine/Core/Log.h"
#include "Trellis/GameSkeleton/Serialization/SaveDataConstants.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileKeys.h"
#include "Trellis/IO/DiskUtility.h"

namespace Quill::Trellis::DamagedFiles {

std::string GetDamagedFilePath(const std::string& filePath) {
    return filePath + SaveDataConstants::DAMAGED_FILE_SUFFIX;
}

bool SetAside(const std::string& filePath) {
    const std::string keptPath = GetDamagedFilePath(filePath);
    try {
        // Before the file, so that a file that has moved can always be read where it went, if at all.
        FileKeys::CopyDecryptionKey(filePath, keptPath);
        FileKeys::CopyValidationKey(filePath, keptPath);
    } catch (const Exception&) {
        Log::Exception(std::current_exception());
    }
    return DiskUtility::MoveFile(filePath, keptPath);
}

} // namespace Quill::Trellis::DamagedFiles
