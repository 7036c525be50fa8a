/*
 * Registers the four profile item records directly under the acquirable record, whose constructors
 * they inherit.
 */
#include "FW2/Core/Save/Resources/ProfileItemRecords.h"

namespace Quill::FW2 {

QUILL_REGISTER(PlayerAvatarData, AcquirableResourceData);
QUILL_REGISTER(PlayerBadgeData, AcquirableResourceData);
QUILL_REGISTER(PlayerTitleData, AcquirableResourceData);
QUILL_REGISTER(GenericAcquirableResourceData, AcquirableResourceData);

} // namespace Quill::FW2
