/*
 * Keeps a timer's elapsed time and its progress as two moddable numbers that say the same thing,
 * one in seconds and one as a fraction of the duration. Setting either limits it by the overflow
 * rule and carries it to the other, by way of `_inverseDuration`, which must be refreshed whenever
 * the duration changes. Setting a time or progress only notes that the end was passed; `OnTick`
 * turns that into a completion, while `ForceComplete` does so at once.
 */
#include "FW2/Core/Mechanics/Timers/ProgressTimer.h"

#include "Engine/Core/Numeric.h"

namespace Quill::FW2 {

QUILL_REGISTER(ProgressTimer, Timer);

// The inverse is not among the fields, so it is worked out after loading; left at 0 it would turn
// any elapsed time into a progress of 0.
void ProgressTimer::Describe(TypeBuilder<ProgressTimer>& type) {
    type.Field<&ProgressTimer::_overflow>("overflow")
        .Field<&ProgressTimer::_completion>("completion")
        .Field<&ProgressTimer::_duration>("duration")
        .Field<&ProgressTimer::_progress>("progress")
        .Field<&ProgressTimer::_onComplete>("onComplete")
        .AfterLoad<&ProgressTimer::RefreshInverseDuration>();
}

void ProgressTimer::SetDuration(float duration) {
    _duration.SetValue(duration);
    OnDurationChanged();
}

void ProgressTimer::SetDurationBase(float duration) {
    _duration.SetBaseValue(duration);
    RefreshInverseDuration();
    _progress.SetBaseValue(ElapsedTimeBase() * _inverseDuration);
}

void ProgressTimer::SetProgress(float progress) {
    const float before = Progress();
    _progress.SetValue(Limit(progress, 1.0f));
    _deltaProgress = Progress() - before;
    // The plain timer's version is called because the override would work the progress out again
    // and overwrite `_deltaProgress` with next to nothing.
    Timer::SetElapsedTime(Progress() * Duration());
    _didWrap = Wraps(progress, 1.0f);
}

void ProgressTimer::SetProgressBase(float progress) {
    const float before = Progress();
    _progress.SetBaseValue(progress);
    LimitInPlace(_progress, 1.0f);
    _deltaProgress = Progress() - before;
    Timer::SetElapsedTimeBase(ProgressBase() * Duration());
}

void ProgressTimer::SetElapsedTime(float time) {
    const float progressBefore = Progress();
    Timer::SetElapsedTime(Limit(time, Duration()));
    _progress.SetValue(ElapsedTime() * _inverseDuration);
    _deltaProgress = Progress() - progressBefore;
    // Tested on the time asked for, since the limited one no longer shows it: under `Wrap`, 7
    // seconds of a 5 second duration become 2, and only the 7 tells of the wrap.
    _didWrap = Wraps(time, Duration());
}

void ProgressTimer::SetElapsedTimeBase(float time) {
    const float timeBefore = ElapsedTime();
    const float progressBefore = Progress();
    _elapsedTime.SetBaseValue(time);
    LimitInPlace(_elapsedTime, Duration());
    _progress.SetBaseValue(ElapsedTimeBase() * _inverseDuration);
    _deltaProgress = Progress() - progressBefore;
    _deltaTime = ElapsedTime() - timeBefore;
}

// A timer already beyond its end under `Overflow` keeps its time. The flag keeps the next tick
// from completing it again while it stays at the end, but a second call here raises the event
// again.
void ProgressTimer::ForceComplete() {
    if (ElapsedTime() < Duration()) {
        SetElapsedTime(Duration());
    }
    _hasCompleted = true;
    OnComplete();
}

void ProgressTimer::AddElapsedTimeModifier(float modValue) {
    AddToModifier(_elapsedTime, modValue);
    AddToModifier(_progress, _inverseDuration * modValue);
}

void ProgressTimer::AddElapsedTimeMinValue(float modValue) {
    AddToMinimum(_elapsedTime, modValue);
    AddToMinimum(_progress, _inverseDuration * modValue);
}

void ProgressTimer::AddElapsedTimeMaxValue(float modValue) {
    AddToMaximum(_elapsedTime, modValue);
    AddToMaximum(_progress, _inverseDuration * modValue);
}

void ProgressTimer::AddDurationModifier(float modValue) {
    if (modValue != 0.0f) {
        AddToModifier(_duration, modValue);
        OnDurationChanged();
    }
}

void ProgressTimer::AddDurationMultiplier(float modValue) {
    if (modValue != 0.0f) {
        AddToMultiplier(_duration, modValue);
        OnDurationChanged();
    }
}

void ProgressTimer::AddDurationBaseMultiplier(float modValue) {
    if (modValue != 0.0f) {
        AddToBaseMultiplier(_duration, modValue);
        OnDurationChanged();
    }
}

// Unlike the modifiers above, this has no test for 0: a bound that is not set yet takes the amount
// as its value, so even 0 changes something.
void ProgressTimer::AddDurationMinValue(float modValue) {
    AddToMinimum(_duration, modValue);
    OnDurationChanged();
}

void ProgressTimer::AddDurationMaxValue(float modValue) {
    AddToMaximum(_duration, modValue);
    OnDurationChanged();
}

void ProgressTimer::AddProgressModifier(float modValue) {
    AddToModifier(_progress, modValue);
    AddToModifier(_elapsedTime, Duration() * modValue);
}

void ProgressTimer::AddProgressMinValue(float modValue) {
    AddToMinimum(_elapsedTime, Duration() * modValue);
    AddToMinimum(_progress, modValue);
}

void ProgressTimer::AddProgressMaxValue(float modValue) {
    AddToMaximum(_elapsedTime, Duration() * modValue);
    AddToMaximum(_progress, modValue);
}

void ProgressTimer::OnTick() {
    Timer::OnTick();
    if (_didWrap) {
        _didWrap = false;
        _hasCompleted = false;
        OnComplete();
        return;
    }
    // Completes on the tick that first finds the end reached, not on those that find it still
    // there. Once the time is back below the duration, or the duration has grown past it, a tick
    // clears the flag and the timer can complete again.
    const bool hadCompleted = std::exchange(_hasCompleted, HasReachedDuration());
    if (_hasCompleted && !hadCompleted) {
        OnComplete();
    }
}

void ProgressTimer::RemoveProgressMinValue() {
    _elapsedTime.RemoveMinValue();
    _progress.RemoveMinValue();
}

void ProgressTimer::RemoveProgressMaxValue() {
    _elapsedTime.RemoveMaxValue();
    _progress.RemoveMaxValue();
}

float ProgressTimer::Limit(float value, float end) const {
    switch (_overflow) {
    case ProgressOverflow::Clamp:
        return Clamp(value, 0.0f, end);
    case ProgressOverflow::Overflow:
        return value;
    case ProgressOverflow::Wrap:
        return end > 0.0f ? Repeat(value, end) : 0.0f;
    }
    throw OutOfRangeError("Overflow");
}

void ProgressTimer::LimitInPlace(ModdableFloat& number, float end) {
    const float value = number.Value();
    // Under `Overflow` the number is not written back, so its base stays just as it was set.
    if (_overflow != ProgressOverflow::Overflow) {
        number.SetValue(Limit(value, end));
    }
    _didWrap = Wraps(value, end);
}

bool ProgressTimer::HasReachedDuration() const {
    // Clamping works the base out backwards. Under a modifier that can leave the time a rounding error short for ever.
    return ElapsedTime() >= Duration() || (_elapsedTime.ModValue() != 0.0f && Approximately(ElapsedTime(), Duration()));
}

// At 3 seconds, going from a duration of 6 to one of 12 moves the progress from 0.5 to 0.25. A
// duration of 0 gives a progress of 0.
void ProgressTimer::OnDurationChanged() {
    RefreshInverseDuration();
    _progress.SetValue(ElapsedTime() * _inverseDuration);
}

// The state changes before the event is raised, so a listener that starts the timer again is not
// overruled. `Stop` passes over a timer that is not ticking, which `ForceComplete` can meet.
void ProgressTimer::OnComplete() {
    switch (_completion) {
    case ProgressCompletion::Continue:
        break;
    case ProgressCompletion::Pause:
        PauseAutoTick();
        break;
    case ProgressCompletion::Stop:
        if (IsTicking()) {
            StopAutoTick();
        }
        break;
    default:
        throw OutOfRangeError("Completion");
    }
    _onComplete.Raise(this);
}

} // namespace Quill::FW2
