#pragma once

#include "Engine/Core/Ref.h"
#include "FW2/Billing/Fwd.h"
#include "FW2/Core/Data/Tags/TagKinds.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Save/Fwd.h"

#include <string>
#include <string_view>

namespace Quill::FW2 {

class BillingError;
class RequirementEvaluator;

/// Links the listings of the running game's shop with the store and with the purchase ledger. Every operation but
/// `TryGetPriceTag` fails when the game has no shop or no ledger, and throws when it has no configuration or save.
namespace StoreListingUtility {

/// The store products of a listing: the one it sells at now, and for a discount the one of its full price.
struct GetBillingProductResult {
    Ref<IBillingProduct> Product;
    Ref<IBillingProduct> OriginalProduct;
    /// Why the store gave no product, when it said: offline it cannot look one up.
    Ref<BillingError> FetchError;

    bool ProductExists() const { return static_cast<bool>(Product); }
    bool ProductIsDiscounted() const { return Product && OriginalProduct; }
};

/// The tag of the first price in real money whose requirements are met, and of the full price for a discount. A
/// first such price without a tag settles it: false.
bool TryGetPriceTag(const RequirementEvaluator& requirementEvaluator,
                    const Ref<IStoreListingDefinition>& storeListingDefinition, Ref<IPriceTag>& priceTag,
                    Ref<IPriceTag>& originalPriceTag);
/// A new unclaimed ledger entry for a purchase of the listing at that price.
bool TryPrepareStoreListingTransaction(const Ref<IStoreListingDefinition>& storeListingDefinition,
                                       const Ref<IPriceTag>& priceTag, int quantity,
                                       Ref<IPlayerTransactionData>& transactionData);

bool TryGetStoreListingAddress(const Ref<IStoreListingDefinition>& storeListingDefinition, std::string& address);
bool TryGetStoreListing(std::string_view address, Ref<IStoreListingDefinition>& storeListingDefinition);

/// The listing that a ledger entry was made for.
bool TryGetStoreListingForTransactionData(const Ref<IPlayerTransactionData>& transactionData,
                                          Ref<IStoreListingDefinition>& storeListingDefinition);
/// The listing of the oldest unclaimed entry for the transaction's product and quantity.
bool TryGetStoreListingForUnclaimedTransaction(const Ref<IBillingTransaction>& transaction,
                                               Ref<IStoreListingDefinition>& storeListingDefinition);
/// The listing of the claimed entry with the transaction's id.
bool TryGetStoreListingForClaimedTransaction(const Ref<IBillingTransaction>& transaction,
                                             Ref<IStoreListingDefinition>& storeListingDefinition);

} // namespace StoreListingUtility

} // namespace Quill::FW2
