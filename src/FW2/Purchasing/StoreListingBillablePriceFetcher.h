#pragma once

#include "FW2/Purchasing/PurchaseEvents.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::FW2 {

class StoreListingPurchaseController;

/// Shows a listing's price in real money as the store formats it, and the full price beside a discount. A listing
/// whose product the store cannot give now, for whatever reason, shows "--".
class StoreListingBillablePriceFetcher final : public BaseBehaviour {
public:
    static constexpr const char* NoPrice = "--";

    static void Describe(TypeBuilder<StoreListingBillablePriceFetcher>& type);

    void SetPurchaseController(const Handle<StoreListingPurchaseController>& controller) {
        _purchaseController = controller;
    }
    /// Returns at once; the prices follow when the store has answered.
    void GetBillablePrice(const Ref<IStoreListingDefinition>& storeListingDefinition) {
        FetchPrice(storeListingDefinition);
    }
    void OnStoreListingFetched(const Ref<IOnStoreListingFetchedEventData>& e);

private:
    Task<> FetchPrice(Ref<IStoreListingDefinition> storeListingDefinition);

    Handle<StoreListingPurchaseController> _purchaseController;
    Event<std::string> _onFetchedCurrentPrice;
    Event<std::string> _onFetchedOriginalPrice;
};

} // namespace Quill::FW2
