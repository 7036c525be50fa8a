/*
 * Registers ConditionProbe as a component, so that scenes can name it.
 */
#include "FW2/Core/Quests/Conditions/LevelConditionTest.h"

namespace Quill::Testing {

QUILL_REGISTER(ConditionProbe, Component);

} // namespace Quill::Testing
