/*
 * Registers the patron catalog and initialises each patron together with its config.
 */
#include "FW2/Core/Config/Patrons/PatronCatalog.h"

namespace Quill::FW2 {

QUILL_REGISTER(PatronDefinition, RuntimeDefinitionBase<PatronConfig, PatronDefinitionBase>);
QUILL_REGISTER(PatronCatalog, PatronCatalogBase<PatronDefinition>);
QUILL_REGISTER(PatronCatalogAsset, DefinitionCatalogAsset);

void PatronDefinition::Initialize() {
    // The config comes first, so it has been through its own initialisation when the base class
    // runs.
    Config()->Initialize();
    PatronDefinitionBase::Initialize();
}

void PatronDefinition::Describe(TypeBuilder<PatronDefinition>& type) {
    type.Base<StartingLevelMixIn>();
}

} // namespace Quill::FW2
