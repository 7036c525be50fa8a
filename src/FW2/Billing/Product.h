#pragma once

#include "Engine/Core/Decimal.h"
#include "Engine/Core/Ref.h"
#include "FW2/Billing/Fwd.h"

#include <string>
#include <utility>

namespace Quill::FW2::Purchasing {

/// What a product costs in the player's currency.
class Price final : public virtual Object {
public:
    const std::string& CurrencyCode() const { return _currencyCode; }
    void SetCurrencyCode(std::string value) { _currencyCode = std::move(value); }
    const std::string& CurrencySymbol() const { return _currencySymbol; }
    void SetCurrencySymbol(std::string value) { _currencySymbol = std::move(value); }
    Decimal LocalizedPrice() const { return _localizedPrice; }
    void SetLocalizedPrice(Decimal value) { _localizedPrice = value; }
    /// As the store formats it for the player.
    const std::string& LocalizedPriceString() const { return _localizedPriceString; }
    void SetLocalizedPriceString(std::string value) { _localizedPriceString = std::move(value); }

private:
    std::string _currencyCode;
    std::string _currencySymbol;
    Decimal _localizedPrice;
    std::string _localizedPriceString;
};

/// Something that the store sells for real money.
class Product : public virtual Object {
public:
    /// The game's id, by which the catalog and the ledger know it.
    const std::string& InternalId() const { return _internalId; }
    void SetInternalId(std::string value) { _internalId = std::move(value); }
    /// The store's id.
    const std::string& ExternalId() const { return _externalId; }
    void SetExternalId(std::string value) { _externalId = std::move(value); }
    bool IsAvailable() const { return _isAvailable; }
    void SetIsAvailable(bool value) { _isAvailable = value; }
    const std::string& LocalizedTitle() const { return _localizedTitle; }
    void SetLocalizedTitle(std::string value) { _localizedTitle = std::move(value); }
    const std::string& LocalizedDescription() const { return _localizedDescription; }
    void SetLocalizedDescription(std::string value) { _localizedDescription = std::move(value); }
    const Ref<IBillingPrice>& Price() const { return _price; }
    void SetPrice(Ref<IBillingPrice> value) { _price = std::move(value); }

private:
    std::string _internalId;
    std::string _externalId;
    bool _isAvailable = false;
    std::string _localizedTitle;
    std::string _localizedDescription;
    Ref<IBillingPrice> _price;
};

/// A product that can be bought again and again.
class ConsumableProduct final : public Product {};

/// A product that is bought once.
class NonConsumableProduct final : public Product {};

} // namespace Quill::FW2::Purchasing
