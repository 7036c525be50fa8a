#pragma once

#include <string>

namespace Quill::Host {

/// Keeps a second copy of the game off the user folder while this one runs, since two copies that both save would
/// write over each other's progress.
///
/// The hold is the system's record lock on "fizzwick.lock" in the folder. It belongs to this process alone: a child
/// that the game forks does not share it, and the system lets it go the moment the process ends, however it ends, so
/// a copy that crashed never keeps the next one out. The file itself stays, empty.
class UserFolderLock final {
public:
    static constexpr const char* FileName = "fizzwick.lock";

    /// Takes the hold at once, or finds that another process has it. A folder in which the file cannot be made, such
    /// as one that cannot be written, is held by nobody: no copy can save there to overwrite another's.
    explicit UserFolderLock(const std::string& userFolder);
    UserFolderLock(const UserFolderLock&) = delete;
    UserFolderLock& operator=(const UserFolderLock&) = delete;
    ~UserFolderLock();

    /// False when another running copy holds the folder.
    bool IsHeld() const { return !_isTakenByAnother; }

private:
    int _file = -1;
    bool _isTakenByAnother = false;
};

} // namespace Quill::Host
