#pragma once

#include "Host/FramePacer.h"

#include <fstream>
#include <string>

namespace Quill::Host {

/// Writes what each frame cost to a file, so that a bench outside the program can find its longest frames: a line a
/// frame with its number, the main thread's CPU time and the wall time of its work, in milliseconds, past the wait for
/// its turn, and the line of the play command in progress, or 0.
class FrameTimes final {
public:
    /// Writes nothing without a path. Throws if the file cannot be made.
    explicit FrameTimes(const std::string& path, PacerClock& clock = PacerClock::Steady());

    void BeginFrame();
    void EndFrame(int frame, int playLine);

private:
    static double CpuMilliseconds();

    std::ofstream _file;
    PacerClock* _clock;
    PacerClock::TimePoint _wallStart;
    double _cpuStart = 0.0;
};

} // namespace Quill::Host
