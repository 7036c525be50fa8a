/*
 * Registers the timer modifications together with the values that content can set on them, and
 * works out where a skip lands.
 */
#include "FW2/Core/Mechanics/Timers/TimerModification.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Strings/Format.h"

namespace Quill::FW2 {

QUILL_REGISTER(StackableTimerModification, StackableModification<ITimerModification>);
QUILL_REGISTER(ReversibleTimerModification, StackableTimerModification);
QUILL_REGISTER(StackableTimerAttributeModification, ReversibleTimerModification);
QUILL_REGISTER(OneOffTimerModification, StackableTimerModification);
QUILL_REGISTER(SkipTimerModification, OneOffTimerModification);

void ReversibleTimerModification::Describe(TypeBuilder<ReversibleTimerModification>& type) {
    type.Field<&ReversibleTimerModification::_modValue>("modValue");
}

// The third value, `modValue`, is described by the base class.
void StackableTimerAttributeModification::Describe(TypeBuilder<StackableTimerAttributeModification>& type) {
    type.Field<&StackableTimerAttributeModification::_baseMultValue>("baseMultValue")
        .Field<&StackableTimerAttributeModification::_multValue>("multValue");
}

void OneOffTimerModification::Describe(TypeBuilder<OneOffTimerModification>& type) {
    type.Field<&OneOffTimerModification::_modValue>("modValue").Field<&OneOffTimerModification::_modType>("modType");
}

void SkipTimerModification::Describe(TypeBuilder<SkipTimerModification>& type) {
    type.Field<&SkipTimerModification::_skipType>("skipType");
}

// From 10 with a value of 3, an additive skip lands on 3 if absolute and on 13 if relative; a
// multiplicative one lands on 30 either way. The skip type is still checked first, so a bad one
// throws even where it would not matter.
float SkipTimerModification::Destination(float current) const {
    if (_skipType != TimeSkipType::Absolute && _skipType != TimeSkipType::Relative) {
        throw OutOfRangeError(Format("SkipType {0}", static_cast<int>(_skipType)));
    }
    switch (ModType()) {
    case TimeModificationType::Additive:
        return _skipType == TimeSkipType::Absolute ? ModValue() : current + ModValue();
    case TimeModificationType::Multiplicative:
        return current * ModValue();
    }
    // Reached only by a value outside the enum, such as a number cast to it.
    throw OutOfRangeError(Format("ModType {0}", static_cast<int>(ModType())));
}

} // namespace Quill::FW2
