#include "Engine/Animation/Feedback/FlowEffects.h"

namespace Quill::Engine {

QUILL_REGISTER(PauseEffect, TimedEffect);
QUILL_REGISTER(HoldEffect, FeedbackEffect);
QUILL_REGISTER(LoopStartEffect, FeedbackEffect);
QUILL_REGISTER(LoopEffect, FeedbackEffect);

void LoopEffect::Describe(TypeBuilder<LoopEffect>& type) {
    type.Field<&LoopEffect::_passes>("passes");
}

bool LoopEffect::EndPass() {
    // Wraps to zero, ready for an outer loop to come round again.
    _passesDone = (_passesDone + 1) % _passes;
    return _passesDone != 0;
}

} // namespace Quill::Engine
