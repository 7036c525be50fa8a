/*
 * Rebuilds the store's records as the game's objects from the top down: a catalog converts its
 * products, a product its price and, for a subscription, its terms and offers, and a transaction
 * its product, state and any revocation or subscription status. Each converter fills a new object
 * and returns it only when complete, so an exception from a nested part abandons everything above
 * it. Numbers become enumerations through SameNumber, except the transaction state and the product
 * type, which have switches of their own. Parts that must be there pass through Require, while
 * those that may be missing are tested or go through Converted.
 */
#include "FW2/Purchasing/Store/EssentialKitTypeBridgeExtensions.h"

#include "Engine/Core/Errors.h"
#include "FW2/Billing/ProductCatalog.h"
#include "FW2/Billing/SubscriptionProduct.h"
#include "FW2/Billing/SubscriptionStatus.h"

#include <optional>
#include <string>
#include <utility>

namespace Quill::FW2 {

namespace Bridge = EssentialKitTypeBridgeExtensions;
using namespace Purchasing;

namespace {

// With a name, the message gives both name and value: "errorCode" and 13 end in "(Parameter
// 'errorCode')" and "Actual value was 13." on the next line. With an empty name only the first
// sentence remains and the value is dropped. Since it never returns, the switches below need no
// value after it.
[[noreturn]] void ThrowOutOfRange(const std::string& parameter, int value) {
    std::string message = "Specified argument was out of the range of valid values.";
    if (!parameter.empty()) {
        message += " (Parameter '" + parameter + "')\nActual value was " + std::to_string(value) + ".";
    }
    throw OutOfRangeError(message);
}

/// Where the store numbers an enumeration as the game does.
template <class Enumeration>
Enumeration SameNumber(int value, int last, const char* parameter) {
    // `last` is itself allowed: with a last of 3, 3 passes while 4 and -1 throw. Without the test
    // the cast would make an enumeration value that has no name. An enumeration that grows needs
    // its `last` raised in the converter that passes it.
    if (value < 0 || value > last) {
        ThrowOutOfRange(parameter, value);
    }
    return static_cast<Enumeration>(value);
}

// Returns a reference into the caller's record, not a copy, so it may be used only while that
// record lives. A missing part throws without saying which part it was.
template <class Part>
const Part& Require(const std::optional<Part>& part) {
    if (!part) {
        ThrowOutOfRange("", 0);
    }
    return *part;
}

// Absent stays absent and is no error, but a number that is present must still be valid: for an
// offer category, nothing gives nothing, 3 converts and 4 throws.
template <class Value>
std::optional<Value> Converted(const std::optional<int>& value, Value (*convert)(int)) {
    return value ? std::optional(convert(*value)) : std::nullopt;
}

/// The store's renewal dates count by the day.
std::optional<DateTime> DayInUtc(const std::optional<DateTime>& date) {
    // The time of day is cut off before the change to universal time. The order matters, since
    // near midnight the reverse could land on another day.
    return date ? std::optional(date->Date().ToUniversalTime()) : std::nullopt;
}

// Keeps the order, and an empty list gives an empty list. `Result` is named by the caller, so the
// elements can have the interface type that the setter expects. The first item that fails throws,
// and those already converted are dropped.
template <class Result>
std::vector<Ref<Result>> ConvertAll(const auto& items, auto convert) {
    std::vector<Ref<Result>> converted;
    for (const auto& item : items) {
        converted.push_back(convert(item));
    }
    return converted;
}

// Chooses the class and fills in only what belongs to a subscription; ToPurchasingBillingProduct
// sets the fields that all products share.
Ref<Product> NewProductOfType(const StoreBillingProduct& product) {
    switch (product.type) {
    case 0:
        return New<ConsumableProduct>();
    case 1:
        return New<NonConsumableProduct>();
    // Subscription terms are required here, so a product of type 2 without them throws. Types 0
    // and 1 ignore any terms or offers that the record holds.
    case 2: {
        const Ref<SubscriptionProduct> subscription = New<SubscriptionProduct>();
        subscription->SetSubscription(Bridge::ToPurchasingBillingSubscription(Require(product.subscriptionInfo)));
        subscription->SetOffers(ConvertAll<IBillingOffer>(product.offers, Bridge::ToPurchasingBillingOffer));
        return subscription;
    }
    default:
        ThrowOutOfRange("", product.type);
    }
}

} // namespace

// One product that cannot be converted fails the whole catalog, while an empty list gives an empty
// catalog.
Ref<IBillingProductCatalog>
Bridge::ToPurchasingBillingProductCatalog(const std::vector<StoreBillingProduct>& products) {
    const Ref<ProductCatalog> catalog = New<ProductCatalog>();
    catalog->SetProducts(ConvertAll<IBillingProduct>(products, ToPurchasingBillingProduct));
    return catalog;
}

Ref<IBillingProduct> Bridge::ToPurchasingBillingProduct(const StoreBillingProduct& product) {
    const Ref<Product> converted = NewProductOfType(product);
    // The two ids are not interchangeable: purchases and ownership checks use the internal one.
    converted->SetInternalId(product.id);
    converted->SetExternalId(product.platformId);
    converted->SetIsAvailable(product.isAvailable);
    converted->SetLocalizedTitle(product.localizedTitle);
    converted->SetLocalizedDescription(product.localizedDescription);
    // The price is required even when the product is marked as not available.
    converted->SetPrice(ToPurchasingBillingPrice(Require(product.price)));
    return converted;
}

Ref<IBillingPrice> Bridge::ToPurchasingBillingPrice(const StoreBillingPrice& price) {
    const Ref<Price> converted = New<Price>();
    converted->SetCurrencyCode(price.currencyCode);
    // May be empty. StoreListingBillablePriceFetcher then shows the store's own price text, so
    // both are carried over.
    converted->SetCurrencySymbol(price.currencySymbol);
    converted->SetLocalizedPrice(Decimal::FromDouble(price.value));
    converted->SetLocalizedPriceString(price.localizedText);
    return converted;
}

// The unit must be a known number from 0 to 3; the duration is copied unchecked.
Ref<IBillingPeriod> Bridge::ToPurchasingBillingPeriod(const StoreBillingPeriod& period) {
    const Ref<Period> converted = New<Period>();
    converted->SetDuration(period.duration);
    converted->SetUnit(ToPurchasingBillingPeriodUnit(period.unit));
    return converted;
}

// The phases keep the store's order, and an offer without phases is accepted.
Ref<IBillingOffer> Bridge::ToPurchasingBillingOffer(const StoreBillingOffer& offer) {
    const Ref<Offer> converted = New<Offer>();
    converted->SetId(offer.id);
    converted->SetCategory(ToPurchasingBillingOfferCategory(offer.category));
    converted->SetPricingPhases(
        ConvertAll<IBillingOfferPricingPhase>(offer.pricingPhases, ToPurchasingBillingOfferPricingPhase));
    return converted;
}

Ref<IBillingOfferPricingPhase> Bridge::ToPurchasingBillingOfferPricingPhase(const StoreBillingOfferPhase& phase) {
    const Ref<OfferPricingPhase> converted = New<OfferPricingPhase>();
    converted->SetPaymentMode(ToPurchasingBillingOfferPaymentMode(phase.paymentMode));
    // Price and period are both required, so a phase that costs nothing must still bring a price
    // record. The repeat count is copied as it comes.
    converted->SetPrice(ToPurchasingBillingPrice(Require(phase.price)));
    converted->SetPeriod(ToPurchasingBillingPeriod(Require(phase.period)));
    converted->SetRepeatCount(phase.repeatCount);
    return converted;
}

// Reached from NewProductOfType for products of type 2. The period is required; the level is not
// checked.
Ref<IBillingSubscription> Bridge::ToPurchasingBillingSubscription(const StoreBillingSubscriptionInfo& subscription) {
    const Ref<Subscription> converted = New<Subscription>();
    converted->SetGroupId(subscription.groupId);
    converted->SetLocalizedGroupTitle(subscription.localizedGroupTitle);
    converted->SetLevel(subscription.level);
    converted->SetPeriod(ToPurchasingBillingPeriod(Require(subscription.period)));
    return converted;
}

Ref<IBillingSubscriptionStatus>
Bridge::ToPurchasingBillingSubscriptionStatus(const StoreBillingSubscriptionStatus& status) {
    const Ref<SubscriptionStatus> converted = New<SubscriptionStatus>();
    converted->SetGroupId(status.groupId);
    // Without renewal details the status is still valid, and its renewal stays unset for the
    // reader to test.
    if (status.renewalInfo) {
        converted->SetRenewalInfo(ToPurchasingBillingSubscriptionRenewal(*status.renewalInfo));
    }
    return converted;
}

// State and price increase status are plain numbers that must be valid on every renewal. Offer
// category, expiration reason and the three dates may be absent and then stay empty.
Ref<IBillingSubscriptionRenewal>
Bridge::ToPurchasingBillingSubscriptionRenewal(const StoreBillingRenewalInfo& renewal) {
    const Ref<SubscriptionRenewal> converted = New<SubscriptionRenewal>();
    converted->SetState(ToPurchasingBillingSubscriptionRenewalState(renewal.state));
    converted->SetApplicableOfferIdentifier(renewal.applicableOfferId);
    converted->SetApplicableOfferCategory(
        Converted(renewal.applicableOfferCategory, &ToPurchasingBillingOfferCategory));
    converted->SetLastRenewedDateUTC(DayInUtc(renewal.lastRenewedDate));
    converted->SetRenewalDateUTC(DayInUtc(renewal.renewalDate));
    converted->SetGracePeriodExpirationDateUTC(DayInUtc(renewal.gracePeriodExpirationDate));
    converted->SetLastRenewalTransactionId(renewal.lastRenewalId);
    converted->SetIsAutoRenewEnabled(renewal.isAutoRenewEnabled);
    converted->SetExpirationReason(
        Converted(renewal.expirationReason, &ToPurchasingBillingSubscriptionExpirationReason));
    converted->SetPriceIncreaseStatus(ToPurchasingBillingSubscriptionPriceIncreaseStatus(renewal.priceIncreaseStatus));
    return converted;
}

Ref<IBillingRevocation> Bridge::ToPurchasingBillingRevocation(const StoreBillingRevocationInfo& revocation) {
    const Ref<Revocation> converted = New<Revocation>();
    // Copied with its time of day, unlike the renewal dates.
    converted->SetDateUTC(revocation.dateUtc);
    converted->SetReason(ToPurchasingBillingRevocationReason(revocation.reason));
    return converted;
}

// Returns the concrete class rather than an interface, because FinishStoreTransactions looks for
// exactly this type. The product is converted in full, so a transaction whose product lacks a
// price fails as well.
Ref<EssentialKitTransaction> Bridge::ToPurchasingBillingTransaction(const StoreBillingTransaction& transaction) {
    const Ref<EssentialKitTransaction> converted = New<EssentialKitTransaction>();
    converted->SetId(transaction.id);
    converted->SetProduct(ToPurchasingBillingProduct(Require(transaction.product)));
    converted->SetRequestedQuantity(transaction.requestedQuantity);
    converted->SetPurchasedQuantity(transaction.purchasedQuantity);
    converted->SetTag(transaction.tag);
    converted->SetDateUTC(transaction.dateUtc);
    converted->SetTransactionState(ToPurchasingBillingTransactionState(transaction.state));
    converted->SetRawData(transaction.rawData);
    converted->SetEnvironment(ToPurchasingBillingEnvironment(transaction.environment));
    // A missing revocation or subscription status is normal and leaves the field unset; one that
    // is present must convert.
    if (transaction.revocationInfo) {
        converted->SetRevocationInfo(ToPurchasingBillingRevocation(*transaction.revocationInfo));
    }
    if (transaction.subscriptionStatus) {
        converted->SetSubscriptionStatus(ToPurchasingBillingSubscriptionStatus(*transaction.subscriptionStatus));
    }
    // Keeps a full copy of the store's record. FinishStoreTransactions sends this copy back, not
    // the converted fields; without it the store would be given an empty record.
    converted->SetSourceTransaction(transaction);
    return converted;
}

// Throws for 13 or -1, which is why ErrorOf tests the range before it calls this.
Constants::BillingErrorCode Bridge::ToBillingErrorCode(int errorCode) {
    return SameNumber<Constants::BillingErrorCode>(errorCode, 12, "errorCode");
}

// Matched name by name, so the two enumerations need not share their numbers. A number without a
// case throws and is not turned into Unknown, which stands only for the store's own unknown state.
BillingTransactionState Bridge::ToPurchasingBillingTransactionState(int transactionState) {
    switch (transactionState) {
    case StoreTransactionUnknown:
        return BillingTransactionState::Unknown;
    case StoreTransactionPurchasing:
        return BillingTransactionState::Purchasing;
    case StoreTransactionPurchased:
        return BillingTransactionState::Purchased;
    case StoreTransactionFailed:
        return BillingTransactionState::Failed;
    case StoreTransactionDeferred:
        return BillingTransactionState::Deferred;
    case StoreTransactionRevoked:
        return BillingTransactionState::Revoked;
    default:
        // Restored among them: the game has no such state.
        ThrowOutOfRange("transactionState", transactionState);
    }
}

// Accepts 0 to 3. Each transaction passes through here, so an environment of 4 makes the whole
// transaction unreadable.
BillingEnvironment Bridge::ToPurchasingBillingEnvironment(int billingEnvironment) {
    return SameNumber<BillingEnvironment>(billingEnvironment, 3, "billingEnvironment");
}

// Accepts 0 to 2, one fewer than most of its neighbours: 3 throws.
BillingRevocationReason Bridge::ToPurchasingBillingRevocationReason(int billingRevocationReason) {
    return SameNumber<BillingRevocationReason>(billingRevocationReason, 2, "billingRevocationReason");
}

// Accepts 0 to 5. A failure names the parameter "billingProductSubscriptionAutoRenewStatus" rather
// than `state`, which matters when searching a log for it.
BillingSubscriptionRenewalState Bridge::ToPurchasingBillingSubscriptionRenewalState(int state) {
    return SameNumber<BillingSubscriptionRenewalState>(state, 5, "billingProductSubscriptionAutoRenewStatus");
}

// Used directly for an offer, where the number is required, and through Converted for a renewal,
// where it may be missing.
BillingOfferCategory Bridge::ToPurchasingBillingOfferCategory(int billingProductOfferCategory) {
    return SameNumber<BillingOfferCategory>(billingProductOfferCategory, 3, "billingProductOfferCategory");
}

// Called through Converted, so a subscription without an expiration reason never gets here.
BillingSubscriptionExpirationReason Bridge::ToPurchasingBillingSubscriptionExpirationReason(int reason) {
    return SameNumber<BillingSubscriptionExpirationReason>(reason, 5, "billingProductSubscriptionExpirationReason");
}

// Accepts 0 to 3 and has no way to say "absent": a renewal always needs a valid number here.
BillingSubscriptionPriceIncreaseStatus Bridge::ToPurchasingBillingSubscriptionPriceIncreaseStatus(int status) {
    return SameNumber<BillingSubscriptionPriceIncreaseStatus>(status, 3,
                                                              "billingProductSubscriptionPriceIncreaseStatus");
}

BillingPeriodUnit Bridge::ToPurchasingBillingPeriodUnit(int billingPeriodUnit) {
    return SameNumber<BillingPeriodUnit>(billingPeriodUnit, 3, "billingPeriodUnit");
}

// Accepts 0 to 3. A bad number in one phase fails its offer, and with it the product and the
// catalog that hold it.
BillingOfferPaymentMode Bridge::ToPurchasingBillingOfferPaymentMode(int billingProductOfferPaymentMode) {
    return SameNumber<BillingOfferPaymentMode>(billingProductOfferPaymentMode, 3, "billingProductOfferPaymentMode");
}

} // namespace Quill::FW2
