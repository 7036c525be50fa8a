/*
 * Registers the lock config, definition, catalog and their assets, and binds what a lock requires
 * and rewards.
 */
#include "FW2/Core/Config/Levels/LockConfig.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(LockConfig, PurchasableDataConfigBase);
QUILL_REGISTER(LockConfigAsset, DataConfigAsset);
QUILL_REGISTER(LockDefinition, NumberedDefinitionOf<LockConfig>);
QUILL_REGISTER(LockCatalog, NumberedCatalog<LockDefinition>);
QUILL_REGISTER(LockCatalogAsset, DefinitionCatalogAsset);

void LockConfig::Describe(TypeBuilder<LockConfig>& type) {
    // Rewards come from the mix-in's description; only the requirement list is the lock's own
    // field.
    type.Base<RewardsMixIn>().Field<&LockConfig::_requirements>("requirements");
}

} // namespace Quill::FW2
