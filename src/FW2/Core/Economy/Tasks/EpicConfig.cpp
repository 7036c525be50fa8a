/*
 * Registers the epic tier, config, definition, catalog and asset types for reflection, each beside
 * its base; none of them describes fields here.
 */
#include "FW2/Core/Economy/Tasks/EpicConfig.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(EpicTier, TaskTier);
QUILL_REGISTER(EpicConfig, TaskConfigOf<EpicTier>);
QUILL_REGISTER(EpicConfigAsset, DataConfigAsset);
QUILL_REGISTER(EpicDefinition, LabelledDefinitionOf<EpicConfig>);
QUILL_REGISTER(EpicCatalog, DefinitionCatalogBase<EpicDefinition>);
QUILL_REGISTER(EpicCatalogAsset, DefinitionCatalogAsset);

} // namespace Quill::FW2
