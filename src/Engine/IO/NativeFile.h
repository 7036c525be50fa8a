#pragma once

#include "Engine/IO/NativeFileSystem.h"

#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// What the files of the machine's file system share: a descriptor that closes itself, an open file of the machine, the
// rule by which a failed call of the system is thrown, and the places that the door reaches.

namespace Quill::Engine {

inline constexpr mode_t SharedFilePermissions = 0666;
inline constexpr mode_t PrivateFilePermissions = 0600;
inline constexpr mode_t FolderPermissions = 0777;

/// The system's words for the failure, in the game's where the kernel's would mislead.
std::string DescribeError(int code);
/// `AccessDeniedError` for a refusal, else `IOError`, naming what the call could not do to the path.
[[noreturn]] void ThrowSystemError(const char* verb, const std::string& path, int code = errno);

/// Nothing stands at the path, or at a folder on the way to it.
inline bool IsNothingThere(int code) {
    return code == ENOENT || code == ENOTDIR;
}

/// What the system answers of an entry that is no file to read: a link that is not followed there, or a socket or a
/// device without its driver. A disk may answer them of a whole file too, so beneath the user folder what stands at
/// the path is looked at before they are taken for its damage.
inline bool IsNoFileThere(int code) {
    return code == ELOOP || code == EXDEV || code == ENXIO || code == ENODEV;
}

/// As above, for the opening or reading of a file to read it. What stands there and is not what a reader must find is
/// damage of that path; nothing there is no file; every other failure of the system may pass, whatever it is, and says
/// nothing of what the file holds.
[[noreturn]] void ThrowReadError(const char* verb, const std::string& path, int code = errno);

/// As above, for a call on a descriptor that is open already: what stood at its path was opened as what it had to be,
/// so no failure of the system there, one that it gives of a link among them, is damage of the path.
[[noreturn]] void ThrowOpenedReadError(const char* verb, const std::string& path, int code = errno);

template <typename Call>
auto RetryIfInterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    return result;
}

std::optional<ino_t> InodeAtPath(const std::string& path);
/// The entry's own, its name not followed.
std::optional<ino_t> InodeAt(int folder, const std::string& name);

/// What `lstat` tells of the entry: empty where nothing stands at the path; any other failure may pass, and is thrown
/// rather than taken for nothing.
std::optional<struct stat> EntryStatusOf(int folder, const char* name, const std::string& path);

/// An open descriptor that closes itself.
class Descriptor final {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(_descriptor, other._descriptor);
        return *this;
    }
    ~Descriptor() {
        if (_descriptor >= 0) {
            ::close(_descriptor);
        }
    }

    int Get() const { return _descriptor; }
    int Release() { return std::exchange(_descriptor, -1); }
    bool IsOpen() const { return _descriptor >= 0; }

private:
    int _descriptor = -1;
};

/// A file of the machine, open, whose calls throw by the rule above.
class NativeFile final : public IFile {
public:
    NativeFile(std::string path, int descriptor) : _path(std::move(path)), _descriptor(descriptor) {}

    /// Opens the path itself, as everything outside the user folder is opened.
    static std::unique_ptr<NativeFile> OpenPath(const std::string& path, int flags, mode_t permissions = 0) {
        const int descriptor = RetryIfInterrupted([&] { return ::open(path.c_str(), flags | O_CLOEXEC, permissions); });
        if (descriptor < 0) {
            ThrowOpenError(path, flags);
        }
        return std::make_unique<NativeFile>(path, descriptor);
    }

    [[noreturn]] static void ThrowOpenError(const std::string& path, int flags, int code = errno) {
        if ((flags & (O_ACCMODE | O_CREAT)) == O_RDONLY) {
            ThrowReadError("open", path, code);
        }
        ThrowSystemError("open", path, code);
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
            throw FileDamagedError("Cannot open \"" + _path + "\": It is not a regular file", _path);
        }
        // Opened without blocking so that a pipe could not hold the open; a file's reads never block anyway.
        const int flags = ::fcntl(_descriptor, F_GETFL);
        if (flags < 0 || ::fcntl(_descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
            ThrowSystemError("open", _path);
        }
    }

    /// `atPath` tells what the path names now, for a lock whose last holder may have renamed its file away.
    void Lock(int kind, const std::function<std::optional<ino_t>()>& atPath) {
        // Any other failure means a file system without locks, which must still be able to hold a game.
        const bool isHeldByAnother = ::flock(_descriptor, kind | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (isHeldByAnother || (kind == LOCK_EX && atPath() != Status().st_ino)) {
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
                ThrowOpenedReadError("read", _path);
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

    struct stat Status() const {
        struct stat status = {};
        if (::fstat(_descriptor, &status) != 0) {
            ThrowOpenedReadError("read", _path);
        }
        return status;
    }

private:
    std::string _path;
    int _descriptor = -1;
};

/// `folder` is AT_FDCWD for a path outside the user folder, whose `name` is then the whole path.
struct NativeFileSystem::Place {
    Descriptor open;
    std::string name;

    int Folder() const { return open.IsOpen() ? open.Get() : AT_FDCWD; }
};

/// A path beneath a folder of the door: the folder, open, and the path from it, "" for the folder itself.
struct NativeFileSystem::Reach {
    /// A covered folder, or a written file's own, opened for this call alone; the user folder stays open.
    Descriptor open;
    int folder = -1;
    std::string relative;
    bool isUserFolder = false;
};

} // namespace Quill::Engine
