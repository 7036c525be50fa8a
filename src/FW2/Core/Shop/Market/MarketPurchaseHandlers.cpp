/*
 * Takes buy requests from the market channel and makes sure the cell's click is released however
 * the purchase ends. Both handlers hear every request and divide them by IsPurchasable. Each has
 * its own pending flag and container in the base, so each runs one purchase at a time: TryBegin
 * takes the lock, and ResolvePendingContainer releases the click and, if the purchase is over, the
 * lock. The billing handler waits for its controller's events, the other for the info box. A
 * handler hears nothing until Initialize has subscribed it.
 */
#include "FW2/Core/Shop/Market/MarketPurchaseHandlers.h"

#include "FW2/Core/Shop/Market/MarketInfoBoxController.h"
#include "FW2/Core/Shop/Market/MarketListingCellContainer.h"
#include "FW2/Core/Shop/Market/MarketPurchasablePurchaseController.h"
#include "FW2/Core/Shop/Market/MarketPurchaseEvents.h"
#include "FW2/Purchasing/StoreListingPurchaseController.h"
#include "FW2/Purchasing/StoreListingPurchaseDistributor.h"

namespace Quill::FW2 {

QUILL_REGISTER(MarketPurchaseHandlerBase, BaseBehaviour);
QUILL_REGISTER(MarketBillablePurchaseHandler, MarketPurchaseHandlerBase);
QUILL_REGISTER(MarketPurchasablePurchaseHandler, MarketPurchaseHandlerBase);

void MarketPurchaseHandlerBase::Describe(TypeBuilder<MarketPurchaseHandlerBase>& type) {
    type.Field<&MarketPurchaseHandlerBase::_infoBox>("infoBox");
}

bool MarketPurchaseHandlerBase::TryBegin(const OnTryPurchaseMarketEventData& request) {
    if (_hasPendingStoreListingPurchaseResolvable) {
        // A click that comes while another purchase is pending is released at once, and the
        // pending one keeps its state. If cell A waits and B is clicked, only B is resolved here.
        if (request.Container) {
            request.Container->ResolveStoreListingPurchase({});
        }
        return false;
    }
    _hasPendingStoreListingPurchaseResolvable = true;
    _storeListingViewWithPendingPurchase = request.Container;
    return true;
}

void MarketPurchaseHandlerBase::ResolvePendingContainer(bool isOver) {
    // The flag falls in the callback, after the cell's click has been resolved a frame later, so
    // no new purchase begins before that. With isOver false the click is released but the flag
    // stays up.
    const Action<> clear = WhileAlive(this, [this, isOver] {
        if (isOver) {
            _hasPendingStoreListingPurchaseResolvable = false;
        }
    });
    if (!_storeListingViewWithPendingPurchase || !_storeListingViewWithPendingPurchase->HoldsPurchaseClick()) {
        // The cell has gone, or holds no click: there is nothing to wait for.
        clear();
        return;
    }
    _storeListingViewWithPendingPurchase->ResolveStoreListingPurchase(clear);
}

Action<> MarketPurchaseHandlerBase::ResolvingPendingContainer(bool isOver) {
    return WhileAlive(this, [this, isOver] { ResolvePendingContainer(isOver); });
}

void MarketBillablePurchaseHandler::Describe(TypeBuilder<MarketBillablePurchaseHandler>& type) {
    type.Field<&MarketBillablePurchaseHandler::_billablePurchaseController>("billablePurchaseController")
        .Field<&MarketBillablePurchaseHandler::_billablePurchaseDistributor>("billablePurchaseDistributor")
        .Method<&MarketBillablePurchaseHandler::Initialize>("Initialize");
}

void MarketBillablePurchaseHandler::Initialize() {
    // Without both parts there is no subscription, which is why the event methods below use them
    // without a check.
    if (!_billablePurchaseController || !_billablePurchaseDistributor) {
        return;
    }
    // Dropping the old subscriptions first lets Initialize run again without each request being
    // handled twice.
    _purchaseDisposable.Clear();
    _purchaseDisposable += MarketEventBroadcaster::Subscribe<OnTryPurchaseMarketEventData>(
        this, &MarketBillablePurchaseHandler::OnRequest);
    _purchaseDisposable += _billablePurchaseController->OnStoreListingPurchasedAsObservable().Subscribe(
        this, &MarketBillablePurchaseHandler::OnPurchased);
    _purchaseDisposable += _billablePurchaseController->OnStoreListingPurchaseFailedAsObservable().Subscribe(
        this, &MarketBillablePurchaseHandler::OnFailed);
    _purchaseDisposable += _billablePurchaseController->OnStoreListingPurchaseDeferredAsObservable().Subscribe(
        this, &MarketBillablePurchaseHandler::OnDeferred);
}

void MarketBillablePurchaseHandler::OnRequest(const OnTryPurchaseMarketEventData& request) {
    if (request.IsPurchasable()) {
        return;
    }
    if (_isDeferred && _hasPendingStoreListingPurchaseResolvable) {
        // The click is released once the player has read why nothing happens.
        if (!_infoBox || !_infoBox->ShowInfoBoxOnPurchaseDeferred(WhileAlive(this, [request] {
                if (request.Container) {
                    request.Container->ResolveStoreListingPurchase({});
                }
            }))) {
            // Called for its refusal: the pending flag is up here, so TryBegin starts nothing and
            // just releases the click.
            TryBegin(request);
        }
        return;
    }
    if (!TryBegin(request)) {
        return;
    }
    // Reset so that OnDeferred does not mistake this purchase's first deferral for a repeat.
    _isDeferred = false;
    _billablePurchaseController->InvokePurchaseStoreListingProductAsync(request.StoreListing);
}

void MarketBillablePurchaseHandler::OnPurchased(const Ref<IOnStoreListingPurchasedEventData>& e) {
    _isDeferred = false;
    // The click stays held beyond the purchase event: the distributor gets a callback, and that in
    // turn waits for the confirmation.
    _billablePurchaseDistributor->OnStoreListingPurchased(
        e, WhileAlive(this, [this, e] { ResolvePendingContainerOnceConfirmed(e); }));
}

Task<> MarketBillablePurchaseHandler::ResolvePendingContainerOnceConfirmed(Ref<IOnStoreListingPurchasedEventData> e) {
    // Errors are ignored because a failed confirmation must release the cell too; otherwise the
    // flag would stay up and block further purchases. The event is taken by value so that it
    // outlives the wait.
    co_await e->Confirmation().IgnoringErrors();
    if (!IsAlive()) {
        co_return;
    }
    ResolvePendingContainer();
}

void MarketBillablePurchaseHandler::OnFailed(const Ref<IOnStoreListingPurchaseFailedEventData>& e) {
    // A deferred purchase can end here as well. Its click was released when it was deferred, so
    // ResolvePendingContainer then finds none held and only lowers the flag.
    _isDeferred = false;
    const Constants::BillingErrorCode code = e->Error() ? e->Error()->Code() : Constants::BillingErrorCode::Unknown;
    // Without a box to say why, or with one that is busy, the click is released all the same.
    if (!_infoBox || !_infoBox->ShowInfoBoxOnPurchaseFailure(code, ResolvingPendingContainer(), [] {})) {
        ResolvePendingContainer();
    }
}

void MarketBillablePurchaseHandler::OnDeferred(const Ref<IOnStoreListingPurchaseDeferredEventData>& /*e*/) {
    // Repeated deferral events for the same purchase open the box only once.
    if (_isDeferred) {
        return;
    }
    _isDeferred = true;
    // The purchase goes on at the store: its click is released, but it stays the one purchase of this screen.
    if (!_infoBox || !_infoBox->ShowInfoBoxOnPurchaseDeferred(ResolvingPendingContainer(false))) {
        ResolvePendingContainer(false);
    }
}

void MarketPurchasablePurchaseHandler::Describe(TypeBuilder<MarketPurchasablePurchaseHandler>& type) {
    type.Field<&MarketPurchasablePurchaseHandler::_purchasablePurchaseController>("purchasablePurchaseController")
        .Method<&MarketPurchasablePurchaseHandler::Initialize>("Initialize");
}

void MarketPurchasablePurchaseHandler::Initialize() {
    _purchaseDisposable.Clear();
    _purchaseDisposable += MarketEventBroadcaster::Subscribe<OnTryPurchaseMarketEventData>(
        this, &MarketPurchasablePurchaseHandler::OnRequest);
}

void MarketPurchasablePurchaseHandler::OnRequest(const OnTryPurchaseMarketEventData& request) {
    // The kind is tested before TryBegin, which would otherwise take the lock for, or release the
    // click of, a request that belongs to the billing handler.
    if (!request.IsPurchasable() || !TryBegin(request)) {
        return;
    }
    const Handle<MarketPurchasablePurchaseController> controller = _purchasablePurchaseController;
    const Ref<IStoreListingDefinition> listing = request.StoreListing;
    // Holds copies of the controller and listing, because the request is only borrowed and the
    // player may confirm long after this method has returned.
    const Action<> purchase = [controller, listing] {
        if (controller) {
            controller->TryPurchase(listing);
        }
    };
    // Click and lock are released once the box is in view, not when the player decides; the
    // purchase itself is left to the confirm button. If the box is missing or refuses, nothing is
    // bought and the cell is simply released.
    if (!_infoBox || !_infoBox->ShowInfoBoxOnPurchaseConfirmation(listing, ResolvingPendingContainer(), purchase)) {
        ResolvePendingContainer();
    }
}

} // namespace Quill::FW2
