/*
 * Registers the price variants for reflection and binds their data keys to fields. Each Describe
 * names only the fields that its own class declares, while the parent class is given in the
 * registration. A discounted variant therefore keeps the price to pay in its parent's field and
 * adds only the higher one shown beside it.
 */
#include "FW2/Core/Economy/Shop/PriceVariants.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(PriceVariant, AvailabilityMixIn);
QUILL_REGISTER(PurchasablePriceVariant, PriceVariant);
QUILL_REGISTER(DiscountedPurchasablePriceVariant, PurchasablePriceVariant);
QUILL_REGISTER(BillablePriceVariant, PriceVariant);
QUILL_REGISTER(DiscountedBillablePriceVariant, BillablePriceVariant);

void PurchasablePriceVariant::Describe(TypeBuilder<PurchasablePriceVariant>& type) {
    type.Field<&PurchasablePriceVariant::_priceGroupKey>("priceGroupKey");
}

void DiscountedPurchasablePriceVariant::Describe(TypeBuilder<DiscountedPurchasablePriceVariant>& type) {
    type.Field<&DiscountedPurchasablePriceVariant::_originalPriceGroupKey>("originalPriceGroupKey");
}

void BillablePriceVariant::Describe(TypeBuilder<BillablePriceVariant>& type) {
    type.Field<&BillablePriceVariant::_priceTagRef>("priceTagRef");
}

void DiscountedBillablePriceVariant::Describe(TypeBuilder<DiscountedBillablePriceVariant>& type) {
    type.Field<&DiscountedBillablePriceVariant::_originalPriceTagRef>("originalPriceTagRef");
}

} // namespace Quill::FW2
