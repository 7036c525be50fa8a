/*
 * Registers the ability attribute identifier, its asset and the two attribute interfaces with
 * reflection, each under its base.
 */
#include "FW2/Core/Config/Abilities/AbilityAttribute.h"

namespace Quill::FW2 {

QUILL_REGISTER(AbilityAttributeIdentifier, DataIdentifier);
QUILL_REGISTER(AbilityAttributeIdentifierAsset, DataConfigAsset);
QUILL_REGISTER(IAbilityAttribute, LevelledAttribute<AbilityAttributeIdentifier>);
QUILL_REGISTER(IAffinityAbilityAttribute, IAbilityAttribute);

} // namespace Quill::FW2
