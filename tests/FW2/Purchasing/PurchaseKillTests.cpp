#include "Engine/IO/Files.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Format.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Purchasing/PurchasingService.h"
#include "FW2/Purchasing/StoreListingPurchaseController.h"
#include "FW2/Purchasing/StoreListingPurchaseDistributor.h"
#include "FW2/Support/GameTest.h"
#include "Platform/LocalStoreBilling.h"
#include "Support/FaultyFileSystem.h"

#include <filesystem>
#include <map>

namespace Quill::FW2 {
namespace {

using Platform::LocalStoreBilling;

/// The market as content wires it: a controller whose purchases, and whose pending purchases, go to a distributor.
class PurchaseKillTest : public Testing::GameTest {
protected:
    using Disk = std::map<std::string, Bytes>;

    void Start() {
        BootGame();
        ASSERT_TRUE(StepUntil([] { return PurchasingService::Instance()->IsStoreInitialized(); }));
        const Handle<SceneObject> market = SceneObject::Create("Market");
        controller = market->AddComponent<StoreListingPurchaseController>();
        distributor = market->AddComponent<StoreListingPurchaseDistributor>();
        subscriptions.Clear();
        subscriptions += controller->OnStoreListingPurchasedAsObservable().Subscribe(
            this, [this](const Ref<IOnStoreListingPurchasedEventData>& e) { distributor->OnStoreListingPurchased(e); });
        subscriptions += controller->OnProcessedPendingTransactionsAsObservable().Subscribe(
            this,
            [this](const Ref<IOnStoreListingsPurchasedEventData>& e) { distributor->OnStoreListingsPurchased(e); });
    }

    void StartOn(const Disk& disk) {
        Restart();
        std::filesystem::remove_all(UserFolder());
        for (const auto& [path, bytes] : disk) {
            Files::WriteBytes(path, bytes);
        }
        Start();
    }

    Disk ReadDisk() const {
        Disk disk;
        for (const std::string& path : Files::List(UserFolder())) {
            disk[path] = Files::ReadBytes(path);
        }
        return disk;
    }

    void BuyAPouch() {
        Ref<IStoreListingDefinition> pouch;
        ASSERT_TRUE(StoreListingUtility::TryGetStoreListing("resources/gems/gem.pouch", pouch));
        Await(controller->PurchaseStoreListingProductAsync(pouch));
        Step(20);
    }

    /// Buys a pouch on a disk that dies at that file operation, and tells whether the purchase got that far. A game
    /// that has died writes nothing more, not even the changes that it saves as it shuts down, so it is ended before
    /// the disk answers again.
    bool BuyAPouchDyingAt(int operation) {
        Testing::FaultyFileSystem disk(Testing::FileFault::Death, operation);
        try {
            BuyAPouch();
        } catch (const IOError&) {
            if (!disk.HasStruck()) {
                throw;
            }
        }
        if (!disk.HasStruck()) {
            return false;
        }
        Restart();
        return true;
    }

    static int Gems() { return Save()->Inventory()->CountResource(Config()->Content()->UniversalGem()); }
    static LocalStoreBilling& Store() { return *FindPort<IStoreBilling>().Cast<LocalStoreBilling>(); }

    Handle<StoreListingPurchaseController> controller;
    Handle<StoreListingPurchaseDistributor> distributor;
    Subscriptions subscriptions;
};

// The game dies at each file operation of a purchase in turn, from the ledger entry through the store's payment to the
// confirmation; the next run processes what the store holds. Whatever the store was paid for is granted once, and
// finished once, and nothing else is.
TEST_F(PurchaseKillTest, APurchaseCutShortAnywhereIsGrantedOnceForEachPayment) {
    Start();
    Await(PlayerDataController::GetInstance()->SaveToDiskAsync());
    const int gemsBefore = Gems();
    const Disk before = ReadDisk();
    int operation = 0;
    int paidRuns = 0;
    int paid = 0;
    for (bool hasStruck = true; hasStruck && !HasFailure(); ++operation) {
        SCOPED_TRACE(Format("dying at file operation {0}", operation));
        StartOn(before);
        hasStruck = BuyAPouchDyingAt(operation);
        TakeErrors();

        Restart();
        Start();
        Await(controller->ProcessPendingTransactionsIfAnyAsync());
        Step(20);
        paid = static_cast<int>(Store().FinishedTransactions().size());
        paidRuns += paid;
        EXPECT_LE(paid, 1);
        EXPECT_TRUE(Store().GetTransactions().empty() ||
                    Store().GetTransactions()[0].state != Engine::StoreTransactionPurchased)
            << "Every payment was finished.";
        EXPECT_EQ(Gems(), gemsBefore + 50 * paid) << "Granted once for each payment, and only then.";

        Restart();
        Start();
        EXPECT_EQ(Gems(), gemsBefore + 50 * paid) << "And that is on disk.";
    }
    RecordProperty("operations", operation - 1);
    RecordProperty("paidRuns", paidRuns);
    EXPECT_GT(operation, 5);
    EXPECT_EQ(paid, 1) << "Uncut, the purchase was paid.";
    EXPECT_GT(paidRuns, 1) << "Some deaths came after the payment.";
    EXPECT_LT(paidRuns, operation) << "Some came before it.";
}

} // namespace
} // namespace Quill::FW2
