#include "Trellis/IO/SecurePrefs.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/KeyStore.h"
#include "Support/EngineTest.h"
#include "Support/TestBytes.h"

#include <gmock/gmock.h>

#include <filesystem>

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
    for (const auto& [key, hex] : {std::pair{"text", "6100e900"}, {"whole", "feffffff"}, {"real", "0000803f"}}) {
        const Bytes stored = Files::ReadBytes(UserFolder() + "/Keys/" + key + ".key");
        EXPECT_EQ(GetPort<IKeyStore>().DecryptBytesWithAES(stored), FromHex(hex));
    }
    SecurePrefs::SetString("short", "a");
    EXPECT_THROW(SecurePrefs::GetInt("short"), ArgumentError);
}

TEST_F(SecurePrefsTest, EachKeyFileAndItsCopyIsMadeAgainFromTheOtherAtTheNextStart) {
    const std::string keys = UserFolder() + "/Keys";
    const std::string copies = UserFolder() + "/Keys.copy";
    SecurePrefs::SetString("aes_x", "kept");
    SecurePrefs::SetString("sub/hmac_y", "kept too");
    const Bytes file = Files::ReadBytes(keys + "/aes_x.key");
    ASSERT_EQ(Files::ReadBytes(copies + "/aes_x.key"), file) << "written twice as it is stored";
    for (const std::string folder : {keys, copies}) {
        for (const std::string damage : {"deleted", "cut", "flipped", "folder", "the folder deleted"}) {
            SCOPED_TRACE(folder + " " + damage);
            const std::string path = folder + "/aes_x.key";
            if (damage == "the folder deleted") {
                std::filesystem::remove_all(folder);
            } else {
                Bytes bytes = file;
                Files::Delete(path);
                bytes.resize(damage == "cut" ? bytes.size() / 2 : bytes.size());
                bytes[3] ^= damage == "flipped" ? 0x40 : 0;
                if (damage == "folder") {
                    Files::CreateFolder(path);
                } else if (damage != "deleted") {
                    Files::WriteBytes(path, bytes);
                }
            }
            Restart();
            EXPECT_TRUE(SecurePrefs::HasKey("aes_x"));
            EXPECT_EQ(SecurePrefs::GetString("aes_x"), "kept");
            EXPECT_EQ(SecurePrefs::GetString("sub/hmac_y"), "kept too");
            EXPECT_EQ(Files::ReadBytes(path), file) << "made again as it was";
            const std::string other = folder == keys ? copies + "/aes_x.key" : keys + "/aes_x.key";
            EXPECT_THAT(Warnings(),
                        testing::Contains("The key file \"" + path +
                                          "\" was missing or damaged, so it is made again from \"" + other + "\"."));
        }
    }
    SecurePrefs::DeleteKey("aes_x");
    EXPECT_FALSE(SecurePrefs::HasKey("aes_x"));
    EXPECT_FALSE(Files::Exists(copies + "/aes_x.key"));
}

TEST_F(SecurePrefsTest, HeldWritesReachTheDiskWhenAppliedOrWhenAnybodyElseAsks) {
    SecurePrefs::SetString("kept", "old");
    SecurePrefs::SetString("dropped", "old");
    const std::string keys = UserFolder() + "/Keys/";
    SecurePrefs::HeldKeyWrites::Writes writes;
    {
        SecurePrefs::HeldKeyWrites held;
        const auto holding = held.Open();
        SecurePrefs::SetString("kept", "new");
        SecurePrefs::SetString("made", "new");
        SecurePrefs::DeleteKey("dropped");
        EXPECT_EQ(SecurePrefs::GetString("kept"), "new") << "the holder reads what it holds";
        EXPECT_FALSE(SecurePrefs::HasKey("dropped"));
        EXPECT_TRUE(Files::Exists(keys + "dropped.key"));
        EXPECT_FALSE(Files::Exists(keys + "made.key"));
        writes = held.Take();
    }
    EXPECT_EQ(SecurePrefs::GetString("kept"), "old") << "taken, the writes are the job's until it applies them";
    const std::string copies = UserFolder() + "/Keys.copy/";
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
        EXPECT_EQ(SecurePrefs::GetString("kept"), "asked") << "asked by anybody else, a held key is written first";
        EXPECT_TRUE(Files::Exists(keys + "never.key"));
        EXPECT_TRUE(held.Take().Paths().empty());
    }
    {
        SecurePrefs::HeldKeyWrites held;
        const auto holding = held.Open();
        SecurePrefs::SetString("kept", "never");
    }
    EXPECT_EQ(SecurePrefs::GetString("kept"), "asked") << "a held write that is never taken is dropped";
}

TEST_F(SecurePrefsTest, AKeyNamedAfterAPathStaysInTheKeysFolder) {
    const std::string bystander = UserFolder() + "/Keys/readme.txt";
    Files::WriteText(bystander, "");
    SecurePrefs::SetInt("/home/player/save.dat", 1);
    SecurePrefs::SetInt("other", 2);
    EXPECT_TRUE(Files::Exists(UserFolder() + "/Keys/home/player/save.dat.key"));

    SecurePrefs::DeleteKey("other");
    SecurePrefs::DeleteKey("other");
    EXPECT_FALSE(SecurePrefs::HasKey("other"));
    SecurePrefs::DeleteAll();
    EXPECT_THAT(Files::List(UserFolder() + "/Keys"), testing::ElementsAre(bystander));
}

TEST_F(SecurePrefsTest, TheSettingsAreReadAtStartUpAndMoveNoKey) {
    AddFile("resources/SecurePrefsSettings.json", R"({"$type": "SecurePrefsSettings", "keysDirectoryName": "Vault"})");
    EXPECT_EQ(SecurePrefs::KeysDirectoryName(), "Keys");
    LoadScene("{}");
    EXPECT_EQ(SecurePrefs::KeysDirectoryName(), "Vault");
    SecurePrefs::SetInt("a", 1);
    EXPECT_TRUE(Files::Exists(UserFolder() + "/Keys/a.key"));
}

} // namespace
} // namespace Quill::Trellis
