#include "Host/EndSignals.h"

#include "Engine/Core/Errors.h"

#include <csignal>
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
/// What the destructor sends the watch; a signal sends its own number, which is never 0.
constexpr unsigned char OrderlyEnd = 0;

volatile std::sig_atomic_t endSignal = 0;
volatile std::sig_atomic_t watchWriteEnd = -1;

void NoteEndSignal(int signal) {
    // Only what a handler may call: the frame asks for the flag, and the watch hears the byte.
    const int savedError = errno;
    endSignal = signal;
    const auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(watchWriteEnd, &byte, 1);
    errno = savedError;
}

void Handle(void (*handler)(int), int flags) {
    struct sigaction action{};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    for (const int signal : HandledSignals) {
        sigaction(signal, &action, nullptr);
    }
}

/// Waits at most `milliseconds` for a byte, for ever when that is negative; false when none came.
bool TryReadByte(int readEnd, int milliseconds, unsigned char& byte) {
    pollfd watched{.fd = readEnd, .events = POLLIN, .revents = 0};
    int ready = ::poll(&watched, 1, milliseconds);
    while (ready < 0 && errno == EINTR) {
        ready = ::poll(&watched, 1, milliseconds);
    }
    return ready > 0 && ::read(readEnd, &byte, 1) == 1;
}

void WriteToErrors(const std::string& line) {
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
}

} // namespace

EndSignals::EndSignals(std::chrono::milliseconds grace) {
    if (::pipe2(_pipe, O_CLOEXEC) != 0) {
        throw Engine::IOError("Cannot watch for signals: " + std::generic_category().message(errno));
    }
    endSignal = 0;
    watchWriteEnd = _pipe[1];
    _watch = std::thread(&EndSignals::Watch, _pipe[0], grace);
    // Set once: the second signal finds the system's own handling, which ends the process at once.
    Handle(NoteEndSignal, SA_RESETHAND);
}

EndSignals::~EndSignals() {
    Handle(SIG_DFL, 0);
    const unsigned char byte = OrderlyEnd;
    [[maybe_unused]] const ssize_t written = ::write(_pipe[1], &byte, 1);
    _watch.join();
    watchWriteEnd = -1;
    ::close(_pipe[0]);
    ::close(_pipe[1]);
}

bool EndSignals::HasCome() {
    return endSignal != 0;
}

void EndSignals::Watch(int readEnd, std::chrono::milliseconds grace) {
    unsigned char byte = OrderlyEnd;
    if (!TryReadByte(readEnd, -1, byte) || byte == OrderlyEnd) {
        return;
    }
    const int signal = byte;
    if (TryReadByte(readEnd, static_cast<int>(grace.count()), byte)) {
        return;
    }
    WriteToErrors("fizzwick: The game did not end within " + std::to_string(grace.count()) +
                  " ms of the signal to end, and ends now.\n");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    ::_exit(128 + signal);
}

} // namespace Quill::Host
