#pragma once

#include <array>
#include <chrono>
#include <thread>

namespace Quill::Host {

/// Ends the game when it is asked to from outside: by Ctrl-C, by a terminal that closes or by the system shutting
/// down (SIGINT, SIGHUP, SIGTERM).
///
/// The first signal quits the game as closing its window does, so that it saves on the way out. That takes the main
/// thread, and a main thread that does not come round to it in `Grace`, stuck in a call or in a frame that never ends,
/// is not waited for: the watch ends the process by the signal then. Whatever has reached the disk stays there, since
/// every file is written aside and takes its name only once whole. A second signal, of any of the three, ends the
/// process at once. A signal that the game was started to ignore, as `nohup` starts it for a hangup, stays ignored.
///
/// One lives for the whole run of the program, and only one at a time.
class EndSignals final {
public:
    static constexpr std::chrono::milliseconds Grace{1500};

    explicit EndSignals(std::chrono::milliseconds grace = Grace);
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;
    /// The orderly end has come: the watch stops, and no signal is handled from here on.
    ~EndSignals();

    /// Whether a signal has asked the game to end; the main thread asks once a frame.
    static bool HasCome();

private:
    /// Runs on a thread of its own, which nothing else the game does can hold up.
    static void Watch(int readEnd, std::chrono::milliseconds grace);

    int _pipe[2] = {-1, -1};
    /// For SIGINT, SIGTERM and SIGHUP, whether each was ignored as the game started, and so is left alone.
    std::array<bool, 3> _wasIgnored{};
    std::thread _watch;
};

} // namespace Quill::Host
