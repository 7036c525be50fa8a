#pragma once

#include "Engine/Async/Cancellation.h"
#include "FW2/Core/Rules/Progression/RequirementEvaluator.h"
#include "FW2/Core/Rules/Shop/StoreListingUtility.h"
#include "FW2/Purchasing/PurchaseEvents.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

class PlayerDataController;
class PurchasingController;

/// Sells store listings for real money. A purchase's ledger entry is on disk before the store is asked; its goods are
/// granted by whoever hears `_onPurchased`, who then confirms, and only a confirmed save of the claim lets the store's
/// transaction be finished. So a purchase that was paid and not yet saved as granted stays at the store, and the next
/// processing of pending purchases grants it again, once.
///
/// The confirmations outlive the operation and the controller: they hold what they need, never the controller.
class StoreListingPurchaseController final : public BaseBehaviour {
public:
    /// Finds every price available.
    using AnyRequirementEvaluator = LenientRequirementEvaluator;

    static void Describe(TypeBuilder<StoreListingPurchaseController>& type);

    /// Shared by every controller that is given none.
    static Ref<RequirementEvaluator> DefaultRequirementEvaluator();
    Ref<RequirementEvaluator> PriceEvaluator();

    /// Fetch errors only leave the products empty.
    static Task<StoreListingUtility::GetBillingProductResult>
    GetBillingProductAsync(Ref<RequirementEvaluator> requirementEvaluator,
                           Ref<IStoreListingDefinition> storeListingDefinition, CancellationToken token);

    Task<Ref<IOnStoreListingFetchedEventData>>
    FetchStoreListingProductAsync(Ref<IStoreListingDefinition> storeListingDefinition, CancellationToken token = {});
    /// Ends in exactly one of purchased, failed and, after a deferred report, one of those two.
    Task<> PurchaseStoreListingProductAsync(Ref<IStoreListingDefinition> storeListingDefinition,
                                            CancellationToken token = {});
    /// Grants what was paid and not yet granted.
    Task<> ProcessPendingTransactionsIfAnyAsync(CancellationToken token = {});
    Task<> RestorePurchasesIfAnyAsync(bool force, CancellationToken token = {});

    void InvokeFetchStoreListingProductAsync(const Ref<IStoreListingDefinition>& storeListingDefinition) {
        FetchStoreListingProductAsync(storeListingDefinition);
    }
    void InvokePurchaseStoreListingProductAsync(const Ref<IStoreListingDefinition>& storeListingDefinition) {
        PurchaseStoreListingProductAsync(storeListingDefinition);
    }
    void InvokeProcessPendingTransactionsIfAnyAsync() { ProcessPendingTransactionsIfAnyAsync(); }
    void InvokeRestorePurchasesIfAnyAsync(bool force) { RestorePurchasesIfAnyAsync(force); }

    Observable<Ref<IOnStoreListingFetchedEventData>> OnStoreListingFetchedAsObservable() const { return _onFetched; }
    Observable<Ref<IOnStoreListingPurchasedEventData>> OnStoreListingPurchasedAsObservable() const {
        return _onPurchased;
    }
    Observable<Ref<IOnStoreListingPurchaseDeferredEventData>> OnStoreListingPurchaseDeferredAsObservable() const {
        return _onPurchaseDeferred;
    }
    Observable<Ref<IOnStoreListingPurchaseFailedEventData>> OnStoreListingPurchaseFailedAsObservable() const {
        return _onPurchaseFailed;
    }
    Observable<Ref<IOnStoreListingsPurchasedEventData>> OnProcessedPendingTransactionsAsObservable() const {
        return _onProcessedPendingTransactions;
    }
    Observable<Ref<IPurchaseErrorEventData>> OnProcessPendingTransactionsFailedAsObservable() const {
        return _onProcessPendingTransactionsFailed;
    }
    Observable<Ref<IOnStoreListingsPurchasedEventData>> OnRestoredPurchasesAsObservable() const {
        return _onRestoredPurchases;
    }
    Observable<Ref<IPurchaseErrorEventData>> OnRestorePurchasesFailedAsObservable() const {
        return _onRestorePurchasesFailed;
    }

private:
    // The steps of a purchase. Each that answers false has told of the failure.
    bool TryFindStore(const Ref<IStoreListingDefinition>& listing,
                      const StoreListingUtility::GetBillingProductResult& products,
                      Ref<PurchasingController>& purchasing);
    bool TryPrepareLedgerEntry(const Ref<IStoreListingDefinition>& listing, Ref<PlayerDataController>& playerData,
                               Ref<IPlayerTransactionData>& transactionData);
    /// False, with the entry taken back, when the save failed; false as well when the controller has gone.
    Task<bool> SaveLedgerEntryAsync(Ref<IStoreListingDefinition> listing, Ref<PlayerDataController> playerData,
                                    Ref<IPlayerTransactionData> transactionData);
    /// Also names the payment that the entry's `hold` waits for.
    PurchaseProgressReporter DeferredReporter(const Ref<IStoreListingDefinition>& listing, const Ref<Object>& hold);
    /// Raises purchased with the confirmation, which keeps the entry's `hold`, or takes the entry back and raises
    /// failed.
    Task<> ConcludePurchaseAsync(Ref<IStoreListingDefinition> listing, Ref<PlayerDataController> playerData,
                                 Ref<IPlayerTransactionData> transactionData,
                                 Ref<IPurchaseProductBillingResult> purchase, Ref<Object> hold);
    void RaiseFailed(const Ref<IStoreListingDefinition>& listing, Constants::BillingErrorCode code);
    void RaiseFailed(const Ref<IStoreListingDefinition>& listing, const Ref<IBillingError>& error);

    Ref<RequirementEvaluator> _priceEvaluator;
    Event<Ref<IOnStoreListingFetchedEventData>> _onFetched;
    Event<Ref<IOnStoreListingPurchasedEventData>> _onPurchased;
    Event<Ref<IOnStoreListingPurchaseDeferredEventData>> _onPurchaseDeferred;
    Event<Ref<IOnStoreListingPurchaseFailedEventData>> _onPurchaseFailed;
    Event<Ref<IOnStoreListingsPurchasedEventData>> _onProcessedPendingTransactions;
    Event<Ref<IPurchaseErrorEventData>> _onProcessPendingTransactionsFailed;
    Event<Ref<IOnStoreListingsPurchasedEventData>> _onRestoredPurchases;
    Event<Ref<IPurchaseErrorEventData>> _onRestorePurchasesFailed;
};

} // namespace Quill::FW2
