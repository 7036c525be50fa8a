/*
 * Routes one float to one of the three setters of a timer modification, as the value type chooses:
 * `BaseMultValue` with 0.2 calls `SetBaseMultValue(0.2f)` and nothing else.
 */
#include "FW2/Core/Level/Responders/PatronModificationValueApplicators.h"

#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/Mechanics/Timers/TimerModification.h"

namespace Quill::FW2 {

void WritePatienceValue(StackableTimerAttributeModification& modification, PatienceModValueType valueType,
                        float value) {
    switch (valueType) {
    case PatienceModValueType::ModValue:
        modification.SetModValue(value);
        return;
    case PatienceModValueType::BaseMultValue:
        modification.SetBaseMultValue(value);
        return;
    case PatienceModValueType::MultValue:
        modification.SetMultValue(value);
        return;
    }
    // Reached only by a number that is no enumerator, such as 3 from a cast.
    throw OutOfRangeError(Format("ValueType is out of range: {0}.", static_cast<int>(valueType)));
}

} // namespace Quill::FW2
