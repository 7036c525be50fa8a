#pragma once

#include "Engine/Core/Enum.h"
#include "Trellis/Fwd.h"

#include <string>
#include <string_view>

namespace Quill::Trellis {

/// The base directories that a file can be placed under.
enum class DirectoryType { PersistentData, TemporaryCache, StreamingAssets, DataPath, ConsoleLogPath };
QUILL_ENUM(DirectoryType, PersistentData, TemporaryCache, StreamingAssets, DataPath, ConsoleLogPath);

namespace DirectoryTypeExtensions {

/// Takes the five paths from the engine, to be kept for the rest of the run.
void InitializeOnLoad();

/// Empty for a value that names no directory.
std::string ToDirectoryPath(DirectoryType directoryType);

/// The full path of `path` under the directory, also when `path` begins with a slash or a backslash.
std::string Append(DirectoryType directoryType, std::string_view path);

} // namespace DirectoryTypeExtensions

/// A file named by its full path, or by a directory and a path under it: `{DirectoryType::PersistentData, "a.dat"}`.
class FileLocation final {
public:
    FileLocation(const char* fullPath) : _path(fullPath) {}
    FileLocation(std::string fullPath) : _path(std::move(fullPath)) {}
    FileLocation(DirectoryType directoryType, std::string_view path)
        : _path(DirectoryTypeExtensions::Append(directoryType, path)) {}

    /// A temporary file, such as a saver's ".tmp": made anew by each write, never written through what stood there.
    static FileLocation Temporary(std::string fullPath) {
        FileLocation file(std::move(fullPath));
        file._isTemporary = true;
        return file;
    }

    const std::string& Path() const { return _path; }
    bool IsTemporary() const { return _isTemporary; }

private:
    std::string _path;
    bool _isTemporary = false;
};

} // namespace Quill::Trellis
