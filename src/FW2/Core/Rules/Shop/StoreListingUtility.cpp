/*
 * Connects shop listings, their addresses in the running game's shop and the records of the
 * purchase ledger. A purchase goes from listing to address to a prepared ledger record; the way
 * back goes from a billing transaction to its ledger record, then to the address stored there,
 * then to the listing. Shop and ledger are fetched afresh from the game session on each call, so
 * nothing is kept here between calls. The look-ups clear their output first, so an early failure
 * leaves no value from a previous call.
 */
#include "FW2/Core/Rules/Shop/StoreListingUtility.h"

#include "Engine/Core/Strings/Strings.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Economy/Shop/GameShopConfig.h"
#include "FW2/Core/Economy/Shop/StoreListingDefinition.h"
#include "FW2/Core/Rules/Progression/RequirementEvaluator.h"
#include "FW2/Core/Save/Ledger/PlayerLedgerData.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

namespace {

// Null when the session cannot supply its data or the configuration has no shop; the callers test
// for that before they use the result.
Ref<GameShopConfig> RunningShop() {
    Ref<GameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    return GameSessionUtility::GetAndInitialize(gameConfig, playerData) ? gameConfig->Shop() : nullptr;
}

Ref<IPlayerLedgerData> RunningLedger() {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    return GameSessionUtility::GetAndInitialize(gameConfig, playerData) ? playerData->Ledger() : nullptr;
}

} // namespace

bool StoreListingUtility::TryGetPriceTag(const RequirementEvaluator& requirementEvaluator,
                                         const Ref<IStoreListingDefinition>& storeListingDefinition,
                                         Ref<IPriceTag>& priceTag, Ref<IPriceTag>& originalPriceTag) {
    priceTag = nullptr;
    originalPriceTag = nullptr;
    for (const Ref<PriceVariant>& variant : storeListingDefinition->PriceVariants()) {
        const Ref<IBillableStoreListingPriceVariant> billable = variant.As<IBillableStoreListingPriceVariant>();
        // A variant that is not sold for real money is skipped before its requirements are
        // evaluated.
        if (!billable || !requirementEvaluator.Evaluate(variant->AvailabilityRequirements())) {
            continue;
        }
        priceTag = billable->PriceTag();
        if (const auto discounted = variant.As<IDiscountedBillableStoreListingPriceVariant>()) {
            originalPriceTag = discounted->OriginalPriceTag();
        }
        // The first match wins, so the order of the variants is their priority. With a variant not
        // for real money, a billable one whose requirements fail and two that pass, the third
        // supplies the tags and the fourth is never looked at.
        break;
    }
    return static_cast<bool>(priceTag);
}

bool StoreListingUtility::TryPrepareStoreListingTransaction(const Ref<IStoreListingDefinition>& storeListingDefinition,
                                                            const Ref<IPriceTag>& priceTag, int quantity,
                                                            Ref<IPlayerTransactionData>& transactionData) {
    transactionData = nullptr;
    std::string address;
    const Ref<IPlayerLedgerData> ledger = RunningLedger();
    // The ledger is asked last, so a listing without an address in the shop fails before any
    // record is prepared. A caller that gets false finds `transactionData` null if the ledger was
    // not reached.
    return TryGetStoreListingAddress(storeListingDefinition, address) && ledger &&
           ledger->TryPrepareTransaction(address, storeListingDefinition, priceTag, quantity, transactionData);
}

bool StoreListingUtility::TryGetStoreListingAddress(const Ref<IStoreListingDefinition>& storeListingDefinition,
                                                    std::string& address) {
    address.clear();
    const Ref<GameShopConfig> shop = RunningShop();
    return shop && shop->TryGetAddress(storeListingDefinition, address);
}

bool StoreListingUtility::TryGetStoreListing(std::string_view address,
                                             Ref<IStoreListingDefinition>& storeListingDefinition) {
    storeListingDefinition = nullptr;
    const Ref<GameShopConfig> shop = RunningShop();
    return shop && shop->TryGetStoreListing(address, storeListingDefinition);
}

bool StoreListingUtility::TryGetStoreListingForTransactionData(const Ref<IPlayerTransactionData>& transactionData,
                                                               Ref<IStoreListingDefinition>& storeListingDefinition) {
    storeListingDefinition = nullptr;
    // A record with a blank reference names no listing, so it is turned away without a look-up in
    // the shop.
    if (!transactionData || IsBlank(transactionData->ProductRef())) {
        return false;
    }
    return TryGetStoreListing(transactionData->ProductRef(), storeListingDefinition);
}

namespace {

using LedgerLookUp = bool (IPlayerLedgerData::*)(const Ref<IBillingTransaction>&, Ref<IPlayerTransactionData>&) const;

/// The listing of the record that the running ledger finds for the transaction in that way.
bool TryGetStoreListingThroughLedger(LedgerLookUp lookUp, const Ref<IBillingTransaction>& transaction,
                                     Ref<IStoreListingDefinition>& storeListingDefinition) {
    storeListingDefinition = nullptr;
    Ref<IPlayerTransactionData> transactionData;
    const Ref<IPlayerLedgerData> ledger = RunningLedger();
    // The pointer selects which ledger method runs, and `.*` needs the object itself, hence the
    // dereference after the null test. The record it finds is only a stepping stone and is not
    // handed to the caller.
    return ledger && ((*ledger).*lookUp)(transaction, transactionData) &&
           StoreListingUtility::TryGetStoreListingForTransactionData(transactionData, storeListingDefinition);
}

} // namespace

bool StoreListingUtility::TryGetStoreListingForUnclaimedTransaction(
    const Ref<IBillingTransaction>& transaction, Ref<IStoreListingDefinition>& storeListingDefinition) {
    // This differs from the claimed case only in the ledger method passed; another kind of look-up
    // needs the same signature as `LedgerLookUp`.
    return TryGetStoreListingThroughLedger(&IPlayerLedgerData::TryGetUnclaimedTransaction, transaction,
                                           storeListingDefinition);
}

bool StoreListingUtility::TryGetStoreListingForClaimedTransaction(
    const Ref<IBillingTransaction>& transaction, Ref<IStoreListingDefinition>& storeListingDefinition) {
    return TryGetStoreListingThroughLedger(&IPlayerLedgerData::TryGetClaimedTransaction, transaction,
                                           storeListingDefinition);
}

} // namespace Quill::FW2
