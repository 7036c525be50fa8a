/*
 * The asynchronous calls await a BillingServicesAsync task and, where the store answers with
 * records, have the bridge turn them into the game's. What is thrown on the way, by the store, a
 * cancellation or the bridge, is caught here and becomes an error result, an empty list for the
 * pending query, or nothing for a finish. A purchase or a pending pass also returns a finish
 * action, which sends the store's own records back through FinishStoreTransactions. The class adds
 * no fields, and its two yes-or-no questions go straight to the store's port.
 */
#include "FW2/Purchasing/Store/EssentialKitBillingProcessor.h"

#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "FW2/Billing/Product.h"
#include "FW2/Billing/SubscriptionProduct.h"
#include "FW2/Purchasing/Store/BillingServicesAsync.h"
#include "FW2/Purchasing/Store/EssentialKitTypeBridgeExtensions.h"

#include <utility>

namespace Quill::FW2 {

namespace Bridge = EssentialKitTypeBridgeExtensions;
using Constants::BillingErrorCode;

QUILL_REGISTER(BillingProcessor, BaseBehaviour);
QUILL_REGISTER(EssentialKitBillingProcessor, BillingProcessor);

namespace {

/// The game's code for a failure of the store or of reading its answer.
Ref<IBillingError> ErrorOf(const std::exception_ptr& failure) {
    // A stored exception can only be sorted by type once it is thrown again. The pointer must not
    // be null; callers fill it in a handler before they come here.
    try {
        std::rethrow_exception(failure);
    } catch (const BillingServicesErrorException& error) {
        const int code = error.Error().code;
        // The range is tested first because ToBillingErrorCode throws outside 0 to 12, and callers
        // build their error result outside their try, so that throw would reach the game. A store
        // code of -1 thus gives Unknown.
        const bool isKnown = code >= 0 && code <= static_cast<int>(BillingErrorCode::FeatureNotAvailable);
        return New<BillingError>(isKnown ? Bridge::ToBillingErrorCode(code) : BillingErrorCode::Unknown);
    } catch (const CanceledError&) {
        return New<BillingError>(BillingErrorCode::UserCancelled);
    } catch (...) {
        Log::Exception(std::current_exception());
        return New<BillingError>(BillingErrorCode::Unknown);
    }
}

template <class Result>
Ref<Result> FailedWith(const std::exception_ptr& failure) {
    return New<Result>(ErrorOf(failure));
}

// Keeps the store's order, one record for each transaction. A single unreadable one throws and the
// whole list is lost: with three transactions and a bad second, the caller gets none.
std::vector<Ref<IBillingTransaction>> ConvertTransactions(const std::vector<StoreBillingTransaction>& transactions) {
    std::vector<Ref<IBillingTransaction>> converted;
    for (const StoreBillingTransaction& transaction : transactions) {
        converted.push_back(Bridge::ToPurchasingBillingTransaction(transaction));
    }
    return converted;
}

/// Finishes at the store what the bridge made, and drops what the store refuses or what was cancelled. It uses
/// nothing of the processor, since a finish action may run after its scene has gone.
/// Logs a failure other than the store's own errors and a cancellation, which the caller meets with nothing.
void LogUnexpected(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const BillingServicesErrorException&) {
    } catch (const CanceledError&) {
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

// Both parameters are taken by value because the finish actions drop the returned task, and the
// coroutine must own what it still needs after its first wait. With no one left to catch a
// failure, it ends normally whatever happens.
Task<> FinishStoreTransactions(std::vector<Ref<IBillingTransaction>> transactions, CancellationToken token) {
    std::vector<StoreBillingTransaction> sources;
    for (const Ref<IBillingTransaction>& transaction : transactions) {
        // Only a transaction made by the bridge carries a store record to finish; one of another
        // class is passed over.
        if (const Ref<EssentialKitTransaction> made = transaction.As<EssentialKitTransaction>()) {
            sources.push_back(made->SourceTransaction());
        }
    }
    try {
        co_await BillingServicesAsync::FinishTransactionsAsync(std::move(sources), token);
    } catch (...) {
        LogUnexpected(std::current_exception());
    }
}

/// Delivers the store's reports to the caller in a later task phase, as the game's records.
StoreTransactionReporter AdaptReporter(const PurchaseProgressReporter& progress) {
    // An empty reporter stays empty, so that the posted task never calls a function that is not
    // there.
    if (!progress) {
        return {};
    }
    return [progress](const StoreBillingTransaction& transaction) {
        // The transaction is copied into the task, since the reference need not outlive this call.
        // The conversion runs inside the task as well, so a bad record cannot throw into the
        // store's notice.
        Global<Scheduler>().Post([progress, transaction] {
            Ref<IBillingTransaction> converted;
            try {
                converted = Bridge::ToPurchasingBillingTransaction(transaction);
            } catch (const OutOfRangeError&) {
                // The purchase itself ends with the same failure; a report that cannot be read is dropped.
                Log::Exception(std::current_exception());
                return;
            }
            progress(New<PurchaseProductProgress>(converted));
        });
    };
}

} // namespace

bool EssentialKitBillingProcessor::CanMakePayments() {
    return GetPort<IStoreBilling>().CanMakePayments();
}

// Asks by the internal id, which the bridge fills from the store record's `id`, not its
// `platformId`. The product must not be null.
bool EssentialKitBillingProcessor::IsProductPurchased(const Ref<IBillingProduct>& product) {
    return GetPort<IStoreBilling>().IsProductPurchased(product->InternalId());
}

Task<Ref<IFetchProductsBillingResult>> EssentialKitBillingProcessor::FetchProductsAsync(bool /*force*/,
                                                                                        CancellationToken token) {
    std::exception_ptr failure;
    try {
        const StoreBillingInitializeResult store = co_await BillingServicesAsync::InitProductsAsync(token);
        const Ref<FetchProductsResult> result = New<FetchProductsResult>();
        // One unreadable product fails the whole fetch: a product of type 3 among twenty throws in
        // the bridge, is logged, and the result holds Unknown and no catalog. Ids that the store
        // rejects are no failure and travel beside the products.
        result->SetProducts(Bridge::ToPurchasingBillingProductCatalog(store.products));
        result->SetInvalidProductIds(store.invalidProductIds);
        co_return result;
    } catch (...) {
        failure = std::current_exception();
    }
    co_return FailedWith<FetchProductsResult>(failure);
}

Task<Ref<IPurchaseProductBillingResult>>
EssentialKitBillingProcessor::PurchaseProductAsync(Ref<IBillingProduct> product, Ref<IBillingOffer> offer,
                                                   PurchaseProgressReporter progress, CancellationToken token) {
    // Asked before the purchase starts, so a refusal neither waits for the gate nor reports
    // progress.
    if (!CanMakePayments()) {
        co_return New<PurchaseProductResult>(New<BillingError>(BillingErrorCode::FeatureNotAvailable));
    }
    std::exception_ptr failure;
    try {
        // The task also ends normally for a revoked transaction, so a result without an error is
        // not yet a payment: the caller must read the transaction's state.
        const StoreBillingTransaction bought = co_await BillingServicesAsync::BuyProductAsync(
            product->InternalId(), offer ? offer->Id() : std::string(), AdaptReporter(progress), token);
        const Ref<IBillingTransaction> transaction = Bridge::ToPurchasingBillingTransaction(bought);
        // The action owns its transaction and token and does not capture the processor. It shares
        // the purchase's token, so cancelling that also reaches a later finish.
        co_return New<PurchaseProductResult>(transaction,
                                             [transaction, token] { FinishStoreTransactions({transaction}, token); });
    } catch (...) {
        failure = std::current_exception();
    }
    co_return FailedWith<PurchaseProductResult>(failure);
}

Task<Ref<IProcessPendingTransactionsBillingResult>>
EssentialKitBillingProcessor::ProcessPendingTransactionsAsync(CancellationToken token) {
    std::exception_ptr failure;
    try {
        const auto pending = co_await BillingServicesAsync::ProcessPendingTransactionsAsync(token);
        // The list may hold failed transactions after the purchased ones. The caller sorts them by
        // state, while the finish action covers them all.
        std::vector<Ref<IBillingTransaction>> transactions = ConvertTransactions(pending);
        co_return New<ProcessPendingTransactionsResult>(
            transactions, [transactions, token] { FinishStoreTransactions(transactions, token); });
    } catch (...) {
        failure = std::current_exception();
    }
    co_return FailedWith<ProcessPendingTransactionsResult>(failure);
}

// No coroutine itself: it hands on the task of FinishStoreTransactions, whose end does not tell
// whether the store accepted the finish.
Task<> EssentialKitBillingProcessor::FinishTransactionsAsync(std::vector<Ref<IBillingTransaction>> transactions,
                                                             CancellationToken token) {
    return FinishStoreTransactions(std::move(transactions), std::move(token));
}

Task<std::vector<Ref<IBillingTransaction>>>
EssentialKitBillingProcessor::GetPendingTransactionsAsync(CancellationToken token) {
    try {
        co_return ConvertTransactions(co_await BillingServicesAsync::GetPendingTransactionsAsync(token));
    } catch (...) {
        // A cancellation, a store failure and an unreadable record all end in the empty list
        // below, which looks the same as having nothing pending.
        LogUnexpected(std::current_exception());
    }
    co_return std::vector<Ref<IBillingTransaction>>();
}

Task<Ref<IRestorePurchasesBillingResult>> EssentialKitBillingProcessor::RestorePurchasesAsync(bool force,
                                                                                              CancellationToken token) {
    std::exception_ptr failure;
    try {
        const StoreBillingRestoreResult restored = co_await BillingServicesAsync::RestorePurchasesAsync(force, token);
        // A restore that finds nothing is a success with an empty list, not an error.
        co_return New<RestorePurchasesResult>(ConvertTransactions(restored.transactions));
    } catch (...) {
        failure = std::current_exception();
    }
    co_return FailedWith<RestorePurchasesResult>(failure);
}

} // namespace Quill::FW2
