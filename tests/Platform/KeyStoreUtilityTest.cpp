/*
 * Exercises AES encryption under a master key that lies on disk twice, as one file and its
 * ".copy". Most tests encrypt a value, spoil a key file, call Restart() so that nothing of the
 * first run helps, and then check that the old value still opens. They also check what the disk
 * holds afterwards: which file was written again, and what was moved aside under a name ending in
 * ".damaged". Damage() spoils a file in the way a word names, and the tests near the end let the
 * file system itself fail instead.
 */
#include "Engine/IO/Files.h"
#include "Engine/IO/KeyStore.h"
#include "Support/EngineTest.h"
#include "Support/FailingOpenings.h"
#include "Support/FaultyFileSystem.h"
#include "Support/TestBytes.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <vector>

#include <sys/stat.h>

namespace Quill::Platform {
namespace {

using namespace Testing;

class KeyStoreUtilityTest : public EngineTest {
protected:
    static IKeyStore& Store() { return GetPort<IKeyStore>(); }

    const std::string _masterKey = UserFolder() + "/master.key";
};

TEST_F(KeyStoreUtilityTest, ValuesComeBackInALaterRunAndNoTwoLookAlike) {
    for (const Bytes& plain : {Bytes(), CountingBytes(88)}) {
        const Bytes stored = Store().EncryptBytesWithAES(plain);
        // The stored form is 28 bytes longer than the plain value and is not rounded up to a
        // block: nothing at all becomes 28 bytes, and 88 bytes become 116.
        EXPECT_EQ(stored.size(), 12 + plain.size() + 16);
        EXPECT_NE(stored, Store().EncryptBytesWithAES(plain));
        // Without the restart, a key that was held in memory and never written would pass as well.
        Restart();
        EXPECT_EQ(Store().DecryptBytesWithAES(stored), plain);
    }
}

TEST_F(KeyStoreUtilityTest, AnyDamageIsNoticed) {
    const Bytes stored = Store().EncryptBytesWithAES(CountingBytes(4));
    // Four plain bytes are stored as 32, so this flips one bit in each of 32 positions and tries
    // the 32 prefixes from length 0 to 31. The empty input and those shorter than 28 bytes must
    // throw the same error as a changed byte.
    for (size_t index = 0; index < stored.size(); ++index) {
        Bytes flipped = stored;
        flipped[index] ^= 1;
        EXPECT_THROW(Store().DecryptBytesWithAES(flipped), CryptographicError);
        EXPECT_THROW(Store().DecryptBytesWithAES(ByteView(stored).first(index)), CryptographicError);
    }
}

TEST_F(KeyStoreUtilityTest, AWholeMasterKeyIsMadeOnlyByEncryptingAndNeverReplaced) {
    // Forty bytes are more than the 28 that an empty value takes, so the input is not refused for
    // being too short. A failed read must leave no key file behind.
    EXPECT_THROW(Store().DecryptBytesWithAES(CountingBytes(40)), CryptographicError);
    EXPECT_FALSE(Files::Exists(_masterKey));

    const Bytes stored = Store().EncryptBytesWithAES(CountingBytes(4));
    const Bytes master = Files::ReadBytes(_masterKey);
    Store().EncryptBytesWithAES({});
    EXPECT_EQ(Files::ReadBytes(_masterKey), master);
    EXPECT_EQ(Store().DecryptBytesWithAES(stored), CountingBytes(4));
}

TEST_F(KeyStoreUtilityTest, AMasterKeyCutShortIsSetAsideForANewOne) {
    Files::WriteText(_masterKey, "cut short");
    EXPECT_THROW(Store().DecryptBytesWithAES(CountingBytes(40)), CryptographicError) << "reading makes no key";

    // Encrypting cannot go on without a key, so here the nine bytes move to ".damaged" and a key
    // of 32 bytes takes their place.
    const Bytes stored = Store().EncryptBytesWithAES(CountingBytes(4));
    EXPECT_EQ(Store().DecryptBytesWithAES(stored), CountingBytes(4));
    EXPECT_EQ(Files::ReadText(_masterKey + ".damaged"), "cut short");
    EXPECT_EQ(Files::ReadBytes(_masterKey).size(), 32U);
}

/// The ways in which one file can be lost: deleted, cut short, a byte flipped, or something that is no file in its
/// place, as a disk that is not mounted, a careless copy or a curious person leaves one.
void Damage(const std::string& path, const std::string& damage) {
    // The bytes are read before the deletion because "cut" and "flipped" write a changed form of
    // them back. The path must therefore hold a readable file when this is called.
    Bytes bytes = Files::ReadBytes(path);
    Files::Delete(path);
    if (damage == "cut") {
        bytes.resize(bytes.size() / 2);
    } else if (damage == "flipped") {
        // The length stays as it was, so the file still looks like a whole key and differs only in
        // what it holds.
        bytes[5] ^= 0x10;
    }
    if (damage == "folder") {
        Files::CreateFolder(path);
    } else if (damage == "pipe") {
        // Opening a pipe to read it can block until somebody writes, so a reader has to see what
        // stands there before it opens it.
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    } else if (damage == "dangling link") {
        std::filesystem::create_symlink("/media/unmounted/master.key", path);
    } else if (damage == "link to itself") {
        std::filesystem::create_symlink(path, path);
    } else if (damage == "link to /dev/zero") {
        // This never comes to an end, so a reader that takes a file whole without a bound would
        // not return.
        std::filesystem::create_symlink("/dev/zero", path);
    } else if (damage != "deleted") {
        Files::WriteBytes(path, bytes);
    }
}

// "flipped" is not in the list: such a file still passes for a key, is not repaired on reading,
// and has a test of its own.
constexpr const char* Damages[] = {"deleted",          "cut", "folder", "pipe", "dangling link", "link to itself",
                                   "link to /dev/zero"};

TEST_F(KeyStoreUtilityTest, EitherFileOfTheMasterKeyIsMadeAgainFromTheOtherWhateverStandsInItsPlace) {
    for (const std::string file : {_masterKey, _masterKey + ".copy"}) {
        for (const std::string damage : Damages) {
            SCOPED_TRACE(file + " " + damage);
            // Each round needs a fresh key, so the store starts again and the last round's files
            // go before the next value is encrypted.
            Restart();
            EmptyUserFolder();
            Files::CreateFolder(UserFolder());
            const Bytes stored = Store().EncryptBytesWithAES(CountingBytes(4));
            const Bytes master = Files::ReadBytes(_masterKey);
            ASSERT_EQ(Files::ReadBytes(_masterKey + ".copy"), master) << "written twice when it is made";
            Damage(file, damage);
            Restart();
            EXPECT_EQ(Store().DecryptBytesWithAES(stored), CountingBytes(4));
            EXPECT_EQ(Files::ReadBytes(file), master) << "made again";
            EXPECT_THAT(Warnings(),
                        testing::Contains("The master key \"" + file +
                                          "\" was missing or damaged, so it is made again from \"" +
                                          (file == _masterKey ? _masterKey + ".copy" : _masterKey) + "\"."));
            // A deleted file leaves nothing to keep. The entry itself is asked for, since what was
            // moved aside may be a link that leads nowhere.
            EXPECT_EQ(Files::EntryAt(file + ".damaged").has_value(), damage != "deleted") << "kept aside as it was";
        }
    }
}

TEST_F(KeyStoreUtilityTest, TwoFilesThatHoldDifferentKeysAreBothTriedUntilAValueToKeepTellsWhichIsTheKey) {
    const Bytes stored = Store().EncryptBytesWithAES(CountingBytes(4));
    const Bytes master = Files::ReadBytes(_masterKey);
    for (const std::string file : {_masterKey, _masterKey + ".copy"}) {
        SCOPED_TRACE(file);
        Damage(file, "flipped");
        Restart();
        EXPECT_EQ(Store().DecryptBytesWithAES(stored), CountingBytes(4));
        EXPECT_NE(Files::ReadBytes(file), master) << "another installation's key is no damage by itself";
        // Reading alone leaves both files as they are. A value that is to be kept decides: the key
        // that opens it is written over the other, which goes to ".damaged". The second round
        // relies on this, as it starts from two equal files again.
        Store().KeepMasterKeyOf(stored);
        EXPECT_EQ(Files::ReadBytes(file), master) << "the key that opens what is kept is made again in both";
        EXPECT_TRUE(Files::Exists(file + ".damaged"));
        std::filesystem::remove(file + ".damaged");
    }
}

TEST_F(KeyStoreUtilityTest, ARepairThatCannotBeWrittenFailsNoReadAndIsTriedAgainAtTheNextStart) {
    const Bytes stored = Store().EncryptBytesWithAES(CountingBytes(4));
    const Bytes master = Files::ReadBytes(_masterKey);
    Files::Delete(_masterKey + ".copy");
    Restart();
    std::vector<Bytes> read;
    // Two reads in one run: the first meets the repair that cannot be written, and the second
    // shows that neither the value nor the count of errors suffers from it.
    FaultyFileSystem::Run(FileFault::FullDisk, 0, [&] {
        read.push_back(Store().DecryptBytesWithAES(stored));
        read.push_back(Store().DecryptBytesWithAES(stored));
    });
    EXPECT_THAT(read, testing::ElementsAre(CountingBytes(4), CountingBytes(4))) << "each read gives back what it read";
    EXPECT_TRUE(TookError("could not be made again from \"" + _masterKey +
                          "\", so it is tried again at the next "
                          "start"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "said once in a start";
    Restart();
    EXPECT_EQ(Store().DecryptBytesWithAES(stored), CountingBytes(4));
    EXPECT_EQ(Files::ReadBytes(_masterKey + ".copy"), master);
}

TEST_F(KeyStoreUtilityTest, AFailureOfTheSystemAtAnyOpeningOfTheMasterKeySetsNothingAsideAndReadsTheOtherFile) {
    const Bytes stored = Store().EncryptBytesWithAES(CountingBytes(4));
    // The helper is handed the restart and the read as separate steps, so that the same value can
    // be read anew for each opening that fails.
    ExpectEachFailingOpeningToBeReadThrough(
        UserFolder(), [this] { Restart(); },
        [&stored] { EXPECT_EQ(Store().DecryptBytesWithAES(stored), CountingBytes(4)); });
}

} // namespace
} // namespace Quill::Platform
