/*
 * Runs the game as a child process on a user folder that this process has prepared, then checks
 * the save which that run leaves on disk. The two processes share nothing but the folder, so the
 * order counts: SetUp boots the game here and writes a save, the child plays its script to the
 * end, and after that the slot is read back. Config() in this process supplies the definitions by
 * which the child's save is looked up.
 */
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/CharacterAcquisition.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

#include <gmock/gmock.h>

namespace Quill::Testing {

namespace {

/// The game itself from its title, for a new player, whose first visit to the hub brings the workers who come with
/// the shop.
class ProgramSummonWorkersTest : public GameTest {
protected:
    // Saving comes last because the child sees only what has reached the disk; whatever is changed
    // in this process after it would not take part in the play.
    void SetUp() override {
        BootGame();
        PassFirstSession();
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }
};

TEST_F(ProgramSummonWorkersTest, TheWorkersChosenFromTheLevelListAreSavedPaidForAndPlayTheLevel) {
    const Ref<ManaDefinition> mana = Config()->Content()->UniversalMana();
    // Counted before the child starts, as the baseline for the sum at the end. The save in this
    // process does not follow what the child does.
    const int before = Save()->Inventory()->CountResource(mana);
    ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(), "--size",
                          "540x960", "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play",
                          SourcePath("tests/plays/program/summon-workers.play"), "--headless"},
                         UserFolder() + "/output");
    ASSERT_EQ(process.Wait(), 0) << process.Output();
    const std::string output = process.Output();
    EXPECT_THAT(output, testing::HasSubstr("Gameplay/Workers/wisp(Clone)"));
    EXPECT_THAT(output, testing::HasSubstr("Gameplay/Workers/ember(Clone)"));
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("Gameplay/Workers/bram(Clone)"))) << "Bram was let go";
    EXPECT_THAT(output, testing::HasSubstr("ember(Clone)/Abilities/busy_bellows(Clone)/Working"))
        << "a tap on Ember's spirit set her bellows going";

    // Read from disk and not through Save(), which still holds the state from before the run.
    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(onDisk);
    const Ref<IChapterSaveData> chapter =
        onDisk->Progress()->GetSeason(std::string(SampleSeasonKey))->GetChapter("c01");
    ASSERT_TRUE(chapter);
    // ElementsAre fixes both the order and the length, so the chapter keeps exactly three places,
    // with the unfilled one last.
    EXPECT_THAT(chapter->Loadout()->EquippedWorkers(), testing::ElementsAre("wisp", "ember", ""))
        << "in the order the places show them";
    // The day's login reward gives three mana first; Wisp and Ember cost one each.
    EXPECT_EQ(onDisk->Inventory()->CountResource(mana), before + 3 - 2);
}

TEST_F(ProgramSummonWorkersTest, AWorkersCardInTheRosterOpensHerWindowAndSheIsNewNoMore) {
    ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(), "--size",
                          "540x960", "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play",
                          SourcePath("tests/plays/program/roster-workers.play"), "--headless"},
                         UserFolder() + "/output");
    ASSERT_EQ(process.Wait(), 0) << process.Output();
    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(onDisk);
    EXPECT_FALSE(onDisk->Inventory()->GetWorker("ember")->IsNew()) << "her window was opened";
    // Bram is the counterpart: his flag must stay set, which shows that opening one worker's
    // window does not clear the mark for the whole roster.
    EXPECT_TRUE(onDisk->Inventory()->GetWorker("bram")->IsNew());
    // The definition comes from this process's configuration and the inventory from the child's
    // save.
    EXPECT_FALSE(WorkerDataUtility::IsWorkerAcquired(onDisk->Inventory(),
                                                     Config()->Content()->Workers()->GetDefinition("tansy")))
        << "a look at a locked worker changes nothing";
}

} // namespace

} // namespace Quill::Testing
