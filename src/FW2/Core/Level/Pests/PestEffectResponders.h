#pragma once

#include "FW2/Core/Level/Pests/PestBehaviour.h"
#include "FW2/Core/Level/Responders/PatronModificationValueApplicators.h"
#include "FW2/Core/Mechanics/Timers/StandardTimerModifications.h"

namespace Quill::FW2 {

/// Puts its modifier's modifications on the patron that content names while its pest's effect is active.
class ModifyPatronOnEffectActivated final : public AbilityResponder<PestEffectBehaviour, PestBehaviour> {
public:
    static void Describe(TypeBuilder<ModifyPatronOnEffectActivated>& type);

    Handle<IPatron> Target() const { return _target; }
    /// A patron named after the effect activated gets nothing until the next activation.
    void SetTarget(const Handle<IPatron>& target) { _target = target; }
    /// Finds the modifier beside it when none is set.
    void Reset();

protected:
    using AbilityResponder::OnAbilityActivate;
    using AbilityResponder::OnAbilityDeactivate;
    void OnAbilityActivate(const Handle<PestEffectBehaviour>& ability, const Handle<PestBehaviour>& pest) override;
    void OnAbilityDeactivate(const Handle<PestEffectBehaviour>& ability, const Handle<PestBehaviour>& pest) override;

private:
    Handle<PatronModifierBehaviour> _patronModifier;
    Handle<IPatron> _target;
};

/// Writes how strong its pest's effect is into the time-scale modifications of its patience modification, so that the
/// effect changes how fast a patron's patience runs down. Pests have no levels: the attribute's default is the value.
class ModifyPatienceTimeScaleModificationOnEffectInstantiated final
    : public PatronPatienceModificationEffectValueApplicator<TimerTimeScaleModification> {
public:
    static void Describe(TypeBuilder<ModifyPatienceTimeScaleModificationOnEffectInstantiated>& /*type*/) {}

protected:
    /// Throws `OutOfRangeError` for a `ValueType` outside its three values.
    void ApplyValues(const Handle<PestEffectBehaviour>& ability, const Handle<PestBehaviour>& pest,
                     const Ref<PatronPatienceModification>& patienceModification,
                     const Ref<TimerTimeScaleModification>& timerModification,
                     const Ref<AbilityConfig::BonusValueAttribute>& attribute) override;
};

} // namespace Quill::FW2
