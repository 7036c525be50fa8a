/*
 * Ties a uniquely named folder to an object's lifetime.
 */
#include "Support/TemporaryFolder.h"

#include "Engine/Core/Errors.h"

#include <cstdlib>
#include <filesystem>

namespace Quill::Testing {

TemporaryFolder::TemporaryFolder(const std::string& prefix)
    : _path(std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")) {
    // `mkdtemp` overwrites the six X's in place, so `_path` then holds the real name.
    if (!mkdtemp(_path.data())) {
        throw Engine::IOError("Could not make a temporary folder.");
    }
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Quill::Testing
