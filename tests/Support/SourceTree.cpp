/*
 * Builds paths from two macros that must be string literals set by the build.
 */
#include "Support/SourceTree.h"

namespace Quill::Testing {

std::string SourcePath(const std::string& relativePath) {
    return QUILL_SOURCE_DIR "/" + relativePath;
}

std::string ProgramPath() {
    return QUILL_PROGRAM_PATH;
}

} // namespace Quill::Testing
