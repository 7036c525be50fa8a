/*
 * Guards the calls of a billing processor and keeps the last catalog that one of its fetches
 * brought. A fetch, purchase, restore or processing of pending transactions first asks
 * `StoreCallError`; an error from there becomes the result, and otherwise the processor's answer
 * is handed back. `_catalog` is the shared state: fetches fill it through `Hold`, and purchases
 * and restores are refused until it is there. So a fetch that brings products has to come before
 * either of them.
 */
#include "FW2/Purchasing/PurchasingService.h"

#include "FW2/Billing/ProductCatalog.h"
#include "Trellis/GameSkeleton/Networking/ReachabilityVerifier.h"

#include <utility>

namespace Quill::FW2 {

using Constants::BillingErrorCode;

QUILL_REGISTER(PurchasingService, GameService<PurchasingService, PurchasingController>);

void PurchasingService::Describe(TypeBuilder<PurchasingService>& type) {
    // `_awaitProductsOnInit` stays false and the processor empty unless they are set through these
    // fields.
    type.Field<&PurchasingService::_awaitProductsOnInit>("awaitProductsOnInit")
        .Field<&PurchasingService::_billingProcessor>("billingProcessor")
        .Tagged<&PurchasingService::InitializeService>("InitializeService", InitializeMethodAttribute);
}

// With `_awaitProductsOnInit` off, the service counts as initialized without waiting for a
// catalog, so `IsStoreInitialized` may still be false then.
Task<> PurchasingService::InitializeService() {
    const Task<Ref<IFetchProductsBillingResult>> fetch = FetchProductsAsync(false);
    if (_awaitProductsOnInit) {
        // A failed fetch must not keep the service from initializing; a later fetch can still
        // bring the catalog.
        co_await fetch.IgnoringErrors();
        // The service may have ended during the wait, and must then not be marked as initialized.
        if (!IsAlive()) {
            co_return;
        }
    }
    SetInitialized();
}

bool PurchasingService::IsNetworkReachable() const {
    Handle<ReachabilityVerifier> reachability;
    return !ReachabilityVerifier::TryGetRegisteredInstance(reachability) || reachability->IsOnline();
}

bool PurchasingService::CanMakePayments() const {
    return Processor() && Processor()->CanMakePayments();
}

bool PurchasingService::IsProductPurchased(const Ref<IBillingProduct>& product) const {
    return Processor() && Processor()->IsProductPurchased(product);
}

// Null means that the call may go ahead. Callers use `Processor()` right after without testing it,
// relying on the second check here.
Ref<IBillingError> PurchasingService::StoreCallError(bool needsCatalog) const {
    if (!IsNetworkReachable()) {
        return New<BillingError>(BillingErrorCode::NetworkError);
    }
    if (!Processor()) {
        return New<BillingError>(BillingErrorCode::FeatureNotAvailable);
    }
    if (needsCatalog && !_catalog) {
        return New<BillingError>(BillingErrorCode::StoreNotInitialized);
    }
    return nullptr;
}

// A result without products leaves the former catalog in place, so a failed refresh does not make
// the store uninitialized again.
void PurchasingService::Hold(const Ref<IFetchProductsBillingResult>& result) {
    if (result && result->Products()) {
        _catalog = result->Products();
    }
}

Task<Ref<IFetchProductsBillingResult>> PurchasingService::FetchProductsAsync(bool force, CancellationToken token) {
    // Has to stay ahead of `StoreCallError`, which would refuse the held catalog when offline.
    if (!force && _catalog) {
        const Ref<FetchProductsResult> held = New<FetchProductsResult>();
        held->SetProducts(_catalog);
        co_return held;
    }
    if (const Ref<IBillingError> error = StoreCallError(false)) {
        co_return New<FetchProductsResult>(error);
    }
    const Ref<IFetchProductsBillingResult> result = co_await Processor()->FetchProductsAsync(force, token);
    Hold(result);
    co_return result;
}

Task<Ref<IFetchProductBillingResult>> PurchasingService::FetchProductAsync(std::string productId,
                                                                           CancellationToken token) {
    // Comes before any look at the catalog, so offline this gives `NetworkError` even for a
    // product of the held one.
    if (const Ref<IBillingError> error = StoreCallError(false)) {
        co_return New<FetchProductResult>(error);
    }
    // Forces only when nothing is held; otherwise the held catalog answers without the processor.
    const Ref<IFetchProductsBillingResult> fetched = co_await FetchProductsAsync(!_catalog, token);
    // If a first fetch brings both products and an error, this call fails, yet the next one finds
    // the catalog held and answers from it.
    if (fetched->Error()) {
        co_return New<FetchProductResult>(fetched->Error());
    }
    Ref<IBillingProduct> product;
    if (!fetched->Products() || !fetched->Products()->TryGetProduct(productId, product)) {
        co_return New<FetchProductResult>(New<BillingError>(BillingErrorCode::ProductNotAvailable));
    }
    const Ref<FetchProductResult> found = New<FetchProductResult>();
    found->SetProduct(product);
    co_return found;
}

Task<Ref<IPurchaseProductBillingResult>> PurchasingService::PurchaseProductAsync(Ref<IBillingProduct> product,
                                                                                 Ref<IBillingOffer> offer,
                                                                                 PurchaseProgressReporter progress,
                                                                                 CancellationToken token) {
    // Does not fetch by itself: without a catalog the purchase ends with `StoreNotInitialized`.
    if (const Ref<IBillingError> error = StoreCallError(true)) {
        co_return New<PurchaseProductResult>(error);
    }
    co_return co_await Processor()->PurchaseProductAsync(product, offer, progress, token);
}

Task<Ref<IRestorePurchasesBillingResult>> PurchasingService::RestorePurchasesAsync(bool force,
                                                                                   CancellationToken token) {
    if (const Ref<IBillingError> error = StoreCallError(true)) {
        co_return New<RestorePurchasesResult>(error);
    }
    co_return co_await Processor()->RestorePurchasesAsync(force, token);
}

Task<Ref<IProcessPendingTransactionsBillingResult>>
PurchasingService::ProcessPendingTransactionsAsync(CancellationToken token) {
    if (const Ref<IBillingError> error = StoreCallError(false)) {
        co_return New<ProcessPendingTransactionsResult>(error);
    }
    co_return co_await Processor()->ProcessPendingTransactionsAsync(token);
}

Task<> PurchasingService::FinishTransactionsAsync(std::vector<Ref<IBillingTransaction>> transactions,
                                                  CancellationToken token) {
    // Without a processor this completes with nothing finished, and the caller is not told. The
    // network is not tested here.
    if (Processor()) {
        co_await Processor()->FinishTransactionsAsync(std::move(transactions), token);
    }
}

Task<std::optional<std::vector<Ref<IBillingTransaction>>>>
PurchasingService::GetPendingTransactionsAsync(CancellationToken token) {
    if (!Processor()) {
        // Tells the caller that there was no processor to ask, which an empty list would not.
        co_return std::nullopt;
    }
    co_return co_await Processor()->GetPendingTransactionsAsync(token);
}

} // namespace Quill::FW2
