/*
 * Keeps what the store says about a subscription in two linked records, the status and the renewal
 * that it points to. Values are stored as given: no setter checks another field and no getter
 * compares a date with the clock, so state, flags and dates agree only as far as whoever filled
 * them made them agree. Neither record refers to a product; a Transaction brings the two together.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Time/DateTime.h"
#include "FW2/Billing/Fwd.h"

#include <optional>
#include <string>
#include <utility>

namespace Quill::FW2::Purchasing {

/// Whether and when a subscription goes on.
class SubscriptionRenewal final : public virtual Object {
public:
    BillingSubscriptionRenewalState State() const { return _state; }
    void SetState(BillingSubscriptionRenewalState value) { _state = value; }
    const std::string& ApplicableOfferIdentifier() const { return _applicableOfferIdentifier; }
    void SetApplicableOfferIdentifier(std::string value) { _applicableOfferIdentifier = std::move(value); }
    // The optional adds a case to the enum: having no value is distinct from Unknown, and
    // comparing an empty result with Unknown gives false.
    std::optional<BillingOfferCategory> ApplicableOfferCategory() const { return _applicableOfferCategory; }
    void SetApplicableOfferCategory(std::optional<BillingOfferCategory> value) { _applicableOfferCategory = value; }
    std::optional<DateTime> LastRenewedDateUTC() const { return _lastRenewedDateUTC; }
    void SetLastRenewedDateUTC(std::optional<DateTime> value) { _lastRenewedDateUTC = value; }
    // Unlike the optional fields around it, an id that was never set cannot be told from one set
    // to an empty string.
    const std::string& LastRenewalTransactionId() const { return _lastRenewalTransactionId; }
    void SetLastRenewalTransactionId(std::string value) { _lastRenewalTransactionId = std::move(value); }
    bool IsAutoRenewEnabled() const { return _isAutoRenewEnabled; }
    void SetIsAutoRenewEnabled(bool value) { _isAutoRenewEnabled = value; }
    // No value, None and Unknown are three different answers here. Calling `value()` on the first
    // throws, so test for it before use.
    std::optional<BillingSubscriptionExpirationReason> ExpirationReason() const { return _expirationReason; }
    void SetExpirationReason(std::optional<BillingSubscriptionExpirationReason> value) { _expirationReason = value; }
    std::optional<DateTime> RenewalDateUTC() const { return _renewalDateUTC; }
    void SetRenewalDateUTC(std::optional<DateTime> value) { _renewalDateUTC = value; }
    // Set independently of the state: InGracePeriod does not guarantee a date here, and a date
    // does not imply that state.
    std::optional<DateTime> GracePeriodExpirationDateUTC() const { return _gracePeriodExpirationDateUTC; }
    void SetGracePeriodExpirationDateUTC(std::optional<DateTime> value) { _gracePeriodExpirationDateUTC = value; }
    BillingSubscriptionPriceIncreaseStatus PriceIncreaseStatus() const { return _priceIncreaseStatus; }
    void SetPriceIncreaseStatus(BillingSubscriptionPriceIncreaseStatus value) { _priceIncreaseStatus = value; }

private:
    BillingSubscriptionRenewalState _state = BillingSubscriptionRenewalState::Unknown;
    std::string _applicableOfferIdentifier;
    std::optional<BillingOfferCategory> _applicableOfferCategory;
    std::optional<DateTime> _lastRenewedDateUTC;
    std::string _lastRenewalTransactionId;
    // An unfilled record looks the same as one with renewal switched off.
    bool _isAutoRenewEnabled = false;
    std::optional<BillingSubscriptionExpirationReason> _expirationReason;
    std::optional<DateTime> _renewalDateUTC;
    std::optional<DateTime> _gracePeriodExpirationDateUTC;
    // Unknown covers the unset case, while NoIncreasePending is a definite answer, so the two
    // should not be treated alike.
    BillingSubscriptionPriceIncreaseStatus _priceIncreaseStatus = BillingSubscriptionPriceIncreaseStatus::Unknown;
};

/// Where the player's subscription stands.
class SubscriptionStatus final : public virtual Object {
public:
    const std::string& GroupId() const { return _groupId; }
    void SetGroupId(std::string value) { _groupId = std::move(value); }
    // Empty until set, so test it before reading the renewal through it.
    const Ref<IBillingSubscriptionRenewal>& RenewalInfo() const { return _renewalInfo; }
    void SetRenewalInfo(Ref<IBillingSubscriptionRenewal> value) { _renewalInfo = std::move(value); }
    // Returned by value, so a copy that a caller keeps does not follow a later setter, whereas the
    // strings are returned by reference and do.
    std::optional<DateTime> ExpirationDateUTC() const { return _expirationDateUTC; }
    void SetExpirationDateUTC(std::optional<DateTime> value) { _expirationDateUTC = value; }
    bool IsUpgraded() const { return _isUpgraded; }
    void SetIsUpgraded(bool value) { _isUpgraded = value; }
    const std::string& AppliedOfferId() const { return _appliedOfferId; }
    void SetAppliedOfferId(std::string value) { _appliedOfferId = std::move(value); }
    std::optional<BillingOfferCategory> AppliedOfferCategory() const { return _appliedOfferCategory; }
    void SetAppliedOfferCategory(std::optional<BillingOfferCategory> value) { _appliedOfferCategory = value; }

private:
    std::string _groupId;
    Ref<IBillingSubscriptionRenewal> _renewalInfo;
    std::optional<DateTime> _expirationDateUTC;
    bool _isUpgraded = false;
    std::string _appliedOfferId;
    std::optional<BillingOfferCategory> _appliedOfferCategory;
};

} // namespace Quill::FW2::Purchasing
