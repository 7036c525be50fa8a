/*
 * Gives cloud tests a booted game with a signed-in account, and ways to forge, read back and break
 * the copies that the local games service keeps. Copies are written to and read from that service
 * directly, under the manager's current user, while the cloud service turns them into bytes and
 * back. BootCloud therefore has to succeed before the copy helpers are used.
 */
#include "FW2/Google/CloudTest.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/IO/Settings.h"
#include "Engine/Net/IGamesServices.h"
#include "Engine/Net/IWebClient.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/PlayerSaveDataVersion.h"
#include "FW2/Google/GooglePlayGamesManager.h"
#include "Platform/LocalWebClient.h"

namespace Quill::Testing {

namespace {

// The sequence lists storage, then player data, then the cloud, so the cloud service comes after
// the data it syncs.
constexpr const char* CloudBoot = R"json({
  "/Controller": {
    "GameServiceLoader": {"initializationSequence": [
      {"groupId": "Storage", "gameServices": ["/GameSystem/SaveData", "/GameSystem/GameData"]},
      {"groupId": "Player", "gameServices": ["/GameSystem/PlayerData"]},
      {"groupId": "Cloud", "gameServices": ["/GameSystem/Cloud"]}]}
  },
  "/GameSystem": {}
})json";

Handle<GooglePlayGamesManager> Manager() {
    return GooglePlayGamesManager::FindRegisteredInstance();
}

} // namespace

Platform::LocalGamesServices& CloudTest::Games() {
    return *FindPort<IGamesServices>().Cast<Platform::LocalGamesServices>();
}

void CloudTest::BootCloud(const std::string& account) {
    // The account is set before the boot so that the sign-in during start-up finds it.
    Global<Settings>().SetString(Platform::LocalGamesServices::AccountSettingKey, account);
    BootGame(CloudBoot);
    // Cloud() is tested first because the service may not exist in the early steps. A failed
    // assertion leaves only this function, though from SetUp it also keeps the test body from
    // running.
    ASSERT_TRUE(StepUntil([] { return Cloud() && Cloud()->IsFeatureAvailable() && Manager()->IsAuthenticated(); }))
        << "The cloud did not start.";
}

std::string CloudTest::CloudCopy(int slot) {
    Bytes bytes;
    // An empty copy counts as none, which is how slots look after ClearCloud.
    if (!Games().TryReadCopy(Manager()->UserId(), Cloud()->SlotNumberToSavedGameName(slot), bytes) || bytes.empty()) {
        return "none";
    }
    const Ref<PlayerSaveDataVersion> version = Await(Cloud()->DeserializeAsync(bytes));
    if (!version) {
        TakeErrors();
        return "unreadable";
    }
    return Format("{0} v{1}", version->PlayerSaveData()->Profile()->Nickname(), version->DataVersion());
}

Bytes CloudTest::CloudBlob(const std::string& nickname, std::uint32_t version,
                           const std::optional<std::string>& playerId) {
    // Without a player id the copy takes the id and creation time of the game in play, so it
    // passes for the same game from another device. The counter moves the change time on by one
    // hour per blob: 1 hour after the game's for the first, 2 for the second.
    const Ref<PlayerSaveData> save = New<PlayerSaveData>();
    const Ref<PlayerSaveData> game = Save().As<PlayerSaveData>();
    save->Profile()->SetNickname(nickname);
    save->SetPlayerId(playerId.value_or(game->PlayerId()));
    if (!playerId) {
        save->SetCreatedUTC(game->CreatedUTC());
    }
    // Another device's copy: changed at another moment than anything on this one, or than any copy made before.
    save->SetModifiedUTC(game->ModifiedUTC() + TimeSpan::FromHours(++_blobs));
    const Ref<PlayerSaveDataVersion> pair = New<PlayerSaveDataVersion>();
    pair->SetPlayerSaveData(save);
    pair->SetDataVersion(version);
    return *Await(Cloud()->SerializeAsync(pair));
}

void CloudTest::PutCloudCopy(int slot, const std::string& nickname, std::uint32_t version,
                             const std::optional<std::string>& playerId) {
    PutCloudBytes(slot, CloudBlob(nickname, version, playerId));
}

// Takes raw bytes so that a test can also store data that doesn't deserialize, which CloudCopy
// reports as "unreadable".
void CloudTest::PutCloudBytes(int slot, const Bytes& bytes) {
    Games().WriteCopy(Manager()->UserId(), Cloud()->SlotNumberToSavedGameName(slot), bytes);
}

void CloudTest::ClearCloud() {
    for (int slot = 0; slot < 3; ++slot) {
        Games().WriteCopy(Manager()->UserId(), Cloud()->SlotNumberToSavedGameName(slot), Bytes{});
    }
}

void CloudTest::FailNextLoad() {
    Games().FailNext(Platform::LocalSavedGameStep::Read);
}

void CloudTest::FailNextCommit() {
    Games().FailNext(Platform::LocalSavedGameStep::Commit);
}

void CloudTest::SignIn(const std::string& account) {
    if (account.empty()) {
        Games().SignOut();
        Manager()->OnAuthenticate(SignInStatus::Canceled);
        return;
    }
    // The service switches before the manager is told, so that whatever the manager does on
    // success meets the new account.
    Games().SwitchAccount(account);
    Manager()->OnAuthenticate(SignInStatus::Success);
}

void CloudTest::SetOnline(bool isOnline) {
    FindPort<IWebClient>().Cast<Platform::LocalWebClient>()->SetOnline(isOnline);
}

int CloudTest::Uploads() {
    // A running count: where uploads may have happened already, take a reading first and compare.
    return Games().RequestCount("CommitUpdate");
}

int CloudTest::Loads() {
    return Games().RequestCount("ReadBinaryData");
}

} // namespace Quill::Testing
