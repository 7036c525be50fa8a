#pragma once

#include "Engine/IO/FileSystem.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

struct flock;

namespace Quill::Engine {

/// The calls of the system that differ from one kernel or disk to another, so that a test can stand in for them.
struct SystemCalls {
    /// openat2(2): a descriptor, or -1 with errno set, ENOSYS where the kernel lacks it.
    int (*openAt2)(int folder, const char* path, std::uint64_t flags, std::uint64_t mode, std::uint64_t resolve);
    /// flock(2) of the user folder, which a network disk may refuse.
    int (*lockFolder)(int folder, int operation);
    /// fcntl(2)'s record lock of the lock file, which a disk without a lock service refuses.
    int (*lockRecord)(int file, int command, struct ::flock* range);

    static SystemCalls Machine();
};

/// How taking the user folder for this copy of the game went.
struct UserFolderOpening {
    /// Another running copy holds it.
    bool isTakenByAnother = false;
    /// Why the lock could not be taken on a folder that can be written; empty when it was, or need not be.
    std::string failure;

    /// True when this copy holds the folder, or when the lock could not be taken on a folder that cannot be written:
    /// no copy can save there to overwrite another's.
    bool MayRun() const { return !isTakenByAnother && failure.empty(); }
};

/// The machine's own file system, and the one door to the user folder. Sharing modes are advisory locks, so they bind
/// every running copy of the game.
///
/// Once the user folder is open, each of its files is reached from the folder that was opened, never by its path
/// again: no link or ".." leads a call out of it, and a folder moved away under the game and made again from a copy is
/// not the one it writes. Every write first checks that the folder at the path is still the one that was opened (and,
/// where it holds a record lock, that its lock file is the one held), and is refused with `UserFolderLostError`
/// where it is not. Paths outside the user folder are reached by their path.
class NativeFileSystem final : public IFileSystem {
public:
    explicit NativeFileSystem(SystemCalls calls = SystemCalls::Machine());
    ~NativeFileSystem() override;
    NativeFileSystem(const NativeFileSystem&) = delete;
    NativeFileSystem& operator=(const NativeFileSystem&) = delete;

    /// Opens the folder, which must exist, as the user folder, and with `lock` locks it against a second copy of the
    /// game: the folder's own lock and a record lock on `LockFileName` in it, each where the disk allows it (a network
    /// disk may refuse either), so that two copies hold at least one lock in common whichever each is refused. The
    /// system lets both go the moment the process ends, however it ends, and an exec drops them. Where the folder
    /// cannot be opened, or another copy holds either lock, the door stays closed.
    UserFolderOpening OpenUserFolder(const std::string& path, bool lock);
    /// Lets the folder and its lock go; paths in it are reached by their path again.
    void CloseUserFolder();
    /// The full path of the open user folder; empty while none is.
    std::string UserFolder() const;

    std::optional<FileStatus> Status(const std::string& path) override;
    std::optional<EntryKind> Entry(const std::string& path) override;
    std::unique_ptr<IFile> Open(const std::string& path, FileMode mode) override;
    void Rename(const std::string& from, const std::string& to, IfExists ifExists) override;
    void Remove(const std::string& path) override;
    void CreateFolder(const std::string& path) override;
    std::vector<FolderEntry> ReadFolder(const std::string& path) override;
    void SyncFolder(const std::string& path) override;

    /// The file that holds the record lock.
    static constexpr const char* LockFileName = "fizzwick.lock";

private:
    struct Identity {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        bool operator==(const Identity&) const = default;
    };
    /// A name in a folder of the user folder, with that folder open.
    struct Place;
    /// What stands at a path beneath the user folder, for the failures that the system gives of a link, a socket or a
    /// device and a disk may give of any entry.
    enum class Standing {
        Nothing,
        /// A file, or a folder where one may stand, reached through folders alone: such a failure is the system's.
        AsItMust,
        /// A link, a pipe, a socket or a device, or a link or ".." on the way to it: the path's damage.
        NotAsItMust,
    };

    /// The path of `path` under the user folder, "" for the folder itself; none when it lies outside.
    std::optional<std::string> Beneath(const std::string& path) const;
    /// openat2 with RESOLVE_BENEATH from the user folder, or openat a name at a time without following a link.
    int OpenBeneath(const std::string& relative, int flags, unsigned permissions = 0) const;
    Place PlaceOf(const std::string& path, const std::string& relative) const;
    /// Looks at each name of the path without following it; throws `FileUnavailableError` where a look fails. A folder
    /// at the path is as it must be only where `mayBeFolder`.
    Standing StandingOf(const std::string& path, const std::string& relative, bool mayBeFolder) const;
    /// Throws what the failed opening of a file beneath the user folder to be read says of it, by what stands there.
    [[noreturn]] void ThrowReadOpeningError(const std::string& path, const std::string& relative, int flags) const;
    /// Throws `UserFolderLostError` unless the folder at the path is still the one opened, and its lock still held.
    void RequireUserFolder(const std::string& path) const;
    std::unique_ptr<IFile> OpenBeneathForWriting(const std::string& path, const std::string& relative,
                                                 FileMode mode) const;
    std::unique_ptr<IFile> CreateNewBeneath(const std::string& path, const std::string& relative, FileMode mode) const;
    /// The folder's own lock and the record lock, each where the disk allows it: 0 where at least one is held and
    /// neither is another's, or why the folder could not be locked: EWOULDBLOCK where another copy holds it.
    int TakeLocks(int folder);
    /// 0, or why the lock could not be taken: EWOULDBLOCK where another holds it.
    int TakeRecordLock();

    SystemCalls _calls;
    mutable std::atomic<bool> _hasOpenAt2 = true;
    std::string _userFolder;
    int _folder = -1;
    Identity _folderIdentity;
    int _lockFile = -1;
    Identity _lockFileIdentity;
};

/// The machine's file system, with the door to the user folder, whatever stands in for it meanwhile.
NativeFileSystem& MachineFileSystem();

/// The user folder, opened and locked against a second copy of the game for as long as this lives.
class UserFolderHold final {
public:
    explicit UserFolderHold(const std::string& userFolder);
    UserFolderHold(const UserFolderHold&) = delete;
    UserFolderHold& operator=(const UserFolderHold&) = delete;
    ~UserFolderHold();

    const UserFolderOpening& Opening() const { return _opening; }

private:
    UserFolderOpening _opening;
};

} // namespace Quill::Engine
