/*
 * Registers the power-up definition, its catalog and asset, and the infinite mana entry, which
 * sits on the timed definition's base.
 */
#include "FW2/Core/Config/PowerUps/PowerUpCatalog.h"

namespace Quill::FW2 {

QUILL_REGISTER(PowerUpDefinition, LabelledDefinitionOf<PowerUpConfig>);
QUILL_REGISTER(PowerUpCatalog, DefinitionCatalogBase<PowerUpDefinition>);
QUILL_REGISTER(PowerUpCatalogAsset, DefinitionCatalogAsset);
QUILL_REGISTER(InfiniteManaDefinition, RuntimeDefinitionBase<InfiniteManaConfig, ITimedPowerUpDefinition>);

} // namespace Quill::FW2
