#pragma once

#include "Engine/Async/Task.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Purchasing/BillingResults.h"

#include <utility>
#include <vector>

namespace Quill::FW2 {

/// What the purchase of store listings tells of, on the purchasing channel when content publishes it there.
class IPurchaseEventData : public virtual Object, public IScopedSignal<IPurchasingEventChannel> {};

class IPurchaseErrorEventData : public virtual IPurchaseEventData {
public:
    virtual Ref<IBillingError> Error() const = 0;
};

class IStoreListingPurchaseEventData : public virtual IPurchaseEventData {
public:
    virtual Ref<IStoreListingDefinition> StoreListingDefinition() const = 0;
};

class IStoreListingsPurchaseEventData : public virtual IPurchaseEventData {
public:
    virtual std::vector<Ref<IStoreListingDefinition>> StoreListingDefinitions() const = 0;
};

/// The receiver grants the goods, then confirms; only the first confirmation counts. The purchase is over once its
/// confirmation is: the claim of its entry saved, and the store told to finish the payment.
class IOnStoreListingPurchasedEventData : public virtual IStoreListingPurchaseEventData {
public:
    virtual void ConfirmReceived() = 0;
    /// Ends with the confirmation's work; ended already while no confirmation has begun.
    virtual Task<> Confirmation() const = 0;
};

/// The receiver grants the goods of each listing, then confirms which it granted; only the first confirmation counts.
/// A payment whose goods were not granted is neither claimed nor finished, so that a later processing grants it.
class IOnStoreListingsPurchasedEventData : public virtual IStoreListingsPurchaseEventData {
public:
    /// Every listing was granted.
    void ConfirmReceived() { ConfirmReceived(std::vector<bool>(StoreListingDefinitions().size(), true)); }
    /// `granted` says for each listing, in their order, whether its goods were granted; one that it leaves out was not.
    virtual void ConfirmReceived(const std::vector<bool>& granted) = 0;
};

/// The payment waits for approval.
class IOnStoreListingPurchaseDeferredEventData : public virtual IStoreListingPurchaseEventData {};

class IOnStoreListingPurchaseFailedEventData : public virtual IStoreListingPurchaseEventData,
                                               public virtual IPurchaseErrorEventData {};

/// The store products of a listing; none when the store has none for it now.
class IOnStoreListingFetchedEventData : public virtual IPurchaseEventData {
public:
    virtual Ref<IStoreListingDefinition> StoreListingDefinition() const = 0;
    virtual Ref<IBillingProduct> Product() const = 0;
    virtual Ref<IBillingProduct> OriginalProduct() const = 0;

    bool ProductExists() const { return static_cast<bool>(Product()); }
    bool ProductIsDiscounted() const { return ProductExists() && OriginalProduct(); }
};

// The records that the purchase controller makes.

class OnStoreListingFetchedEventData final : public IOnStoreListingFetchedEventData {
public:
    Ref<IStoreListingDefinition> StoreListingDefinition() const override { return _storeListingDefinition; }
    void SetStoreListingDefinition(Ref<IStoreListingDefinition> listing) {
        _storeListingDefinition = std::move(listing);
    }
    Ref<IBillingProduct> Product() const override { return _product; }
    void SetProduct(Ref<IBillingProduct> product) { _product = std::move(product); }
    Ref<IBillingProduct> OriginalProduct() const override { return _originalProduct; }
    void SetOriginalProduct(Ref<IBillingProduct> product) { _originalProduct = std::move(product); }

private:
    Ref<IStoreListingDefinition> _storeListingDefinition;
    Ref<IBillingProduct> _product;
    Ref<IBillingProduct> _originalProduct;
};

class OnStoreListingPurchasedEventData final : public IOnStoreListingPurchasedEventData {
public:
    /// Starts the confirmation's work and hands back its task.
    using Confirm = Function<Task<>()>;

    OnStoreListingPurchasedEventData(Ref<IStoreListingDefinition> listing, Confirm confirm)
        : _storeListingDefinition(std::move(listing)), _confirm(std::move(confirm)) {}

    Ref<IStoreListingDefinition> StoreListingDefinition() const override { return _storeListingDefinition; }
    void ConfirmReceived() override {
        if (const Confirm confirm = std::exchange(_confirm, {})) {
            _confirmation = confirm();
        }
    }
    Task<> Confirmation() const override { return _confirmation ? _confirmation : CompletedTask(); }

private:
    Ref<IStoreListingDefinition> _storeListingDefinition;
    Confirm _confirm;
    Task<> _confirmation;
};

class OnStoreListingsPurchasedEventData final : public IOnStoreListingsPurchasedEventData {
public:
    using Confirmation = Action<const std::vector<bool>&>;

    OnStoreListingsPurchasedEventData(std::vector<Ref<IStoreListingDefinition>> listings, Confirmation confirm)
        : _storeListingDefinitions(std::move(listings)), _confirm(std::move(confirm)) {}

    std::vector<Ref<IStoreListingDefinition>> StoreListingDefinitions() const override {
        return _storeListingDefinitions;
    }
    using IOnStoreListingsPurchasedEventData::ConfirmReceived;
    void ConfirmReceived(const std::vector<bool>& granted) override {
        std::exchange(_confirm, {}).InvokeIfSet(granted);
    }

private:
    std::vector<Ref<IStoreListingDefinition>> _storeListingDefinitions;
    Confirmation _confirm;
};

class OnStoreListingPurchaseDeferredEventData final : public IOnStoreListingPurchaseDeferredEventData {
public:
    explicit OnStoreListingPurchaseDeferredEventData(Ref<IStoreListingDefinition> listing)
        : _storeListingDefinition(std::move(listing)) {}

    Ref<IStoreListingDefinition> StoreListingDefinition() const override { return _storeListingDefinition; }

private:
    Ref<IStoreListingDefinition> _storeListingDefinition;
};

class OnStoreListingPurchaseFailedEventData final : public IOnStoreListingPurchaseFailedEventData {
public:
    OnStoreListingPurchaseFailedEventData(Ref<IStoreListingDefinition> listing, Ref<IBillingError> error)
        : _storeListingDefinition(std::move(listing)), _error(std::move(error)) {}

    Ref<IStoreListingDefinition> StoreListingDefinition() const override { return _storeListingDefinition; }
    Ref<IBillingError> Error() const override { return _error; }

private:
    Ref<IStoreListingDefinition> _storeListingDefinition;
    Ref<IBillingError> _error;
};

/// Processing pending purchases, or restoring them, failed.
class PurchaseErrorEventData final : public IPurchaseErrorEventData {
public:
    explicit PurchaseErrorEventData(Ref<IBillingError> error) : _error(std::move(error)) {}

    Ref<IBillingError> Error() const override { return _error; }

private:
    Ref<IBillingError> _error;
};

using OnProcessPendingTransactionsFailedEventData = PurchaseErrorEventData;
using OnRestorePurchasesFailedEventData = PurchaseErrorEventData;

} // namespace Quill::FW2
