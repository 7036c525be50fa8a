#include "FW2/Purchasing/StoreListingBillablePriceFetcher.h"

#include "Engine/Core/Global.h"
#include "Engine/Text/Localization.h"
#include "FW2/Billing/Product.h"
#include "FW2/Core/Economy/Shop/StoreListingDefinition.h"
#include "FW2/Purchasing/StoreListingPurchaseController.h"

namespace Quill::FW2 {

QUILL_REGISTER(StoreListingBillablePriceFetcher, BaseBehaviour);

namespace {

/// The price as the game's language writes one. The store writes its text for the device's language, which need not
/// be the game's; a price without a currency symbol has nothing to write it from, and keeps the store's text.
std::string PriceText(const Ref<IBillingPrice>& price) {
    if (price->CurrencySymbol().empty()) {
        return price->LocalizedPriceString();
    }
    return Global<Localization>().FormatPrice(price->LocalizedPrice(), price->CurrencySymbol());
}

} // namespace

void StoreListingBillablePriceFetcher::Describe(TypeBuilder<StoreListingBillablePriceFetcher>& type) {
    type.Field<&StoreListingBillablePriceFetcher::_purchaseController>("purchaseController")
        .Field<&StoreListingBillablePriceFetcher::_onFetchedCurrentPrice>("onFetchedCurrentPrice")
        .Field<&StoreListingBillablePriceFetcher::_onFetchedOriginalPrice>("onFetchedOriginalPrice")
        .Method<&StoreListingBillablePriceFetcher::SetPurchaseController>("SetPurchaseController")
        .Method<&StoreListingBillablePriceFetcher::GetBillablePrice>("GetBillablePrice")
        .Method<&StoreListingBillablePriceFetcher::OnStoreListingFetched>("OnStoreListingFetched");
}

Task<> StoreListingBillablePriceFetcher::FetchPrice(Ref<IStoreListingDefinition> storeListingDefinition) {
    if (!_purchaseController) {
        co_return;
    }
    const Ref<IOnStoreListingFetchedEventData> fetched =
        co_await _purchaseController->FetchStoreListingProductAsync(storeListingDefinition);
    // The cell may have been closed while the store answered.
    if (IsAlive()) {
        OnStoreListingFetched(fetched);
    }
}

void StoreListingBillablePriceFetcher::OnStoreListingFetched(const Ref<IOnStoreListingFetchedEventData>& e) {
    if (!e->Product()) {
        _onFetchedCurrentPrice.Raise(NoPrice);
        return;
    }
    _onFetchedCurrentPrice.Raise(PriceText(e->Product()->Price()));
    if (e->ProductIsDiscounted()) {
        _onFetchedOriginalPrice.Raise(PriceText(e->OriginalProduct()->Price()));
    }
}

} // namespace Quill::FW2
