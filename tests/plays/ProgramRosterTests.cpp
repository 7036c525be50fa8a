/*
 * Plays the roster's play file in the game program and checks what the program saved: a level paid
 * for with exchanged coins, a skin bought and worn, and the sorting choice. The fixture sets exact
 * amounts and writes them to disk, `Play` runs the program on that folder, and the test then reads
 * the save back from disk. The expected totals follow from the amounts in `SetUp`, so the two have
 * to change together.
 */
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Data/AcquisitionChannel.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Player/PlayerPreferenceData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

namespace Quill::Testing {

namespace {

/// The game itself, from its title, for a player who owns Maple with the tokens for her next level and Tobin, and who
/// has fewer coins than that level costs and gems enough to make them up.
class ProgramRosterTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        PassFirstSession();
        const Ref<IGameConfig> config = Config();
        const Ref<PatronCatalog> patrons = config->Content()->Patrons();
        const Ref<IPatronSaveData> maple = Save()->Inventory()->AcquirePatron(
            config->Progression(), patrons->GetDefinition("maple"), &IAcquisitionChannel::Default);
        // The level uses up all five, which is why the test finds 0 afterwards.
        maple->SetCurrentTokens(5);
        Save()->Inventory()->AcquirePatron(config->Progression(), patrons->GetDefinition("tobin"),
                                           &IAcquisitionChannel::Default);
        // The level costs 50, so 30 leaves 20 to buy with one gem. With the 40 for the skin, the
        // 200 gems come down to 200 - 1 - 40 = 159.
        Save()->Inventory()->SetCoinsForSeason(config->Content()->Seasons()->GetSeason(SampleSeasonKey), 30);
        Save()->Inventory()->SetResource(config->Content()->UniversalGem(), 200);
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }

    // Hands back the exit code as well as expecting 0, so that the test can stop before it reads
    // the save of a failed run.
    int Play(const std::string& size) {
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(),
                              "--size", size, "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play",
                              SourcePath("tests/plays/program/roster.play"), "--headless"},
                             UserFolder() + "/output");
        const int exitCode = process.Wait();
        EXPECT_EQ(exitCode, 0) << process.Output();
        return exitCode;
    }
};

TEST_F(ProgramRosterTest, APatronLevelsUpWithExchangedCoinsAndWearsABoughtSkinAndTheSaveKeepsAll) {
    ASSERT_EQ(Play("540x960"), 0);
    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->Preferences()->PatronSortingPreference(), PatronSortMode::Rarity)
        << "the sort button's choice reached the disk on leaving";
    const Ref<IPatronSaveData> maple = onDisk->Inventory()->GetPatron("maple");
    ASSERT_TRUE(maple);
    EXPECT_EQ(maple->Level(), 2);
    EXPECT_EQ(maple->CurrentTokens(), 0);
    EXPECT_EQ(onDisk->Inventory()->GetCoinsForSeason(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey)), 0)
        << "the 20 coins bought and the 30 held paid the 50";
    EXPECT_EQ(onDisk->Inventory()->CountResource(Config()->Content()->UniversalGem()), 159)
        << "one gem for the coins and 40 for the look, each once";
    // Owning and wearing are separate facts in the save: a purchase that did not equip the skin
    // would pass here and fail at the next check.
    EXPECT_TRUE(maple->HasSkin("harvest"));
    Ref<PatronSkinData> worn;
    ASSERT_TRUE(maple->TryGetEquippedSkin(worn));
    EXPECT_EQ(worn->Key(), "harvest");
}

} // namespace

} // namespace Quill::Testing
