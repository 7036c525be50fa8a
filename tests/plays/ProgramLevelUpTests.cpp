/*
 * Runs the program headless in a child process on a scripted play, then checks its exit code, its
 * output and the save it left. The two processes share only the user folder, so the child must
 * finish before the save is read back here.
 */
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Save/Characters/CharacterAcquisition.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

#include <gmock/gmock.h>

namespace Quill::Testing {

namespace {

/// The game itself, from its title, for a new player who wins the first level.
class ProgramLevelUpTest : public GameTest {
protected:
    // The test process boots its own game because the final checks need its player data controller
    // and worker catalog.
    void SetUp() override { BootGame(); }
};

TEST_F(ProgramLevelUpTest, AWorkerWhoJoinsAfterAWinIsShownBeforeTheResultsClose) {
    ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(), "--size",
                          "540x960", "--seed", "1", "--play",
                          SourcePath("tests/plays/program/level-up-after-a-win.play"), "--headless"},
                         UserFolder() + "/output");
    ASSERT_EQ(process.Wait(), 0) << process.Output() << "\nthe results waited for the sequence's Continue";
    // Leaving off the first letter matches both "Error" and "error".
    EXPECT_THAT(process.Output(), testing::Not(testing::HasSubstr("rror")));
    // The child made its progress in its own memory, so only slot 0 on disk can show it here.
    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(onDisk);
    EXPECT_TRUE(WorkerDataUtility::IsWorkerAcquired(onDisk->Inventory(), Config()->Content()->Workers()->GetWorker("tansy")))
        << "the worker shown is the player's";
}

} // namespace

} // namespace Quill::Testing
