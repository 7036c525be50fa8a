#include "Engine/IO/Files.h"
#include "FW2/Billing/ProductCatalog.h"
#include "FW2/Billing/Transaction.h"
#include "FW2/Purchasing/PurchasingService.h"
#include "FW2/Support/GameTest.h"
#include "Platform/LocalStoreBilling.h"
#include "Support/FaultyFileSystem.h"
#include "Trellis/GameSkeleton/Networking/ReachabilityVerifier.h"

#include <gmock/gmock.h>

namespace Quill::FW2 {
namespace {

using Constants::BillingErrorCode;
using Platform::LocalStoreBilling;
using Platform::LocalStoreOutcome;

/// The service alone in a scene, over the local store unless it is given no processor; no reachability check runs.
class PurchasingServiceTest : public Testing::EngineTest {
protected:
    void SetUp() override { Platform::InstallStandIns(); }

    // The two scenes differ only in the processor: with `false` the service's `billingProcessor`
    // is left unset, and there is no processor in the scene at all.
    Handle<PurchasingService> Open(bool withProcessor) {
        LoadScene(
            withProcessor
                ? R"({"/Store": {"PurchasingService": {"billingProcessor": "."}, "EssentialKitBillingProcessor": {}}})"
                : R"({"/Store": {"PurchasingService": {}}})");
        return Find<PurchasingService>("Store");
    }

    static LocalStoreBilling& Store() { return *FindPort<IStoreBilling>().Cast<LocalStoreBilling>(); }

    // Awaits the task and reduces its result to one code, so that success and failure are compared
    // in the same way. A result without an error gives -1, the value that `Success` holds, so the
    // two have to be changed together.
    template <class Result>
    BillingErrorCode CodeOf(const Task<Ref<Result>>& task) {
        const Ref<IBillingError> error = Await(task)->Error();
        return error ? error->Code() : static_cast<BillingErrorCode>(-1);
    }

    static constexpr auto Success = static_cast<BillingErrorCode>(-1);
};

// The fetches, the purchase, the restore and the processing put their error in the result and do
// not throw, even when the product is null.
TEST_F(PurchasingServiceTest, WithoutAProcessorNothingReachesTheStore) {
    const Handle<PurchasingService> service = Open(false);
    EXPECT_FALSE(service->CanMakePayments());
    EXPECT_FALSE(service->IsProductPurchased(New<Purchasing::ConsumableProduct>()));
    EXPECT_EQ(CodeOf(service->FetchProductsAsync(true)), BillingErrorCode::FeatureNotAvailable);
    EXPECT_EQ(CodeOf(service->FetchProductAsync("gems_50")), BillingErrorCode::FeatureNotAvailable);
    EXPECT_EQ(CodeOf(service->PurchaseProductAsync(nullptr, nullptr, {})), BillingErrorCode::FeatureNotAvailable);
    EXPECT_EQ(CodeOf(service->RestorePurchasesAsync(false)), BillingErrorCode::FeatureNotAvailable);
    EXPECT_EQ(CodeOf(service->ProcessPendingTransactionsAsync()), BillingErrorCode::FeatureNotAvailable);
    EXPECT_TRUE(service->FinishTransactionsAsync({}).IsSucceeded());
    EXPECT_FALSE(Await(service->GetPendingTransactionsAsync()).has_value()) << "Absent, not empty.";
}

TEST_F(PurchasingServiceTest, PurchasesAndRestoresWaitForACatalogAndAProductIsFetchedFromIt) {
    const Handle<PurchasingService> service = Open(true);
    // These calls have to come before the first fetch: `StoreNotInitialized` depends on there
    // being no catalog, and `FetchProductAsync` below brings one.
    EXPECT_EQ(CodeOf(service->PurchaseProductAsync(nullptr, nullptr, {})), BillingErrorCode::StoreNotInitialized);
    EXPECT_EQ(CodeOf(service->RestorePurchasesAsync(false)), BillingErrorCode::StoreNotInitialized);
    EXPECT_EQ(CodeOf(service->ProcessPendingTransactionsAsync()), Success) << "Pending purchases need no catalog.";
    EXPECT_FALSE(service->IsStoreInitialized());

    const Ref<IFetchProductBillingResult> found = Await(service->FetchProductAsync("gems_300"));
    ASSERT_TRUE(found->Product()) << "Without a catalog, the fetch of one product fetches them all.";
    EXPECT_EQ(found->Product()->Price()->LocalizedPriceString(), "$4.99");
    EXPECT_TRUE(service->IsStoreInitialized());
    // With a catalog held, an id that is not in it ends as `ProductNotAvailable`, no longer as
    // `StoreNotInitialized`.
    EXPECT_EQ(CodeOf(service->FetchProductAsync("gems_9000")), BillingErrorCode::ProductNotAvailable);

    const Ref<IBillingProductCatalog> held = Await(service->FetchProductsAsync(false))->Products();
    // From here the store refuses, so an unforced fetch that still gives products must have taken
    // them from the held catalog. The forced fetch between the two proves that the store does
    // refuse.
    Store().SetOutcome(LocalStoreOutcome::StoreUnavailable);
    EXPECT_EQ(Await(service->FetchProductsAsync(false))->Products(), held) << "Unforced, the held catalog answers.";
    EXPECT_EQ(CodeOf(service->FetchProductsAsync(true)), BillingErrorCode::BillingNotAvailable);
    EXPECT_EQ(Await(service->FetchProductsAsync(false))->Products(), held) << "A fetch without products keeps it.";

    // The purchase needs a store that answers again. Nothing finishes it, which is why exactly one
    // transaction is pending afterwards.
    Store().SetOutcome(LocalStoreOutcome::Success);
    const auto purchase = Await(service->PurchaseProductAsync(held->GetProduct("gems_50"), nullptr, {}));
    EXPECT_FALSE(purchase->Error());
    EXPECT_EQ(purchase->Transaction()->TransactionState(), BillingTransactionState::Purchased);
    // Asserted, not expected, because the next line dereferences the optional.
    ASSERT_TRUE(Await(service->GetPendingTransactionsAsync()).has_value());
    EXPECT_EQ(Await(service->GetPendingTransactionsAsync())->size(), 1u);
}

TEST_F(PurchasingServiceTest, AStoreFileThatStaysUnreadableAfterTheStartFailsEachCallAndLeavesNothingUnhandled) {
    const std::string transactions = UserFolder() + "/" + LocalStoreBilling::TransactionsFile;
    // The file has to be written before `disk` is set up, since from then on its path cannot be
    // read. `disk` stays in place until the end of the test and so covers the opening of the
    // service and each call.
    Files::WriteText(transactions, R"({"nextNumber": 2, "transactions": []})");
    const Testing::UnavailableFileSystem disk(transactions, 1000);
    const Handle<PurchasingService> service = Open(true);
    EXPECT_NE(CodeOf(service->FetchProductsAsync(true)), Success) << "the start reads the file, and cannot";
    // Each later call reads it again, as the store does while it cannot, and fails as the disk does.
    EXPECT_NE(CodeOf(service->ProcessPendingTransactionsAsync()), Success);
    EXPECT_TRUE(Await(service->GetPendingTransactionsAsync())->empty());
    EXPECT_NE(CodeOf(service->PurchaseProductAsync(nullptr, nullptr, {})), Success);
    // Four calls are made, but only three sets of attempts are counted. With no catalog fetched,
    // the purchase is turned away before it needs the file, as in the test above.
    EXPECT_EQ(disk.Refused(), 3 * Files::ReadAttempts) << "the start and each call that needs the file read it again";
    // The failures must arrive in the results alone. An error of this name among the logged ones
    // would mean that some task had failed with nobody to handle it.
    EXPECT_THAT(TakeErrors(), testing::Not(testing::Contains(testing::HasSubstr("FileUnavailableError"))));
}

class BootedPurchasingTest : public Testing::GameTest {};

// Runs the whole game, because the network check is seen through `PurchasingController`, which the
// scene of the fixture above does not hold.
TEST_F(BootedPurchasingTest, TheGameStartsTheServiceAndOfflineOnlyTheHeldCatalogAnswers) {
    BootGame();
    const Handle<PurchasingService> service = PurchasingService::Instance();
    ASSERT_TRUE(service);
    // The catalog has to be there before the status goes offline, or there would be nothing held
    // to answer the unforced fetch.
    ASSERT_TRUE(StepUntil([&] { return service->IsStoreInitialized(); })) << "The start fetches the products.";
    Ref<PurchasingController> controller;
    ASSERT_TRUE(PurchasingController::TryGetInstance(controller));

    ReachabilityVerifier::Instance()->SetStatus(ReachabilityStatus::Offline);
    EXPECT_FALSE(Await(controller->FetchProductsAsync(false))->Error());
    const auto fetched = Await(controller->FetchProductAsync("gems_50"));
    ASSERT_TRUE(fetched->Error());
    EXPECT_EQ(fetched->Error()->Code(), BillingErrorCode::NetworkError) << "One product is always asked of the store.";
    // The product is null, yet the error is `NetworkError`: being offline is found out before the
    // product matters.
    const auto purchase = Await(controller->PurchaseProductAsync(nullptr, nullptr, {}));
    EXPECT_EQ(purchase->Error()->Code(), BillingErrorCode::NetworkError);
}

} // namespace
} // namespace Quill::FW2
