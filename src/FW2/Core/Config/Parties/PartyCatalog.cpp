/*
 * Registers the party catalog and passes a party's initialisation and list label on to its config.
 */
#include "FW2/Core/Config/Parties/PartyCatalog.h"

namespace Quill::FW2 {

QUILL_REGISTER(PartyDefinition, LabelledDefinitionOf<PartyConfig>);
QUILL_REGISTER(PartyCatalog, DefinitionCatalogBase<PartyDefinition>);
QUILL_REGISTER(PartyCatalogAsset, DefinitionCatalogAsset);

void PartyDefinition::Initialize() {
    // Reaches the party's patron catalog through the config, so the flag is set only once that
    // call has returned.
    Config()->Initialize();
    SetIsInitialized(true);
}

std::string PartyDefinition::ListElementLabel() const {
    const Ref<PartyConfig> party = Config();
    return party ? party->ListElementLabel() : std::string();
}

} // namespace Quill::FW2
