#include "Host/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Quill::Host {

float FramePacer::AwaitFrame(int framesPerSecond, bool mayHurry) {
    _hurriedFrames = mayHurry ? std::min(_hurriedFrames + 1, MostHurriedFrames + 1) : 0;
    if (_hurriedFrames > 0 && _hurriedFrames <= MostHurriedFrames) {
        // The frame after a hurried one is due a whole period after it.
        _due = Clock::now();
    } else {
        const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / framesPerSecond;
        // Counted from when the last frame was due, so that oversleeping does not add up; lost frames are not made up
        // for.
        _due = std::max(_due + period, Clock::now());
        std::this_thread::sleep_until(_due);
    }
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

} // namespace Quill::Host
