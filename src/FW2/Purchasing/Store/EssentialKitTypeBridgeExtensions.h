#pragma once

#include "Engine/Net/IStoreBilling.h"
#include "FW2/Billing/Transaction.h"
#include "FW2/Core/Data/Enumerations.h"

#include <utility>
#include <vector>

namespace Quill::FW2 {

/// A store transaction as the game reads it, which remembers the store's own record so that it can be finished.
class EssentialKitTransaction final : public Purchasing::Transaction {
public:
    const StoreBillingTransaction& SourceTransaction() const { return _sourceTransaction; }
    void SetSourceTransaction(StoreBillingTransaction transaction) { _sourceTransaction = std::move(transaction); }

private:
    StoreBillingTransaction _sourceTransaction;
};

/// Turns the store's records into the game's, each time anew. A value that the game does not know, or a record
/// without a part it needs, fails the whole conversion with `OutOfRangeError`: no part of one is returned.
namespace EssentialKitTypeBridgeExtensions {

Ref<IBillingProductCatalog> ToPurchasingBillingProductCatalog(const std::vector<StoreBillingProduct>& products);
Ref<IBillingProduct> ToPurchasingBillingProduct(const StoreBillingProduct& product);
/// The store's double becomes a decimal rounded to the millionth, so that 19.99 stays 19.99.
Ref<IBillingPrice> ToPurchasingBillingPrice(const StoreBillingPrice& price);
Ref<IBillingPeriod> ToPurchasingBillingPeriod(const StoreBillingPeriod& period);
Ref<IBillingOffer> ToPurchasingBillingOffer(const StoreBillingOffer& offer);
Ref<IBillingOfferPricingPhase> ToPurchasingBillingOfferPricingPhase(const StoreBillingOfferPhase& phase);
Ref<IBillingSubscription> ToPurchasingBillingSubscription(const StoreBillingSubscriptionInfo& subscription);
/// Only the group and the renewal: the store's other terms are left empty.
Ref<IBillingSubscriptionStatus> ToPurchasingBillingSubscriptionStatus(const StoreBillingSubscriptionStatus& status);
/// Its dates keep their day only.
Ref<IBillingSubscriptionRenewal> ToPurchasingBillingSubscriptionRenewal(const StoreBillingRenewalInfo& renewal);
Ref<IBillingRevocation> ToPurchasingBillingRevocation(const StoreBillingRevocationInfo& revocation);
/// A transaction that the store gives as restored has no state of the game's, and fails.
Ref<EssentialKitTransaction> ToPurchasingBillingTransaction(const StoreBillingTransaction& transaction);

Constants::BillingErrorCode ToBillingErrorCode(int errorCode);
BillingTransactionState ToPurchasingBillingTransactionState(int transactionState);
BillingEnvironment ToPurchasingBillingEnvironment(int billingEnvironment);
BillingRevocationReason ToPurchasingBillingRevocationReason(int billingRevocationReason);
BillingSubscriptionRenewalState ToPurchasingBillingSubscriptionRenewalState(int state);
BillingOfferCategory ToPurchasingBillingOfferCategory(int billingProductOfferCategory);
BillingSubscriptionExpirationReason ToPurchasingBillingSubscriptionExpirationReason(int reason);
BillingSubscriptionPriceIncreaseStatus ToPurchasingBillingSubscriptionPriceIncreaseStatus(int status);
BillingPeriodUnit ToPurchasingBillingPeriodUnit(int billingPeriodUnit);
BillingOfferPaymentMode ToPurchasingBillingOfferPaymentMode(int billingProductOfferPaymentMode);

} // namespace EssentialKitTypeBridgeExtensions

} // namespace Quill::FW2
