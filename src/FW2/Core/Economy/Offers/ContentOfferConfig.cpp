/*
 * Decides, for each text, product and price of an offer, whether the offer itself or its content
 * supplies it. Texts depend on what the content's type provides, products and prices on what the
 * offer has of its own.
 */
#include "FW2/Core/Economy/Offers/ContentOfferConfig.h"

#include "FW2/Core/Economy/Shop/StoreListingConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(StoreListingOfferConfig,
               SkinnableContentOfferConfig<IStoreListingConfig, Constants::StoreListingAssetType>);

void IContentOfferConfig::Describe(TypeBuilder<IContentOfferConfig>& type) {
    type.Base<IOfferConfig>().Field<&IContentOfferConfig::_key>("key");
}

// The cast cannot come back empty: OverrideNames is false only when the content has localized
// names.
const LocalizedString& IContentOfferConfig::FullName() const {
    return OverrideNames() ? IOfferConfig::FullName() : UntypedContent().As<IHasLocalizedNames>()->FullName();
}

const LocalizedString& IContentOfferConfig::ShortName() const {
    return OverrideNames() ? IOfferConfig::ShortName() : UntypedContent().As<IHasLocalizedNames>()->ShortName();
}

const LocalizedString& IContentOfferConfig::Description() const {
    return OverrideDescription() ? IOfferConfig::Description()
                                 : UntypedContent().As<IHasLocalizedDescription>()->Description();
}

// An offer with its own product returns itself even if the content is billable, and so does one
// whose content is not.
const IBillableProduct& IContentOfferConfig::ProductSource() const {
    const Ref<IBillableProduct> content = BillableProduct();
    if (content && !OverrideBillable()) {
        return *content;
    }
    return *this;
}

// One price of its own, or a named price template, is enough to set aside the content's prices
// entirely; the two are not merged.
const IPurchasable& IContentOfferConfig::PriceSource() const {
    const Ref<IPurchasable> content = Purchasable();
    if (content && !OverridePurchasable()) {
        return *content;
    }
    return *this;
}

} // namespace Quill::FW2
