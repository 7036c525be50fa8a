#include "Support/Deadline.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include <signal.h>
#include <unistd.h>

namespace Quill::Testing {

namespace {

/// What the alarm's handler writes, made before the alarm is set, since a handler may not build a string.
std::array<char, 512> overrunMessage{};
std::size_t overrunLength = 0;

void EndOnOverrun(int) {
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, overrunMessage.data(), overrunLength);
    // The call that overran still runs on the test's thread, so nothing but ending the program stops it.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

Deadline::Deadline(std::chrono::seconds limit, const std::string& what) {
    const std::string message = what + " did not finish within " + std::to_string(limit.count()) + " s.\n";
    overrunLength = std::min(message.size(), overrunMessage.size());
    std::memcpy(overrunMessage.data(), message.data(), overrunLength);
    struct sigaction action{};
    action.sa_handler = EndOnOverrun;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    ::alarm(static_cast<unsigned>(limit.count()));
}

Deadline::~Deadline() {
    ::alarm(0);
    signal(SIGALRM, SIG_DFL);
}

} // namespace Quill::Testing
