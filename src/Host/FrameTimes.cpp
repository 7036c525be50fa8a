#include "Host/FrameTimes.h"

#include "Engine/Core/Errors.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>

namespace Quill::Host {

FrameTimes::FrameTimes(const std::string& path, PacerClock& clock) : _clock(&clock) {
    if (path.empty()) {
        return;
    }
    _file.open(path, std::ios::out | std::ios::trunc);
    if (!_file) {
        throw Engine::IOError("Cannot write the frame times to " + path);
    }
    _file << "frame cpu_ms wall_ms play_line\n";
}

void FrameTimes::BeginFrame() {
    if (!_file.is_open()) {
        return;
    }
    _wallStart = _clock->Now();
    _cpuStart = CpuMilliseconds();
}

void FrameTimes::EndFrame(int frame, int playLine) {
    if (!_file.is_open()) {
        return;
    }
    const double cpu = CpuMilliseconds() - _cpuStart;
    const double wall = std::chrono::duration<double, std::milli>(_clock->Now() - _wallStart).count();
    _file << fmt::format("{} {:.3f} {:.3f} {}\n", frame, cpu, wall, playLine);
}

// The main thread's alone: the worker's jobs are not the frame's, and the process's time would count them in.
double FrameTimes::CpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace Quill::Host
