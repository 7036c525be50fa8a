/*
 * Exercises the path from the game to the platform's store in three layers: the awaitable calls of
 * `BillingServicesAsync`, the conversion of store records to the game's types, and the
 * `EssentialKitBillingProcessor` built on both. `LocalStoreBilling` plays the store, and a test
 * picks its behaviour with `SetOutcome` before it buys. The store's transactions outlive
 * `RestartStore`, while tasks still running do not, so the tests use a restart to see what a later
 * run of the game would find.
 */
#include "Engine/Core/Decimal.h"
#include "Engine/IO/Files.h"
#include "FW2/Billing/ProductCatalog.h"
#include "FW2/Billing/SubscriptionStatus.h"
#include "FW2/Purchasing/Store/BillingServicesAsync.h"
#include "FW2/Purchasing/Store/EssentialKitBillingProcessor.h"
#include "FW2/Purchasing/Store/EssentialKitTypeBridgeExtensions.h"
#include "Platform/LocalStoreBilling.h"
#include "Platform/StandIns.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {
namespace {

using Platform::LocalStoreBilling;
using Platform::LocalStoreOutcome;
namespace Bridge = EssentialKitTypeBridgeExtensions;

/// The platform's store as the local one stands in for it, with the sample products.
class StoreBridgeTest : public Testing::EngineTest {
protected:
    void SetUp() override { Platform::InstallStandIns(); }

    void RestartStore() {
        Restart();
        Platform::InstallStandIns();
    }

    static LocalStoreBilling& Store() { return *FindPort<IStoreBilling>().Cast<LocalStoreBilling>(); }

    // Starts the purchase without waiting for it. Each change appends its state's number to
    // `reports` with no separator, so a purchase that is begun and then deferred leaves "15".
    Task<StoreBillingTransaction> Buy(const std::string& productId) {
        return BillingServicesAsync::BuyProductAsync(
            productId, "", [this](const StoreBillingTransaction& change) { reports += std::to_string(change.state); });
    }

    /// "purchased", "revoked", or the failure's message.
    std::string Outcome(const Task<StoreBillingTransaction>& purchase) {
        // A purchase that does not end in the steps allowed gives "running", so the comparison
        // fails with a readable word where `Result()` would have no answer yet.
        if (!StepUntil([&] { return purchase.IsCompleted(); })) {
            return "running";
        }
        // Asked before the error, so that a wait cancelled by its token reads "cancelled", while a
        // cancel by the store's user reads "(6): ...".
        if (purchase.IsCanceled()) {
            return "cancelled";
        }
        if (const std::exception_ptr failure = purchase.Error()) {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& error) {
                return error.what();
            }
        }
        return purchase.Result().state == StoreTransactionRevoked ? "revoked" : "purchased";
    }

    std::string reports;
};

TEST_F(StoreBridgeTest, EachOutcomeOfTheStoreEndsThePurchaseItsWay) {
    const std::vector<std::pair<LocalStoreOutcome, std::string>> cases{
        {LocalStoreOutcome::Success, "purchased"},
        {LocalStoreOutcome::Cancel, "(6): The user cancelled the purchase."},
        {LocalStoreOutcome::Revoked, "revoked"},
        {LocalStoreOutcome::NetworkError, "(1): The network is unreachable."},
        {LocalStoreOutcome::UnknownProduct, "(10): The product is not available."},
        {LocalStoreOutcome::StoreUnavailable, "(3): Billing is not available."},
    };
    for (const auto& [outcome, expected] : cases) {
        Store().SetOutcome(outcome);
        EXPECT_EQ(Outcome(Buy("gems_50")), expected) << static_cast<int>(outcome);
    }
    // The last case left `StoreUnavailable` set, yet the answer is code 10 and not 3: an unknown
    // id is refused before the chosen outcome counts.
    EXPECT_EQ(Outcome(Buy("no_such_product")), "(10): The product is not available.");
    // The seven purchases share one string, so the order of the cases is part of the expected
    // value. It can be read as 12, 13, 16, 13, 3, 13, 3: a refused product goes straight to 3
    // without the opening 1.
    EXPECT_EQ(reports, "121316133133") << "Every change of the purchase's transaction is reported.";
}

TEST_F(StoreBridgeTest, ADeferredPurchaseHoldsTheGateAndIsStillThereAfterARestart) {
    Store().SetOutcome(LocalStoreOutcome::DeferredThenPaid);
    const auto deferred = Buy("gems_300");
    // The list is empty, so only the gate can keep this call from completing.
    const auto finish = BillingServicesAsync::FinishTransactionsAsync({});
    Step(10);
    EXPECT_EQ(reports, "15");
    EXPECT_FALSE(deferred.IsCompleted()) << "Waiting for approval is not an end.";
    EXPECT_FALSE(finish.IsCompleted()) << "A finish waits behind the purchase in the transaction gate.";

    RestartStore();
    // Asked before `InitProductsAsync`, when the restarted store has not yet settled the deferred
    // purchase; the same question after it would find one.
    EXPECT_TRUE(Await(BillingServicesAsync::GetPendingTransactionsAsync()).empty());
    Await(BillingServicesAsync::InitProductsAsync());
    const auto pending = Await(BillingServicesAsync::ProcessPendingTransactionsAsync());
    ASSERT_EQ(pending.size(), 1u) << "The approval came with the next start of the store.";
    EXPECT_EQ(pending[0].product->id, "gems_300");
    EXPECT_TRUE(Await(BillingServicesAsync::FinishTransactionsAsync(pending)));
    EXPECT_TRUE(Await(BillingServicesAsync::GetPendingTransactionsAsync()).empty());
    EXPECT_EQ(Store().FinishedTransactions().size(), 1u);
}

// The first purchase is left deferred and its task is lost in the restart, but the store still
// remembers it. Settling then reports on both, and the failure for `gems_50` must not end the wait
// for `gems_300`.
TEST_F(StoreBridgeTest, ANoticeOfOtherPurchasesLeavesTheRunningOneAlone) {
    Store().SetOutcome(LocalStoreOutcome::DeferredThenFailed);
    Buy("gems_50");
    Step(5);
    RestartStore();
    Store().SetOutcome(LocalStoreOutcome::DeferredThenPaid);
    const auto purchase = Buy("gems_300");
    Step(5);
    // The old purchase fails, and is told of first.
    Store().SettleDeferredPurchases();
    EXPECT_EQ(Outcome(purchase), "purchased");
}

// The first purchase holds the gate while the other two queue. Cancelling the second before any
// step is run must neither send it to the store nor block the third, hence two buys for three
// calls.
TEST_F(StoreBridgeTest, PurchasesWaitForEachOtherAndACancelledWaitTakesNoGate) {
    const CancellationSource cancel;
    const auto first = Buy("gems_50");
    const auto second = BillingServicesAsync::BuyProductAsync("gems_300", " ", {}, cancel.Token());
    const auto third = Buy("gems_300");
    cancel.Cancel();
    EXPECT_EQ(Outcome(second), "cancelled");
    EXPECT_EQ(Outcome(first), "purchased");
    EXPECT_EQ(Outcome(third), "purchased");
    EXPECT_EQ(Store().BuyCount(), 2);
}

TEST_F(StoreBridgeTest, AFileInTheUserFolderChoosesTheOutcomesOfARun) {
    const std::string path = UserFolder() + "/" + LocalStoreBilling::OutcomeFile;
    Files::WriteText(path, "Cancel\n");
    // The file is read when the store starts, so each new text needs a restart to count. The line
    // break after the word does no harm.
    RestartStore();
    EXPECT_EQ(Outcome(Buy("gems_50")), "(6): The user cancelled the purchase.");
    Files::WriteText(path, "Free");
    RestartStore();
    // An unknown word falls back to `Success` and logs one error.
    EXPECT_EQ(Store().Outcome(), LocalStoreOutcome::Success);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no outcome \"Free\"")));
}

TEST_F(StoreBridgeTest, TheStoresRecordsBecomeTheGamesWithTheirNumbersMapped) {
    StoreBillingTransaction transaction{
        .id = "T1",
        .product = StoreBillingProduct{.id = "gems_50",
                                       .platformId = "store.gems_50",
                                       .price = StoreBillingPrice{.value = 19.99}},
        .state = StoreTransactionDeferred,
    };
    const auto converted = Bridge::ToPurchasingBillingTransaction(transaction);
    EXPECT_EQ(converted->TransactionState(), BillingTransactionState::Deferred);
    EXPECT_EQ(converted->Product()->ExternalId(), "store.gems_50");
    // A double cannot hold 19.99 exactly. Multiplying by 100 would expose a price that was carried
    // over digit for digit, so the conversion has to arrive at the decimal 19.99.
    EXPECT_EQ(converted->Product()->Price()->LocalizedPrice() * 100, Decimal(1999)) << "19.99 is not 1998.99...";
    EXPECT_TRUE(converted->Product().Is<Purchasing::ConsumableProduct>());
    EXPECT_EQ(converted->SourceTransaction().id, "T1");

    transaction.state = StoreTransactionRevoked;
    EXPECT_EQ(Bridge::ToPurchasingBillingTransaction(transaction)->TransactionState(),
              BillingTransactionState::Revoked);
    // `Restored` has no counterpart among the game's states, so it is refused and not mapped to a
    // near one.
    transaction.state = StoreTransactionRestored;
    EXPECT_THROW(Bridge::ToPurchasingBillingTransaction(transaction), OutOfRangeError);
    try {
        Bridge::ToPurchasingBillingEnvironment(4);
    } catch (const OutOfRangeError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("(Parameter 'billingEnvironment')\nActual value was 4."));
    }
    // The price is given here so that the type alone can be the cause; the next line leaves the
    // type at its default and omits the price.
    EXPECT_THROW(Bridge::ToPurchasingBillingProduct({.type = 3, .price = StoreBillingPrice{}}), OutOfRangeError);
    EXPECT_THROW(Bridge::ToPurchasingBillingProduct({}), OutOfRangeError) << "A product without a price.";

    // Only the date is kept: 23:30 on 1 May becomes midnight at the start of that day, not of the
    // next. A renewal date that was not set stays absent.
    const auto renewal = Bridge::ToPurchasingBillingSubscriptionRenewal(
        {.renewalDate = DateTime(2024, 5, 1, 23, 30, 0, DateTimeKind::Utc)});
    EXPECT_EQ(renewal->RenewalDateUTC(), DateTime(2024, 5, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_FALSE(renewal->LastRenewedDateUTC());
    EXPECT_EQ(BillingServicesErrorException::ToException({.code = 3}).what(), std::string("(3): "));
}

// Drives the processor directly, with no `PurchasingService` above it. The catalog is fetched in
// `SetUp`, while the store still succeeds, so a test can make the store fail and still have
// products to buy.
class ProcessorTest : public StoreBridgeTest {
protected:
    void SetUp() override {
        StoreBridgeTest::SetUp();
        LoadScene(R"({"/Store": {"EssentialKitBillingProcessor": {}}})");
        processor = Find<EssentialKitBillingProcessor>("Store");
        catalog = Await(processor->FetchProductsAsync(true, {}))->Products();
    }

    Ref<IPurchaseProductBillingResult> Purchase(const std::string& productId, CancellationToken token = {}) {
        return Await(processor->PurchaseProductAsync(catalog->GetProduct(productId), nullptr, {}, token));
    }

    Handle<EssentialKitBillingProcessor> processor;
    Ref<IBillingProductCatalog> catalog;
};

TEST_F(ProcessorTest, FailuresBecomeCodesAndNothingIsSentToAStoreThatCannotTakePayments) {
    EXPECT_EQ(catalog->Products().size(), 5u);
    Store().SetOutcome(LocalStoreOutcome::StoreUnavailable);
    EXPECT_EQ(Purchase("gems_50")->Error()->Code(), Constants::BillingErrorCode::FeatureNotAvailable);
    // The zero shows that the purchase was stopped before the store was asked. The fetch that
    // follows does fail in the store, and so carries a different code.
    EXPECT_EQ(Store().BuyCount(), 0);
    EXPECT_EQ(Await(processor->FetchProductsAsync(false, {}))->Error()->Code(),
              Constants::BillingErrorCode::BillingNotAvailable);

    Store().SetOutcome(LocalStoreOutcome::Cancel);
    EXPECT_EQ(Purchase("gems_50")->Error()->Code(), Constants::BillingErrorCode::UserCancelled);
    Store().SetOutcome(LocalStoreOutcome::DeferredThenPaid);
    const CancellationSource cancel;
    const auto waiting = processor->PurchaseProductAsync(catalog->GetProduct("gems_50"), nullptr, {}, cancel.Token());
    // The steps let the purchase reach its deferred state, so the token cancels a wait for
    // approval and not a purchase that has yet to start. The code is the same as for a cancel in
    // the store, and an unapproved purchase is not listed as pending.
    Step(5);
    cancel.Cancel();
    EXPECT_EQ(Await(waiting)->Error()->Code(), Constants::BillingErrorCode::UserCancelled);
    EXPECT_TRUE(Await(processor->GetPendingTransactionsAsync({})).empty());
}

TEST_F(ProcessorTest, AFinishActionFinishesOnceAndOnlyWhatTheProcessorMade) {
    const auto purchase = Purchase("gems_50");
    ASSERT_FALSE(purchase->Error());
    EXPECT_EQ(Await(processor->GetPendingTransactionsAsync({})).size(), 1u);
    // The action returns nothing to await, so the steps below give it time to run. Called twice,
    // it must reach the store once.
    purchase->FinishTransaction();
    purchase->FinishTransaction();
    Step(5);
    EXPECT_EQ(Store().FinishCount(), 1);
    EXPECT_TRUE(Await(processor->GetPendingTransactionsAsync({})).empty());

    // Left unfinished on purpose: it is the one transaction that `ProcessPendingTransactionsAsync`
    // finds below, and finishing it through that result brings the count from 1 to 2.
    const auto second = Purchase("gems_300");
    Await(processor->FinishTransactionsAsync({New<Purchasing::Transaction>()}, {}));
    EXPECT_EQ(Store().FinishCount(), 1) << "A transaction of another making is passed over.";
    const auto pending = Await(processor->ProcessPendingTransactionsAsync({}));
    ASSERT_EQ(pending->Transactions().size(), 1u);
    pending->FinishTransactions();
    Step(5);
    EXPECT_EQ(Store().FinishCount(), 2);
}

} // namespace
} // namespace Quill::FW2
