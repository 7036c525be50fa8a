/*
 * Counts calls from content and raises an event when the count reaches the total.
 */
#include "FW2/Core/Data/Wiring/InvokeAccumulator.h"

namespace Quill::FW2 {

QUILL_REGISTER(InvokeAccumulator, BaseBehaviour);

void InvokeAccumulator::Describe(TypeBuilder<InvokeAccumulator>& type) {
    type.Field<&InvokeAccumulator::_totalInvocations>("totalInvocations")
        .Field<&InvokeAccumulator::_currentInvocations>("currentInvocations")
        .Field<&InvokeAccumulator::_onComplete>("onComplete")
        .Method<&InvokeAccumulator::Accumulate>("Accumulate");
}

void InvokeAccumulator::Accumulate() {
    // With a total of 3, the third call raises the event and a fourth stops here. A total of 0 is
    // complete from the start, so its event is never raised.
    if (IsComplete()) {
        return;
    }
    ++_currentInvocations;
    if (IsComplete()) {
        _onComplete.Raise();
    }
}

} // namespace Quill::FW2
