#include "FW2/Purchasing/StoreListingPurchaseController.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "FW2/Billing/Transaction.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Economy/Shop/StoreListingDefinition.h"
#include "FW2/Core/Save/Ledger/PlayerLedgerData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Purchasing/PurchasingService.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Quill::FW2 {

using Constants::BillingErrorCode;

QUILL_REGISTER(StoreListingPurchaseController, BaseBehaviour);

void StoreListingPurchaseController::Describe(TypeBuilder<StoreListingPurchaseController>& type) {
    type.Field<&StoreListingPurchaseController::_priceEvaluator>("priceEvaluator")
        .Field<&StoreListingPurchaseController::_onFetched>("onFetched")
        .Field<&StoreListingPurchaseController::_onPurchased>("onPurchased")
        .Field<&StoreListingPurchaseController::_onPurchaseDeferred>("onPurchaseDeferred")
        .Field<&StoreListingPurchaseController::_onPurchaseFailed>("onPurchaseFailed")
        .Field<&StoreListingPurchaseController::_onProcessedPendingTransactions>("onProcessedPendingTransactions")
        .Field<&StoreListingPurchaseController::_onProcessPendingTransactionsFailed>(
            "onProcessPendingTransactionsFailed")
        .Field<&StoreListingPurchaseController::_onRestoredPurchases>("onRestoredPurchases")
        .Field<&StoreListingPurchaseController::_onRestorePurchasesFailed>("onRestorePurchasesFailed")
        .Method<&StoreListingPurchaseController::InvokeFetchStoreListingProductAsync>(
            "InvokeFetchStoreListingProductAsync")
        .Method<&StoreListingPurchaseController::InvokePurchaseStoreListingProductAsync>(
            "InvokePurchaseStoreListingProductAsync")
        .Method<&StoreListingPurchaseController::InvokeProcessPendingTransactionsIfAnyAsync>(
            "InvokeProcessPendingTransactionsIfAnyAsync")
        .Method<&StoreListingPurchaseController::InvokeRestorePurchasesIfAnyAsync>("InvokeRestorePurchasesIfAnyAsync");
}

namespace {

struct DefaultEvaluatorSlot {
    Ref<RequirementEvaluator> evaluator = New<StoreListingPurchaseController::AnyRequirementEvaluator>();
};

/// None once the player-data service is gone, as the game ends.
Ref<IPlayerLedgerData> LedgerOf(const Ref<PlayerDataController>& playerData) {
    if (!playerData || !playerData->GetGameService()) {
        return nullptr;
    }
    const Ref<IPlayerSaveData> save = playerData->PlayerSaveData();
    return save ? save->Ledger() : nullptr;
}

/// What a pass over the store's transactions needs, with the player's ledger.
struct PurchaseServices {
    Ref<PurchasingController> purchasing;
    Ref<PlayerDataController> playerData;
    Ref<IPlayerLedgerData> ledger;
};

/// All none while the game runs without a store, a player or the player's ledger.
PurchaseServices RunningPurchaseServices() {
    PurchaseServices services;
    if (!PurchasingController::TryGetInstance(services.purchasing) ||
        !PlayerDataController::TryGetInstance(services.playerData)) {
        return {};
    }
    services.ledger = LedgerOf(services.playerData);
    return services.ledger ? services : PurchaseServices();
}

/// Saves, and says so when the save was not written: the store then keeps the purchase unfinished.
Task<bool> SaveGrant(Ref<PlayerDataController> playerData) {
    const bool saved = co_await playerData->SaveToDiskAsync();
    if (!saved) {
        Log::Warning("A purchase was granted but not saved; the store keeps it until a later save holds it.");
    }
    co_return saved;
}

/// A purchase's entry as the game in play holds it: a cloud copy may have taken the place of the game that the purchase
/// began in while it ran, and the copy holds an entry of its own for it. The goods go to the game in play, and so must
/// the claim.
struct EntryInPlay {
    Ref<IPlayerLedgerData> ledger;
    Ref<IPlayerTransactionData> entry;
};

EntryInPlay FindEntryInPlay(const Ref<PlayerDataController>& playerData, const Ref<IPlayerTransactionData>& entry) {
    const Ref<IPlayerLedgerData> ledger = LedgerOf(playerData);
    return {.ledger = ledger, .entry = ledger ? ledger->FindSamePurchase(entry) : nullptr};
}

/// Keeps a ledger entry for the one grant of its payment that is under way, until the entry is claimed or the grant
/// lets go of it, in the game in play, whichever game that is by then. A confirmation that is dropped unused lets go
/// with it, so that a later processing of pending purchases grants that payment.
class EntryHold final : public Object {
public:
    EntryHold(Ref<PlayerDataController> playerData, Ref<IPlayerLedgerData> ledger, Ref<IPlayerTransactionData> entry)
        : _playerData(std::move(playerData)), _ledger(std::move(ledger)), _entry(std::move(entry)) {}
    ~EntryHold() override {
        _ledger->TryReleaseTransaction(_entry);
        const auto [ledger, entry] = FindEntryInPlay(_playerData, _entry);
        if (ledger && ledger != _ledger && entry) {
            ledger->TryReleaseTransaction(entry);
        }
    }

    /// None when another grant holds the entry.
    static Ref<EntryHold> TryTake(const Ref<PlayerDataController>& playerData,
                                  const Ref<IPlayerTransactionData>& entry) {
        const Ref<IPlayerLedgerData> ledger = LedgerOf(playerData);
        return ledger && ledger->TryHoldTransaction(entry) ? New<EntryHold>(playerData, ledger, entry) : nullptr;
    }

    /// The payment that the entry waits for, as soon as the store names it.
    void Name(const Ref<IBillingTransaction>& transaction) {
        const auto [ledger, entry] = FindEntryInPlay(_playerData, _entry);
        if (transaction && ledger && entry) {
            ledger->TryNameHeldTransaction(entry, transaction->Id());
        }
    }

private:
    Ref<PlayerDataController> _playerData;
    Ref<IPlayerLedgerData> _ledger;
    Ref<IPlayerTransactionData> _entry;
};

/// Claims the purchase's entry in the game in play, and finishes the store's transaction once the claim is on disk. An
/// entry that cannot be claimed for this payment finishes nothing: the payment stays at the store until a grant of it
/// is saved.
Task<> ConfirmPurchase(Ref<PlayerDataController> playerData, Ref<IPurchaseProductBillingResult> purchase,
                       Ref<IPlayerTransactionData> transactionData) {
    const auto [ledger, entry] = FindEntryInPlay(playerData, transactionData);
    Ref<IPlayerTransactionData> claimed;
    if (!ledger || !entry ||
        (!ledger->TryClaimTransaction(purchase->Transaction(), entry) &&
         !(ledger->TryGetClaimedTransaction(purchase->Transaction(), claimed) && claimed == entry))) {
        Log::Warning("The purchase " + purchase->Transaction()->Id() +
                     " could not be claimed in the ledger; the store keeps it.");
        co_return;
    }
    if (co_await SaveGrant(playerData)) {
        purchase->FinishTransaction();
    }
}

/// A store transaction and the unclaimed entry that it pays for.
struct Claim {
    Ref<IBillingTransaction> transaction;
    Ref<IPlayerTransactionData> entry;
};

/// Pairs each transaction with an unclaimed entry of its product and quantity, the oldest first, and none with an
/// entry that an earlier one took: two payments never grant through one entry, which only one of them could claim.
/// Left out are the entries and payments of grants under way, such as a purchase that waits for its approval, which
/// grants its own payment when it comes, and the payments that an entry has claimed already, which were granted.
std::vector<Claim> MatchUnclaimed(const Ref<IPlayerLedgerData>& ledger,
                                  const std::vector<Ref<IBillingTransaction>>& transactions) {
    std::vector<Ref<IPlayerTransactionData>> open =
        Where(ledger->UnclaimedTransactions(),
              [&](const Ref<IPlayerTransactionData>& entry) { return !ledger->IsHeld(entry); });
    std::vector<Claim> claims;
    for (const Ref<IBillingTransaction>& transaction : transactions) {
        Ref<IPlayerTransactionData> claimed;
        if (ledger->IsHeld(transaction) || ledger->TryGetClaimedTransaction(transaction, claimed)) {
            continue;
        }
        // The entry named for this payment first; one named for another payment, such as a purchase made on another
        // device whose game this is now, waits for that payment alone.
        auto entry = std::ranges::find_if(open, [&](const Ref<IPlayerTransactionData>& candidate) {
            return PlayerLedgerData::IsNamedFor(*candidate, transaction->Id());
        });
        if (entry == open.end()) {
            entry = std::ranges::find_if(open, [&](const Ref<IPlayerTransactionData>& candidate) {
                return PlayerLedgerData::CanPay(*candidate, *transaction);
            });
        }
        if (entry != open.end()) {
            claims.push_back({transaction, *entry});
            open.erase(entry);
        }
    }
    return claims;
}

/// Holds the entries of `claims` for their grant, each named with its payment.
std::vector<Ref<EntryHold>> HoldAll(const Ref<PlayerDataController>& playerData, const std::vector<Claim>& claims) {
    std::vector<Ref<EntryHold>> holds;
    for (const Claim& claim : claims) {
        if (const Ref<EntryHold> hold = EntryHold::TryTake(playerData, claim.entry)) {
            hold->Name(claim.transaction);
            holds.push_back(hold);
        }
    }
    return holds;
}

/// Claims the entries of `claims` whose goods were `granted`, in the game in play, saves, and then finishes those of
/// `transactions` whose entries are claimed, now or by an earlier grant, and those of `withdrawn`, whose entries the
/// save no longer holds. A transaction that no entry of this save claims is left to the store: it may be another
/// slot's, or its goods were not granted, and finishing it would lose them.
Task<> ConfirmTransactions(Ref<PlayerDataController> playerData, Ref<PurchasingController> purchasing,
                           std::vector<Claim> claims, std::vector<bool> granted,
                           std::vector<Ref<IBillingTransaction>> transactions,
                           std::vector<Ref<IBillingTransaction>> withdrawn = {}) {
    // Nothing to claim and nothing to finish, as at most starts: a save would write the slot for nothing.
    const Ref<IPlayerLedgerData> ledger = LedgerOf(playerData);
    if (!ledger || (claims.empty() && transactions.empty())) {
        co_return;
    }
    for (size_t index = 0; index < claims.size(); ++index) {
        if (index < granted.size() && granted[index]) {
            if (const Ref<IPlayerTransactionData> entry = ledger->FindSamePurchase(claims[index].entry)) {
                ledger->TryClaimTransaction(claims[index].transaction, entry);
            }
        }
    }
    if (!co_await SaveGrant(playerData)) {
        co_return;
    }
    std::vector<Ref<IBillingTransaction>> finished;
    for (const Ref<IBillingTransaction>& transaction : transactions) {
        Ref<IPlayerTransactionData> claimed;
        if (ledger->TryGetClaimedTransaction(transaction, claimed)) {
            finished.push_back(transaction);
        }
    }
    std::ranges::copy(withdrawn, std::back_inserter(finished));
    co_await purchasing->FinishTransactionsAsync(finished);
}

/// Takes back the entry of a purchase that the store did not charge, in the game in play.
Task<> CancelEntry(Ref<PlayerDataController> playerData, Ref<IPlayerTransactionData> transactionData) {
    const auto [ledger, entry] = FindEntryInPlay(playerData, transactionData);
    if (ledger && entry && ledger->TryCancelTransaction(entry)) {
        co_await playerData->SaveToDiskAsync();
    }
}

/// The ledger's unclaimed entries that pending transactions name, sorted by the store's answer: a paid one can be
/// claimed; one that the store took back is withdrawn from the ledger, and its listing told of as refused. Entries of
/// no known listing are left as they are.
struct PendingClaims {
    std::vector<Claim> claimable;
    std::vector<Ref<IStoreListingDefinition>> listings;
    std::vector<Ref<IBillingTransaction>> withdrawn;
    std::vector<Ref<IStoreListingDefinition>> refused;
};

PendingClaims SortPendingClaims(const Ref<IPlayerLedgerData>& ledger,
                                const std::vector<Ref<IBillingTransaction>>& transactions) {
    PendingClaims sorted;
    for (const Claim& claim : MatchUnclaimed(ledger, transactions)) {
        Ref<IStoreListingDefinition> listing;
        if (!StoreListingUtility::TryGetStoreListingForTransactionData(claim.entry, listing)) {
            continue;
        }
        if (claim.transaction->TransactionState() == BillingTransactionState::Purchased) {
            sorted.claimable.push_back(claim);
            sorted.listings.push_back(listing);
        } else if (ledger->TryCancelTransaction(claim.entry)) {
            sorted.withdrawn.push_back(claim.transaction);
            sorted.refused.push_back(listing);
        }
    }
    return sorted;
}

} // namespace

Ref<RequirementEvaluator> StoreListingPurchaseController::DefaultRequirementEvaluator() {
    return Global<DefaultEvaluatorSlot>().evaluator;
}

Ref<RequirementEvaluator> StoreListingPurchaseController::PriceEvaluator() {
    if (!_priceEvaluator) {
        _priceEvaluator = DefaultRequirementEvaluator();
    }
    return _priceEvaluator;
}

void StoreListingPurchaseController::RaiseFailed(const Ref<IStoreListingDefinition>& listing, BillingErrorCode code) {
    RaiseFailed(listing, New<BillingError>(code));
}

void StoreListingPurchaseController::RaiseFailed(const Ref<IStoreListingDefinition>& listing,
                                                 const Ref<IBillingError>& error) {
    _onPurchaseFailed.Raise(New<OnStoreListingPurchaseFailedEventData>(listing, error));
}

Task<StoreListingUtility::GetBillingProductResult>
StoreListingPurchaseController::GetBillingProductAsync(Ref<RequirementEvaluator> requirementEvaluator,
                                                       Ref<IStoreListingDefinition> storeListingDefinition,
                                                       CancellationToken token) {
    StoreListingUtility::GetBillingProductResult result;
    Ref<IPriceTag> priceTag;
    Ref<IPriceTag> originalPriceTag;
    if (!StoreListingUtility::TryGetPriceTag(*requirementEvaluator, storeListingDefinition, priceTag,
                                             originalPriceTag)) {
        co_return result;
    }
    Ref<PurchasingController> purchasing;
    const Ref<IBillableProduct> billable = storeListingDefinition->Config()->BillableProduct();
    if (!PurchasingController::TryGetInstance(purchasing) || !billable) {
        co_return result;
    }
    std::string productId;
    if (billable->TryGetProductIdForTag(priceTag, productId)) {
        const Ref<IFetchProductBillingResult> fetched = co_await purchasing->FetchProductAsync(productId, token);
        result.Product = fetched->Product();
        result.FetchError = fetched->Error();
    }
    if (originalPriceTag && billable->TryGetProductIdForTag(originalPriceTag, productId)) {
        result.OriginalProduct = (co_await purchasing->FetchProductAsync(productId, token))->Product();
    }
    co_return result;
}

Task<Ref<IOnStoreListingFetchedEventData>>
StoreListingPurchaseController::FetchStoreListingProductAsync(Ref<IStoreListingDefinition> storeListingDefinition,
                                                              CancellationToken token) {
    const auto products = co_await GetBillingProductAsync(PriceEvaluator(), storeListingDefinition, token);
    const Ref<OnStoreListingFetchedEventData> fetched = New<OnStoreListingFetchedEventData>();
    fetched->SetStoreListingDefinition(storeListingDefinition);
    fetched->SetProduct(products.Product);
    fetched->SetOriginalProduct(products.OriginalProduct);
    if (IsAlive()) {
        _onFetched.Raise(fetched);
    }
    co_return fetched;
}

Task<>
StoreListingPurchaseController::PurchaseStoreListingProductAsync(Ref<IStoreListingDefinition> storeListingDefinition,
                                                                 CancellationToken token) {
    const Ref<IStoreListingDefinition> listing = storeListingDefinition;
    const auto products = co_await GetBillingProductAsync(PriceEvaluator(), listing, token);
    Ref<PurchasingController> purchasing;
    if (!IsAlive() || !TryFindStore(listing, products, purchasing)) {
        co_return;
    }
    Ref<PlayerDataController> playerData;
    Ref<IPlayerTransactionData> transactionData;
    if (!TryPrepareLedgerEntry(listing, playerData, transactionData)) {
        co_return;
    }
    // The purchase grants its payment itself, however long it waits for it: meanwhile no other road does.
    const Ref<EntryHold> hold = EntryHold::TryTake(playerData, transactionData);
    if (!co_await SaveLedgerEntryAsync(listing, playerData, transactionData)) {
        co_return;
    }
    const Ref<IPurchaseProductBillingResult> purchase =
        co_await purchasing->PurchaseProductAsync(products.Product, nullptr, DeferredReporter(listing, hold), token);
    co_await ConcludePurchaseAsync(listing, playerData, transactionData, purchase, hold);
}

bool StoreListingPurchaseController::TryFindStore(const Ref<IStoreListingDefinition>& listing,
                                                  const StoreListingUtility::GetBillingProductResult& products,
                                                  Ref<PurchasingController>& purchasing) {
    if (!products.ProductExists()) {
        // Offline the store cannot look the product up: the player is told so, not that it is not for sale.
        const bool isOffline =
            products.FetchError && products.FetchError->Code() != BillingErrorCode::ProductNotAvailable;
        RaiseFailed(listing,
                    isOffline ? products.FetchError : New<BillingError>(BillingErrorCode::ProductNotAvailable));
        return false;
    }
    if (!PurchasingController::TryGetInstance(purchasing)) {
        RaiseFailed(listing, BillingErrorCode::BillingNotAvailable);
        return false;
    }
    return true;
}

bool StoreListingPurchaseController::TryPrepareLedgerEntry(const Ref<IStoreListingDefinition>& listing,
                                                           Ref<PlayerDataController>& playerData,
                                                           Ref<IPlayerTransactionData>& transactionData) {
    Ref<IPriceTag> priceTag;
    Ref<IPriceTag> originalPriceTag;
    // Without a save to hold the entry, the store is not asked; the failure lets the screen go on.
    if (!PlayerDataController::TryGetInstance(playerData) || !LedgerOf(playerData) ||
        !StoreListingUtility::TryGetPriceTag(*PriceEvaluator(), listing, priceTag, originalPriceTag) ||
        !StoreListingUtility::TryPrepareStoreListingTransaction(listing, priceTag, 1, transactionData)) {
        RaiseFailed(listing, BillingErrorCode::SystemError);
        return false;
    }
    return true;
}

Task<bool> StoreListingPurchaseController::SaveLedgerEntryAsync(Ref<IStoreListingDefinition> listing,
                                                                Ref<PlayerDataController> playerData,
                                                                Ref<IPlayerTransactionData> transactionData) {
    // Paid without an entry on disk, a purchase that the game does not live to confirm could never be granted.
    if (co_await playerData->SaveToDiskAsync()) {
        co_return IsAlive();
    }
    co_await CancelEntry(playerData, transactionData);
    if (IsAlive()) {
        RaiseFailed(listing, BillingErrorCode::SystemError);
    }
    co_return false;
}

PurchaseProgressReporter StoreListingPurchaseController::DeferredReporter(const Ref<IStoreListingDefinition>& listing,
                                                                          const Ref<Object>& hold) {
    return WhileAlive(this, [this, listing, hold](const Ref<IPurchaseProductBillingProgress>& report) {
        if (const Ref<EntryHold> entryHold = hold.As<EntryHold>()) {
            entryHold->Name(report->Transaction());
        }
        if (report->Transaction()->TransactionState() == BillingTransactionState::Deferred) {
            // Waiting for approval, the entry may travel with its game to another device before its payment comes:
            // saved with the payment's name, it waits there for that payment alone.
            Ref<PlayerDataController> playerData;
            if (PlayerDataController::TryGetInstance(playerData)) {
                playerData->SaveToDiskAsync();
            }
            _onPurchaseDeferred.Raise(New<OnStoreListingPurchaseDeferredEventData>(listing));
        }
    });
}

Task<> StoreListingPurchaseController::ConcludePurchaseAsync(Ref<IStoreListingDefinition> listing,
                                                             Ref<PlayerDataController> playerData,
                                                             Ref<IPlayerTransactionData> transactionData,
                                                             Ref<IPurchaseProductBillingResult> purchase,
                                                             Ref<Object> hold) {
    const bool isPaid = !purchase->Error() && purchase->Transaction() &&
                        purchase->Transaction()->TransactionState() == BillingTransactionState::Purchased;
    if (isPaid) {
        if (const Ref<EntryHold> entryHold = hold.As<EntryHold>()) {
            entryHold->Name(purchase->Transaction());
        }
        // The confirmation keeps the hold: until it is used or dropped, no other road grants this payment.
        const auto confirm = [playerData, purchase, transactionData, hold] {
            return ConfirmPurchase(playerData, purchase, transactionData);
        };
        if (IsAlive()) {
            _onPurchased.Raise(New<OnStoreListingPurchasedEventData>(listing, confirm));
        }
        co_return;
    }
    co_await CancelEntry(playerData, transactionData);
    if (!purchase->Error()) {
        // Taken back by the store as it ended: nothing is granted, and the store may forget it.
        purchase->FinishTransaction();
    }
    if (IsAlive()) {
        RaiseFailed(listing, purchase->Error() ? purchase->Error() : New<BillingError>(BillingErrorCode::Unknown));
    }
}

Task<> StoreListingPurchaseController::ProcessPendingTransactionsIfAnyAsync(CancellationToken token) {
    const auto [purchasing, playerData, ledgerAtStart] = RunningPurchaseServices();
    if (!ledgerAtStart) {
        co_return;
    }
    const Ref<IProcessPendingTransactionsBillingResult> pending =
        co_await purchasing->ProcessPendingTransactionsAsync(token);
    // The store's answer is matched with the game in play now: a cloud copy may have taken its place meanwhile.
    const Ref<IPlayerLedgerData> ledger = LedgerOf(playerData);
    if (!IsAlive() || !ledger) {
        co_return;
    }
    if (pending->Error()) {
        _onProcessPendingTransactionsFailed.Raise(New<PurchaseErrorEventData>(pending->Error()));
        co_return;
    }
    const PendingClaims sorted = SortPendingClaims(ledger, pending->Transactions());
    const std::vector<Claim>& claimable = sorted.claimable;
    const std::vector<Ref<IBillingTransaction>>& withdrawn = sorted.withdrawn;
    // Unclaimed entries that no pending transaction names are kept: they may be of a purchase that runs, or that
    // waits for approval, whose payment is still to come. The withdrawn entries are saved with the claims, and their
    // transactions then finished.
    const auto confirm = [playerData, purchasing, claimable, transactions = pending->Transactions(), withdrawn,
                          holds = HoldAll(playerData, claimable)](const std::vector<bool>& granted) {
        ConfirmTransactions(playerData, purchasing, claimable, granted, transactions, withdrawn);
    };
    // A purchase that the store refused after the game had stopped listening is told of as any other failure. The
    // store says why only to the purchase that ran, so the player reads the plain failure.
    for (const Ref<IStoreListingDefinition>& listing : sorted.refused) {
        RaiseFailed(listing, BillingErrorCode::Unknown);
    }
    _onProcessedPendingTransactions.Raise(New<OnStoreListingsPurchasedEventData>(sorted.listings, confirm));
}

Task<> StoreListingPurchaseController::RestorePurchasesIfAnyAsync(bool force, CancellationToken token) {
    const auto [purchasing, playerData, ledgerAtStart] = RunningPurchaseServices();
    if (!ledgerAtStart) {
        co_return;
    }
    const Ref<IRestorePurchasesBillingResult> restored = co_await purchasing->RestorePurchasesAsync(force, token);
    const Ref<IPlayerLedgerData> ledger = LedgerOf(playerData);
    if (!IsAlive() || !ledger) {
        co_return;
    }
    if (restored->Error()) {
        _onRestorePurchasesFailed.Raise(New<PurchaseErrorEventData>(restored->Error()));
        co_return;
    }
    std::vector<Claim> claimable;
    std::vector<Ref<IBillingTransaction>> restoredTransactions;
    std::vector<Ref<IStoreListingDefinition>> listings;
    for (const Claim& claim : MatchUnclaimed(ledger, restored->Transactions())) {
        Ref<IStoreListingDefinition> listing;
        if (StoreListingUtility::TryGetStoreListingForTransactionData(claim.entry, listing)) {
            claimable.push_back(claim);
            restoredTransactions.push_back(claim.transaction);
            listings.push_back(listing);
        }
    }
    // Claimed on confirmation, so that a further restore does not grant them again.
    const auto confirm = [playerData, purchasing, claimable, restoredTransactions,
                          holds = HoldAll(playerData, claimable)](const std::vector<bool>& granted) {
        ConfirmTransactions(playerData, purchasing, claimable, granted, restoredTransactions);
    };
    _onRestoredPurchases.Raise(New<OnStoreListingsPurchasedEventData>(listings, confirm));
}

} // namespace Quill::FW2
