/*
 * Registers the two behaviours and routes a bonus value into the time-scale modification that a
 * timer modifier holds. The value comes in through OnGetBonusValueAttribute, which Describe
 * exposes by name, and the described value type picks the term and the sign.
 */
#include "FW2/Core/Mechanics/Timers/TimerModifierBehaviour.h"

#include "FW2/Core/Mechanics/Timers/StandardTimerModifications.h"

namespace Quill::FW2 {

QUILL_REGISTER(TimerModifierBehaviour, ModifierBehaviour<IModdableTimer, ITimerModification>);
QUILL_REGISTER(ModifyTimerTimeScaleModification, BaseBehaviour);

void ModifyTimerTimeScaleModification::Describe(TypeBuilder<ModifyTimerTimeScaleModification>& type) {
    type.Field<&ModifyTimerTimeScaleModification::_timerModifier>("timerModifier")
        .Field<&ModifyTimerTimeScaleModification::_valueType>("valueType")
        .Method<&ModifyTimerTimeScaleModification::OnGetBonusValueAttribute>("OnGetBonusValueAttribute");
}

void ModifyTimerTimeScaleModification::OnGetBonusValueAttribute(float value) {
    Ref<TimerTimeScaleModification> modification;
    // With no modifier set, or one without a time-scale modification, the bonus is dropped without
    // an error.
    if (!_timerModifier || !_timerModifier->TryGetModification(modification)) {
        return;
    }
    switch (_valueType) {
    case ModValueType::ModValue:
        return modification->SetModValue(value);
    // The sign turns here: a bonus of 0.2 is written as -0.2.
    case ModValueType::NegModValue:
        return modification->SetModValue(-value);
    case ModValueType::MultValue:
        return modification->SetMultValue(value);
    case ModValueType::NegMultValue:
        return modification->SetMultValue(-value);
    }
    throw OutOfRangeError("ValueType");
}

} // namespace Quill::FW2
