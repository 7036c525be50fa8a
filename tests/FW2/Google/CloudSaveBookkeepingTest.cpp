/*
 * Checks how a device keeps track of its cloud saves: the settings entries that hold a slot's
 * version and sync flag, the names of saved games, and the bytes that carry a save with its
 * version. The checks on keys and raw bytes call static functions, while the others build a
 * service from a small scene. Such a service looks up the associated account in the global
 * settings when it is asked, so changing that entry changes which version and flag the same
 * service finds. The last test joins the parts by taking a save to bytes and back.
 */
#include "Engine/IO/Settings.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/PlayerSaveDataVersion.h"
#include "FW2/Google/GooglePlayGamesCloudDataService.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

using Service = GooglePlayGamesCloudDataService;

class CloudSaveBookkeepingTest : public GameTest {
protected:
    /// A service that is never started: what is tested here does not need the platform.
    Handle<Service> ServiceWith(const std::string& identifier) {
        // The scene's object and the lookup below share this name: "main" gives Cloudmain, and an
        // empty identifier gives Cloud.
        const std::string name = "Cloud" + identifier;
        // The identifier goes into the JSON as it stands, so it must hold no quote or backslash.
        LoadScene(R"({"/)" + name + R"(": {"GooglePlayGamesCloudDataService": {"saveDataIdentifier": ")" + identifier +
                  R"(", "serializer": "."}, "MessagePackBinaryStreamSerializerBehaviour": {}}})");
        return Find<Service>(name);
    }

    // Writes the settings entry directly, so a test can switch the account under an existing
    // service or store an empty id.
    static void Associate(const std::string& userId) {
        Global<Settings>().SetString(Service::GooglePlayGamesUserIdKey, userId);
    }
};

TEST_F(CloudSaveBookkeepingTest, TheKeysFollowTheAccountAndTheIdentifier) {
    struct Case {
        int slot;
        std::string userId;
        std::string saveId;
        std::string version;
        std::string flag;
    };
    // The account and then the identifier follow the slot, each after an underscore; an empty one
    // is left out together with its underscore.
    const std::vector<Case> cases = {
        {2, "", "", "GooglePlayGamesDataVersion_2", "GooglePlayGamesSyncStatus_2"},
        {0, "u7", "main", "GooglePlayGamesDataVersion_0_u7_main", "GooglePlayGamesSyncStatus_0_u7_main"},
        {1, "u7", "", "GooglePlayGamesDataVersion_1_u7", "GooglePlayGamesSyncStatus_1_u7"},
        // An identifier alone and an account of the same text make the same key.
        {1, "", "u7", "GooglePlayGamesDataVersion_1_u7", "GooglePlayGamesSyncStatus_1_u7"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(Service::GetDataVersionKey(row.slot, row.userId, row.saveId), row.version);
        EXPECT_EQ(Service::GetSyncStatusKey(row.slot, row.userId, row.saveId), row.flag);
    }
}

TEST_F(CloudSaveBookkeepingTest, VersionsAndFlagsReadBackOnlyWhenWellFormed) {
    const Handle<Service> service = ServiceWith("");
    // Starts at 99 so that the zero below shows that a failed read overwrites the caller's
    // variable.
    std::uint32_t version = 99;
    EXPECT_FALSE(service->TryGetDataVersion(0, version));
    EXPECT_EQ(version, 0U);
    service->SetDataVersion(0, 7);
    EXPECT_TRUE(service->TryGetDataVersion(0, version));
    EXPECT_EQ(version, 7U);
    EXPECT_EQ(Global<Settings>().GetString("GooglePlayGamesDataVersion_0"), "7") << "stored as decimal text";

    // Two words, a negative number, and 4294967296, which is one more than 32 unsigned bits can
    // hold. The variable still holds 7 before the first of them.
    for (const std::string text : {"None", "seven", "-1", "4294967296"}) {
        Global<Settings>().SetString("GooglePlayGamesDataVersion_1", text);
        EXPECT_FALSE(service->TryGetDataVersion(1, version)) << text;
        EXPECT_EQ(version, 0U) << text;
    }

    service->SetSyncStatus(0, true);
    EXPECT_TRUE(service->GetSyncStatus(0));
    Global<Settings>().SetInt("GooglePlayGamesSyncStatus_0", 2);
    EXPECT_FALSE(service->GetSyncStatus(0)) << "only 1 counts as synced";

    // The 2 written above reads as not synced, so the flag is set again; otherwise the check under
    // u7 would pass even if both accounts shared one entry.
    service->SetSyncStatus(0, true);
    Associate("u7");
    EXPECT_FALSE(service->TryGetDataVersion(0, version)) << "another account's entries are not seen";
    EXPECT_FALSE(service->GetSyncStatus(0));
    // With no account the keys lose their suffix again and the 7 stored earlier is found, so a
    // switch of account hides entries without erasing them.
    Associate("");
    EXPECT_TRUE(service->TryGetDataVersion(0, version));
    service->ClearDataVersion(0);
    service->ClearSyncStatus(0);
    EXPECT_FALSE(service->TryGetDataVersion(0, version));
    EXPECT_FALSE(Global<Settings>().HasKey("GooglePlayGamesSyncStatus_0"));
}

TEST_F(CloudSaveBookkeepingTest, TheAssociatedAccountIsSetOnlyByAName) {
    const Handle<Service> service = ServiceWith("");
    EXPECT_FALSE(service->HasAssociatedGooglePlayGamesUserId());
    Associate("");
    EXPECT_FALSE(service->HasAssociatedGooglePlayGamesUserId()) << "an empty id is no account";
    service->SetAssociatedGameCenterPlayerId("u7");
    EXPECT_TRUE(service->HasAssociatedGooglePlayGamesUserId());
    EXPECT_EQ(service->GetAssociatedGooglePlayGamesUserId(), "u7");
    service->ClearGooglePlayGamesUserId();
    EXPECT_EQ(service->GetAssociatedGooglePlayGamesUserId(), "");
}

TEST_F(CloudSaveBookkeepingTest, TheVersionFollowsTheSaveInFourLittleEndianBytes) {
    // 258 is 1 * 256 + 2, so the low byte 02 comes first and 01 second; a reversed order would
    // show.
    const Bytes blob = Service::AppendDataVersion(Bytes{0xAA, 0xBB, 0xCC}, 258);
    EXPECT_EQ(blob, (Bytes{0xAA, 0xBB, 0xCC, 0x02, 0x01, 0x00, 0x00}));
    EXPECT_EQ(Service::GetDataVersion(blob), 258U);
    EXPECT_EQ(Service::StripDataVersion(blob), (Bytes{0xAA, 0xBB, 0xCC}));

    // An empty save leaves just the four version bytes, and a value with the top bit set must come
    // back unsigned.
    const Bytes versionOnly = Service::AppendDataVersion(Bytes{}, 0xFFFFFFFEU);
    EXPECT_EQ(versionOnly, (Bytes{0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Service::GetDataVersion(versionOnly), 0xFFFFFFFEU);
    EXPECT_TRUE(Service::StripDataVersion(versionOnly).empty());
    EXPECT_THROW(Service::GetDataVersion(Bytes{1, 2, 3}), OutOfRangeError);
}

TEST_F(CloudSaveBookkeepingTest, SavedGamesAreNamedByTheSlotAfterTheIdentifier) {
    const Handle<Service> plain = ServiceWith("");
    EXPECT_EQ(plain->SlotNumberToSavedGameName(2), "2");
    EXPECT_EQ(plain->SavedGameNameToSlotNumber("2"), 2);
    EXPECT_EQ(plain->SavedGameNameToSlotNumber("two"), Service::InvalidSlotNumber);

    const Handle<Service> named = ServiceWith("main");
    EXPECT_EQ(named->SlotNumberToSavedGameName(3), "main_3");
    EXPECT_EQ(named->GenerateSaveDataPrefix(), "main_");
    // In turn: a prefix without a number, a number without the prefix, a suffix that is no number,
    // and another identifier's prefix.
    for (const std::string name : {"main_", "3", "main_ab", "other_3"}) {
        EXPECT_EQ(named->SavedGameNameToSlotNumber(name), Service::InvalidSlotNumber) << name;
        EXPECT_FALSE(named->IsCompatibleSavedGameName(name)) << name;
    }
    EXPECT_EQ(named->SavedGameNameToSlotNumber("main_3"), 3);
    EXPECT_TRUE(named->IsCompatibleSavedGameName("main_3"));
}

TEST_F(CloudSaveBookkeepingTest, ASaveGoesThroughItsBlobWholeAndAnUnreadableOneGivesNothing) {
    const Handle<Service> service = ServiceWith("");
    const Ref<PlayerSaveData> save = New<PlayerSaveData>();
    save->Profile()->SetNickname("Hazel");
    const Ref<PlayerSaveDataVersion> pair = New<PlayerSaveDataVersion>();
    pair->SetPlayerSaveData(save);
    pair->SetDataVersion(12);

    const std::optional<Bytes> blob = Await(service->SerializeAsync(pair));
    ASSERT_TRUE(blob);
    // More than the four version bytes means that the save itself was written too.
    ASSERT_GT(blob->size(), 4U);
    EXPECT_EQ(Service::GetDataVersion(*blob), 12U);
    const Ref<PlayerSaveDataVersion> back = Await(service->DeserializeAsync(*blob));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->DataVersion(), 12U);
    EXPECT_EQ(back->PlayerSaveData()->Profile()->Nickname(), "Hazel");

    EXPECT_FALSE(Await(service->DeserializeAsync(Bytes{1, 2})));
    EXPECT_TRUE(TookError("shorter than its data version"));
    // Exactly four bytes make a readable version, 1, but leave no body to deserialize.
    EXPECT_FALSE(Await(service->DeserializeAsync(Bytes{0x01, 0x00, 0x00, 0x00})));
    // The version, 5, is well formed, but MessagePack assigns no meaning to the byte 0xC1, so the
    // body fails.
    EXPECT_FALSE(Await(service->DeserializeAsync(Bytes{0xC1, 0xC1, 0x05, 0x00, 0x00, 0x00})));
    TakeErrors(); // the serializer's own words on the two bodies it could not read
}

} // namespace

} // namespace Quill::Testing
