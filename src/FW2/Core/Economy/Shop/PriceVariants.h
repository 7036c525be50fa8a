#pragma once

#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Data/Tags/TagKinds.h"
#include "FW2/Core/Economy/Containers/Requirement.h"

#include <string>

namespace Quill::FW2 {

/// Says which of a listing's prices applies while its requirements are met.
class PriceVariant : public AvailabilityMixIn {};

/// A price in resources.
class PurchasablePriceVariant : public PriceVariant {
public:
    static void Describe(TypeBuilder<PurchasablePriceVariant>& type);

    const IPriceGroup* PriceGroup() const { return IPriceGroup::FromKey(_priceGroupKey); }
    void SetPriceGroup(const IPriceGroup* group) { _priceGroupKey = group ? group->Key() : std::string(); }

private:
    std::string _priceGroupKey;
};

/// A price in resources, shown beside a higher one.
class DiscountedPurchasablePriceVariant final : public PurchasablePriceVariant {
public:
    static void Describe(TypeBuilder<DiscountedPurchasablePriceVariant>& type);

    const IPriceGroup* OriginalPriceGroup() const { return IPriceGroup::FromKey(_originalPriceGroupKey); }
    void SetOriginalPriceGroup(const IPriceGroup* group) {
        _originalPriceGroupKey = group ? group->Key() : std::string();
    }

private:
    std::string _originalPriceGroupKey;
};

/// A price in real money. Its tag picks one of the listing's store products.
class BillablePriceVariant : public PriceVariant {
public:
    static void Describe(TypeBuilder<BillablePriceVariant>& type);

    Ref<IPriceTag> PriceTag() const { return _priceTagRef.Tag(); }

private:
    PriceTagRef _priceTagRef;
};

/// A price in real money, shown beside a higher one.
class DiscountedBillablePriceVariant final : public BillablePriceVariant {
public:
    static void Describe(TypeBuilder<DiscountedBillablePriceVariant>& type);

    Ref<IPriceTag> OriginalPriceTag() const { return _originalPriceTagRef.Tag(); }

private:
    PriceTagRef _originalPriceTagRef;
};

using IStoreListingPriceVariant = PriceVariant;
using IPurchasableStoreListingPriceVariant = PurchasablePriceVariant;
using IDiscountedPurchasableStoreListingPriceVariant = DiscountedPurchasablePriceVariant;
using IBillableStoreListingPriceVariant = BillablePriceVariant;
using IDiscountedBillableStoreListingPriceVariant = DiscountedBillablePriceVariant;

} // namespace Quill::FW2
