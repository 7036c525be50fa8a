/*
 * Binds the kinds of shop listing to their data and builds the texts that show them. A listing
 * definition wraps a shared config: the quantity comes from the config, while price variants,
 * display priority and bonus belong to the definition. Resource listings can replace the config's
 * quantity and split the result into a base and a bonus for display.
 */
#include "FW2/Core/Economy/Shop/StoreListingDefinition.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(StoreListingDefinitionBase, LabelledDefinitionOf<IStoreListingConfig>);
QUILL_REGISTER(StandardStoreListingDefinition, StoreListingDefinitionBase);
QUILL_REGISTER(FeaturedStoreListingDefinition, StandardStoreListingDefinition);
QUILL_REGISTER(ResourceStoreListingDefinition, StandardStoreListingDefinition);
QUILL_REGISTER(StoreListingCatalog, DefinitionCatalogBase<StoreListingDefinitionBase>);
QUILL_REGISTER(StoreListingCatalogAsset, DefinitionCatalogAsset);

void StoreListingDefinitionBase::Describe(TypeBuilder<StoreListingDefinitionBase>& type) {
    type.Base<TaggableMixin>()
        .Base<AvailabilityMixIn>()
        .Field<&StoreListingDefinitionBase::_key>("key")
        .Field<&StoreListingDefinitionBase::_acquisitionChannel>("acquisitionChannel");
}

std::string StoreListingDefinitionBase::ListElementLabel() const {
    // A blank key gives the default label even when there is a config to name.
    if (IsBlank(_key)) {
        return Constants::DefaultListElementLabel;
    }
    // Without a config only the bracketed key is left.
    return "[" + _key + "] " + (Config() ? Config()->ListElementLabel() : "");
}

void StandardStoreListingDefinition::Describe(TypeBuilder<StandardStoreListingDefinition>& type) {
    type.Field<&StandardStoreListingDefinition::_priceVariants>("priceVariants");
}

void FeaturedStoreListingDefinition::Describe(TypeBuilder<FeaturedStoreListingDefinition>& type) {
    type.Field<&FeaturedStoreListingDefinition::_displayPriority>("displayPriority");
}

void ResourceStoreListingDefinition::Describe(TypeBuilder<ResourceStoreListingDefinition>& type) {
    type.Field<&ResourceStoreListingDefinition::_bonusQuantity>("bonusQuantity")
        .Field<&ResourceStoreListingDefinition::_overrideQuantity>("overrideQuantity");
}

std::string ResourceStoreListingDefinition::DisplayQuantity() const {
    // With an override of 120 and a bonus of 20 this shows 100, and BonusDisplayQuantity shows 20.
    // Without the override, the config's quantity takes the place of the 120.
    return ToText(BaseQuantity());
}

std::string ResourceStoreListingDefinition::BonusDisplayQuantity() const {
    return HasBonusQuantity() ? ToText(_bonusQuantity) : std::string();
}

void StoreListingCatalog::Describe(TypeBuilder<StoreListingCatalog>& type) {
    // The shorthand names the standard class because the catalog's own element type is abstract:
    // it leaves PriceVariants pure virtual.
    type.Shorthand(&ListOf<StandardStoreListingDefinition>);
}

} // namespace Quill::FW2
