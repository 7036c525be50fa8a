/*
 * Describes the shop's tree of sections and initialises it downwards. A section definition points
 * to a config, whose two catalogs hold the nested sections and the listings; initialising a
 * definition passes the call on to the nested sections' catalog only.
 */
#include "FW2/Core/Economy/Shop/StoreListingSection.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(StoreListingSectionConfig, NamedConfig);
QUILL_REGISTER(StoreListingSectionConfigAsset, DataConfigAsset);
QUILL_REGISTER(StoreListingSectionDefinition, LabelledDefinitionOf<StoreListingSectionConfig>);
QUILL_REGISTER(StoreListingSectionCatalog, DefinitionCatalogBase<StoreListingSectionDefinition>);
QUILL_REGISTER(StoreListingSectionCatalogAsset, DefinitionCatalogAsset);

void StoreListingSectionConfig::Describe(TypeBuilder<StoreListingSectionConfig>& type) {
    type.Base<LocalizedDescriptionMixIn>()
        .Base<TaggableMixin>()
        .Base<AvailabilityMixIn>()
        .Field<&StoreListingSectionConfig::_subSections>("subSections")
        .Field<&StoreListingSectionConfig::_storeListings>("storeListings");
}

// Defined here because the header declares the section catalog's class below this one.
Ref<StoreListingSectionCatalog> StoreListingSectionConfig::SubSections() const {
    return _subSections.Catalog();
}

Ref<StoreListingCatalog> StoreListingSectionConfig::StoreListings() const {
    return _storeListings.Catalog();
}

void StoreListingSectionDefinition::Initialize() {
    const Ref<StoreListingSectionCatalog> subSections = Config() ? Config()->SubSections() : nullptr;
    // The check keeps a catalog that is already initialised, for example through another section
    // with the same config, from being initialised again.
    if (subSections && !subSections->IsInitialized()) {
        subSections->Initialize();
    }
    // Set last, once the nested sections are done, and also for a section without a config or
    // nested sections.
    SetIsInitialized(true);
}

} // namespace Quill::FW2
