/*
 * Checks that values kept by SecurePrefs outlive restarts, damaged files and a failing disk. A key
 * is stored as an encrypted file under Keys with a second one under Keys.copy, and a read that
 * cannot open the first takes the second. The first access after a start looks over both and makes
 * a lost one again from the other, so tests choose whether to do their damage before or after that
 * access. Further tests cover writes that are held back until they are applied and reads that are
 * made ahead of their use.
 */
#include "Trellis/IO/SecurePrefs.h"
#include "Engine/IO/FileJobs.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/KeyStore.h"
#include "Support/EngineTest.h"
#include "Support/FailingOpenings.h"
#include "Support/FaultyFileSystem.h"
#include "Support/HangingFileSystem.h"
#include "Support/TestBytes.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include <sys/stat.h>

namespace Quill::Trellis {
namespace {

using namespace Testing;

using SecurePrefsTest = EngineTest;

TEST_F(SecurePrefsTest, ValuesComeBackAndLieProtectedInTheirDocumentedBytes) {
    EXPECT_EQ(SecurePrefs::GetString("text", "none"), "none");
    EXPECT_EQ(SecurePrefs::GetFloat("real", 2.5f), 2.5f);
    SecurePrefs::SetString("text", "aé");
    SecurePrefs::SetInt("whole", -2);
    SecurePrefs::SetFloat("real", 1.0f);
    Restart();

    EXPECT_EQ(SecurePrefs::GetString("text"), "aé");
    EXPECT_EQ(SecurePrefs::GetInt("whole"), -2);
    EXPECT_EQ(SecurePrefs::GetFloat("real"), 1.0f);
    // The bytes are little-endian, and text is UTF-16 without a length or an end mark: "a" is 61
    // 00 and "é" is e9 00. The int -2 is fe ff ff ff, and the float 1.0, 0x3f800000, is 00 00 80
    // 3f. Files stored earlier depend on this layout.
    for (const auto& [key, hex] : {std::pair{"text", "6100e900"}, {"whole", "feffffff"}, {"real", "0000803f"}}) {
        const Bytes stored = Files::ReadBytes(UserFolder() + "/Keys/" + key + ".key");
        EXPECT_EQ(GetPort<IKeyStore>().DecryptBytesWithAES(stored), FromHex(hex));
    }
    SecurePrefs::SetString("short", "a");
    // One character makes two bytes, too few for the four of an int, so the read throws and does
    // not return the default.
    EXPECT_THROW(SecurePrefs::GetInt("short"), ArgumentError);
}

/// Puts something in place of a key file or a folder of keys: what a disk, a careless copy or a curious person leaves.
void Damage(const std::string& path, const std::string& damage) {
    // The old bytes are read before the path is cleared, since "cut" and "flipped" are made from
    // them.
    const Bytes bytes = Files::Exists(path) ? Files::ReadBytes(path) : Bytes();
    std::filesystem::remove_all(path);
    if (damage == "cut") {
        Files::WriteBytes(path, ByteView(bytes).first(bytes.size() / 2));
    } else if (damage == "flipped") {
        Bytes flipped = bytes;
        // One changed bit in the fourth byte leaves the length as it was, so only a check of the
        // content can notice it. The file must have at least four bytes.
        flipped[3] ^= 0x40;
        Files::WriteBytes(path, flipped);
    } else if (damage == "folder") {
        Files::CreateFolder(path);
    } else if (damage == "plain file") {
        Files::WriteText(path, "not a folder");
    } else if (damage == "pipe") {
        // Opening a pipe for reading normally blocks until somebody opens it for writing, so a
        // careless read would hang here.
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    } else if (damage == "dangling link") {
        std::filesystem::create_symlink("/media/unmounted/keys", path);
    } else if (damage == "link to itself") {
        std::filesystem::create_symlink(path, path);
    } else if (damage == "link to /dev/zero") {
        // Reading /dev/zero never comes to an end, so a read up to the end of the file would not
        // return.
        std::filesystem::create_symlink("/dev/zero", path);
    } else {
        // For "deleted" the removal above was all there was to do. Any other name that gets here
        // is a misspelt damage and fails the test.
        ASSERT_EQ(damage, "deleted");
    }
}

TEST_F(SecurePrefsTest, EachKeyFileAndItsCopyIsMadeAgainFromTheOtherAtTheNextStartWhateverStandsInItsPlace) {
    const std::string keys = UserFolder() + "/Keys";
    const std::string copies = UserFolder() + "/Keys.copy";
    SecurePrefs::SetString("aes_x", "kept");
    SecurePrefs::SetString("sub/hmac_y", "kept too");
    const Bytes file = Files::ReadBytes(keys + "/aes_x.key");
    ASSERT_EQ(Files::ReadBytes(copies + "/aes_x.key"), file) << "written twice as it is stored";
    std::vector<std::pair<std::string, std::string>> damages;
    // Eight damages to the file and four to the whole folder, on each of the two sides, make 24
    // passes. Each pass starts from what the one before it had repaired.
    for (const std::string folder : {keys, copies}) {
        for (const std::string damage :
             {"deleted", "cut", "flipped", "folder", "pipe", "dangling link", "link to itself", "link to /dev/zero"}) {
            damages.emplace_back(folder + "/aes_x.key", damage);
        }
        for (const std::string damage : {"deleted", "plain file", "dangling link", "link to itself"}) {
            damages.emplace_back(folder, damage);
        }
    }
    for (const auto& [damaged, damage] : damages) {
        SCOPED_TRACE(damaged + " " + damage);
        Damage(damaged, damage);
        Restart();
        EXPECT_TRUE(SecurePrefs::HasKey("aes_x"));
        EXPECT_EQ(SecurePrefs::GetString("aes_x"), "kept");
        EXPECT_EQ(SecurePrefs::GetString("sub/hmac_y"), "kept too");
        const bool isFolder = !damaged.ends_with(".key");
        const std::string path = isFolder ? damaged + "/aes_x.key" : damaged;
        EXPECT_EQ(Files::ReadBytes(path), file) << "made again as it was";
        // The slash matters: "Keys.copy" begins with "Keys" too, so without it a path among the
        // copies would be taken for one among the key files.
        const std::string other = path.starts_with(keys + "/") ? copies + "/aes_x.key" : keys + "/aes_x.key";
        EXPECT_THAT(Warnings(),
                    testing::Contains("The key file \"" + path +
                                      "\" was missing or damaged, so it is made again from \"" + other + "\"."));
        if (damage != "deleted") {
            EXPECT_TRUE(Files::EntryAt(damaged + ".damaged")) << "what stood there is kept aside as it was";
            EXPECT_THAT(Warnings(), testing::Contains(testing::StartsWith("\"" + damaged + "\" stood where ")));
        }
        TakeErrors();
        // The kept pieces are removed so that the next pass cannot find one left over from this
        // pass and succeed by mistake.
        for (const std::string& aside : {damaged + ".damaged", path + ".damaged"}) {
            std::filesystem::remove_all(aside);
        }
    }
    // Deleting has to remove both files, or the next start would make the key again from the one
    // that was left.
    SecurePrefs::DeleteKey("aes_x");
    EXPECT_FALSE(SecurePrefs::HasKey("aes_x"));
    EXPECT_FALSE(Files::Exists(copies + "/aes_x.key"));
}

TEST_F(SecurePrefsTest, AKeyFileThatFailsDuringARunIsReadFromItsCopyAndMadeAgainAtTheNextStart) {
    const std::string path = UserFolder() + "/Keys/aes_x.key";
    SecurePrefs::SetString("aes_x", "kept");
    Restart();
    // This read brings on the look-over of this start. Damage done after it is met by an ordinary
    // read, which is what the loop is about.
    EXPECT_EQ(SecurePrefs::GetString("aes_x"), "kept") << "looked over, and whole";
    for (const std::string damage : {"flipped", "pipe"}) {
        SCOPED_TRACE(damage);
        Damage(path, damage);
        EXPECT_EQ(SecurePrefs::GetString("aes_x"), "kept") << "from the copy";
        EXPECT_FALSE(Files::Exists(path + ".damaged")) << "a read repairs nothing";
        Restart();
        EXPECT_EQ(SecurePrefs::GetString("aes_x"), "kept");
        EXPECT_TRUE(Files::EntryAt(path + ".damaged")) << "the start's look-over kept it aside";
        // The second pass expects no such file after its read, so the one from this pass must go.
        std::filesystem::remove_all(path + ".damaged");
    }
    // The read above has already used up this start's look-over, so both files are now cut with
    // nothing to repair them. The read throws, so a lost value is not mistaken for a key that was
    // never set.
    Damage(path, "cut");
    Damage(UserFolder() + "/Keys.copy/aes_x.key", "cut");
    EXPECT_THROW(SecurePrefs::GetString("aes_x"), CryptographicError) << "a value that neither opens is lost";
}

TEST_F(SecurePrefsTest, ARepairThatCannotBeWrittenFailsNoReadAndIsTriedAgainAtTheNextStart) {
    const std::string copy = UserFolder() + "/Keys.copy/aes_x.key";
    SecurePrefs::SetString("aes_x", "kept");
    const Bytes file = Files::ReadBytes(copy);
    Files::Delete(copy);
    Restart();
    // An empty optional after the run would mean that the read threw, which an empty string could
    // not tell apart.
    std::optional<std::string> read;
    // The first read after the restart has to happen inside the run, because it brings on the
    // look-over and with it the repair that the full disk stops.
    FaultyFileSystem::Run(FileFault::FullDisk, 0, [&] { read = SecurePrefs::GetString("aes_x"); });
    EXPECT_EQ(read, "kept") << "the read gives back what it read";
    EXPECT_TRUE(TookError("could not be made again from \"" + UserFolder() +
                          "/Keys/aes_x.key\", so it is tried again at the next start"));
    EXPECT_FALSE(Files::Exists(copy));
    Restart();
    EXPECT_EQ(SecurePrefs::GetString("aes_x"), "kept");
    EXPECT_EQ(Files::ReadBytes(copy), file);
}

TEST_F(SecurePrefsTest, AKeyWhoseTwoFilesOpenToDifferentValuesKeepsTheSideThatIsReadWhenToldAndTheFileOtherwise) {
    const std::string file = UserFolder() + "/Keys/aes_x.key";
    const std::string copy = UserFolder() + "/Keys.copy/aes_x.key";
    for (const bool copiesWin : {true, false}) {
        SCOPED_TRACE(copiesWin ? "the copy opens the saved game" : "nothing tells");
        SecurePrefs::SetString("aes_x", "older");
        const Bytes older = Files::ReadBytes(copy);
        SecurePrefs::SetString("aes_x", "newer");
        // The second write of an earlier store failed, or the game ended between the two.
        Files::WriteBytes(copy, older);
        Restart();
        EXPECT_EQ(SecurePrefs::GetString("aes_x"), "newer") << "the file's, until something tells";
        EXPECT_TRUE(SecurePrefs::HasDifferingCopies());
        EXPECT_EQ(Files::ReadBytes(copy), older) << "a copy that opens is no damage by itself";
        {
            // The choice of side lasts as long as this object, so the next read outside the block
            // gives the file's value again.
            const SecurePrefs::ReadingDifferingFrom copies(KeyFileSide::Copy);
            EXPECT_EQ(SecurePrefs::GetString("aes_x"), "older");
        }
        EXPECT_EQ(SecurePrefs::GetString("aes_x"), "newer") << "only inside the call";
        // This settles the matter on disk: the side named here stays, and the other is set aside
        // and written again from it. With Copy, "older" wins and the file's "newer" goes to
        // aes_x.key.damaged.
        SecurePrefs::KeepDifferingFrom(copiesWin ? KeyFileSide::Copy : KeyFileSide::File);
        const std::string kept = copiesWin ? "older" : "newer";
        EXPECT_FALSE(SecurePrefs::HasDifferingCopies());
        EXPECT_EQ(SecurePrefs::GetString("aes_x"), kept);
        EXPECT_EQ(Files::ReadBytes(file), Files::ReadBytes(copy)) << "made one again";
        EXPECT_TRUE(Files::Exists((copiesWin ? file : copy) + ".damaged")) << "the other kept aside";
        Restart();
        EXPECT_EQ(SecurePrefs::GetString("aes_x"), kept);
        EXPECT_FALSE(SecurePrefs::HasDifferingCopies());
        // Both folders go, together with the pieces kept aside in them, so the second pass starts
        // without any keys.
        std::filesystem::remove_all(UserFolder() + "/Keys");
        std::filesystem::remove_all(UserFolder() + "/Keys.copy");
    }
}

// The copy opened the saved game, so every read of the run must give it, though its file holds another value still.
TEST_F(SecurePrefsTest, AKeyKeptFromItsCopyIsReadFromItUntilItsFileIsMadeAgainWhateverFailsMeanwhile) {
    const std::string copy = UserFolder() + "/Keys.copy/aes_x.key";
    bool struck = true;
    // Each pass lets a later file operation fail, first number 0, then 1 and so on, until a pass
    // ends without the fault having struck. In this way every operation of the repair fails once,
    // however many there are.
    for (int operation = 0; struck; ++operation) {
        SCOPED_TRACE(operation);
        // A failed pass may leave the files in any state between, so both values are set up afresh
        // each time.
        std::filesystem::remove_all(UserFolder() + "/Keys");
        std::filesystem::remove_all(UserFolder() + "/Keys.copy");
        SecurePrefs::SetString("aes_x", "older");
        const Bytes older = Files::ReadBytes(copy);
        SecurePrefs::SetString("aes_x", "newer");
        Files::WriteBytes(copy, older);
        Restart();
        ASSERT_TRUE(SecurePrefs::HasDifferingCopies());
        // This stays false if KeepDifferingFrom throws, since the line that sets it is then
        // skipped.
        bool isKept = false;
        struck = FaultyFileSystem::Run(FileFault::Error, operation, [&] {
            SecurePrefs::KeepDifferingFrom(KeyFileSide::Copy);
            isKept = true;
        });
        EXPECT_TRUE(isKept) << "a repair that fails fails nothing else";
        EXPECT_EQ(SecurePrefs::GetString("aes_x"), "older");
        EXPECT_EQ(Files::ReadBytes(copy), older) << "the copy that opens is never set aside";
        TakeErrors();
    }
}

TEST_F(SecurePrefsTest, HeldWritesReachTheDiskWhenAppliedOrWhenAnybodyElseAsks) {
    SecurePrefs::SetString("kept", "old");
    SecurePrefs::SetString("dropped", "old");
    const std::string keys = UserFolder() + "/Keys/";
    SecurePrefs::HeldKeyWrites::Writes writes;
    {
        // `held` owns the writes, and `holding` marks the time in which sets and deletes go to it
        // and not to the disk. Reads in that time look at the held writes first, so "dropped"
        // already seems gone while its file still exists.
        SecurePrefs::HeldKeyWrites held;
        const auto holding = held.Open();
        SecurePrefs::SetString("kept", "new");
        SecurePrefs::SetString("made", "new");
        SecurePrefs::DeleteKey("dropped");
        EXPECT_EQ(SecurePrefs::GetString("kept"), "new") << "the holder reads what it holds";
        EXPECT_FALSE(SecurePrefs::HasKey("dropped"));
        EXPECT_TRUE(Files::Exists(keys + "dropped.key"));
        EXPECT_FALSE(Files::Exists(keys + "made.key"));
        // Take moves the writes out, so nothing is held any longer and the read after the block
        // finds the old value on disk.
        writes = held.Take();
    }
    EXPECT_EQ(SecurePrefs::GetString("kept"), "old") << "taken, the writes are the job's until it applies them";
    const std::string copies = UserFolder() + "/Keys.copy/";
    // The order is that of the calls above, and the deleted key is listed like the written ones,
    // so a job that is given these paths covers all the files that Apply touches.
    EXPECT_EQ(writes.Paths(),
              (std::vector<std::string>{keys + "kept.key", copies + "kept.key", keys + "made.key", copies + "made.key",
                                        keys + "dropped.key", copies + "dropped.key"}))
        << "each key file, and its copy after it";
    writes.Apply();
    Restart();
    EXPECT_EQ(SecurePrefs::GetString("kept"), "new");
    EXPECT_EQ(SecurePrefs::GetString("made"), "new");
    EXPECT_FALSE(SecurePrefs::HasKey("dropped"));

    {
        SecurePrefs::HeldKeyWrites held;
        {
            const auto holding = held.Open();
            SecurePrefs::SetString("kept", "asked");
            SecurePrefs::SetString("never", "asked");
        }
        // `holding` is closed but the writes were not taken. A read from outside must not see an
        // outdated value, so it has them written first, and not just the key it asks for: "never"
        // reaches the disk as well, and Take finds nothing left.
        EXPECT_EQ(SecurePrefs::GetString("kept"), "asked") << "asked by anybody else, a held key is written first";
        EXPECT_TRUE(Files::Exists(keys + "never.key"));
        EXPECT_TRUE(held.Take().Paths().empty());
    }
    {
        // Here nobody asks and nobody takes before `held` is destroyed, so the write is lost on
        // purpose.
        SecurePrefs::HeldKeyWrites held;
        const auto holding = held.Open();
        SecurePrefs::SetString("kept", "never");
    }
    EXPECT_EQ(SecurePrefs::GetString("kept"), "asked") << "a held write that is never taken is dropped";
}

// The read is made on the worker thread in the game; here the test's thread makes it, and the disk then goes.
TEST_F(SecurePrefsTest, AReadAheadServesTheReadsOfItsKeysOnlyWhileItIsOpenAndUntilAKeyFileIsWritten) {
    const std::string keys = UserFolder() + "/Keys/";
    const std::string copies = UserFolder() + "/Keys.copy/";
    // The file ends up with "older" and the copy with "newer". Since the two differ, each value
    // read below tells which side it came from.
    SecurePrefs::SetString("aes_x", "newer");
    const Bytes newer = Files::ReadBytes(copies + "aes_x.key");
    SecurePrefs::SetString("aes_x", "older");
    Files::WriteBytes(copies + "aes_x.key", newer);
    SecurePrefs::SetString("hmac_x", "kept");
    Restart();
    // Besides its check, this call gets the look-over of the start done before the folder is
    // removed below.
    ASSERT_TRUE(SecurePrefs::HasDifferingCopies());

    SecurePrefs::KeysReadAhead ahead({"aes_x", "hmac_x", "none"});
    EXPECT_EQ(ahead.Paths(), (std::vector<std::string>{keys + "aes_x.key", copies + "aes_x.key", keys + "hmac_x.key",
                                                       copies + "hmac_x.key", keys + "none.key", copies + "none.key"}));
    ahead.ReadFiles();
    // With the key files gone, "older" can only come from what ReadFiles has kept. A read from the
    // disk would fall back to the copy and give "newer".
    std::filesystem::remove_all(UserFolder() + "/Keys");
    {
        const auto read = ahead.Open();
        EXPECT_EQ(SecurePrefs::GetString("aes_x"), "older") << "what was read, with the disk gone";
        {
            const SecurePrefs::ReadingDifferingFrom copy(KeyFileSide::Copy);
            EXPECT_EQ(SecurePrefs::GetString("aes_x"), "newer") << "the side that the read names";
        }
        EXPECT_EQ(SecurePrefs::GetString("hmac_x"), "kept");
        EXPECT_FALSE(SecurePrefs::HasKey("none"));
    }
    EXPECT_EQ(SecurePrefs::GetString("aes_x"), "newer") << "closed, the disk is read: the file is gone";

    // Writing any key makes the whole read-ahead out of date, even for other keys. Opening it
    // again must therefore not bring back "older", and the read falls through to the copy on disk.
    SecurePrefs::SetString("other", "written");
    const auto read = ahead.Open();
    EXPECT_EQ(SecurePrefs::GetString("aes_x"), "newer") << "once any key file is written, the disk is read again";
}

// As in the game: the look-over is a file job, given with the first read ahead, and the reads given after it find what
// it mended, taken from what their job read without a look of the test's thread at the disk.
TEST_F(SecurePrefsTest, TheLookOverIsTheFirstFileJobOfAStartAndTheReadsAheadAfterItTakeWhatItMended) {
    SecurePrefs::SetString("aes_x", "kept");
    SecurePrefs::SetString("hmac_x", "kept too");
    Restart();
    const std::string file = UserFolder() + "/Keys/aes_x.key";
    const std::string copy = UserFolder() + "/Keys.copy/aes_x.key";
    // An ASSERT inside Damage only leaves Damage itself, so this wrapper is needed to stop the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(Damage(copy, "cut"));
    HangingFileSystem disk;
    disk.Watch(true);
    // The job runs on another thread and may outlast this scope, so it shares ownership of the
    // object that it fills.
    const auto ahead = std::make_shared<SecurePrefs::KeysReadAhead>(std::vector<std::string>{"aes_x", "hmac_x"});
    const Task<bool> read = RunFileJob<bool>(ahead->Paths(), [ahead] {
        ahead->ReadFiles();
        return true;
    });
    // The look-over is asked for after the read, yet it has to finish first. Otherwise the read
    // would keep the cut copy and not the mended one.
    const Task<> lookedOver = SecurePrefs::LookOverKeyFilesAsync();
    EXPECT_TRUE(Await(read));
    EXPECT_TRUE(lookedOver.IsCompleted()) << "the look-over's job runs before the read's";
    {
        const auto open = ahead->Open();
        EXPECT_EQ(SecurePrefs::GetString("aes_x"), "kept");
        EXPECT_EQ(SecurePrefs::GetString("hmac_x"), "kept too");
        EXPECT_FALSE(SecurePrefs::HasDifferingCopies());
    }
    // The watch ends before the last check, which itself reads both files on the test's thread.
    disk.Watch(false);
    EXPECT_THAT(disk.GameThreadCalls(), testing::IsEmpty()) << "the test's thread went to the disk";
    EXPECT_EQ(Files::ReadBytes(copy), Files::ReadBytes(file)) << "the damaged copy made again from the key file";
}

TEST_F(SecurePrefsTest, AKeyNamedAfterAPathStaysInTheKeysFolder) {
    const std::string bystander = UserFolder() + "/Keys/readme.txt";
    Files::WriteText(bystander, "");
    // The leading slash does not make the key an absolute path: it becomes
    // home/player/save.dat.key below Keys.
    SecurePrefs::SetInt("/home/player/save.dat", 1);
    SecurePrefs::SetInt("other", 2);
    EXPECT_TRUE(Files::Exists(UserFolder() + "/Keys/home/player/save.dat.key"));

    SecurePrefs::DeleteKey("other");
    // Deleting a key that is already gone does nothing and does not throw.
    SecurePrefs::DeleteKey("other");
    EXPECT_FALSE(SecurePrefs::HasKey("other"));
    SecurePrefs::DeleteAll();
    // DeleteAll removes keys and not whatever else lies in the folder, so the foreign file stays.
    EXPECT_THAT(Files::List(UserFolder() + "/Keys"), testing::ElementsAre(bystander));
}

TEST_F(SecurePrefsTest, TheSettingsAreReadAtStartUpAndMoveNoKey) {
    AddFile("resources/SecurePrefsSettings.json", R"({"$type": "SecurePrefsSettings", "keysDirectoryName": "Vault"})");
    EXPECT_EQ(SecurePrefs::KeysDirectoryName(), "Keys");
    // Loading a scene is what brings the settings in here. From then on the new name is reported,
    // but keys are still written below Keys, so values stored earlier are still found.
    LoadScene("{}");
    EXPECT_EQ(SecurePrefs::KeysDirectoryName(), "Vault");
    SecurePrefs::SetInt("a", 1);
    EXPECT_TRUE(Files::Exists(UserFolder() + "/Keys/a.key"));
}

TEST_F(SecurePrefsTest, AFailureOfTheSystemAtAnyOpeningOfAKeySetsNothingAsideAndReadsTheOtherFile) {
    SecurePrefs::SetString("aes_x", "kept");
    // The restart makes each attempt begin with a look-over, so the openings that fail include
    // those of the look-over as well as those of the read. Each time, the value must come back.
    ExpectEachFailingOpeningToBeReadThrough(
        UserFolder(), [this] { Restart(); }, [] { EXPECT_EQ(SecurePrefs::GetString("aes_x"), "kept"); });
}

} // namespace
} // namespace Quill::Trellis
