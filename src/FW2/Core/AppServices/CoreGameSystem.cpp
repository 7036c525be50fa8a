/*
 * Registers the game's kernel with the reflection system under its base, `GameSystem`.
 */
#include "FW2/Core/AppServices/CoreGameSystem.h"

namespace Quill::FW2 {

QUILL_REGISTER(CoreGameSystem, GameSystem);

} // namespace Quill::FW2
