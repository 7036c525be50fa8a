#pragma once

#include "FW2/Core/Mechanics/Modifications/ModifierBehaviour.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"

namespace Quill::FW2 {

/// Puts its modifications on the timers that content hands it.
class TimerModifierBehaviour final : public ModifierBehaviour<IModdableTimer, ITimerModification> {};

/// Writes a bonus, such as a tool's or a worker's, into a modifier's time-scale modification, before that is applied.
class ModifyTimerTimeScaleModification final : public BaseBehaviour {
public:
    /// Which term gets the bonus, and with which sign.
    enum class ModValueType { ModValue, NegModValue, MultValue, NegMultValue };

    static void Describe(TypeBuilder<ModifyTimerTimeScaleModification>& type);

    ModValueType ValueType() const { return _valueType; }

    void OnGetBonusValueAttribute(float value);

private:
    Handle<TimerModifierBehaviour> _timerModifier;
    ModValueType _valueType = ModValueType::ModValue;
};

QUILL_ENUM(ModifyTimerTimeScaleModification::ModValueType, ModValue, NegModValue, MultValue, NegMultValue);

} // namespace Quill::FW2
