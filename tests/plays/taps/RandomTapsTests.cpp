#include "Engine/IO/Files.h"
#include "Support/ChildProcess.h"
#include "Support/EngineTest.h"
#include "Support/SourceTree.h"

#include <gmock/gmock.h>

#include <chrono>
#include <memory>

namespace Quill::Testing {

namespace {

using testing::HasSubstr;
using testing::Not;

/// The whole game from its title, in the hands of a restless player who taps and drags anywhere, mostly on what would
/// answer, and presses the window's keys now and then. Each seed is a different player; they play side by side, each
/// on a fresh save of its own.
class RandomTapsTest : public EngineTest {
protected:
    struct Player {
        int seed = 0;
        std::unique_ptr<ChildProcess> game;
    };

    Player Start(int seed) {
        const std::string folder = UserFolder() + "/seed" + std::to_string(seed);
        // Twenty thousand taps, with the keys of a window between each thousand of them. The check after them fails the
        // play if the game quit or stopped playing before they were all done.
        std::string play;
        for (int round = 0; round < 20; ++round) {
            play += "random-taps 1000\nkey Escape\nkey Enter\nkey Space\n";
        }
        Files::WriteText(folder + "/taps.play", play + "wait-for GameSystem 0\n");
        // With the cloud's stand-in there to reach, so that its syncs, sign-ins and screens are in the taps' way too:
        // a cloud of its own, as the save is, not the machine's, which the other players and any other run would share.
        return {seed,
                std::make_unique<ChildProcess>(
                    std::vector<std::string>{ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir",
                                             folder, "--cloud-dir", folder + "-cloud", "--size", "540x960", "--seed",
                                             std::to_string(seed), "--play", folder + "/taps.play", "--headless"},
                    folder + "/output")};
    }
};

// A crash, a sanitizer's report or leak, an error in the log and a screen that has stopped answering all end the game
// with a failure and say why.
TEST_F(RandomTapsTest, TwentyThousandTapsAndKeysFromTheTitleBreakNothing) {
    std::vector<Player> players;
    // Seventeen met a lesson whose chest had gone from its list, and which held the list for good.
    for (const int seed : {1, 5, 11, 17, 19, 23}) {
        players.push_back(Start(seed));
    }
    // Under the sanitizers, a seed that spends its taps in levels takes minutes.
    constexpr std::chrono::minutes Patience(13);
    for (Player& player : players) {
        EXPECT_EQ(player.game->Wait(Patience), 0) << "seed " << player.seed << ":\n" << player.game->Output();
        EXPECT_THAT(player.game->Output(), Not(HasSubstr("Sanitizer"))) << "seed " << player.seed;
    }
}

} // namespace

} // namespace Quill::Testing
