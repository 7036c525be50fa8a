#pragma once

#include "FW2/Purchasing/BillingProcessor.h"

namespace Quill::FW2 {

/// Sells through the platform's store. Nothing fails out of it: a failure of the store becomes a result with the
/// game's code for it, and a failure of its own is logged and becomes `Unknown`.
///
/// The finish actions of its results do not wait for the finish, which queues behind a purchase that runs.
class EssentialKitBillingProcessor final : public BillingProcessor {
public:
    bool CanMakePayments() override;
    /// Starts the store again each time, forced or not.
    Task<Ref<IFetchProductsBillingResult>> FetchProductsAsync(bool force, CancellationToken token) override;
    Task<Ref<IPurchaseProductBillingResult>> PurchaseProductAsync(Ref<IBillingProduct> product,
                                                                  Ref<IBillingOffer> offer,
                                                                  PurchaseProgressReporter progress,
                                                                  CancellationToken token) override;
    Task<Ref<IProcessPendingTransactionsBillingResult>>
    ProcessPendingTransactionsAsync(CancellationToken token) override;
    /// Finishes only the transactions that this processor made.
    Task<> FinishTransactionsAsync(std::vector<Ref<IBillingTransaction>> transactions,
                                   CancellationToken token) override;
    /// Empty when the store cannot say.
    Task<std::vector<Ref<IBillingTransaction>>> GetPendingTransactionsAsync(CancellationToken token) override;
    Task<Ref<IRestorePurchasesBillingResult>> RestorePurchasesAsync(bool force, CancellationToken token) override;
    bool IsProductPurchased(const Ref<IBillingProduct>& product) override;
};

} // namespace Quill::FW2
