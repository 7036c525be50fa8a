#pragma once

#include "Engine/Events/Subscription.h"
#include "FW2/Purchasing/PurchaseEvents.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

class MarketInfoBoxController;
class MarketListingCellContainer;
class MarketPurchasablePurchaseController;
class StoreListingPurchaseController;
class StoreListingPurchaseDistributor;
struct OnTryPurchaseMarketEventData;

/// What both market handlers share: one purchase at a time, and the requesting cell's click released when that
/// purchase has reached a visible end. A request turned away while one runs has its click released at once.
class MarketPurchaseHandlerBase : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<MarketPurchaseHandlerBase>& type);

    bool HasPendingPurchase() const { return _hasPendingStoreListingPurchaseResolvable; }

protected:
    void OnDisable() override { _purchaseDisposable.Clear(); }
    /// False, having released the request's click, while a purchase is pending.
    bool TryBegin(const OnTryPurchaseMarketEventData& request);
    /// Releases the pending cell's click; with `isOver`, further purchases may start.
    void ResolvePendingContainer(bool isOver = true);
    Action<> ResolvingPendingContainer(bool isOver = true);

    Handle<MarketInfoBoxController> _infoBox;
    bool _hasPendingStoreListingPurchaseResolvable = false;
    Handle<MarketListingCellContainer> _storeListingViewWithPendingPurchase;
    Subscriptions _purchaseDisposable;
};

/// Buys the market's listings that cost real money, has the distributor grant them, and shows why a purchase
/// failed. A purchase that waits for approval releases its click and says so; until it is paid or fails no other
/// real-money purchase starts here, since the store would only queue it behind the first. A paid purchase is over once
/// the claim of its payment is saved.
class MarketBillablePurchaseHandler final : public MarketPurchaseHandlerBase {
public:
    static void Describe(TypeBuilder<MarketBillablePurchaseHandler>& type);

    void Initialize();

private:
    void OnRequest(const OnTryPurchaseMarketEventData& request);
    void OnPurchased(const Ref<IOnStoreListingPurchasedEventData>& e);
    /// The card keeps its click, and the screen its lock, until the claim of the payment is saved: a second tap of one
    /// hurried gesture comes in that time, and would buy again.
    Task<> ResolvePendingContainerOnceConfirmed(Ref<IOnStoreListingPurchasedEventData> e);
    void OnFailed(const Ref<IOnStoreListingPurchaseFailedEventData>& e);
    void OnDeferred(const Ref<IOnStoreListingPurchaseDeferredEventData>& e);

    Handle<StoreListingPurchaseController> _billablePurchaseController;
    Handle<StoreListingPurchaseDistributor> _billablePurchaseDistributor;
    /// The click of this purchase was released while it waits for approval.
    bool _isDeferred = false;
};

/// Buys the market's listings that cost gems, after the info box has asked the player to confirm.
class MarketPurchasablePurchaseHandler final : public MarketPurchaseHandlerBase {
public:
    static void Describe(TypeBuilder<MarketPurchasablePurchaseHandler>& type);

    void Initialize();

private:
    void OnRequest(const OnTryPurchaseMarketEventData& request);

    Handle<MarketPurchasablePurchaseController> _purchasablePurchaseController;
};

} // namespace Quill::FW2
