#include "Support/ChildProcess.h"

#include "Engine/Core/Errors.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Quill::Testing {

using namespace Engine;

namespace {

template <class Condition>
bool PollUntil(Condition condition, std::chrono::seconds patience = ChildProcess::DefaultPatience) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

/// The most memory that a running process has held so far, in bytes, from its status; 0 once it has ended.
std::size_t PeakMemoryOf(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            // Counted in kilobytes.
            return std::stoull(line.substr(6)) * 1024;
        }
    }
    return 0;
}

/// A path that the stopped thread `thread` passes at `address`, made absolute against `folder`.
std::string PathAt(pid_t thread, std::uint64_t address, const std::string& folder) {
    std::array<char, PATH_MAX> text{};
    const iovec local{text.data(), text.size() - 1};
    const iovec remote{reinterpret_cast<void*>(address), text.size() - 1};
    if (process_vm_readv(thread, &local, 1, &remote, 1, 0) <= 0) {
        return {};
    }
    const std::string path = text.data();
    return path.starts_with('/') ? path : folder + "/" + path;
}

/// The file or folder that the descriptor `descriptor` of the stopped thread `thread` stands for, or its working
/// folder for `AT_FDCWD`.
std::string PathOf(pid_t thread, std::int64_t descriptor) {
    const std::string link = "/proc/" + std::to_string(thread) +
                             (descriptor == AT_FDCWD ? std::string("/cwd") : "/fd/" + std::to_string(descriptor));
    std::array<char, PATH_MAX> path{};
    const ssize_t length = readlink(link.c_str(), path.data(), path.size() - 1);
    return length > 0 ? std::string(path.data(), static_cast<std::size_t>(length)) : std::string();
}

bool OpensForWriting(std::uint64_t flags) {
    return (flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC)) != 0;
}

/// The flags of the open that the system call on which `thread` is stopped makes: openat's own argument, or those of
/// the `open_how` that openat2 is given.
std::uint64_t OpenFlagsOf(pid_t thread, const __ptrace_syscall_info& call) {
    if (call.entry.nr == SYS_openat) {
        return call.entry.args[2];
    }
    // The flags are the first member of `open_how`.
    std::uint64_t flags = 0;
    const iovec local{&flags, sizeof flags};
    const iovec remote{reinterpret_cast<void*>(call.entry.args[2]), sizeof flags};
    process_vm_readv(thread, &local, 1, &remote, 1, 0);
    return flags;
}

/// The files or folders that the system call on which `thread` is stopped, on its way in, is about to change; none for
/// a call that changes nothing.
std::vector<std::string> ChangedPaths(pid_t thread) {
    __ptrace_syscall_info call{};
    if (ptrace(PTRACE_GET_SYSCALL_INFO, thread, sizeof(call), &call) <= 0 || call.op != PTRACE_SYSCALL_INFO_ENTRY) {
        return {};
    }
    const auto& argument = call.entry.args;
    const auto at = [&](int folderArgument, int pathArgument) {
        return PathAt(thread, argument[pathArgument],
                      PathOf(thread, static_cast<std::int64_t>(argument[folderArgument])));
    };
    const auto cwd = [&](int pathArgument) { return PathAt(thread, argument[pathArgument], PathOf(thread, AT_FDCWD)); };
    switch (call.entry.nr) {
    case SYS_openat:
    case SYS_openat2:
        return OpensForWriting(OpenFlagsOf(thread, call)) ? std::vector{at(0, 1)} : std::vector<std::string>{};
    case SYS_write:
    case SYS_pwrite64:
    case SYS_writev:
    case SYS_ftruncate:
    case SYS_fsync:
    case SYS_fdatasync:
        return {PathOf(thread, static_cast<std::int64_t>(argument[0]))};
    case SYS_truncate:
        return {cwd(0)};
    case SYS_renameat:
    case SYS_renameat2:
        return {at(0, 1), at(2, 3)};
    case SYS_unlinkat:
    case SYS_mkdirat:
        return {at(0, 1)};
#ifdef SYS_open
    case SYS_open:
        return OpensForWriting(argument[1]) ? std::vector{cwd(0)} : std::vector<std::string>{};
    case SYS_creat:
    case SYS_unlink:
    case SYS_mkdir:
    case SYS_rmdir:
        return {cwd(0)};
    case SYS_rename:
        return {cwd(0), cwd(1)};
#endif
    default:
        return {};
    }
}

/// The file that the system call on which `thread` is stopped, on its way in, opens for reading; empty for any other
/// call.
std::string OpenedForReading(pid_t thread) {
    __ptrace_syscall_info call{};
    if (ptrace(PTRACE_GET_SYSCALL_INFO, thread, sizeof(call), &call) <= 0 || call.op != PTRACE_SYSCALL_INFO_ENTRY) {
        return {};
    }
    const auto& argument = call.entry.args;
    if (call.entry.nr != SYS_openat && call.entry.nr != SYS_openat2) {
        return {};
    }
    // A descriptor only to look at what stands at the path opens nothing to be read.
    const std::uint64_t flags = OpenFlagsOf(thread, call);
    if (OpensForWriting(flags) || (flags & O_PATH) != 0) {
        return {};
    }
    return PathAt(thread, argument[1], PathOf(thread, static_cast<std::int64_t>(argument[0])));
}

/// What the system call on which `thread` is stopped, on its way in, looks at without opening it: a status, a link,
/// a file system or a permission, named by its path or by a descriptor; empty for any other call.
std::string LookedAt(pid_t thread) {
    __ptrace_syscall_info call{};
    if (ptrace(PTRACE_GET_SYSCALL_INFO, thread, sizeof(call), &call) <= 0 || call.op != PTRACE_SYSCALL_INFO_ENTRY) {
        return {};
    }
    const auto& argument = call.entry.args;
    const auto at = [&](int folderArgument, int pathArgument) {
        return PathAt(thread, argument[pathArgument],
                      PathOf(thread, static_cast<std::int64_t>(argument[folderArgument])));
    };
    switch (call.entry.nr) {
    case SYS_newfstatat:
    case SYS_statx:
    case SYS_readlinkat:
    case SYS_faccessat:
    case SYS_faccessat2:
        return at(0, 1);
    case SYS_fstat:
    case SYS_fstatfs:
        return PathOf(thread, static_cast<std::int64_t>(argument[0]));
#ifdef SYS_stat
    case SYS_stat:
    case SYS_lstat:
    case SYS_readlink:
    case SYS_access:
    case SYS_statfs:
        return PathAt(thread, argument[0], PathOf(thread, AT_FDCWD));
#endif
    default:
        return {};
    }
}

bool IsLeavingSystemCall(pid_t thread) {
    __ptrace_syscall_info call{};
    return ptrace(PTRACE_GET_SYSCALL_INFO, thread, sizeof(call), &call) > 0 && call.op == PTRACE_SYSCALL_INFO_EXIT;
}

/// Turns the system call on which `thread` is stopped, on its way in, into none, so that nothing is changed.
void SkipSystemCall(pid_t thread) {
    user_regs_struct registers{};
    ptrace(PTRACE_GETREGS, thread, nullptr, &registers);
    registers.orig_rax = static_cast<unsigned long long>(-1);
    ptrace(PTRACE_SETREGS, thread, nullptr, &registers);
}

/// Makes the system call that `thread` is leaving, skipped on its way in, answer the error `error`.
void FailSystemCall(pid_t thread, int error) {
    user_regs_struct registers{};
    ptrace(PTRACE_GETREGS, thread, nullptr, &registers);
    registers.rax = static_cast<unsigned long long>(-static_cast<long long>(error));
    ptrace(PTRACE_SETREGS, thread, nullptr, &registers);
}

/// The paths of descriptors have their links resolved, those that the program names may not: each is compared resolved.
std::string ResolvedPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return error ? path : resolved.string();
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments, std::string outputPath, Watch watch)
    : _outputPath(std::move(outputPath)) {
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t redirection;
    posix_spawn_file_actions_init(&redirection);
    posix_spawn_file_actions_addopen(&redirection, STDOUT_FILENO, _outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&redirection, STDOUT_FILENO, STDERR_FILENO);
    // What the program writes by a relative path, such as a play's screenshots, lands in a folder beside its output, so
    // that tests running one play side by side never write to each other's files.
    const std::string workingFolder = _outputPath + ".folder";
    std::filesystem::create_directories(workingFolder);
    posix_spawn_file_actions_addchdir_np(&redirection, workingFolder.c_str());
    // The leak check stops the program's threads by tracing them, which a followed program does not allow.
    std::vector<std::string> variables;
    bool hasLeakOptions = false;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view text = *variable;
        if (text.starts_with("XDG_DATA_HOME=") || text.starts_with("XDG_CACHE_HOME=")) {
            continue;
        }
        variables.emplace_back(*variable);
        if (watch == Watch::FileChanges && variables.back().starts_with("LSAN_OPTIONS=")) {
            variables.back() += ":detect_leaks=0";
            hasLeakOptions = true;
        }
    }
    // What the program keeps by default in the user's data folder (the cloud stand-in's saved games among them) and
    // cache folder (the rasters of a window's drawings) goes to the working folder too, so that no test reads or
    // writes the machine's own, nor another test's.
    variables.push_back("XDG_DATA_HOME=" + workingFolder + "/data");
    variables.push_back("XDG_CACHE_HOME=" + workingFolder + "/cache");
    if (watch == Watch::FileChanges && !hasLeakOptions) {
        variables.emplace_back("LSAN_OPTIONS=detect_leaks=0");
    }
    std::vector<char*> environment;
    for (std::string& variable : variables) {
        environment.push_back(variable.data());
    }
    environment.push_back(nullptr);
    const int error = posix_spawnp(&_id, pointers[0], &redirection, nullptr, pointers.data(), environment.data());
    posix_spawn_file_actions_destroy(&redirection);
    if (error != 0) {
        throw IOError("Cannot run " + arguments[0] + ": " + std::strerror(error));
    }
    if (watch == Watch::FileChanges) {
        // Held as soon as it runs, long before it makes threads of its own, so that each of them is followed too.
        constexpr long Options = PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACECLONE | PTRACE_O_EXITKILL;
        if (ptrace(PTRACE_SEIZE, _id, nullptr, Options) != 0 || ptrace(PTRACE_INTERRUPT, _id, nullptr, nullptr) != 0) {
            const int traceError = errno;
            kill(_id, SIGKILL);
            Wait();
            throw IOError("Cannot follow " + arguments[0] + ": " + std::strerror(traceError));
        }
        _isWatched = true;
    }
}

ChildProcess::~ChildProcess() {
    if (_isWatched) {
        Kill();
        return;
    }
    Terminate();
    Wait();
}

bool ChildProcess::HoldBeforeFileChange(const std::string& folder, int count) {
    return FollowFileChanges(folder, count, {}) == count;
}

int ChildProcess::CountFileChanges(const std::string& folder) {
    return FollowFileChanges(folder, INT_MAX, {});
}

int ChildProcess::FailFileChanges(const std::string& folder, int first, int last, int error) {
    return FollowFileChanges(folder, INT_MAX, {.first = first, .last = last, .error = error});
}

int ChildProcess::FollowFileChanges(const std::string& folder, int count, const FileFailure& failure) {
    const std::string root = ResolvedPath(folder);
    const std::string output = ResolvedPath(_outputPath);
    const auto isUnderFolder = [&](const std::string& named) {
        const std::string path = ResolvedPath(named);
        return (path == root || path.starts_with(root + "/")) && path != output;
    };
    int seen = 0;
    FollowSystemCalls(failure.error, [&](pid_t thread) {
        if (!std::ranges::any_of(ChangedPaths(thread), isUnderFolder)) {
            return Call::Made;
        }
        if (++seen == count) {
            return Call::Held;
        }
        return seen >= failure.first && seen <= failure.last ? Call::Failed : Call::Made;
    });
    return seen;
}

int ChildProcess::FailOpeningsForReading(const std::string& path, int error, int count) {
    const std::string target = ResolvedPath(path);
    int failing = 0;
    FollowSystemCalls(error, [&](pid_t thread) {
        const std::string opened = OpenedForReading(thread);
        if (opened.empty() || failing == count || ResolvedPath(opened) != target) {
            return Call::Made;
        }
        ++failing;
        return Call::Failed;
    });
    return failing;
}

int ChildProcess::FailLookAt(const std::string& path, int error, int look) {
    // A descriptor's path and a look by an empty name within it come with a trailing "/" or none; both are the path.
    const auto resolved = [](const std::string& named) {
        return std::string(Paths::TrimTrailing(ResolvedPath(named)));
    };
    const std::string target = resolved(path);
    int seen = 0;
    FollowSystemCalls(error, [&](pid_t thread) {
        const std::string looked = LookedAt(thread);
        if (looked.empty() || resolved(looked) != target) {
            return Call::Made;
        }
        return seen++ == look ? Call::Failed : Call::Made;
    });
    return seen;
}

void ChildProcess::FollowSystemCalls(int error, const std::function<Call(pid_t thread)>& decide) {
    // The threads whose calls were skipped on their way in, to be answered with the error on their way out.
    std::set<pid_t> failing;
    while (_id != 0) {
        int status = 0;
        const pid_t thread = waitpid(-1, &status, __WALL);
        if (thread < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw IOError(std::string("Lost the program that was followed: ") + std::strerror(errno));
        }
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            if (thread == _id) {
                _id = 0;
                _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            continue;
        }
        int signal = 0;
        if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
            if (failing.contains(thread) && IsLeavingSystemCall(thread)) {
                FailSystemCall(thread, error);
                failing.erase(thread);
            } else {
                switch (decide(thread)) {
                case Call::Made:
                    break;
                case Call::Failed:
                    SkipSystemCall(thread);
                    failing.insert(thread);
                    break;
                case Call::Held:
                    // Left stopped on its way into the call, which therefore never happens.
                    return;
                }
            }
        } else if (status >> 16 == 0) {
            // A signal of its own, passed on; the stops of the following itself are not.
            signal = WSTOPSIG(status);
        }
        ptrace(PTRACE_SYSCALL, thread, nullptr, signal);
    }
}

void ChildProcess::Terminate() {
    if (!HasEnded()) {
        kill(_id, SIGTERM);
    }
}

bool ChildProcess::Kill() {
    // A followed program's stops are the follower's to wait for, and no end.
    if (_isWatched ? _id == 0 : HasEnded()) {
        return false;
    }
    kill(_id, SIGKILL);
    if (_isWatched) {
        // Its followed threads are gone only once they have been waited for, and the program not before them.
        while (_id != 0) {
            int status = 0;
            const pid_t thread = waitpid(-1, &status, __WALL);
            if (thread == _id && (WIFEXITED(status) || WIFSIGNALED(status))) {
                _id = 0;
                _exitCode = -1;
            } else if (thread < 0 && errno != EINTR) {
                break;
            }
        }
        return true;
    }
    Wait();
    return true;
}

int ChildProcess::Wait(std::chrono::seconds patience) {
    PollUntil([this] { return HasEnded(); }, patience);
    return _exitCode;
}

bool ChildProcess::WaitForOutput(const std::string& text) {
    const auto hasPrinted = [&] { return Output().find(text) != std::string::npos; };
    PollUntil([&] { return HasEnded() || hasPrinted(); });
    return hasPrinted();
}

std::string ChildProcess::Output() const {
    return Files::ReadText(_outputPath);
}

bool ChildProcess::HasEnded() {
    int status = 0;
    if (_id != 0) {
        _peakMemory = std::max(_peakMemory, PeakMemoryOf(_id));
    }
    if (_id != 0 && waitpid(_id, &status, WNOHANG) == _id) {
        _id = 0;
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return _id == 0;
}

} // namespace Quill::Testing
