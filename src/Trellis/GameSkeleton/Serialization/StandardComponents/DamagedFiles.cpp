#include "Trellis/GameSkeleton/Serialization/StandardComponents/DamagedFiles.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "Trellis/GameSkeleton/Serialization/SaveDataConstants.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileKeys.h"
#include "Trellis/IO/DiskUtility.h"
#include "Trellis/Utilities/StringUtils.h"

#include <set>

namespace Quill::Trellis::DamagedFiles {

namespace {

/// What could not be moved out of a copy's way since the application started. Every save would otherwise say it again.
struct ToldObstacles {
    std::set<std::string> paths;
};

} // namespace

std::string GetFreeDamagedFilePath(const std::string& filePath) {
    static_assert(std::string_view(SaveDataConstants::DAMAGED_FILE_SUFFIX) == Files::DamagedSuffix);
    return Files::FreeDamagedPath(filePath);
}

std::optional<std::string> SetAside(const std::string& filePath) {
    const std::string keptPath = GetFreeDamagedFilePath(filePath);
    try {
        // Before the file, so that a file that has moved can always be read where it went, if at all.
        FileKeys::CopyDecryptionKey(filePath, keptPath);
        FileKeys::CopyValidationKey(filePath, keptPath);
    } catch (const Exception&) {
        Log::Exception(std::current_exception());
    }
    if (!DiskUtility::MoveFile(filePath, keptPath)) {
        return std::nullopt;
    }
    return keptPath;
}

std::optional<std::string> KeepFolderAside(const std::string& filePath) {
    const std::string keptPath = GetFreeDamagedFilePath(filePath);
    try {
        Files::Move(filePath, keptPath);
    } catch (const IOError& error) {
        if (Global<ToldObstacles>().paths.insert(filePath).second) {
            Log::Warning(
                Format("\"{0}\" is a folder and cannot be moved aside, so the file cannot be saved there ({1}).",
                       filePath, StringUtils::WithoutFullStop(error.what())));
        }
        return std::nullopt;
    }
    return keptPath;
}

bool ClearTheWay(const std::string& filePath) {
    for (const std::string& inTheWay : Files::InTheWayOfWriting(filePath)) {
        const std::string keptPath = GetFreeDamagedFilePath(inTheWay);
        try {
            Files::Move(inTheWay, keptPath);
        } catch (const IOError& error) {
            if (Global<ToldObstacles>().paths.insert(inTheWay).second) {
                Log::Warning(Format("\"{0}\" stands where a copy of the save goes and cannot be moved aside, so no "
                                    "such copy is kept ({1}).",
                                    inTheWay, StringUtils::WithoutFullStop(error.what())));
            }
            return false;
        }
        Log::Warning(Format("\"{0}\" stood where a copy of the save goes, and is kept as \"{1}\".", inTheWay,
                            Paths::FileName(keptPath)));
    }
    return true;
}

} // namespace Quill::Trellis::DamagedFiles
