/*
 * Puts offer names on the shared definition catalog, which does the storing and the lookup; the
 * catalog class adds no state.
 */
#pragma once

#include "FW2/Core/Data/LabelledDefinition.h"
#include "FW2/Core/Economy/Offers/OfferConfig.h"
#include "Vellum/Framework/DefinitionCatalog.h"

#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// An offer in its catalog.
class OfferDefinition final : public LabelledDefinitionOf<IOfferConfig> {};

/// Offers, found by key.
class OfferCatalog final : public DefinitionCatalogBase<OfferDefinition> {
public:
    const std::vector<Ref<IOfferDefinition>>& Offers() const { return Definitions(); }
    // Returns the base lookup's answer unchanged, so what the offer argument holds after a miss is
    // up to TryGetDefinition.
    bool TryGetOffer(std::string_view offerKey, Ref<IOfferDefinition>& offer) const {
        return TryGetDefinition(offerKey, offer);
    }
    Ref<IOfferDefinition> GetOffer(std::string_view offerKey) const { return GetDefinition(offerKey); }
};

using OfferCatalogAsset = DefinitionCatalogAssetBase<OfferCatalog>;

} // namespace Quill::FW2
