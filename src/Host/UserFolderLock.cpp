#include "Host/UserFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Quill::Host {

UserFolderLock::UserFolderLock(const std::string& userFolder) {
    // A lock of the folder, not of a file in it: a file can be deleted or replaced while a copy runs, and the next copy
    // would then lock the new one. A record lock needs a file open for writing, which a folder never is, so the lock
    // is an flock, which belongs to this open folder and so ends with the process or its exec.
    _folder = open(userFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_folder >= 0 && flock(_folder, LOCK_EX | LOCK_NB) == 0) {
        return;
    }
    const int error = errno;
    if (_folder >= 0) {
        close(_folder);
        _folder = -1;
    }
    if (error == EWOULDBLOCK) {
        _isTakenByAnother = true;
        return;
    }
    if (access(userFolder.c_str(), W_OK | X_OK) == 0) {
        _failure = std::strerror(error);
    }
}

UserFolderLock::~UserFolderLock() {
    if (_folder >= 0) {
        close(_folder);
    }
}

} // namespace Quill::Host
