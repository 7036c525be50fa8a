/*
 * Combines texts, tags, requirements, prices and products into one offer interface, and derives
 * from the last two whether the offer costs anything.
 */
#pragma once

#include "FW2/Core/Data/LocalizedMixIns.h"
#include "FW2/Core/Economy/Containers/Requirement.h"
#include "FW2/Core/Economy/Prices/BillableProduct.h"
#include "FW2/Core/Economy/Prices/Purchasable.h"

namespace Quill::FW2 {

/// Something put up for sale, for resources, for money or for nothing.
class IOfferConfig : public virtual IDataConfig,
                     public virtual IHasListElementLabel,
                     public LocalizedNamesMixIn,
                     public LocalizedDescriptionMixIn,
                     public TaggableMixin,
                     public AvailabilityMixIn,
                     public PurchasableBase<KeyedPriceDefinition>,
                     public BillableProductMixIn {
public:
    static void Describe(TypeBuilder<IOfferConfig>& type);

    virtual bool IsBillable() const { return HasOwnProduct(); }
    // A named template counts even while the offer's own price list is empty.
    virtual bool IsPurchasable() const { return NamesPriceTemplate() || !OwnPrices().empty(); }
    // Asks the virtual tests, so a content offer whose content has a price is not free, even with
    // no price of its own.
    bool IsFree() const { return !IsBillable() && !IsPurchasable(); }
};

using OfferConfigAsset = DataConfigAssetBase<IOfferConfig>;

} // namespace Quill::FW2
