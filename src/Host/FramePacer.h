#pragma once

#include <chrono>

namespace Quill::Host {

/// Keeps a window to its frame rate by sleeping, and measures how long frames take.
class FramePacer final {
public:
    /// Sleeps until the next frame is due, and gives the seconds that the game is to advance by.
    float AwaitFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

} // namespace Quill::Host
