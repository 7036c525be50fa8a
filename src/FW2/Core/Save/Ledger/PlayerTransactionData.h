#pragma once

#include "Engine/Core/Decimal.h"
#include "Engine/Core/Time/DateTime.h"
#include "FW2/Core/Data/Tags/TagKinds.h"
#include "FW2/Core/Save/Bases/BaseVersionedMessagePackMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Quill::FW2 {

/// One purchase for real money: prepared, then claimed, and perhaps revoked.
class PlayerTransactionData final : public BaseVersionedMessagePackMap {
public:
    /// A price is stored with this many minor digits, whatever its currency.
    static constexpr int DefaultMinorUnits = 2;

    static void Describe(TypeBuilder<PlayerTransactionData>& type);

    PlayerTransactionData() = default;
    /// An `InvalidOperationError` when the listing has no product for that price tag.
    PlayerTransactionData(std::string productRef, const Ref<IStoreListingDefinition>& listing,
                          const Ref<IPriceTag>& priceTag, int quantity);

    /// The listing's address in the shop.
    std::string ProductRef() const { return _productRef.value_or(""); }
    std::string BillingProductId() const { return _billingProductId.value_or(""); }
    std::string RevisionTag() const { return _revisionTag.value_or(""); }
    void SetRevisionTag(std::string tag) { Change(_revisionTag, std::move(tag)); }
    /// What was requested; once claimed, what the store says was bought.
    int Quantity() const { return _quantity; }
    void SetQuantity(int quantity) { Change(_quantity, quantity); }

    // What the store reports, set when the purchase is claimed.
    std::string TransactionId() const { return _transactionId.value_or(""); }
    void SetTransactionId(std::string id) { Change(_transactionId, std::move(id)); }
    std::string TransactionTag() const { return _transactionTag.value_or(""); }
    void SetTransactionTag(std::string tag) { Change(_transactionTag, std::move(tag)); }
    std::string CurrencyCode() const { return _currencyCode.value_or(""); }
    void SetCurrencyCode(std::string code) { Change(_currencyCode, std::move(code)); }
    std::int64_t LocalizedPriceMinor() const { return _localizedPriceMinor; }
    void SetLocalizedPriceMinor(std::int64_t price) { Change(_localizedPriceMinor, price); }
    Decimal LocalizedPrice() const;
    /// Further digits are cut off.
    void SetLocalizedPrice(Decimal price);

    DateTime PurchasedUTC() const { return _purchasedUTC; }
    std::optional<DateTime> ClaimedUTC() const { return _claimedUTC; }
    std::optional<DateTime> RevokedUTC() const { return _revokedUTC; }
    bool IsClaimed() const { return _claimedUTC.has_value(); }
    bool IsRevoked() const { return _revokedUTC.has_value(); }

    // Each is false, and changes nothing, the second time.
    bool MarkClaimed(std::optional<DateTime> purchasedUTC = {});
    bool MarkRevoked(std::optional<DateTime> revokedUTC = {});

    Observable<Ref<IPlayerTransactionData>> OnClaimedAsObservable() const { return _onClaimed; }
    Observable<Ref<IPlayerTransactionData>> OnRevokedAsObservable() const { return _onRevoked; }

private:
    SavedText _transactionId;
    SavedText _productRef;
    SavedText _revisionTag;
    int _quantity = 1;
    SavedText _billingProductId;
    SavedText _transactionTag;
    DateTime _purchasedUTC;
    std::optional<DateTime> _claimedUTC;
    std::optional<DateTime> _revokedUTC;
    SavedText _currencyCode;
    std::int64_t _localizedPriceMinor = 0;

    Event<Ref<IPlayerTransactionData>> _onClaimed;
    Event<Ref<IPlayerTransactionData>> _onRevoked;
};

} // namespace Quill::FW2
