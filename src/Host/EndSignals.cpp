#include "Host/EndSignals.h"

#include "Engine/Core/Errors.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <optional>
#include <string>
#include <system_error>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

namespace Quill::Host {

namespace {

constexpr int HandledSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int HandledSignalCount = static_cast<int>(std::size(HandledSignals));
/// What the destructor sends the watch; a signal sends its own number, which is never 0.
constexpr unsigned char OrderlyEnd = 0;

// Read by the main thread and the watch, set by a handler on whichever thread the signal finds: only an atomic that
// needs no lock is both safe in a handler and seen across threads.
static_assert(std::atomic<int>::is_always_lock_free);
std::atomic<int> endSignal{0};
std::atomic<int> watchWriteEnd{-1};

/// Ends the process by the signal as the handler returns, as if it had never been handled: blocked while its own
/// handler runs, the signal raised again waits for that.
void EndBy(int signal) {
    struct sigaction action{};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    std::raise(signal);
}

void NoteEndSignal(int signal) {
    // Only what a handler may call: the frame asks for the flag, and the watch hears the byte.
    const int savedError = errno;
    int none = 0;
    if (!endSignal.compare_exchange_strong(none, signal)) {
        // A second signal, of whatever kind: the orderly end is not waited for any more.
        EndBy(signal);
        errno = savedError;
        return;
    }
    const auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(watchWriteEnd.load(), &byte, 1);
    errno = savedError;
}

/// Whether the game was started with the signal ignored, as `nohup` starts it for a hangup: it stays ignored.
bool IsIgnored(int signal) {
    struct sigaction current{};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void Handle(void (*handler)(int), const std::array<bool, HandledSignalCount>& isIgnored) {
    struct sigaction action{};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    for (int index = 0; index < HandledSignalCount; ++index) {
        if (!isIgnored[index]) {
            sigaction(HandledSignals[index], &action, nullptr);
        }
    }
}

std::chrono::steady_clock::time_point SteadyNow() {
    return std::chrono::steady_clock::now();
}

/// Waits until `deadline` for a byte, for ever when it has none; false when none came.
bool TryReadByte(int readEnd, std::optional<std::chrono::steady_clock::time_point> deadline, unsigned char& byte) {
    for (;;) {
        int milliseconds = -1;
        if (deadline) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - SteadyNow());
            milliseconds = static_cast<int>(std::max<std::int64_t>(left.count(), 0));
        }
        pollfd watched{.fd = readEnd, .events = POLLIN, .revents = 0};
        const int ready = ::poll(&watched, 1, milliseconds);
        if (ready > 0) {
            return ::read(readEnd, &byte, 1) == 1;
        }
        if (ready == 0 || errno != EINTR) {
            return false;
        }
    }
}

void WriteToErrors(const std::string& line) {
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
}

} // namespace

EndSignals::EndSignals(std::chrono::milliseconds grace) {
    if (::pipe2(_pipe, O_CLOEXEC) != 0) {
        throw Engine::IOError("Cannot watch for signals: " + std::generic_category().message(errno));
    }
    static_assert(std::tuple_size_v<decltype(_wasIgnored)> == HandledSignalCount);
    for (int index = 0; index < HandledSignalCount; ++index) {
        _wasIgnored[index] = IsIgnored(HandledSignals[index]);
    }
    endSignal = 0;
    watchWriteEnd = _pipe[1];
    _watch = std::thread(&EndSignals::Watch, _pipe[0], grace);
    Handle(NoteEndSignal, _wasIgnored);
}

EndSignals::~EndSignals() {
    Handle(SIG_DFL, _wasIgnored);
    const unsigned char byte = OrderlyEnd;
    [[maybe_unused]] const ssize_t written = ::write(_pipe[1], &byte, 1);
    _watch.join();
    watchWriteEnd = -1;
    ::close(_pipe[0]);
    ::close(_pipe[1]);
}

bool EndSignals::HasCome() {
    return endSignal.load() != 0;
}

void EndSignals::Watch(int readEnd, std::chrono::milliseconds grace) {
    unsigned char byte = OrderlyEnd;
    if (!TryReadByte(readEnd, std::nullopt, byte) || byte == OrderlyEnd) {
        return;
    }
    const int signal = byte;
    // Only the orderly end stops the watch: a second signal ends the process in its handler, and nothing else is sent.
    const auto deadline = SteadyNow() + grace;
    while (TryReadByte(readEnd, deadline, byte)) {
        if (byte == OrderlyEnd) {
            return;
        }
    }
    WriteToErrors("fizzwick: The game did not end within " + std::to_string(grace.count()) +
                  " ms of the signal to end, and ends now.\n");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    ::_exit(128 + signal);
}

} // namespace Quill::Host
