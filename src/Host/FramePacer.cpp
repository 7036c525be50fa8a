#include "Host/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Quill::Host {

float FramePacer::AwaitFrame(int framesPerSecond) {
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / framesPerSecond;
    // Counted from when the last frame was due, so that oversleeping does not add up; lost frames are not made up for.
    _due = std::max(_due + period, Clock::now());
    std::this_thread::sleep_until(_due);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

} // namespace Quill::Host
