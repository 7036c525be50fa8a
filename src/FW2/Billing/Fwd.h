#pragma once

#include "FW2/Fwd.h"

namespace Quill::FW2 {

// What a store's products and transactions look like to the game, whichever store it is. The bridge to the store fills
// these records, and everybody else only reads them. Their plain names are taken elsewhere, hence the namespace.
namespace Purchasing {

class Product;
class ConsumableProduct;
class NonConsumableProduct;
class SubscriptionProduct;
class ProductCatalog;
class Price;
class Period;
class Offer;
class OfferPricingPhase;
class Subscription;
class SubscriptionStatus;
class SubscriptionRenewal;
class Revocation;
class Transaction;

} // namespace Purchasing

using IBillingProduct = Purchasing::Product;
using IConsumableBillingProduct = Purchasing::ConsumableProduct;
using INonConsumableBillingProduct = Purchasing::NonConsumableProduct;
using ISubscriptionBillingProduct = Purchasing::SubscriptionProduct;
using IBillingProductCatalog = Purchasing::ProductCatalog;
using IBillingPrice = Purchasing::Price;
using IBillingPeriod = Purchasing::Period;
using IBillingOffer = Purchasing::Offer;
using IBillingOfferPricingPhase = Purchasing::OfferPricingPhase;
using IBillingSubscription = Purchasing::Subscription;
using IBillingSubscriptionStatus = Purchasing::SubscriptionStatus;
using IBillingSubscriptionRenewal = Purchasing::SubscriptionRenewal;
using IBillingRevocation = Purchasing::Revocation;
using IBillingTransaction = Purchasing::Transaction;

enum class BillingTransactionState { Unknown, Purchasing, Purchased, Failed, Deferred, Revoked };

enum class BillingEnvironment { Unknown, Production, Sandbox, Local };

enum class BillingOfferCategory { Unknown, Introductory, Promotional, Code };

enum class BillingOfferPaymentMode { Unknown, FreeTrial, PayAsYouGo, PayUpFront };

enum class BillingPeriodUnit { Day, Week, Month, Year };

enum class BillingRevocationReason { None, Unknown, DeveloperIssue };

enum class BillingSubscriptionExpirationReason {
    None,
    Unknown,
    AutoRenewDisabled,
    BillingError,
    DidNotConsentToPriceIncrease,
    ProductUnavailable
};

enum class BillingSubscriptionPriceIncreaseStatus { Unknown, NoIncreasePending, Agreed, Pending };

enum class BillingSubscriptionRenewalState {
    Unknown,
    Subscribed,
    Expired,
    InBillingRetryPeriod,
    InGracePeriod,
    Revoked
};

} // namespace Quill::FW2
