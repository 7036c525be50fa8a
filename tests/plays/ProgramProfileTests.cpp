/*
 * Plays the profile screen's play in a child process and checks the save it leaves. SetUp gives
 * the player two avatars, a badge and a title, equips one avatar and writes the save, and the
 * child starts from that file. The test then loads the save from disk, since the objects in its
 * own memory still hold what SetUp made.
 */
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

namespace Quill::Testing {

namespace {

/// The game itself, from its title, for a player on the starting avatar with 150 experience who also owns the night
/// owl, the copper ladle and the pot stirrer.
class ProgramProfileTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        PassFirstSession();
        const Ref<GameContentConfig> content = Config()->Content();
        const Ref<IPlayerSaveData> save = Save();
        Ref<IPlayerAvatarData> avatar;
        Ref<IPlayerBadgeData> badge;
        Ref<IPlayerTitleData> title;
        for (const char* key : {"hoodedhero", "night_owl"}) {
            ASSERT_TRUE(save->Inventory()->TryAcquireAvatar(content->Avatars()->GetDefinition(key),
                                                            &IAcquisitionChannel::Default, avatar));
        }
        // Starting on hoodedhero means that night_owl, found equipped afterwards, can only be the
        // play's doing.
        ASSERT_TRUE(save->TryEquipAvatar(content->Avatars()->GetDefinition("hoodedhero"), avatar));
        ASSERT_TRUE(save->Inventory()->TryAcquireBadge(content->Badges()->GetDefinition("copper_ladle"),
                                                       &IAcquisitionChannel::Default, badge));
        ASSERT_TRUE(save->Inventory()->TryAcquireTitle(content->Titles()->GetDefinition("pot_stirrer"),
                                                       &IAcquisitionChannel::Default, title));
        // More than one level takes: the test expects level 2 with 50 left, so 100 of the 150 go
        // on the rise.
        save->Inventory()->SetResource(Config()->Progression()->PlayerXP(), 150);
        _nickname = save->Profile()->Nickname();
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }

    int Play(const std::string& size) {
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(),
                              "--size", size, "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play",
                              SourcePath("tests/plays/program/profile.play"), "--headless"},
                             UserFolder() + "/output");
        // Waits for the child to end, so that a save loaded after Play returns is its finished
        // work. The code is handed back because ASSERT_EQ needs a void function: the caller uses
        // it to stop the test there.
        const int exitCode = process.Wait();
        EXPECT_EQ(exitCode, 0) << process.Output();
        return exitCode;
    }

    // Noted before the play, to check that equipping things leaves the name alone.
    std::string _nickname;
};

TEST_F(ProgramProfileTest, ThePickersEquipWhatIsTappedAndClosingTheProfileSavesIt) {
    ASSERT_EQ(Play("540x960"), 0);
    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    // A save that fails to load ends the test here, before the lines below use it.
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->Profile()->EquippedAvatar(), "night_owl");
    EXPECT_EQ(onDisk->Profile()->EquippedTitle(), "pot_stirrer");
    EXPECT_EQ(onDisk->Profile()->EquippedBadge(), "copper_ladle") << "the locked badge was only looked at";
    EXPECT_FALSE(onDisk->Inventory()->GetAvatar("night_owl")->IsNew()) << "equipping clears the new mark";
    EXPECT_EQ(onDisk->Profile()->Nickname(), _nickname);
    EXPECT_EQ(onDisk->Level(), 2);
    EXPECT_EQ(onDisk->Inventory()->CountResource(Config()->Progression()->PlayerXP()), 50);
}

} // namespace

} // namespace Quill::Testing
