/*
 * Turns the values of each modification into calls on the timer it is put on. The reversible kinds
 * do this in `AddTo`, where `sign` makes one method serve both ways: an amount of 2 goes in as 2
 * with a sign of 1 and comes out as -2 with a sign of -1. The skips act once, as they are added,
 * and the pause works on the ticking state instead of a number. Kinds that need a progress or
 * hearts timer do nothing on one that is not.
 */
#include "FW2/Core/Mechanics/Timers/StandardTimerModifications.h"

namespace Quill::FW2 {

QUILL_REGISTER(TimerDurationModification, StackableTimerAttributeModification);
QUILL_REGISTER(TimerTimeScaleModification, StackableTimerAttributeModification);
QUILL_REGISTER(TimerElapsedTimeModification, ReversibleTimerModification);
QUILL_REGISTER(TimerProgressModification, ReversibleTimerModification);
QUILL_REGISTER(PatienceHeartsModification, ReversibleTimerModification);
QUILL_REGISTER(PatienceHeartsMinModification, ReversibleTimerModification);
QUILL_REGISTER(PatienceHeartsMaxModification, ReversibleTimerModification);
QUILL_REGISTER(TimerElapsedTimeSkipModification, SkipTimerModification);
QUILL_REGISTER(TimerProgressSkipModification, SkipTimerModification);
QUILL_REGISTER(PatienceHeartsSkipModification, SkipTimerModification);
QUILL_REGISTER(TimerPauseModification, StackableTimerModification);

// All three parts must be passed with the same sign, or taking the modification back would leave
// some of it in the duration.
void TimerDurationModification::AddTo(const Handle<IModdableTimer>& timer, float sign) const {
    if (const auto progressTimer = timer.As<IModdableProgressTimer>()) {
        progressTimer->AddDurationModifier(sign * ModValue());
        progressTimer->AddDurationBaseMultiplier(sign * BaseMultValue());
        progressTimer->AddDurationMultiplier(sign * MultValue());
    }
}

void TimerTimeScaleModification::AddTo(const Handle<IModdableTimer>& timer, float sign) const {
    timer->AddTimeScaleModifier(sign * ModValue());
    timer->AddTimeScaleBaseMultiplier(sign * BaseMultValue());
    timer->AddTimeScaleMultiplier(sign * MultValue());
}

void TimerElapsedTimeModification::AddTo(const Handle<IModdableTimer>& timer, float sign) const {
    timer->AddElapsedTimeModifier(sign * ModValue());
}

// The value is a fraction. On a `ProgressTimer` of 10 seconds, 0.2 also puts the elapsed time 2
// seconds ahead.
void TimerProgressModification::AddTo(const Handle<IModdableTimer>& timer, float sign) const {
    if (const auto progressTimer = timer.As<IModdableProgressTimer>()) {
        progressTimer->AddProgressModifier(sign * ModValue());
    }
}

void PatienceHeartsModification::AddTo(const Handle<IModdableTimer>& timer, float sign) const {
    if (const auto heartsTimer = timer.As<IModdableHeartsTimer>()) {
        heartsTimer->AddHeartsModifier(sign * ModValue());
    }
}

void PatienceHeartsMinModification::AddTo(const Handle<IModdableTimer>& timer, float sign) const {
    if (const auto heartsTimer = timer.As<IModdableHeartsTimer>()) {
        heartsTimer->AddHeartsMinValue(sign * ModValue());
    }
}

void PatienceHeartsMaxModification::AddTo(const Handle<IModdableTimer>& timer, float sign) const {
    if (const auto heartsTimer = timer.As<IModdableHeartsTimer>()) {
        heartsTimer->AddHeartsMaxValue(sign * ModValue());
    }
}

void TimerElapsedTimeSkipModification::OnAddedTo(const Handle<IModdableTimer>& timer) {
    timer->SkipTickTo(Destination(timer->ElapsedTime()));
}

// The destination is worked out in progress and turned into seconds by the timer: 0.75 of 8
// seconds skips to 6. The timer stays ticking, paused or stopped as it was.
void TimerProgressSkipModification::OnAddedTo(const Handle<IModdableTimer>& timer) {
    if (const auto progressTimer = timer.As<IModdableProgressTimer>()) {
        progressTimer->SkipProgressTo(Destination(progressTimer->Progress()));
    }
}

// Starts from the exact hearts and not from their count, so a partly lost heart is not rounded up
// by the skip.
void PatienceHeartsSkipModification::OnAddedTo(const Handle<IModdableTimer>& timer) {
    if (const auto heartsTimer = timer.As<IModdableHeartsTimer>()) {
        heartsTimer->SkipHeartsTo(Destination(heartsTimer->CurrentHearts()));
    }
}

void TimerPauseModification::Describe(TypeBuilder<TimerPauseModification>& type) {
    type.Field<&TimerPauseModification::_resumeOnRemove>("resumeOnRemove");
}

void TimerPauseModification::OnRemovedFrom(const Handle<IModdableTimer>& timer) {
    // Pauses that stack share one timer, so it may resume only when no other is left on it. Of
    // two, removing the first changes nothing, and the second resumes the timer if its own
    // `_resumeOnRemove` is set.
    const bool isHeldByAnother = Stackable() && timer->HasModification<TimerPauseModification>();
    if (_resumeOnRemove && !isHeldByAnother) {
        timer->ResumeAutoTick();
    }
}

} // namespace Quill::FW2
