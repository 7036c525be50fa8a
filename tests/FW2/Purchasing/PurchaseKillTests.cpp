#include "Engine/Core/Strings/Format.h"
#include "Engine/IO/Files.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Purchasing/PurchasingService.h"
#include "FW2/Purchasing/StoreListingPurchaseController.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/WiredMarket.h"
#include "Platform/LocalStoreBilling.h"
#include "Support/FailingOpenings.h"
#include "Support/FaultyFileSystem.h"

#include <cstring>
#include <filesystem>
#include <map>
#include <optional>

namespace Quill::FW2 {
namespace {

using Platform::LocalStoreBilling;

/// The market as content wires it, in a game started on a disk that the test lays out.
class PurchaseKillTest : public Testing::GameTest {
protected:
    using Disk = std::map<std::string, Bytes>;

    /// With `needsTheStore` false, a store that cannot start, its files not read now, is no failure: the market is
    /// opened on it all the same, and its purchases fail.
    void Start(bool needsTheStore = true) {
        BootGame();
        const bool isStoreReady = StepUntil([] { return PurchasingService::Instance()->IsStoreInitialized(); });
        ASSERT_TRUE(isStoreReady || !needsTheStore);
        market.emplace();
    }

    void StartOn(const Disk& disk) {
        Restart();
        EmptyUserFolder();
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

    /// Until the purchase has ended, or waits for approval.
    void BuyAPouch() {
        Ref<IStoreListingDefinition> pouch;
        ASSERT_TRUE(StoreListingUtility::TryGetStoreListing("resources/gems/gem.pouch", pouch));
        const Task<> purchase = market->Controller().PurchaseStoreListingProductAsync(pouch);
        EXPECT_TRUE(StepUntil([&] { return purchase.IsCompleted() || market->WasDeferred(); }));
        if (purchase.IsCompleted()) {
            purchase.Result();
        }
        Step(20);
    }

    /// Starts again on a sound disk and grants what the store holds, as the hub does when it opens. The payments that
    /// the store has finished.
    int StartAgainAndProcessPending() {
        Restart();
        Start();
        Await(market->Controller().ProcessPendingTransactionsIfAnyAsync());
        Step(20);
        EXPECT_TRUE(Store().GetTransactions().empty() ||
                    Store().GetTransactions()[0].state != Engine::StoreTransactionPurchased)
            << "Every payment was finished.";
        return static_cast<int>(Store().FinishedTransactions().size());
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

    std::optional<Testing::WiredMarket> market;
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

        paid = StartAgainAndProcessPending();
        paidRuns += paid;
        EXPECT_LE(paid, 1);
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

// The disk fails at each file operation of a purchase in turn, counted on the game's thread and on the worker's: by an
// error of that one operation, or by a full disk from there on, and then the game goes on and is left once the disk has
// room again; or by the game's death there. At the next start the hub processes what the store holds. Each payment is
// granted once and finished once, and a purchase that the player was told had failed, and so that nothing was charged
// for, is never paid; one told of as paid or as waiting for approval is granted.
class PurchaseOnAFailingDiskTest : public PurchaseKillTest, public testing::WithParamInterface<Testing::FileFault> {};

TEST_P(PurchaseOnAFailingDiskTest, EndsGrantedOnceOrUnpaidAndToldSo) {
    Start();
    Await(PlayerDataController::GetInstance()->SaveToDiskAsync());
    const int gemsBefore = Gems();
    const Disk before = ReadDisk();
    const Testing::FileFault fault = GetParam();
    std::map<std::string, int> endings;
    for (const Testing::FileThread thread : Testing::EachFileThread) {
        bool hasStruck = true;
        for (int operation = 0; hasStruck && !HasFailure(); ++operation) {
            SCOPED_TRACE(testing::PrintToString(fault) + " at operation " + std::to_string(operation) + " of the " +
                         testing::PrintToString(thread) + " thread");
            StartOn(before);
            market->ClearTold();
            {
                Testing::FaultyFileSystem disk(fault, operation, thread);
                try {
                    BuyAPouch();
                } catch (const IOError&) {
                    EXPECT_TRUE(disk.HasStruck());
                }
                hasStruck = disk.HasStruck();
                if (fault == Testing::FileFault::Death) {
                    Restart();
                }
            }
            TakeErrors();
            const bool wasToldFailed = market->Told().find('X') != std::string::npos;
            const bool wasToldPaid = market->Told().find_first_of("PD") != std::string::npos;

            const int paid = StartAgainAndProcessPending();
            EXPECT_LE(paid, 1);
            EXPECT_EQ(Gems(), gemsBefore + 50 * paid) << "Granted once for each payment, and only then.";
            if (fault != Testing::FileFault::Death) {
                EXPECT_FALSE(wasToldFailed && wasToldPaid) << market->Told();
                EXPECT_TRUE(!wasToldFailed || paid == 0) << "Told that nothing was charged: " << market->Told();
                EXPECT_TRUE(!wasToldPaid || paid == 1) << "Told that it was paid or would be: " << market->Told();
            }
            Restart();
            Start();
            EXPECT_EQ(Gems(), gemsBefore + 50 * paid) << "And that is on disk.";
            ++endings[paid == 1 ? "paid" : "unpaid"];
        }
    }
    RecordProperty("paid", endings["paid"]);
    RecordProperty("unpaid", endings["unpaid"]);
    EXPECT_GT(endings["paid"], 0) << "some faults came after the payment";
    EXPECT_GT(endings["unpaid"], 0) << "some before it";
}

INSTANTIATE_TEST_SUITE_P(EachFault, PurchaseOnAFailingDiskTest, testing::ValuesIn(Testing::AllFileFaults),
                         testing::PrintToStringParamName());

// A player with a save and its keys starts and buys a pouch while one opening of the save's files or the keys', at each
// of them in the run in turn, fails with an error of the system, as a network disk that has gone stale, timed out or
// lost its connection, or a full disk, answers. Whichever file it strikes, the save, its meta file, a key, the master
// key or the store's own, nothing whole is set aside, and every gem paid for is there at the next start.
class PurchaseWhileAnOpeningFailsTest : public PurchaseKillTest, public testing::WithParamInterface<int> {};

TEST_P(PurchaseWhileAnOpeningFailsTest, SetsNoFileAsideAndKeepsEveryPaidGem) {
    Start();
    BuyAPouch();
    Await(PlayerDataController::GetInstance()->SaveToDiskAsync());
    const int gemsBefore = Gems();
    const Disk before = ReadDisk();
    int opening = 0;
    for (bool hasStruck = true; hasStruck && !HasFailure(); ++opening) {
        SCOPED_TRACE(Format("{0} at opening {1}", std::strerror(GetParam()), opening));
        Restart();
        EmptyUserFolder();
        for (const auto& [path, bytes] : before) {
            Files::WriteBytes(path, bytes);
        }
        {
            Testing::FailingOpenings disk(UserFolder(), GetParam(), opening);
            try {
                Start(false);
                BuyAPouch();
            } catch (const IOError&) {
                EXPECT_TRUE(disk.HasStruck());
            }
            hasStruck = disk.HasStruck();
            Restart();
        }
        TakeErrors();
        for (const std::string& path : Files::List(UserFolder())) {
            EXPECT_FALSE(path.ends_with(".damaged")) << path << " was set aside";
        }
        const int paid = StartAgainAndProcessPending();
        EXPECT_LE(paid, 2);
        EXPECT_EQ(Gems(), gemsBefore - 50 + 50 * paid) << "Every paid gem, and no other.";
        Restart();
        Start();
        EXPECT_EQ(Gems(), gemsBefore - 50 + 50 * paid) << "And that is on disk.";
    }
    RecordProperty("openings", opening - 1);
    EXPECT_GT(opening, 20);
}

INSTANTIATE_TEST_SUITE_P(EachError, PurchaseWhileAnOpeningFailsTest, testing::ValuesIn(Testing::PassingOpeningErrors),
                         [](const testing::TestParamInfo<int>& error) {
                             return std::string(strerrorname_np(error.param));
                         });

} // namespace
} // namespace Quill::FW2
