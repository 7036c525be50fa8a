#pragma once

#include "Host/FramePacer.h"

#include <fstream>
#include <string>

namespace Quill::Host {

/// Writes what each frame cost to a file, so that a bench outside the program can find its longest frames: a line a
/// frame with its number, the main thread's CPU time and the wall time of its work, in milliseconds, past the wait for
/// its turn, and the line of the play command in progress, or 0.
///
/// A write that fails is logged as an error once, with the system's reason, and nothing more is written: the figures
/// after a gap would be taken for the whole run.
class FrameTimes final {
public:
    /// Writes nothing without a path. Throws if the file cannot be made, with the system's reason.
    explicit FrameTimes(const std::string& path, PacerClock& clock = PacerClock::Steady());
    FrameTimes(const FrameTimes&) = delete;
    /// Writes out what is held back, which may be where a write fails.
    ~FrameTimes();

    void BeginFrame();
    void EndFrame(int frame, int playLine);

private:
    static double CpuMilliseconds();
    /// Tells of a failed write and stops writing.
    void CheckWritten();

    std::string _path;
    std::ofstream _file;
    PacerClock* _clock;
    PacerClock::TimePoint _wallStart;
    double _cpuStart = 0.0;
};

} // namespace Quill::Host
