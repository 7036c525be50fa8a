/*
 * Binds the two flags of an ability list entry to their content keys; both start out false.
 */
#include "FW2/Core/Config/Abilities/AbilityDefinition.h"

namespace Quill::FW2 {

QUILL_REGISTER(AbilityDefinition, LabelledDefinitionOf<AbilityConfig>);

void AbilityDefinition::Describe(TypeBuilder<AbilityDefinition>& type) {
    type.Field<&AbilityDefinition::_isDefault>("isDefault").Field<&AbilityDefinition::_autoAcquire>("autoAcquire");
}

} // namespace Quill::FW2
