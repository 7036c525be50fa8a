#pragma once

#include <string>

namespace Quill::Testing {

/// The absolute path of a file or folder of the project, such as "content".
std::string SourcePath(const std::string& relativePath);

/// The built game.
std::string ProgramPath();

} // namespace Quill::Testing
