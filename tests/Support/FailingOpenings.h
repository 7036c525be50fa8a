#pragma once

#include "Engine/Core/Function.h"
#include "Engine/IO/NativeFileSystem.h"

#include <cerrno>
#include <string>
#include <vector>

namespace Quill::Testing {

using namespace Engine;

/// Errors of the system that pass, and that a network disk or a full one gives at an opening: a stale handle, a
/// time-out, a lost connection, no room, an input or output error.
inline constexpr int PassingOpeningErrors[] = {ESTALE, ETIMEDOUT, ENOTCONN, ENOSPC, EIO};

/// The machine's own door to a user folder, in place of the machine's file system while it lives, whose n-th openat2
/// (counted from 0, each look at an entry and each opening of a file beneath the folder) fails with `error`, as
/// `strace -e inject=openat2:error=ESTALE:when=n+1` makes it fail. The errors are the system's own, so what they
/// become is what the game meets on a network disk or a full one.
///
///     for (int n = 0;; ++n) {
///         FailingOpenings disk(userFolder, ESTALE, n);
///         Work();
///         if (!disk.HasStruck()) { break; }
///     }
class FailingOpenings final {
public:
    /// With `names`, only the openings of the names in the user folder that start with one of them count.
    FailingOpenings(const std::string& userFolder, int error, int opening, std::vector<std::string> names = {});
    ~FailingOpenings();
    FailingOpenings(const FailingOpenings&) = delete;
    FailingOpenings& operator=(const FailingOpenings&) = delete;

    bool HasStruck() const;
    /// Once it has struck, every later opening of that name fails too, as a file that the system still would not
    /// read when the game tried it again.
    void FailItsNameFromThenOn();
    /// The name in the user folder whose opening failed, once one has.
    std::string StruckName() const;
    /// The openings so far.
    int Count() const;
    /// No opening fails from now on.
    void Heal();

private:
    NativeFileSystem _disk;
    FileSystemOverride _override{_disk};
};

/// For each passing error, the user folder's openings failing one at a time from the first, until one that `read` no
/// longer reaches: `restart` first, with nothing failing, then `read`, which checks what it reads. Each read must go
/// through, throwing no `FileUnavailableError`, and leave every file of the folder as it was before the first.
/// An error stops at the test's first failure.
void ExpectEachFailingOpeningToBeReadThrough(const std::string& userFolder, const Action<>& restart,
                                             const Action<>& read);

} // namespace Quill::Testing
