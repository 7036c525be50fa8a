#include "Engine/IO/NativeFile.h"
#include "Engine/IO/NativeFileSystem.h"

#include "Engine/IO/Paths.h"

#include <algorithm>
#include <cstring>
#include <mutex>

// The user folder: its opening, the locks that keep a second copy of the game off it, the check before each write that
// it is still the one opened, and the folders covered beside it.

namespace Quill::Engine {

namespace {

bool IsLockRefusedByTheDisk(int code) {
    return code == EBADF || code == ENOLCK || code == EOPNOTSUPP;
}

} // namespace

UserFolderOpening NativeFileSystem::OpenUserFolder(const std::string& path, bool lock) {
    CloseUserFolder();
    UserFolderOpening opening;
    const std::string absolute = Paths::Absolute(path);
    Descriptor folder(::open(absolute.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat status = {};
    int code = errno;
    // A look that the disk refuses says nothing of a lock: the start ends as for any look at the folder that fails.
    if (folder.IsOpen() && _calls.lookAtFolder(folder.Get(), &status) != 0) {
        ThrowOpenedReadError("look at", absolute);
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

UserFolderHold::UserFolderHold(const std::string& userFolder)
    : _opening(MachineFileSystem().OpenUserFolder(userFolder, true)) {}

UserFolderHold::~UserFolderHold() {
    MachineFileSystem().CloseUserFolder();
}

} // namespace Quill::Engine
