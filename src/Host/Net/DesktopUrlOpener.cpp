/*
 * Hands a link to an external program and reports failure through one callback. A link that is
 * refused or a program that cannot be spawned fails within the call itself; a program that starts
 * is then polled by a coroutine, which fails later if it ends badly.
 */
#include "Host/Net/DesktopUrlOpener.h"

#include "Engine/Async/Task.h"
#include "Engine/Async/Wait.h"
#include "Engine/Core/Log.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <string>
#include <utility>

namespace Quill::Host {

using namespace Engine;

namespace {

// The opener may live as long as the browser does, so the game cannot wait for it.
Task<> ReapWhenEnded(pid_t child, std::string url, std::string program, Action<> failed) {
    int status = 0;
    // With WNOHANG, zero means the child still runs; collecting it once it ends leaves no zombie.
    while (waitpid(child, &status, WNOHANG) == 0) {
        co_await WaitRealSeconds(1.0f);
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        co_return;
    }
    // An exit code of 3 logs "status 3", a kill by SIGKILL "signal 9".
    Log::Warning(fmt::format("Cannot open {} with {}: it ended with {} {}.", url, program,
                             WIFEXITED(status) ? "status" : "signal",
                             WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status)));
    if (failed) {
        failed();
    }
}

} // namespace

void DesktopUrlOpener::Open(const std::string& url, Action<> failed) {
    // The program would take a leading dash for an option.
    if (url.empty() || url.starts_with('-')) {
        Log::Warning(fmt::format("\"{}\" is not a link.", url));
        if (failed) {
            failed();
        }
        return;
    }
    // The argument array needs mutable characters, which the const link cannot give.
    std::string argument = url;
    const std::array<char*, 3> arguments{_program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // Returns the error number itself, so errno is not read.
    const int error = posix_spawnp(&child, _program.c_str(), nullptr, nullptr, arguments.data(), environ);
    if (error != 0) {
        Log::Warning(fmt::format("Cannot open {} with {}: {}", url, _program, std::strerror(error)));
        if (failed) {
            failed();
        }
        return;
    }
    ReapWhenEnded(child, url, _program, std::move(failed));
}

} // namespace Quill::Host
