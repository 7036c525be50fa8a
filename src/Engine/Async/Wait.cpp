#include "Engine/Async/Wait.h"

#include "Engine/Core/Time/Time.h"

namespace Quill::Engine {

namespace {

// Frame times are floats: without this, sixty frames of 1/60 s could fall just short of a second.
constexpr double DeadlineTolerance = 1e-6;

} // namespace

Deadline::Deadline(Wait wait)
    : _wait(std::move(wait)), _frame(Time::FrameCount() + _wait.frames), _time(Clock() + _wait.seconds) {}

bool Deadline::IsDue(bool isEndOfFrame) const {
    if (isEndOfFrame != _wait.endsAtEndOfFrame || Time::FrameCount() < _frame) {
        return false;
    }
    return Clock() + DeadlineTolerance >= _time && (!_wait.condition || _wait.condition());
}

double Deadline::Clock() const {
    return _wait.isScaled ? Time::PreciseNow() : Time::PreciseUnscaled();
}

} // namespace Quill::Engine
