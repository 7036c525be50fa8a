#include "Engine/Core/Strings/Format.h"
#include "Engine/IO/FileJobs.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Settings.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Shop/StoreListingDefinition.h"
#include "FW2/Core/Rules/Shop/StoreListingUtility.h"
#include "FW2/Core/Save/Ledger/PlayerLedgerData.h"
#include "FW2/Core/Save/Ledger/PlayerTransactionData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/PlayerSaveDataVersion.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Google/CloudTest.h"
#include "FW2/Purchasing/PurchasingService.h"
#include "FW2/Purchasing/StoreListingPurchaseController.h"
#include "FW2/Support/WiredMarket.h"
#include "Platform/LocalGamesServices.h"
#include "Platform/LocalStoreBilling.h"
#include "Support/FaultyFileSystem.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace Quill::Testing {

// Named, as the build may join this file with others that have names of their own alike.
namespace CloudDevices {

using Platform::LocalStoreBilling;
using Platform::LocalStoreOutcome;
using Resolution = PlayerSaveDataConflictResolution;

constexpr const char* Pouch = "resources/gems/gem.pouch";
constexpr int PouchGems = 50;
constexpr const char* Account = "hazel";

/// What a row's devices do, one after the other, before the deciding device syncs: asked, the player answers; unasked,
/// the sync takes the cloud's copy or puts the device's up.
enum class Act {
    /// Bought online: the purchase goes up with its save.
    Buy,
    /// Bought with the games sign-in failing: the purchase stays on the device until its next sync.
    BuyOffline,
    /// Bought, waiting for the store's approval ("Purchase pending"), which comes at the device's next start.
    BuyDeferred,
    /// The same with the games sign-in failing.
    BuyDeferredOffline,
    /// The device starts with the games sign-in failing, so that its store settles what waits and the hub grants it
    /// apart from the cloud, and the sign-in succeeds once the hub is open.
    StartSignedOut,
    /// Two stars in a level not yet won, saved (and so up where the device is signed in).
    Win,
    /// The device's sync, any question answered "Load Cloud".
    Sync,
    /// A device of none of the row's folders wins a level in the cloud's copy and puts it up as the next version, while
    /// the device in play goes on running.
    CloudWins,
};

struct Move {
    char device;
    Act act;
};

/// How the deciding sync ends, and when the store settles a purchase that waits.
enum class End {
    /// It runs to its end.
    Whole,
    /// The game dies at each file operation in turn, from the player's answer (from the sync's start where nobody is
    /// asked) to the hub.
    Killed,
    /// The store settles the deciding device's purchase on its way at each frame in turn of the take.
    Settling,
};

struct Row {
    std::string name;
    int devices;
    std::vector<Move> moves;
    /// The device that decides and the player's answer, should it be asked.
    char decider;
    Resolution answer;
    End end = End::Whole;
    /// Whether the player is asked at the deciding sync.
    bool isAsked = true;
    /// Of a row killed at each file operation in turn, the part that this test takes: every `KillParts`-th operation
    /// from this one.
    int part = 0;
};

/// A row killed at every operation takes as long as several others: it is parted so, and the parts go to the
/// program's shards apart.
constexpr int KillParts = 4;

std::string Describe(const Row& row) {
    return row.end == End::Killed ? Format("{0}Part{1}", row.name, row.part) : row.name;
}

/// Two or three devices of one player, each a user folder of its own on one cloud: each its own save, its own books
/// and its own store, which numbers its purchases from 1 as a new install does. After every row every device and the
/// cloud end on one game holding every paid transaction of every store once, and every level that the cloud held,
/// but where the player picked a card without it.
class CloudDevicesTest : public CloudTest, public testing::WithParamInterface<Row> {
protected:
    using Disk = std::map<std::string, Bytes>;

    void TearDown() override {
        _market.reset();
        CloudTest::TearDown();
    }

    /// Where the games services keep the cloud's folder, in the user folder that every device lays its own files in.
    std::string CloudFolder() const { return UserFolder() + "/cloud/"; }

    /// The whole user folder: every device's files where they stand, the devices set aside, and the cloud.
    struct World {
        Disk folder;
        std::map<char, Disk> devices;
        char current = 0;
    };

    World Snapshot() {
        Restart();
        WaitForFileJobs();
        World world{.folder = {}, .devices = _devices, .current = _current};
        for (const std::string& path : Files::List(UserFolder())) {
            world.folder[path] = Files::ReadBytes(path);
        }
        _isUp = false;
        return world;
    }

    void Restore(const World& world) {
        Restart();
        WaitForFileJobs();
        EmptyUserFolder();
        for (const auto& [path, bytes] : world.folder) {
            Files::WriteBytes(path, bytes);
        }
        _devices = world.devices;
        _current = world.current;
        _isUp = false;
    }

    /// Ends the game in play, if any, keeps its device's files aside, lays out the device's and starts it, signed in to
    /// the games services or with their sign-in failing.
    void Use(char device, bool isSignedIn = true) {
        if (_current == device && _isUp) {
            return;
        }
        Restart();
        WaitForFileJobs();
        const std::string cloud = CloudFolder();
        Disk kept;
        for (const std::string& path : Files::List(UserFolder())) {
            if (!path.starts_with(cloud)) {
                kept[path] = Files::ReadBytes(path);
                Files::Delete(path);
            }
        }
        if (_current) {
            _devices[_current] = std::move(kept);
        }
        for (const auto& [path, bytes] : _devices[device]) {
            Files::WriteBytes(path, bytes);
        }
        _current = device;
        StartWithTheMarket(isSignedIn);
    }

    void StartWithTheMarket(bool isSignedIn) {
        _isUp = false;
        Global<Settings>().SetString(Platform::LocalGamesServices::AccountSettingKey, isSignedIn ? Account : "");
        BootGame();
        ASSERT_TRUE(StepUntil([isSignedIn] {
            return Cloud() && (!isSignedIn || Cloud()->IsFeatureAvailable()) && PurchasingService::Instance() &&
                   PurchasingService::Instance()->IsStoreInitialized();
        }));
        _market.emplace();
        _isUp = true;
        // The start syncs every slot, leaving a question for later, and then opens the hub, whose counter reads the
        // gems and which processes what the store settled while the game was away.
        Await(Cloud()->SyncAllPlayerDataSlots(New<SteadyDelegate>(Resolution::IgnoreAndResolveLater)));
        Gems(Save());
        Await(_market->Controller().ProcessPendingTransactionsIfAnyAsync());
        Step(20);
    }

    static LocalStoreBilling& Store() { return *FindPort<IStoreBilling>().Cast<LocalStoreBilling>(); }

    void Sync(Resolution answer) {
        Await(Cloud()->SyncActivePlayerData(New<SteadyDelegate>(answer)));
        Step(30);
    }

    void Buy(LocalStoreOutcome outcome) {
        Store().SetOutcome(outcome);
        Ref<IStoreListingDefinition> pouch;
        ASSERT_TRUE(StoreListingUtility::TryGetStoreListing(Pouch, pouch));
        _market->ClearTold();
        const int finished = static_cast<int>(Store().FinishedTransactions().size());
        _market->Controller().PurchaseStoreListingProductAsync(pouch);
        if (outcome == LocalStoreOutcome::DeferredThenPaid) {
            ASSERT_TRUE(StepUntil([this] { return _market->WasDeferred(); })) << "the market says \"Purchase pending\"";
        } else {
            ASSERT_TRUE(StepUntil([&] { return static_cast<int>(Store().FinishedTransactions().size()) > finished; }))
                << "paid, granted and finished";
        }
        Step(30);
    }

    /// Two stars in the first level of the chapter that is not won yet.
    static void WinNextLevelIn(const Ref<IChapterSaveData>& chapterSave) {
        ASSERT_TRUE(chapterSave);
        for (const std::string key : {"l01", "l02", "l03", "l04", "l05"}) {
            Ref<IChapterStandardLevelData> level;
            chapterSave->InitializeLevel(Chapter()->Config()->GetLevel(key), level);
            ASSERT_TRUE(level);
            if (level->TotalStars() == 0) {
                level->SetTotalStars(2);
                return;
            }
        }
        FAIL() << "every level is won";
    }

    void Win() {
        ASSERT_NO_FATAL_FAILURE(WinNextLevelIn(ChapterSave()));
        Await(PlayerDataController::GetInstance()->SaveToDiskAsync());
        Step(30);
    }

    void WinInTheCloud() {
        const Ref<PlayerSaveDataVersion> cloud = Await(Cloud()->GetCloudSaveData(0, false));
        ASSERT_TRUE(cloud);
        const Ref<PlayerSaveDataVersion> copy =
            Await(Cloud()->DeserializeAsync(*Await(Cloud()->SerializeAsync(cloud))));
        const Ref<PlayerSaveData> game = copy->PlayerSaveData().As<PlayerSaveData>();
        ASSERT_NO_FATAL_FAILURE(WinNextLevelIn(game->Progress()->FindChapter(SampleSeasonKey, "c01")));
        game->SetModifiedUTC(game->ModifiedUTC() + TimeSpan::FromMinutes(5));
        copy->SetDataVersion(cloud->DataVersion() + 1);
        PutCloudBytes(0, *Await(Cloud()->SerializeAsync(copy)));
    }

    void Do(const Move& move) {
        if (move.act != Act::BuyDeferredOffline && move.act != Act::StartSignedOut) {
            Use(move.device);
        }
        switch (move.act) {
        case Act::Buy:
            Buy(LocalStoreOutcome::Success);
            break;
        case Act::BuyOffline:
            SignIn("");
            Buy(LocalStoreOutcome::Success);
            SignIn(Account);
            Step(10);
            break;
        case Act::BuyDeferred:
            Buy(LocalStoreOutcome::DeferredThenPaid);
            break;
        case Act::BuyDeferredOffline:
            // Started so, the device has not met the cloud's later copy: the purchase waits in a game behind it.
            _isUp = false;
            Use(move.device, false);
            Buy(LocalStoreOutcome::DeferredThenPaid);
            SignIn(Account);
            Step(10);
            break;
        case Act::Win:
            Win();
            break;
        case Act::Sync:
            Sync(Resolution::OverwriteLocalAndKeepCloud);
            break;
        case Act::StartSignedOut:
            _isUp = false;
            Use(move.device, false);
            SignIn(Account);
            Step(10);
            break;
        case Act::CloudWins:
            WinInTheCloud();
            break;
        }
    }

    /// Device A starts a game and wins its first level; the others start new installs that take it.
    void StartTheDevices(int devices) {
        EmptyUserFolder();
        Use('A');
        Win();
        ASSERT_NE(CloudCopy(0), "none");
        for (char device = 'B'; device < 'A' + devices; ++device) {
            Use(device);
            Sync(Resolution::OverwriteLocalAndKeepCloud);
        }
        Use('A');
        _baseGems = Gems(Save());
    }

    static int Gems(const Ref<IPlayerSaveData>& save) {
        return save->Inventory()->CountResource(Config()->Content()->UniversalGem());
    }

    static std::set<std::string> WonLevels(const Ref<IPlayerSaveData>& save) {
        std::set<std::string> won;
        const Ref<PlayerSaveData> game = save.As<PlayerSaveData>();
        if (!game || !game->Progress()) {
            return won;
        }
        for (const Ref<SeasonSaveData>& season : game->Progress()->Seasons()) {
            for (const Ref<ChapterSaveData>& chapter : season->Chapters()) {
                for (const Ref<ChapterStandardLevelData>& level : chapter->Levels()) {
                    if (level->TotalStars() > 0) {
                        won.insert(level->Key());
                    }
                }
            }
        }
        return won;
    }

    Ref<IPlayerSaveData> CloudGame() {
        const Ref<PlayerSaveDataVersion> cloud = Await(Cloud()->GetCloudSaveData(0, false));
        return cloud ? cloud->PlayerSaveData() : nullptr;
    }

    /// "125 gems: LOCAL.1.ab.. LOCAL.1.cd.., 0 on its way, won l01 l02".
    static std::string Game(const Ref<IPlayerSaveData>& save) {
        if (!save) {
            return "no game";
        }
        std::vector<std::string> ids;
        for (const Ref<IPlayerTransactionData>& record : save->Ledger()->Transactions()) {
            if (record->IsClaimed()) {
                ids.push_back(record->TransactionId());
            }
        }
        std::ranges::sort(ids);
        std::string game = Format("{0} gems:", Gems(save));
        for (const std::string& id : ids) {
            game += " " + id;
        }
        game += Format(", {0} on its way, won", save->Ledger()->UnclaimedTransactions().size());
        for (const std::string& level : WonLevels(save)) {
            game += " " + level;
        }
        return game;
    }

    /// The game that every device and the cloud must end on: every paid transaction of every store once, and the
    /// levels won that must be kept, with those won since.
    std::string ExpectedGame(const std::set<std::string>& paid, const std::set<std::string>& won) const {
        std::string game = Format("{0} gems:", _baseGems + PouchGems * static_cast<int>(paid.size()));
        for (const std::string& id : paid) {
            game += " " + id;
        }
        game += ", 0 on its way, won";
        for (const std::string& level : won) {
            game += " " + level;
        }
        return game;
    }

    /// What a device holds after its sync.
    struct DeviceEnd {
        std::string game;
        std::set<std::string> won;
        std::set<std::string> paid;
        std::vector<std::string> unfinished;
    };

    DeviceEnd EndOfTheDevice() {
        DeviceEnd end{.game = Game(Save()), .won = WonLevels(Save()), .paid = {}, .unfinished = {}};
        for (const auto& transaction : Store().FinishedTransactions()) {
            if (transaction.state == StoreTransactionPurchased) {
                end.paid.insert(transaction.id);
            }
        }
        for (const auto& transaction : Store().GetTransactions()) {
            if (transaction.state == StoreTransactionPurchased) {
                end.paid.insert(transaction.id);
                end.unfinished.push_back(transaction.id);
            }
        }
        return end;
    }

    /// Every device in turn starts, settles what its store holds and syncs, until a round in which none of them puts
    /// anything up; then the paid transactions of every store must be finished, and every device and the cloud hold one
    /// game with each of them once and the levels that the player kept.
    void ConvergeAndCheck(const std::set<std::string>& keptLevels) {
        std::map<char, DeviceEnd> ends;
        bool isSteady = false;
        for (int round = 0; round < 4 && !isSteady; ++round) {
            int uploadsInRound = 0;
            for (const auto& [device, disk] : std::map<char, Disk>(_devices)) {
                // Started anew, as its store settles what waits only as it starts.
                _isUp = false;
                Use(device);
                Sync(Resolution::OverwriteLocalAndKeepCloud);
                // The run's uploads, those of the sync as it started included.
                uploadsInRound += Uploads();
                ends[device] = EndOfTheDevice();
            }
            // With nothing put up in the round, the cloud held one copy throughout, which each device ended in step
            // with.
            isSteady = uploadsInRound == 0;
        }
        EXPECT_TRUE(isSteady) << "the devices went on putting copies up";
        std::set<std::string> paid;
        std::set<std::string> won;
        for (const auto& [device, end] : ends) {
            paid.insert(end.paid.begin(), end.paid.end());
            won.insert(end.won.begin(), end.won.end());
            EXPECT_TRUE(end.unfinished.empty()) << "device " << device << ": paid and never finished";
        }
        for (const std::string& level : keptLevels) {
            EXPECT_TRUE(won.contains(level))
                << level << " was held by the cloud and the player picked no card without it";
        }
        const std::string expected = ExpectedGame(paid, won);
        for (const auto& [device, end] : ends) {
            EXPECT_EQ(end.game, expected) << "on device " << device;
        }
        EXPECT_EQ(Game(CloudGame()), expected) << "in the cloud";
    }

    /// The levels that the deciding sync must keep: the cloud's where the player takes its card (a question left for
    /// later is answered so later), the device's where the player keeps the device's, and either's where nobody is
    /// asked, since a copy is then taken or put up only where it holds them.
    std::set<std::string> KeptLevels(const Row& row) {
        std::set<std::string> kept = WonLevels(CloudGame());
        const std::set<std::string> device = WonLevels(Save());
        if (!row.isAsked) {
            kept.insert(device.begin(), device.end());
        } else if (row.answer == Resolution::KeepLocalAndOverwriteCloud) {
            kept = device;
        }
        return kept;
    }

    /// Syncs under a disk that dies at that file operation, counted from the player's answer (from the sync's start
    /// where nobody is asked), and tells whether the sync got that far. The game that has died writes nothing more,
    /// not even as it shuts down.
    bool SyncDyingAt(int operation, const Row& row) {
        std::optional<FaultyFileSystem> disk;
        if (!row.isAsked) {
            disk.emplace(FileFault::Death, operation);
        }
        try {
            Await(Cloud()->SyncActivePlayerData(New<SteadyDelegate>(row.answer, [&disk, operation] {
                if (!disk) {
                    disk.emplace(FileFault::Death, operation);
                }
            })));
            Step(30);
        } catch (const IOError&) {
            if (!disk || !disk->HasStruck()) {
                throw;
            }
        }
        const bool hasStruck = disk && disk->HasStruck();
        Restart();
        disk.reset();
        // What the game that died could not write is its own trouble; the next start is on a sound disk.
        TakeErrors();
        Restart();
        _isUp = false;
        return hasStruck;
    }

    /// Settles the store's purchases that wait, `frames` frames into the deciding sync.
    void SyncSettlingAt(int frames, Resolution answer) {
        const Task<> sync = Cloud()->SyncActivePlayerData(New<SteadyDelegate>(answer));
        for (int frame = 0; frame < frames && !sync.IsCompleted(); ++frame) {
            Step();
        }
        Store().SettleDeferredPurchases();
        Await(sync);
        Step(30);
    }

    void PlayUpTo(const Row& row) {
        Restart();
        WaitForFileJobs();
        _devices.clear();
        _current = 0;
        _isUp = false;
        ASSERT_NO_FATAL_FAILURE(StartTheDevices(row.devices));
        for (const Move& move : row.moves) {
            ASSERT_NO_FATAL_FAILURE(Do(move));
        }
        Use(row.decider);
    }

    void RunRow(const Row& row) {
        if (row.end == End::Settling) {
            // The purchase waits in the game in play, so each moment is played from the start.
            for (int frames = 0; frames < 12 && !HasFailure(); ++frames) {
                SCOPED_TRACE(Format("settled {0} frames into the sync", frames));
                ASSERT_NO_FATAL_FAILURE(PlayUpTo(row));
                const std::set<std::string> kept = KeptLevels(row);
                SyncSettlingAt(frames, row.answer);
                ConvergeAndCheck(kept);
            }
            return;
        }
        ASSERT_NO_FATAL_FAILURE(PlayUpTo(row));
        const std::set<std::string> kept = KeptLevels(row);
        switch (row.end) {
        case End::Whole: {
            const Ref<SteadyDelegate> answer = New<SteadyDelegate>(row.answer);
            Await(Cloud()->SyncActivePlayerData(answer));
            Step(30);
            EXPECT_EQ(answer->Questions(), row.isAsked ? 1 : 0) << "asked \"Which save do you keep?\"";
            ConvergeAndCheck(kept);
            break;
        }
        case End::Killed: {
            const World before = Snapshot();
            int struck = 0;
            for (int operation = row.part; !HasFailure(); operation += KillParts) {
                SCOPED_TRACE(Format("dying at file operation {0}", operation));
                Restore(before);
                // A start signed in takes a newer copy unasked as it starts: the take unasked is killed in the sync
                // of a sign-in that comes once the game has started.
                Use(row.decider, row.isAsked);
                if (!row.isAsked) {
                    SignIn(Account);
                    Step(10);
                }
                if (!SyncDyingAt(operation, row)) {
                    break;
                }
                ++struck;
                // The next start, to the hub, where the store's answers are processed, and the sync of the start.
                Use(row.decider);
                Sync(row.answer);
                ConvergeAndCheck(kept);
            }
            EXPECT_GT(struck, 0) << "the sync was cut short at every file operation that it makes";
            break;
        }
        case End::Settling:
            break;
        }
    }

    std::map<char, Disk> _devices;
    char _current = 0;
    bool _isUp = false;
    int _baseGems = 0;
    std::optional<WiredMarket> _market;
};

TEST_P(CloudDevicesTest, EveryPaidTransactionOfEveryStoreIsGrantedOnceOnEveryDeviceAndInTheCloud) {
    RunRow(GetParam());
}

constexpr Resolution LoadCloud = Resolution::OverwriteLocalAndKeepCloud;
constexpr Resolution KeepThisDevice = Resolution::KeepLocalAndOverwriteCloud;
constexpr Resolution DecideLater = Resolution::IgnoreAndResolveLater;

const Row Rows[] = {
    {.name = "TwoFirstPouchesLoadCloud",
     .devices = 2,
     .moves = {{'A', Act::BuyOffline}, {'B', Act::Buy}},
     .decider = 'A',
     .answer = LoadCloud},
    {.name = "TwoFirstPouchesKeepThisDevice",
     .devices = 2,
     .moves = {{'A', Act::BuyOffline}, {'B', Act::Buy}},
     .decider = 'A',
     .answer = KeepThisDevice},
    {.name = "TwoFirstPouchesDecideLater",
     .devices = 2,
     .moves = {{'A', Act::BuyOffline}, {'B', Act::Buy}},
     .decider = 'A',
     .answer = DecideLater},
    {.name = "TakenAsTheDeviceStartsThenBoughtOffline",
     .devices = 2,
     .moves = {{'B', Act::Buy}, {'A', Act::BuyOffline}},
     .decider = 'A',
     .answer = LoadCloud,
     .isAsked = false},
    {.name = "WinsAndPouchesKeepThisDevice",
     .devices = 2,
     .moves = {{'A', Act::Win}, {'A', Act::BuyOffline}, {'B', Act::Sync}, {'B', Act::Buy}, {'B', Act::Win}},
     .decider = 'A',
     .answer = KeepThisDevice},
    {.name = "WinsAndPouchesLoadCloud",
     .devices = 2,
     .moves = {{'A', Act::Win}, {'A', Act::BuyOffline}, {'B', Act::Sync}, {'B', Act::Buy}, {'B', Act::Win}},
     .decider = 'A',
     .answer = LoadCloud},
    {.name = "SilentTakeOfANewerCopy",
     .devices = 2,
     .moves = {{'B', Act::Buy}, {'B', Act::Win}},
     .decider = 'A',
     .answer = LoadCloud,
     .isAsked = false},
    {.name = "ThreeDevicesLoadCloud",
     .devices = 3,
     .moves = {{'A', Act::BuyOffline}, {'B', Act::Buy}, {'C', Act::BuyOffline}},
     .decider = 'A',
     .answer = LoadCloud},
    {.name = "ThreeDevicesKeepThisDevice",
     .devices = 3,
     .moves = {{'C', Act::Win}, {'A', Act::BuyOffline}, {'B', Act::Sync}, {'B', Act::Buy}},
     .decider = 'A',
     .answer = KeepThisDevice},
    {.name = "OnItsWayLoadCloud",
     .devices = 2,
     .moves = {{'B', Act::Buy}, {'A', Act::BuyDeferredOffline}},
     .decider = 'A',
     .answer = LoadCloud},
    {.name = "OnItsWayKeepThisDevice",
     .devices = 3,
     .moves = {{'B', Act::Buy}, {'C', Act::Sync}, {'C', Act::Win}, {'A', Act::BuyDeferredOffline}},
     .decider = 'A',
     .answer = KeepThisDevice},
    {.name = "OnItsWayTakenOntoADeviceWhoseStoreLacksIt",
     .devices = 2,
     .moves = {{'A', Act::BuyDeferred}, {'B', Act::Sync}, {'B', Act::Buy}, {'A', Act::StartSignedOut}},
     .decider = 'A',
     .answer = LoadCloud},
    {.name = "OnItsWayTakenAtTheStartOntoADeviceWhoseStoreLacksIt",
     .devices = 2,
     .moves = {{'A', Act::BuyDeferred}, {'B', Act::Sync}, {'B', Act::Buy}},
     .decider = 'A',
     .answer = LoadCloud,
     .isAsked = false},
    {.name = "OnItsWaySilentlyTaken",
     .devices = 2,
     .moves = {{'A', Act::BuyDeferred}, {'A', Act::CloudWins}},
     .decider = 'A',
     .answer = LoadCloud,
     .isAsked = false},
    {.name = "KilledAfterLoadCloud",
     .devices = 2,
     .moves = {{'A', Act::BuyOffline}, {'B', Act::Buy}},
     .decider = 'A',
     .answer = LoadCloud,
     .end = End::Killed},
    {.name = "KilledAfterKeepThisDevice",
     .devices = 2,
     .moves = {{'A', Act::BuyOffline}, {'B', Act::Buy}},
     .decider = 'A',
     .answer = KeepThisDevice,
     .end = End::Killed},
    {.name = "KilledInASilentTake",
     .devices = 2,
     .moves = {{'B', Act::Buy}, {'B', Act::Win}},
     .decider = 'A',
     .answer = LoadCloud,
     .end = End::Killed,
     .isAsked = false},
    {.name = "KilledAfterLoadCloudOnItsWay",
     .devices = 3,
     .moves = {{'C', Act::Buy}, {'A', Act::BuyDeferredOffline}},
     .decider = 'A',
     .answer = LoadCloud,
     .end = End::Killed},
    {.name = "SettledDuringLoadCloud",
     .devices = 2,
     .moves = {{'B', Act::Buy}, {'A', Act::BuyDeferredOffline}},
     .decider = 'A',
     .answer = LoadCloud,
     .end = End::Settling},
    {.name = "SettledDuringASilentTake",
     .devices = 2,
     .moves = {{'A', Act::BuyDeferred}, {'A', Act::CloudWins}},
     .decider = 'A',
     .answer = LoadCloud,
     .end = End::Settling,
     .isAsked = false},
};

std::vector<Row> Parted() {
    std::vector<Row> rows;
    for (const Row& row : Rows) {
        for (int part = 0; part < (row.end == End::Killed ? KillParts : 1); ++part) {
            rows.push_back(row);
            rows.back().part = part;
        }
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Rows, CloudDevicesTest, testing::ValuesIn(Parted()),
                         [](const testing::TestParamInfo<Row>& info) { return Describe(info.param); });

} // namespace CloudDevices

} // namespace Quill::Testing
