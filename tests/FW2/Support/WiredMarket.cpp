/*
 * Puts a purchase controller and a distributor on one new object and subscribes to the
 * controller's four event streams. Purchases and processed pending transactions are passed on to
 * the distributor, while purchases, deferrals and failures each add a letter to the shared record.
 */
#include "FW2/Support/WiredMarket.h"

#include "Engine/Scene/SceneObject.h"
#include "FW2/Purchasing/StoreListingPurchaseController.h"
#include "FW2/Purchasing/StoreListingPurchaseDistributor.h"

namespace Quill::Testing {

WiredMarket::WiredMarket() {
    const Handle<SceneObject> market = SceneObject::Create("Market");
    _controller = market->AddComponent<StoreListingPurchaseController>();
    _distributor = market->AddComponent<StoreListingPurchaseDistributor>();
    // The distributor handles the purchase before the letter is added, so a "P" means that its
    // handler has already returned.
    _subscriptions += _controller->OnStoreListingPurchasedAsObservable().Subscribe(
        _distributor, [this](const Ref<IOnStoreListingPurchasedEventData>& e) {
            _distributor->OnStoreListingPurchased(e);
            _told += "P";
        });
    // Pending transactions add no letter: they reach the distributor but leave the record as it
    // was.
    _subscriptions += _controller->OnProcessedPendingTransactionsAsObservable().Subscribe(
        _distributor,
        [this](const Ref<IOnStoreListingsPurchasedEventData>& e) { _distributor->OnStoreListingsPurchased(e); });
    _subscriptions += _controller->OnStoreListingPurchaseDeferredAsObservable().Subscribe(
        _controller, [this](const auto&) { _told += "D"; });
    _subscriptions += _controller->OnStoreListingPurchaseFailedAsObservable().Subscribe(
        _controller, [this](const auto&) { _told += "X"; });
}

WiredMarket::~WiredMarket() = default;

} // namespace Quill::Testing
