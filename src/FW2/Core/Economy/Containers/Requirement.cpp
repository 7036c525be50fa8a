/*
 * Registers the requirement entry and describes the mix-in's one field, the list under
 * "availabilityRequirements".
 */
#include "FW2/Core/Economy/Containers/Requirement.h"

namespace Quill::FW2 {

QUILL_REGISTER(RequirementDefinition, ContentContainerDefinition<IRequirementConfig>);

void AvailabilityMixIn::Describe(TypeBuilder<AvailabilityMixIn>& type) {
    type.Field<&AvailabilityMixIn::_availabilityRequirements>("availabilityRequirements");
}

} // namespace Quill::FW2
