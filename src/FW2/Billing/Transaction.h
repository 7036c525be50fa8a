/*
 * Describes one purchase and, where there is any, its revocation and subscription status. A
 * transaction points to its product and to these two further records, and carries its own state,
 * quantities and text. Setting one field never adjusts another, so whoever fills a record must
 * make them match.
 */
#pragma once

#include "Engine/Core/Time/DateTime.h"
#include "FW2/Billing/Product.h"

#include <string>
#include <utility>

namespace Quill::FW2::Purchasing {

/// When and why the store took a purchase back.
class Revocation final : public virtual Object {
public:
    DateTime DateUTC() const { return _dateUTC; }
    void SetDateUTC(DateTime value) { _dateUTC = value; }
    BillingRevocationReason Reason() const { return _reason; }
    void SetReason(BillingRevocationReason value) { _reason = value; }

private:
    DateTime _dateUTC;
    // A revocation can exist with the reason None, so its presence on the transaction is the sign
    // to test, not the reason.
    BillingRevocationReason _reason = BillingRevocationReason::None;
};

/// A purchase as the store reports it.
class Transaction : public virtual Object {
public:
    const std::string& Id() const { return _id; }
    void SetId(std::string value) { _id = std::move(value); }
    // The method hides the class Product in this scope, hence the alias in its type.
    const Ref<IBillingProduct>& Product() const { return _product; }
    void SetProduct(Ref<IBillingProduct> value) { _product = std::move(value); }
    int RequestedQuantity() const { return _requestedQuantity; }
    void SetRequestedQuantity(int value) { _requestedQuantity = value; }
    // Kept apart from the requested quantity and not compared with it: 5 requested and 3 purchased
    // stay readable as both numbers.
    int PurchasedQuantity() const { return _purchasedQuantity; }
    void SetPurchasedQuantity(int value) { _purchasedQuantity = value; }
    /// That with which the purchase was started.
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string value) { _tag = std::move(value); }
    // Not optional, unlike the dates of a subscription's status, so an unset date cannot be
    // recognised by a missing value.
    DateTime DateUTC() const { return _dateUTC; }
    void SetDateUTC(DateTime value) { _dateUTC = value; }
    BillingTransactionState TransactionState() const { return _transactionState; }
    void SetTransactionState(BillingTransactionState value) { _transactionState = value; }
    const std::string& RawData() const { return _rawData; }
    void SetRawData(std::string value) { _rawData = std::move(value); }
    BillingEnvironment Environment() const { return _environment; }
    void SetEnvironment(BillingEnvironment value) { _environment = value; }
    /// Empty unless the store reports a revocation.
    const Ref<IBillingRevocation>& RevocationInfo() const { return _revocationInfo; }
    // Leaves the transaction state as it is; Revoked has to be set separately.
    void SetRevocationInfo(Ref<IBillingRevocation> value) { _revocationInfo = std::move(value); }
    /// Empty unless the store reports one.
    const Ref<IBillingSubscriptionStatus>& SubscriptionStatus() const { return _subscriptionStatus; }
    // The type is only declared here; code that reads the status through the reference must
    // include SubscriptionStatus.h.
    void SetSubscriptionStatus(Ref<IBillingSubscriptionStatus> value) { _subscriptionStatus = std::move(value); }

private:
    std::string _id;
    Ref<IBillingProduct> _product;
    int _requestedQuantity = 0;
    int _purchasedQuantity = 0;
    std::string _tag;
    DateTime _dateUTC;
    BillingTransactionState _transactionState = BillingTransactionState::Unknown;
    std::string _rawData;
    BillingEnvironment _environment = BillingEnvironment::Unknown;
    Ref<IBillingRevocation> _revocationInfo;
    Ref<IBillingSubscriptionStatus> _subscriptionStatus;
};

} // namespace Quill::FW2::Purchasing
