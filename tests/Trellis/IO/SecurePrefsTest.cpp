#include "Trellis/IO/SecurePrefs.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/KeyStore.h"
#include "Support/EngineTest.h"
#include "Support/TestBytes.h"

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
    EXPECT_EQ(writes.Paths(), (std::vector<std::string>{keys + "kept.key", keys + "made.key", keys + "dropped.key"}));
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
