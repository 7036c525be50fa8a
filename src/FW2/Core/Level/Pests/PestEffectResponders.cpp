/*
 * Lets a pest's effect act on patrons in two ways: by applying a modifier to a chosen patron while
 * the effect is active, and by writing the effect's strength into a patience modification's time
 * scale.
 */
#include "FW2/Core/Level/Pests/PestEffectResponders.h"

#include "FW2/Core/Level/Patrons/PatronBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(ModifyPatronOnEffectActivated, AbilityResponder<PestEffectBehaviour, PestBehaviour>);
QUILL_REGISTER(ModifyPatienceTimeScaleModificationOnEffectInstantiated,
               PatronPatienceModificationEffectValueApplicator<TimerTimeScaleModification>);

void ModifyPatronOnEffectActivated::Describe(TypeBuilder<ModifyPatronOnEffectActivated>& type) {
    type.Field<&ModifyPatronOnEffectActivated::_patronModifier>("patronModifier")
        .Method<&ModifyPatronOnEffectActivated::SetTarget>("SetTarget")
        .Method<&ModifyPatronOnEffectActivated::Reset>("Reset");
}

// A modifier that is already set is kept; only an empty field is filled from the same object.
void ModifyPatronOnEffectActivated::Reset() {
    if (!_patronModifier) {
        _patronModifier = GetComponent<PatronModifierBehaviour>();
    }
}

// Does nothing until both modifier and patron are known, so an effect may activate before content
// has named a target.
void ModifyPatronOnEffectActivated::OnAbilityActivate(const Handle<PestEffectBehaviour>& /*ability*/,
                                                      const Handle<PestBehaviour>& /*pest*/) {
    if (_patronModifier && _target) {
        _patronModifier->ApplyModifications(_target);
    }
}

void ModifyPatronOnEffectActivated::OnAbilityDeactivate(const Handle<PestEffectBehaviour>& /*ability*/,
                                                        const Handle<PestBehaviour>& /*pest*/) {
    if (_patronModifier && _target) {
        _patronModifier->RevertModifications(_target);
    }
}

// The attribute is dereferenced unchecked, so it must exist. Its default goes in unscaled: a
// default of 0.5 is passed on as 0.5, and the value type decides how it is written.
void ModifyPatienceTimeScaleModificationOnEffectInstantiated::ApplyValues(
    const Handle<PestEffectBehaviour>& /*ability*/, const Handle<PestBehaviour>& /*pest*/,
    const Ref<PatronPatienceModification>& /*patienceModification*/,
    const Ref<TimerTimeScaleModification>& timerModification,
    const Ref<AbilityConfig::BonusValueAttribute>& attribute) {
    const float value = attribute->DefaultValue();
    WritePatienceValue(*timerModification, ValueType(), value);
}

} // namespace Quill::FW2
