#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

namespace Quill::Testing {

namespace {

/// The game itself, from its title, for a player with a save in the first slot.
class ProgramMigrationTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }

    int Play(const std::string& name) {
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(),
                              "--size", "540x960", "--seed", "1", "--play",
                              SourcePath("tests/plays/program/" + name + ".play"), "--headless"},
                             UserFolder() + "/output");
        const int exitCode = process.Wait();
        EXPECT_EQ(exitCode, 0) << process.Output();
        return exitCode;
    }
};

TEST_F(ProgramMigrationTest, TheScreenOpensFromTheSaveSlotsAndClosingItLeavesTheSlotsAsTheyWere) {
    ASSERT_EQ(Play("migration-from-the-save-slots"), 0);
    PlayerDataController& slots = *PlayerDataController::GetInstance();
    EXPECT_TRUE(Await(slots.GetPlayerSaveDataFromDiskAsync(0))) << "the slot in play is kept";
    EXPECT_FALSE(Await(slots.GetPlayerSaveDataFromDiskAsync(1))) << "and no other is filled";
}

} // namespace

} // namespace Quill::Testing
