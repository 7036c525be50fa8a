#pragma once

#include "Engine/Scene/Component.h"
#include "FW2/Fwd.h"

namespace Quill::FW2 {

/// A stopwatch that writes to the log, for timing things while making levels.
class TimerUtility final : public Component {
public:
    static void Describe(TypeBuilder<TimerUtility>& type);

    void StartTimer();
    void StopTimer() { StopTimerFloat(); }
    /// The seconds since the start, or 0 if it was not running.
    float StopTimerFloat();

private:
    float _startTime = 0.0f;
    bool _isTimerRunning = false;
};

} // namespace Quill::FW2
