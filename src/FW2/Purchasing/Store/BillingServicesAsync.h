#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Function.h"
#include "Engine/Net/IStoreBilling.h"
#include "FW2/Fwd.h"

#include <string>
#include <utility>
#include <vector>

namespace Quill::FW2 {

/// A failure that the store reported, with its own code.
class BillingServicesErrorException final : public Exception {
public:
    BillingServicesErrorException(const std::string& message, StoreBillingError error)
        : Exception(message), _error(std::move(error)) {}

    /// The message is "(code): the store's description".
    static BillingServicesErrorException ToException(const StoreBillingError& error);

    const StoreBillingError& Error() const { return _error; }

private:
    StoreBillingError _error;
};

using StoreTransactionReporter = Action<StoreBillingTransaction>;

/// Each exchange with the platform's store as one task: it waits for its gate, asks, and ends with the store's answer,
/// a failure (`BillingServicesErrorException` for the store's own), or the caller's cancellation. None times out.
///
/// Gates keep apart what would hear the same notices: one start of the store at a time, one restore, and one of the
/// purchases, finishes and pending queries. A deferred purchase holds its gate until the store settles it.
namespace BillingServicesAsync {

Task<StoreBillingInitializeResult> InitProductsAsync(CancellationToken token = {});
/// Always true.
Task<bool> FinishTransactionsAsync(std::vector<StoreBillingTransaction> transactions, CancellationToken token = {});
/// The store's purchased transactions, in its order.
Task<std::vector<StoreBillingTransaction>> GetPendingTransactionsAsync(CancellationToken token = {});
/// The same, read again and kept only if still purchased when the gate comes round again, followed by the failed
/// transactions that the store still holds, which no purchase heard of.
Task<std::vector<StoreBillingTransaction>> ProcessPendingTransactionsAsync(CancellationToken token = {});
/// Ends with the transaction once it is purchased or revoked. A blank offer id buys without an offer; `progress`,
/// which may be empty, hears every change of the purchase's transaction.
Task<StoreBillingTransaction> BuyProductAsync(std::string productId, std::string offerId,
                                              StoreTransactionReporter progress, CancellationToken token = {});
Task<StoreBillingRestoreResult> RestorePurchasesAsync(bool forceRefresh, CancellationToken token = {});

} // namespace BillingServicesAsync

} // namespace Quill::FW2
