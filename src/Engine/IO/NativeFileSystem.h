#pragma once

#include "Engine/IO/FileSystem.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct flock;
struct stat;

namespace Quill::Engine {

/// The calls of the system that differ from one kernel or disk to another, so that a test can stand in for them.
struct SystemCalls {
    /// openat2(2): a descriptor, or -1 with errno set, ENOSYS where the kernel lacks it.
    int (*openAt2)(int folder, const char* path, std::uint64_t flags, std::uint64_t mode, std::uint64_t resolve);
    /// flock(2) of the user folder, which a network disk may refuse.
    int (*lockFolder)(int folder, int operation);
    /// fcntl(2)'s record lock of the lock file, which a disk without a lock service refuses.
    int (*lockRecord)(int file, int command, struct ::flock* range);
    /// fstat(2) of the user folder once it is open, which a failing disk may refuse as it refuses any look.
    int (*lookAtFolder)(int folder, struct ::stat* status);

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
/// where it is not. The folders that the game writes outside it are covered alike (`CoverFolder`); any other path is
/// reached by its path, but a file is written only from the folder that its path names, never through a link at its
/// own name.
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
    /// cannot be opened, or another copy holds either lock, the door stays closed. A look at the opened folder that the
    /// system fails throws `FileUnavailableError`, and the door stays closed too.
    UserFolderOpening OpenUserFolder(const std::string& path, bool lock);
    /// Lets the folder and its lock go, and the folders covered with it; paths in them are reached by their path again.
    void CloseUserFolder();
    /// The full path of the open user folder; empty while none is.
    std::string UserFolder() const;
    /// Puts a folder that the game writes outside the user folder, as the local cloud's, behind the door too, until
    /// the user folder is closed: each of its files is reached from the folder opened at the path as given, so that
    /// no link or ".." in it leads a call out, and nothing at a temporary file's name is written through. Until the
    /// folder is made, its path is reached as any other.
    void CoverFolder(const std::string& path);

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
    /// A name in a folder beneath the door, with that folder open.
    struct Place;
    /// A path beneath a folder of the door, with that folder open.
    struct Reach;
    /// What stands at a path beneath the door, for the failures that the system gives of a link, a socket or a
    /// device and a disk may give of any entry.
    enum class Standing {
        Nothing,
        /// A file, or a folder where one may stand, reached through folders alone: such a failure is the system's.
        AsItMust,
        /// A link, a pipe, a socket or a device, or a link or ".." on the way to it: the path's damage.
        NotAsItMust,
    };

    /// The path beneath the user folder or a covered one; none when it lies outside them, or in a covered folder that
    /// is not made yet.
    std::optional<Reach> Beneath(const std::string& path) const;
    /// A path outside them, beneath the folder that it names, which is opened as the path names it.
    static Reach FromItsFolder(const std::string& path);
    /// openat2 with RESOLVE_BENEATH from the folder, or openat a name at a time without following a link.
    int OpenBeneath(int folder, const std::string& relative, int flags, unsigned permissions = 0) const;
    Place PlaceOf(const Reach& reach, const std::string& path) const;
    /// Looks at each name of the path without following it; throws `FileUnavailableError` where a look fails. A folder
    /// at the path is as it must be only where `mayBeFolder`.
    Standing StandingOf(const Reach& reach, const std::string& path, bool mayBeFolder) const;
    /// Throws what the failed opening of a file beneath the door to be read says of it, by what stands there.
    [[noreturn]] void ThrowReadOpeningError(const Reach& reach, const std::string& path, int flags) const;
    /// Throws `UserFolderLostError` unless the folder at the path is still the one opened, and its lock still held.
    void RequireUserFolder(const std::string& path) const;
    std::unique_ptr<IFile> OpenBeneathForWriting(const Reach& reach, const std::string& path, FileMode mode) const;
    std::unique_ptr<IFile> CreateNewBeneath(const Reach& reach, const std::string& path, FileMode mode) const;
    /// A file, a pipe, a socket or a device where a folder of the game's is made would stop every write into it for
    /// good, and may hold what somebody wants: it is kept as `.damaged`, with a warning that names both, and so is a
    /// link in a covered folder, which another device shares. False for a folder, or a link in the user folder, which
    /// is left as it stands and tells the player that nothing is saved where it leads out.
    bool SetAsideInPlaceOfFolder(const Reach& reach, const Place& place, const std::string& path);
    /// The folder's own lock and the record lock, each where the disk allows it: 0 where at least one is held and
    /// neither is another's, or why the folder could not be locked: EWOULDBLOCK where another copy holds it.
    int TakeLocks(int folder);
    /// 0, or why the lock could not be taken: EWOULDBLOCK where another holds it.
    int TakeRecordLock(int folder);

    SystemCalls _calls;
    mutable std::atomic<bool> _hasOpenAt2 = true;
    std::string _userFolder;
    int _folder = -1;
    /// The worker thread's file jobs look at them while the game adds one.
    mutable std::mutex _coveredMutex;
    std::vector<std::string> _coveredFolders;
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
