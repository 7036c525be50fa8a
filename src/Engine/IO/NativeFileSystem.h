#pragma once

#include "Engine/IO/FileSystem.h"

namespace Quill::Engine {

/// The machine's own file system. Sharing modes are advisory locks, so they bind every running copy of the game.
class NativeFileSystem final : public IFileSystem {
public:
    std::optional<FileStatus> Status(const std::string& path) override;
    std::optional<EntryKind> Entry(const std::string& path) override;
    std::unique_ptr<IFile> Open(const std::string& path, FileMode mode) override;
    void Rename(const std::string& from, const std::string& to, IfExists ifExists) override;
    void Remove(const std::string& path) override;
    void CreateFolder(const std::string& path) override;
    std::vector<FolderEntry> ReadFolder(const std::string& path) override;
    void SyncFolder(const std::string& path) override;
};

} // namespace Quill::Engine
