#include "Engine/IO/NativeFileSystem.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Quill::Engine {

namespace {

constexpr mode_t SharedFilePermissions = 0666;
constexpr mode_t PrivateFilePermissions = 0600;
constexpr mode_t FolderPermissions = 0777;

[[noreturn]] void ThrowSystemError(const char* verb, const std::string& path, int code = errno) {
    const std::string message =
        std::string("Cannot ") + verb + " \"" + path + "\": " + std::generic_category().message(code);
    if (code == EACCES || code == EPERM) {
        throw AccessDeniedError(message);
    }
    throw IOError(message);
}

/// As above, for the opening or reading of a file to read it: what may pass is told apart from what will not.
[[noreturn]] void ThrowReadError(const char* verb, const std::string& path, int code = errno) {
    if (code == EIO || code == EMFILE || code == ENFILE || code == ENOMEM || code == EACCES) {
        throw FileUnavailableError(
            std::string("Cannot ") + verb + " \"" + path + "\": " + std::generic_category().message(code), path);
    }
    ThrowSystemError(verb, path, code);
}

template <typename Call>
auto RetryIfInterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    return result;
}

class NativeFile final : public IFile {
public:
    NativeFile(std::string path, int flags, mode_t permissions = 0) : _path(std::move(path)) {
        _descriptor = RetryIfInterrupted([&] { return ::open(_path.c_str(), flags | O_CLOEXEC, permissions); });
        if (_descriptor < 0 && (flags & (O_ACCMODE | O_CREAT)) == O_RDONLY) {
            ThrowReadError("open", _path);
        }
        if (_descriptor < 0) {
            ThrowSystemError("open", _path);
        }
    }

    ~NativeFile() override {
        if (_descriptor >= 0) {
            ::close(_descriptor);
        }
    }

    NativeFile(const NativeFile&) = delete;
    NativeFile& operator=(const NativeFile&) = delete;

    /// A pipe, a device or a socket would block a reader, or hand it bytes for ever, where a file has its end.
    void RequireRegularFile() {
        if (!S_ISREG(Status().st_mode)) {
            throw IOError("Cannot open \"" + _path + "\": It is not a regular file");
        }
        // Opened without blocking so that a pipe could not hold the open; a file's reads never block anyway.
        const int flags = ::fcntl(_descriptor, F_GETFL);
        if (flags < 0 || ::fcntl(_descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
            ThrowSystemError("open", _path);
        }
    }

    void Lock(int kind) {
        // Any other failure means a file system without locks, which must still be able to hold a game.
        const bool isHeldByAnother = ::flock(_descriptor, kind | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (isHeldByAnother || (kind == LOCK_EX && WasRenamedAway())) {
            throw FileInUseError("Cannot open \"" + _path + "\": The file is in use");
        }
    }

    void Truncate() {
        if (RetryIfInterrupted([&] { return ::ftruncate(_descriptor, 0); }) != 0) {
            ThrowSystemError("write", _path);
        }
    }

    std::size_t Read(std::int64_t offset, ByteSpan buffer) override {
        ByteSpan rest = buffer;
        while (!rest.empty()) {
            const auto count =
                RetryIfInterrupted([&] { return ::pread(_descriptor, rest.data(), rest.size(), offset); });
            if (count < 0) {
                ThrowReadError("read", _path);
            }
            if (count == 0) {
                break;
            }
            offset += count;
            rest = rest.subspan(static_cast<std::size_t>(count));
        }
        return buffer.size() - rest.size();
    }

    void Write(std::int64_t offset, ByteView bytes) override {
        while (!bytes.empty()) {
            const auto count =
                RetryIfInterrupted([&] { return ::pwrite(_descriptor, bytes.data(), bytes.size(), offset); });
            if (count < 0) {
                ThrowSystemError("write", _path);
            }
            offset += count;
            bytes = bytes.subspan(static_cast<std::size_t>(count));
        }
    }

    std::int64_t Length() override { return Status().st_size; }

    void Sync() override {
        // EINVAL comes from a file system that has nothing to sync to.
        if (RetryIfInterrupted([&] { return ::fsync(_descriptor); }) != 0 && errno != EINVAL) {
            ThrowSystemError("write", _path);
        }
    }

    void Close() override {
        if (_descriptor >= 0 && ::close(std::exchange(_descriptor, -1)) != 0 && errno != EINTR) {
            ThrowSystemError("close", _path);
        }
    }

private:
    struct stat Status() const {
        struct stat status = {};
        if (::fstat(_descriptor, &status) != 0) {
            ThrowSystemError("read", _path);
        }
        return status;
    }

    /// The lock's last holder may have been finishing an atomic write; what we opened is then its finished file.
    bool WasRenamedAway() const {
        struct stat atPath = {};
        return ::stat(_path.c_str(), &atPath) != 0 || atPath.st_ino != Status().st_ino;
    }

    std::string _path;
    int _descriptor = -1;
};

void RenameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return;
    }
    // Network file systems lack the flag, but a hard link refuses an existing name just as well.
    if (errno != EINVAL || ::link(from.c_str(), to.c_str()) != 0) {
        ThrowSystemError("create", to);
    }
    ::unlink(from.c_str());
}

} // namespace

std::optional<FileStatus> NativeFileSystem::Status(const std::string& path) {
    struct statx status = {};
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_TYPE | STATX_BTIME | STATX_MTIME, &status) != 0) {
        return std::nullopt;
    }
    const statx_timestamp stamp = (status.stx_mask & STATX_BTIME) != 0 ? status.stx_btime : status.stx_mtime;
    const auto sinceEpoch = std::chrono::seconds(stamp.tv_sec) + std::chrono::nanoseconds(stamp.tv_nsec);
    const bool isFolder = S_ISDIR(status.stx_mode);
    return FileStatus{isFolder, std::chrono::system_clock::time_point(sinceEpoch),
                      !isFolder && !S_ISREG(status.stx_mode)};
}

std::optional<EntryKind> NativeFileSystem::Entry(const std::string& path) {
    struct stat status = {};
    if (::lstat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    if (S_ISLNK(status.st_mode)) {
        return EntryKind::Link;
    }
    return S_ISDIR(status.st_mode) ? EntryKind::Folder : S_ISREG(status.st_mode) ? EntryKind::File : EntryKind::Other;
}

std::unique_ptr<IFile> NativeFileSystem::Open(const std::string& path, FileMode mode) {
    const bool isReadOnly = mode == FileMode::Read;
    const bool creates = mode == FileMode::Create || mode == FileMode::CreatePrivate;
    const int flags = (isReadOnly ? O_RDONLY : O_RDWR) | (creates ? O_CREAT : 0) | O_NONBLOCK;
    const mode_t permissions = mode == FileMode::CreatePrivate ? PrivateFilePermissions : SharedFilePermissions;

    auto file = std::make_unique<NativeFile>(path, flags, permissions);
    file->RequireRegularFile();
    file->Lock(isReadOnly ? LOCK_SH : LOCK_EX);
    // Only under the lock: an opener that is refused must not have emptied the file.
    if (creates) {
        file->Truncate();
    }
    return file;
}

void NativeFileSystem::Rename(const std::string& from, const std::string& to, IfExists ifExists) {
    if (ifExists == IfExists::Fail) {
        RenameWithoutReplacing(from, to);
    } else if (::rename(from.c_str(), to.c_str()) != 0) {
        ThrowSystemError("replace", to);
    }
}

void NativeFileSystem::Remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0) {
        ThrowSystemError("delete", path);
    }
}

void NativeFileSystem::CreateFolder(const std::string& path) {
    if (::mkdir(path.c_str(), FolderPermissions) == 0) {
        return;
    }
    const int code = errno;
    const std::optional<FileStatus> existing = Status(path);
    if (!existing || !existing->isFolder) {
        ThrowSystemError("create the folder", path, code);
    }
}

std::vector<FolderEntry> NativeFileSystem::ReadFolder(const std::string& path) {
    std::vector<FolderEntry> entries;
    try {
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(path)) {
            // A link that leads nowhere, or to itself, is listed as a file, whose open then fails with its reason.
            std::error_code unreadable;
            const bool isFolder = entry.is_directory(unreadable);
            // A link to a folder could lead a recursive listing in circles.
            if (!isFolder || !entry.is_symlink()) {
                entries.push_back({entry.path().filename().string(), isFolder});
            }
        }
    } catch (const std::filesystem::filesystem_error& error) {
        ThrowSystemError("list", path, error.code().value());
    }
    return entries;
}

void NativeFileSystem::SyncFolder(const std::string& path) {
    NativeFile(path, O_RDONLY | O_DIRECTORY).Sync();
}

} // namespace Quill::Engine
