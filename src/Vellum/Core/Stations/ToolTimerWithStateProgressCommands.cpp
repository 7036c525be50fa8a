/*
 * Raises the command at the current index and then a shared progress event, moving one step on
 * with each increment.
 */
#include "Vellum/Core/Stations/ToolTimerWithStateProgressCommands.h"

namespace Quill::Vellum {

QUILL_REGISTER(ToolTimerWithStateProgressCommands, BaseBehaviour);

void ToolTimerWithStateProgressCommands::Describe(TypeBuilder<ToolTimerWithStateProgressCommands>& type) {
    using Self = ToolTimerWithStateProgressCommands;
    type.Field<&Self::_stateProgressCommands>("stateProgressCommands")
        .Field<&Self::_onStateProgress>("onStateProgress")
        .Method<&Self::ResetProgress>("ResetProgress")
        .Method<&Self::IncrementProgress>("IncrementProgress");
}

void ToolTimerWithStateProgressCommands::IncrementProgress() {
    // With two commands, calls raise index 0 and then 1, and a third returns here, as does any
    // call on an empty list.
    if (IsFinished()) {
        return;
    }
    _stateProgressCommands[_stateProgress].Raise();
    _onStateProgress.Raise();
    ++_stateProgress;
}

} // namespace Quill::Vellum
