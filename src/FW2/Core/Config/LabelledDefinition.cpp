/*
 * Registers LabelledDefinition with RuntimeDefinition as its base.
 */
#include "FW2/Core/Config/LabelledDefinition.h"

namespace Quill::FW2 {

QUILL_REGISTER(LabelledDefinition, RuntimeDefinition);

} // namespace Quill::FW2
