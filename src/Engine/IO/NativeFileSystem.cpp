#include "Engine/IO/NativeFileSystem.h"

#include "Engine/Core/Log.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <system_error>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Quill::Engine {

namespace {

constexpr mode_t SharedFilePermissions = 0666;
constexpr mode_t PrivateFilePermissions = 0600;
constexpr mode_t FolderPermissions = 0777;
/// How often a temporary file is made again when another opener comes between its removal and its creation.
constexpr int CreationAttempts = 3;

std::string DescribeError(int code) {
    // The kernel's own words for these speak of devices and loops, where the game refused to leave its folder.
    if (code == EXDEV) {
        return "It lies beyond a link or \"..\" that leads out of the user folder";
    }
    if (code == ELOOP) {
        return "It is a link, which the game does not follow there";
    }
    return std::generic_category().message(code);
}

[[noreturn]] void ThrowSystemError(const char* verb, const std::string& path, int code = errno) {
    const std::string message = std::string("Cannot ") + verb + " \"" + path + "\": " + DescribeError(code);
    if (code == EACCES || code == EPERM) {
        throw AccessDeniedError(message);
    }
    throw IOError(message);
}

/// Nothing stands at the path, or at a folder on the way to it.
bool IsNothingThere(int code) {
    return code == ENOENT || code == ENOTDIR;
}

/// What the system answers of an entry that is no file to read: a link that is not followed there, or a socket or a
/// device without its driver. A disk may answer them of a whole file too, so beneath the user folder what stands at
/// the path is looked at before they are taken for its damage.
bool IsNoFileThere(int code) {
    return code == ELOOP || code == EXDEV || code == ENXIO || code == ENODEV;
}

/// As above, for the opening or reading of a file to read it. What stands there and is not what a reader must find is
/// damage of that path; nothing there is no file; every other failure of the system may pass, whatever it is, and says
/// nothing of what the file holds.
[[noreturn]] void ThrowReadError(const char* verb, const std::string& path, int code = errno) {
    const std::string message = std::string("Cannot ") + verb + " \"" + path + "\": " + DescribeError(code);
    if (IsNoFileThere(code)) {
        throw FileDamagedError(message, path);
    }
    if (IsNothingThere(code)) {
        throw IOError(message);
    }
    throw FileUnavailableError(message, path);
}

/// As above, for a call on a descriptor that is open already: what stood at its path was opened as what it had to be,
/// so no failure of the system there, one that it gives of a link among them, is damage of the path.
[[noreturn]] void ThrowOpenedReadError(const char* verb, const std::string& path, int code = errno) {
    throw FileUnavailableError(
        std::string("Cannot ") + verb + " \"" + path + "\": " + std::generic_category().message(code), path);
}

template <typename Call>
auto RetryIfInterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    return result;
}

int MachineOpenAt2(int folder, const char* path, std::uint64_t flags, std::uint64_t mode, std::uint64_t resolve) {
    open_how how{.flags = flags, .mode = mode, .resolve = resolve};
    return static_cast<int>(::syscall(SYS_openat2, folder, path, &how, sizeof how));
}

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

std::optional<ino_t> InodeAtPath(const std::string& path) {
    struct stat status = {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return status.st_ino;
}

std::optional<ino_t> InodeAt(int folder, const std::string& name) {
    struct stat status = {};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    return status.st_ino;
}

int OpenFlags(FileMode mode) {
    const bool isReadOnly = mode == FileMode::Read;
    const bool creates = mode != FileMode::Read && mode != FileMode::ReadWrite;
    return (isReadOnly ? O_RDONLY : O_RDWR) | (creates ? O_CREAT : 0) | O_NONBLOCK;
}

mode_t PermissionsOf(FileMode mode) {
    const bool isPrivate = mode == FileMode::CreatePrivate || mode == FileMode::CreateNewPrivate;
    return isPrivate ? PrivateFilePermissions : SharedFilePermissions;
}

bool Creates(FileMode mode) {
    return mode != FileMode::Read && mode != FileMode::ReadWrite;
}

FileStatus StatusFrom(const struct statx& status) {
    const statx_timestamp stamp = (status.stx_mask & STATX_BTIME) != 0 ? status.stx_btime : status.stx_mtime;
    const auto sinceEpoch = std::chrono::seconds(stamp.tv_sec) + std::chrono::nanoseconds(stamp.tv_nsec);
    const bool isFolder = S_ISDIR(status.stx_mode);
    return FileStatus{isFolder, std::chrono::system_clock::time_point(sinceEpoch),
                      !isFolder && !S_ISREG(status.stx_mode)};
}

/// Empty where nothing stands at the path; any other failure may pass, and is thrown rather than taken for nothing.
std::optional<FileStatus> StatusOf(int folder, const char* name, int flags, const std::string& path) {
    struct statx status = {};
    if (::statx(folder, name, flags, STATX_TYPE | STATX_BTIME | STATX_MTIME, &status) != 0) {
        if ((flags & AT_EMPTY_PATH) != 0) {
            ThrowOpenedReadError("look at", path);
        }
        if (IsNothingThere(errno)) {
            return std::nullopt;
        }
        ThrowReadError("look at", path);
    }
    return StatusFrom(status);
}

/// What `lstat` tells of the entry, as `StatusOf` does.
std::optional<struct stat> EntryStatusOf(int folder, const char* name, const std::string& path) {
    struct stat status = {};
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (IsNothingThere(errno)) {
            return std::nullopt;
        }
        // The look follows no link at the name, and an open folder none on the way: whatever it answers is the
        // system's.
        if (folder != AT_FDCWD) {
            ThrowOpenedReadError("look at", path);
        }
        ThrowReadError("look at", path);
    }
    return status;
}

void SyncDescriptor(int descriptor, const std::string& path) {
    // EINVAL comes from a file system that has nothing to sync to.
    if (RetryIfInterrupted([&] { return ::fsync(descriptor); }) != 0 && errno != EINVAL) {
        ThrowSystemError("write", path);
    }
}

/// Lists an open folder. `isSkippedLink` tells whether a link in it is left out.
std::vector<FolderEntry> ListOpenFolder(Descriptor folder, const std::string& path,
                                        const std::function<bool(const std::string&)>& isSkippedLink) {
    const int listed = ::dup(folder.Get());
    DIR* const stream = listed < 0 ? nullptr : ::fdopendir(listed);
    if (stream == nullptr) {
        const int code = errno;
        if (listed >= 0) {
            ::close(listed);
        }
        ThrowSystemError("list", path, code);
    }
    std::vector<FolderEntry> entries;
    while (true) {
        errno = 0;
        const dirent* entry = ::readdir(stream);
        if (entry == nullptr) {
            break;
        }
        const std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        struct stat status = {};
        const bool isLink =
            ::fstatat(folder.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
        if (isLink && isSkippedLink(name)) {
            continue;
        }
        entries.push_back({name, !isLink && S_ISDIR(status.st_mode)});
    }
    const int code = errno;
    ::closedir(stream);
    if (code != 0) {
        ThrowSystemError("list", path, code);
    }
    return entries;
}

void RenameWithoutReplacing(int fromFolder, const std::string& from, int toFolder, const std::string& to,
                            const std::string& toPath) {
    if (::renameat2(fromFolder, from.c_str(), toFolder, to.c_str(), RENAME_NOREPLACE) == 0) {
        return;
    }
    // Network file systems lack the flag, but a hard link refuses an existing name just as well.
    if (errno != EINVAL || ::linkat(fromFolder, from.c_str(), toFolder, to.c_str(), 0) != 0) {
        ThrowSystemError("create", toPath);
    }
    ::unlinkat(fromFolder, from.c_str(), 0);
}

int MachineLockRecord(int file, int command, struct flock* range) {
    return ::fcntl(file, command, range);
}

/// The path of `path` under `folder`, "" for the folder itself; none when it lies outside.
std::optional<std::string> RelativePath(const std::string& folder, const std::string& path) {
    if (folder.empty() || !path.starts_with(folder)) {
        return std::nullopt;
    }
    const std::string_view rest = std::string_view(path).substr(folder.size());
    if (!rest.empty() && rest.front() != '/') {
        return std::nullopt;
    }
    return std::string(Paths::TrimTrailing(Paths::TrimLeading(rest)));
}

bool IsLockRefusedByTheDisk(int code) {
    return code == EBADF || code == ENOLCK || code == EOPNOTSUPP;
}

} // namespace

SystemCalls SystemCalls::Machine() {
    return {.openAt2 = MachineOpenAt2, .lockFolder = ::flock, .lockRecord = MachineLockRecord};
}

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

NativeFileSystem::NativeFileSystem(SystemCalls calls) : _calls(calls) {}

NativeFileSystem::~NativeFileSystem() {
    CloseUserFolder();
}

UserFolderOpening NativeFileSystem::OpenUserFolder(const std::string& path, bool lock) {
    CloseUserFolder();
    UserFolderOpening opening;
    const std::string absolute = Paths::Absolute(path);
    Descriptor folder(::open(absolute.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat status = {};
    int code = errno;
    if (folder.IsOpen() && ::fstat(folder.Get(), &status) != 0) {
        code = errno;
        folder = Descriptor();
    }
    if (folder.IsOpen() && lock) {
        code = TakeLocks(folder.Get());
        if (code != 0) {
            folder = Descriptor();
        }
    }
    if (!folder.IsOpen()) {
        opening.isTakenByAnother = code == EWOULDBLOCK;
        // A folder that cannot be written needs no lock: no copy can save there to overwrite another's.
        if (!opening.isTakenByAnother && ::access(absolute.c_str(), W_OK | X_OK) == 0) {
            opening.failure = std::strerror(code);
        }
        return opening;
    }
    _userFolder = absolute;
    _folderIdentity = {status.st_dev, status.st_ino};
    _folder = folder.Release();
    return opening;
}

int NativeFileSystem::TakeLocks(int folder) {
    // Two copies can each be refused a different lock, as one on a disk that will not lock a folder: each takes both
    // that its disk allows, and so holds at least one that the other takes too.
    const bool holdsFolderLock = _calls.lockFolder(folder, LOCK_EX | LOCK_NB) == 0;
    const int folderCode = holdsFolderLock ? 0 : errno;
    if (!holdsFolderLock && !IsLockRefusedByTheDisk(folderCode)) {
        return folderCode;
    }
    const int recordCode = TakeRecordLock(folder);
    if (recordCode == EWOULDBLOCK || !holdsFolderLock) {
        return recordCode;
    }
    // Held alone, the folder's lock still keeps off every copy whose disk lets it lock the folder.
    return 0;
}

int NativeFileSystem::TakeRecordLock(int folder) {
    // A record lock needs a file open for writing, as an flock of a network disk is one too. Opened beneath the
    // folder without following a link, so that no link here can lead the lock out of it.
    Descriptor file(
        OpenBeneath(folder, LockFileName, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK, PrivateFilePermissions));
    struct stat status = {};
    if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0) {
        return errno;
    }
    if (!S_ISREG(status.st_mode)) {
        return EEXIST;
    }
    // A lock of the open file, not of the process, so that it ends with this descriptor; older kernels have only the
    // process's own.
    struct flock range = {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    if (_calls.lockRecord(file.Get(), F_OFD_SETLK, &range) != 0 &&
        (errno != EINVAL || _calls.lockRecord(file.Get(), F_SETLK, &range) != 0)) {
        return errno == EAGAIN || errno == EACCES ? EWOULDBLOCK : errno;
    }
    _lockFileIdentity = {status.st_dev, status.st_ino};
    _lockFile = file.Release();
    return 0;
}

void NativeFileSystem::CloseUserFolder() {
    if (_folder >= 0) {
        ::close(std::exchange(_folder, -1));
    }
    if (_lockFile >= 0) {
        ::close(std::exchange(_lockFile, -1));
    }
    _userFolder.clear();
    const std::scoped_lock lock(_coveredMutex);
    _coveredFolders.clear();
}

std::string NativeFileSystem::UserFolder() const {
    return _userFolder;
}

void NativeFileSystem::CoverFolder(const std::string& path) {
    const std::string folder(Paths::TrimTrailing(path));
    const std::scoped_lock lock(_coveredMutex);
    if (!folder.empty() && std::ranges::find(_coveredFolders, folder) == _coveredFolders.end()) {
        _coveredFolders.push_back(folder);
    }
}

std::optional<NativeFileSystem::Reach> NativeFileSystem::Beneath(const std::string& path) const {
    if (const std::optional<std::string> relative = RelativePath(_userFolder, path); relative && _folder >= 0) {
        return Reach{{}, _folder, *relative, true};
    }
    std::vector<std::string> covered;
    {
        const std::scoped_lock lock(_coveredMutex);
        covered = _coveredFolders;
    }
    for (const std::string& folder : covered) {
        const std::optional<std::string> relative = RelativePath(folder, path);
        if (!relative) {
            continue;
        }
        // Opened for each call, so that a folder made, moved or replaced meanwhile is the one at its path.
        Descriptor open(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!open.IsOpen() && IsNothingThere(errno)) {
            return std::nullopt;
        }
        if (!open.IsOpen()) {
            ThrowReadError("reach", path);
        }
        const int descriptor = open.Get();
        return Reach{std::move(open), descriptor, *relative, false};
    }
    return std::nullopt;
}

NativeFileSystem::Reach NativeFileSystem::FromItsFolder(const std::string& path) {
    const std::string folder = Paths::Folder(path);
    Descriptor open(::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!open.IsOpen()) {
        ThrowSystemError("reach", path);
    }
    const int descriptor = open.Get();
    return Reach{std::move(open), descriptor, Paths::FileName(path), false};
}

int NativeFileSystem::OpenBeneath(int root, const std::string& relative, int flags, unsigned permissions) const {
    const char* const path = relative.empty() ? "." : relative.c_str();
    if (_hasOpenAt2.load()) {
        const int descriptor = RetryIfInterrupted([&] {
            return _calls.openAt2(root, path, static_cast<std::uint64_t>(flags | O_CLOEXEC), permissions,
                                  RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS);
        });
        if (descriptor >= 0 || errno != ENOSYS) {
            return descriptor;
        }
        _hasOpenAt2.store(false);
    }
    // A name at a time, none of them a link, and none "..": what openat2 keeps beneath the folder, and stricter.
    Descriptor folder;
    std::string_view rest = relative;
    while (true) {
        const std::size_t slash = rest.find('/');
        const std::string name(rest.substr(0, slash));
        const bool isLast = slash == std::string_view::npos;
        const int at = folder.IsOpen() ? folder.Get() : root;
        if (name == "..") {
            errno = EXDEV;
            return -1;
        }
        if (isLast) {
            return RetryIfInterrupted([&] {
                return ::openat(at, name.empty() ? "." : name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, permissions);
            });
        }
        rest = rest.substr(slash + 1);
        if (name.empty() || name == ".") {
            continue;
        }
        Descriptor next(::openat(at, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next.IsOpen()) {
            // A link where a folder is asked for reads as "not a folder"; it is a link that is not followed.
            struct stat status = {};
            if (::fstatat(at, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode)) {
                errno = ELOOP;
            }
            return -1;
        }
        folder = std::move(next);
    }
}

NativeFileSystem::Place NativeFileSystem::PlaceOf(const Reach& reach, const std::string& path) const {
    const std::string& relative = reach.relative;
    const std::size_t slash = relative.rfind('/');
    const std::string name = slash == std::string::npos ? relative : relative.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") {
        ThrowSystemError("reach", path, name.empty() ? EINVAL : EXDEV);
    }
    Descriptor folder(OpenBeneath(reach.folder, slash == std::string::npos ? std::string() : relative.substr(0, slash),
                                  O_PATH | O_DIRECTORY));
    if (!folder.IsOpen()) {
        ThrowSystemError("reach", path);
    }
    return {std::move(folder), name};
}

NativeFileSystem::Standing NativeFileSystem::StandingOf(const Reach& reach, const std::string& path,
                                                        bool mayBeFolder) const {
    // A name at a time from the open folder, as the door's own walk goes, none of them followed.
    Descriptor folder;
    std::string_view rest = reach.relative;
    while (true) {
        const std::size_t slash = rest.find('/');
        const std::string name(rest.substr(0, slash));
        const bool isLast = slash == std::string_view::npos;
        rest = isLast ? std::string_view() : rest.substr(slash + 1);
        if (name == "..") {
            return Standing::NotAsItMust;
        }
        if ((name.empty() || name == ".") && !isLast) {
            continue;
        }
        const int at = folder.IsOpen() ? folder.Get() : reach.folder;
        const std::optional<struct stat> status = EntryStatusOf(at, name.empty() ? "." : name.c_str(), path);
        if (!status) {
            return Standing::Nothing;
        }
        if (S_ISLNK(status->st_mode)) {
            return Standing::NotAsItMust;
        }
        if (isLast) {
            const bool isAsItMust = S_ISREG(status->st_mode) || (mayBeFolder && S_ISDIR(status->st_mode));
            return isAsItMust ? Standing::AsItMust : Standing::NotAsItMust;
        }
        if (!S_ISDIR(status->st_mode)) {
            return Standing::Nothing;
        }
        Descriptor next(::openat(at, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next.IsOpen()) {
            ThrowOpenedReadError("look at", path);
        }
        folder = std::move(next);
    }
}

void NativeFileSystem::ThrowReadOpeningError(const Reach& reach, const std::string& path, int flags) const {
    const int code = errno;
    // The system gives these of a link or a socket, and a disk may give them of a whole file: what stands at the path
    // tells which.
    if (IsNoFileThere(code) && (flags & (O_ACCMODE | O_CREAT)) == O_RDONLY) {
        const Standing standing = StandingOf(reach, path, false);
        if (standing == Standing::AsItMust) {
            ThrowOpenedReadError("open", path, code);
        }
        if (standing == Standing::Nothing) {
            ThrowReadError("open", path, ENOENT);
        }
    }
    NativeFile::ThrowOpenError(path, flags, code);
}

void NativeFileSystem::RequireUserFolder(const std::string& path) const {
    struct stat status = {};
    if (::stat(_userFolder.c_str(), &status) != 0 || Identity{status.st_dev, status.st_ino} != _folderIdentity) {
        throw UserFolderLostError("Cannot write \"" + path +
                                  "\": The user folder was moved or replaced while the game ran");
    }
    if (_lockFile < 0) {
        return;
    }
    if (::fstatat(_folder, LockFileName, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        Identity{status.st_dev, status.st_ino} != _lockFileIdentity) {
        throw UserFolderLostError("Cannot write \"" + path +
                                  "\": The user folder's lock was taken away while the game ran");
    }
}

std::optional<FileStatus> NativeFileSystem::Status(const std::string& path) {
    const std::optional<Reach> reach = Beneath(path);
    if (!reach) {
        return StatusOf(AT_FDCWD, path.c_str(), 0, path);
    }
    const Descriptor found(OpenBeneath(reach->folder, reach->relative, O_PATH));
    if (!found.IsOpen()) {
        // Something stands there that the game will not reach, and must not take for nothing; unless what stands there
        // is a file or a folder, reached through folders alone, whose look the system failed as it fails a link's.
        if (const int code = errno; IsNoFileThere(code)) {
            const Standing standing = StandingOf(*reach, path, true);
            if (standing == Standing::AsItMust) {
                ThrowOpenedReadError("look at", path, code);
            }
            if (standing == Standing::Nothing) {
                return std::nullopt;
            }
            return FileStatus{.isSpecial = true};
        }
        if (IsNothingThere(errno)) {
            return std::nullopt;
        }
        ThrowReadError("look at", path);
    }
    return StatusOf(found.Get(), "", AT_EMPTY_PATH, path);
}

std::optional<EntryKind> NativeFileSystem::Entry(const std::string& path) {
    const std::optional<Reach> reach = Beneath(path);
    std::optional<struct stat> status;
    if (!reach) {
        status = EntryStatusOf(AT_FDCWD, path.c_str(), path);
    } else if (reach->relative.empty()) {
        return EntryKind::Folder;
    } else {
        const std::string& relative = reach->relative;
        const std::size_t slash = relative.rfind('/');
        const std::string name = slash == std::string::npos ? relative : relative.substr(slash + 1);
        const Descriptor folder(OpenBeneath(reach->folder,
                                            slash == std::string::npos ? std::string() : relative.substr(0, slash),
                                            O_PATH | O_DIRECTORY));
        // Nothing can be seen at a name whose folder the door does not reach, or that names no entry of a folder.
        if (name.empty() || name == "." || name == ".." ||
            (!folder.IsOpen() && (IsNothingThere(errno) || errno == EXDEV || errno == ELOOP))) {
            return std::nullopt;
        }
        if (!folder.IsOpen()) {
            ThrowReadError("look at", path);
        }
        status = EntryStatusOf(folder.Get(), name.c_str(), path);
    }
    if (!status) {
        return std::nullopt;
    }
    if (S_ISLNK(status->st_mode)) {
        return EntryKind::Link;
    }
    return S_ISDIR(status->st_mode) ? EntryKind::Folder : S_ISREG(status->st_mode) ? EntryKind::File : EntryKind::Other;
}

std::unique_ptr<IFile> NativeFileSystem::Open(const std::string& path, FileMode mode) {
    std::optional<Reach> reach = Beneath(path);
    if (mode != FileMode::Read) {
        if (!reach) {
            // Reached from the folder that its path names, so that whatever stands at its own name is never written
            // through, wherever the file lies.
            reach = FromItsFolder(path);
        } else if (reach->isUserFolder) {
            RequireUserFolder(path);
        }
        if (mode == FileMode::CreateNew || mode == FileMode::CreateNewPrivate) {
            return CreateNewBeneath(*reach, path, mode);
        }
        return OpenBeneathForWriting(*reach, path, mode);
    }
    std::unique_ptr<NativeFile> file;
    if (reach) {
        const int descriptor = OpenBeneath(reach->folder, reach->relative, OpenFlags(mode));
        if (descriptor < 0) {
            ThrowReadOpeningError(*reach, path, OpenFlags(mode));
        }
        file = std::make_unique<NativeFile>(path, descriptor);
    } else {
        file = NativeFile::OpenPath(path, OpenFlags(mode), PermissionsOf(mode));
    }
    file->RequireRegularFile();
    file->Lock(LOCK_SH, [&] { return InodeAtPath(path); });
    return file;
}

std::unique_ptr<IFile> NativeFileSystem::OpenBeneathForWriting(const Reach& reach, const std::string& path,
                                                               FileMode mode) const {
    // Never through a link: one at the name of a file that is made is replaced by the file. openat2 takes
    // permissions only for a file that it may create.
    const unsigned permissions = Creates(mode) ? PermissionsOf(mode) : 0;
    int descriptor = OpenBeneath(reach.folder, reach.relative, OpenFlags(mode) | O_NOFOLLOW, permissions);
    if (descriptor < 0 && errno == ELOOP && Creates(mode)) {
        const Place place = PlaceOf(reach, path);
        struct stat status = {};
        if (::fstatat(place.Folder(), place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISLNK(status.st_mode) && ::unlinkat(place.Folder(), place.name.c_str(), 0) == 0) {
            Log::Warning("Removed the link that stood at \"" + path + "\", where the game writes a file");
        }
        descriptor = OpenBeneath(reach.folder, reach.relative, OpenFlags(mode) | O_NOFOLLOW | O_EXCL, permissions);
    }
    if (descriptor < 0) {
        NativeFile::ThrowOpenError(path, OpenFlags(mode));
    }
    auto file = std::make_unique<NativeFile>(path, descriptor);
    file->RequireRegularFile();
    const Place place = PlaceOf(reach, path);
    file->Lock(LOCK_EX, [&] { return InodeAt(place.Folder(), place.name); });
    // Only under the lock: an opener that is refused must not have emptied the file.
    if (Creates(mode)) {
        file->Truncate();
    }
    return file;
}

std::unique_ptr<IFile> NativeFileSystem::CreateNewBeneath(const Reach& reach, const std::string& path,
                                                          FileMode mode) const {
    const Place place = PlaceOf(reach, path);
    const int folder = place.Folder();
    const char* const name = place.name.c_str();
    for (int attempt = 0; attempt < CreationAttempts; ++attempt) {
        struct stat status = {};
        if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISREG(status.st_mode)) {
                // A file left by a write that died, unless another opener holds it for its own.
                const Descriptor old(::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
                if (old.IsOpen() && ::flock(old.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
                    throw FileInUseError("Cannot open \"" + path + "\": The file is in use");
                }
                // Once locked it may have become another's finished file; one that cannot be opened has no holder.
                struct stat held = {};
                if (!old.IsOpen() || (::fstat(old.Get(), &held) == 0 && InodeAt(folder, name) == held.st_ino)) {
                    ::unlinkat(folder, name, 0);
                }
            } else if (S_ISDIR(status.st_mode)) {
                // An empty one holds nothing; one that holds something is for `Files::SetAsideFolderAt` to keep.
                if (::unlinkat(folder, name, AT_REMOVEDIR) != 0) {
                    ThrowSystemError("open", path, EISDIR);
                }
            } else if (::unlinkat(folder, name, 0) == 0) {
                Log::Warning("Removed what stood at \"" + path + "\", which was no file, where the game writes one");
            }
        }
        const int descriptor = RetryIfInterrupted([&] {
            return ::openat(folder, name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                            PermissionsOf(mode));
        });
        if (descriptor < 0 && errno == EEXIST) {
            continue;
        }
        if (descriptor < 0) {
            ThrowSystemError("open", path);
        }
        auto file = std::make_unique<NativeFile>(path, descriptor);
        // Locked as a file opened to be written is, and still the one at the name once it is, since another opener
        // that found it unlocked may have taken it for a leftover. A disk without locks must still hold a game.
        const bool isLocked = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
        if (isLocked && InodeAt(folder, name) == file->Status().st_ino) {
            file->RequireRegularFile();
            return file;
        }
    }
    throw FileInUseError("Cannot open \"" + path + "\": The file is in use");
}

void NativeFileSystem::Rename(const std::string& from, const std::string& to, IfExists ifExists) {
    const std::optional<Reach> fromBeneath = Beneath(from);
    const std::optional<Reach> toBeneath = Beneath(to);
    if ((fromBeneath && fromBeneath->isUserFolder) || (toBeneath && toBeneath->isUserFolder)) {
        RequireUserFolder(to);
    }
    const Place source = fromBeneath ? PlaceOf(*fromBeneath, from) : Place{{}, from};
    const Place target = toBeneath ? PlaceOf(*toBeneath, to) : Place{{}, to};
    if (ifExists == IfExists::Fail) {
        RenameWithoutReplacing(source.Folder(), source.name, target.Folder(), target.name, to);
    } else if (::renameat(source.Folder(), source.name.c_str(), target.Folder(), target.name.c_str()) != 0) {
        ThrowSystemError("replace", to);
    }
}

void NativeFileSystem::Remove(const std::string& path) {
    const std::optional<Reach> reach = Beneath(path);
    if (reach && reach->isUserFolder) {
        RequireUserFolder(path);
    }
    const Place place = reach ? PlaceOf(*reach, path) : Place{{}, path};
    if (::unlinkat(place.Folder(), place.name.c_str(), 0) != 0) {
        ThrowSystemError("delete", path);
    }
}

void NativeFileSystem::CreateFolder(const std::string& path) {
    const std::optional<Reach> reach = Beneath(path);
    if (reach && reach->relative.empty()) {
        return;
    }
    if (reach && reach->isUserFolder) {
        RequireUserFolder(path);
    }
    const Place place = reach ? PlaceOf(*reach, path) : Place{{}, path};
    if (::mkdirat(place.Folder(), place.name.c_str(), FolderPermissions) == 0) {
        return;
    }
    const int code = errno;
    const std::optional<FileStatus> existing = Status(path);
    if (existing && existing->isFolder) {
        return;
    }
    if (!reach || code != EEXIST || !SetAsideInPlaceOfFolder(*reach, place, path)) {
        ThrowSystemError("create the folder", path, code);
    }
    if (::mkdirat(place.Folder(), place.name.c_str(), FolderPermissions) != 0) {
        ThrowSystemError("create the folder", path);
    }
}

bool NativeFileSystem::SetAsideInPlaceOfFolder(const Reach& reach, const Place& place, const std::string& path) {
    struct stat status = {};
    if (::fstatat(place.Folder(), place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(status.st_mode) ||
        (S_ISLNK(status.st_mode) && reach.isUserFolder)) {
        return false;
    }
    const std::string keptPath = Files::FreeDamagedPath(path);
    Rename(path, keptPath, IfExists::Fail);
    Log::Warning("\"" + path + "\" stood where the game makes a folder, and is kept as \"" + keptPath + "\"");
    return true;
}

std::vector<FolderEntry> NativeFileSystem::ReadFolder(const std::string& path) {
    const std::optional<Reach> reach = Beneath(path);
    Descriptor folder(reach ? OpenBeneath(reach->folder, reach->relative, O_RDONLY | O_DIRECTORY)
                            : ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.IsOpen()) {
        ThrowSystemError("list", path);
    }
    // A link to a folder could lead a recursive listing in circles. Any other, one that leads nowhere, to itself or
    // out of the folder among them, is listed as a file, whose open then fails with its reason.
    return ListOpenFolder(std::move(folder), path, [&](const std::string& name) {
        const std::optional<FileStatus> behind = Status(Paths::Join(path, name));
        return behind && behind->isFolder;
    });
}

void NativeFileSystem::SyncFolder(const std::string& path) {
    const std::optional<Reach> reach = Beneath(path);
    const Descriptor folder(reach ? OpenBeneath(reach->folder, reach->relative, O_RDONLY | O_DIRECTORY)
                                  : ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.IsOpen()) {
        ThrowSystemError("open", path);
    }
    SyncDescriptor(folder.Get(), path);
}

UserFolderHold::UserFolderHold(const std::string& userFolder)
    : _opening(MachineFileSystem().OpenUserFolder(userFolder, true)) {}

UserFolderHold::~UserFolderHold() {
    MachineFileSystem().CloseUserFolder();
}

} // namespace Quill::Engine
