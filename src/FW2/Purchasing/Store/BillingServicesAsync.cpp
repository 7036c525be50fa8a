#include "FW2/Purchasing/Store/BillingServicesAsync.h"

#include "Engine/Async/AsyncGate.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Guid.h"
#include "Engine/Core/Strings/Strings.h"
#include "FW2/Utils/AsyncWrapper.h"

#include <algorithm>
#include <utility>

namespace Quill::FW2 {

BillingServicesErrorException BillingServicesErrorException::ToException(const StoreBillingError& error) {
    return {"(" + std::to_string(error.code) + "): " + error.description, error};
}

namespace {

/// The gates, which live as long as the application.
struct BillingServicesGates {
    AsyncGate _initializeGate;
    AsyncGate _transactionGate;
    AsyncGate _restoreGate;
};

enum class Gate { Initialize, Transaction, Restore };

AsyncGate& GateOf(Gate gate) {
    BillingServicesGates& gates = Global<BillingServicesGates>();
    switch (gate) {
    case Gate::Initialize:
        return gates._initializeGate;
    case Gate::Restore:
        return gates._restoreGate;
    default:
        return gates._transactionGate;
    }
}

/// One call: the notice handler it subscribed, and the gate that it holds until it is over.
class BillingServicesCall final : public Object {
public:
    explicit BillingServicesCall(AsyncGate& gate) : _gate(&gate) {}

    /// Runs once, whether the call ends by the store's answer, its cancellation or a failure to start.
    void Dispose() {
        if (_isDisposed) {
            return;
        }
        _isDisposed = true;
        _handlers.Clear();
        _gate->Release();
    }

    Subscriptions& Handlers() { return _handlers; }
    std::string& TransactionTag() { return _transactionTag; }
    std::string& TransactionId() { return _transactionId; }

private:
    AsyncGate* _gate;
    bool _isDisposed = false;
    Subscriptions _handlers;
    std::string _transactionTag;
    std::string _transactionId;
};

/// The store's documented code of a failure of the system under it.
constexpr int StoreSystemErrorCode = 2;

std::exception_ptr StoreFailure(const StoreBillingError& error) {
    return std::make_exception_ptr(BillingServicesErrorException::ToException(error));
}

/// Waits for the gate, then runs `start` with the call that holds it.
template <class T, class Start>
Task<T> GatedCall(Gate gate, Start start, CancellationToken token) {
    co_await GateOf(gate).Enter(AsyncGate::NoTimeout, token);
    const Ref<BillingServicesCall> call = New<BillingServicesCall>(GateOf(gate));
    BillingServicesCall* const self = call.Get();
    co_return co_await AsyncWrapper::Wrap<T>(
        [self, start](const CompletionSource<T>& source, const AsyncWrapper::SetDispose& setDispose) {
            setDispose([self] { self->Dispose(); });
            try {
                start(self, source);
            } catch (const IOError& error) {
                // A store that keeps its records on the device throws where it cannot read them now, as it may from
                // any call after a start that could not: that is the store's own failure to answer, which the caller
                // meets as any other, and the next call asks again.
                self->Dispose();
                source.TrySetError(StoreFailure({.code = StoreSystemErrorCode, .description = error.what()}));
            }
        },
        token);
}

std::vector<StoreBillingTransaction> Purchased(const std::vector<StoreBillingTransaction>& transactions) {
    std::vector<StoreBillingTransaction> purchased;
    std::ranges::copy_if(transactions, std::back_inserter(purchased), [](const StoreBillingTransaction& transaction) {
        return transaction.state == StoreTransactionPurchased;
    });
    return purchased;
}

/// Whether a notice's transaction is the purchase's: of its product, and its own by tag or by the id that the first
/// match latched. Before any id is latched, the first of the product is taken whatever its tag.
bool IsOfPurchase(BillingServicesCall& call, const std::string& productId, const StoreBillingTransaction& candidate) {
    if (!candidate.product || candidate.product->id != productId) {
        return false;
    }
    return IsBlank(candidate.tag) || candidate.tag == call.TransactionTag() || call.TransactionId().empty() ||
           candidate.id == call.TransactionId();
}

/// Settles the purchase by the state of its transaction; false while it goes on.
void SettlePurchase(BillingServicesCall& call, const CompletionSource<StoreBillingTransaction>& source,
                    const StoreBillingTransaction& transaction) {
    switch (transaction.state) {
    case StoreTransactionPurchasing:
    case StoreTransactionDeferred:
        return;
    case StoreTransactionPurchased:
    case StoreTransactionRevoked:
        call.Dispose();
        source.TrySetResult(transaction);
        return;
    case StoreTransactionFailed:
        call.Dispose();
        // A failed transaction without the store's error is still a failure, of no known cause.
        source.TrySetError(transaction.error ? StoreFailure(*transaction.error)
                                             : std::make_exception_ptr(InvalidOperationError("Transaction failed.")));
        return;
    case StoreTransactionUnknown:
        call.Dispose();
        source.TrySetError(std::make_exception_ptr(InvalidOperationError("Encountered unknown transaction state.")));
        return;
    default:
        call.Dispose();
        source.TrySetError(std::make_exception_ptr(OutOfRangeError("")));
        return;
    }
}

/// Settles the call once the store answers: with its result, or with its error as a failure.
template <class Result>
auto SettleOnAnswer(BillingServicesCall* self, const CompletionSource<Result>& source) {
    return [self, source](const Result& result, const std::optional<StoreBillingError>& error) {
        self->Dispose();
        if (error) {
            source.TrySetError(StoreFailure(*error));
        } else {
            source.TrySetResult(result);
        }
    };
}

} // namespace

Task<StoreBillingInitializeResult> BillingServicesAsync::InitProductsAsync(CancellationToken token) {
    using Result = StoreBillingInitializeResult;
    const auto start = [](BillingServicesCall* self, const CompletionSource<Result>& source) {
        IStoreBilling& store = GetPort<IStoreBilling>();
        self->Handlers() += store.OnInitializeStoreComplete().Subscribe(self, SettleOnAnswer(self, source));
        store.InitializeStore();
    };
    return GatedCall<Result>(Gate::Initialize, start, token);
}

Task<StoreBillingRestoreResult> BillingServicesAsync::RestorePurchasesAsync(bool forceRefresh,
                                                                            CancellationToken token) {
    using Result = StoreBillingRestoreResult;
    const auto start = [forceRefresh](BillingServicesCall* self, const CompletionSource<Result>& source) {
        IStoreBilling& store = GetPort<IStoreBilling>();
        self->Handlers() += store.OnRestorePurchasesComplete().Subscribe(self, SettleOnAnswer(self, source));
        store.RestorePurchases(forceRefresh);
    };
    return GatedCall<Result>(Gate::Restore, start, token);
}

Task<bool> BillingServicesAsync::FinishTransactionsAsync(std::vector<StoreBillingTransaction> transactions,
                                                         CancellationToken token) {
    const auto start = [transactions](BillingServicesCall* self, const CompletionSource<bool>& source) {
        GetPort<IStoreBilling>().FinishTransactions(transactions);
        self->Dispose();
        source.TrySetResult(true);
    };
    return GatedCall<bool>(Gate::Transaction, start, token);
}

Task<std::vector<StoreBillingTransaction>> BillingServicesAsync::GetPendingTransactionsAsync(CancellationToken token) {
    using Result = std::vector<StoreBillingTransaction>;
    const auto start = [](BillingServicesCall* self, const CompletionSource<Result>& source) {
        Result pending = Purchased(GetPort<IStoreBilling>().GetTransactions());
        self->Dispose();
        source.TrySetResult(std::move(pending));
    };
    return GatedCall<Result>(Gate::Transaction, start, token);
}

Task<std::vector<StoreBillingTransaction>>
BillingServicesAsync::ProcessPendingTransactionsAsync(CancellationToken token) {
    using Result = std::vector<StoreBillingTransaction>;
    const Result pending = co_await GetPendingTransactionsAsync(token);
    const auto start = [pending, token](BillingServicesCall* self, const CompletionSource<Result>& source) {
        if (token.IsCanceled()) {
            source.TrySetCanceled();
            self->Dispose();
            return;
        }
        // What another call finished or the store took back meanwhile is no longer pending.
        const std::vector<StoreBillingTransaction> held = GetPort<IStoreBilling>().GetTransactions();
        const Result current = Purchased(held);
        Result stillPending;
        std::ranges::copy_if(pending, std::back_inserter(stillPending), [&](const StoreBillingTransaction& old) {
            return std::ranges::find(current, old.id, &StoreBillingTransaction::id) != current.end();
        });
        // A refusal that no running purchase heard, such as that of one that waited for approval while the game was
        // away, comes with them: the game takes back its entry and finishes it, or the store holds it for good.
        std::ranges::copy_if(held, std::back_inserter(stillPending), [](const StoreBillingTransaction& transaction) {
            return transaction.state == StoreTransactionFailed;
        });
        source.TrySetResult(std::move(stillPending));
        self->Dispose();
    };
    co_return co_await GatedCall<Result>(Gate::Transaction, start, token);
}

Task<StoreBillingTransaction> BillingServicesAsync::BuyProductAsync(std::string productId, std::string offerId,
                                                                    StoreTransactionReporter progress,
                                                                    CancellationToken token) {
    using Result = StoreBillingTransaction;
    const auto start = [productId, offerId, progress](BillingServicesCall* self,
                                                      const CompletionSource<Result>& source) {
        self->TransactionTag() = NewGuid();
        self->TransactionId().clear();
        IStoreBilling& store = GetPort<IStoreBilling>();
        self->Handlers() += store.OnTransactionStateChange().Subscribe(
            self, [self, source, productId, progress](const std::vector<StoreBillingTransaction>& transactions) {
                const auto match = std::ranges::find_if(transactions, [&](const StoreBillingTransaction& candidate) {
                    return IsOfPurchase(*self, productId, candidate);
                });
                // A notice of other purchases only says nothing of this one, which may still be paid.
                if (match == transactions.end()) {
                    return;
                }
                if (self->TransactionId().empty()) {
                    self->TransactionId() = match->id;
                }
                progress.InvokeIfSet(*match);
                SettlePurchase(*self, source, *match);
            });
        StoreBillingPurchaseOptions options{.quantity = 1, .tag = self->TransactionTag()};
        if (!IsBlank(offerId)) {
            options.offerId = offerId;
        }
        store.BuyProduct(productId, options);
    };
    return GatedCall<Result>(Gate::Transaction, start, std::move(token));
}

} // namespace Quill::FW2
