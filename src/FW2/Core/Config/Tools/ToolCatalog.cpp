/*
 * Registers the tool definition, catalog and asset.
 */
#include "FW2/Core/Config/Tools/ToolCatalog.h"

namespace Quill::FW2 {

QUILL_REGISTER(ToolDefinition, LabelledDefinitionOf<ToolConfig>);
QUILL_REGISTER(ToolCatalog, DefinitionCatalogBase<ToolDefinition>);
QUILL_REGISTER(ToolCatalogAsset, DefinitionCatalogAsset);

void ToolDefinition::Describe(TypeBuilder<ToolDefinition>& type) {
    // The starting level is described by its mix-in, which the constructor sets to 1.
    type.Base<StartingLevelMixIn>().Field<&ToolDefinition::_priority>("priority");
}

} // namespace Quill::FW2
