#include "Engine/IO/Files.h"
#include "Engine/Text/Format.h"
#include "Support/FaultyFileSystem.h"
#include "Trellis/GameSkeleton/Serialization/SaveSlotsTest.h"

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <tuple>

namespace Quill::Testing {
namespace {

constexpr int OlderCoins = 1;
constexpr int OldCoins = 2;
constexpr int NewCoins = 3;
constexpr int NewerCoins = 4;

/// The game's own wiring, or keys by path under one of the two safety mechanisms.
using Wiring = std::string;

class SaveIsNeverLostTest : public SaveSlotsTest, public testing::WithParamInterface<std::tuple<Wiring, FileFault>> {
protected:
    using Disk = std::map<std::string, Bytes>;

    static FileFault Fault() { return std::get<1>(GetParam()); }
    static bool IsGameWiring() { return std::get<0>(GetParam()) == "Game"; }

    void Start() {
        if (IsGameWiring()) {
            Boot();
        } else {
            BootWithStreamKeys(std::get<0>(GetParam()));
        }
    }

    /// Nothing that the last run held in memory may help the next.
    void StartAgain() {
        Restart();
        Start();
    }

    Disk ReadDisk() const {
        Disk disk;
        for (const std::string& path : Files::List(UserFolder())) {
            disk[path] = Files::ReadBytes(path);
        }
        return disk;
    }

    void StartOn(const Disk& disk) {
        Restart();
        std::filesystem::remove_all(UserFolder());
        for (const auto& [path, bytes] : disk) {
            Files::WriteBytes(path, bytes);
        }
        Start();
    }

    /// Runs `work` on the present disk once for each of its file operations, failing that one, and then `check` in a
    /// new run of the game. `work` says whether it succeeded, and `check` hears whether a player saw that.
    void Sweep(const Function<bool()>& work, const Action<bool>& check) {
        const Disk before = ReadDisk();
        int operation = 0;
        for (bool hasStruck = true; hasStruck && !HasFailure(); ++operation) {
            SCOPED_TRACE(Format("failing file operation {0}", operation));
            StartOn(before);
            bool succeeded = false;
            hasStruck = FaultyFileSystem::Run(Fault(), operation, [&] { succeeded = work(); });
            EXPECT_TRUE(hasStruck || succeeded);
            StartAgain();
            TakeErrors();
            check(succeeded && !(hasStruck && Fault() == FileFault::Death));
        }
        RecordProperty("operations", operation - 1);
        EXPECT_GT(operation, 5);
    }

    void SweepSave(int coinsBefore) {
        const auto save = [this] {
            const Ref<Purse> purse = New<Purse>(NewCoins);
            // Longer than the streams' buffer even when compressed, so that it takes several writes.
            for (int number = 0; number < 3000; ++number) {
                purse->filler += std::to_string(number * number);
            }
            return Await(Saves()->SaveDataFileToDiskAsync(purse, Slot(0))).Success();
        };
        Sweep(save, [&](bool reportedSuccess) {
            EXPECT_THAT(LoadCoins(), testing::AnyOf(NewCoins, reportedSuccess ? NewCoins : coinsBefore));
            // What the fault left behind must not stand in the way of the next save.
            EXPECT_EQ(Save(NewerCoins), SaveFileResultCode::Success);
            EXPECT_EQ(LoadCoins(), NewerCoins);
            EXPECT_EQ(Saves()->LoadMetaFileFromDisk<PurseMeta>(Slot(0)).Data()->coins, NewerCoins);
        });
    }

private:
    // Skips the syncs, which would make a sweep take minutes.
    FaultyFileSystem _quickDisk;
};

TEST_P(SaveIsNeverLostTest, WhenTheFirstSaveOfAllFails) {
    ASSERT_TRUE(ReadDisk().empty());
    SweepSave(NoSave);
}

TEST_P(SaveIsNeverLostTest, WhenALaterSaveFails) {
    Start();
    Save(OlderCoins);
    // In the game's wiring no backup is ever needed here, so one that is out of date shows when it is used. With keys
    // by path there is a moment between a file and its keys, which only an up-to-date backup bridges.
    if (IsGameWiring()) {
        LoadCoins();
    }
    Save(OldCoins);
    SweepSave(OldCoins);
}

TEST_P(SaveIsNeverLostTest, WhenALoadFails) {
    Start();
    Save(OldCoins);
    Sweep([this] { return LoadCoins() == OldCoins; }, [this](bool) { EXPECT_EQ(LoadCoins(), OldCoins); });
}

TEST_P(SaveIsNeverLostTest, WhenTheDiskAnswersAgainTheSameRunSavesWhole) {
    if (Fault() == FileFault::Death) {
        GTEST_SKIP() << "nothing goes on after a death";
    }
    Start();
    Save(OldCoins);
    const Disk before = ReadDisk();
    int operation = 0;
    for (bool hasStruck = true; hasStruck && !HasFailure(); ++operation) {
        SCOPED_TRACE(Format("failing file operation {0}", operation));
        StartOn(before);
        hasStruck = FaultyFileSystem::Run(Fault(), operation, [this] { Save(NewCoins); });
        TakeErrors();
        // The game runs on, and its next save, with nothing in between, is written whole.
        EXPECT_EQ(Save(NewerCoins), SaveFileResultCode::Success);
        EXPECT_EQ(LoadCoins(), NewerCoins);
        StartAgain();
        EXPECT_EQ(LoadCoins(), NewerCoins);
        EXPECT_EQ(Saves()->LoadMetaFileFromDisk<PurseMeta>(Slot(0)).Data()->coins, NewerCoins);
    }
    EXPECT_GT(operation, 5);
}

INSTANTIATE_TEST_SUITE_P(, SaveIsNeverLostTest,
                         testing::Combine(testing::Values("Game", "TempStream", "TempBackup"),
                                          testing::ValuesIn(AllFileFaults)),
                         [](const auto& test) {
                             return std::get<0>(test.param) + testing::PrintToString(std::get<1>(test.param));
                         });

using DamagedSaveTest = SaveSlotsTest;

TEST_F(DamagedSaveTest, EveryCutAndEveryFlipGivesTheBackupOrAnError) {
    const FaultyFileSystem quickDisk;
    Boot();
    Save(OldCoins);
    const Ref<Purse> purse = New<Purse>(NewCoins);
    purse->filler = std::string(200, 'a') + "long enough for the envelope, and then for several blocks of the cipher";
    Saves()->SaveDataFileToDisk(purse, Slot(0));

    const std::string path = PathOf("save_0.dat");
    const Bytes whole = Files::ReadBytes(path);
    std::vector<Bytes> damaged;
    for (std::size_t position = 0; position < whole.size(); ++position) {
        damaged.emplace_back(whole.begin(), whole.begin() + position);
        damaged.emplace_back(whole)[position] ^= 1 << (position % 8);
    }

    for (const Bytes& bytes : damaged) {
        Files::WriteBytes(path, bytes);
        ASSERT_EQ(LoadCoins(), OldCoins);
    }
    Files::Delete(path + ".lss");
    for (const Bytes& bytes : damaged) {
        Files::WriteBytes(path, bytes);
        const LoadFileResultOf<Purse> result = Saves()->LoadDataFileFromDisk<Purse>(Slot(0));
        ASSERT_THAT(static_cast<int>(result.ResultCode), testing::AnyOf(501, 502, 503));
        ASSERT_FALSE(result.Data());
    }
    EXPECT_FALSE(Files::Exists(path + ".lsl"));
}

TEST_F(DamagedSaveTest, QuittingRightAfterAskingForASaveLosesNothing) {
    Boot();
    Saves()->SaveDataFileToDiskAsync(New<Purse>(OldCoins), Slot(0));
    Saves()->SaveDataFileToDiskAsync(New<Purse>(NewCoins), Slot(0));
    Restart();
    Boot();
    EXPECT_EQ(LoadCoins(), NewCoins);
}

/// What becomes of a key of the slots when it can no longer be read: as in a user folder restored from a copy that
/// left out the private master key, or one whose key files were damaged.
struct KeyDamage {
    std::string name;
    Action<const std::string&> damage;

    friend std::ostream& operator<<(std::ostream& stream, const KeyDamage& damage) { return stream << damage.name; }
};

class LostKeysTest : public DamagedSaveTest, public testing::WithParamInterface<KeyDamage> {};

TEST_P(LostKeysTest, ThePlayerStartsAfreshAndIsSavedFromThenOn) {
    Boot();
    Save(OldCoins);
    Restart();
    GetParam().damage(UserFolder());
    Boot();

    EXPECT_EQ(LoadCoins(), NoSave) << "nothing that the old keys sealed can be read";
    TakeErrors();
    ASSERT_EQ(Save(NewCoins), SaveFileResultCode::Success);
    Restart();
    Boot();
    EXPECT_EQ(LoadCoins(), NewCoins);
    EXPECT_EQ(Saves()->LoadMetaFileFromDisk<PurseMeta>(Slot(0)).Data()->coins, NewCoins);
}

void LoseTheMasterKey(const std::string& userFolder) {
    Files::Delete(userFolder + "/master.key");
}

void CutTheMasterKeyShort(const std::string& userFolder) {
    Files::WriteText(userFolder + "/master.key", "cut short");
}

void EmptyTheStoredKeys(const std::string& userFolder) {
    for (const std::string& path : Files::List(userFolder + "/Keys")) {
        Files::WriteBytes(path, {});
    }
}

void FlipABitOfTheStoredKeys(const std::string& userFolder) {
    for (const std::string& path : Files::List(userFolder + "/Keys")) {
        Bytes bytes = Files::ReadBytes(path);
        bytes.back() ^= 1;
        Files::WriteBytes(path, bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(, LostKeysTest,
                         testing::Values(KeyDamage{"MasterKeyGone", &LoseTheMasterKey},
                                         KeyDamage{"MasterKeyCutShort", &CutTheMasterKeyShort},
                                         KeyDamage{"StoredKeysEmpty", &EmptyTheStoredKeys},
                                         KeyDamage{"StoredKeysFlipped", &FlipABitOfTheStoredKeys}),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace Quill::Testing
