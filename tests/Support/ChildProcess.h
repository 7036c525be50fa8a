#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Quill::Testing {

/// Another program, run without a shell. It is told to end if it is still running when this goes.
class ChildProcess {
public:
    /// Whether the test follows the program's changes to files. A followed program is held until `HoldBeforeFileChange`
    /// or `CountFileChanges` lets it run, and it must be the test's only child while it runs.
    enum class Watch { Nothing, FileChanges };

    /// The program is looked for on the path. All that it prints goes to `outputPath`; it works in the folder
    /// `outputPath` + ".folder", where what it writes by a relative path lands.
    ChildProcess(std::vector<std::string> arguments, std::string outputPath, Watch watch = Watch::Nothing);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    static constexpr std::chrono::seconds DefaultPatience = std::chrono::minutes(5);

    /// Its exit code, or -1 if a signal ended it or it outlasts the test's patience.
    int Wait(std::chrono::seconds patience = DefaultPatience);

    /// Waits until it has printed `text`. False if it ends without, or outlasts the test's patience.
    [[nodiscard]] bool WaitForOutput(const std::string& text);

    /// Asks it to end, as closing its window would.
    void Terminate();

    /// Ends it at once, as a crash or the system would, and waits for it to be gone. False if it had ended by itself.
    bool Kill();

    /// Runs it until it is about to make its `count`-th change to a file or folder whose path begins with `folder`, and
    /// holds the thread that makes it there, before the change is made, for `Kill`. A change is a creation, an opening
    /// for writing, a write, a flush, a truncation, a rename or a deletion; what it prints is none. False if it ends by
    /// itself first. Only for a program started with `Watch::FileChanges`.
    bool HoldBeforeFileChange(const std::string& folder, int count);

    /// Lets it run to its end while counting its changes under `folder`, as `HoldBeforeFileChange` counts them.
    int CountFileChanges(const std::string& folder);

    /// Lets it run to its end, and makes its first `count` openings of the file at `path` for reading fail with the
    /// system's error `error` (`EIO`, say), as a failing disk or a full table of open files would; the call is never
    /// made. The number of openings that it failed. Only for a program started with `Watch::FileChanges`.
    int FailOpeningsForReading(const std::string& path, int error, int count);

    /// Lets it run to its end, its changes under `folder` from the `first`-th to the `last`-th failing with the
    /// system's error `error`, as ENOSPC or EIO, as on a disk that fails there: the call is never made, and answers
    /// that. The number of changes seen.
    int FailFileChanges(const std::string& folder, int first, int last, int error);

    /// Lets it run to its end, and makes its `look`-th look (counted from 0) at what stands at `path` itself fail with
    /// the system's error `error`, as a failing disk or a lost connection would: a look at its status, its link, its
    /// file system or its permissions, by its name or by a descriptor of it; the call is never made. The number of
    /// looks at it that it made. Only for a program started with `Watch::FileChanges`.
    int FailLookAt(const std::string& path, int error, int look);

    std::string Output() const;

    /// The most memory that it has held at once, its peak resident size in bytes, as last seen while it was waited for.
    /// It is read from the program itself, since what the system reports for a child at its end includes what its
    /// parent held when it was started.
    std::size_t PeakMemory() const { return _peakMemory; }
    /// Whether `PeakMemory` measures the game: the program is built as its tests are, and under the address sanitizer
    /// its shadow memory and the freed blocks that it holds back put its peak past any figure of the game's own.
    static constexpr bool IsPeakMemoryTheGames() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
        return false;
#endif
#endif
        return true;
    }

    /// Whether it has ended, without waiting.
    bool HasEnded();

private:
    /// Changes that are failed, by their numbers, with the system's error.
    struct FileFailure {
        int first = 0;
        int last = -1;
        int error = 0;
    };

    /// Follows its changes under `folder` until the `count`-th is about to be made, or until it ends, failing those
    /// that `failure` names; the number of changes seen.
    int FollowFileChanges(const std::string& folder, int count, const FileFailure& failure);

    /// What becomes of a system call on its way in.
    enum class Call {
        Made,
        /// Never made, and answered with the error.
        Failed,
        /// Its thread is left stopped before it, and the following ends.
        Held,
    };
    /// Follows its system calls until it ends or a call is held, `decide` saying what becomes of each; calls that
    /// fail are answered with the system's error `error`.
    void FollowSystemCalls(int error, const std::function<Call(pid_t thread)>& decide);

    std::string _outputPath;
    pid_t _id = 0;
    int _exitCode = -1;
    std::size_t _peakMemory = 0;
    bool _isWatched = false;
};

} // namespace Quill::Testing
