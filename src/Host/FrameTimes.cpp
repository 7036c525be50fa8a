/*
 * Measures the work between `BeginFrame` and `EndFrame` by CPU time and by the pacer's clock, and
 * writes a line for it. Whether the file is open decides everything: without a path it never is,
 * and a failed write closes it, after which both methods return at once. Each `EndFrame` needs its
 * `BeginFrame` before it on the same thread, as the CPU clock counts per thread.
 */
#include "Host/FrameTimes.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"

#include <fmt/format.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

namespace Quill::Host {

FrameTimes::FrameTimes(const std::string& path, PacerClock& clock) : _path(path), _clock(&clock) {
    if (path.empty()) {
        return;
    }
    errno = 0;
    _file.open(path, std::ios::out | std::ios::trunc);
    if (!_file) {
        throw Engine::IOError(fmt::format("Cannot write the frame times to {}: {}", path,
                                          errno != 0 ? std::strerror(errno) : "it cannot be opened"));
    }
    _file << "frame cpu_ms wall_ms play_line\n";
    CheckWritten();
}

FrameTimes::~FrameTimes() {
    if (_file.is_open()) {
        errno = 0;
        _file.flush();
        CheckWritten();
    }
}

void FrameTimes::CheckWritten() {
    if (_file) {
        return;
    }
    // The stream writes with the system's calls, which leave their reason in errno.
    const int error = errno;
    // Closing may change errno itself, so the reason is copied before it.
    _file.close();
    Engine::Log::Error(fmt::format("Cannot write the frame times to {}: {}; no more are written.", _path,
                                   error != 0 ? std::strerror(error) : "the write failed"));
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
    // Calls that succeed need not reset errno, so without this a failure could be logged with the
    // reason of some older one.
    errno = 0;
    _file << fmt::format("{} {:.3f} {:.3f} {}\n", frame, cpu, wall, playLine);
    CheckWritten();
}

// The main thread's alone: the worker's jobs are not the frame's, and the process's time would count them in.
double FrameTimes::CpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace Quill::Host
