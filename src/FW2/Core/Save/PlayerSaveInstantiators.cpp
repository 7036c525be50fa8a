/*
 * Registers each instantiator under the base class that its processor asks for.
 */
#include "FW2/Core/Save/PlayerSaveInstantiators.h"

namespace Quill::FW2 {

QUILL_REGISTER(PlayerSaveDataInstantiator, ManagedDataInstantiator);
QUILL_REGISTER(PlayerSaveMetaInstantiator, ManagedMetaInstantiator);

} // namespace Quill::FW2
