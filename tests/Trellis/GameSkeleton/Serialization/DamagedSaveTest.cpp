/*
 * These tests damage a save or its keys on disk and check that the player gets the backup, a clear
 * error or a fresh start, and never wrong data. The first cuts and flips a save at each of its
 * bytes, first with its backup beside it and then without. The parameterised test ends the
 * session, spoils the keys in one of four ways and boots again. The damage has to fall between two
 * sessions, so that the new one meets it when it reads the keys.
 */
#include "Engine/IO/Files.h"
#include "Support/FaultyFileSystem.h"
#include "Trellis/GameSkeleton/Serialization/SaveSlotsTest.h"

#include <ostream>
#include <string>
#include <vector>

namespace Quill::Testing {
namespace {

constexpr int GoodCoins = 2;
constexpr int LaterCoins = 3;

using DamagedSaveTest = SaveSlotsTest;

TEST_F(DamagedSaveTest, EveryCutAndEveryFlipGivesTheBackupOrAnError) {
    const FaultyFileSystem quickDisk;
    Boot();
    Save(GoodCoins);
    const Ref<Purse> purse = New<Purse>(LaterCoins);
    purse->filler = std::string(200, 'a') + "long enough for the envelope, and then for several blocks of the cipher";
    // This second save turns the first into the backup, so 2 coins mean the backup was read and 3
    // the damaged file.
    Saves()->SaveDataFileToDisk(purse, Slot(0));

    const std::string path = PathOf("save_0.dat");
    const Bytes whole = Files::ReadBytes(path);
    std::vector<Bytes> damaged;
    // Each position gives two files. Position 10 gives the first 10 bytes alone, and the whole
    // file with bit 2 of byte 10 flipped (10 % 8 = 2). Position 0 gives an empty file.
    for (std::size_t position = 0; position < whole.size(); ++position) {
        damaged.emplace_back(whole.begin(), whole.begin() + position);
        // `emplace_back` returns the new copy, so the flip leaves `whole` as it was.
        damaged.emplace_back(whole)[position] ^= 1 << (position % 8);
    }

    for (const Bytes& bytes : damaged) {
        Files::WriteBytes(path, bytes);
        // The backup is not written again between rounds, so a load must also leave it intact for
        // the next one.
        ASSERT_EQ(LoadCoins(), GoodCoins);
    }
    // With the backup gone, the same damage has to end in an error code and without data.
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
    // No save was made before, so this one also has to bring its new keys to the disk before the
    // game ends.
    Saves()->SaveDataFileToDiskAsync(New<Purse>(GoodCoins), Slot(0));
    Saves()->SaveDataFileToDiskAsync(New<Purse>(LaterCoins), Slot(0));
    Restart();
    Boot();
    EXPECT_EQ(LoadCoins(), LaterCoins);
}

/// What becomes of a key of the slots when it can no longer be read: as in a user folder restored from a copy that
/// left out the private master key, or one whose key files were damaged.
struct KeyDamage {
    std::string name;
    // Called with the user folder while no session is running.
    Action<const std::string&> damage;

    // GoogleTest prints a parameter with this operator when a test fails.
    friend std::ostream& operator<<(std::ostream& stream, const KeyDamage& damage) { return stream << damage.name; }
};

class LostKeysTest : public DamagedSaveTest, public testing::WithParamInterface<KeyDamage> {};

TEST_P(LostKeysTest, ThePlayerStartsAfreshAndIsSavedFromThenOn) {
    Boot();
    Save(GoodCoins);
    Restart();
    GetParam().damage(UserFolder());
    Boot();

    EXPECT_EQ(LoadCoins(), NoSave) << "nothing that the old keys sealed can be read";
    TakeErrors();
    // The save has to succeed although unreadable keys are still in its way, and the next session
    // has to be able to read what it wrote.
    ASSERT_EQ(Save(LaterCoins), SaveFileResultCode::Success);
    Restart();
    Boot();
    EXPECT_EQ(LoadCoins(), LaterCoins);
    EXPECT_EQ(Saves()->LoadMetaFileFromDisk<PurseMeta>(Slot(0)).Data()->coins, LaterCoins);
}

// Each key is kept twice, and either file is made again from the other: these lose both.

void LoseTheMasterKey(const std::string& userFolder) {
    Files::Delete(userFolder + "/master.key");
    Files::Delete(userFolder + "/master.key.copy");
}

void CutTheMasterKeyShort(const std::string& userFolder) {
    Files::WriteText(userFolder + "/master.key", "cut short");
    Files::WriteText(userFolder + "/master.key.copy", "cut short");
}

// Lists both folders, since a key left whole in one would repair the other and nothing would be
// lost.
std::vector<std::string> StoredKeyFiles(const std::string& userFolder) {
    std::vector<std::string> paths = Files::List(userFolder + "/Keys");
    const std::vector<std::string> copies = Files::List(userFolder + "/Keys.copy");
    paths.insert(paths.end(), copies.begin(), copies.end());
    return paths;
}

void EmptyTheStoredKeys(const std::string& userFolder) {
    for (const std::string& path : StoredKeyFiles(userFolder)) {
        // The file stays but has no content, which differs from a missing key.
        Files::WriteBytes(path, {});
    }
}

void FlipABitOfTheStoredKeys(const std::string& userFolder) {
    for (const std::string& path : StoredKeyFiles(userFolder)) {
        Bytes bytes = Files::ReadBytes(path);
        // Flips the lowest bit of the last byte, so 0x41 becomes 0x40 and the length stays the
        // same. `back` needs a file that is not empty.
        bytes.back() ^= 1;
        Files::WriteBytes(path, bytes);
    }
}

// The suite has no prefix of its own. GoogleTest builds each test's name from `name`, which must
// therefore be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(, LostKeysTest,
                         testing::Values(KeyDamage{"MasterKeyGone", &LoseTheMasterKey},
                                         KeyDamage{"MasterKeyCutShort", &CutTheMasterKeyShort},
                                         KeyDamage{"StoredKeysEmpty", &EmptyTheStoredKeys},
                                         KeyDamage{"StoredKeysFlipped", &FlipABitOfTheStoredKeys}),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace Quill::Testing
