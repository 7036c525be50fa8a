#include "Host/UserFolderLock.h"

#include "Engine/IO/Paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace Quill::Host {

UserFolderLock::UserFolderLock(const std::string& userFolder) {
    const std::string path = Engine::Paths::Join(userFolder, FileName);
    _file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_file < 0) {
        return;
    }
    // A record lock rather than flock: a forked child would share an flock, and hold the folder after the game ends.
    struct flock whole{};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (fcntl(_file, F_SETLK, &whole) == 0) {
        return;
    }
    _isTakenByAnother = errno == EACCES || errno == EAGAIN;
    close(_file);
    _file = -1;
}

UserFolderLock::~UserFolderLock() {
    if (_file >= 0) {
        close(_file);
    }
}

} // namespace Quill::Host
