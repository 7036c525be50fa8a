#include "Engine/Core/Global.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Core/SystemInfo.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Platform/LocalBackendAccountService.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

#include <cerrno>
#include <climits>
#include <functional>
#include <map>
#include <string_view>

namespace Quill::Testing {

namespace {

/// The game itself, from its title, for a player with a save in the first slot and a backend account of the
/// previous version that the device id, the social login and the platform's sign-in all reach.
class ProgramMigrationLoginTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
        _inPlay = Save()->PlayerId();
        Platform::LocalBackendAccountService backend(UserFolder() + "/backend");
        const OrderedMap<std::string, std::string> userData{{"PlayerInfo", R"({"_pName": "Games Hand"})"},
                                                            {"Resources", R"({"_prem": 400})"}};
        backend.AddAccount(BackendLoginKind::AndroidDeviceId, Global<SystemInfo>().deviceUniqueIdentifier, userData);
        // The platform stand-in's code for the account that an interactive sign-in picks when none is remembered.
        backend.AddAccount(BackendLoginKind::GooglePlayGames, "local-code-player", userData);
    }

    /// `refused`, where it names a file, is one whose every change fails as a full disk's would.
    int Play(const std::string& name, const std::string& refused = {}) {
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(),
                              "--size", "540x960", "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play",
                              SourcePath("tests/plays/program/" + name + ".play"), "--headless"},
                             UserFolder() + "/output",
                             refused.empty() ? ChildProcess::Watch::Nothing : ChildProcess::Watch::FileChanges);
        if (!refused.empty()) {
            EXPECT_GT(process.FailFileChanges(refused, 1, INT_MAX, ENOSPC), 0) << "the file was written to";
        }
        const int exitCode = process.Wait();
        EXPECT_EQ(exitCode, 0) << process.Output();
        return exitCode;
    }

    /// The save slots' data and meta files, by name, each as a fingerprint of its bytes. The backups that a load
    /// leaves beside the file it read are left out: they copy a file, and change no slot.
    std::map<std::string, std::size_t> SlotFiles() const {
        std::map<std::string, std::size_t> files;
        for (const std::string& path : Files::List(Paths::Join(UserFolder(), "Data"))) {
            const std::string extension = Paths::Extension(path);
            if (extension != ".lsl" && extension != ".lss") {
                const Bytes bytes = Files::ReadBytes(path);
                files[Paths::FileName(path)] = std::hash<std::string_view>()(
                    std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            }
        }
        return files;
    }

    void PutLegacySaveOnTheDevice() const {
        Files::WriteBytes(UserFolder() + "/PlayerData1/PlayerData1.dat",
                          Files::ReadBytes(SourcePath("tests/data/legacy/full.dat")));
    }

    std::string _inPlay;
};

TEST_F(ProgramMigrationLoginTest, ThePlatformSignInReachesTheBackendAccountAndCarriesItIntoANewSlot) {
    ASSERT_EQ(Play("migration-from-the-games-account"), 0);
    PlayerDataController& slots = *PlayerDataController::GetInstance();
    const Ref<IPlayerSaveData> kept = Await(slots.GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->PlayerId(), _inPlay) << "the slot in play before is as it was";
    const Ref<IPlayerSaveData> onDisk = Await(slots.GetPlayerSaveDataFromDiskAsync(1));
    ASSERT_TRUE(onDisk) << "the converted player has a slot of its own";
    EXPECT_EQ(onDisk->Profile()->Nickname(), "Games Hand");
}

TEST_F(ProgramMigrationLoginTest, TheSettingsOpenTheMigrationScreenAndItCarriesThePlayerOfTheDevice) {
    PutLegacySaveOnTheDevice();
    ASSERT_EQ(Play("migration-from-the-settings"), 0);
    PlayerDataController& slots = *PlayerDataController::GetInstance();
    EXPECT_EQ(Await(slots.GetPlayerSaveDataFromDiskAsync(0))->PlayerId(), _inPlay);
    const Ref<IPlayerSaveData> onDisk = Await(slots.GetPlayerSaveDataFromDiskAsync(1));
    ASSERT_TRUE(onDisk);
    EXPECT_GE(onDisk->Inventory()->CountResource(Config()->Content()->UniversalGem()), 1218);
}

TEST_F(ProgramMigrationLoginTest, EveryFailedOrCancelledLoginEndsWithItsPopupAndTouchesNoSlot) {
    const std::map<std::string, std::size_t> before = SlotFiles();
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(Play("migration-failed-logins"), 0);
    EXPECT_EQ(SlotFiles(), before) << "no slot file was written, added or removed";
    EXPECT_FALSE(ContainsText(Files::ReadText(UserFolder() + "/settings.json"), "fresh_installed"))
        << "the title's login reached the account, so the device is not taken for a fresh install";
}

TEST_F(ProgramMigrationLoginTest, AFreshInstallWhoseLoginFailsIsAdvisedOnceAndNotAfterARestart) {
    ASSERT_EQ(Play("migration-advisory"), 0);
    EXPECT_TRUE(ContainsText(Files::ReadText(UserFolder() + "/settings.json"), "fresh_installed"));
    // Shown again, the advice would cover the title's buttons and the play's taps.
    ASSERT_EQ(Play("migration-advisory-after-a-restart"), 0);
}

TEST_F(ProgramMigrationLoginTest, WithEverySlotTakenConvertingSaysSoAndTouchesNoSlot) {
    PlayerDataController& slots = *PlayerDataController::GetInstance();
    for (int slot = 1; slot < slots.AvailableSlots(); ++slot) {
        const Ref<IPlayerSaveData> other = New<IPlayerSaveData>();
        other->SetPlayerId("slot " + std::to_string(slot));
        ASSERT_TRUE(Await(slots.SaveToDiskAsync(slot, other, nullptr)));
    }
    PutLegacySaveOnTheDevice();
    const std::map<std::string, std::size_t> before = SlotFiles();
    ASSERT_EQ(Play("migration-into-full-slots"), 0);
    EXPECT_EQ(SlotFiles(), before);
}

TEST_F(ProgramMigrationLoginTest, ANewSlotThatCannotBeWrittenSaysSoAndTouchesNoSlot) {
    // The new slot's file cannot be written, as on a full or broken disk: every change of the file that it is written
    // in first fails.
    PutLegacySaveOnTheDevice();
    const std::map<std::string, std::size_t> before = SlotFiles();
    ASSERT_EQ(Play("migration-save-refused", Paths::Join(UserFolder(), "Data/save_1.dat.tmp")), 0);
    EXPECT_EQ(SlotFiles(), before);
    PlayerDataController& slots = *PlayerDataController::GetInstance();
    EXPECT_EQ(Await(slots.GetPlayerSaveDataFromDiskAsync(0))->PlayerId(), _inPlay);
    EXPECT_FALSE(slots.HasDataFileOnDisk(2)) << "the failed save did not go to another slot";
}

} // namespace

} // namespace Quill::Testing
