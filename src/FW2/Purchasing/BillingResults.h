#pragma once

#include "Engine/Core/Function.h"
#include "Engine/Core/Ref.h"
#include "FW2/Billing/Fwd.h"
#include "FW2/Core/Data/Enumerations.h"

#include <string>
#include <utility>
#include <vector>

namespace Quill::FW2 {

/// Why a store operation failed. A result without one succeeded.
class BillingError final : public virtual Object {
public:
    explicit BillingError(Constants::BillingErrorCode code) : _code(code) {}

    Constants::BillingErrorCode Code() const { return _code; }

private:
    Constants::BillingErrorCode _code;
};

using IBillingError = BillingError;

/// What every store operation answers: its error, or none.
class BillingResult : public virtual Object {
public:
    BillingResult() = default;
    explicit BillingResult(Ref<IBillingError> error) : _error(std::move(error)) {}

    const Ref<IBillingError>& Error() const { return _error; }
    void SetError(Ref<IBillingError> error) { _error = std::move(error); }
    bool Succeeded() const { return !_error; }

private:
    Ref<IBillingError> _error;
};

using IBillingResult = BillingResult;

class FetchProductResult final : public BillingResult {
public:
    using BillingResult::BillingResult;

    const Ref<IBillingProduct>& Product() const { return _product; }
    void SetProduct(Ref<IBillingProduct> product) { _product = std::move(product); }

private:
    Ref<IBillingProduct> _product;
};

class FetchProductsResult final : public BillingResult {
public:
    using BillingResult::BillingResult;

    /// The game's products that the store knows; it may come with an error, too.
    const Ref<IBillingProductCatalog>& Products() const { return _products; }
    void SetProducts(Ref<IBillingProductCatalog> products) { _products = std::move(products); }
    /// Ids that the store was asked for and does not know.
    const std::vector<std::string>& InvalidProductIds() const { return _invalidProductIds; }
    void SetInvalidProductIds(std::vector<std::string> ids) { _invalidProductIds = std::move(ids); }

private:
    Ref<IBillingProductCatalog> _products;
    std::vector<std::string> _invalidProductIds;
};

/// A finish action that runs at most once, whoever calls it how often.
class OnceAction {
public:
    OnceAction() = default;
    explicit OnceAction(Action<> action) : _action(std::move(action)) {}

    void Run() {
        Action<> action = std::exchange(_action, {});
        action.InvokeIfSet();
    }

private:
    Action<> _action;
};

/// The store's transaction. Finishing it tells the store that the goods were granted and saved, so only then.
class PurchaseProductResult final : public BillingResult {
public:
    using BillingResult::BillingResult;
    PurchaseProductResult(Ref<IBillingTransaction> transaction, Action<> finishTransaction)
        : _transaction(std::move(transaction)), _finishTransaction(std::move(finishTransaction)) {}

    const Ref<IBillingTransaction>& Transaction() const { return _transaction; }
    void FinishTransaction() { _finishTransaction.Run(); }

private:
    Ref<IBillingTransaction> _transaction;
    OnceAction _finishTransaction;
};

/// The purchases that the store holds as paid and unfinished.
class ProcessPendingTransactionsResult final : public BillingResult {
public:
    using BillingResult::BillingResult;
    ProcessPendingTransactionsResult(std::vector<Ref<IBillingTransaction>> transactions, Action<> finishTransactions)
        : _transactions(std::move(transactions)), _finishTransactions(std::move(finishTransactions)) {}

    const std::vector<Ref<IBillingTransaction>>& Transactions() const { return _transactions; }
    /// Finishes every one of them.
    void FinishTransactions() { _finishTransactions.Run(); }

private:
    std::vector<Ref<IBillingTransaction>> _transactions;
    OnceAction _finishTransactions;
};

class RestorePurchasesResult final : public BillingResult {
public:
    using BillingResult::BillingResult;
    explicit RestorePurchasesResult(std::vector<Ref<IBillingTransaction>> transactions)
        : _transactions(std::move(transactions)) {}

    const std::vector<Ref<IBillingTransaction>>& Transactions() const { return _transactions; }

private:
    std::vector<Ref<IBillingTransaction>> _transactions;
};

/// A change of a purchase's transaction while it runs.
class PurchaseProductProgress final : public virtual Object {
public:
    explicit PurchaseProductProgress(Ref<IBillingTransaction> transaction) : _transaction(std::move(transaction)) {}

    const Ref<IBillingTransaction>& Transaction() const { return _transaction; }

private:
    Ref<IBillingTransaction> _transaction;
};

using IFetchProductBillingResult = FetchProductResult;
using IFetchProductsBillingResult = FetchProductsResult;
using IPurchaseProductBillingResult = PurchaseProductResult;
using IProcessPendingTransactionsBillingResult = ProcessPendingTransactionsResult;
using IRestorePurchasesBillingResult = RestorePurchasesResult;
using IBillingProgress = PurchaseProductProgress;
using IPurchaseProductBillingProgress = PurchaseProductProgress;

/// Hears each change of a purchase's transaction; may be empty.
using PurchaseProgressReporter = Action<Ref<IPurchaseProductBillingProgress>>;

} // namespace Quill::FW2
