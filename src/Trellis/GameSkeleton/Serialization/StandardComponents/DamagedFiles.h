#pragma once

#include "Engine/Async/Task.h"
#include "Trellis/Fwd.h"

#include <functional>

#include <optional>
#include <string>
#include <vector>

/// A file that failed to load is never written over, nor rotated into a backup's place, where it would take the room
/// of a good copy. It is kept beside, under its own name with ".damaged" after it, so that a person can still look at
/// it. A later one never takes the place of an earlier one: the second is kept as ".2.damaged", and so on.
namespace Quill::Trellis::DamagedFiles {

/// The first name beside the file, of those above, that nothing has taken yet.
std::string GetFreeDamagedFilePath(const std::string& filePath);
/// Moves the file aside, and its keys by path with it, and gives where it went. None when there was no file, or it
/// could not be moved; the second is logged.
std::optional<std::string> SetAside(const std::string& filePath);
/// The same of each file, in file jobs while the frames go on: the names that they go to and the keys named after them
/// looked for first, then the keys copied, then the files moved. One entry for each file.
Task<std::vector<std::optional<std::string>>> SetAsideAsync(std::vector<std::string> filePaths);
/// Moves the folder that stands at a file's name aside, whatever it holds, and gives where it went. None when it could
/// not be moved, which is logged once.
std::optional<std::string> KeepFolderAside(const std::string& filePath);
/// Moves aside what stands where a copy of a file is to be written and is no file, such as a folder, and says so in a
/// warning. False when something is still in the way: it could not be moved, which is logged.
bool ClearTheWay(const std::string& filePath);
/// The same in a file job, while the frames go on: the look and the moves on the worker thread, what they tell on the
/// main thread. A failure of the look is thrown, as it is by `ClearTheWay`. `alsoInTheJob`, where given, runs in the
/// same job after them, on the worker thread, with the paths that it names claimed.
Task<bool> ClearTheWayAsync(std::string filePath, std::function<void()> alsoInTheJob = {},
                            std::vector<std::string> alsoClaimed = {});

} // namespace Quill::Trellis::DamagedFiles
