/*
 * Measures the time between a start and a stop call and logs both, with a flag that tells whether
 * a measurement is open.
 */
#include "FW2/Core/Mechanics/Timers/TimerUtility.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/Time.h"

namespace Quill::FW2 {

QUILL_REGISTER(TimerUtility, Component);

void TimerUtility::Describe(TypeBuilder<TimerUtility>& type) {
    type.Method<&TimerUtility::StartTimer>("StartTimer").Method<&TimerUtility::StopTimer>("StopTimer");
}

void TimerUtility::StartTimer() {
    // Starting again while running simply moves the start time, so the earlier measurement is
    // lost.
    _startTime = Time::Now();
    _isTimerRunning = true;
    Log::Info(Format("Timer started at: {0}", _startTime));
}

float TimerUtility::StopTimerFloat() {
    // Reads and clears the flag in one step, so a second stop warns and returns 0.
    if (!std::exchange(_isTimerRunning, false)) {
        Log::Warning("Timer was not running!");
        return 0.0f;
    }
    const float elapsed = Time::Now() - _startTime;
    Log::Info(Format("Timer stopped at: {0}, Elapsed Time: {1} seconds", Time::Now(), elapsed));
    return elapsed;
}

} // namespace Quill::FW2
