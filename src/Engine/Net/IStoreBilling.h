#pragma once

#include "Engine/Core/Time/DateTime.h"
#include "Engine/Events/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::Engine {

// The store's own records. Their numbers are the store's: the game's bridge maps them and refuses what it does not
// know, so nothing here is checked.

/// A failure as the store reports it. Codes 0 to 12 are the store's documented ones.
struct StoreBillingError {
    int code = 0;
    std::string description;
};

struct StoreBillingPrice {
    double value = 0.0;
    std::string currencyCode;
    std::string currencySymbol;
    /// As the store formats it for the player.
    std::string localizedText;
};

struct StoreBillingPeriod {
    double duration = 0.0;
    /// 0 day, 1 week, 2 month, 3 year.
    int unit = 0;
};

struct StoreBillingOfferPhase {
    int paymentMode = 0;
    std::optional<StoreBillingPrice> price;
    std::optional<StoreBillingPeriod> period;
    int repeatCount = 0;
};

struct StoreBillingOffer {
    std::string id;
    int category = 0;
    std::vector<StoreBillingOfferPhase> pricingPhases;
};

struct StoreBillingSubscriptionInfo {
    std::string groupId;
    std::string localizedGroupTitle;
    int level = 0;
    std::optional<StoreBillingPeriod> period;
};

struct StoreBillingProduct {
    /// The game's id of the product.
    std::string id;
    /// The store platform's id of the same product.
    std::string platformId;
    /// 0 consumable, 1 non-consumable, 2 subscription.
    int type = 0;
    bool isAvailable = true;
    std::string localizedTitle;
    std::string localizedDescription;
    std::optional<StoreBillingPrice> price;
    std::optional<StoreBillingSubscriptionInfo> subscriptionInfo;
    std::vector<StoreBillingOffer> offers;
};

struct StoreBillingRenewalInfo {
    int state = 0;
    std::string applicableOfferId;
    std::optional<int> applicableOfferCategory;
    std::optional<DateTime> lastRenewedDate;
    std::string lastRenewalId;
    bool isAutoRenewEnabled = false;
    std::optional<int> expirationReason;
    std::optional<DateTime> renewalDate;
    std::optional<DateTime> gracePeriodExpirationDate;
    int priceIncreaseStatus = 0;
};

struct StoreBillingSubscriptionStatus {
    std::string groupId;
    std::optional<StoreBillingRenewalInfo> renewalInfo;
    std::optional<DateTime> expirationDate;
    bool isUpgraded = false;
    std::string appliedOfferId;
    std::optional<int> appliedOfferCategory;
};

struct StoreBillingRevocationInfo {
    DateTime dateUtc;
    int reason = 0;
};

/// 0 unknown, 1 purchasing, 2 purchased, 3 failed, 4 restored, 5 deferred, 6 revoked.
enum StoreBillingTransactionState : int {
    StoreTransactionUnknown,
    StoreTransactionPurchasing,
    StoreTransactionPurchased,
    StoreTransactionFailed,
    StoreTransactionRestored,
    StoreTransactionDeferred,
    StoreTransactionRevoked,
};

struct StoreBillingTransaction {
    std::string id;
    std::optional<StoreBillingProduct> product;
    int requestedQuantity = 1;
    int purchasedQuantity = 0;
    /// What the purchase was started with.
    std::string tag;
    DateTime dateUtc;
    int state = StoreTransactionUnknown;
    /// Set for a failed one.
    std::optional<StoreBillingError> error;
    std::string rawData;
    /// 0 unknown, 1 production, 2 sandbox, 3 local.
    int environment = 0;
    std::optional<StoreBillingRevocationInfo> revocationInfo;
    std::optional<StoreBillingSubscriptionStatus> subscriptionStatus;
};

struct StoreBillingInitializeResult {
    std::vector<StoreBillingProduct> products;
    /// Ids that the store was asked for and does not sell.
    std::vector<std::string> invalidProductIds;
};

struct StoreBillingRestoreResult {
    std::vector<StoreBillingTransaction> transactions;
};

struct StoreBillingPurchaseOptions {
    int quantity = 1;
    std::string tag;
    /// An offer to redeem, by its id.
    std::optional<std::string> offerId;
};

/// The port to the platform's store: `GetPort<IStoreBilling>().BuyProduct(id, options)`.
///
/// It is called on the main thread. The calls that start something return at once, and the store answers by its
/// notices, in a later task phase: initialising and restoring by one completion each, a purchase by a state notice
/// each time any transaction changes. A store keeps its transactions until they are finished, across restarts.
class IStoreBilling : public virtual Object {
public:
    /// The store knows the game's products by itself.
    virtual void InitializeStore() = 0;
    virtual void BuyProduct(const std::string& productId, const StoreBillingPurchaseOptions& options) = 0;
    /// Those that the store holds now, at once.
    virtual std::vector<StoreBillingTransaction> GetTransactions() const = 0;
    /// Returns at once; the store forgets them.
    virtual void FinishTransactions(const std::vector<StoreBillingTransaction>& transactions) = 0;
    virtual void RestorePurchases(bool forceRefresh) = 0;
    virtual bool CanMakePayments() const = 0;
    virtual bool IsProductPurchased(const std::string& productId) const = 0;

    Observable<StoreBillingInitializeResult, std::optional<StoreBillingError>> OnInitializeStoreComplete() const {
        return _initializeStoreComplete;
    }
    Observable<std::vector<StoreBillingTransaction>> OnTransactionStateChange() const {
        return _transactionStateChange;
    }
    Observable<StoreBillingRestoreResult, std::optional<StoreBillingError>> OnRestorePurchasesComplete() const {
        return _restorePurchasesComplete;
    }

protected:
    Event<StoreBillingInitializeResult, std::optional<StoreBillingError>> _initializeStoreComplete;
    Event<std::vector<StoreBillingTransaction>> _transactionStateChange;
    Event<StoreBillingRestoreResult, std::optional<StoreBillingError>> _restorePurchasesComplete;
};

} // namespace Quill::Engine
