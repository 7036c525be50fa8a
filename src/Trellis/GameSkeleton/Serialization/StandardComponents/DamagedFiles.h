#pragma once

#include "Trellis/Fwd.h"

#include <optional>
#include <string>

/// A file that failed to load is never written over, nor rotated into a backup's place, where it would take the room
/// of a good copy. It is kept beside, under its own name with ".damaged" after it, so that a person can still look at
/// it. A later one never takes the place of an earlier one: the second is kept as ".2.damaged", and so on.
namespace Quill::Trellis::DamagedFiles {

/// The first name beside the file, of those above, that nothing has taken yet.
std::string GetFreeDamagedFilePath(const std::string& filePath);
/// Moves the file aside, and its keys by path with it, and gives where it went. None when there was no file, or it
/// could not be moved; the second is logged.
std::optional<std::string> SetAside(const std::string& filePath);
/// Moves the folder that stands at a file's name aside, whatever it holds, and gives where it went. None when it could
/// not be moved, which is logged once.
std::optional<std::string> KeepFolderAside(const std::string& filePath);
/// Moves aside what stands where a copy of a file is to be written and is no file, such as a folder, and says so in a
/// warning. False when something is still in the way: it could not be moved, which is logged.
bool ClearTheWay(const std::string& filePath);

} // namespace Quill::Trellis::DamagedFiles
