/*
 * Registers the pest catalog and initialises each pest along with its config.
 */
#include "FW2/Core/Config/Pests/PestCatalog.h"

namespace Quill::FW2 {

QUILL_REGISTER(PestDefinition, RuntimeDefinitionBase<PestConfig, PestDefinitionBase>);
QUILL_REGISTER(PestCatalog, PestCatalogBase<PestDefinition>);
QUILL_REGISTER(PestCatalogAsset, DefinitionCatalogAsset);

void PestDefinition::Initialize() {
    // The pest must have a config, which is initialised before the base class runs.
    Config()->Initialize();
    PestDefinitionBase::Initialize();
}

} // namespace Quill::FW2
