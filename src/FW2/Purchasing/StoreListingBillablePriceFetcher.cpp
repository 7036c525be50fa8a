#include "FW2/Purchasing/StoreListingBillablePriceFetcher.h"

#include "FW2/Billing/Product.h"
#include "FW2/Core/Economy/Shop/StoreListingDefinition.h"
#include "FW2/Purchasing/StoreListingPurchaseController.h"

namespace Quill::FW2 {

QUILL_REGISTER(StoreListingBillablePriceFetcher, BaseBehaviour);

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
    _onFetchedCurrentPrice.Raise(e->Product()->Price()->LocalizedPriceString());
    if (e->ProductIsDiscounted()) {
        _onFetchedOriginalPrice.Raise(e->OriginalProduct()->Price()->LocalizedPriceString());
    }
}

} // namespace Quill::FW2
