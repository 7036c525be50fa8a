#pragma once

#include "Engine/Core/Function.h"

#include <chrono>

namespace Quill::Host {

/// The time as a frame pacer reads it, and its sleep: the machine's steady clock, unless a test steps one of its own.
class PacerClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~PacerClock() = default;
    virtual TimePoint Now() const;
    virtual void SleepUntil(TimePoint when);

    static PacerClock& Steady();
};

/// Keeps a window to its frame rate by sleeping, and measures how long frames take.
class FramePacer final {
public:
    /// Frames in a row that may start at once, so that a routine which waits a frame at a time for good cannot keep
    /// the game stepping as fast as it can while the screen stands still.
    static constexpr int MostHurriedFrames = 60;

    explicit FramePacer(PacerClock& clock = PacerClock::Steady());

    /// Sleeps until the next frame is due, and gives the seconds that the game is to advance by. With `mayHurry`, as
    /// when the last frame showed nothing new and the game waits on frames rather than on time, the frame starts at
    /// once, up to `MostHurriedFrames` in a row; a frame that may not hurry starts the count again.
    ///
    /// With `wait`, the pacer sleeps in it rather than in the clock's sleep, and the frame starts whenever it returns,
    /// which may be before it is due: as when an event of the window's cuts the sleep short.
    float AwaitFrame(int framesPerSecond, bool mayHurry = false,
                     const Engine::Action<PacerClock::TimePoint>& wait = {});

private:
    PacerClock* _clock;
    PacerClock::TimePoint _lastFrame;
    PacerClock::TimePoint _due;
    int _hurriedFrames = 0;
};

} // namespace Quill::Host
