#pragma once

#include <cstddef>
#include <string>

namespace Quill::Host {

/// Whether the system can name the game's files in the user folder, looked at before the game starts on it: a folder
/// whose path leaves too little room for them would have every save, key and setting fail one by one, unseen.
namespace UserFolderNames {

/// The longest path below the user folder that the game names, a key's copy while it is written, with room to spare.
inline constexpr std::size_t LongestInside = 128;

/// The one sentence that refuses the folder, with the reason, where the system cannot name files of up to
/// `LongestInside` bytes in it; empty when it can. The folder need not exist yet: the limits are those of the nearest
/// folder above it that does.
std::string Refusal(const std::string& folder);

} // namespace UserFolderNames

} // namespace Quill::Host
