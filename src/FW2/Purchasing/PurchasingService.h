#pragma once

#include "FW2/Purchasing/BillingProcessor.h"
#include "Trellis/GameSkeleton/Kernel/GameService.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::FW2 {

class PurchasingController;

/// The game's way to the store. It holds the catalog of the last fetch, and puts the game's rules before every call
/// of its processor: none without network, none without a processor, no purchase or restore before a catalog.
///
/// Its failures are results with an error: `NetworkError`, then `FeatureNotAvailable`, then `StoreNotInitialized`,
/// tested in that order. What the processor answers, errors included, is passed on as it is.
class PurchasingService final : public GameService<PurchasingService, PurchasingController> {
public:
    static void Describe(TypeBuilder<PurchasingService>& type);

    bool IsStoreInitialized() const { return static_cast<bool>(_catalog); }
    /// Without a reachability check, the network counts as reachable.
    bool IsNetworkReachable() const;
    bool CanMakePayments() const;
    bool IsProductPurchased(const Ref<IBillingProduct>& product) const;

    /// Unforced, it answers from the catalog it holds, offline too. A catalog that comes with an error is held all the
    /// same.
    Task<Ref<IFetchProductsBillingResult>> FetchProductsAsync(bool force, CancellationToken token = {});
    /// Fetches the catalog first when none is held.
    Task<Ref<IFetchProductBillingResult>> FetchProductAsync(std::string productId, CancellationToken token = {});
    Task<Ref<IPurchaseProductBillingResult>> PurchaseProductAsync(Ref<IBillingProduct> product,
                                                                  Ref<IBillingOffer> offer,
                                                                  PurchaseProgressReporter progress,
                                                                  CancellationToken token = {});
    /// Needs no catalog.
    Task<Ref<IProcessPendingTransactionsBillingResult>> ProcessPendingTransactionsAsync(CancellationToken token = {});
    Task<Ref<IRestorePurchasesBillingResult>> RestorePurchasesAsync(bool force, CancellationToken token = {});
    Task<> FinishTransactionsAsync(std::vector<Ref<IBillingTransaction>> transactions, CancellationToken token = {});
    /// Absent without a processor.
    Task<std::optional<std::vector<Ref<IBillingTransaction>>>>
    GetPendingTransactionsAsync(CancellationToken token = {});

private:
    Task<> InitializeService();
    Handle<IBillingProcessor> Processor() const { return _billingProcessor; }
    /// The error that stops a call to the store, or none.
    Ref<IBillingError> StoreCallError(bool needsCatalog) const;
    void Hold(const Ref<IFetchProductsBillingResult>& result);

    bool _awaitProductsOnInit = false;
    Handle<IBillingProcessor> _billingProcessor;
    Ref<IBillingProductCatalog> _catalog;
};

/// What a feature holds of `PurchasingService`, which describes each operation.
class PurchasingController final : public GameServiceController<PurchasingController, PurchasingService> {
public:
    using GameServiceController::GameServiceController;

    bool IsStoreInitialized() const { return GetGameService()->IsStoreInitialized(); }
    bool IsNetworkReachable() const { return GetGameService()->IsNetworkReachable(); }
    bool CanMakePayments() const { return GetGameService()->CanMakePayments(); }
    bool IsProductPurchased(const Ref<IBillingProduct>& product) const {
        return GetGameService()->IsProductPurchased(product);
    }
    Task<Ref<IFetchProductsBillingResult>> FetchProductsAsync(bool force, const CancellationToken& token = {}) const {
        return GetGameService()->FetchProductsAsync(force, token);
    }
    Task<Ref<IFetchProductBillingResult>> FetchProductAsync(const std::string& productId,
                                                            const CancellationToken& token = {}) const {
        return GetGameService()->FetchProductAsync(productId, token);
    }
    Task<Ref<IPurchaseProductBillingResult>> PurchaseProductAsync(const Ref<IBillingProduct>& product,
                                                                  const Ref<IBillingOffer>& offer,
                                                                  const PurchaseProgressReporter& progress,
                                                                  const CancellationToken& token = {}) const {
        return GetGameService()->PurchaseProductAsync(product, offer, progress, token);
    }
    Task<Ref<IProcessPendingTransactionsBillingResult>>
    ProcessPendingTransactionsAsync(const CancellationToken& token = {}) const {
        return GetGameService()->ProcessPendingTransactionsAsync(token);
    }
    Task<Ref<IRestorePurchasesBillingResult>> RestorePurchasesAsync(bool force,
                                                                    const CancellationToken& token = {}) const {
        return GetGameService()->RestorePurchasesAsync(force, token);
    }
    Task<> FinishTransactionsAsync(const std::vector<Ref<IBillingTransaction>>& transactions,
                                   const CancellationToken& token = {}) const {
        return GetGameService()->FinishTransactionsAsync(transactions, token);
    }
    Task<std::optional<std::vector<Ref<IBillingTransaction>>>>
    GetPendingTransactionsAsync(const CancellationToken& token = {}) const {
        return GetGameService()->GetPendingTransactionsAsync(token);
    }
};

} // namespace Quill::FW2
