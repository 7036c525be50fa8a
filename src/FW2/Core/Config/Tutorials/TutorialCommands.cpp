/*
 * Binds the key and the command of two small tutorial structs to named fields, so that a step can
 * address a tool timer or a trigger switch by its key.
 */
#include "FW2/Core/Config/Tutorials/TutorialCommands.h"

namespace Quill::FW2 {

void TutorialToolTimerKeyActionPair::Describe(TypeBuilder<TutorialToolTimerKeyActionPair>& type) {
    type.Field<&TutorialToolTimerKeyActionPair::targetKey>("targetKey")
        .Field<&TutorialToolTimerKeyActionPair::toolTimerAction>("toolTimerAction");
}

void TutorialTriggerSwitchKeyStatePair::Describe(TypeBuilder<TutorialTriggerSwitchKeyStatePair>& type) {
    type.Field<&TutorialTriggerSwitchKeyStatePair::targetKey>("targetKey")
        .Field<&TutorialTriggerSwitchKeyStatePair::switchState>("switchState");
}

} // namespace Quill::FW2
