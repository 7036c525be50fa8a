/*
 * Holds the terms of a subscription as a tree of plain records: a product points to its usual
 * terms and to a list of offers, an offer to its pricing phases, and a phase to a price and a
 * period. The setters store what they are given without checks, and no record computes anything
 * from another. A reference that was never set is empty, so whoever walks down the tree has to
 * test each step.
 */
#pragma once

#include "FW2/Billing/Product.h"

#include <string>
#include <utility>
#include <vector>

namespace Quill::FW2::Purchasing {

/// A length of time in calendar units.
class Period final : public virtual Object {
public:
    double Duration() const { return _duration; }
    void SetDuration(double value) { _duration = value; }
    BillingPeriodUnit Unit() const { return _unit; }
    void SetUnit(BillingPeriodUnit value) { _unit = value; }

private:
    double _duration = 0.0;
    // The units have no Unknown, so a period that nobody filled in reads as zero days. A duration
    // of 2 with Week stands for two weeks.
    BillingPeriodUnit _unit = BillingPeriodUnit::Day;
};

/// A stretch of an offer with a price of its own.
class OfferPricingPhase final : public virtual Object {
public:
    BillingOfferPaymentMode PaymentMode() const { return _paymentMode; }
    void SetPaymentMode(BillingOfferPaymentMode value) { _paymentMode = value; }
    // Within this class the method takes over the name of the class Price, so the type has to be
    // written as `IBillingPrice`. The same goes for Period below.
    const Ref<IBillingPrice>& Price() const { return _price; }
    void SetPrice(Ref<IBillingPrice> value) { _price = std::move(value); }
    const Ref<IBillingPeriod>& Period() const { return _period; }
    void SetPeriod(Ref<IBillingPeriod> value) { _period = std::move(value); }
    int RepeatCount() const { return _repeatCount; }
    void SetRepeatCount(int value) { _repeatCount = value; }

private:
    BillingOfferPaymentMode _paymentMode = BillingOfferPaymentMode::Unknown;
    Ref<IBillingPrice> _price;
    Ref<IBillingPeriod> _period;
    int _repeatCount = 0;
};

/// Special terms on which a subscription can be taken out.
class Offer final : public virtual Object {
public:
    const std::string& Id() const { return _id; }
    void SetId(std::string value) { _id = std::move(value); }
    BillingOfferCategory Category() const { return _category; }
    void SetCategory(BillingOfferCategory value) { _category = value; }
    /// In the order in which they apply.
    const std::vector<Ref<IBillingOfferPricingPhase>>& PricingPhases() const { return _pricingPhases; }
    // Replaces the whole list. A reference got earlier from `PricingPhases` then shows the new
    // one, so this must not be called while looping over it.
    void SetPricingPhases(std::vector<Ref<IBillingOfferPricingPhase>> value) { _pricingPhases = std::move(value); }

private:
    std::string _id;
    BillingOfferCategory _category = BillingOfferCategory::Unknown;
    std::vector<Ref<IBillingOfferPricingPhase>> _pricingPhases;
};

/// The usual terms of a subscription.
class Subscription final : public virtual Object {
public:
    const std::string& GroupId() const { return _groupId; }
    void SetGroupId(std::string value) { _groupId = std::move(value); }
    const std::string& LocalizedGroupTitle() const { return _localizedGroupTitle; }
    void SetLocalizedGroupTitle(std::string value) { _localizedGroupTitle = std::move(value); }
    int Level() const { return _level; }
    void SetLevel(int value) { _level = value; }
    const Ref<IBillingPeriod>& Period() const { return _period; }
    void SetPeriod(Ref<IBillingPeriod> value) { _period = std::move(value); }

private:
    std::string _groupId;
    std::string _localizedGroupTitle;
    int _level = 0;
    Ref<IBillingPeriod> _period;
};

/// A product that is paid for period by period.
class SubscriptionProduct final : public Product {
public:
    const Ref<IBillingSubscription>& Subscription() const { return _subscription; }
    void SetSubscription(Ref<IBillingSubscription> value) { _subscription = std::move(value); }
    // The list starts out empty, so a product without offers and one whose offers were not filled
    // in look the same.
    const std::vector<Ref<IBillingOffer>>& Offers() const { return _offers; }
    void SetOffers(std::vector<Ref<IBillingOffer>> value) { _offers = std::move(value); }

private:
    Ref<IBillingSubscription> _subscription;
    std::vector<Ref<IBillingOffer>> _offers;
};

} // namespace Quill::FW2::Purchasing
