/*
 * Follows a purchase through the three places that must agree on it: the ledger in the player's
 * save, the local store's transactions and the events of StoreListingPurchaseController. An entry
 * is saved before the store is asked, the payment is reported, the receiver confirms it, and the
 * store's transaction is finished once the claim is on disk. The tests break that chain at
 * different points, by restarting the game, suspending saves or changing the store's outcome, and
 * then run the pending or restore pass. Outcomes gather as letters in one log that lasts across
 * restarts. The later fixtures add a restorable product, a distributor that grants at once, and a
 * listing that it cannot grant.
 */
#include "Engine/Scene/SceneObject.h"
#include "FW2/Ads/ForcedAds.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Shop/StoreListingDefinition.h"
#include "FW2/Core/Save/Ledger/PlayerLedgerData.h"
#include "FW2/Core/Save/Player/PlayerAdModuleSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Purchasing/PurchasingService.h"
#include "FW2/Purchasing/StoreListingPurchaseController.h"
#include "FW2/Purchasing/StoreListingPurchaseDistributor.h"
#include "FW2/Support/GameTest.h"
#include "Platform/LocalStoreBilling.h"

namespace Quill::FW2 {
namespace {

using Platform::LocalStoreBilling;
using Platform::LocalStoreOutcome;

/// The game booted over the local store, with a controller whose outcomes are noted as letters: "P" purchased, "D"
/// deferred, "X6" failed with that code, "L2" two listings of pending purchases to grant, "R0" none restored to grant.
class PurchaseControllerTest : public Testing::GameTest {
protected:
    // Just calls Boot(), so a derived fixture can add its files first and then boot once.
    void SetUp() override { Boot(); }

    // Also runs after each restart, making a new controller and subscribing to it afresh. An
    // assertion that fails here leaves this method but not the test that called it.
    void Boot() {
        BootGame();
        ASSERT_TRUE(StepUntil([] { return PurchasingService::Instance()->IsStoreInitialized(); }));
        controller = SceneObject::Create("Market")->AddComponent<StoreListingPurchaseController>();
        subscriptions += controller->OnStoreListingPurchasedAsObservable().Subscribe(this, [this](const auto& e) {
            log += "P";
            // The event is kept and not confirmed, so each test chooses when, or whether, the
            // purchase counts as received.
            purchased = e;
        });
        subscriptions += controller->OnStoreListingPurchaseDeferredAsObservable().Subscribe(
            this, [this](const auto&) { log += "D"; });
        subscriptions += controller->OnStoreListingPurchaseFailedAsObservable().Subscribe(
            this, [this](const auto& e) { log += "X" + std::to_string(static_cast<int>(e->Error()->Code())); });
        subscriptions +=
            controller->OnProcessedPendingTransactionsAsObservable().Subscribe(this, [this](const auto& e) {
                // The number is how many listings there are to grant, so "L0" is a pass that ran
                // and found none. The event is raised even then, and its confirmation still
                // matters.
                log += "L" + std::to_string(e->StoreListingDefinitions().size());
                listings = e;
            });
        subscriptions += controller->OnRestoredPurchasesAsObservable().Subscribe(this, [this](const auto& e) {
            log += "R" + std::to_string(e->StoreListingDefinitions().size());
            listings = e;
        });
    }

    void RestartGame() {
        // Dropped first, as they belong to the controller of the run that is ending. The log is
        // left alone, so "DL1" can span two runs.
        subscriptions.Clear();
        Restart();
        Boot();
    }

    // Looked up on each call, because a restart brings a new store. That store's finish count
    // begins at 0 again and its outcome has to be set again, so don't keep the reference across a
    // restart.
    static LocalStoreBilling& Store() { return *FindPort<IStoreBilling>().Cast<LocalStoreBilling>(); }

    static Ref<IStoreListingDefinition> Listing(const std::string& address) {
        Ref<IStoreListingDefinition> listing;
        EXPECT_TRUE(StoreListingUtility::TryGetStoreListing(address, listing)) << address;
        return listing;
    }

    static Ref<IPlayerLedgerData> Ledger() { return Save()->Ledger(); }
    template <class List>
    static Ref<IPlayerTransactionData> First(const List& records) {
        // The list must not be empty, as its first element is read without a check.
        return *records.begin();
    }
    static size_t Unclaimed() { return Ledger()->UnclaimedTransactions().size(); }

    // Waits for the purchase call to end and gives its events three frames to arrive. It confirms
    // nothing. The default may name Pouch before its declaration, since default arguments are read
    // with the whole class known.
    void Buy(const std::string& address = Pouch) {
        Await(controller->PurchaseStoreListingProductAsync(Listing(address)));
        Step(3);
    }

    // Runs the pass that looks for paid but unclaimed purchases. What it finds is left in the
    // listings field for the test to confirm.
    void ProcessPending() {
        Await(controller->ProcessPendingTransactionsIfAnyAsync());
        Step(3);
    }

    static constexpr const char* Pouch = "resources/gems/gem.pouch";
    /// Enough frames for a save to reach the disk, each of its file jobs (its keys, its looks, its write) handed back
    /// a frame after it was given.
    static constexpr int SaveFrames = 40;

    Handle<StoreListingPurchaseController> controller;
    Subscriptions subscriptions;
    std::string log;
    // Both events stay null until the first of their kind arrives, and a restart does not clear
    // them. The second is shared by the pending and the restore pass, so it holds whichever came
    // last.
    Ref<IOnStoreListingPurchasedEventData> purchased;
    Ref<IOnStoreListingsPurchasedEventData> listings;
};

TEST_F(PurchaseControllerTest, APaidPurchaseIsFinishedOnceItsClaimIsSaved) {
    Buy();
    EXPECT_EQ(log, "P");
    EXPECT_EQ(Unclaimed(), 1u) << "Nothing is claimed before the receiver confirms.";
    EXPECT_EQ(Store().FinishCount(), 0);
    purchased->ConfirmReceived();
    // A second confirmation must change nothing: the ledger still has one transaction and the
    // store has finished one.
    purchased->ConfirmReceived();
    Step(SaveFrames);
    EXPECT_EQ(Unclaimed(), 0u);
    ASSERT_EQ(Ledger()->Transactions().size(), 1u);
    EXPECT_TRUE(First(Ledger()->Transactions())->IsClaimed());
    // The price is kept in minor units, so $0.99 is 99.
    EXPECT_EQ(First(Ledger()->Transactions())->LocalizedPriceMinor(), 99);
    EXPECT_EQ(Store().FinishCount(), 1);

    // Booting again reads the save from disk, so what is found next was written and not just held
    // in memory.
    RestartGame();
    EXPECT_EQ(Ledger()->Transactions().size(), 1u) << "The claim was on disk.";
    EXPECT_TRUE(First(Ledger()->Transactions())->IsClaimed());
}

TEST_F(PurchaseControllerTest, EveryRoadThatIsNotPaidTakesItsEntryBackAndSaysWhy) {
    const std::vector<std::pair<LocalStoreOutcome, std::string>> cases{
        {LocalStoreOutcome::Cancel, "X6"},
        {LocalStoreOutcome::NetworkError, "X1"},
        {LocalStoreOutcome::UnknownProduct, "X10"},
        {LocalStoreOutcome::StoreUnavailable, "X12"},
        // Taken back as it ended: never granted.
        {LocalStoreOutcome::Revoked, "X0"},
    };
    for (const auto& [outcome, expected] : cases) {
        log.clear();
        Store().SetOutcome(outcome);
        // Each outcome runs through the same purchase. The expected text is "X" with the error
        // code, and no unclaimed entry may stay behind to match a later payment.
        Buy();
        EXPECT_EQ(log, expected) << static_cast<int>(outcome);
        EXPECT_EQ(Unclaimed(), 0u) << static_cast<int>(outcome);
    }
    // Of the five outcomes, the revoked one alone leaves a transaction to finish, hence a count of
    // 1 for the whole loop.
    EXPECT_EQ(Store().FinishCount(), 1) << "The revoked one is closed at the store.";
    EXPECT_TRUE(Store().GetTransactions().empty());
}

TEST_F(PurchaseControllerTest, WithoutASavedEntryTheStoreIsNotAsked) {
    Ref<PlayerDataController> playerData;
    ASSERT_TRUE(PlayerDataController::TryGetInstance(playerData));
    // With saving suspended the new entry cannot reach the disk. The purchase must then fail
    // before the store is asked, or a payment could exist that no saved entry names.
    playerData->SuspendSaving(true);
    Buy();
    EXPECT_EQ(log, "X2");
    EXPECT_EQ(Store().BuyCount(), 0);
    EXPECT_EQ(Unclaimed(), 0u);
}

TEST_F(PurchaseControllerTest, ADeferredPurchaseKeepsItsEntryUntilItIsPaid) {
    Store().SetOutcome(LocalStoreOutcome::DeferredThenPaid);
    // The call is not awaited, as the purchase stays open until it is approved. The test waits for
    // its letter instead.
    controller->PurchaseStoreListingProductAsync(Listing(Pouch));
    // The deferral is told once the entry of the purchase is saved, whose keys the save reads in a file job.
    EXPECT_TRUE(StepUntil([this] { return !log.empty(); }));
    EXPECT_EQ(log, "D");
    RestartGame();
    // The new run's store is set to plain success, so the deferral is not played again.
    Store().SetOutcome(LocalStoreOutcome::Success);
    // The store was started again with the game, and the approval came with it.
    ProcessPending();
    listings->ConfirmReceived();
    Step(SaveFrames);
    EXPECT_EQ(log, "DL1") << "Paid on the way: granted.";
    EXPECT_EQ(Unclaimed(), 0u);
}

TEST_F(PurchaseControllerTest, ADeferredPurchaseRefusedWhileTheGameWasAwayIsToldOfWithdrawnAndFinishedOnce) {
    Store().SetOutcome(LocalStoreOutcome::DeferredThenFailed);
    controller->PurchaseStoreListingProductAsync(Listing(Pouch));
    // The deferral is told once the entry of the purchase is saved, whose keys the save reads in a file job.
    EXPECT_TRUE(StepUntil([this] { return !log.empty(); }));
    EXPECT_EQ(log, "D");
    RestartGame();
    // The refusal came as the store started, before anything listened for it.
    ASSERT_EQ(Store().GetTransactions().size(), 1u);
    EXPECT_EQ(Store().GetTransactions().front().state, Engine::StoreTransactionFailed);
    ProcessPending();
    // The "D" is from before the restart, "X0" tells of the refusal that was found waiting, and
    // "L0" ends the pass with nothing to grant.
    EXPECT_EQ(log, "DX0L0") << "Said as a plain failure, and nothing to grant.";
    listings->ConfirmReceived();
    Step(SaveFrames);
    EXPECT_EQ(Store().FinishCount(), 1);
    EXPECT_TRUE(Store().GetTransactions().empty());
    // Reads the save file itself, because the ledger in memory would not show whether the
    // withdrawal was written.
    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(onDisk);
    EXPECT_TRUE(onDisk->Ledger()->UnclaimedTransactions().empty()) << "The entry's withdrawal was saved.";

    RestartGame();
    // Cleared so that a refusal told a second time would stand out as another "X0" before the
    // "L0".
    log.clear();
    ProcessPending();
    EXPECT_EQ(log, "L0") << "Heard once.";
    EXPECT_EQ(Unclaimed(), 0u);
}

TEST_F(PurchaseControllerTest, ProcessingPendingPurchasesLeavesTheEntriesOfThoseNotYetPaid) {
    // As a purchase that runs, or waits for approval, has it.
    Ref<IPriceTag> priceTag;
    Ref<IPriceTag> originalPriceTag;
    Ref<IPlayerTransactionData> entry;
    ASSERT_TRUE(
        StoreListingUtility::TryGetPriceTag(*controller->PriceEvaluator(), Listing(Pouch), priceTag, originalPriceTag));
    // Writes an entry for one pouch straight into the ledger without buying, so it has no payment
    // at the store. The pass must not take such an entry for a leftover and cancel it.
    ASSERT_TRUE(StoreListingUtility::TryPrepareStoreListingTransaction(Listing(Pouch), priceTag, 1, entry));
    ProcessPending();
    listings->ConfirmReceived();
    Step(SaveFrames);
    EXPECT_EQ(log, "L0");
    EXPECT_EQ(Unclaimed(), 1u) << "Its payment, when it comes, still finds it.";
}

TEST_F(PurchaseControllerTest, APurchasePaidButNotConfirmedIsGrantedOnceAfterARestart) {
    Buy();
    EXPECT_EQ(log, "P");
    // The purchase is paid and its entry is saved, but it was never confirmed. After the restart
    // only the pending pass can bring it back.
    RestartGame();
    ProcessPending();
    EXPECT_EQ(log, "PL1");
    EXPECT_EQ(listings->StoreListingDefinitions()[0], Listing(Pouch));
    listings->ConfirmReceived();
    Step(SaveFrames);
    EXPECT_EQ(Unclaimed(), 0u);
    EXPECT_EQ(Store().FinishCount(), 1);
    // With the claim saved and the payment finished, a second pass adds "L0" and grants nothing
    // more.
    ProcessPending();
    EXPECT_EQ(log, "PL1L0");
}

TEST_F(PurchaseControllerTest, AClaimThatWasNotSavedIsFinishedOnlyAfterALaterSave) {
    Ref<PlayerDataController> playerData;
    ASSERT_TRUE(PlayerDataController::TryGetInstance(playerData));
    Buy();
    // Suspended after the purchase, so its entry is on disk while the claim made next is held in
    // memory alone. Finishing the payment now would lose the goods if the game ended here.
    playerData->SuspendSaving(true);
    purchased->ConfirmReceived();
    Step(SaveFrames);
    EXPECT_EQ(Store().FinishCount(), 0) << "The grant is not on disk.";

    playerData->SuspendSaving(false);
    ProcessPending();
    EXPECT_EQ(log, "PL0") << "It was claimed already, so nothing is granted again.";
    // Confirming the empty pass leads to a save, and with the earlier claim now on disk its
    // payment can be finished.
    listings->ConfirmReceived();
    Step(SaveFrames);
    EXPECT_EQ(Store().FinishCount(), 1) << "Claimed earlier and saved now: finished.";
}

TEST_F(PurchaseControllerTest, EveryClaimIsKeptForGoodSoThatAPurchaseTurnsForcedAdsOffInALaterSitting) {
    Buy();
    purchased->ConfirmReceived();
    Step(SaveFrames);
    ASSERT_EQ(Store().FinishCount(), 1);
    // The player leaves before playing a level; the hubs of the next sittings process what the store holds.
    for (int sitting = 0; sitting < 2; ++sitting) {
        // Each sitting boots from disk and runs an empty pass, which must not remove the claimed
        // transaction from the ledger.
        RestartGame();
        ProcessPending();
        listings->ConfirmReceived();
        Step(SaveFrames);
    }
    ASSERT_EQ(Ledger()->Transactions().size(), 1u) << "kept, so that a later revocation by the store still finds it";
    EXPECT_TRUE(First(Ledger()->Transactions())->IsClaimed());
    EXPECT_EQ(Store().FinishCount(), 0) << "nothing more to finish in these sittings";

    // Back in the hub from this sitting's first level.
    ASSERT_FALSE(Save()->AdModule()->DisableForcedAds());
    // The disabler has just the ledger of earlier sittings to go by, since nothing was bought in
    // this one.
    SceneObject::Create("Ads")->AddComponent<ForcedAdDisabler>()->TryDisableForcedAds();
    EXPECT_TRUE(Save()->AdModule()->DisableForcedAds()) << "bought in an earlier sitting, and no forced ads since";
}

TEST_F(PurchaseControllerTest, APaymentThatNoEntryOfThisSaveNamesIsLeftAtTheStore) {
    Buy();
    // Leaves a payment at the store that this ledger knows nothing of, as when the purchase was
    // made in another save slot.
    Ledger()->CancelAllUnclaimedTransactions();
    ProcessPending();
    EXPECT_EQ(log, "PL0");
    listings->ConfirmReceived();
    Step(SaveFrames);
    EXPECT_EQ(Store().FinishCount(), 0) << "Another slot may still grant it.";
    EXPECT_EQ(Store().GetTransactions().size(), 1u);
}

TEST_F(PurchaseControllerTest, TwoPaymentsOfOneProductNeedAnEntryEach) {
    Buy();
    Buy();
    EXPECT_EQ(log, "PP");
    // Two payments are now matched by one entry. Both are for the same product, so it makes no
    // difference which of the entries is cancelled.
    Ledger()->TryCancelTransaction(Ledger()->UnclaimedTransactions().back());
    ProcessPending();
    EXPECT_EQ(log, "PPL1") << "One entry grants one payment.";
    listings->ConfirmReceived();
    Step(SaveFrames);
    // One payment is finished together with its claim, and the other has no entry and is left
    // alone.
    EXPECT_EQ(Store().FinishCount(), 1);
}

/// The same, with the pouch's gems sold as a product that is owned for good, which a store restores.
class RestoreTest : public PurchaseControllerTest {
protected:
    void SetUp() override {
        // The product file must be there before Boot() starts the store. The id is the one the
        // pouch is sold under, so the tests can go on buying the same listing.
        AddFile("store/products.json", R"({"products": [{"id": "gems_50", "type": 1, "price": 0.99,
                                                          "priceText": "$0.99"}]})");
        Boot();
    }
};

TEST_F(RestoreTest, ARestoredPurchaseIsClaimedOnConfirmationAndNotGrantedAgain) {
    Buy();
    // The store finished it, but the game lost the claim with the save it was in.
    Store().FinishTransactions(Store().GetTransactions());
    RestartGame();
    EXPECT_EQ(Unclaimed(), 1u);
    Await(controller->RestorePurchasesIfAnyAsync(false));
    EXPECT_EQ(log, "PR1");
    // Until this confirmation the entry stays unclaimed. Afterwards the second restore finds it
    // claimed and reports "R0", though the product is still owned.
    listings->ConfirmReceived();
    Step(SaveFrames);
    EXPECT_EQ(Unclaimed(), 0u);
    Await(controller->RestorePurchasesIfAnyAsync(true));
    EXPECT_EQ(log, "PR1R0") << "Claimed, it is not granted again.";
}

} // namespace
} // namespace Quill::FW2

namespace Quill::FW2 {
namespace {

/// The same, with the market's distributor granting whatever either road hands it, at once, as the market does.
class PurchaseGrantTest : public PurchaseControllerTest {
protected:
    void SetUp() override {
        // The base boots first, because the distributor is added to the controller's own object.
        PurchaseControllerTest::SetUp();
        WireDistributor();
    }

    // Has to be called again after RestartGame(), which makes a new controller but no distributor.
    // Restored purchases are not wired, just direct and pending ones.
    void WireDistributor() {
        const Handle<StoreListingPurchaseDistributor> distributor =
            controller->GetObject()->AddComponent<StoreListingPurchaseDistributor>();
        subscriptions += controller->OnStoreListingPurchasedAsObservable().Subscribe(
            distributor, [distributor](const auto& e) { distributor->OnStoreListingPurchased(e); });
        subscriptions += controller->OnProcessedPendingTransactionsAsObservable().Subscribe(
            distributor, [distributor](const auto& e) { distributor->OnStoreListingsPurchased(e); });
    }

    // Takes the save as an argument, so the one in memory and the one on disk are counted in the
    // same way.
    static int Gems(const Ref<IPlayerSaveData>& save) {
        return save->Inventory()->CountResource(Config()->Content()->UniversalGem());
    }
    Ref<IPlayerSaveData> OnDisk() {
        return Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    }
};

TEST_F(PurchaseGrantTest, APaymentApprovedWhileAPendingPassWaitsForTheStoreIsGrantedOnce) {
    // The pass asks the store before the approval, and so waits behind the purchase; or it asks after it.
    for (const bool passWaits : {true, false}) {
        SCOPED_TRACE(passWaits ? "the pass waits for the store" : "the pass comes after the approval");
        RestartGame();
        WireDistributor();
        log.clear();
        // The second round starts from the save that the first one left, so gems and finished
        // payments are compared with their values at the start of the round.
        const int gems = Gems(Save());
        const int finished = Store().FinishCount();
        Store().SetOutcome(LocalStoreOutcome::DeferredThenPaid);
        controller->PurchaseStoreListingProductAsync(Listing(Pouch));
        Step(SaveFrames);
        // Declared outside both branches, so the same wait below serves whichever of them started
        // the pass.
        Task<> pass;
        if (passWaits) {
            pass = controller->ProcessPendingTransactionsIfAnyAsync();
            Step(SaveFrames / 2);
        }
        // Approves the deferred purchase. The payment can now reach the distributor by the
        // purchase's own event and by the pass, and just one of them may grant it.
        Store().SettleDeferredPurchases();
        Step(SaveFrames / 2);
        if (!passWaits) {
            pass = controller->ProcessPendingTransactionsIfAnyAsync();
        }
        ASSERT_TRUE(StepUntil([&pass] { return pass.IsCompleted(); }));
        Step(SaveFrames);
        EXPECT_EQ(Gems(Save()), gems + 50) << "one payment, one grant";
        // The save on disk must agree as well, since a grant repeated or lost there would show
        // after the next start.
        EXPECT_EQ(Gems(OnDisk()), gems + 50);
        EXPECT_EQ(Unclaimed(), 0u);
        EXPECT_EQ(Store().FinishCount(), finished + 1);
        EXPECT_TRUE(Store().GetTransactions().empty());
    }
}

/// The same, with coins sold for real money too, as a listing whose goods the distributor cannot grant.
class FailedGrantTest : public PurchaseGrantTest {
protected:
    void SetUp() override {
        // The purse becomes billable here: its variant asks for the "full_price" tag, and its
        // product reference ties that tag to "gems_300". The file is added before the boot, which
        // loads the shop.
        AddFile("config/shop/coins.json", R"({
            "$type": "StoreListingSectionConfigAsset", "key": "coins", "subSections": [],
            "storeListings": [{
                "$type": "ResourceStoreListingDefinition",
                "priceVariants": [{"$type": "BillablePriceVariant", "priceTagRef": "full_price"}],
                "config": {"$type": "CoinStoreListingConfig", "content": "@config/resources/coin", "key": "purse",
                           "quantity": 500, "productRefs": [{"productId": "gems_300", "tags": ["full_price"]}]}
            }]})");
        // Nothing grants in the first run.
        PurchaseControllerTest::SetUp();
    }
};

TEST_F(FailedGrantTest, APendingPaymentWhoseGoodsWereNotGrantedIsNeitherClaimedNorFinished) {
    // Both paid, and the game stopped before either was granted.
    Buy();
    // The pouch and the purse now wait side by side at the store, so one pass has both a listing
    // that can be granted and one that cannot.
    Buy("resources/coins/coin.purse");
    EXPECT_EQ(log, "PP");
    RestartGame();
    // Wired only now, so the pass below is the first chance for either purchase to be granted.
    WireDistributor();
    const int gems = Gems(Save());
    ProcessPending();
    Step(SaveFrames);
    // The pouch's 50 gems arrive although the purse beside it fails, so one bad listing does not
    // hold back the rest.
    EXPECT_EQ(Gems(Save()), gems + 50);
    ASSERT_EQ(Unclaimed(), 1u) << "the purse's entry waits for a grant";
    EXPECT_EQ(First(Ledger()->UnclaimedTransactions())->BillingProductId(), "gems_300");
    ASSERT_EQ(Store().FinishedTransactions().size(), 1u) << "only the pouch is finished";
    EXPECT_EQ(Store().FinishedTransactions().front().product->id, "gems_50");
    EXPECT_EQ(Store().GetTransactions().size(), 1u) << "the purse stays at the store";
    const Ref<IPlayerSaveData> onDisk = OnDisk();
    // The purse's entry is unclaimed on disk too, so a later start can still match it with the
    // payment that the store holds.
    EXPECT_EQ(onDisk->Ledger()->UnclaimedTransactions().size(), 1u);
}

} // namespace
} // namespace Quill::FW2
