#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

#include <chrono>
#include <thread>

namespace Quill::Testing {

namespace {

/// The game itself on its story tester, for a player who has a save and no name yet.
class ProgramStoryTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }

    std::vector<std::string> CommandLine() const {
        return {ProgramPath(),
                "--content-dir",
                SourcePath("content"),
                "--user-dir",
                UserFolder(),
                "--size",
                "540x960",
                "--seed",
                "1",
                "--screen",
                "DialogueTester",
                "--play",
                SourcePath("tests/plays/program/story-tester.play"),
                "--headless"};
    }

    void PlayToTheEnd() {
        ChildProcess process(CommandLine(), UserFolder() + "/output");
        EXPECT_EQ(process.Wait(), 0) << process.Output();
    }

    Ref<IPlayerSaveData> OnDisk() {
        return Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    }
};

TEST_F(ProgramStoryTest, TheOpeningStoryNamesThePlayerAndTheNameIsSavedAtOnce) {
    PlayToTheEnd();
    const Ref<IPlayerSaveData> onDisk = OnDisk();
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->Profile()->Nickname(), "Keeper") << "A blank name gives the default one.";
}

TEST_F(ProgramStoryTest, AStoryKilledMidwayLeavesASaveThatLoadsAndTheNextStorySavesAgain) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    PlayToTheEnd();
    const Clock::duration length = Clock::now() - start;

    constexpr int Moments = 5;
    for (int moment = 1; moment <= Moments; ++moment) {
        SCOPED_TRACE(moment);
        {
            ChildProcess game(CommandLine(), UserFolder() + "/killed");
            std::this_thread::sleep_for(length * moment / (Moments + 1));
            game.Kill();
        }
        const Ref<IPlayerSaveData> killed = OnDisk();
        ASSERT_TRUE(killed) << "The save that the kill left loads.";
        killed->Profile()->SetNickname("Before");
        ASSERT_TRUE(Await(PlayerDataController::GetInstance()->SaveToDiskAsync(0, killed)));
        PlayToTheEnd();
        EXPECT_EQ(OnDisk()->Profile()->Nickname(), "Keeper") << "Saving works after the kill.";
    }
}

} // namespace

} // namespace Quill::Testing
