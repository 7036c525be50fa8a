/*
 * Registers a chapter's structure definition, the catalog of them and the catalog's asset.
 */
#include "FW2/Core/Config/Structures/StructureCatalog.h"

namespace Quill::FW2 {

QUILL_REGISTER(StructureDefinition, LabelledDefinitionOf<StructureConfig>);
QUILL_REGISTER(StructureCatalog, DefinitionCatalogBase<StructureDefinition>);
QUILL_REGISTER(StructureCatalogAsset, DefinitionCatalogAsset);

} // namespace Quill::FW2
