/*
 * Registers the decoration definition, its catalog and the catalog's asset, each under its base
 * type.
 */
#include "FW2/Core/Config/Decorations/DecorationCatalog.h"

namespace Quill::FW2 {

QUILL_REGISTER(DecorationDefinition, LabelledDefinitionOf<DecorationConfig>);
QUILL_REGISTER(DecorationCatalog, DefinitionCatalogBase<DecorationDefinition>);
QUILL_REGISTER(DecorationCatalogAsset, DefinitionCatalogAsset);

} // namespace Quill::FW2
