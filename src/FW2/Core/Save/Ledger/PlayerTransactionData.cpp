/*
 * Records one real-money purchase as a saved map of keyed fields. The constructor resolves the
 * billing product for a listing and price tag and stamps the purchase time. MarkClaimed and
 * MarkRevoked then each stamp their own time once, set the dirty flag and raise an event. Prices
 * are held as whole minor units and become decimals only at the accessors.
 */
#include "FW2/Core/Save/Ledger/PlayerTransactionData.h"

#include "Engine/Core/Errors.h"
#include "FW2/Core/Economy/Shop/StoreListingDefinition.h"
#include "FW2/Core/Save/Format/KeyTable.h"

namespace Quill::FW2 {

namespace {

// Ten to the power of DefaultMinorUnits in the header, so the two must change together. Changing
// it would also rescale the prices that are already saved.
constexpr int MinorUnitsPerWhole = 100;

// Looks up the product through the listing's config. The listing must not be null, as it is
// dereferenced at once; a null price tag is tolerated in the error text, where it shows as an
// empty key.
std::string BillingProductIdOf(const Ref<IStoreListingDefinition>& listing, const Ref<IPriceTag>& priceTag) {
    const Ref<IBillableProduct> product = listing->Config()->BillableProduct();
    std::string productId;
    if (!product || !product->TryGetProductIdForTag(priceTag, productId)) {
        throw InvalidOperationError("Store listing " + listing->Key() +
                                    " does not have an associated billing product for price tag " +
                                    (priceTag ? priceTag->Key() : ""));
    }
    return productId;
}

} // namespace

QUILL_REGISTER(PlayerTransactionData, BaseVersionedMessagePackMap);

// Some keys differ from their members: "revision_id" holds the revision tag, and "product_id" the
// billing product rather than the product reference. The two events have no row.
void PlayerTransactionData::Describe(TypeBuilder<PlayerTransactionData>& type) {
    KeyTable(type)
        .Row<&PlayerTransactionData::_transactionId>("transaction_id")
        .Row<&PlayerTransactionData::_productRef>("product_ref")
        .Row<&PlayerTransactionData::_revisionTag>("revision_id")
        .Row<&PlayerTransactionData::_quantity>("quantity")
        .Row<&PlayerTransactionData::_billingProductId>("product_id")
        .Row<&PlayerTransactionData::_transactionTag>("transaction_tag")
        .Row<&PlayerTransactionData::_purchasedUTC>("purchased_ts")
        .Row<&PlayerTransactionData::_claimedUTC>("claimed_ts")
        .Row<&PlayerTransactionData::_revokedUTC>("revoked_ts")
        .Row<&PlayerTransactionData::_currencyCode>("currency")
        .Row<&PlayerTransactionData::_localizedPriceMinor>("localized_price");
}

// The product lookup runs in the initializer list, so when it throws, no half-built transaction is
// left behind.
PlayerTransactionData::PlayerTransactionData(std::string productRef, const Ref<IStoreListingDefinition>& listing,
                                             const Ref<IPriceTag>& priceTag, int quantity)
    : _productRef(std::move(productRef)),
      _quantity(quantity),
      _billingProductId(BillingProductIdOf(listing, priceTag)),
      _purchasedUTC(DateTime::UtcNow()) {}

Decimal PlayerTransactionData::LocalizedPrice() const {
    // Converting to Decimal before dividing keeps the fraction: 499 gives 4.99, where integer
    // division would give 4.
    return Decimal(_localizedPriceMinor) / MinorUnitsPerWhole;
}

void PlayerTransactionData::SetLocalizedPrice(Decimal price) {
    // Scales before truncating, so 4.999 becomes 499.9 and is stored as 499.
    SetLocalizedPriceMinor((price * MinorUnitsPerWhole).AsInt64());
}

bool PlayerTransactionData::MarkClaimed(std::optional<DateTime> purchasedUTC) {
    if (IsClaimed()) {
        return false;
    }
    // Without a time from the caller, the stamp made at construction stays.
    _purchasedUTC = purchasedUTC.value_or(_purchasedUTC);
    _claimedUTC = DateTime::UtcNow();
    SetDirty(true);
    // Raised last, so that subscribers already see IsClaimed as true, and a handler that calls
    // MarkClaimed again gets false instead of a second event.
    _onClaimed.Raise(this);
    return true;
}

bool PlayerTransactionData::MarkRevoked(std::optional<DateTime> revokedUTC) {
    if (IsRevoked()) {
        return false;
    }
    // Unlike the claim time, this one can come from the caller; the current time is only the
    // fallback. A claim is not required first.
    _revokedUTC = revokedUTC.value_or(DateTime::UtcNow());
    SetDirty(true);
    _onRevoked.Raise(this);
    return true;
}

} // namespace Quill::FW2
