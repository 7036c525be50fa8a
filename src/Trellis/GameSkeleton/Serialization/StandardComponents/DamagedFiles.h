#pragma once

#include "Trellis/Fwd.h"

#include <string>

/// A file that failed to load is never written over, nor rotated into a backup's place, where it would take the room
/// of a good copy. It is kept beside, under its own name with ".damaged" after it, so that a person can still look at
/// it. Each file keeps one such copy, the newest.
namespace Quill::Trellis::DamagedFiles {

std::string GetDamagedFilePath(const std::string& filePath);
/// Moves the file aside, and its keys by path with it. False when there was none, or it could not be moved; the
/// second is logged.
bool SetAside(const std::string& filePath);

} // namespace Quill::Trellis::DamagedFiles
