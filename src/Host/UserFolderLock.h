#pragma once

#include <string>

namespace Quill::Host {

/// Keeps a second copy of the game off the user folder while this one runs, since two copies that both save would
/// write over each other's progress.
///
/// The hold is the system's lock on the folder itself, which every copy takes before it starts, so that no file
/// deleted, replaced or linked inside the folder can undo it. The system lets it go the moment the process ends,
/// however it ends, so a copy that crashed never keeps the next one out. The game starts its children through exec,
/// which drops it; a child forked without exec would keep it for as long as it lived.
class UserFolderLock final {
public:
    /// Takes the hold at once, or finds that another process has it. The folder must exist.
    explicit UserFolderLock(const std::string& userFolder);
    UserFolderLock(const UserFolderLock&) = delete;
    UserFolderLock& operator=(const UserFolderLock&) = delete;
    ~UserFolderLock();

    /// True when this copy holds the folder, or when the hold could not be taken on a folder that cannot be written:
    /// no copy can save there to overwrite another's.
    bool MayRun() const { return !_isTakenByAnother && _failure.empty(); }
    /// False when another running copy holds the folder.
    bool IsTakenByAnother() const { return _isTakenByAnother; }
    /// Why the hold could not be taken on a folder that can be written; empty when it was, or need not be.
    const std::string& Failure() const { return _failure; }

private:
    int _folder = -1;
    bool _isTakenByAnother = false;
    std::string _failure;
};

} // namespace Quill::Host
