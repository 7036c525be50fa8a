/*
 * Registers the worker definition, its catalog and the catalog asset, and describes the starting
 * level as part of a definition.
 */
#include "FW2/Core/Config/Workers/WorkerCatalog.h"

namespace Quill::FW2 {

QUILL_REGISTER(WorkerDefinition, LabelledDefinitionOf<WorkerConfig>);
QUILL_REGISTER(WorkerCatalog, DefinitionCatalogBase<WorkerDefinition>);
QUILL_REGISTER(WorkerCatalogAsset, DefinitionCatalogAsset);

void WorkerDefinition::Describe(TypeBuilder<WorkerDefinition>& type) {
    type.Base<StartingLevelMixIn>();
}

} // namespace Quill::FW2
