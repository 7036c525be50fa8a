#pragma once

#include <chrono>

namespace Quill::Host {

/// Keeps a window to its frame rate by sleeping, and measures how long frames take.
class FramePacer final {
public:
    /// Frames in a row that may start at once, so that a routine which waits a frame at a time for good cannot keep
    /// the game stepping as fast as it can while the screen stands still.
    static constexpr int MostHurriedFrames = 60;

    /// Sleeps until the next frame is due, and gives the seconds that the game is to advance by. With `mayHurry`, as
    /// when the last frame showed nothing new and the game waits on frames rather than on time, the frame starts at
    /// once, up to `MostHurriedFrames` in a row; a frame that may not hurry starts the count again.
    float AwaitFrame(int framesPerSecond, bool mayHurry = false);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
    int _hurriedFrames = 0;
};

} // namespace Quill::Host
