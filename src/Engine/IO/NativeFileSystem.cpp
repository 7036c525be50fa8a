#include "Engine/IO/NativeFileSystem.h"

#include "Engine/Core/Log.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/NativeFile.h"
#include "Engine/IO/Paths.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>

#include <dirent.h>
#include <linux/openat2.h>
#include <sys/syscall.h>

namespace Quill::Engine {

namespace {

/// How often a temporary file is made again when another opener comes between its removal and its creation.
constexpr int CreationAttempts = 3;

int MachineOpenAt2(int folder, const char* path, std::uint64_t flags, std::uint64_t mode, std::uint64_t resolve) {
    open_how how{.flags = flags, .mode = mode, .resolve = resolve};
    return static_cast<int>(::syscall(SYS_openat2, folder, path, &how, sizeof how));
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

} // namespace

SystemCalls SystemCalls::Machine() {
    return {.openAt2 = MachineOpenAt2, .lockFolder = ::flock, .lockRecord = MachineLockRecord, .lookAtFolder = ::fstat};
}

NativeFileSystem::NativeFileSystem(SystemCalls calls) : _calls(calls) {}

NativeFileSystem::~NativeFileSystem() {
    CloseUserFolder();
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

} // namespace Quill::Engine
