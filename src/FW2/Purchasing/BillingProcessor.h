#pragma once

#include "Engine/Async/Cancellation.h"
#include "FW2/Purchasing/BillingResults.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <vector>

namespace Quill::FW2 {

/// Talks to one platform's store for `PurchasingService`. Store failures come back as results with an error, never
/// as exceptions, and a fetch's catalog holds every product of the game that the store knows.
class BillingProcessor : public BaseBehaviour {
public:
    virtual bool CanMakePayments() = 0;
    virtual Task<Ref<IFetchProductsBillingResult>> FetchProductsAsync(bool force, CancellationToken token) = 0;
    /// `progress` hears every change of the purchase's transaction; a `Deferred` one waits for approval.
    virtual Task<Ref<IPurchaseProductBillingResult>> PurchaseProductAsync(Ref<IBillingProduct> product,
                                                                          Ref<IBillingOffer> offer,
                                                                          PurchaseProgressReporter progress,
                                                                          CancellationToken token) = 0;
    virtual Task<Ref<IProcessPendingTransactionsBillingResult>>
    ProcessPendingTransactionsAsync(CancellationToken token) = 0;
    virtual Task<> FinishTransactionsAsync(std::vector<Ref<IBillingTransaction>> transactions,
                                           CancellationToken token) = 0;
    virtual Task<std::vector<Ref<IBillingTransaction>>> GetPendingTransactionsAsync(CancellationToken token) = 0;
    virtual Task<Ref<IRestorePurchasesBillingResult>> RestorePurchasesAsync(bool force, CancellationToken token) = 0;
    virtual bool IsProductPurchased(const Ref<IBillingProduct>& product) = 0;
};

using IBillingProcessor = BillingProcessor;

} // namespace Quill::FW2
