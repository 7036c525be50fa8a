#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "Engine/IO/Settings.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Shop/PriceVariants.h"
#include "FW2/Core/Economy/Shop/StoreListingDefinition.h"
#include "FW2/Core/Economy/Tasks/DailyQuestConfig.h"
#include "FW2/Core/Economy/Tasks/EpicConfig.h"
#include "FW2/Core/Economy/Triggers/DailyQuestTriggerConfig.h"
#include "FW2/Core/Economy/Triggers/GameTriggersConfig.h"
#include "FW2/Core/Events/ServiceSignals.h"
#include "FW2/Core/Quests/Tasks/Modules/PlayerLoginTaskModule.h"
#include "FW2/Core/Rules/Shop/StoreListingUtility.h"
#include "FW2/Core/Save/Ledger/PlayerLedgerData.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/Player/PlayerSessionData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/PlayerSaveDataVersion.h"
#include "FW2/Core/Save/PlayerSaveMeta.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"
#include "FW2/Core/Save/Triggers/DailyTriggerRecords.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Core/Save/Triggers/ScheduledTriggerData.h"
#include "FW2/Google/CloudTest.h"
#include "FW2/Google/GooglePlayGamesCloudDataController.h"
#include "FW2/Google/GooglePlayGamesManager.h"
#include "Support/FaultyFileSystem.h"
#include "Trellis/GameSkeleton/Networking/ReachabilityVerifier.h"
#include "Trellis/GameSkeleton/Serialization/FileLoader.h"
#include "Trellis/GameSkeleton/Serialization/Service/SaveDataService.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalSaveFileDescriptor.h"
#include "Trellis/IO/SecurePrefs.h"
#include "Trellis/Security/AESStreamEncryptor.h"
#include "Trellis/Security/Cryptography.h"
#include "Trellis/Serialization/MessagePack/Lz4Envelope.h"
#include "Trellis/Utilities/DateTimeExtensions.h"

#include <sys/stat.h>

#include <filesystem>
#include <limits>

namespace Quill::Testing {

namespace {

using Resolution = PlayerSaveDataConflictResolution;

/// Answers every question as it is told to, and remembers what it was asked.
class ScriptedDelegate final : public IGooglePlayGamesCloudSyncDelegate {
public:
    Task<PlayerSaveDataConflictResolution> ResolveConflictAsync(Ref<PlayerSaveDataVersion> local,
                                                                Ref<PlayerSaveDataVersion> cloud) override {
        asked += Format("{0}:{1} ", local->DataVersion(), cloud->DataVersion());
        if (whileAsked) {
            whileAsked();
        }
        co_return answer;
    }
    Task<PlayerSaveDataTransferResolution> ResolveTransferAsync() override {
        asked += "transfer ";
        co_return transfer;
    }

    Resolution answer = Resolution::IgnoreAndResolveLater;
    /// What happens elsewhere while the player looks at the question.
    Action<> whileAsked;
    PlayerSaveDataTransferResolution transfer = PlayerSaveDataTransferResolution::AllowTransfer;
    std::string asked;
};

class CloudSaveSyncTest : public CloudTest {
protected:
    void SetUp() override {
        BootCloud("hazel");
        _delegate = New<ScriptedDelegate>();
    }

    /// The slot's save on this device, named so that a test can tell one copy from another.
    Ref<PlayerSaveData> LocalSave(const std::string& nickname) {
        const Ref<PlayerSaveData> save = Save().As<PlayerSaveData>();
        save->Profile()->SetNickname(nickname);
        return save;
    }

    void SyncActive() { Await(Cloud()->SyncActivePlayerData(_delegate)); }
    void SyncAll() { Await(Cloud()->SyncAllPlayerDataSlots(_delegate)); }

    /// The stored version and flag of the slot, as "v3 synced", "v3" or "none".
    std::string Bookkeeping(int slot = 0) {
        std::uint32_t version = 0;
        if (!Cloud()->TryGetDataVersion(slot, version)) {
            return Cloud()->GetSyncStatus(slot) ? "none synced" : "none";
        }
        return Format("v{0}{1}", version, Cloud()->GetSyncStatus(slot) ? " synced" : "");
    }

    void Store(int slot, std::uint32_t version, bool synced) {
        Cloud()->SetDataVersion(slot, version);
        Cloud()->SetSyncStatus(slot, synced);
    }

    /// Slot 0's stored version and flag under that account's keys, whichever account is associated now.
    static std::string BooksOf(const std::string& account) {
        const Settings& settings = Global<Settings>();
        const std::string version = settings.GetString(Service::GetDataVersionKey(0, account, ""), "none");
        const bool isSynced = settings.GetInt(Service::GetSyncStatusKey(0, account, ""), 0) == 1;
        return (version == "none" ? version : "v" + version) + (isSynced ? " synced" : "");
    }

    /// The account's copy of slot 0, whoever is signed in.
    std::string CopyOf(const std::string& account) {
        Bytes bytes;
        if (!Games().TryReadCopy(account, "0", bytes) || bytes.empty()) {
            return "none";
        }
        const Ref<PlayerSaveDataVersion> version = Await(Cloud()->DeserializeAsync(bytes));
        return version ? Format("{0} v{1}", version->PlayerSaveData()->Profile()->Nickname(), version->DataVersion())
                       : "unreadable";
    }

    /// Saves the game in play under that name, and waits for the sync that the save starts.
    void SaveAs(const std::string& nickname) {
        LocalSave(nickname);
        Await(PlayerDataController::GetInstance()->SaveToDiskAsync());
        Step(30);
    }

    /// Another device's copy of the game in play as it stands, changed there later under that name.
    Bytes CopyOfTheGameInPlay(const std::string& nickname, std::uint32_t version) {
        const Ref<PlayerSaveDataVersion> pair = New<PlayerSaveDataVersion>();
        pair->SetPlayerSaveData(Save());
        pair->SetDataVersion(version);
        const Ref<PlayerSaveDataVersion> copy = Await(Cloud()->DeserializeAsync(*Await(Cloud()->SerializeAsync(pair))));
        const Ref<PlayerSaveData> save = copy->PlayerSaveData().As<PlayerSaveData>();
        save->Profile()->SetNickname(nickname);
        save->SetModifiedUTC(save->ModifiedUTC() + TimeSpan::FromHours(1));
        return *Await(Cloud()->SerializeAsync(copy));
    }

    /// The game in play as another device has it, at that version: the same, unless `change` changes it.
    Bytes CopyOfTheGameInPlayAt(std::uint32_t version, const Action<const Ref<PlayerSaveData>&>& change) {
        const Ref<PlayerSaveDataVersion> pair = New<PlayerSaveDataVersion>();
        pair->SetPlayerSaveData(Save());
        pair->SetDataVersion(version);
        const Ref<PlayerSaveDataVersion> copy = Await(Cloud()->DeserializeAsync(*Await(Cloud()->SerializeAsync(pair))));
        change(copy->PlayerSaveData().As<PlayerSaveData>());
        return *Await(Cloud()->SerializeAsync(copy));
    }

    /// Two stars in the first level of the game in play.
    static void WinFirstLevel() {
        Ref<IChapterStandardLevelData> level;
        ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel("l01"), level);
        ASSERT_TRUE(level);
        level->SetTotalStars(2);
    }

    static int GemsOf(const Ref<IPlayerSaveData>& save) {
        return save->Inventory()->CountResource(Config()->Content()->UniversalGem());
    }

    Ref<ScriptedDelegate> _delegate;
};

TEST_F(CloudSaveSyncTest, AFirstSyncUploadsVersionZeroAndASecondChangesNothing) {
    LocalSave("Hazel");
    SyncActive();
    EXPECT_EQ(Bookkeeping(), "v0 synced");
    EXPECT_EQ(CloudCopy(0), "Hazel v0");
    const int uploads = Uploads();
    SyncActive();
    EXPECT_EQ(Uploads(), uploads) << "equal and synced: nothing to do";
    EXPECT_EQ(_delegate->asked, "");
}

TEST_F(CloudSaveSyncTest, EachRowOfTheDecisionTableDoesWhatItSays) {
    struct Row {
        std::optional<std::uint32_t> stored;
        bool synced;
        std::optional<std::uint32_t> cloud;
        Resolution answer;
        std::string expectedCloud;
        std::string expectedBookkeeping;
        std::string expectedLocal;
        std::string expectedAsked;
    };
    const std::vector<Row> rows = {
        // Another device uploaded 5 while this one, at 3, had nothing new: the cloud's copy is taken.
        {3, true, 5, Resolution::IgnoreAndResolveLater, "Rowan v5", "v5 synced", "Rowan", ""},
        // Both changed: the delegate decides, and "later" changes nothing.
        {3, false, 5, Resolution::IgnoreAndResolveLater, "Rowan v5", "v3", "Hazel", "3:5 "},
        {9, false, 9, Resolution::IgnoreAndResolveLater, "Hazel v10", "v10 synced", "Hazel", ""},
        {3, false, 9, Resolution::KeepLocalAndOverwriteCloud, "Hazel v10", "v10 synced", "Hazel", "3:9 "},
        {3, false, 5, Resolution::OverwriteLocalAndKeepCloud, "Rowan v5", "v5 synced", "Rowan", "3:5 "},
        // Ahead of the cloud: pushed as it is, whatever the flag.
        {6, true, 5, Resolution::IgnoreAndResolveLater, "Hazel v6", "v6 synced", "Hazel", ""},
        {6, false, 5, Resolution::IgnoreAndResolveLater, "Hazel v6", "v6 synced", "Hazel", ""},
        // A copy that the cloud no longer holds goes up again, whether or not the slot has changed since.
        {4, true, std::nullopt, Resolution::IgnoreAndResolveLater, "Hazel v4", "v4 synced", "Hazel", ""},
        {4, false, std::nullopt, Resolution::IgnoreAndResolveLater, "Hazel v4", "v4 synced", "Hazel", ""},
        // No version yet meets a copy: the delegate is asked about version 0, and nothing is stored until it answers.
        {std::nullopt, false, 0, Resolution::IgnoreAndResolveLater, "Rowan v0", "none", "Hazel", "0:0 "},
        {std::nullopt, false, 2, Resolution::KeepLocalAndOverwriteCloud, "Hazel v3", "v3 synced", "Hazel", "0:2 "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Format("stored {0}, cloud {1}, answer {2}", row.stored ? ToText(*row.stored) : "none",
                            row.cloud ? ToText(*row.cloud) : "none", row.answer));
        ClearCloud();
        Cloud()->ClearDataVersion(0);
        Cloud()->ClearSyncStatus(0);
        if (row.stored) {
            Store(0, *row.stored, row.synced);
        }
        if (row.cloud) {
            PutCloudCopy(0, "Rowan", *row.cloud);
        }
        LocalSave("Hazel");
        _delegate->answer = row.answer;
        _delegate->asked.clear();
        SyncActive();
        EXPECT_EQ(CloudCopy(0), row.expectedCloud);
        EXPECT_EQ(Bookkeeping(), row.expectedBookkeeping);
        EXPECT_EQ(Save()->Profile()->Nickname(), row.expectedLocal);
        EXPECT_EQ(_delegate->asked, row.expectedAsked);
    }
}

TEST_F(CloudSaveSyncTest, AVersionZeroLeftForLaterIsAskedAboutAgain) {
    PutCloudCopy(0, "Rowan", 0);
    LocalSave("Hazel");
    SyncActive();
    SyncActive();
    EXPECT_EQ(_delegate->asked, "0:0 0:0 ") << "the device's save was never pushed over the cloud's unasked";
    EXPECT_EQ(CloudCopy(0), "Rowan v0");
}

TEST_F(CloudSaveSyncTest, SyncingAllSlotsFillsAnEmptySlotFromTheCloudAndReadsSlotZeroAnew) {
    PutCloudCopy(1, "Rowan", 4);
    SyncAll();
    const Ref<IPlayerSaveData> slot1 = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(1));
    ASSERT_TRUE(slot1);
    EXPECT_EQ(slot1->Profile()->Nickname(), "Rowan");
    EXPECT_EQ(Bookkeeping(1), "v4 synced");
    const int loads = Loads();
    SyncAll();
    EXPECT_EQ(Loads(), loads + 1) << "slot 0 is read again, the others come from what this run has read";
}

TEST_F(CloudSaveSyncTest, AFailedReadDecidesNothing) {
    Store(0, 3, false);
    PutCloudCopy(0, "Rowan", 5);
    LocalSave("Hazel");
    FailNextLoad();
    SyncActive();
    EXPECT_EQ(CloudCopy(0), "Rowan v5") << "nothing is pushed over a copy that could not be read";
    EXPECT_EQ(Bookkeeping(), "v3");
    EXPECT_EQ(_delegate->asked, "");

    SyncActive();
    EXPECT_EQ(_delegate->asked, "3:5 ") << "the next read decides";
}

// A sync of every slot reads each from the disk. One that the system will not read now may hold the player's whole
// game, changed since the cloud's copy: it is no empty slot, so the cloud's copy is not written over it, and nothing
// is decided for it until it reads.
TEST_F(CloudSaveSyncTest, ASlotThatCannotBeReadNowIsLeftAsItStandsByASyncOfEverySlot) {
    SaveAs("Hazel");
    Store(0, 3, false);
    PutCloudCopy(0, "Rowan", 5);
    const std::string path = UserFolder() + "/Data/save_0.dat";
    const Bytes saved = Files::ReadBytes(path);
    {
        const UnavailableFileSystem disk(path, 1000);
        SyncAll();
    }
    EXPECT_EQ(Files::ReadBytes(path), saved) << "the slot's file is as it was";
    EXPECT_EQ(Save()->Profile()->Nickname(), "Hazel") << "the game in play is the player's";
    EXPECT_EQ(Bookkeeping(), "v3");
    EXPECT_EQ(CloudCopy(0), "Rowan v5");
    EXPECT_EQ(_delegate->asked, "");

    SyncAll();
    EXPECT_EQ(_delegate->asked, "3:5 ") << "the next read decides";
}

// Each key is kept in two files, and where they differ, only what a slot's save opens with tells which is the key.
// The start cannot tell while the slot in play will not read, is damaged or holds no game: the other slots tell, read
// with either file as the start reads the slot in play, so that no slot's game is taken for an empty slot that the
// cloud's copy fills, or its summary for a damaged one, and no new game is sealed with a key that another slot's read
// then sets aside.
TEST_F(CloudSaveSyncTest, ASlotThatOnlyTheOtherFileOfItsKeyOpensIsReadWithItWhateverReadsItFirst) {
    enum class InPlay { Unread, UnreadAndSummariesRead, Damaged, NewGame, NewGameSaved };
    for (const InPlay inPlay :
         {InPlay::Unread, InPlay::UnreadAndSummariesRead, InPlay::Damaged, InPlay::NewGame, InPlay::NewGameSaved}) {
        SCOPED_TRACE(static_cast<int>(inPlay));
        const bool isUnread = inPlay == InPlay::Unread || inPlay == InPlay::UnreadAndSummariesRead;
        RestartOnAnEmptyUserFolder();
        BootCloud("hazel");
        _delegate->asked.clear();
        const std::string slot0 = UserFolder() + "/Data/save_0.dat";
        if (isUnread || inPlay == InPlay::Damaged) {
            SaveAs("Hazel");
        }
        const Ref<IPlayerSaveData> other = Await(PlayerDataController::GetInstance()->CreateNewPlayerSaveData());
        other->Profile()->SetNickname("Juniper");
        ASSERT_TRUE(Await(PlayerDataController::GetInstance()->SaveToDiskAsync(1, other, nullptr)));
        Store(1, 3, false);
        PutCloudCopy(1, "Rowan", 5);
        // The key file that sealed the games holds another key now, and only its copy opens them.
        const std::string key = AESStreamEncryptor::KeyName(AESStreamEncryptor::DefaultEncryptorId);
        const std::string keyCopy = UserFolder() + "/Keys.copy/" + key + ".key";
        const Bytes sealing = Files::ReadBytes(keyCopy);
        SecurePrefs::SetString(key, std::string(43, 'A') + "=");
        Files::WriteBytes(keyCopy, sealing);
        const std::string slot1 = UserFolder() + "/Data/save_1.dat";
        const Bytes saved = Files::ReadBytes(slot1);
        if (inPlay == InPlay::Damaged) {
            for (const std::string& path : Files::List(UserFolder() + "/Data")) {
                // Its seal no longer matches, whichever key opens it.
                if (Paths::FileName(path).starts_with("save_0.dat")) {
                    Bytes bytes = Files::ReadBytes(path);
                    bytes.back() ^= 1;
                    Files::WriteBytes(path, bytes);
                }
            }
        }
        {
            const UnavailableFileSystem disk(slot0, isUnread ? 1000 : 0);
            Restart();
            BootCloud("hazel");
            if (isUnread) {
                ASSERT_TRUE(TookError("so slot 0 plays on without saving"));
            } else if (inPlay == InPlay::Damaged) {
                ASSERT_TRUE(TookError("couldn't load the save data. Creating a new one."));
            } else {
                ASSERT_FALSE(Files::Exists(slot0));
            }
            if (inPlay == InPlay::UnreadAndSummariesRead) {
                const std::vector<Ref<PlayerSaveMeta>> summaries =
                    Await(PlayerDataController::GetInstance()->LoadMetaFilesAsync());
                EXPECT_TRUE(summaries.size() == 3 && summaries[1]) << "slot 1's summary is read";
            }
            if (inPlay == InPlay::NewGameSaved) {
                SaveAs("Hazel");
            }
            SyncAll();
        }
        EXPECT_EQ(Files::ReadBytes(slot1), saved) << "the slot's file is as it was";
        EXPECT_EQ(_delegate->asked, "3:5 ") << "the slot's game is put to the player beside the cloud's";
        EXPECT_EQ(CloudCopy(1), "Rowan v5");
        EXPECT_EQ(Files::ReadBytes(UserFolder() + "/Keys/" + key + ".key"), sealing) << "the key that opens it is kept";
        EXPECT_EQ(TakeErrors(), std::vector<std::string>{});

        Restart();
        BootCloud("hazel");
        for (const auto& [slot, nickname] : {std::pair(0, "Hazel"), std::pair(1, "Juniper")}) {
            if (slot == 0 && (inPlay == InPlay::NewGame || inPlay == InPlay::Damaged)) {
                continue;
            }
            const Ref<IPlayerSaveData> read =
                Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(slot));
            ASSERT_TRUE(read) << "slot " << slot;
            EXPECT_EQ(read->Profile()->Nickname(), nickname);
        }
        EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
    }
}

// Read with another key, a save fails its padding, or now and then passes it as bytes that make no save: that too
// may be the other file of its key, and the copy opens the game, which is no damage.
TEST_F(CloudSaveSyncTest, ASaveThatTheOtherFileOfItsKeyReadsAsNoSaveIsReadWithTheCopy) {
    SaveAs("Hazel");
    const std::string path = UserFolder() + "/Data/save_0.dat";
    for (const std::string& each : Files::List(UserFolder() + "/Data")) {
        // The stand-ins would fail their padding, and the last of them is the load's result.
        if (each != path && each != path + ".meta") {
            Files::Delete(each);
        }
    }
    // The key's file is given a value with which the save decrypts past its padding to bytes that are no save: the
    // initialization vector leads the blocks, and the seal, a hash of 32 bytes, follows them.
    const Bytes save = Files::ReadBytes(path);
    const ByteView iv(save.data(), Cryptography::AesBlockSize);
    const ByteView blocks(save.data() + iv.size(), save.size() - iv.size() - 32);
    Bytes other;
    for (int attempt = 0; other.empty(); ++attempt) {
        ASSERT_LT(attempt, 1 << 16) << "one value in some 256 passes";
        Bytes candidate(Cryptography::AesKeySize, 0);
        candidate[0] = static_cast<std::uint8_t>(attempt);
        candidate[1] = static_cast<std::uint8_t>(attempt >> 8);
        Bytes plain;
        try {
            const auto decryption = Cryptography::CreateAesDecryption(candidate, iv);
            decryption->Transform(blocks, plain);
            decryption->Finish(plain);
        } catch (const CryptographicError&) {
            continue;
        }
        // The envelope that the serializer writes refuses them, or fails on them.
        bool isNoSave = true;
        try {
            isNoSave = !Lz4Envelope::Unwrap(plain);
        } catch (const std::exception&) {
        }
        if (isNoSave) {
            other = candidate;
        }
    }
    const std::string key = AESStreamEncryptor::KeyName(AESStreamEncryptor::DefaultEncryptorId);
    const std::string keyCopy = UserFolder() + "/Keys.copy/" + key + ".key";
    const Bytes sealing = Files::ReadBytes(keyCopy);
    SecurePrefs::SetString(key, Cryptography::ToBase64(other));
    Files::WriteBytes(keyCopy, sealing);

    Restart();
    BootCloud("hazel");
    EXPECT_EQ(Save()->Profile()->Nickname(), "Hazel") << "the game is read with the copy";
    EXPECT_EQ(Files::ReadBytes(UserFolder() + "/Keys/" + key + ".key"), sealing) << "the copy is kept as the key";
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
}

/// Finds nothing, but holds the queue of the path that it is asked to read until it is let go.
class HeldLoader final : public FileLoader {
public:
    LoadFileResult LoadFileOfType(RecordType type, const std::string& filePath,
                                  KeyFileSide /*keySide*/ = KeyFileSide::File) override {
        LoadFileResult none;
        none.SetFileNotFoundError(type, filePath);
        return none;
    }
    Task<LoadFileResult> LoadFileOfTypeAsync(RecordType type, std::string filePath, CancellationToken /*token*/ = {},
                                             KeyFileSide keySide = KeyFileSide::File) override {
        co_await _release.GetTask();
        co_return LoadFileOfType(type, filePath, keySide);
    }
    void LetGo() { _release.TrySetResult(); }

private:
    CompletionSource<> _release;
};

// The books keep what the slot held when it was last in step, and when its game had been written then, for the next
// start: its first sync tells a slot saved since without the books hearing of it, which goes up, from one that went
// back to an older file, which takes the cloud's copy, as books that kept neither are weighed.
TEST_F(CloudSaveSyncTest, ASlotInStepByTheBooksOfAnEarlierRunIsWeighedByWhatItHeldThen) {
    const struct {
        std::string road;
        std::string expectedLocal;
        std::string expectedCloud;
        std::string expectedBookkeeping;
        std::string expectedAsked;
    } roads[] = {
        {"saved since without the books hearing", "Juniper", "Juniper v2", "v2 synced", ""},
        {"saved since, and another device put up another copy at that version", "Juniper", "Ash v1", "v1 synced",
         "1:1 "},
        {"gone back to an older file", "Rowan", "Rowan v1", "v1 synced", ""},
        {"books that kept nothing of it", "Rowan", "Rowan v1", "v1 synced", ""},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        RestartOnAnEmptyUserFolder();
        BootCloud("hazel");
        SaveAs("Hazel");
        const std::string path = UserFolder() + "/Data/save_0.dat";
        const Bytes older = Files::ReadBytes(path);
        SaveAs("Rowan");
        ASSERT_EQ(CloudCopy(0), "Rowan v1");
        ASSERT_EQ(Bookkeeping(), "v1 synced");
        if (road.road != "gone back to an older file") {
            // Written below the player-data service, which the cloud service listens to.
            const Handle<SaveDataService> saves = SaveDataService::Instance();
            LocalSave("Juniper");
            ASSERT_TRUE(Await(saves->SaveDataFileToDiskAsync(Save().As<PlayerSaveData>(),
                                                             UniversalSaveFileDescriptor::DescriptorForIndex(0)))
                            .Success());
        } else {
            Files::WriteBytes(path, older);
        }
        if (road.road == "books that kept nothing of it") {
            Global<Settings>().DeleteKey(Service::GetInStepKey(0, "hazel", ""));
        }
        if (road.road.ends_with("at that version")) {
            PutCloudCopy(0, "Ash", 1);
        }
        ASSERT_EQ(Bookkeeping(), "v1 synced");
        Restart();
        BootCloud("hazel");
        _delegate->asked.clear();
        SyncActive();
        EXPECT_EQ(_delegate->asked, road.expectedAsked);
        EXPECT_EQ(Save()->Profile()->Nickname(), road.expectedLocal);
        EXPECT_EQ(CloudCopy(0), road.expectedCloud);
        EXPECT_EQ(Bookkeeping(), road.expectedBookkeeping);
    }
}

// Two reads of slots are under way at once, each trying the other file of a differing key where the first fails. The
// second read of a slot that only the copy opens waits for its turn on the slot's file while another slot, which
// neither file opens, is read with both and given up: it still reads with the copy, and its game is no empty slot.
TEST_F(CloudSaveSyncTest, AReadWithTheOtherFileOfAKeyKeepsItsSideWhileAnotherReadGivesUpOnIt) {
    SaveAs("Hazel");
    for (const auto& [slot, nickname] : {std::pair(1, "Juniper"), std::pair(2, "Rowan")}) {
        const Ref<IPlayerSaveData> game = Await(PlayerDataController::GetInstance()->CreateNewPlayerSaveData());
        game->Profile()->SetNickname(nickname);
        ASSERT_TRUE(Await(PlayerDataController::GetInstance()->SaveToDiskAsync(slot, game, nullptr)));
    }
    Step(30);
    const std::string key = AESStreamEncryptor::KeyName(AESStreamEncryptor::DefaultEncryptorId);
    const std::string keyCopy = UserFolder() + "/Keys.copy/" + key + ".key";
    const Bytes sealing = Files::ReadBytes(keyCopy);
    SecurePrefs::SetString(key, std::string(43, 'A') + "=");
    Files::WriteBytes(keyCopy, sealing);
    for (const std::string& path : Files::List(UserFolder() + "/Data")) {
        // Slot 2's seal no longer matches, whichever file of the key opens it.
        if (Paths::FileName(path).starts_with("save_2.dat")) {
            Bytes bytes = Files::ReadBytes(path);
            bytes.back() ^= 1;
            Files::WriteBytes(path, bytes);
        }
    }
    const std::string slot0 = UserFolder() + "/Data/save_0.dat";
    const UnavailableFileSystem disk(slot0, 1000);
    Restart();
    BootCloud("hazel");
    // Slot 0 does not read, so nothing has told yet which file of the key is the key.
    ASSERT_TRUE(TookError("so slot 0 plays on without saving"));
    ASSERT_TRUE(SecurePrefs::HasDifferingCopies());

    const Handle<SaveDataService> saves = SaveDataService::Instance();
    Handle<ISaveDataProcessor> processor;
    ASSERT_TRUE(saves->TryGetProcessorForDataType<PlayerSaveData>(processor));
    const std::string slot1 = processor->GetDataPath(UniversalSaveFileDescriptor::DescriptorForIndex(1));
    const Ref<HeldLoader> loader = New<HeldLoader>();
    const Task<Ref<IPlayerSaveData>> juniper = PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(1);
    // Its read with the key's file is done inside the call, and its read with the copy will wait behind this.
    const auto held = saves->LoadDataFileAsync<IManagedData>(Handle<IFileLoader>(loader), slot1);
    Step(5);
    ASSERT_FALSE(juniper.IsCompleted());
    EXPECT_FALSE(Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(2)))
        << "neither file of the key opens slot 2";
    // A game saved meanwhile is sealed with the file that is then kept.
    const Ref<IPlayerSaveData> willow = Await(PlayerDataController::GetInstance()->CreateNewPlayerSaveData());
    willow->Profile()->SetNickname("Willow");
    const Task<bool> saved = PlayerDataController::GetInstance()->SaveToDiskAsync(2, willow, nullptr);
    loader->LetGo();
    const Ref<IPlayerSaveData> read = Await(juniper);
    ASSERT_TRUE(read) << "slot 1 is read with the copy, which opens it";
    EXPECT_EQ(read->Profile()->Nickname(), "Juniper");
    EXPECT_FALSE(SecurePrefs::HasDifferingCopies()) << "the copy is kept as the key";
    EXPECT_EQ(Files::ReadBytes(UserFolder() + "/Keys/" + key + ".key"), sealing);
    EXPECT_TRUE(Await(saved));
    Await(held);

    Restart();
    BootCloud("hazel");
    EXPECT_TRUE(TookError("so slot 0 plays on without saving"));
    for (const auto& [slot, nickname] : {std::pair(1, "Juniper"), std::pair(2, "Willow")}) {
        const Ref<IPlayerSaveData> again =
            Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(slot));
        ASSERT_TRUE(again) << "slot " << slot;
        EXPECT_EQ(again->Profile()->Nickname(), nickname);
    }
}

/// A whole save's map as the serializer writes it, before its envelope.
Bytes PlainSave(const Bytes& blob) {
    return Lz4Envelope::Unwrap(Service::StripDataVersion(blob)).value();
}

TEST_F(CloudSaveSyncTest, ADamagedCloudCopyNeverReplacesTheSaveAndTheNextUploadReplacesIt) {
    // A whole save with one more key, whose value is nested deeper than any save may be.
    Bytes deepUnderAnUnknownKey = PlainSave(CloudBlob("Rowan", 9, "rowan-game"));
    deepUnderAnUnknownKey[2] += 1;
    const Bytes unknownKey{0xA2, 'z', 'z'};
    deepUnderAnUnknownKey.insert(deepUnderAnUnknownKey.end(), unknownKey.begin(), unknownKey.end());
    deepUnderAnUnknownKey.insert(deepUnderAnUnknownKey.end(), 200, 0x91);
    deepUnderAnUnknownKey.push_back(0xC0);
    const struct {
        std::string name;
        Bytes body;
    } copies[] = {
        {"a damaged block", {0xC1, 0xC1, 0xC1}},
        {"an empty map", Lz4Envelope::WrapBlockArray(Bytes{0x80})},
        {"a map of one unknown key", Lz4Envelope::WrapBlockArray(Bytes{0x81, 0xA1, 'k', 0x01})},
        {"a value 200 levels deep under an unknown key", Lz4Envelope::WrapBlockArray(deepUnderAnUnknownKey)},
    };
    std::uint32_t mended = 3;
    for (const auto& copy : copies) {
        SCOPED_TRACE(copy.name);
        Store(0, 3, true);
        PutCloudBytes(0, Service::AppendDataVersion(copy.body, 9));
        const std::string playerId = LocalSave("Hazel")->PlayerId();
        const std::size_t warnings = Warnings().size();
        SyncActive();
        EXPECT_EQ(Save()->Profile()->Nickname(), "Hazel") << "the device's save was not replaced";
        EXPECT_EQ(Save().As<PlayerSaveData>()->PlayerId(), playerId);
        // Past the device's version and every version that this device has put up before.
        ++mended;
        EXPECT_EQ(CloudCopy(0), Format("Hazel v{0}", mended)) << "the device's save took the damaged copy's place";
        EXPECT_EQ(Bookkeeping(), Format("v{0} synced", mended));
        EXPECT_EQ(_delegate->asked, "");
        ASSERT_EQ(Warnings().size(), warnings + 1);
        EXPECT_THAT(Warnings().back(), ::testing::HasSubstr("slot 0 (account \"hazel\", saved game \"0\")"));
    }
}

TEST_F(CloudSaveSyncTest, ACloudFileThatIsNoSavedGameIsReplacedByTheDevicesSave) {
    const std::string file = Games().CloudFolder() + "/hazel/0.save";
    const struct {
        std::string name;
        std::string bytes;
    } files[] = {
        {"a header cut short", "fizzwick-cloud 1\n3\n"},
        {"a revision that is no number", "fizzwick-cloud 1\nthree\n0\n0\n\nsave"},
        {"a revision past the largest", "fizzwick-cloud 1\n99999999999999999999999\n0\n0\n\nsave"},
        {"another format's header", "fizzwick-cloud 2\n3\n0\n0\n\nsave"},
        {"line ends of two bytes", "fizzwick-cloud 1\r\n3\r\n0\r\n0\r\n\r\nsave"},
        {"a modified time before the calendar", "fizzwick-cloud 1\n3\n0\n-1\n\nsave"},
        {"a modified time past the calendar", "fizzwick-cloud 1\n3\n0\n3155378976000000000\n\nsave"},
    };
    // The mend goes up past every version that this device has put up before; the file's last four bytes are text.
    std::uint32_t given = 3;
    for (const auto& damaged : files) {
        SCOPED_TRACE(damaged.name);
        Store(0, 3, true);
        Files::WriteText(file, damaged.bytes);
        LocalSave("Hazel");
        const std::size_t warnings = Warnings().size();
        SyncActive();
        ++given;
        EXPECT_EQ(CloudCopy(0), Format("Hazel v{0}", given)) << "the device's save took the damaged copy's place";
        EXPECT_EQ(Bookkeeping(), Format("v{0} synced", given));
        ASSERT_EQ(Warnings().size(), warnings + 1);
        EXPECT_THAT(Warnings().back(), ::testing::HasSubstr("slot 0 (account \"hazel\""));
    }

    // A pipe where the saved game's file stands is no file: damaged, as a file that does not read is.
    Store(0, 3, true);
    Files::Delete(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    SyncActive();
    EXPECT_EQ(CloudCopy(0), "Hazel v3") << "the device's save took the place of what was no file";
    EXPECT_THAT(Warnings().back(), ::testing::HasSubstr("not a regular file"));

    // An empty file opens as a saved game that holds nothing: no copy, which the slot fills, changed or in step.
    for (const bool isSynced : {false, true}) {
        SCOPED_TRACE(isSynced ? "in step" : "changed");
        Store(0, 3, isSynced);
        Files::WriteText(file, "");
        SyncActive();
        EXPECT_EQ(CloudCopy(0), "Hazel v3");
        EXPECT_EQ(Bookkeeping(), "v3 synced");
    }
}

TEST_F(CloudSaveSyncTest, ACopyCutShortIsMendedPastTheVersionsThatTheDeviceReadInAnEarlierRunAndNoFurther) {
    // Another device's copy at 11 is read and the question it raises put off, in a run that then ends.
    LocalSave("Hazel");
    Store(0, 3, false);
    PutCloudCopy(0, "Rowan", 11);
    SyncActive();
    ASSERT_EQ(_delegate->asked, "3:11 ");
    Restart();
    BootCloud("hazel");

    // Cut short, the copy ends in four bytes of the save, whatever number they make.
    const std::string file = Games().CloudFolder() + "/hazel/0.save";
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    LocalSave("Hazel");
    Store(0, 3, true);
    SyncActive();
    EXPECT_EQ(CloudCopy(0), "Hazel v12") << "past the copy that was lost, as the books of the earlier run know it";
    EXPECT_EQ(Bookkeeping(), "v12 synced");
}

TEST_F(CloudSaveSyncTest, AFailedFirstUploadRecordsNoVersionSoAnotherDevicesFirstCopyIsAskedAbout) {
    LocalSave("Hazel");
    FailNextCommit();
    SyncActive();
    EXPECT_EQ(CloudCopy(0), "none");
    EXPECT_EQ(Bookkeeping(), "none") << "nothing arrived, so nothing is recorded";
    SyncActive();
    EXPECT_EQ(CloudCopy(0), "Hazel v0") << "pushed again by the next sync";
    EXPECT_EQ(Bookkeeping(), "v0 synced");

    Cloud()->ClearDataVersion(0);
    Cloud()->ClearSyncStatus(0);
    ClearCloud();
    FailNextCommit();
    SyncActive();
    PutCloudCopy(0, "Rowan", 0);
    SyncActive();
    EXPECT_EQ(_delegate->asked, "0:0 ") << "another device's first copy is not pushed over unasked";
    EXPECT_EQ(CloudCopy(0), "Rowan v0");
}

TEST_F(CloudSaveSyncTest, ANewGameInTheSlotsPlaceIsPutBesideTheOldGamesCopyNotPushedOverIt) {
    // The old game was in step at version 8; then its files could not be read, a new game began and was saved.
    Store(0, 8, false);
    PutCloudCopy(0, "Rowan", 8, "old-game");
    LocalSave("Hazel");
    Await(PlayerDataController::GetInstance()->SaveToDiskAsync(
        0, Save(), Service::OverwriteLocalWithCloudSyncSaveContext::PersistentContext()));
    SyncAll();
    EXPECT_EQ(_delegate->asked, "8:8 ") << "the two games are put side by side";
    EXPECT_EQ(CloudCopy(0), "Rowan v8") << "answered later, both stay";
    SyncActive();
    EXPECT_EQ(_delegate->asked, "8:8 8:8 ") << "and are asked about again";
    EXPECT_EQ(CloudCopy(0), "Rowan v8");
    EXPECT_EQ(Save()->Profile()->Nickname(), "Hazel");

    _delegate->answer = Resolution::OverwriteLocalAndKeepCloud;
    SyncActive();
    EXPECT_EQ(Save()->Profile()->Nickname(), "Rowan");
    EXPECT_EQ(Bookkeeping(), "v8 synced");
    const int uploads = Uploads();
    SyncActive();
    EXPECT_EQ(Uploads(), uploads) << "one game again, in step";
}

TEST_F(CloudSaveSyncTest, AVersionNeverWrapsRoundAtTheLargestTheCopiesArePutToThePlayer) {
    constexpr std::uint32_t last = std::numeric_limits<std::uint32_t>::max();
    Store(0, last, false);
    PutCloudCopy(0, "Rowan", last);
    LocalSave("Hazel");
    SyncActive();
    EXPECT_EQ(_delegate->asked, "4294967295:4294967295 ");
    EXPECT_EQ(CloudCopy(0), "Rowan v4294967295") << "not pushed as version 0 over the other device's game";

    _delegate->answer = Resolution::KeepLocalAndOverwriteCloud;
    SyncActive();
    EXPECT_EQ(CloudCopy(0), "Hazel v4294967295") << "kept at the last version";
    EXPECT_EQ(Bookkeeping(), "v4294967295 synced");

    // Another device kept its own copy there too, at the same version: told apart by what it holds, it is the later.
    PutCloudBytes(0, CopyOfTheGameInPlay("Rowan", last));
    _delegate->asked.clear();
    SyncActive();
    EXPECT_EQ(_delegate->asked, "");
    EXPECT_EQ(Save()->Profile()->Nickname(), "Rowan") << "the copy kept on the other device was taken";
    EXPECT_EQ(Bookkeeping(), "v4294967295 synced");
    SyncActive();
    EXPECT_EQ(CloudCopy(0), "Rowan v4294967295");
    EXPECT_EQ(_delegate->asked, "");
}

TEST_F(CloudSaveSyncTest, ASyncOfEverySlotEndsOnlyOnceTheSlotsSyncUnderWayHasTheCloudsCopy) {
    // Another device's newer copy, whose read by a sync already under way is answered only a second later, as while
    // a finishing write holds it.
    Store(0, 3, true);
    PutCloudCopy(0, "Rowan", 5);
    LocalSave("Hazel");
    Games().SetAnswerDelay(1.0f);
    const Task<> underWay = Cloud()->SyncActivePlayerData(_delegate);
    Games().SetAnswerDelay(0.0f);
    const Task<> all = Cloud()->SyncAllPlayerDataSlots(_delegate);
    Await(all);
    EXPECT_EQ(Save()->Profile()->Nickname(), "Rowan") << "the start's sync ended with the cloud's copy in play";
    EXPECT_EQ(Bookkeeping(), "v5 synced");
    EXPECT_TRUE(underWay.IsCompleted());
}

/// A purchase of the Pouch of Gems, paid and granted in that game under the store's transaction id and tag.
void RecordPaidPouch(const Ref<IPlayerSaveData>& save, const std::string& transactionId,
                     const std::string& transactionTag = "") {
    Ref<IStoreListingDefinition> pouch;
    ASSERT_TRUE(StoreListingUtility::TryGetStoreListing("resources/gems/gem.pouch", pouch));
    const Ref<PlayerTransactionData> record = New<PlayerTransactionData>(
        "resources/gems/gem.pouch", pouch, pouch->PriceVariants().at(0).Cast<BillablePriceVariant>()->PriceTag(), 1);
    record->SetTransactionId(transactionId);
    record->SetTransactionTag(transactionTag);
    record->MarkClaimed();
    ASSERT_TRUE(save->Ledger()->TryAdoptClaimedTransaction(record));
}

int ClaimedCount(const Ref<IPlayerSaveData>& save) {
    return static_cast<int>(
        std::ranges::count_if(save->Ledger()->Transactions(), [](const auto& record) { return record->IsClaimed(); }));
}

// Two devices bought a pouch apart, and each store numbered its first purchase alike, as a new install does: an older
// store gave both the same id, told apart by their tags, and a store of now gives each an id of its own. The device
// takes the other's copy, unasked as the newer or by the player's answer "Load Cloud" (the other device, in step, takes
// the copy that this one kept unasked in turn), and both pouches are in the game that goes on.
TEST_F(CloudSaveSyncTest, TwoDevicesPouchesThatTheirStoresNumberedAlikeAreBothInTheGameThatGoesOn) {
    const struct {
        std::string ids;
        std::string devicesId, devicesTag, copysId, copysTag;
    } stores[] = {
        {"an older store's ids", "LOCAL.1", "tag-a", "LOCAL.1", "tag-b"},
        {"ids of their own, with one tag of one seed", "LOCAL.1.5e1d0c9b8a7f6e5d", "tag-a", "LOCAL.1.0a1b2c3d4e5f6071",
         "tag-a"},
    };
    const struct {
        std::string road;
        bool isSynced;
        Resolution answer;
    } roads[] = {
        {"taken unasked, as the newer", true, Resolution::IgnoreAndResolveLater},
        {"taken by the player's answer", false, Resolution::OverwriteLocalAndKeepCloud},
    };
    for (const auto& store : stores) {
        for (const auto& road : roads) {
            SCOPED_TRACE(store.ids + ", " + road.road);
            RestartOnAnEmptyUserFolder();
            ASSERT_NO_FATAL_FAILURE(BootCloud("hazel"));
            ClearCloud();
            Store(0, 3, road.isSynced);
            const Ref<PlayerSaveDataVersion> copy = Await(Cloud()->DeserializeAsync(CloudBlob("Rowan", 5)));
            ASSERT_NO_FATAL_FAILURE(RecordPaidPouch(copy->PlayerSaveData(), store.copysId, store.copysTag));
            // Changed there later than anything here.
            const Ref<PlayerSaveData> copysGame = copy->PlayerSaveData().As<PlayerSaveData>();
            copysGame->SetModifiedUTC(copysGame->ModifiedUTC() + TimeSpan::FromHours(1));
            const int copysGems = GemsOf(copy->PlayerSaveData());
            PutCloudBytes(0, *Await(Cloud()->SerializeAsync(copy)));
            ASSERT_NO_FATAL_FAILURE(RecordPaidPouch(LocalSave("Hazel"), store.devicesId, store.devicesTag));
            _delegate->answer = road.answer;
            SyncActive();
            Step(30);

            EXPECT_EQ(Save()->Profile()->Nickname(), "Rowan");
            EXPECT_EQ(ClaimedCount(Save()), 2) << "each device's pouch is a purchase of its own";
            EXPECT_TRUE(Save()->Ledger()->HasClaimedTransaction(store.devicesId, store.devicesTag));
            EXPECT_TRUE(Save()->Ledger()->HasClaimedTransaction(store.copysId, store.copysTag));
            EXPECT_EQ(GemsOf(Save()), copysGems + 50) << "this device's pouch is granted onto the copy";
            const Ref<PlayerSaveDataVersion> up = Await(Cloud()->GetCloudSaveData(0, false));
            ASSERT_TRUE(up);
            EXPECT_EQ(ClaimedCount(up->PlayerSaveData()), 2) << "and both go up";
        }
    }
}

TEST_F(CloudSaveSyncTest, APaidPurchaseThatTheTakenCopyLacksIsGrantedOntoItOnceAndGoesUpWithIt) {
    const struct {
        std::string road;
        bool isSynced;
        Resolution answer;
        std::string expectedAsked;
    } roads[] = {
        {"taken unasked, as the newer", true, Resolution::IgnoreAndResolveLater, ""},
        {"taken by the player's answer", false, Resolution::OverwriteLocalAndKeepCloud, "3:5 "},
    };
    int purchase = 0;
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        const std::string transactionId = Format("LOCAL.{0}", ++purchase);
        ClearCloud();
        Store(0, 3, road.isSynced);
        // Another device's copy from before the purchase.
        PutCloudCopy(0, "Rowan", 5);
        Bytes blob;
        ASSERT_TRUE(Games().TryReadCopy("hazel", "0", blob));
        const int copysGems = GemsOf(Await(Cloud()->DeserializeAsync(blob))->PlayerSaveData());
        ASSERT_NO_FATAL_FAILURE(RecordPaidPouch(LocalSave("Hazel"), transactionId));
        _delegate->answer = road.answer;
        _delegate->asked.clear();
        SyncActive();
        Step(30);
        EXPECT_EQ(_delegate->asked, road.expectedAsked);
        EXPECT_EQ(Save()->Profile()->Nickname(), "Rowan");
        // The game in play holds the pouches of the roads before too, which the new copy lacks as well.
        EXPECT_EQ(GemsOf(Save()), copysGems + 50 * purchase) << "the pouches' gems are in the copy taken";
        EXPECT_TRUE(Save()->Ledger()->HasClaimedTransaction(transactionId, ""));
        EXPECT_EQ(CloudCopy(0), "Rowan v6") << "the copy with the purchase went up as the next version";

        SyncActive();
        Step(30);
        EXPECT_EQ(GemsOf(Save()), copysGems + 50 * purchase) << "granted once";
    }
}

TEST_F(CloudSaveSyncTest, ACopyThatLacksALevelThatTheSlotHasWonIsPutToThePlayerWhateverItsVersion) {
    // This device won a level and put it up at 11. Another device, in step at 7, found that copy damaged and mended it
    // with its own game, which has not won the level, and may have gone on uploading it.
    LocalSave("Hazel");
    ASSERT_NO_FATAL_FAILURE(WinFirstLevel());
    const struct {
        std::uint32_t mended;
        std::string expectedAsked;
        std::string expectedCloud;
    } rows[] = {
        // Below this device's version: it holds nothing that this device lacks, so this device's game goes up over it.
        {8, "", "Hazel v11"},
        // At or past it: taking it would lose the level.
        {11, "11:11 ", "Rowan v11"},
        {12, "11:12 ", "Rowan v12"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mended);
        Store(0, 11, true);
        PutCloudCopy(0, "Rowan", row.mended);
        _delegate->asked.clear();
        SyncActive();
        EXPECT_EQ(_delegate->asked, row.expectedAsked);
        EXPECT_EQ(Save()->Profile()->Nickname(), "Hazel") << "the game that won the level stays in play";
        EXPECT_EQ(CloudCopy(0), row.expectedCloud);
    }
}

TEST_F(CloudSaveSyncTest, ASlotOlderThanTheCopyThatItsBooksDescribeIsWeighedAgainstTheCloudsCopy) {
    // The cloud holds the game at 5 with a pouch paid and granted, as this device put it up; then the slot's save was
    // served from an older file, which lacks it. The books still say "in step at 5".
    LocalSave("Hazel");
    PutCloudBytes(0,
                  CopyOfTheGameInPlayAt(5, [](const Ref<PlayerSaveData>& copy) { RecordPaidPouch(copy, "LOCAL.1"); }));
    Store(0, 5, true);
    SyncActive();
    EXPECT_EQ(_delegate->asked, "");
    EXPECT_TRUE(Save()->Ledger()->HasClaimedTransaction("LOCAL.1", ""))
        << "the cloud's copy, the later game, was taken";
    EXPECT_EQ(Bookkeeping(), "v5 synced");

    // The same with a purchase of the slot's own since: neither copy holds all of the other's, so the player is asked,
    // and the copy that holds the other pouch is never put up over.
    PutCloudBytes(0,
                  CopyOfTheGameInPlayAt(6, [](const Ref<PlayerSaveData>& copy) { RecordPaidPouch(copy, "LOCAL.2"); }));
    Store(0, 6, false);
    ASSERT_NO_FATAL_FAILURE(RecordPaidPouch(LocalSave("Hazel"), "LOCAL.3"));
    for (const bool isSynced : {false, true}) {
        SCOPED_TRACE(isSynced ? "in step" : "changed");
        Store(0, 6, isSynced);
        _delegate->asked.clear();
        SyncActive();
        EXPECT_EQ(_delegate->asked, "6:6 ");
        Bytes blob;
        ASSERT_TRUE(Games().TryReadCopy("hazel", "0", blob));
        EXPECT_TRUE(
            Await(Cloud()->DeserializeAsync(blob))->PlayerSaveData()->Ledger()->HasClaimedTransaction("LOCAL.2", ""));
        EXPECT_FALSE(Save()->Ledger()->HasClaimedTransaction("LOCAL.2", "")) << "nor was it taken unasked";
    }
}

TEST_F(CloudSaveSyncTest, TakingTheCloudsCopyTakesTheOneThatTheCloudHoldsOnceThePlayerHasAnswered) {
    const struct {
        std::string road;
        std::optional<std::string> otherGame;
        std::string expectedLocal;
        std::string expectedBookkeeping;
    } roads[] = {
        {"the game's next copy", std::nullopt, "Ash", "v6 synced"},
        {"another game's copy", "another-game", "Rowan", "v5 synced"},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        Store(0, 3, false);
        PutCloudCopy(0, "Rowan", 5);
        LocalSave("Hazel");
        // While the player reads the question, another device puts up its own copy.
        const Bytes ash = CloudBlob("Ash", 6, road.otherGame);
        _delegate->whileAsked = [this, ash] { PutCloudBytes(0, ash); };
        _delegate->answer = Resolution::OverwriteLocalAndKeepCloud;
        _delegate->asked.clear();
        SyncActive();
        EXPECT_EQ(_delegate->asked, "3:5 ");
        EXPECT_EQ(Save()->Profile()->Nickname(), road.expectedLocal);
        EXPECT_EQ(Bookkeeping(), road.expectedBookkeeping);
    }
}

TEST_F(CloudSaveSyncTest, TwoCopiesChangedAtTheSameMomentAreToldApartByWhatTheyHold) {
    // The books were cleared, as by another account's sign-in; another device changed the game at the very moment
    // that this one did.
    LocalSave("Hazel");
    PutCloudBytes(
        0, CopyOfTheGameInPlayAt(4, [](const Ref<PlayerSaveData>& copy) { copy->Profile()->SetNickname("Rowan"); }));
    SyncActive();
    EXPECT_EQ(_delegate->asked, "0:4 ") << "two games, though their clocks agree";
    EXPECT_EQ(CloudCopy(0), "Rowan v4");
    EXPECT_EQ(Save()->Profile()->Nickname(), "Hazel");
}

// A device signed in as another account buys a pouch in the game that it took along; signed in as the first account
// again, the player takes that account's copy: the pouch stays with the other account's game, whose copy holds it, and
// is not granted in the first account's copy as well.
TEST_F(CloudSaveSyncTest, APouchBoughtInAnotherAccountsGameIsCarriedOnlyWithinThatAccount) {
    SaveAs("Hazel");
    ASSERT_EQ(CopyOf("hazel"), "Hazel v0");
    Cloud()->SetDefaultDelegate(_delegate);
    SignIn("other");
    ASSERT_TRUE(StepUntil([&] { return CopyOf("other") == "Hazel v0"; })) << CopyOf("other");
    ASSERT_NO_FATAL_FAILURE(RecordPaidPouch(Save(), "LOCAL.1.0123456789abcdef", "tag-o"));
    SaveAs("Hazel");
    const Ref<PlayerSaveDataVersion> others = [&] {
        Bytes bytes;
        EXPECT_TRUE(Games().TryReadCopy("other", "0", bytes));
        return Await(Cloud()->DeserializeAsync(bytes));
    }();
    ASSERT_TRUE(others);
    ASSERT_EQ(ClaimedCount(others->PlayerSaveData()), 1) << "the other account's copy holds the pouch";

    // Meanwhile another device of the first account played on.
    Games().WriteCopy("hazel", "0", CloudBlob("Rowan", 5));
    _delegate->answer = Resolution::OverwriteLocalAndKeepCloud;
    SignIn("hazel");
    ASSERT_TRUE(StepUntil([&] { return Save()->Profile()->Nickname() == "Rowan"; }));
    Step(30);
    EXPECT_EQ(ClaimedCount(Save()), 0) << "a payment of the other account's game is not granted in this one's";
    EXPECT_EQ(CopyOf("hazel"), "Rowan v5") << "nothing was carried, so nothing went up";
    Bytes bytes;
    ASSERT_TRUE(Games().TryReadCopy("other", "0", bytes));
    EXPECT_EQ(ClaimedCount(Await(Cloud()->DeserializeAsync(bytes))->PlayerSaveData()), 1) << "where it stays";
}

TEST_F(CloudSaveSyncTest, ASaveDuringASyncOfAllSlotsIsUploadedByTheExtraPass) {
    LocalSave("Hazel");
    const Ref<PlayerDataController> players = PlayerDataController::GetInstance();
    Await(players->SaveToDiskAsync());
    ASSERT_TRUE(StepUntil([&] { return Bookkeeping() == "v0 synced"; })) << Bookkeeping();
    Store(0, 0, false);

    Games().SetAnswerDelay(0.5f);
    Task<> all = Cloud()->SyncAllPlayerDataSlots(_delegate);
    ASSERT_TRUE(StepUntil([&] { return Uploads() == 2; })) << "the upload that sync-all read from the disk";
    Save()->Profile()->SetNickname("Hazel 2");
    Await(players->SaveToDiskAsync());
    Await(std::move(all));
    EXPECT_EQ(CloudCopy(0), "Hazel 2 v2") << "the extra pass uploaded the save made during the first";
    EXPECT_EQ(Bookkeeping(), "v2 synced");
}

TEST_F(CloudSaveSyncTest, AWriteDuringWhichTheAccountChangesRecordsNothingAndTheNextSyncFindsItsOwnCopy) {
    LocalSave("Hazel");
    Games().SetAnswerDelay(0.5f);
    Task<> sync = Cloud()->SyncActivePlayerData(_delegate);
    ASSERT_TRUE(StepUntil([&] { return Uploads() == 1; }));
    Cloud()->SetAssociatedGameCenterPlayerId("rowan");
    Await(std::move(sync));
    EXPECT_EQ(BooksOf("rowan"), "none") << "nothing of hazel's upload is put under rowan's keys";
    EXPECT_EQ(BooksOf("hazel"), "none") << "nor under hazel's, since which account took it is not known";
    EXPECT_EQ(CloudCopy(0), "Hazel v0");

    // The platform still has hazel signed in: the next sync goes back to hazel's books, and finds there a copy of the
    // game in play at the point where it is, which is nothing to ask about.
    const int uploads = Uploads();
    SyncActive();
    EXPECT_EQ(Cloud()->GetAssociatedGooglePlayGamesUserId(), "hazel");
    EXPECT_EQ(Bookkeeping(), "v0 synced");
    EXPECT_EQ(_delegate->asked, "");
    EXPECT_EQ(Uploads(), uploads);
}

TEST_F(CloudSaveSyncTest, AChangeMadeBeforeASavesUploadIsStillWrittenAsTheGameQuits) {
    SaveAs("Hazel");
    ASSERT_EQ(Bookkeeping(), "v0 synced");
    Games().SetAnswerDelay(0.5f);
    const int uploads = Uploads();
    LocalSave("Hazel 1");
    ASSERT_TRUE(Await(PlayerDataController::GetInstance()->SaveToDiskAsync()));
    // A setting changes while that save's sync reads the cloud; nothing saves it before the player quits.
    LocalSave("Hazel 2");
    ASSERT_TRUE(StepUntil([&] { return Uploads() > uploads && Bookkeeping() == "v1 synced"; })) << Bookkeeping();
    EXPECT_EQ(CloudCopy(0), "Hazel 2 v1") << "the upload carries the game as it is";
    EXPECT_TRUE(Save()->IsDirty()) << "an upload is no save of the game";

    Restart();
    BootCloud("hazel");
    EXPECT_EQ(Save()->Profile()->Nickname(), "Hazel 2") << "the change reached the disk as the game quit";
}

TEST_F(CloudSaveSyncTest, ASaveAsTheGameQuitsLeavesTheSlotToGoUpAtTheNextStart) {
    SaveAs("Hazel");
    ASSERT_EQ(Bookkeeping(), "v0 synced");
    // A change that no feature saves: the game writes it as it quits.
    LocalSave("Hazel 2");
    Restart();
    BootCloud("hazel");
    ASSERT_EQ(Save()->Profile()->Nickname(), "Hazel 2");
    EXPECT_EQ(Bookkeeping(), "v0") << "the cloud does not have it yet";
    SyncActive();
    EXPECT_EQ(CloudCopy(0), "Hazel 2 v1");
}

TEST_F(CloudSaveSyncTest, ASaveWhileASyncOfEverySlotReadsTheCloudIsUploadedByTheNextPass) {
    SaveAs("Hazel");
    ASSERT_EQ(Bookkeeping(), "v0 synced");
    Games().SetAnswerDelay(0.5f);
    const int opens = Games().RequestCount("OpenWithManualConflictResolution");
    Task<> all = Cloud()->SyncAllPlayerDataSlots(_delegate);
    // The slot was read from the disk as "Hazel", and its cloud copy is on its way.
    ASSERT_TRUE(StepUntil([&] { return Games().RequestCount("OpenWithManualConflictResolution") > opens; }));
    LocalSave("Hazel 2");
    Await(PlayerDataController::GetInstance()->SaveToDiskAsync());
    Await(std::move(all));
    EXPECT_TRUE(StepUntil([&] { return CloudCopy(0) == "Hazel 2 v2"; }))
        << "the save made during the read went up after the old one: " << CloudCopy(0);
    EXPECT_EQ(Bookkeeping(), "v2 synced");
}

TEST_F(CloudSaveSyncTest, AnotherGamesCopyWithoutAPlayerIdIsPutToThePlayer) {
    Store(0, 3, true);
    PutCloudCopy(0, "Rowan", 9, "");
    LocalSave("Hazel");
    SyncActive();
    EXPECT_EQ(_delegate->asked, "3:9 ") << "a copy whose game cannot be told is not taken for the device's own";
    EXPECT_EQ(Save()->Profile()->Nickname(), "Hazel");
    EXPECT_FALSE(Save().As<PlayerSaveData>()->PlayerId().empty());
    EXPECT_EQ(CloudCopy(0), "Rowan v9");
}

TEST_F(CloudSaveSyncTest, ACopyOfTheGameInPlayAtItsOwnPointIsInStepWithoutAQuestion) {
    SaveAs("Hazel");
    ASSERT_EQ(CloudCopy(0), "Hazel v0");
    // The device's books are lost, as when another account signed in meanwhile: the two copies are still one.
    Cloud()->ClearDataVersion(0);
    Cloud()->ClearSyncStatus(0);
    const int uploads = Uploads();
    SyncActive();
    EXPECT_EQ(_delegate->asked, "");
    EXPECT_EQ(Bookkeeping(), "v0 synced");
    EXPECT_EQ(Uploads(), uploads);

    // The same two met on the platform, as two devices that committed the same copy leave them.
    Cloud()->SetDefaultDelegate(_delegate);
    Bytes own;
    ASSERT_TRUE(Games().TryReadCopy("hazel", "0", own));
    Games().AddConflictingCopy("hazel", "0", own);
    Store(0, 0, false);
    SyncActive();
    EXPECT_EQ(_delegate->asked, "") << "nothing to choose between";
    EXPECT_FALSE(Games().HasConflict("hazel", "0"));
    EXPECT_EQ(CloudCopy(0), "Hazel v1");
}

TEST_F(CloudSaveSyncTest, ASaveOfTheReplacedGameWaitingBehindTheCloudsCopyIsNeitherWrittenNorUploaded) {
    Store(0, 3, true);
    PutCloudCopy(0, "Rowan", 5);
    const Ref<PlayerSaveData> replaced = LocalSave("Hazel");
    const Ref<PlayerDataController> players = PlayerDataController::GetInstance();
    // As the player's save comes while the cloud's copy is written into the slot.
    players->GetGameService()->OnPlayerDataSavingAsObservable().Subscribe(
        this, [&](const OnPlayerDataSavingEvent& saving) {
            if (saving.playerSaveData != replaced && Save() == replaced) {
                players->SaveToDiskAsync();
            }
        });
    SyncActive();
    Step(10);
    EXPECT_EQ(Save()->Profile()->Nickname(), "Rowan");
    EXPECT_EQ(Await(players->GetPlayerSaveDataFromDiskAsync(0))->Profile()->Nickname(), "Rowan")
        << "the disk holds the game in play";
    EXPECT_EQ(CloudCopy(0), "Rowan v5") << "the replaced game was not pushed over the other device's";
    EXPECT_EQ(Bookkeeping(), "v5 synced");
}

TEST_F(CloudSaveSyncTest, AnAccountSwitchedUnderTheRunningGameIsHandledAsItsSignIn) {
    SaveAs("Hazel");
    ASSERT_EQ(CopyOf("hazel"), "Hazel v0");
    Cloud()->SetDefaultDelegate(_delegate);
    // The platform's own settings switch to rowan; the game hears nothing of it until its next save.
    Games().SwitchAccount("rowan");
    SaveAs("Hazel 2");
    ASSERT_TRUE(StepUntil([&] { return BooksOf("rowan") == "v0 synced"; })) << BooksOf("rowan");
    EXPECT_EQ(_delegate->asked, "transfer ");
    EXPECT_EQ(Cloud()->GetAssociatedGooglePlayGamesUserId(), "rowan");
    EXPECT_EQ(CopyOf("rowan"), "Hazel 2 v0");
    EXPECT_EQ(BooksOf("rowan"), "v0 synced") << "rowan's books describe rowan's cloud";
    EXPECT_EQ(CopyOf("hazel"), "Hazel v0");
    EXPECT_EQ(BooksOf("hazel"), "none") << "hazel's books say nothing of a copy that hazel's cloud does not have";

    // Back to hazel, whose cloud has only the older copy: it is put to the player, never taken unasked.
    Games().SwitchAccount("hazel");
    SaveAs("Hazel 3");
    ASSERT_TRUE(StepUntil([&] { return _delegate->asked == "transfer transfer 0:0 "; })) << _delegate->asked;
    EXPECT_EQ(Save()->Profile()->Nickname(), "Hazel 3");
    EXPECT_EQ(CopyOf("hazel"), "Hazel v0");
}

TEST_F(CloudSaveSyncTest, ASaveBeforeASignInIsToldOfKeepsEachAccountsBooksToItsOwnCloud) {
    SaveAs("Hazel");
    Cloud()->SetDefaultDelegate(_delegate);
    Games().SetAnswerDelay(0.5f);
    // The platform has answered a sign-in as rowan; the game hears of it once the server's code comes after it.
    Games().SwitchAccount("rowan");
    // Play is tapped meanwhile: the hub's save starts a sync while the books are still hazel's.
    LocalSave("Hazel 2");
    const int opens = Games().RequestCount("OpenWithManualConflictResolution");
    Task<bool> save = PlayerDataController::GetInstance()->SaveToDiskAsync();
    ASSERT_TRUE(StepUntil([&] { return Games().RequestCount("OpenWithManualConflictResolution") > opens; }));
    GooglePlayGamesManager::FindRegisteredInstance()->OnAuthenticate(SignInStatus::Success);
    Await(std::move(save));
    ASSERT_TRUE(StepUntil([&] { return BooksOf("rowan") == "v0 synced"; })) << BooksOf("rowan");
    Step(20);
    EXPECT_EQ(CopyOf("rowan"), "Hazel 2 v0");
    EXPECT_EQ(_delegate->asked, "transfer ") << "nor was the player asked about the device's own copy";
    EXPECT_EQ(BooksOf("hazel"), "none") << "nothing that rowan's cloud told is kept under hazel's keys";
    EXPECT_EQ(CopyOf("hazel"), "Hazel v0");

    // Signing back in to hazel asks about its older copy rather than taking it.
    Games().SetAnswerDelay(0.0f);
    SignIn("hazel");
    ASSERT_TRUE(StepUntil([&] { return _delegate->asked == "transfer transfer 0:0 "; })) << _delegate->asked;
    EXPECT_EQ(Save()->Profile()->Nickname(), "Hazel 2");
}

TEST_F(CloudSaveSyncTest, ACloudCopyThatCouldNotBeWrittenHereIsNotRecorded) {
    Store(0, 3, true);
    PutCloudCopy(0, "Rowan", 5);
    LocalSave("Hazel");
    PlayerDataController::GetInstance()->SuspendSaving(true);
    SyncActive();
    PlayerDataController::GetInstance()->SuspendSaving(false);
    EXPECT_EQ(Bookkeeping(), "v3 synced") << "the device still has its old save";
    SyncActive();
    EXPECT_EQ(Bookkeeping(), "v5 synced");
    EXPECT_EQ(Save()->Profile()->Nickname(), "Rowan");
}

TEST_F(CloudSaveSyncTest, ASaveDuringAnUploadIsUploadedByTheQueuedPass) {
    LocalSave("Hazel");
    const Ref<PlayerDataController> players = PlayerDataController::GetInstance();
    Await(players->SaveToDiskAsync());
    ASSERT_TRUE(StepUntil([&] { return Bookkeeping() == "v0 synced"; })) << Bookkeeping();

    Games().SetAnswerDelay(0.5f);
    Save()->Profile()->SetNickname("Hazel 2");
    Await(players->SaveToDiskAsync());
    ASSERT_TRUE(StepUntil([&] { return Uploads() == 2; })) << "the second upload is on its way";
    Save()->Profile()->SetNickname("Hazel 3");
    Await(players->SaveToDiskAsync());
    EXPECT_TRUE(StepUntil([&] { return CloudCopy(0) == "Hazel 3 v2"; }))
        << "the save made while the upload ran reached the cloud: " << CloudCopy(0);
    EXPECT_TRUE(StepUntil([&] { return Bookkeeping() == "v2 synced"; })) << Bookkeeping();
    EXPECT_EQ(Uploads(), 3);
}

TEST_F(CloudSaveSyncTest, AnotherAccountNeverSeesOrDeletesTheFirstAccountsCopies) {
    LocalSave("Hazel");
    Await(PlayerDataController::GetInstance()->SaveToDiskAsync());
    ASSERT_TRUE(StepUntil([&] { return CloudCopy(0) == "Hazel v0"; }));
    Cloud()->SetDefaultDelegate(_delegate);

    _delegate->transfer = PlayerSaveDataTransferResolution::DisallowTransfer;
    SignIn("rowan");
    PutCloudCopy(1, "Rowan", 2);
    ASSERT_TRUE(StepUntil([&] { return _delegate->asked == "transfer "; }));
    Step(10);
    EXPECT_EQ(CloudCopy(1), "Rowan v2") << "the new account's copies stay when the device's slots go";
    SignIn("hazel");
    Step(10);
    EXPECT_EQ(CloudCopy(0), "Hazel v0") << "the first account's copies were never touched";
}

TEST_F(CloudSaveSyncTest, ATransferComparesWithTheNewAccountsCopiesOnly) {
    PutCloudCopy(1, "Hazel", 1);
    SyncAll();
    Cloud()->SetDefaultDelegate(_delegate);
    SignIn("rowan");
    ASSERT_TRUE(StepUntil([&] { return _delegate->asked == "transfer "; }));
    EXPECT_TRUE(StepUntil([&] { return CloudCopy(1) == "Hazel v0"; }))
        << "slot 1 is pushed to the new account, not compared with the old account's copy: " << CloudCopy(1);
}

TEST_F(CloudSaveSyncTest, ASaveOfAnotherSlotOrFromTheCloudStartsNoSync) {
    const Ref<PlayerDataController> players = PlayerDataController::GetInstance();
    Await(players->SaveToDiskAsync(2, Await(players->CreateNewPlayerSaveData())));
    Await(players->SaveToDiskAsync(0, Save(), Service::OverwriteLocalWithCloudSyncSaveContext::PersistentContext()));
    Step(5);
    EXPECT_EQ(Uploads(), 0);
}

TEST_F(CloudSaveSyncTest, ARefreshLeavesTheSlotInStepSoAnotherDevicesNewerCopyIsTakenWithoutAQuestion) {
    SaveAs("Hazel");
    ASSERT_EQ(Bookkeeping(), "v0 synced");
    // Another device opened the hub on the same day and put its copy up; this one's hub opens too.
    PutCloudCopy(0, "Rowan", 1);
    const Ref<PlayerDataController> players = PlayerDataController::GetInstance();
    const int uploads = Uploads();
    ASSERT_TRUE(Await(players->SaveToDiskAsync(RefreshSaveContext::Shared())));
    ASSERT_TRUE(StepUntil([&] { return Bookkeeping() == "v1 synced"; })) << Bookkeeping();
    EXPECT_EQ(Save()->Profile()->Nickname(), "Rowan") << "the newer copy was taken";
    EXPECT_EQ(Uploads(), uploads);

    // What the player does is still a change.
    SaveAs("Hazel 2");
    ASSERT_TRUE(StepUntil([&] { return Bookkeeping() == "v2 synced"; })) << Bookkeeping();
    EXPECT_EQ(CloudCopy(0), "Hazel 2 v2");
    EXPECT_EQ(_delegate->asked, "");
}

TEST_F(CloudSaveSyncTest, DeletingASlotDeletesItsCloudCopyAndItsBookkeeping) {
    LocalSave("Hazel");
    SyncActive();
    Await(PlayerDataController::GetInstance()->DeleteSlotAsync(0));
    ASSERT_TRUE(StepUntil([&] { return CloudCopy(0) == "none"; }));
    EXPECT_EQ(Bookkeeping(), "none");
}

TEST_F(CloudSaveSyncTest, ASlotDeletedAtAnyPointOfItsUploadKeepsNoCloudCopy) {
    const Ref<PlayerDataController> players = PlayerDataController::GetInstance();
    Cloud()->SetDefaultDelegate(_delegate);
    std::string kept;
    for (int frames = 0; frames <= 60; frames += 3) {
        Games().SetAnswerDelay(0.0f);
        SaveAs("Hazel");
        ASSERT_EQ(CloudCopy(0), "Hazel v0");
        Games().SetAnswerDelay(0.3f);
        LocalSave("Hazel 2");
        Task<bool> save = players->SaveToDiskAsync();
        Step(frames);
        // The platform answers the deletion before the requests that the upload made earlier.
        Games().SetAnswerDelay(0.0f);
        Await(players->DeleteSlotAsync(0));
        StepSeconds(3.0f);
        Await(std::move(save));
        if (CloudCopy(0) != "none" || Bookkeeping() != "none") {
            kept += Format("{0}: {1}, {2}; ", frames, CloudCopy(0), Bookkeeping());
            ClearCloud();
        }
    }
    EXPECT_EQ(kept, "") << "after so many frames of the upload, the deleted slot's copy came back";
    EXPECT_EQ(_delegate->asked, "") << "nor was it put to the player";

    // The new game in the slot goes up as any other.
    SaveAs("Ash");
    EXPECT_EQ(CloudCopy(0), "Ash v0");
    EXPECT_EQ(Bookkeeping(), "v0 synced");
}

TEST_F(CloudSaveSyncTest, NothingSyncsOfflineOrSignedOut) {
    LocalSave("Hazel");
    SignIn("");
    SyncActive();
    EXPECT_EQ(Uploads(), 0);
    SignIn("hazel");
    SetOnline(false);
    ASSERT_TRUE(StepUntil([] { return !ReachabilityVerifier::FindRegisteredInstance()->IsOnline(); }));
    SyncActive();
    EXPECT_EQ(Uploads(), 0);
    EXPECT_EQ(Bookkeeping(), "none");
}

TEST_F(CloudSaveSyncTest, APlatformConflictWithNobodyToChooseEndsTheOpenAndWaitsForAChoice) {
    Store(0, 3, true);
    PutCloudCopy(0, "Rowan", 5);
    const std::string account = Games().GetUserId();
    Games().AddConflictingCopy(account, "0", CloudBlob("Ash", 6));
    LocalSave("Hazel");
    SyncActive();
    EXPECT_EQ(Games().PendingConflictCount(), 0) << "the open was not left waiting";
    EXPECT_TRUE(Games().HasConflict(account, "0")) << "both copies stay";
    EXPECT_EQ(Bookkeeping(), "v3 synced");

    Cloud()->SetDefaultDelegate(_delegate);
    SyncActive();
    EXPECT_EQ(_delegate->asked, "5:6 ");
    EXPECT_EQ(Games().PendingConflictCount(), 0) << "later, too, chooses nothing and ends the open";
    EXPECT_TRUE(Games().HasConflict(account, "0"));

    _delegate->answer = Resolution::OverwriteLocalAndKeepCloud;
    SyncActive();
    EXPECT_FALSE(Games().HasConflict(account, "0"));
    EXPECT_EQ(CloudCopy(0), "Ash v6");
    EXPECT_EQ(Save()->Profile()->Nickname(), "Ash") << "the chosen copy then syncs as any other";
    EXPECT_EQ(Bookkeeping(), "v6 synced");
}

TEST_F(CloudSaveSyncTest, AnUploadOrADeletionIsNotComparedLaterWithTheCopyReadBeforeIt) {
    PutCloudCopy(1, "Rowan", 3);
    SyncAll();
    const Ref<PlayerDataController> players = PlayerDataController::GetInstance();
    const Ref<IPlayerSaveData> slot1 = Await(players->GetPlayerSaveDataFromDiskAsync(1));
    ASSERT_TRUE(slot1);
    Store(1, 3, false);
    SyncAll();
    ASSERT_EQ(CloudCopy(1), "Rowan v4");
    const int uploads = Uploads();
    SyncAll();
    EXPECT_EQ(Uploads(), uploads) << "slot 1 is compared with what it uploaded, not with the copy read before";

    Await(players->DeleteSlotAsync(1));
    ASSERT_TRUE(StepUntil([&] { return CloudCopy(1) == "none"; }));
    PutCloudCopy(1, "Ash", 1);
    SyncAll();
    const Ref<IPlayerSaveData> arrived = Await(players->GetPlayerSaveDataFromDiskAsync(1));
    ASSERT_TRUE(arrived) << "after the deletion, slot 1 reads the cloud anew";
    EXPECT_EQ(arrived->Profile()->Nickname(), "Ash");
}

TEST_F(CloudSaveSyncTest, AHubOpenedOnACopyJustTakenIsARefreshWhateverOrderItsTrackersAndTheEpicCommitIn) {
    // This device has already started today: the login epic has nothing to count.
    Global<Settings>().SetString(PlayerLoginTaskModule::LastLoginKey,
                                 DateTimeExtensions::ToStringInvariantUTC(DateTime::UtcNow()));
    Ref<ITriggerData> refill;
    Save()->Triggers()->InitializeTrigger(Config()->Triggers()->Triggers()->GetTrigger("mana_refill"), refill);
    SaveAs("Hazel");
    ASSERT_EQ(Bookkeeping(), "v0 synced");
    const Ref<PlayerDataController> players = PlayerDataController::GetInstance();
    // The login epic's commit, as the player's save that a commit outside the trackers' binding asks for, comes before
    // or after the hub's monitors bind, in the frame that they bind in or in the next.
    const std::vector<std::string> orders = {"epic, then trackers", "trackers, then epic",
                                             "trackers, epic a frame later"};
    std::uint32_t version = 0;
    int hub = 0;
    for (const std::string& order : orders) {
        SCOPED_TRACE(order);
        ++version;
        PutCloudBytes(0, CopyOfTheGameInPlay(Format("Rowan {0}", version), version));
        SyncActive();
        ASSERT_EQ(Save()->Profile()->Nickname(), Format("Rowan {0}", version)) << "the newer copy was taken unasked";
        ASSERT_EQ(Bookkeeping(), Format("v{0} synced", version));
        const int uploads = Uploads();

        // What the hub writes of itself as it opens on the copy: where the player is, the login's time, the refill's
        // time, and the chapter's quests and the epics, drawn anew with nothing done in them.
        const Ref<IPlayerSessionData> session = Save()->Session();
        session->SetLastVisitedSeason("s01");
        session->SetLastVisitedChapter("c01");
        session->ResetLastLogin();
        const Ref<ITriggerDefinition> refillDefinition = Config()->Triggers()->Triggers()->GetTrigger("mana_refill");
        Save()
            ->Triggers()
            ->GetTrigger("mana_refill")
            .Cast<ScheduledTriggerData>()
            ->Refresh(refillDefinition, DateTime::UtcNow() + TimeSpan::FromHours(version));
        const auto openHub = [&] {
            LoadGameScene(
                GameScene::VenueHub,
                Format(R"({{"/Hub{0}": {{"EpicMonitor": {{}}, "ChapterQuestMonitor": {{"identifier": )"
                       R"({{"config": "@config/chapters/c01/chapter", "season": "@config/seasons/s01"}}}}}}}})",
                       ++hub));
        };
        if (order == "epic, then trackers") {
            players->SaveToDiskAsync();
            openHub();
        } else if (order == "trackers, then epic") {
            openHub();
            players->SaveToDiskAsync();
        } else {
            openHub();
            Step(1);
            players->SaveToDiskAsync();
        }
        Step(30);
        ASSERT_TRUE(Save()->Progress()->GetEpic("login")) << "the epics were bound";
        EXPECT_EQ(Bookkeeping(), Format("v{0} synced", version)) << "nothing that the player did has changed";
        EXPECT_EQ(Uploads(), uploads);
    }

    // So the other device's next copy comes down unasked too; and what the player does is still a change.
    PutCloudBytes(0, CopyOfTheGameInPlay("Rowan last", ++version));
    SyncActive();
    EXPECT_EQ(Save()->Profile()->Nickname(), "Rowan last");
    EXPECT_EQ(_delegate->asked, "");
    SaveAs("Hazel again");
    EXPECT_TRUE(StepUntil([&] { return CloudCopy(0) == Format("Hazel again v{0}", version + 1); })) << CloudCopy(0);
}

TEST_F(CloudSaveSyncTest, CopiesThatDifferOnlyInWhatTheGameWroteOfItselfAreNotPutToThePlayer) {
    SaveAs("Hazel");
    struct Row {
        std::string change;
        Action<PlayerSaveData&> apply;
        std::string expectedAsked;
    };
    const std::vector<Row> rows = {
        {"where the player last was, and the login's time",
         [](PlayerSaveData& save) {
             save.Session()->SetLastVisitedChapter("c02");
             save.Session()->SetLastLoginUTC(DateTime::UtcNow() + TimeSpan::FromHours(3));
         },
         ""},
        {"the refill's time, and the mana that it gave",
         [](PlayerSaveData& save) {
             save.Triggers()
                 ->GetTrigger("mana_refill")
                 .Cast<ScheduledTriggerData>()
                 ->SetLastRefreshUTC(DateTime::UtcNow() + TimeSpan::FromHours(5));
             save.Inventory()->ModifyResource(Config()->Content()->UniversalMana(), 2);
         },
         ""},
        {"the days that the login epic counted as this device started",
         [](PlayerSaveData& save) {
             Ref<IEpicSaveData> login;
             save.Progress()->InitializeEpic(Config()->Content()->Epics()->GetEpic("login"), login);
             login->SetTotalProgress(login->TotalProgress() + 2);
         },
         ""},
        {"the patrons that the serving epic counted",
         [](PlayerSaveData& save) {
             Ref<IEpicSaveData> serve;
             save.Progress()->InitializeEpic(Config()->Content()->Epics()->GetEpic("serve"), serve);
             serve->SetTotalProgress(serve->TotalProgress() + 2);
         },
         "asked"},
        {"the calendar's day on offer, which a new day moved on",
         [](PlayerSaveData& save) {
             const Ref<DailyLoginTriggerData> login =
                 save.Triggers()->GetTrigger("daily_login").Cast<DailyLoginTriggerData>();
             login->SetCurrentDailyLoginRewardIndex(login->CurrentDailyLoginRewardIndex() + 1);
         },
         ""},
        {"the day's quests and what was done in them, which a new day clears in the other copy",
         [](PlayerSaveData& save) {
             const Ref<DailyQuestTriggerData> daily =
                 save.Triggers()->GetTrigger("daily_quests").Cast<DailyQuestTriggerData>();
             Ref<IDailyQuestData> quest;
             daily->InitializeDailyQuest(Config()
                                             ->Triggers()
                                             ->Triggers()
                                             ->GetTrigger("daily_quests")
                                             ->Config()
                                             .Cast<IDailyQuestTriggerConfig>()
                                             ->DailyQuests()
                                             ->GetDailyQuest("serve"),
                                         quest);
             quest->SetTotalProgress(3);
         },
         ""},
        {"the day claimed on the calendar",
         [](PlayerSaveData& save) {
             const Ref<DailyLoginTriggerData> login =
                 save.Triggers()->GetTrigger("daily_login").Cast<DailyLoginTriggerData>();
             login->SetLastClaimedDailyLoginRewardIndexSinceLastRefresh(
                 login->LastClaimedDailyLoginRewardIndexSinceLastRefresh() + 1);
         },
         "asked"},
        {"the name that the player chose", [](PlayerSaveData& save) { save.Profile()->SetNickname("Rowan"); }, "asked"},
    };
    for (const char* trigger : {"mana_refill", "daily_login", "daily_quests"}) {
        Ref<ITriggerData> record;
        Save()->Triggers()->InitializeTrigger(Config()->Triggers()->Triggers()->GetTrigger(trigger), record);
    }
    std::uint32_t version = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.change);
        // Both devices changed the game since they were in step; the cloud's copy is the newer.
        const Ref<PlayerSaveDataVersion> copy = Await(Cloud()->DeserializeAsync(CopyOfTheGameInPlay("Hazel", 0)));
        const Ref<PlayerSaveData> theirs = copy->PlayerSaveData().As<PlayerSaveData>();
        row.apply(*theirs);
        copy->SetDataVersion(version + 1);
        PutCloudBytes(0, *Await(Cloud()->SerializeAsync(copy)));
        Store(0, version, false);
        _delegate->asked.clear();
        SyncActive();
        const std::string expectedAsked = row.expectedAsked.empty() ? "" : Format("{0}:{1} ", version, version + 1);
        EXPECT_EQ(_delegate->asked, expectedAsked);
        if (expectedAsked.empty()) {
            EXPECT_EQ(Bookkeeping(), Format("v{0} synced", version + 1))
                << "the two are in step at the cloud's version";
            EXPECT_EQ(Save()->Profile()->Nickname(), "Hazel");
        }
        Store(0, ++version, true);
    }
}

TEST_F(CloudSaveSyncTest, ASyncAskedWhileTheSignInIsOnItsWayIsMadeOnceTheAnswerComes) {
    SaveAs("Hazel");
    const Handle<GooglePlayGamesManager> manager = GooglePlayGamesManager::FindRegisteredInstance();
    struct Row {
        float delay;
        /// Whether the sync waits for the answer and ends with the copy, as the start's must for the title to open
        /// on it; else it ends after a few seconds, and the copy is taken once the answer has come.
        bool isTakenBySyncsEnd;
    };
    std::uint32_t version = 0;
    for (const Row row : {Row{3.0f, true}, Row{8.0f, false}}) {
        SCOPED_TRACE(row.delay);
        const std::string nickname = Format("Rowan {0}", ++version);
        PutCloudCopy(0, nickname, version);
        Games().SignOut();
        manager->OnAuthenticate(SignInStatus::Canceled);
        Games().SetAccountToPick("hazel");
        // The platform answers the sign-in, and each request after it, that much later.
        Games().SetAnswerDelay(row.delay);
        Task<SignInStatus> signIn = manager->LogInToGooglePlayGamesPlatformAsync(false, {});
        const double asked = Time::PreciseUnscaled();
        Task<> sync = Cloud()->SyncAllPlayerDataSlots(_delegate);
        ASSERT_TRUE(StepUntil([&] { return sync.IsCompleted(); }, 3000));
        EXPECT_EQ(Save()->Profile()->Nickname() == nickname, row.isTakenBySyncsEnd);
        if (!row.isTakenBySyncsEnd) {
            EXPECT_LT(Time::PreciseUnscaled() - asked, 6.0) << "the start goes on without the answer";
        }
        EXPECT_EQ(Await(signIn, 1000), SignInStatus::Success);
        EXPECT_TRUE(StepUntil([&] { return Save()->Profile()->Nickname() == nickname; }, 3000))
            << "the other device's newer copy was taken in this sitting: " << Save()->Profile()->Nickname();
        EXPECT_TRUE(StepUntil([&] { return Bookkeeping() == Format("v{0} synced", version); }, 3000)) << Bookkeeping();
        EXPECT_EQ(_delegate->asked, "");
        Games().SetAnswerDelay(0.0f);
    }
}

} // namespace

} // namespace Quill::Testing
