#pragma once

#include "Engine/Async/Routine.h"
#include "FW2/Core/Mechanics/Abilities/IAbility.h"
#include "Trellis/Core/BaseBehaviour.h"
#include <optional>

namespace Quill::FW2 {

/// Raises its apply event at an interval, a number of times or for a time, and then its unapply event once.
class PulseEffectApplicator final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PulseEffectApplicator>& type);

    void Initialize(const Handle<IAbility>& /*ability*/) {}
    void InvokeApplyEffects() { _applyEffects.Raise(); }
    void InvokeUnapplyEffects() { _unapplyEffects.Raise(); }
    /// Once: an applicator that has pulsed does not start again.
    void ActivateApplicator();
    /// Cuts the pulses short, and unapplies.
    void DeactivateApplicator();

private:
    Routine PulseRoutine();

    bool _useMaxPulseCount = false;
    float _maxDuration = 5.0f;
    int _maxPulseCount = 1;
    float _pulseInterval = 1.0f;
    Event<> _applyEffects;
    Event<> _unapplyEffects;
    std::optional<RoutineHandle> _pulseRoutine;
};

} // namespace Quill::FW2
