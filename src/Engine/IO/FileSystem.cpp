#include "Engine/IO/FileSystem.h"

#include "Engine/IO/FileJobs.h"
#include "Engine/IO/NativeFileSystem.h"

namespace Quill::Engine {

namespace {

// Not a Global: the disk outlives an application, and what is written during shutdown must take the same seam.
IFileSystem* overridingFileSystem = nullptr;

} // namespace

std::optional<EntryKind> IFileSystem::Entry(const std::string& path) {
    const std::optional<FileStatus> status = Status(path);
    if (!status) {
        return std::nullopt;
    }
    return status->isFolder ? EntryKind::Folder : status->isSpecial ? EntryKind::Other : EntryKind::File;
}

NativeFileSystem& MachineFileSystem() {
    static NativeFileSystem native;
    return native;
}

IFileSystem& FileSystem() {
    return overridingFileSystem != nullptr ? *overridingFileSystem : MachineFileSystem();
}

FileSystemOverride::FileSystemOverride(IFileSystem& replacement) : _previous(overridingFileSystem) {
    // No file job is under way as the file system changes under it: each goes through one file system, start to end.
    WaitForFileJobs();
    overridingFileSystem = &replacement;
}

FileSystemOverride::~FileSystemOverride() {
    // A file job given while the replacement stood, a load's backup copy say, goes through it to its end.
    WaitForFileJobs();
    overridingFileSystem = _previous;
}

} // namespace Quill::Engine
