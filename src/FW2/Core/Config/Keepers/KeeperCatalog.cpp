/*
 * Registers the keeper definition, its catalog and the catalog's asset, each with its base type.
 */
#include "FW2/Core/Config/Keepers/KeeperCatalog.h"

namespace Quill::FW2 {

QUILL_REGISTER(KeeperDefinition, LabelledDefinitionOf<KeeperConfig>);
QUILL_REGISTER(KeeperCatalog, DefinitionCatalogBase<KeeperDefinition>);
QUILL_REGISTER(KeeperCatalogAsset, DefinitionCatalogAsset);

} // namespace Quill::FW2
