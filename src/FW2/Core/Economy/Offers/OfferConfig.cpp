/*
 * Describes an offer as the sum of its mix-ins; it adds no field, so what is serialized comes from
 * them.
 */
#include "FW2/Core/Economy/Offers/OfferConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(OfferConfigAsset, DataConfigAsset);

void IOfferConfig::Describe(TypeBuilder<IOfferConfig>& type) {
    type.Base<LocalizedNamesMixIn>()
        .Base<LocalizedDescriptionMixIn>()
        .Base<TaggableMixin>()
        .Base<AvailabilityMixIn>()
        .Base<PurchasableBase<KeyedPriceDefinition>>()
        .Base<BillableProductMixIn>();
}

} // namespace Quill::FW2
