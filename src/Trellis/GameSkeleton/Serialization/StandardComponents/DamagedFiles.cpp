/*
 * Moves damaged files, and whatever blocks the place of a copy, to free names beside them instead
 * of deleting them. For a damaged file the keys named after its path are copied to the new name
 * first, and then the file is moved. The async forms split the same work: file jobs look and move
 * on a worker thread, while key copies and log messages stay outside the jobs. ClearTheWayOnDisk
 * therefore only gathers what happened, and Tell reports it afterwards. Obstacles that would not
 * move are remembered for the whole application, so each is logged once.
 */
#include "Trellis/GameSkeleton/Serialization/StandardComponents/DamagedFiles.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/IO/FileJobs.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "Trellis/GameSkeleton/Serialization/SaveDataConstants.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileKeys.h"
#include "Trellis/IO/DiskUtility.h"
#include "Trellis/IO/SecurePrefs.h"
#include "Trellis/Utilities/StringUtils.h"

#include <exception>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace Quill::Trellis::DamagedFiles {

namespace {

/// What could not be moved out of a copy's way since the application started. Every save would otherwise say it again.
struct ToldObstacles {
    // Holds the paths of the obstacles themselves, not the names they were to get. KeepFolderAside
    // and Tell share it, so what one has told the other does not repeat.
    std::set<std::string> paths;
};

} // namespace

std::string GetFreeDamagedFilePath(const std::string& filePath) {
    // The name is made with the suffix of Files, so the build stops if the constant of the save
    // data ever differs from it. The string_view makes this a comparison of the text, not of
    // pointers.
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
        // A failure of the key store does not stop the move: getting the file out of the way
        // matters even if its copy may then be unreadable. If the first copy throws, the second is
        // not tried.
        Log::Exception(std::current_exception());
    }
    if (!DiskUtility::MoveFile(filePath, keptPath)) {
        return std::nullopt;
    }
    return keptPath;
}

// Works in three steps: a job reads the keys ahead and picks the free names, the keys are copied
// between the jobs, and a second job moves the files. The three lists run in parallel, so one
// index means the same file in each.
Task<std::vector<std::optional<std::string>>> SetAsideAsync(std::vector<std::string> filePaths) {
    std::vector<std::string> keyNames;
    for (const std::string& path : filePaths) {
        for (std::string& name : FileKeys::KeyNamesAfter(path)) {
            keyNames.push_back(std::move(name));
        }
    }
    // Shared, because both the job and this coroutine use it.
    const auto keys = std::make_shared<SecurePrefs::KeysReadAhead>(keyNames);
    std::vector<std::string> claimed = keys->Paths();
    claimed.insert(claimed.end(), filePaths.begin(), filePaths.end());
    const std::vector<std::string> keptPaths =
        co_await RunFileJob<std::vector<std::string>>(claimed, [filePaths, keys] {
            keys->ReadFiles();
            std::vector<std::string> kept;
            for (const std::string& path : filePaths) {
                kept.push_back(GetFreeDamagedFilePath(path));
            }
            return kept;
        });
    {
        // Before the files, so that a file that has moved can always be read where it went, if at all.
        const auto read = keys->Open();
        for (std::size_t index = 0; index < filePaths.size(); ++index) {
            // The try is inside the loop, so a key that cannot be copied does not keep the other
            // files from getting theirs.
            try {
                FileKeys::CopyDecryptionKey(filePaths[index], keptPaths[index]);
                FileKeys::CopyValidationKey(filePaths[index], keptPaths[index]);
            } catch (const Exception&) {
                Log::Exception(std::current_exception());
            }
        }
    }
    // The second job claims both ends of each move. The new names could not be claimed earlier, as
    // the first job had yet to find them.
    claimed = filePaths;
    claimed.insert(claimed.end(), keptPaths.begin(), keptPaths.end());
    co_return co_await RunFileJob<std::vector<std::optional<std::string>>>(claimed, [filePaths, keptPaths] {
        std::vector<std::optional<std::string>> kept;
        for (std::size_t index = 0; index < filePaths.size(); ++index) {
            // A file that did not move still gets an entry. If the second of three fails, the
            // result is a path, none, a path.
            kept.push_back(DiskUtility::MoveFile(filePaths[index], keptPaths[index])
                               ? std::optional<std::string>(keptPaths[index])
                               : std::nullopt);
        }
        return kept;
    });
}

std::optional<std::string> KeepFolderAside(const std::string& filePath) {
    const std::string keptPath = GetFreeDamagedFilePath(filePath);
    try {
        Files::Move(filePath, keptPath);
    } catch (const IOError& error) {
        // insert gives true in second only for a path that is new to the set, so the warning comes
        // the first time and later saves stay quiet.
        if (Global<ToldObstacles>().paths.insert(filePath).second) {
            Log::Warning(
                Format("\"{0}\" is a folder and cannot be moved aside, so the file cannot be saved there ({1}).",
                       filePath, StringUtils::WithoutFullStop(error.what())));
        }
        return std::nullopt;
    }
    return keptPath;
}

namespace {

/// What was done to clear a copy's way, to be told on the main thread.
struct ClearedWay {
    /// Each entry that was in the way and where it went.
    std::vector<std::pair<std::string, std::string>> kept;
    /// The entry that could not be moved, and why; empty where each one was.
    std::string stuck;
    // Set together with stuck, from the error of the move.
    std::string stuckBecause;
    /// A look that failed.
    std::exception_ptr lookFailure;
};

// Neither logs nor touches the shared set, so it can run on a worker thread. Failures are put into
// the result for Tell.
ClearedWay ClearTheWayOnDisk(const std::string& filePath) {
    ClearedWay cleared;
    std::vector<std::string> inTheWay;
    try {
        inTheWay = Files::InTheWayOfWriting(filePath);
    } catch (...) {
        cleared.lookFailure = std::current_exception();
        return cleared;
    }
    for (const std::string& each : inTheWay) {
        const std::string keptPath = GetFreeDamagedFilePath(each);
        try {
            Files::Move(each, keptPath);
        } catch (const IOError& error) {
            cleared.stuck = each;
            cleared.stuckBecause = error.what();
            // One entry left in the way is enough to rule the copy out. With A, B and C in the way
            // and B stuck, A is in kept, B is in stuck and C is not touched.
            break;
        }
        cleared.kept.emplace_back(each, keptPath);
    }
    return cleared;
}

bool Tell(const ClearedWay& cleared) {
    if (cleared.lookFailure) {
        // Throws the failed look again on the thread that called Tell. Nothing had been moved by
        // then, so no message is lost.
        std::rethrow_exception(cleared.lookFailure);
    }
    // These warnings are not held back as repeats: each stands for a move that really took place.
    for (const auto& [inTheWay, keptPath] : cleared.kept) {
        Log::Warning(Format("\"{0}\" stood where a copy of the save goes, and is kept as \"{1}\".", inTheWay,
                            Paths::FileName(keptPath)));
    }
    if (cleared.stuck.empty()) {
        return true;
    }
    if (Global<ToldObstacles>().paths.insert(cleared.stuck).second) {
        Log::Warning(Format("\"{0}\" stands where a copy of the save goes and cannot be moved aside, so no such copy "
                            "is kept ({1}).",
                            cleared.stuck, StringUtils::WithoutFullStop(cleared.stuckBecause)));
    }
    // Also reached when the obstacle was told before; the answer stays false although nothing is
    // logged.
    return false;
}

} // namespace

bool ClearTheWay(const std::string& filePath) {
    return Tell(ClearTheWayOnDisk(filePath));
}

Task<bool> ClearTheWayAsync(std::string filePath, std::function<void()> alsoInTheJob,
                            std::vector<std::string> alsoClaimed) {
    std::vector<std::string> paths = std::move(alsoClaimed);
    paths.push_back(filePath);
    co_return Tell(co_await RunFileJob<ClearedWay>(std::move(paths), [filePath, alsoInTheJob] {
        ClearedWay cleared = ClearTheWayOnDisk(filePath);
        // Runs whether or not the way could be cleared, since a failed look or move is only noted
        // in cleared.
        if (alsoInTheJob) {
            alsoInTheJob();
        }
        return cleared;
    }));
}

} // namespace Quill::Trellis::DamagedFiles
