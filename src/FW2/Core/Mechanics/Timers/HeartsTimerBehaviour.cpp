/*
 * Opens the heart changes of the scene timer to content by name. `SkipHeartsBy` is inherited,
 * while the other methods bound here are declared in the class itself.
 */
#include "FW2/Core/Mechanics/Timers/HeartsTimerBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(HeartsTimerBehaviour, ProgressTimerBehaviourOf<HeartsTimer>);

void HeartsTimerBehaviour::Describe(TypeBuilder<HeartsTimerBehaviour>& type) {
    type.Method<&HeartsTimerBehaviour::SkipHeartsTo>("SkipHeartsTo")
        .Method<&HeartsTimerBehaviour::SkipHeartsBy>("SkipHeartsBy")
        .Method<&HeartsTimerBehaviour::AddHeartsModifier>("AddHeartsModifier")
        .Method<&HeartsTimerBehaviour::AddHeartsMinValue>("AddHeartsMinValue")
        .Method<&HeartsTimerBehaviour::AddHeartsMaxValue>("AddHeartsMaxValue");
}

} // namespace Quill::FW2
