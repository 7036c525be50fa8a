#include "Engine/Core/Strings/Format.h"
#include "Engine/IO/Files.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Resources/UnpackableAssetData.h"
#include "FW2/Purchasing/PurchasingService.h"
#include "FW2/Purchasing/StoreListingPurchaseController.h"
#include "FW2/Purchasing/StoreListingPurchaseDistributor.h"
#include "FW2/Support/GameTest.h"
#include "Platform/LocalStoreBilling.h"
#include "Support/FaultyFileSystem.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

#include <algorithm>
#include <map>

namespace Quill::FW2 {
namespace {

using Platform::LocalStoreBilling;

/// The market of the sample game, where the Apprentice's Hamper is sold: 100 gems, 500 coins, mana, a patron and a
/// wooden chest of 3 gems, which the reward popup opens as the hamper is shown, and saves. The game is ended at each
/// step of that road, as closing its window ends it or as a death does; the next start grants what the store still
/// holds, as the hub does when it opens, with no popup there to open the chest in.
class PackGrantEndTest : public Testing::GameTest {
protected:
    using Disk = std::map<std::string, Bytes>;

    void OpenMarket() {
        BootGame();
        ChapterSave();
        const Ref<MarketSceneOptions> options = New<MarketSceneOptions>();
        options->SetFocusedSection("gems");
        const Handle<GameSceneInstance> market =
            GameSceneManager::Instance()
                ->LoadGameScene(GameScene::Market, GameSceneLoadMode::Additive,
                                {{std::string(MarketSceneOptions::ParamKey), AnyValue(options)}})
                ->Owner();
        ASSERT_TRUE(StepUntil([&] { return market->IsInitialized(); }));
        ASSERT_TRUE(StepUntil([] { return PurchasingService::Instance()->IsStoreInitialized(); }));
        StepSeconds(1.0f);
    }

    /// The market opened on a new game, and that game as it lies on disk.
    void SetUp() override {
        OpenMarket();
        Await(PlayerDataController::GetInstance()->SaveToDiskAsync());
        _gemsBefore = Gems();
        for (const std::string& path : Files::List(UserFolder())) {
            _before[path] = Files::ReadBytes(path);
        }
    }

    void OpenMarketOnTheNewGame() {
        Restart();
        EmptyUserFolder();
        for (const auto& [path, bytes] : _before) {
            Files::WriteBytes(path, bytes);
        }
        OpenMarket();
    }

    /// Buys the hamper on the new game, uncut: the frames from the tap until the store has finished the payment and the
    /// popup has opened the chest and saved.
    int FramesOfAWholeGrant() {
        OpenMarketOnTheNewGame();
        int frames = 0;
        Testing::Hand(*this).Tap("Starter_Listing_1/Buy");
        EXPECT_TRUE(StepUntil([&] {
            ++frames;
            return Store().FinishedTransactions().size() == 1 && KeptChests() == 0;
        }));
        Step(2);
        return frames + 2;
    }

    /// Taps the hamper's Buy and lets that many frames pass.
    void BuyTheHamperFor(int frames) {
        Testing::Hand(*this).Tap("Starter_Listing_1/Buy");
        Step(frames);
    }

    /// Starts again and grants what the store holds; then the payments that the store has finished, each of which
    /// must be in the game.
    int StartAgainAndProcessPending() {
        Restart();
        BootGame();
        EXPECT_TRUE(StepUntil([] { return PurchasingService::Instance()->IsStoreInitialized(); }));
        const Handle<SceneObject> hub = SceneObject::Create("Hub");
        const auto controller = hub->AddComponent<StoreListingPurchaseController>();
        const auto distributor = hub->AddComponent<StoreListingPurchaseDistributor>();
        const Subscription granting = controller->OnProcessedPendingTransactionsAsObservable().Subscribe(
            this, [distributor](const Ref<IOnStoreListingsPurchasedEventData>& e) {
                distributor->OnStoreListingsPurchased(e);
            });
        Await(controller->ProcessPendingTransactionsIfAnyAsync());
        Step(20);
        for (const Engine::StoreBillingTransaction& transaction : Store().GetTransactions()) {
            EXPECT_NE(transaction.state, Engine::StoreTransactionPurchased) << "Every payment was finished.";
        }
        return static_cast<int>(Store().FinishedTransactions().size());
    }

    /// The hamper once for each payment: its gems, its coins, and its chest's 3 gems or the chest itself.
    void ExpectGrantedOnceFor(int paid) {
        const int kept = KeptChests();
        EXPECT_LE(paid, 1);
        EXPECT_EQ(Coins(), 500 * paid) << "Granted once for each payment, and only then.";
        EXPECT_TRUE(kept >= 0 && kept <= paid) << kept << " chests kept of " << paid;
        EXPECT_EQ(Gems(), _gemsBefore + 100 * paid + 3 * (paid - kept)) << "The chest opened or kept, never lost.";
    }

    /// Starts again, grants what the store holds and checks it, then checks it on disk unless told not to: the
    /// payments.
    int ExpectTheNextStartsToHoldTheHamperOnce(bool andOnDisk = true) {
        const int paid = StartAgainAndProcessPending();
        ExpectGrantedOnceFor(paid);
        if (!andOnDisk) {
            return paid;
        }
        Restart();
        BootGame();
        SCOPED_TRACE("on disk");
        ExpectGrantedOnceFor(paid);
        return paid;
    }

    static int Gems() { return Save()->Inventory()->CountResource(Config()->Content()->UniversalGem()); }
    static int Coins() {
        Ref<ISeasonDefinition> season;
        GameSessionUtility::GetLastVisitedSeasonDefinition(season);
        return season ? Save()->Inventory()->GetCoinsForSeason(season) : 0;
    }
    static int KeptChests() {
        const auto& unpackables = Save()->Inventory()->Unpackables();
        return static_cast<int>(std::ranges::count_if(
            unpackables, [](const Ref<IUnpackableAssetData>& asset) { return asset.Is<ChestData>(); }));
    }
    static LocalStoreBilling& Store() { return *FindPort<IStoreBilling>().Cast<LocalStoreBilling>(); }

    int _gemsBefore = 0;
    Disk _before;
};

// The game is ended in each frame from the tap on Buy until the hamper's chest has been opened and saved, as closing
// the window or a signal ends it: it finishes the saves that it has begun, and what it does not begin is lost. The
// next start shows the hamper once for each payment, whatever was on disk as it ended.
TEST_F(PackGrantEndTest, EndedInAnyFrameOfTheGrantTheHamperIsGrantedOnce) {
    const int whole = FramesOfAWholeGrant();
    std::map<int, int> endings;
    for (int frames = 0; frames <= whole && !HasFailure(); ++frames) {
        SCOPED_TRACE(Format("ended after {0} frames", frames));
        OpenMarketOnTheNewGame();
        BuyTheHamperFor(frames);
        ++endings[ExpectTheNextStartsToHoldTheHamperOnce()];
    }
    RecordProperty("frames", whole);
    EXPECT_GT(endings[0] + endings[1], 3);
    EXPECT_GT(endings[1], 0) << "Uncut, the hamper was paid.";
}

// The game dies at each file operation of the purchase in turn, from the ledger entry through the store's payment and
// the claim to the chest's save: nothing it does after reaches the disk.
TEST_F(PackGrantEndTest, DeadAtAnyFileOperationOfTheGrantTheHamperIsGrantedOnce) {
    const int whole = FramesOfAWholeGrant();
    std::map<int, int> endings;
    bool hasStruck = true;
    int operation = 0;
    for (; hasStruck && !HasFailure(); ++operation) {
        SCOPED_TRACE(Format("dying at file operation {0}", operation));
        OpenMarketOnTheNewGame();
        {
            Testing::FaultyFileSystem disk(Testing::FileFault::Death, operation);
            try {
                BuyTheHamperFor(whole);
            } catch (const IOError&) {
                EXPECT_TRUE(disk.HasStruck());
            }
            hasStruck = disk.HasStruck();
            Restart();
        }
        TakeErrors();
        // What the processing grants reaches the disk as any grant does; the sweep of the frames looks there.
        ++endings[ExpectTheNextStartsToHoldTheHamperOnce(false)];
    }
    RecordProperty("operations", operation - 1);
    EXPECT_GT(operation, 5);
    EXPECT_GT(endings[1], 1) << "Some deaths came after the payment.";
    EXPECT_GT(endings[0], 0) << "Some came before it.";
}

} // namespace
} // namespace Quill::FW2
