/*
 * Registers the component that carries a plain `ProgressTimer`, with its template base.
 */
#include "FW2/Core/Mechanics/Timers/ProgressTimerBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(ProgressTimerBehaviour, ProgressTimerBehaviourOf<ProgressTimer>);

} // namespace Quill::FW2
