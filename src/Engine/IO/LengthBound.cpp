/*
 * Compares an open file's length with its reader's bound, and words the refusal with both numbers.
 */
#include "Engine/IO/LengthBound.h"

namespace Quill::Engine {

FileTooLargeError::FileTooLargeError(const std::string& path, std::int64_t length, std::int64_t bound)
    : FileDamagedError("\"" + path + "\" holds " + std::to_string(length) + " bytes, more than the " +
                           std::to_string(bound) + " that such a file ever holds, and is not read",
                       path) {}

void RequireLengthWithin(IFile& file, const std::string& path, std::int64_t bound) {
    if (bound == NoLengthBound) {
        return;
    }
    // The bound itself is allowed: with a bound of 100, a file of 100 bytes passes and one of 101
    // throws.
    if (const std::int64_t length = file.Length(); length > bound) {
        throw FileTooLargeError(path, length, bound);
    }
}

} // namespace Quill::Engine
