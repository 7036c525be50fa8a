#include "Engine/Core/Json.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/IO/FileJobs.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/Ledger/PlayerLedgerData.h"
#include "FW2/Core/Save/Player/PlayerPreferenceData.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/PlayerSaveDataVersion.h"
#include "FW2/Core/Save/PlayerSaveMeta.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"
#include "FW2/Core/Save/Triggers/DailyTriggerRecords.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Google/GooglePlayGamesCloudDataService.h"
#include "FW2/Support/GameTest.h"
#include "Platform/LocalGamesServices.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileLoadUtility.h"
#include "Trellis/IO/DirectoryType.h"
#include "Trellis/Security/AESStreamEncryptor.h"
#include "Trellis/Security/HMACStreamHashValidator.h"
#include "Trellis/Serialization/MessagePack/MessagePackBinaryStreamSerializer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <regex>
#include <string>
#include <tuple>

namespace Quill::Testing {

namespace {

using namespace Trellis;

constexpr const char* Account = "hazel";
constexpr const char* FirstDay = "2030-03-04T09:00:00Z";
constexpr const char* FirstDayLater = "2030-03-04T11:00:00Z";
constexpr const char* SecondDay = "2030-03-05T10:00:00Z";
constexpr const char* SecondDayLater = "2030-03-05T10:30:00Z";
constexpr const char* SecondDayEvening = "2030-03-05T18:00:00Z";
constexpr const char* SecondDayNight = "2030-03-05T20:00:00Z";

/// The game itself on two devices of one player: two user folders that share one cloud folder and one account.
class ProgramCloudTest : public GameTest {
protected:
    void SetUp() override { BootGame(); }

    std::string Device(const std::string& name) const { return UserFolder() + "/" + name; }
    std::string CloudFolder() const { return UserFolder() + "/shared-cloud"; }

    /// Signed out, the device signs in to nobody, as one whose player has not signed in on it.
    std::vector<std::string> CommandLine(const std::string& device, const std::string& play, const char* now,
                                         bool offline = false, bool signedIn = true,
                                         const std::string& account = Account) const {
        std::vector<std::string> arguments{ProgramPath(),
                                           "--content-dir",
                                           SourcePath("content"),
                                           "--user-dir",
                                           Device(device),
                                           "--cloud-dir",
                                           CloudFolder(),
                                           "--size",
                                           "540x960",
                                           "--seed",
                                           "1",
                                           "--now",
                                           now,
                                           "--headless",
                                           "--play",
                                           play.starts_with('/') ? play : SourcePath("tests/plays/" + play)};
        if (signedIn) {
            arguments.insert(arguments.end(), {"--account", account});
        }
        if (offline) {
            arguments.emplace_back("--offline");
        }
        return arguments;
    }

    void Play(const std::string& device, const std::string& play, const char* now, bool offline = false,
              bool signedIn = true) {
        ChildProcess process(CommandLine(device, play, now, offline, signedIn), UserFolder() + "/output-" + device);
        ASSERT_EQ(process.Wait(), 0) << play << " on " << device << ":\n" << process.Output();
    }

    /// The account's copy of slot 0, decoded; empty when there is none or it does not decode.
    Ref<PlayerSaveDataVersion> CloudCopy(const std::string& account = Account) {
        const Ref<Platform::LocalGamesServices> cloud =
            New<Platform::LocalGamesServices>(Platform::LocalGamesServicesOptions{CloudFolder(), account});
        Bytes bytes;
        if (!cloud->TryReadCopy(account, "0", bytes) || bytes.empty()) {
            return nullptr;
        }
        return Await(GooglePlayGamesCloudDataService::Instance()->DeserializeAsync(bytes));
    }

    /// What a device's books say of slot 0 under the account's keys: "v3 synced", "v3" or "none".
    std::string Books(const std::string& device, const std::string& account) const {
        const Json settings = Json::Parse(Files::ReadText(Device(device) + "/settings.json"));
        const Json* version = settings.Find(GooglePlayGamesCloudDataService::GetDataVersionKey(0, account, ""));
        const Json* synced = settings.Find(GooglePlayGamesCloudDataService::GetSyncStatusKey(0, account, ""));
        const bool isSynced = synced && synced->IsInteger() && synced->AsInt() == 1;
        if (!version) {
            return isSynced ? "none synced" : "none";
        }
        return "v" + version->AsString() + (isSynced ? " synced" : "");
    }

    /// The books that name the account's copy: what a device that says it is in step must find in that cloud.
    std::string BooksOfCopy(const std::string& account) {
        const Ref<PlayerSaveDataVersion> copy = CloudCopy(account);
        return copy ? Format("v{0} synced", copy->DataVersion()) : "none";
    }

    /// Slot 0 as that device has it on its disk, read with its own keys; or one of its copies, by name.
    Ref<PlayerSaveData> LocalSave(const std::string& device, const std::string& file = "Data/save_0.dat") {
        Global<ApplicationPaths>().SetUserFolder(Device(device));
        DirectoryTypeExtensions::InitializeOnLoad();
        const FileStages stages{nullptr, New<AESStreamEncryptor>(AESStreamEncryptor::AESKeyStrategy::EncryptorId),
                                New<HMACStreamHashValidator>(HMACStreamHashValidator::HMACKeyStrategy::ValidatorId)};
        const auto loaded = FileLoadUtility::LoadObjectFromFile<PlayerSaveData>(
            Device(device) + "/" + file, New<MessagePackBinaryStreamSerializer>(), stages);
        Global<ApplicationPaths>().SetUserFolder(UserFolder());
        DirectoryTypeExtensions::InitializeOnLoad();
        return loaded.Success() ? PayloadOf<PlayerSaveData>(loaded.Data()) : nullptr;
    }

    /// What the save-slot screens show of it.
    static std::string Summary(const Ref<IPlayerSaveData>& save) {
        if (!save) {
            return "none";
        }
        const Ref<PlayerSaveMeta> meta = New<PlayerSaveMeta>();
        meta->Ingest(save);
        return Format("level {0}, {1} xp, {2} coins, {3} gems", meta->Level(), meta->XP(), meta->Coins(), meta->Gems());
    }

    /// When the save last changed: two devices' saves of one player differ by it.
    static std::string Stamp(const Ref<IPlayerSaveData>& save) {
        const Ref<PlayerSaveData> concrete = save.As<PlayerSaveData>();
        return concrete ? concrete->ModifiedUTCString() : "none";
    }

    void KillBeforeCloudChanges(int share, int shares);

    /// The account's copy of slot 0 as its file holds it.
    Bytes CloudBytes() {
        Bytes bytes;
        Platform::LocalGamesServices(Platform::LocalGamesServicesOptions{CloudFolder(), Account})
            .TryReadCopy(Account, "0", bytes);
        return bytes;
    }

    /// Replaces the account's copy of slot 0, as another device's commit would.
    void PutCloudBytes(const Bytes& bytes) {
        Platform::LocalGamesServices(Platform::LocalGamesServicesOptions{CloudFolder(), Account})
            .WriteCopy(Account, "0", bytes);
    }

    /// Gives the account's copy of slot 0 another name, as its player chose on the device that put it up: the copies
    /// then differ in what the player did, and not only in what each device wrote of itself.
    void NameCloudCopy(const std::string& nickname) {
        const Ref<PlayerSaveDataVersion> copy = CloudCopy();
        ASSERT_TRUE(copy);
        // Still the copy that its device wrote last: the name is told by the stamp of that write.
        const Ref<PlayerSaveData> save = copy->PlayerSaveData().As<PlayerSaveData>();
        const DateTime written = save->ModifiedUTC();
        save->Profile()->SetNickname(nickname);
        save->SetModifiedUTC(written);
        PutCloudBytes(*Await(GooglePlayGamesCloudDataService::Instance()->SerializeAsync(copy)));
    }

    /// Writes the data version that a device keeps for slot 0 into its stored settings.
    void StoreDeviceVersion(const std::string& device, std::uint32_t version) {
        const std::string path = Device(device) + "/settings.json";
        Json settings = Json::Parse(Files::ReadText(path));
        settings.Set(std::string("GooglePlayGamesDataVersion_0_") + Account, ToText(version));
        Files::WriteText(path, settings.Dump());
    }

    /// Writes whether a device keeps slot 0 as in step with the cloud into its stored settings.
    void StoreDeviceSyncStatus(const std::string& device, bool isSynced) {
        const std::string path = Device(device) + "/settings.json";
        Json settings = Json::Parse(Files::ReadText(path));
        settings.Set(GooglePlayGamesCloudDataService::GetSyncStatusKey(0, Account, ""), isSynced ? 1 : 0);
        Files::WriteText(path, settings.Dump());
    }

    /// The coins that the conflict screen showed for this device's copy, in the output of a play's `tree`.
    static std::string ShownCoins(const std::string& output) {
        static const std::regex coins(R"re(Conflict/Choose/Local/Coins/Amount "([^"]*)")re");
        std::smatch found;
        return std::regex_search(output, found, coins) ? found[1].str() : "none";
    }

    static std::string Gems(const Ref<IPlayerSaveData>& save) {
        const Ref<PlayerSaveMeta> meta = New<PlayerSaveMeta>();
        meta->Ingest(save);
        return ToText(meta->Gems());
    }

    static std::string Coins(const Ref<IPlayerSaveData>& save) {
        const Ref<PlayerSaveMeta> meta = New<PlayerSaveMeta>();
        meta->Ingest(save);
        return ToText(meta->Coins());
    }

    void CopyFolder(const std::string& from, const std::string& to) const {
        std::filesystem::remove_all(to);
        std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
    }
};

TEST_F(ProgramCloudTest, ASecondDeviceTakesTheSlotPlaysOnAndTheFirstTakesItsProgressBack) {
    ASSERT_NO_FATAL_FAILURE(Play("a", "first_level.play", FirstDay));
    const Ref<PlayerSaveDataVersion> first = CloudCopy();
    ASSERT_TRUE(first) << "the won level went to the cloud";
    EXPECT_EQ(Stamp(first->PlayerSaveData()), Stamp(LocalSave("a")));

    // The second device starts with nothing, finds the fame of the first device's level, and claims the next day.
    ASSERT_NO_FATAL_FAILURE(Play("b", "program/cloud-second-device.play", SecondDay));
    const Ref<PlayerSaveDataVersion> second = CloudCopy();
    ASSERT_TRUE(second);
    EXPECT_GT(second->DataVersion(), first->DataVersion());
    EXPECT_EQ(Stamp(second->PlayerSaveData()), Stamp(LocalSave("b")));
    EXPECT_GT(second->PlayerSaveData()->ModifiedUTC(), first->PlayerSaveData()->ModifiedUTC());

    EXPECT_NE(Summary(second->PlayerSaveData()), Summary(first->PlayerSaveData())) << "the day's gems";

    // The first device, started again, has the second one's day before its title shows.
    ASSERT_NO_FATAL_FAILURE(Play("a", "back_to_the_hub.play", SecondDayLater));
    EXPECT_EQ(Summary(LocalSave("a")), Summary(second->PlayerSaveData())) << "the first device took the second's game";
    EXPECT_GE(CloudCopy()->DataVersion(), second->DataVersion());
}

TEST_F(ProgramCloudTest, DevicesThatPlayedApartAskAndEachChoiceDoesWhatItSays) {
    ASSERT_NO_FATAL_FAILURE(Play("a", "first_level.play", FirstDay));
    ASSERT_NO_FATAL_FAILURE(Play("b", "back_to_the_hub.play", FirstDayLater));
    // Apart: each claims the second day on its own, the first device in the morning and the second later.
    ASSERT_NO_FATAL_FAILURE(Play("a", "program/cloud-claim-the-day.play", SecondDay, true));
    ASSERT_NO_FATAL_FAILURE(Play("b", "program/cloud-claim-the-day.play", SecondDayLater, true));
    const std::string firstDevice = Stamp(LocalSave("a"));
    const std::string secondDevice = Stamp(LocalSave("b"));
    ASSERT_NE(firstDevice, secondDevice);
    // The second device comes back online first: its game goes up, as nothing newer is there.
    ASSERT_NO_FATAL_FAILURE(Play("b", "back_to_the_hub.play", SecondDayEvening));
    const Ref<PlayerSaveDataVersion> cloud = CloudCopy();
    ASSERT_TRUE(cloud);
    ASSERT_EQ(Stamp(cloud->PlayerSaveData()), secondDevice);
    ASSERT_NO_FATAL_FAILURE(NameCloudCopy("Rowan"));

    CopyFolder(Device("a"), Device("apart"));
    CopyFolder(CloudFolder(), UserFolder() + "/cloud-apart");
    struct Choice {
        std::string play;
        std::string expectedLocal;
        std::string expectedCloud;
        std::uint32_t expectedVersion;
    };
    const std::vector<Choice> choices = {
        {"program/cloud-conflict-keep-local.play", firstDevice, firstDevice, cloud->DataVersion() + 1},
        {"program/cloud-conflict-load-cloud.play", secondDevice, secondDevice, cloud->DataVersion()},
        {"program/cloud-conflict-later.play", firstDevice, secondDevice, cloud->DataVersion()},
    };
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.play);
        CopyFolder(Device("apart"), Device("a"));
        CopyFolder(UserFolder() + "/cloud-apart", CloudFolder());
        ASSERT_NO_FATAL_FAILURE(Play("a", choice.play, SecondDayNight));
        EXPECT_EQ(Stamp(LocalSave("a")), choice.expectedLocal);
        const Ref<PlayerSaveDataVersion> after = CloudCopy();
        ASSERT_TRUE(after);
        EXPECT_EQ(Stamp(after->PlayerSaveData()), choice.expectedCloud);
        EXPECT_EQ(after->DataVersion(), choice.expectedVersion);
    }

    // Asked over the hub, whose visit may change the kept save once more: the cloud then has that change too.
    CopyFolder(Device("apart"), Device("a"));
    CopyFolder(UserFolder() + "/cloud-apart", CloudFolder());
    ASSERT_NO_FATAL_FAILURE(Play("a", "program/cloud-conflict-over-the-hub.play", SecondDayNight));
    const Ref<PlayerSaveDataVersion> overTheHub = CloudCopy();
    ASSERT_TRUE(overTheHub);
    EXPECT_GT(overTheHub->DataVersion(), cloud->DataVersion());
    EXPECT_EQ(Stamp(overTheHub->PlayerSaveData()), Stamp(LocalSave("a")));
    EXPECT_NE(Stamp(overTheHub->PlayerSaveData()), secondDevice);
}

TEST_F(ProgramCloudTest, APouchBoughtApartFromTheCloudComesAlongWhenThePlayerTakesTheCloudsCopy) {
    ASSERT_NO_FATAL_FAILURE(Play("a", "first_level.play", FirstDay));
    ASSERT_NO_FATAL_FAILURE(Play("b", "back_to_the_hub.play", FirstDayLater));
    // Apart: the first device, signed in to nobody, claims the day and buys a pouch; the second claims it online.
    ASSERT_NO_FATAL_FAILURE(Play("a", "program/cloud-claim-the-day-and-buy-a-pouch.play", SecondDay, false, false));
    ASSERT_EQ(LocalSave("a")->Ledger()->Transactions().size(), 1u);
    const Ref<PlayerTransactionData> bought = LocalSave("a")->Ledger()->Transactions().ToVector().front();
    const std::string pouch = bought->TransactionId();
    const std::string tag = bought->TransactionTag();
    ASSERT_TRUE(bought->IsClaimed());
    ASSERT_NO_FATAL_FAILURE(Play("b", "program/cloud-claim-the-day.play", SecondDayLater));
    const Ref<PlayerSaveDataVersion> cloud = CloudCopy();
    ASSERT_TRUE(cloud);
    ASSERT_FALSE(cloud->PlayerSaveData()->Ledger()->HasClaimedTransaction(pouch, tag));
    const int cloudsGems = std::stoi(Gems(cloud->PlayerSaveData()));

    // Signed in again, the first device is asked, and the player takes the cloud's copy.
    ChildProcess game(CommandLine("a", "program/cloud-conflict-load-cloud-over-a-purchase.play", SecondDayEvening),
                      UserFolder() + "/output-purchase");
    ASSERT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_THAT(game.Output(), ::testing::HasSubstr("Conflict/Choose/Local/Purchases \"Bought: Pouch of Gems\""));
    EXPECT_THAT(game.Output(), ::testing::HasSubstr("Conflict/Choose/Cloud/Purchases \"Nothing bought\""))
        << "the cards said which copy holds the pouch";
    EXPECT_THAT(game.Output(),
                ::testing::HasSubstr(Format("Hub/View/Buttons/Purse/Gems/Amount \"{0}\"", cloudsGems + 50)))
        << "the hub shows the cloud's gems and the pouch's";
    const Ref<PlayerSaveData> kept = LocalSave("a");
    EXPECT_EQ(Gems(kept), ToText(cloudsGems + 50));
    EXPECT_TRUE(kept->Ledger()->HasClaimedTransaction(pouch, tag));
    const Ref<PlayerSaveDataVersion> after = CloudCopy();
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->PlayerSaveData()->Ledger()->HasClaimedTransaction(pouch, tag)) << "and it went up with the copy";
    EXPECT_GT(after->DataVersion(), cloud->DataVersion());

    // The second device takes it as the newer, pouch and all, and nothing grants the pouch twice.
    ASSERT_NO_FATAL_FAILURE(Play("b", "back_to_the_hub.play", SecondDayNight));
    EXPECT_EQ(Gems(LocalSave("b")), ToText(cloudsGems + 50));
    ASSERT_NO_FATAL_FAILURE(Play("a", "back_to_the_hub.play", SecondDayNight));
    EXPECT_EQ(Gems(LocalSave("a")), ToText(cloudsGems + 50));
}

TEST_F(ProgramCloudTest, ASlotServedFromItsBackupTakesTheCloudsLaterCopyWithThePouchBoughtOnline) {
    ASSERT_NO_FATAL_FAILURE(Play("a", "first_level.play", FirstDay));
    ASSERT_NO_FATAL_FAILURE(Play("a", "program/cloud-claim-the-day-and-buy-a-pouch.play", SecondDay));
    ASSERT_EQ(LocalSave("a")->Ledger()->Transactions().size(), 1u);
    const Ref<PlayerTransactionData> bought = LocalSave("a")->Ledger()->Transactions().ToVector().front();
    const std::string pouch = bought->TransactionId();
    const std::string tag = bought->TransactionTag();
    const Ref<PlayerSaveDataVersion> cloud = CloudCopy();
    ASSERT_TRUE(cloud);
    ASSERT_TRUE(cloud->PlayerSaveData()->Ledger()->HasClaimedTransaction(pouch, tag)) << "the pouch went up";
    ASSERT_EQ(Books("a", Account), BooksOfCopy(Account));
    const Ref<PlayerSaveData> backup = LocalSave("a", "Data/save_0.dat.lss");
    ASSERT_TRUE(backup);
    ASSERT_FALSE(backup->Ledger()->HasClaimedTransaction(pouch, tag)) << "the backup is from before the pouch's grant";

    // The slot's file is cut short: the start loads the backup, which its books do not describe.
    const std::string file = Device("a") + "/Data/save_0.dat";
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    ChildProcess game(CommandLine("a", "back_to_the_hub.play", SecondDayLater), UserFolder() + "/output-backup");
    ASSERT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_THAT(game.Output(), ::testing::HasSubstr(
                                   Format("Hub/View/Buttons/Purse/Gems/Amount \"{0}\"", Gems(cloud->PlayerSaveData()))))
        << "the hub showed the cloud's copy, pouch and all";
    const Ref<PlayerSaveData> kept = LocalSave("a");
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->Ledger()->HasClaimedTransaction(pouch, tag));
    EXPECT_EQ(Gems(kept), Gems(cloud->PlayerSaveData()));
    EXPECT_TRUE(CloudCopy()->PlayerSaveData()->Ledger()->HasClaimedTransaction(pouch, tag)) << "never put up over";
}

TEST_F(ProgramCloudTest, ACloudCopyCutShortIsMendedPastTheVersionsThatTheDeviceKnowsAndTheDeviceAheadKeepsItsWonLevel) {
    ASSERT_NO_FATAL_FAILURE(Play("a", "first_level.play", FirstDay));
    ASSERT_NO_FATAL_FAILURE(Play("b", "back_to_the_hub.play", "2030-03-04T10:00:00Z"));
    // The results stay up until the level's last save has gone up: a game that quits at once leaves that upload to its
    // next start, and its books say so.
    ASSERT_NO_FATAL_FAILURE(Play("b", "program/cloud-second-level-then-results-a-while.play", FirstDayLater));
    const std::string ahead = Summary(LocalSave("b"));
    const Ref<PlayerSaveDataVersion> won = CloudCopy();
    ASSERT_TRUE(won);
    ASSERT_EQ(Books("b", Account), BooksOfCopy(Account));
    const std::string behind = Books("a", Account);
    ASSERT_NE(behind, Books("b", Account)) << "the first device is in step at an older version";

    // The cloud's file is cut short; the first device, started again, mends it with its own game, one version past its
    // own: the copy that was lost is one that it never read, and its last four bytes are any four of the save.
    const std::string file = CloudFolder() + "/" + Account + "/0.save";
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    ChildProcess mending(CommandLine("a", "back_to_the_hub.play", "2030-03-04T12:00:00Z"),
                         UserFolder() + "/output-mend");
    ASSERT_EQ(mending.Wait(), 0) << mending.Output();
    const Ref<PlayerSaveDataVersion> mend = CloudCopy();
    ASSERT_TRUE(mend);
    EXPECT_EQ(Format("v{0} synced", mend->DataVersion() - 1), behind);
    EXPECT_NE(Summary(mend->PlayerSaveData()), ahead);

    // The device whose game was in the lost copy holds all that the mend holds, and puts its game back up over it.
    ChildProcess game(CommandLine("b", "program/cloud-hub-a-while.play", "2030-03-04T13:00:00Z"),
                      UserFolder() + "/output-ahead");
    ASSERT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_EQ(Summary(LocalSave("b")), ahead) << "the second level's win was not replaced by the mend";
    const Ref<PlayerSaveDataVersion> back = CloudCopy();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->DataVersion(), won->DataVersion());
    EXPECT_EQ(Summary(back->PlayerSaveData()), ahead);

    // The first device then takes it: the mend is the older game.
    ASSERT_NO_FATAL_FAILURE(Play("a", "program/cloud-hub-a-while.play", "2030-03-04T14:00:00Z"));
    EXPECT_EQ(Summary(LocalSave("a")), ahead);
}

TEST_F(ProgramCloudTest, BackFromAnotherAccountOnANewDayTheGameThatOnlyTheDaysChangedIsInStepWithoutAQuestion) {
    ASSERT_NO_FATAL_FAILURE(Play("a", "first_level.play", FirstDay));
    {
        ChildProcess other(CommandLine("a", "back_to_the_hub.play", SecondDay, false, true, "rowan"),
                           UserFolder() + "/output-other");
        ASSERT_EQ(other.Wait(), 0) << other.Output();
    }
    // A day later, back to the first account, whose books the other's sign-in cleared: the hub stays up a while, as the
    // day's calendar comes and the game writes what the day brought.
    ChildProcess game(CommandLine("a", "program/cloud-hub-a-while.play", "2030-03-06T10:00:00Z"),
                      UserFolder() + "/output-back");
    ASSERT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_THAT(game.Output(), ::testing::HasSubstr("DailyLoginPopup(Clone)")) << "the day came";
    EXPECT_THAT(game.Output(), ::testing::Not(::testing::HasSubstr("Conflict/Choose")))
        << "no question over two copies that differ only in what the days wrote";
    EXPECT_EQ(Books("a", Account), BooksOfCopy(Account));
}

/// The purchases of the game as "LOCAL.1 LOCAL.1", by the number that each store gave its own, with how many are
/// claimed, and whether their ids are all apart.
std::string ClaimedPouches(const Ref<IPlayerSaveData>& save) {
    if (!save) {
        return "none";
    }
    std::vector<std::string> ids;
    for (const Ref<IPlayerTransactionData>& record : save->Ledger()->Transactions()) {
        if (record->IsClaimed()) {
            ids.push_back(record->TransactionId());
        }
    }
    std::ranges::sort(ids);
    const bool isApart = std::ranges::adjacent_find(ids) == ids.end();
    std::string numbers;
    for (const std::string& id : ids) {
        numbers += (numbers.empty() ? "" : " ") + id.substr(0, id.find('.', std::string_view("LOCAL.").size()));
    }
    return numbers + (isApart ? "" : " (one id twice)");
}

// Both devices buy their first pouch apart, each store numbering from 1: the first signed out, the second online. The
// first is asked which save to keep, and whichever the player answers, both pouches end on both devices and in the
// cloud, once each: taken by "Load Cloud", the first device's pouch is granted onto the cloud's copy; kept by "Keep
// This Device", the second device, in step, takes that copy unasked and its pouch is granted onto it.
TEST_F(ProgramCloudTest, TwoFirstPouchesBoughtApartAreBothKeptWhicheverSaveThePlayerKeeps) {
    const struct {
        std::string answer;
        std::string play;
    } answers[] = {
        {"Load Cloud", "program/cloud-conflict-load-cloud-over-a-purchase.play"},
        {"Keep This Device", "program/cloud-conflict-keep-local.play"},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.answer);
        for (const char* folder : {"a", "b", "shared-cloud"}) {
            std::filesystem::remove_all(UserFolder() + "/" + folder);
        }
        ASSERT_NO_FATAL_FAILURE(Play("a", "first_level.play", FirstDay));
        ASSERT_NO_FATAL_FAILURE(Play("b", "back_to_the_hub.play", FirstDayLater));
        ASSERT_NO_FATAL_FAILURE(Play("a", "program/cloud-claim-the-day-and-buy-a-pouch.play", SecondDay, false, false));
        ASSERT_NO_FATAL_FAILURE(Play("b", "program/cloud-claim-the-day-and-buy-a-pouch.play", SecondDayLater));
        ASSERT_EQ(ClaimedPouches(LocalSave("a")), "LOCAL.1");
        ASSERT_EQ(ClaimedPouches(LocalSave("b")), "LOCAL.1");
        const int firstsGems = std::stoi(Gems(LocalSave("a")));
        const int secondsGems = std::stoi(Gems(LocalSave("b")));

        ChildProcess game(CommandLine("a", answer.play, SecondDayEvening), UserFolder() + "/output-answer");
        ASSERT_EQ(game.Wait(), 0) << game.Output();
        if (answer.answer == "Load Cloud") {
            // That play prints the question's cards.
            EXPECT_THAT(game.Output(),
                        ::testing::HasSubstr("Conflict/Choose/Local/Purchases \"Bought: Pouch of Gems\""));
            EXPECT_THAT(game.Output(),
                        ::testing::HasSubstr("Conflict/Choose/Cloud/Purchases \"Bought: Pouch of Gems\""));
        }
        ASSERT_NO_FATAL_FAILURE(Play("b", "back_to_the_hub.play", SecondDayNight));
        ASSERT_NO_FATAL_FAILURE(Play("a", "back_to_the_hub.play", SecondDayNight));

        // The copy that goes on is the one taken or kept, with the other device's pouch granted onto it.
        const int expected = (answer.answer == "Load Cloud" ? secondsGems : firstsGems) + 50;
        for (const char* device : {"a", "b"}) {
            SCOPED_TRACE(device);
            EXPECT_EQ(ClaimedPouches(LocalSave(device)), "LOCAL.1 LOCAL.1") << "each device's pouch, once";
            EXPECT_EQ(Gems(LocalSave(device)), ToText(expected));
        }
        const Ref<PlayerSaveDataVersion> cloud = CloudCopy();
        ASSERT_TRUE(cloud);
        EXPECT_EQ(ClaimedPouches(cloud->PlayerSaveData()), "LOCAL.1 LOCAL.1");
        EXPECT_EQ(Gems(cloud->PlayerSaveData()), ToText(expected));
    }
}

// The first device takes the cloud's copy by "Load Cloud" and is killed before each change that it makes to its saves
// from the question on: the slot holds, after the kill, the device's own game with its pouch or the cloud's copy with
// both pouches, never the copy without the device's, and the next start goes on to both pouches in the cloud.
TEST_F(ProgramCloudTest, AGameKilledAnywhereAfterLoadCloudKeepsItsPouchInTheSlotAndTheCloud) {
    ASSERT_NO_FATAL_FAILURE(Play("a", "first_level.play", FirstDay));
    ASSERT_NO_FATAL_FAILURE(Play("b", "back_to_the_hub.play", FirstDayLater));
    ASSERT_NO_FATAL_FAILURE(Play("a", "program/cloud-claim-the-day-and-buy-a-pouch.play", SecondDay, false, false));
    ASSERT_NO_FATAL_FAILURE(Play("b", "program/cloud-claim-the-day-and-buy-a-pouch.play", SecondDayLater));
    const std::string before = UserFolder() + "/a-before";
    CopyFolder(Device("a"), before);
    const std::string cloudBefore = UserFolder() + "/cloud-before";
    CopyFolder(CloudFolder(), cloudBefore);
    const int firstsGems = std::stoi(Gems(LocalSave("a")));
    const int secondsGems = std::stoi(Gems(LocalSave("b")));
    const std::string answer = "program/cloud-conflict-load-cloud-over-a-purchase.play";
    const std::string saves = Device("a") + "/Data";

    int changes = 0;
    {
        ChildProcess counted(CommandLine("a", answer, SecondDayEvening), UserFolder() + "/counted",
                             ChildProcess::Watch::FileChanges);
        changes = counted.CountFileChanges(saves);
        ASSERT_EQ(counted.Wait(), 0) << counted.Output();
    }
    ASSERT_GT(changes, 2);
    int kept = 0;
    int ups = 0;
    for (int change = 1; change <= changes; ++change) {
        SCOPED_TRACE("before change " + std::to_string(change) + " of " + std::to_string(changes));
        CopyFolder(before, Device("a"));
        CopyFolder(cloudBefore, CloudFolder());
        {
            ChildProcess game(CommandLine("a", answer, SecondDayEvening), UserFolder() + "/killed",
                              ChildProcess::Watch::FileChanges);
            ASSERT_TRUE(game.HoldBeforeFileChange(saves, change));
            ASSERT_TRUE(game.Kill());
        }
        const Ref<PlayerSaveData> left = LocalSave("a");
        ASSERT_TRUE(left) << "the slot that the kill left loads";
        const std::string found = ClaimedPouches(left) + ", " + Gems(left) + " gems";
        const std::string own = "LOCAL.1, " + ToText(firstsGems) + " gems";
        const std::string taken = "LOCAL.1 LOCAL.1, " + ToText(secondsGems + 50) + " gems";
        EXPECT_TRUE(found == own || found == taken) << found;
        kept += found == own ? 1 : 0;

        ASSERT_NO_FATAL_FAILURE(Play("a", "back_to_the_hub.play", SecondDayNight));
        const Ref<PlayerSaveData> after = LocalSave("a");
        EXPECT_EQ(ClaimedPouches(after) + ", " + Gems(after) + " gems", found) << "the next start keeps it";
        const Ref<PlayerSaveDataVersion> cloud = CloudCopy();
        ASSERT_TRUE(cloud);
        const std::string inTheCloud = ClaimedPouches(cloud->PlayerSaveData());
        EXPECT_TRUE(inTheCloud == "LOCAL.1 LOCAL.1" || inTheCloud == "LOCAL.1")
            << "the cloud holds the copy with both pouches, or still the other device's, until the question that the "
               "kill cut short is answered again: "
            << inTheCloud;
        ups += inTheCloud == "LOCAL.1 LOCAL.1" ? 1 : 0;
    }
    RecordProperty("kills", changes);
    RecordProperty("kept their own game", kept);
    RecordProperty("went up with both pouches", ups);
}

// The first device buys its pouch signed out while the store waits for approval, and the second buys one online. The
// first is asked which save to keep, and its card says that a purchase is on its way; the player takes the cloud's
// copy, the store settles the payment as paid at this start, and the hub grants it onto the copy that goes on.
TEST_F(ProgramCloudTest, APouchOnItsWayFollowsTheCloudsCopyThatThePlayerTakesAndIsGrantedThere) {
    ASSERT_NO_FATAL_FAILURE(Play("a", "first_level.play", FirstDay));
    ASSERT_NO_FATAL_FAILURE(Play("b", "back_to_the_hub.play", FirstDayLater));
    Files::WriteText(Device("a") + "/Store/outcome.txt", "DeferredThenPaid");
    ASSERT_NO_FATAL_FAILURE(Play("a", "program/cloud-claim-the-day-and-buy-a-pouch.play", SecondDay, false, false));
    ASSERT_EQ(LocalSave("a")->Ledger()->UnclaimedTransactions().size(), 1u) << "the pouch waits for approval";
    ASSERT_NO_FATAL_FAILURE(Play("b", "program/cloud-claim-the-day-and-buy-a-pouch.play", SecondDayLater));
    const int secondsGems = std::stoi(Gems(LocalSave("b")));

    ChildProcess game(CommandLine("a", "program/cloud-conflict-load-cloud-over-a-purchase.play", SecondDayEvening),
                      UserFolder() + "/output-on-its-way");
    ASSERT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_THAT(game.Output(), ::testing::HasSubstr("Conflict/Choose/Local/Purchases \"On its way: Pouch of Gems\""))
        << "the card says that a payment hangs on the device's game";
    EXPECT_THAT(game.Output(), ::testing::HasSubstr("Conflict/Choose/Cloud/Purchases \"Bought: Pouch of Gems\""));
    EXPECT_THAT(game.Output(),
                ::testing::HasSubstr(Format("Hub/View/Buttons/Purse/Gems/Amount \"{0}\"", secondsGems + 50)))
        << "the hub grants the payment onto the cloud's copy";
    const Ref<PlayerSaveData> kept = LocalSave("a");
    EXPECT_EQ(ClaimedPouches(kept), "LOCAL.1 LOCAL.1");
    EXPECT_TRUE(kept->Ledger()->UnclaimedTransactions().empty());
    EXPECT_EQ(Gems(kept), ToText(secondsGems + 50));

    ASSERT_NO_FATAL_FAILURE(Play("b", "back_to_the_hub.play", SecondDayNight));
    ASSERT_NO_FATAL_FAILURE(Play("a", "back_to_the_hub.play", SecondDayNight));
    for (const char* device : {"a", "b"}) {
        SCOPED_TRACE(device);
        EXPECT_EQ(Gems(LocalSave(device)), ToText(secondsGems + 50)) << "granted once, and on both devices";
        EXPECT_EQ(ClaimedPouches(LocalSave(device)), "LOCAL.1 LOCAL.1");
    }
}

// The first device buys a pouch online that waits for the store's approval, and its game goes up with the purchase on
// its way; the second takes that game, where the purchase waits for a payment that only the first device's store can
// settle, and buys a pouch of its own. Back on the first, signed out, the store settles as it starts and the hub grants
// the pouch; signed in again, the player takes the second's copy, which still holds the purchase on its way.
// The pouch's grant is carried onto the copy, and the purchase waits there no longer: both pouches once on both
// devices, and nothing left on its way.
TEST_F(ProgramCloudTest, APouchOnItsWayCarriedOntoADeviceWhoseStoreLacksItIsGrantedOnceWhereItWasBought) {
    constexpr const char* ThirdDay = "2030-03-06T10:00:00Z";
    constexpr const char* ThirdDayNoon = "2030-03-06T12:00:00Z";
    constexpr const char* ThirdDayAfternoon = "2030-03-06T14:00:00Z";
    constexpr const char* ThirdDayEvening = "2030-03-06T18:00:00Z";
    ASSERT_NO_FATAL_FAILURE(Play("a", "first_level.play", FirstDay));
    ASSERT_NO_FATAL_FAILURE(Play("b", "back_to_the_hub.play", FirstDayLater));
    Files::WriteText(Device("a") + "/Store/outcome.txt", "DeferredThenPaid");
    ASSERT_NO_FATAL_FAILURE(Play("a", "program/cloud-claim-the-day-and-buy-a-pouch.play", SecondDay));
    Files::Delete(Device("a") + "/Store/outcome.txt");
    ASSERT_EQ(CloudCopy()->PlayerSaveData()->Ledger()->UnclaimedTransactions().size(), 1u)
        << "the game went up with the pouch on its way";
    ASSERT_NO_FATAL_FAILURE(Play("b", "program/cloud-claim-the-day-and-buy-a-pouch.play", ThirdDay));
    ASSERT_EQ(LocalSave("b")->Ledger()->UnclaimedTransactions().size(), 1u) << "the first device's pouch waits there";
    ASSERT_EQ(ClaimedPouches(LocalSave("b")), "LOCAL.1") << "and the second device's own pouch did not pay for it";

    ASSERT_NO_FATAL_FAILURE(Play("a", "back_to_the_hub.play", ThirdDayNoon, false, false));
    ASSERT_EQ(ClaimedPouches(LocalSave("a")), "LOCAL.1") << "the store settled and the hub granted the pouch";
    ChildProcess game(CommandLine("a", "program/cloud-conflict-load-cloud-over-a-purchase.play", ThirdDayAfternoon),
                      UserFolder() + "/output-taken-over-its-way");
    ASSERT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_THAT(game.Output(), ::testing::HasSubstr("Conflict/Choose/Cloud/Purchases \"Bought: Pouch of Gems \u00b7 "
                                                    "On its way: Pouch of Gems\""))
        << "the second device's card: its own pouch, and the first's on its way";

    ASSERT_NO_FATAL_FAILURE(Play("b", "back_to_the_hub.play", ThirdDayEvening));
    ASSERT_NO_FATAL_FAILURE(Play("a", "back_to_the_hub.play", ThirdDayEvening));
    const std::string gems = Gems(CloudCopy()->PlayerSaveData());
    for (const char* device : {"a", "b"}) {
        SCOPED_TRACE(device);
        const Ref<PlayerSaveData> save = LocalSave(device);
        EXPECT_EQ(ClaimedPouches(save), "LOCAL.1 LOCAL.1");
        EXPECT_TRUE(save->Ledger()->UnclaimedTransactions().empty()) << "nothing is left on its way";
        EXPECT_EQ(Gems(save), gems);
    }
    EXPECT_TRUE(CloudCopy()->PlayerSaveData()->Ledger()->UnclaimedTransactions().empty());
    EXPECT_EQ(ClaimedPouches(CloudCopy()->PlayerSaveData()), "LOCAL.1 LOCAL.1");
}

// The first device, signed in as another account, buys a pouch in the game that it took along, which goes up to that
// account's cloud; signed in as the first account again, the player takes that account's copy by "Load Cloud". The
// pouch stays in the other account's game and is not granted in the first account's copy as well.
TEST_F(ProgramCloudTest, APouchBoughtUnderAnotherAccountStaysInThatAccountsGameWhenThePlayerTakesTheFirstsCopy) {
    ASSERT_NO_FATAL_FAILURE(Play("a", "first_level.play", FirstDay));
    ASSERT_NO_FATAL_FAILURE(Play("b", "back_to_the_hub.play", FirstDayLater));
    ASSERT_NO_FATAL_FAILURE(Play("b", "program/cloud-claim-the-day.play", SecondDay));
    std::vector<std::string> asOther =
        CommandLine("a", "program/cloud-claim-the-day-and-buy-a-pouch.play", SecondDayLater);
    *std::ranges::find(asOther, std::string(Account)) = "other";
    {
        ChildProcess game(asOther, UserFolder() + "/output-other");
        ASSERT_EQ(game.Wait(), 0) << game.Output();
    }
    ASSERT_EQ(ClaimedPouches(LocalSave("a")), "LOCAL.1");
    const Ref<PlayerSaveDataVersion> others = CloudCopy("other");
    ASSERT_TRUE(others);
    ASSERT_EQ(ClaimedPouches(others->PlayerSaveData()), "LOCAL.1") << "the pouch went up to the other account's cloud";
    const Ref<PlayerSaveDataVersion> firsts = CloudCopy();
    ASSERT_TRUE(firsts);

    ChildProcess game(CommandLine("a", "program/cloud-conflict-load-cloud-over-a-purchase.play", SecondDayEvening),
                      UserFolder() + "/output-first");
    ASSERT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_THAT(game.Output(), ::testing::HasSubstr(Format("Hub/View/Buttons/Purse/Gems/Amount \"{0}\"",
                                                           Gems(firsts->PlayerSaveData()))))
        << "the hub shows the first account's copy as it is";
    EXPECT_EQ(ClaimedPouches(LocalSave("a")), "") << "nothing of the other account's game is granted in it";
    EXPECT_EQ(Gems(LocalSave("a")), Gems(firsts->PlayerSaveData()));
    EXPECT_EQ(ClaimedPouches(CloudCopy()->PlayerSaveData()), "");
    EXPECT_EQ(ClaimedPouches(CloudCopy("other")->PlayerSaveData()), "LOCAL.1") << "where the pouch stays";
}

/// One of the question's two choices, tapped, and the player's next tap where it was: a second tap that far behind
/// the first, or a press begun with it and held, as its confirmation comes under the finger.
struct TappedChoice {
    const char* choice;
    const char* place;
};

struct NextTapOnAChoice {
    double gap = 0.0;
    bool isHeld = false;
};

class ProgramCloudChoiceTest : public ProgramCloudTest,
                               public testing::WithParamInterface<std::tuple<TappedChoice, NextTapOnAChoice>> {};

// The confirmation that comes under the finger takes no tap before the player can have read its warning: "Keep This
// Device" tapped on replaces nothing in the cloud, "Load Cloud" tapped on nothing on the device, as one tap of either
// does, and the warning stays to be read.
TEST_P(ProgramCloudChoiceTest, TappedOnReplacesNothingUnconfirmed) {
    const auto& [tapped, next] = GetParam();
    ASSERT_NO_FATAL_FAILURE(Play("a", "first_level.play", FirstDay));
    ASSERT_NO_FATAL_FAILURE(Play("b", "back_to_the_hub.play", FirstDayLater));
    ASSERT_NO_FATAL_FAILURE(Play("a", "program/cloud-claim-the-day.play", SecondDay, true));
    ASSERT_NO_FATAL_FAILURE(Play("b", "program/cloud-claim-the-day.play", SecondDayLater, true));
    ASSERT_NO_FATAL_FAILURE(Play("b", "back_to_the_hub.play", SecondDayEvening));
    const std::string firstDevice = Stamp(LocalSave("a"));
    const std::string secondDevice = Stamp(LocalSave("b"));
    ASSERT_EQ(Stamp(CloudCopy()->PlayerSaveData()), secondDevice);
    ASSERT_NO_FATAL_FAILURE(NameCloudCopy("Rowan"));

    constexpr double HeldSeconds = 0.8;
    std::string play = Files::ReadText(SourcePath("tests/plays/program/cloud-conflict-asks.play"));
    play += Format("tap Conflict/Choose/{0}\n", tapped.choice);
    if (next.gap > 0.0) {
        play += Format("wait {0}\n", next.gap);
    }
    play += next.isHeld ? Format("hold {0} {1}\n", tapped.place, HeldSeconds) : Format("tap {0}\n", tapped.place);
    play += "wait 2\ntree\nquit\n";
    Files::WriteText(UserFolder() + "/choice.play", play);
    ChildProcess game(CommandLine("a", UserFolder() + "/choice.play", SecondDayNight), UserFolder() + "/output-choice");
    ASSERT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_THAT(game.Output(), ::testing::HasSubstr("Conflict/Confirm/Yes")) << "the warning still asks";
    EXPECT_EQ(Stamp(LocalSave("a")), firstDevice) << "this device keeps its own game";
    const Ref<PlayerSaveDataVersion> cloud = CloudCopy();
    ASSERT_TRUE(cloud);
    EXPECT_EQ(Stamp(cloud->PlayerSaveData()), secondDevice) << "the other device's game stays in the cloud";
}

const TappedChoice TappedChoices[] = {{"KeepLocal", "152,725"}, {"LoadCloud", "388,725"}};
const NextTapOnAChoice NextTapsOnAChoice[] = {{0.0}, {0.05}, {0.1}, {0.15}, {0.2}, {0.3}, {.isHeld = true}};

/// The choice and the next tap, as "KeepLocal_At0_15s" or "KeepLocal_Held".
std::string NameOf(const testing::TestParamInfo<std::tuple<TappedChoice, NextTapOnAChoice>>& info) {
    const TappedChoice& tapped = std::get<0>(info.param);
    const NextTapOnAChoice& next = std::get<1>(info.param);
    if (next.isHeld) {
        return Format("{0}_Held", tapped.choice);
    }
    std::string gap = Format("{0}", next.gap);
    std::ranges::replace(gap, '.', '_');
    return Format("{0}_At{1}s", tapped.choice, gap);
}

INSTANTIATE_TEST_SUITE_P(Sweep, ProgramCloudChoiceTest,
                         testing::Combine(testing::ValuesIn(TappedChoices), testing::ValuesIn(NextTapsOnAChoice)),
                         NameOf);

TEST_F(ProgramCloudTest, TheCloudsCopyTakenAfterASittingWithTheClockAheadOutranksTheCopiesOfTheGameItReplaced) {
    ASSERT_NO_FATAL_FAILURE(Play("a", "first_level.play", FirstDay));
    ASSERT_NO_FATAL_FAILURE(Play("b", "back_to_the_hub.play", FirstDayLater));
    // Apart: the first device with its clock three days ahead, the second with its clock right, whose game goes up.
    ASSERT_NO_FATAL_FAILURE(Play("a", "program/cloud-claim-the-day.play", "2030-03-08T09:00:00Z", true));
    ASSERT_NO_FATAL_FAILURE(Play("b", "program/cloud-claim-the-day.play", SecondDayLater, true));
    ASSERT_NO_FATAL_FAILURE(Play("b", "back_to_the_hub.play", SecondDayEvening));
    const std::string secondDevice = Stamp(LocalSave("b"));
    ASSERT_NO_FATAL_FAILURE(NameCloudCopy("Rowan"));

    // With its clock right, the first device takes the cloud's copy, and is started once more.
    ASSERT_NO_FATAL_FAILURE(Play("a", "program/cloud-conflict-load-cloud.play", SecondDayNight));
    ASSERT_NO_FATAL_FAILURE(Play("a", "program/title-and-leave.play", SecondDayNight));
    ASSERT_EQ(Stamp(LocalSave("a", "Data/save_0.dat.lsl")), secondDevice);
    ASSERT_NE(Stamp(LocalSave("a", "Data/save_0.dat.lss")), secondDevice) << "the game that it replaced";

    Files::WriteText(Device("a") + "/Data/save_0.dat", "damaged");
    const std::string output = UserFolder() + "/output-damaged";
    ChildProcess process(CommandLine("a", "program/title-and-leave.play", SecondDayNight), output);
    ASSERT_EQ(process.Wait(), 0) << process.Output();
    EXPECT_THAT(process.Output(), testing::HasSubstr("so \"save_0.dat.lsl\" was loaded in its place"))
        << "the copy of the latest write, the cloud's game, not the replaced one stamped ahead";
}

TEST_F(ProgramCloudTest, ANewGameInAnUnreadableSlotsPlaceIsNeverPushedOverTheOldGamesCopy) {
    ASSERT_NO_FATAL_FAILURE(Play("a", "first_level.play", FirstDay));
    ASSERT_NO_FATAL_FAILURE(Play("a", "back_to_the_hub.play", FirstDayLater));
    const Ref<PlayerSaveDataVersion> oldGame = CloudCopy();
    ASSERT_TRUE(oldGame);
    const std::string oldSummary = Summary(oldGame->PlayerSaveData());

    // The keys and their copies are lost: the slot's files are kept aside, and a new game begins while the device is
    // offline.
    std::filesystem::remove_all(Device("a") + "/Keys");
    std::filesystem::remove_all(Device("a") + "/Keys.copy");
    ChildProcess offline(CommandLine("a", "program/unreadable-save-back-to-the-hub.play", SecondDay, true),
                         UserFolder() + "/output-offline");
    offline.Wait();
    ASSERT_NE(Summary(LocalSave("a")), oldSummary) << "a new game took the slot's place";

    ASSERT_NO_FATAL_FAILURE(Play("a", "back_to_the_hub.play", SecondDayLater));
    ASSERT_TRUE(CloudCopy());
    EXPECT_EQ(Summary(CloudCopy()->PlayerSaveData()), oldSummary) << "the old game's copy was not pushed over";
    EXPECT_EQ(CloudCopy()->DataVersion(), oldGame->DataVersion());

    // Asked, the player takes the cloud's: the old game is back on the device.
    ASSERT_NO_FATAL_FAILURE(Play("a", "program/cloud-conflict-load-cloud.play", SecondDayEvening));
    EXPECT_EQ(Summary(LocalSave("a")), oldSummary);
}

TEST_F(ProgramCloudTest, ACloudCopyThatIsNoSaveNeverReplacesTheDevicesGameAndIsReplacedByIt) {
    ASSERT_NO_FATAL_FAILURE(Play("a", "first_level.play", FirstDay));
    const std::string game = Summary(LocalSave("a"));
    // An empty map at a version above the device's: it decodes, but it is no save.
    PutCloudBytes(GooglePlayGamesCloudDataService::AppendDataVersion(Bytes{0x80}, 20));

    ChildProcess online(CommandLine("a", "back_to_the_hub.play", FirstDayLater), UserFolder() + "/output-online");
    ASSERT_EQ(online.Wait(), 0) << online.Output();
    EXPECT_THAT(online.Output(),
                ::testing::HasSubstr("The cloud copy of slot 0 (account \"hazel\", saved game \"0\")"));
    EXPECT_EQ(Summary(LocalSave("a")), game) << "the device's game was not replaced by an empty one";
    const Ref<PlayerSaveDataVersion> cloud = CloudCopy();
    ASSERT_TRUE(cloud) << "the device's game took the damaged copy's place";
    EXPECT_EQ(Summary(cloud->PlayerSaveData()), game);
}

TEST_F(ProgramCloudTest, ACloudFileEmptiedOrWithATimeOutsideTheCalendarIsReplacedByTheDevicesSaveAtTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(Play("a", "first_level.play", FirstDay));
    ASSERT_EQ(Books("a", Account), BooksOfCopy(Account));
    CopyFolder(Device("a"), Device("in-step"));
    const std::string file = CloudFolder() + "/" + Account + "/0.save";
    const std::string header = Files::ReadText(file).substr(0, Files::ReadText(file).find('\n') + 1);
    const Bytes copy = CloudBytes();
    std::string outsideTheCalendar = header + "1\n0\n-1\n\n";
    outsideTheCalendar.append(copy.begin(), copy.end());
    const struct {
        std::string name;
        std::string bytes;
    } files[] = {{"an empty file", ""}, {"a modified time before the calendar's first day", outsideTheCalendar}};
    for (const auto& damaged : files) {
        SCOPED_TRACE(damaged.name);
        CopyFolder(Device("in-step"), Device("a"));
        Files::WriteText(file, damaged.bytes);
        ChildProcess game(CommandLine("a", "back_to_the_hub.play", FirstDayLater), UserFolder() + "/output-damaged");
        ASSERT_EQ(game.Wait(), 0) << game.Output();
        EXPECT_THAT(game.Output(), ::testing::Not(::testing::HasSubstr("cannot open a saved game")));
        const Ref<PlayerSaveDataVersion> cloud = CloudCopy();
        ASSERT_TRUE(cloud) << "the device's save went up in the place of a copy that holds none";
        EXPECT_EQ(Stamp(cloud->PlayerSaveData()), Stamp(LocalSave("a")));
        EXPECT_EQ(Books("a", Account), BooksOfCopy(Account));
    }
}

TEST_F(ProgramCloudTest, AStartWhileAnotherDevicesWriteStillHoldsTheCloudsCopyOpensTheHubOnThatCopy) {
    ASSERT_NO_FATAL_FAILURE(Play("a", "first_level.play", FirstDay));
    ASSERT_NO_FATAL_FAILURE(Play("b", "back_to_the_hub.play", FirstDayLater));
    ASSERT_NO_FATAL_FAILURE(Play("b", "program/cloud-claim-the-day.play", SecondDay));
    const Ref<PlayerSaveData> claimed = LocalSave("b");
    ASSERT_NE(Gems(LocalSave("a")), Gems(claimed));

    // Held as a write holds the copy that it has just put in place, until the game has met the hold and waits.
    const std::string file = CloudFolder() + "/" + Account + "/0.save";
    const int held = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::vector<std::string> arguments = CommandLine("a", "back_to_the_hub.play", SecondDayLater);
    arguments.emplace_back("--verbose");
    ChildProcess game(arguments, UserFolder() + "/output-held");
    const bool waits = game.WaitForOutput("The local cloud waits for another device to let go of the saved game");
    ::close(held);
    ASSERT_TRUE(waits) << game.Output();
    ASSERT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_THAT(game.Output(),
                ::testing::HasSubstr(Format("Hub/View/Buttons/Purse/Gems/Amount \"{0}\"", Gems(claimed))))
        << "the first hub showed the other device's day";
    EXPECT_EQ(Gems(LocalSave("a")), Gems(claimed));
}

TEST_F(ProgramCloudTest, AtTheLastVersionTheCopiesArePutToThePlayerAndAnOlderDeviceTakesTheKeptOne) {
    ASSERT_NO_FATAL_FAILURE(Play("a", "first_level.play", FirstDay));
    CopyFolder(Device("a"), Device("b"));
    // The cloud's copy, and this device's record of it, are at the last version there is.
    Bytes bytes = CloudBytes();
    ASSERT_GT(bytes.size(), 4u);
    bytes = GooglePlayGamesCloudDataService::AppendDataVersion(GooglePlayGamesCloudDataService::StripDataVersion(bytes),
                                                               std::numeric_limits<std::uint32_t>::max());
    PutCloudBytes(bytes);
    StoreDeviceVersion("a", std::numeric_limits<std::uint32_t>::max());

    ASSERT_NO_FATAL_FAILURE(Play("a", "program/cloud-claim-at-the-last-version.play", SecondDay));
    const Ref<PlayerSaveDataVersion> kept = CloudCopy();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->DataVersion(), std::numeric_limits<std::uint32_t>::max()) << "the version did not wrap round";
    EXPECT_EQ(Stamp(kept->PlayerSaveData()), Stamp(LocalSave("a"))) << "the claimed day went up";

    // The older, unchanged device takes the claimed day rather than pushing its own game over it.
    ASSERT_NO_FATAL_FAILURE(Play("b", "back_to_the_hub.play", SecondDayLater));
    EXPECT_EQ(Stamp(CloudCopy()->PlayerSaveData()), Stamp(kept->PlayerSaveData()));
    EXPECT_EQ(Summary(LocalSave("b")), Summary(kept->PlayerSaveData()));
}

TEST_F(ProgramCloudTest, AtTheLastVersionADeviceInStepThereTakesTheCopyKeptOnAnother) {
    ASSERT_NO_FATAL_FAILURE(Play("a", "first_level.play", FirstDay));
    // The cloud's copy and both devices' books of it are at the last version there is.
    Bytes bytes = CloudBytes();
    ASSERT_GT(bytes.size(), 4u);
    bytes = GooglePlayGamesCloudDataService::AppendDataVersion(GooglePlayGamesCloudDataService::StripDataVersion(bytes),
                                                               std::numeric_limits<std::uint32_t>::max());
    PutCloudBytes(bytes);
    StoreDeviceVersion("a", std::numeric_limits<std::uint32_t>::max());
    CopyFolder(Device("a"), Device("b"));
    ASSERT_EQ(Books("b", Account), BooksOfCopy(Account));

    ASSERT_NO_FATAL_FAILURE(Play("a", "program/cloud-claim-at-the-last-version.play", SecondDay));
    const Ref<PlayerSaveDataVersion> kept = CloudCopy();
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->DataVersion(), std::numeric_limits<std::uint32_t>::max());
    ASSERT_NE(Summary(kept->PlayerSaveData()), Summary(LocalSave("b"))) << "the claimed day is in the kept copy";

    // The other device, in step at that same version, tells the kept copy from its own by what it holds.
    ASSERT_NO_FATAL_FAILURE(Play("b", "back_to_the_hub.play", SecondDayLater));
    EXPECT_EQ(Summary(LocalSave("b")), Summary(kept->PlayerSaveData())) << "the claimed day came to the other device";
    EXPECT_EQ(Stamp(CloudCopy()->PlayerSaveData()), Stamp(kept->PlayerSaveData())) << "and was not pushed over";
}

/// Kills the game before the game's own changes to the cloud folder over a new player's first level, every `shares`th
/// from `share` on, and checks after each kill that nothing the device had was lost and that the next start mends the
/// cloud. The game is held before the change and killed there, however slow the machine.
TEST_F(ProgramCloudTest, AnAccountSwitchedUnderTheRunningGameGetsTheSaveAndNoDevicesProgressIsLost) {
    ASSERT_NO_FATAL_FAILURE(Play("a", "first_level.play", FirstDay));
    ASSERT_NO_FATAL_FAILURE(Play("a", "program/cloud-switch-under-the-game.play", SecondDay));
    const std::string claimed = Stamp(LocalSave("a"));
    ASSERT_TRUE(CloudCopy("rowan")) << "the claim went to the account signed in";
    EXPECT_EQ(Stamp(CloudCopy("rowan")->PlayerSaveData()), claimed);
    EXPECT_EQ(Books("a", "rowan"), BooksOfCopy("rowan")) << "rowan's books describe rowan's cloud";
    EXPECT_EQ(Books("a", Account), "none") << "hazel's books say nothing of a copy that hazel's cloud lacks";
    EXPECT_NE(Stamp(CloudCopy()->PlayerSaveData()), claimed);

    // Hazel's second device takes the first day and claims its own; the first device, back as hazel, loses neither.
    ASSERT_NO_FATAL_FAILURE(Play("b", "program/cloud-second-device.play", SecondDayLater));
    const std::string secondDevice = Stamp(LocalSave("b"));
    ASSERT_NO_FATAL_FAILURE(Play("a", "back_to_the_hub.play", SecondDayEvening));
    EXPECT_EQ(Stamp(LocalSave("a")), claimed) << "the first device's claim was not replaced unasked";
    EXPECT_EQ(Stamp(CloudCopy()->PlayerSaveData()), secondDevice) << "nor was it pushed over the second's";
}

TEST_F(ProgramCloudTest, PlayTappedBeforeASignInAnswersKeepsEachAccountsBooksToItsOwnCloud) {
    ASSERT_NO_FATAL_FAILURE(Play("a", "first_level.play", FirstDay));
    const std::string firstDay = Stamp(CloudCopy()->PlayerSaveData());
    ASSERT_NO_FATAL_FAILURE(Play("a", "program/cloud-sign-in-before-play.play", SecondDay));
    const std::string inTheHub = Stamp(LocalSave("a"));
    ASSERT_TRUE(CloudCopy("rowan"));
    EXPECT_EQ(Stamp(CloudCopy("rowan")->PlayerSaveData()), inTheHub);
    EXPECT_EQ(Books("a", "rowan"), BooksOfCopy("rowan"));
    EXPECT_EQ(Books("a", Account), "none") << "nothing of rowan's cloud is kept under hazel's keys";
    EXPECT_EQ(Stamp(CloudCopy()->PlayerSaveData()), firstDay);

    // Back as hazel, whose cloud has the older game: it is not taken over what the device has.
    ASSERT_NO_FATAL_FAILURE(Play("a", "back_to_the_hub.play", SecondDayLater));
    EXPECT_EQ(Stamp(LocalSave("a")), inTheHub);
}

TEST_F(ProgramCloudTest, SavesAtEveryWaitOfTheSyncsLeaveNoSlotMarkedInStepWithAnOlderCopy) {
    ASSERT_NO_FATAL_FAILURE(Play("a", "program/cloud-slow-first-level.play", FirstDay));
    const std::string books = Books("a", Account);
    if (books.ends_with("synced")) {
        EXPECT_EQ(books, BooksOfCopy(Account));
        EXPECT_EQ(Stamp(CloudCopy()->PlayerSaveData()), Stamp(LocalSave("a"))) << "in step, with the last save";
    }
    ASSERT_NO_FATAL_FAILURE(Play("a", "back_to_the_hub.play", FirstDayLater));
    EXPECT_EQ(Stamp(CloudCopy()->PlayerSaveData()), Stamp(LocalSave("a")));
    EXPECT_EQ(Books("a", Account), BooksOfCopy(Account));
}

TEST_F(ProgramCloudTest, AChoiceThatNoFeatureSavedGoesUpAndIsStillWrittenAsTheGameQuits) {
    ASSERT_NO_FATAL_FAILURE(Play("a", "first_level.play", FirstDay));
    ASSERT_EQ(LocalSave("a")->Preferences()->ControlScheme(), Constants::ControlScheme::Classic);
    ASSERT_NO_FATAL_FAILURE(Play("a", "program/cloud-upload-of-an-unsaved-choice.play", FirstDayLater));
    const Ref<PlayerSaveDataVersion> cloud = CloudCopy();
    ASSERT_TRUE(cloud);
    EXPECT_EQ(cloud->PlayerSaveData()->Preferences()->ControlScheme(), Constants::ControlScheme::Classic)
        << "the upload carried the choice made after the save that started it";
    EXPECT_EQ(LocalSave("a")->Preferences()->ControlScheme(), Constants::ControlScheme::Classic)
        << "and the quit wrote it to the disk";
}

TEST_F(ProgramCloudTest, ASlotDeletedWhileItsUploadIsOnItsWayKeepsNoCloudCopy) {
    ASSERT_NO_FATAL_FAILURE(Play("a", "first_level.play", FirstDay));
    const std::string deleted = Stamp(LocalSave("a"));
    ASSERT_EQ(Stamp(CloudCopy()->PlayerSaveData()), deleted);
    ChildProcess game(CommandLine("a", "program/cloud-delete-during-an-upload.play", FirstDayLater),
                      UserFolder() + "/output-delete");
    ASSERT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_THAT(game.Output(), ::testing::Not(::testing::HasSubstr("Conflict/Choose")))
        << "the deleted game was put to the player";
    const Ref<PlayerSaveDataVersion> cloud = CloudCopy();
    EXPECT_TRUE(!cloud || Stamp(cloud->PlayerSaveData()) != deleted) << "the deleted game's copy came back";
    ASSERT_NO_FATAL_FAILURE(Play("a", "back_to_the_hub.play", SecondDay));
    EXPECT_NE(Stamp(LocalSave("a")), deleted) << "nor did it come back to the device";
}

TEST_F(ProgramCloudTest, AQuestionThatWaitedForALevelPutsTheGameWithTheLevelAndEachAnswerKeepsWhatItSays) {
    // A player past the first session, whose first level is next.
    PassFirstSession();
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    std::filesystem::create_directories(Device("a"));
    // The save may still be copying the slot to its backup.
    WaitForFileJobs();
    for (const char* saved : {"Data", "Keys", "master.key"}) {
        std::filesystem::copy(UserFolder() + "/" + saved, Device("a") + "/" + saved,
                              std::filesystem::copy_options::recursive);
    }
    ASSERT_NO_FATAL_FAILURE(Play("a", "back_to_the_hub.play", FirstDay));
    const Ref<PlayerSaveDataVersion> own = CloudCopy();
    ASSERT_TRUE(own);
    const std::string beforeTheLevel = Coins(LocalSave("a"));
    CopyFolder(Device("a"), Device("in-step"));
    CopyFolder(CloudFolder(), UserFolder() + "/cloud-in-step");

    // Another device of the player saves, and this one changes before it is in step again.
    const Ref<PlayerSaveData> other = own->PlayerSaveData().As<PlayerSaveData>();
    other->Profile()->SetNickname("Rowan");
    other->SetModifiedUTC(other->ModifiedUTC() + TimeSpan::FromHours(1));
    const Ref<PlayerSaveDataVersion> otherCopy = New<PlayerSaveDataVersion>();
    otherCopy->SetPlayerSaveData(other);
    otherCopy->SetDataVersion(own->DataVersion() + 1);
    PutCloudBytes(*Await(GooglePlayGamesCloudDataService::Instance()->SerializeAsync(otherCopy)));
    StoreDeviceSyncStatus("a", false);
    CopyFolder(Device("a"), Device("apart"));
    CopyFolder(CloudFolder(), UserFolder() + "/cloud-apart");

    for (const bool keepsLocal : {true, false}) {
        SCOPED_TRACE(keepsLocal ? "kept this device's" : "took the cloud's");
        CopyFolder(Device("apart"), Device("a"));
        CopyFolder(UserFolder() + "/cloud-apart", CloudFolder());
        const std::string play = keepsLocal ? "program/cloud-question-after-a-level-keep-local.play"
                                            : "program/cloud-question-after-a-level-load-cloud.play";
        ChildProcess game(CommandLine("a", play, FirstDayLater), UserFolder() + "/output-question");
        ASSERT_EQ(game.Wait(), 0) << game.Output();
        const Ref<PlayerSaveData> local = LocalSave("a");
        ASSERT_TRUE(local);
        const Ref<PlayerSaveDataVersion> cloud = CloudCopy();
        ASSERT_TRUE(cloud);
        EXPECT_NE(ShownCoins(game.Output()), beforeTheLevel) << "the copy put to the player has the level's coins";
        if (keepsLocal) {
            EXPECT_EQ(ShownCoins(game.Output()), Coins(local)) << "and is the game that was kept";
            EXPECT_NE(local->Profile()->Nickname(), "Rowan");
            EXPECT_EQ(Stamp(cloud->PlayerSaveData()), Stamp(local)) << "the kept game went up, level and all";
            EXPECT_GT(cloud->DataVersion(), own->DataVersion() + 1);
        } else {
            EXPECT_EQ(local->Profile()->Nickname(), "Rowan") << "the other device's game took the level's place";
            EXPECT_EQ(Coins(local), beforeTheLevel);
            EXPECT_EQ(Stamp(cloud->PlayerSaveData()), Stamp(other));
            EXPECT_EQ(cloud->DataVersion(), own->DataVersion() + 1);
        }
    }

    // In step with this account, the player switches to another whose cloud has a copy from another device, and
    // starts the level: that account's sync of every slot, which reads the slot from the disk, asks.
    CopyFolder(Device("in-step"), Device("a"));
    CopyFolder(UserFolder() + "/cloud-in-step", CloudFolder());
    otherCopy->SetDataVersion(5);
    Platform::LocalGamesServices(Platform::LocalGamesServicesOptions{CloudFolder(), "rowan"})
        .WriteCopy("rowan", "0", *Await(GooglePlayGamesCloudDataService::Instance()->SerializeAsync(otherCopy)));
    ChildProcess game(CommandLine("a", "program/cloud-question-after-a-level-on-another-account.play", FirstDayLater),
                      UserFolder() + "/output-question");
    ASSERT_EQ(game.Wait(), 0) << game.Output();
    const Ref<PlayerSaveData> local = LocalSave("a");
    ASSERT_TRUE(local);
    EXPECT_NE(ShownCoins(game.Output()), beforeTheLevel) << "the copy put to the player has the level's coins";
    EXPECT_EQ(ShownCoins(game.Output()), Coins(local));
    ASSERT_TRUE(CloudCopy("rowan"));
    EXPECT_EQ(Coins(CloudCopy("rowan")->PlayerSaveData()), Coins(local)) << "the kept game went up to rowan's cloud";
    // What changed as the game quit goes up at the next start; until then the books do not say that it is there.
    if (Books("a", "rowan").ends_with("synced")) {
        EXPECT_EQ(Stamp(CloudCopy("rowan")->PlayerSaveData()), Stamp(local));
    } else {
        EXPECT_EQ(Books("a", "rowan"), Format("v{0}", CloudCopy("rowan")->DataVersion()));
    }
}

void ProgramCloudTest::KillBeforeCloudChanges(int share, int shares) {
    int changes = 0;
    {
        ChildProcess counted(CommandLine("a", "first_level.play", FirstDay), UserFolder() + "/counted",
                             ChildProcess::Watch::FileChanges);
        changes = counted.CountFileChanges(CloudFolder());
        ASSERT_EQ(counted.Wait(), 0) << counted.Output();
    }
    ASSERT_GT(changes, 4) << "the level's saves went to the cloud";

    // Every one of them, as each may be the one that a real kill falls on.
    for (int change = 1 + share; change <= changes; change += shares) {
        SCOPED_TRACE("before change " + std::to_string(change) + " of " + std::to_string(changes));
        std::filesystem::remove_all(Device("a"));
        std::filesystem::remove_all(CloudFolder());
        {
            ChildProcess game(CommandLine("a", "first_level.play", FirstDay), UserFolder() + "/killed",
                              ChildProcess::Watch::FileChanges);
            ASSERT_TRUE(game.HoldBeforeFileChange(CloudFolder(), change));
            ASSERT_TRUE(game.Kill());
        }
        const Ref<PlayerSaveData> local = LocalSave("a");
        ASSERT_TRUE(local) << "the device's save that the kill left loads";
        const std::string cloudCopyFile = CloudFolder() + "/" + Account + "/0.save";
        const Ref<PlayerSaveDataVersion> cloud = CloudCopy();
        EXPECT_TRUE(cloud || !Files::Exists(cloudCopyFile)) << "the cloud's copy is whole, or there is none";

        ASSERT_NO_FATAL_FAILURE(Play("a", "back_to_the_hub.play", FirstDayLater));
        const Ref<PlayerSaveDataVersion> mended = CloudCopy();
        ASSERT_TRUE(mended) << "the next start uploads what the kill kept from the cloud";
        EXPECT_EQ(Summary(mended->PlayerSaveData()), Summary(LocalSave("a")));
        EXPECT_EQ(Summary(LocalSave("a")), Summary(local)) << "nothing the device had was lost to the cloud";
    }
}

// The kills are shared between two tests, which run side by side, each over the whole level.
TEST_F(ProgramCloudTest, AGameKilledBeforeAnyOfItsOddUploadChangesLosesNoSaveAndTheNextStartMendsTheCloud) {
    KillBeforeCloudChanges(0, 2);
}

TEST_F(ProgramCloudTest, AGameKilledBeforeAnyOfItsEvenUploadChangesLosesNoSaveAndTheNextStartMendsTheCloud) {
    KillBeforeCloudChanges(1, 2);
}

// With the next day's reward due, the calendar opens in the hub as the question comes: the question stands above it,
// so that its buttons take the player's taps, and its card of this device shows the gems that the device holds then;
// the day is claimed after it.
TEST_F(ProgramCloudTest, TheQuestionWhichSaveToKeepStandsAboveTheCalendarAndShowsTheGameAsItStands) {
    ASSERT_NO_FATAL_FAILURE(Play("a", "first_level.play", FirstDay));
    ASSERT_NO_FATAL_FAILURE(Play("b", "back_to_the_hub.play", FirstDayLater));
    ASSERT_NO_FATAL_FAILURE(Play("a", "program/cloud-claim-the-day.play", SecondDay, true));
    ASSERT_NO_FATAL_FAILURE(Play("b", "program/cloud-claim-the-day.play", SecondDayLater, true));
    ASSERT_NO_FATAL_FAILURE(Play("b", "back_to_the_hub.play", SecondDayEvening));
    ASSERT_NO_FATAL_FAILURE(NameCloudCopy("Rowan"));
    const Ref<PlayerSaveData> before = LocalSave("a");
    ASSERT_TRUE(before);
    const int gemsBefore = before->Inventory()->CountResource(Config()->Content()->UniversalGem());

    ChildProcess game(CommandLine("a", "program/cloud-question-over-the-calendar.play", "2030-03-06T11:00:00Z"),
                      UserFolder() + "/output-calendar");
    ASSERT_EQ(game.Wait(), 0) << game.Output();
    static const std::regex gems(R"re(Conflict/Choose/Local/Gems/Amount "([^"]*)")re");
    std::smatch shown;
    const std::string output = game.Output();
    ASSERT_TRUE(std::regex_search(output, shown, gems)) << output;
    EXPECT_EQ(shown[1].str(), ToText(gemsBefore)) << "the device's gems as the question came";
    const Ref<PlayerSaveData> after = LocalSave("a");
    ASSERT_TRUE(after);
    Ref<DailyLoginTriggerData> login;
    ASSERT_TRUE(after->Triggers()->TryGetTrigger("daily_login", login));
    EXPECT_EQ(login->LastClaimedDailyLoginRewardIndexSinceLastRefresh(), 2)
        << "the third day, claimed after the answer";
    const Ref<PlayerSaveDataVersion> cloud = CloudCopy();
    ASSERT_TRUE(cloud);
    EXPECT_EQ(Stamp(cloud->PlayerSaveData()), Stamp(after)) << "the device's save was kept, with its day";
}

TEST_F(ProgramCloudTest, AStartWhoseSignInIsAnsweredLateOpensTheHubOnTheOtherDevicesNewerCopy) {
    ASSERT_NO_FATAL_FAILURE(Play("a", "first_level.play", FirstDay));
    ASSERT_NO_FATAL_FAILURE(Play("b", "program/cloud-second-device.play", SecondDay));
    const Ref<PlayerSaveData> claimed = LocalSave("b");
    ASSERT_NE(Gems(LocalSave("a")), Gems(claimed));

    ChildProcess game(CommandLine("a", "program/cloud-late-sign-in.play", SecondDayEvening),
                      UserFolder() + "/output-late");
    ASSERT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_THAT(game.Output(),
                ::testing::HasSubstr(Format("Hub/View/Buttons/Purse/Gems/Amount \"{0}\"", Gems(claimed))))
        << "the first hub showed the other device's day";
    EXPECT_EQ(Gems(LocalSave("a")), Gems(claimed));
    EXPECT_EQ(Books("a", Account), BooksOfCopy(Account));
}

TEST_F(ProgramCloudTest, CopiesThatDifferOnlyInWhatEachDevicesHubWroteOfItselfAreInStepWithoutAQuestion) {
    ASSERT_NO_FATAL_FAILURE(Play("a", "first_level.play", FirstDay));
    ASSERT_NO_FATAL_FAILURE(Play("b", "back_to_the_hub.play", FirstDayLater));
    // Each device opens the hub on the next day, and nothing more: each counts its own login there, draws the day's
    // lists and refills the mana. Visits whose saves were taken for the player's leave the books marked changed, as a
    // login epic that commits while the hub's trackers bind did: so the second device's visit goes up at its next
    // start.
    ASSERT_NO_FATAL_FAILURE(Play("a", "back_to_the_hub.play", SecondDay));
    ASSERT_NO_FATAL_FAILURE(Play("b", "back_to_the_hub.play", SecondDayLater));
    StoreDeviceSyncStatus("a", false);
    StoreDeviceSyncStatus("b", false);
    ASSERT_NO_FATAL_FAILURE(Play("b", "back_to_the_hub.play", "2030-03-05T10:45:00Z"));
    const Ref<PlayerSaveDataVersion> cloud = CloudCopy();
    ASSERT_TRUE(cloud);
    ASSERT_EQ(Books("b", Account), BooksOfCopy(Account)) << "the second device's went up";
    ASSERT_NE(Books("a", Account), BooksOfCopy(Account));
    ASSERT_EQ(Summary(cloud->PlayerSaveData()), Summary(LocalSave("a"))) << "the cards would be the same";

    ChildProcess game(CommandLine("a", "back_to_the_hub.play", SecondDayEvening), UserFolder() + "/output-evening");
    ASSERT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_EQ(ShownCoins(game.Output()), "none") << "nobody was asked which save to keep";
    EXPECT_EQ(Books("a", Account), BooksOfCopy(Account)) << "in step with the cloud's copy";
}

/// The days that the login epic has counted in the game.
std::int64_t LoginDays(const Ref<IPlayerSaveData>& save) {
    Ref<IEpicSaveData> epic;
    return save && save->Progress()->TryGetEpic("login", epic) ? epic->TotalProgress() : -1;
}

// Three devices of one player start the game on six UTC days, each taking the game from the cloud as it starts. Each
// day another device comes first and claims the day of the login calendar, whose gems go up with the day's login; the
// other two open the hub later that day. The login epic ("Open the shop on 3 days", then 10) counts each day once: in
// the cloud's copy and on every device, six days.
TEST_F(ProgramCloudTest, TheLoginEpicCountsEachDayOnceOnWhicheverDeviceTheGameIsStarted) {
    const std::vector<std::string> devices = {"a", "b", "c"};
    for (int day = 0; day < 6; ++day) {
        for (int turn = 0; turn < 3; ++turn) {
            const std::string& device = devices[(day + turn) % 3];
            const std::string now = Format("2030-03-0{0}T1{1}:00:00Z", day + 4, turn * 3);
            const std::string play = turn > 0   ? "back_to_the_hub.play"
                                     : day == 0 ? "first_level.play"
                                                : "program/cloud-claim-the-day.play";
            ASSERT_NO_FATAL_FAILURE(Play(device, play, now.c_str()));
        }
    }
    const Ref<PlayerSaveDataVersion> cloud = CloudCopy();
    ASSERT_TRUE(cloud);
    EXPECT_EQ(LoginDays(cloud->PlayerSaveData()), 6) << "in the cloud";
    for (const std::string& device : devices) {
        EXPECT_EQ(LoginDays(LocalSave(device)), 6) << "on " << device;
    }
}

} // namespace

} // namespace Quill::Testing
