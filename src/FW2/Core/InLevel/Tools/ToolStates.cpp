#include "FW2/Core/InLevel/Tools/ToolStates.h"

namespace Quill::FW2 {

QUILL_REGISTER(ToolCooldownState, ToolStateOf<IToolCooldownState, ToolCooldownState, bool>);
QUILL_REGISTER(ToolUsageState, ToolStateOf<IToolUsageState, ToolUsageState, bool>);
QUILL_REGISTER(ToolToggleState, ToolStateOf<IToolToggleState, ToolToggleState, bool>);
QUILL_REGISTER(ToolModeState, ToolStateOf<IToolModeState, ToolModeState, int>);

void ToolCooldownState::Describe(TypeBuilder<ToolCooldownState>& type) {
    // Its value and event are its base's.
    (void)type;
}

void ToolUsageState::Describe(TypeBuilder<ToolUsageState>& type) {
    // Its value and event are its base's.
    (void)type;
}

void ToolToggleState::Describe(TypeBuilder<ToolToggleState>& type) {
    // Its value and event are its base's.
    (void)type;
}

void ToolModeState::Describe(TypeBuilder<ToolModeState>& type) {
    // Its value and event are its base's.
    (void)type;
}

} // namespace Quill::FW2
