#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/IO/Bytes.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quill::Engine {

/// The user lacks the permission for a file operation.
QUILL_ERROR(AccessDeniedError, IOError);
/// Another opener holds the file, as another program's write of it does until its rename: the same open may work later.
QUILL_ERROR(FileInUseError, IOError);
/// The user folder that the game opened is no longer the one at its path, or no longer locked by the game: it was moved
/// away, replaced or had its lock taken while the game ran, so nothing is written to it.
QUILL_ERROR(UserFolderLostError, IOError);

/// The system would not open or read a file just now: any failure of the system at an opening or a read, an input or
/// output error, a stale handle or a lost connection of a network disk, a full disk, too many open files, too little
/// memory or a refused permission among them, but that nothing stands there. It says nothing of what the file holds,
/// which may be whole, so nothing is set aside or written over for it. `Path` is the file that was not read, which
/// need not be the one that its reader was asked for: a reader of a save that needs its key gives the key's.
class FileUnavailableError : public IOError {
public:
    FileUnavailableError(const std::string& message, std::string path) : IOError(message), _path(std::move(path)) {}

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

/// What stands at `Path` itself is not what a reader of it must find: no regular file (a folder, a pipe, a socket or a
/// device), or a link that the game does not follow there. It is damage of that path alone, as a file that was read
/// whole and failed to decode, verify or keep within its bound is.
class FileDamagedError : public IOError {
public:
    FileDamagedError(const std::string& message, std::string path) : IOError(message), _path(std::move(path)) {}

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

/// How a file is opened, and whom it is shared with meanwhile. An opener that is not welcome gets an IOError.
enum class FileMode {
    Read,          ///< An existing file, shared with other readers.
    ReadWrite,     ///< An existing file, shared with nobody.
    Create,        ///< A new or emptied file, readable too, shared with nobody.
    CreatePrivate, ///< As Create, and no other user of the machine may read it.
    /// A temporary file, made anew in the user folder: whatever stood at the path (a file, a link, a pipe, a folder)
    /// is removed or moved aside first, and nothing there is written through. Elsewhere as Create.
    CreateNew,
    CreateNewPrivate, ///< As CreateNew, and no other user of the machine may read it.
};

enum class IfExists { Replace, Fail };

struct FileStatus {
    bool isFolder = false;
    std::chrono::system_clock::time_point created;
    /// Neither a folder nor a plain file: a device, a pipe or a socket, or a link that leads out of the user folder.
    bool isSpecial = false;
};

/// What stands at a name itself, where a link is not followed.
enum class EntryKind {
    File,   ///< A plain file.
    Folder, ///< A folder.
    Link,   ///< A symbolic link, wherever it leads, if anywhere.
    Other,  ///< A device, a pipe or a socket.
};

struct FolderEntry {
    std::string name;
    bool isFolder = false;
};

/// An open file, unbuffered. Destroying it without Close releases it and reports nothing.
class IFile {
public:
    virtual ~IFile() = default;

    /// Fills the buffer, short only at the end of the file, and returns the count.
    virtual std::size_t Read(std::int64_t offset, ByteSpan buffer) = 0;
    virtual void Write(std::int64_t offset, ByteView bytes) = 0;
    virtual std::int64_t Length() = 0;
    /// Returns once everything written would survive a power cut.
    virtual void Sync() = 0;
    virtual void Close() = 0;
};

/// The one seam through which the game touches the disk. Every failure is an IOError.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    /// Empty when nothing can be seen at the path.
    virtual std::optional<FileStatus> Status(const std::string& path) = 0;
    /// What stands at the path itself, a link as a link, even one that leads nowhere; empty when nothing does. The
    /// default, for a file system without links, is told by `Status`.
    virtual std::optional<EntryKind> Entry(const std::string& path);
    virtual std::unique_ptr<IFile> Open(const std::string& path, FileMode mode) = 0;
    /// Atomic: whoever looks sees the old file or the new one.
    virtual void Rename(const std::string& from, const std::string& to, IfExists ifExists) = 0;
    virtual void Remove(const std::string& path) = 0;
    /// The parent must exist; the folder itself may.
    virtual void CreateFolder(const std::string& path) = 0;
    virtual std::vector<FolderEntry> ReadFolder(const std::string& path) = 0;
    /// Returns once the folder's list of names would survive a power cut.
    virtual void SyncFolder(const std::string& path) = 0;
};

/// The file system in use: the machine's own, unless a FileSystemOverride is alive.
IFileSystem& FileSystem();

/// Puts another file system in place for as long as it lives.
class FileSystemOverride final {
public:
    explicit FileSystemOverride(IFileSystem& replacement);
    ~FileSystemOverride();
    FileSystemOverride(const FileSystemOverride&) = delete;
    FileSystemOverride& operator=(const FileSystemOverride&) = delete;

private:
    IFileSystem* _previous;
};

} // namespace Quill::Engine
