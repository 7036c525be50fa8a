#include "FW2/Core/Data/LabelledDefinition.h"

namespace Quill::FW2 {

QUILL_REGISTER(LabelledDefinition, RuntimeDefinition);

} // namespace Quill::FW2
