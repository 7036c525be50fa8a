#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/IO/FileSystem.h"

#include <cstdint>
#include <limits>
#include <string>

namespace Quill::Engine {

/// What a reader takes of a file whose length it cannot foresee: the file's own length, however large.
inline constexpr std::int64_t NoLengthBound = std::numeric_limits<std::int64_t>::max();

/// A file longer than its reader's bound, refused from its length before any of it is read or anything is made for it.
/// Each reader bounds its files near the largest that the game ever writes, so such a file is that file's damage, not
/// a passing failure of the system.
class FileTooLargeError : public FileDamagedError {
public:
    FileTooLargeError(const std::string& path, std::int64_t length, std::int64_t bound);
};

/// Throws `FileTooLargeError` when the open file at the path is longer than `bound`.
void RequireLengthWithin(IFile& file, const std::string& path, std::int64_t bound);

} // namespace Quill::Engine
