/*
 * Registers the season's config, definition, catalog and assets, and binds its skins,
 * availability, coin and chapters to content.
 */
#include "FW2/Core/Config/Progression/SeasonConfig.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"

namespace Quill::FW2 {

QUILL_REGISTER(SeasonConfig, NamedConfig);
QUILL_REGISTER(SeasonConfig::SkinConfig, SkinConfigBase);
QUILL_REGISTER(SeasonConfigAsset, DataConfigAsset);
// The definition and the catalog stand on numbered bases, which is what lets a season be looked up
// by number as well as by key.
QUILL_REGISTER(SeasonDefinition, NumberedDefinitionOf<SeasonConfig>);
QUILL_REGISTER(SeasonCatalog, NumberedCatalog<SeasonDefinition>);
QUILL_REGISTER(SeasonCatalogAsset, DefinitionCatalogAsset);

void SeasonConfig::Describe(TypeBuilder<SeasonConfig>& type) {
    type.Base<SkinnableMixIn>()
        .Base<AvailabilityMixIn>()
        .Field<&SeasonConfig::_coin>("coin")
        .Field<&SeasonConfig::_chapters>("chapters");
}

} // namespace Quill::FW2
