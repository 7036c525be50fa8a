/*
 * Runs one coroutine that raises the apply event, waits an interval and repeats until a pulse
 * count or a length of time is used up, then raises the unapply event.
 */
#include "FW2/Core/Level/Perks/PulseEffectApplicator.h"

#include "Engine/Async/Wait.h"

namespace Quill::FW2 {

QUILL_REGISTER(PulseEffectApplicator, BaseBehaviour);

void PulseEffectApplicator::Describe(TypeBuilder<PulseEffectApplicator>& type) {
    type.Field<&PulseEffectApplicator::_useMaxPulseCount>("useMaxPulseCount")
        .Field<&PulseEffectApplicator::_maxDuration>("maxDuration")
        .Field<&PulseEffectApplicator::_maxPulseCount>("maxPulseCount")
        .Field<&PulseEffectApplicator::_pulseInterval>("pulseInterval")
        .Field<&PulseEffectApplicator::_applyEffects>("applyEffects")
        .Field<&PulseEffectApplicator::_unapplyEffects>("unapplyEffects")
        .Method<&PulseEffectApplicator::InvokeApplyEffects>("InvokeApplyEffects")
        .Method<&PulseEffectApplicator::InvokeUnapplyEffects>("InvokeUnapplyEffects")
        .Method<&PulseEffectApplicator::ActivateApplicator>("ActivateApplicator")
        .Method<&PulseEffectApplicator::DeactivateApplicator>("DeactivateApplicator");
}

void PulseEffectApplicator::ActivateApplicator() {
    // The handle stays set after the pulses have run out, so further calls do nothing until
    // DeactivateApplicator clears it.
    if (!_pulseRoutine) {
        _pulseRoutine = StartRoutine(PulseRoutine());
    }
}

void PulseEffectApplicator::DeactivateApplicator() {
    if (_pulseRoutine) {
        _pulseRoutine->Stop();
        _pulseRoutine.reset();
    }
    _unapplyEffects.Raise();
}

Routine PulseEffectApplicator::PulseRoutine() {
    if (_useMaxPulseCount) {
        for (int pulse = 0;; ++pulse) {
            // The count is checked before the pulse: 1 gives one apply, one wait and then the
            // unapply, while 0 unapplies at once.
            if (pulse >= _maxPulseCount) {
                _unapplyEffects.Raise();
                co_return;
            }
            _applyEffects.Raise();
            co_await WaitSeconds(_pulseInterval);
        }
    }
    // Time is summed from the interval, not measured: with a duration of 5 and an interval of 2 it
    // pulses at 0, 2 and 4, and unapplies at 6.
    for (float elapsed = 0.0f;; elapsed += _pulseInterval) {
        if (elapsed >= _maxDuration) {
            _unapplyEffects.Raise();
            co_return;
        }
        _applyEffects.Raise();
        co_await WaitSeconds(_pulseInterval);
    }
}

} // namespace Quill::FW2
