/*
 * Registers the tip types for reflection and describes the text of a tip.
 */
#include "FW2/Core/Economy/Tips/TipConfig.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(TipConfig, DataConfigBase);
QUILL_REGISTER(TipConfigAsset, DataConfigAsset);
QUILL_REGISTER(TipDefinition, LabelledDefinitionOf<TipConfig>);
QUILL_REGISTER(TipCatalog, DefinitionCatalogBase<TipDefinition>);
QUILL_REGISTER(TipCatalogAsset, DefinitionCatalogAsset);

void TipConfig::Describe(TypeBuilder<TipConfig>& type) {
    // The registration names only DataConfigBase as the base, so the availability part is added
    // here.
    type.Base<AvailabilityMixIn>().Field<&TipConfig::_tipLocalizedString>("tipLocalizedString");
}

} // namespace Quill::FW2
