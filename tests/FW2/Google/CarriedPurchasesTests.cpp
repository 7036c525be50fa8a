#include "Engine/Core/Strings/Format.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Settings.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Shop/PriceVariants.h"
#include "FW2/Core/Economy/Shop/StoreListingDefinition.h"
#include "FW2/Core/Rules/Shop/StoreListingUtility.h"
#include "FW2/Core/Save/Ledger/PlayerLedgerData.h"
#include "FW2/Core/Save/Ledger/PlayerTransactionData.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/PlayerSaveDataVersion.h"
#include "FW2/Google/CarriedPurchases.h"
#include "FW2/Google/CloudTest.h"
#include "FW2/Purchasing/PurchasingService.h"
#include "FW2/Purchasing/StoreListingPurchaseController.h"
#include "FW2/Purchasing/StoreListingPurchaseDistributor.h"
#include "FW2/Support/WiredMarket.h"
#include "Platform/LocalGamesServices.h"
#include "Platform/LocalStoreBilling.h"
#include "Support/FaultyFileSystem.h"

#include <algorithm>
#include <map>
#include <optional>

namespace Quill::Testing {

namespace {

using Platform::LocalStoreBilling;
using Platform::LocalStoreOutcome;
using Resolution = PlayerSaveDataConflictResolution;

constexpr const char* Pouch = "resources/gems/gem.pouch";

/// Each store numbers its first purchase 1, as a new install does; the marks set the two devices' ids apart.
constexpr const char* DevicesPouch = "LOCAL.1.d1d1d1d1d1d1d1d1";
constexpr const char* CopysPouch = "LOCAL.1.c0c0c0c0c0c0c0c0";

/// A device that bought a pouch apart from the cloud, whose copy another device put up with a pouch of its own, and
/// which takes that copy: unasked as the newer, or by the player's answer. The game is ended at a file operation of the
/// take and started again on what the disk then holds.
class CloudPurchaseKillTest : public CloudTest {
protected:
    using Disk = std::map<std::string, Bytes>;

    /// The device's game with its paid pouch on the disk, its books at version 3, and the other device's copy at 5.
    Disk PrepareTheDevices(bool isSynced) {
        BootCloud("hazel");
        Ref<IStoreListingDefinition> pouch;
        EXPECT_TRUE(StoreListingUtility::TryGetStoreListing(Pouch, pouch));
        EXPECT_TRUE(StoreListingPurchaseDistributor::GrantListing(pouch));
        Save()->Profile()->SetNickname("Hazel");
        RecordPaidPouch(Save(), DevicesPouch);
        Await(PlayerDataController::GetInstance()->SaveToDiskAsync(New<RefreshSaveContext>()));
        _devicesGems = Gems(Save());

        const Ref<PlayerSaveDataVersion> copy = Await(Cloud()->DeserializeAsync(CloudBlob("Rowan", 5)));
        RecordPaidPouch(copy->PlayerSaveData(), CopysPouch);
        const Ref<PlayerSaveData> copysGame = copy->PlayerSaveData().As<PlayerSaveData>();
        copysGame->SetModifiedUTC(copysGame->ModifiedUTC() + TimeSpan::FromHours(1));
        _copysGems = Gems(copy->PlayerSaveData());
        PutCloudBytes(0, *Await(Cloud()->SerializeAsync(copy)));

        Cloud()->SetDataVersion(0, 3);
        Cloud()->SetSyncStatus(0, isSynced);
        Global<Settings>().Flush();
        Step(10);
        Restart();
        Disk disk;
        for (const std::string& path : Files::List(UserFolder())) {
            disk[path] = Files::ReadBytes(path);
        }
        return disk;
    }

    void StartOn(const Disk& disk) {
        Restart();
        EmptyUserFolder();
        for (const auto& [path, bytes] : disk) {
            Files::WriteBytes(path, bytes);
        }
        BootCloud("hazel");
    }

    void Sync(Resolution answer) {
        Await(Cloud()->SyncActivePlayerData(New<SteadyDelegate>(answer)));
        Step(30);
    }

    /// Syncs under a disk that dies at that file operation, and tells whether the sync got that far. The game that has
    /// died writes nothing more, not even as it shuts down.
    bool SyncDyingAt(int operation, Resolution answer) {
        bool hasStruck = false;
        {
            FaultyFileSystem disk(FileFault::Death, operation);
            try {
                Sync(answer);
            } catch (const IOError&) {
                if (!disk.HasStruck()) {
                    throw;
                }
            }
            hasStruck = disk.HasStruck();
            Restart();
        }
        // What the game that died could not write is its own trouble; the next start is on a sound disk.
        TakeErrors();
        Restart();
        return hasStruck;
    }

    /// The game that goes on, as "Hazel 75 gems: LOCAL.1.d1.." with the ids of its claimed purchases.
    static std::string Game(const Ref<IPlayerSaveData>& save) {
        std::vector<std::string> ids;
        for (const Ref<IPlayerTransactionData>& record : save->Ledger()->Transactions()) {
            if (record->IsClaimed()) {
                ids.push_back(record->TransactionId());
            }
        }
        std::ranges::sort(ids);
        std::string game = Format("{0} {1} gems:", save->Profile()->Nickname(), Gems(save));
        for (const std::string& id : ids) {
            game += " " + id;
        }
        return game;
    }

    std::string OldGame() const { return Format("Hazel {0} gems: {1}", _devicesGems, DevicesPouch); }
    /// The copy with the device's pouch granted onto it.
    std::string NewGame() const { return Format("Rowan {0} gems: {1} {2}", _copysGems + 50, CopysPouch, DevicesPouch); }

    static int Gems(const Ref<IPlayerSaveData>& save) {
        return save->Inventory()->CountResource(Config()->Content()->UniversalGem());
    }

    static void RecordPaidPouch(const Ref<IPlayerSaveData>& save, const std::string& transactionId) {
        Ref<IStoreListingDefinition> pouch;
        ASSERT_TRUE(StoreListingUtility::TryGetStoreListing(Pouch, pouch));
        const Ref<PlayerTransactionData> record = New<PlayerTransactionData>(
            Pouch, pouch, pouch->PriceVariants().at(0).Cast<BillablePriceVariant>()->PriceTag(), 1);
        record->SetTransactionId(transactionId);
        record->SetTransactionTag("one-seed");
        record->MarkClaimed();
        ASSERT_TRUE(save->Ledger()->TryAdoptClaimedTransaction(record));
    }

    int _devicesGems = 0;
    int _copysGems = 0;
};

// The game dies at each file operation in turn, from the answer (or the silent take) to the hub on the copy; the next
// start finds in the slot the game that it replaced or the copy with the device's pouch granted onto it, never the copy
// without it, and a sync then ends with both pouches once in the game that goes on, on the device and in the cloud.
TEST_F(CloudPurchaseKillTest, AGameEndedAnywhereInTheTakeOfACopyKeepsEveryPaidPouchOnce) {
    const struct {
        std::string road;
        bool isSynced;
        Resolution answer;
    } roads[] = {
        {"taken unasked, as the newer", true, Resolution::IgnoreAndResolveLater},
        {"taken by the answer \"Load Cloud\"", false, Resolution::OverwriteLocalAndKeepCloud},
    };
    for (const auto& road : roads) {
        const Disk before = PrepareTheDevices(road.isSynced);
        int operation = 0;
        for (bool hasStruck = true; hasStruck && !HasFailure(); ++operation) {
            SCOPED_TRACE(Format("{0}, dying at file operation {1}", road.road, operation));
            StartOn(before);
            hasStruck = SyncDyingAt(operation, road.answer);
            BootCloud("hazel");
            const std::string afterTheEnd = Game(Save());
            EXPECT_TRUE(afterTheEnd == OldGame() || afterTheEnd == NewGame()) << afterTheEnd;

            Sync(road.answer);
            EXPECT_EQ(Game(Save()), NewGame());
            const Ref<PlayerSaveDataVersion> cloud = Await(Cloud()->GetCloudSaveData(0, false));
            ASSERT_TRUE(cloud);
            EXPECT_EQ(Game(cloud->PlayerSaveData()), NewGame()) << "and it went up";
        }
        EXPECT_GT(operation, 3) << "the take was cut short at every file operation that it makes";
        RestartOnAnEmptyUserFolder();
    }
}

/// The market as content wires it, over the game's own services, its purchases and pending ones granted by a
/// distributor, on a device signed in to the cloud.
class CloudPurchaseOnItsWayTest : public CloudPurchaseKillTest {
protected:
    void StartWithTheMarket() {
        Global<Settings>().SetString(Platform::LocalGamesServices::AccountSettingKey, "hazel");
        BootGame();
        ASSERT_TRUE(StepUntil([] {
            return Cloud() && Cloud()->IsFeatureAvailable() && PurchasingService::Instance() &&
                   PurchasingService::Instance()->IsStoreInitialized();
        }));
        _market.emplace();
    }

    static LocalStoreBilling& Store() { return *FindPort<IStoreBilling>().Cast<LocalStoreBilling>(); }

    /// The game's purchases as "Rowan 25 gems: LOCAL.1.c0.. and 1 on its way".
    static std::string WithOnItsWay(const Ref<IPlayerSaveData>& save) {
        return Format("{0} and {1} on its way", Game(save), save->Ledger()->UnclaimedTransactions().size());
    }

    std::optional<WiredMarket> _market;
};

// The device buys a pouch that waits for the store's approval, and takes another device's copy, unasked as the newer
// or by the answer "Load Cloud": the purchase on its way follows the game that goes on, and once the store has settled
// it as paid, at its next start, the landing's processing grants it there, once.
TEST_F(CloudPurchaseOnItsWayTest, APurchaseOnItsWayFollowsTheTakenCopyAndIsGrantedThereOnceItIsPaid) {
    const struct {
        std::string road;
        bool isSynced;
        Resolution answer;
    } roads[] = {
        {"taken unasked, as the newer", true, Resolution::IgnoreAndResolveLater},
        {"taken by the answer \"Load Cloud\"", false, Resolution::OverwriteLocalAndKeepCloud},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        RestartOnAnEmptyUserFolder();
        ASSERT_NO_FATAL_FAILURE(StartWithTheMarket());
        Store().SetOutcome(LocalStoreOutcome::DeferredThenPaid);
        Ref<IStoreListingDefinition> pouch;
        ASSERT_TRUE(StoreListingUtility::TryGetStoreListing(Pouch, pouch));
        _market->ClearTold();
        _market->Controller().PurchaseStoreListingProductAsync(pouch);
        ASSERT_TRUE(StepUntil([this] { return _market->WasDeferred(); })) << "the market says \"Purchase pending\"";
        ASSERT_EQ(Save()->Ledger()->UnclaimedTransactions().size(), 1u);
        // The save of the purchase's entry goes up first; the other device's copy comes after it.
        ASSERT_TRUE(StepUntil([this] { return CloudCopy(0) != "none"; }));
        Step(30);

        const Ref<PlayerSaveDataVersion> copy = Await(Cloud()->DeserializeAsync(CloudBlob("Rowan", 5)));
        RecordPaidPouch(copy->PlayerSaveData(), CopysPouch);
        const Ref<PlayerSaveData> copysGame = copy->PlayerSaveData().As<PlayerSaveData>();
        copysGame->SetModifiedUTC(copysGame->ModifiedUTC() + TimeSpan::FromHours(1));
        const int copysGems = Gems(copy->PlayerSaveData());
        PutCloudBytes(0, *Await(Cloud()->SerializeAsync(copy)));
        Cloud()->SetDataVersion(0, 3);
        Cloud()->SetSyncStatus(0, road.isSynced);
        Sync(road.answer);
        EXPECT_EQ(WithOnItsWay(Save()), Format("Rowan {0} gems: {1} and 1 on its way", copysGems, CopysPouch));

        // The store's next start settles the payment; the landing processes what the store holds.
        Restart();
        ASSERT_NO_FATAL_FAILURE(StartWithTheMarket());
        Await(_market->Controller().ProcessPendingTransactionsIfAnyAsync());
        Step(20);
        ASSERT_EQ(Store().FinishedTransactions().size(), 1u) << "paid, granted and finished";
        const std::string devicesPouch = Store().FinishedTransactions().front().id;
        std::vector<std::string> both{CopysPouch, devicesPouch};
        std::ranges::sort(both);
        EXPECT_EQ(WithOnItsWay(Save()),
                  Format("Rowan {0} gems: {1} {2} and 0 on its way", copysGems + 50, both[0], both[1]));
        Await(_market->Controller().ProcessPendingTransactionsIfAnyAsync());
        Step(20);
        EXPECT_EQ(Gems(Save()), copysGems + 50) << "once";
    }
}

class CarriedPurchasesTest : public CloudPurchaseKillTest {};

TEST_F(CarriedPurchasesTest, OnlyAPaidPurchaseThatTheStoreHasNotTakenBackIsCarriedOntoTheCopyThatTakesItsPlace) {
    BootCloud("hazel");
    RecordPaidPouch(Save(), "LOCAL.1.kept");
    RecordPaidPouch(Save(), "LOCAL.2.revoked");
    for (const Ref<IPlayerTransactionData>& record : Save()->Ledger()->Transactions()) {
        if (record->TransactionId() == "LOCAL.2.revoked") {
            ASSERT_TRUE(record.Cast<PlayerTransactionData>()->MarkRevoked());
        }
    }
    const Ref<PlayerSaveDataVersion> copy = Await(Cloud()->DeserializeAsync(CloudBlob("Rowan", 5)));
    RecordPaidPouch(copy->PlayerSaveData(), CopysPouch);

    std::vector<std::string> carried;
    for (const Ref<IPlayerTransactionData>& record : CarriedPurchases::MissingFrom(*copy->PlayerSaveData(), *Save())) {
        carried.push_back(record->TransactionId());
    }
    EXPECT_EQ(carried, std::vector<std::string>{"LOCAL.1.kept"})
        << "a purchase that the store took back would be granted again in the copy";
}

} // namespace

} // namespace Quill::Testing
