#include "Host/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Quill::Host {

PacerClock::TimePoint PacerClock::Now() const {
    return std::chrono::steady_clock::now();
}

void PacerClock::SleepUntil(TimePoint when) {
    std::this_thread::sleep_until(when);
}

PacerClock& PacerClock::Steady() {
    static PacerClock steady;
    return steady;
}

FramePacer::FramePacer(PacerClock& clock) : _clock(&clock), _lastFrame(clock.Now()), _due(_lastFrame) {}

float FramePacer::AwaitFrame(int framesPerSecond, bool mayHurry, const Engine::Action<PacerClock::TimePoint>& wait) {
    _hurriedFrames = mayHurry ? std::min(_hurriedFrames + 1, MostHurriedFrames + 1) : 0;
    if (_hurriedFrames > 0 && _hurriedFrames <= MostHurriedFrames) {
        // The frame after a hurried one is due a whole period after it.
        _due = _clock->Now();
    } else {
        const auto period =
            std::chrono::duration_cast<PacerClock::TimePoint::duration>(std::chrono::seconds(1)) / framesPerSecond;
        // Counted from when the last frame was due, so that oversleeping does not add up; lost frames are not made up
        // for.
        _due = std::max(_due + period, _clock->Now());
        if (wait) {
            wait(_due);
            // Cut short, the frame is due now, and the next a whole period after it.
            _due = std::min(_due, _clock->Now());
        } else {
            _clock->SleepUntil(_due);
        }
    }
    const PacerClock::TimePoint now = _clock->Now();
    return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

} // namespace Quill::Host
