/*
 * Starts a new game in each of the three save slots through the built program and checks on disk
 * that it has its first venue and level. SetUp saves a player past the first session; a first run
 * then quits on the map, and a later one plays the script of the test's parameter. One test goes
 * on in the same run, the other in a fresh one, so the order and the split of the Play calls are
 * what is tested.
 */
#include "Engine/IO/Files.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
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

/// A way to start a new game from the title's save slots, and the slot that it fills.
struct NewGame {
    const char* play;
    // Counts from 0, so the second slot is 1.
    int slot;
};

// GoogleTest finds this by the argument's namespace and shows the play's name in failures instead
// of raw bytes.
void PrintTo(const NewGame& game, std::ostream* out) {
    *out << game.play;
}

/// The game itself, for a player who quit on the season's map and then starts a new game, which the game opens on
/// that map.
class ProgramNewGameTest : public GameTest, public testing::WithParamInterface<NewGame> {
protected:
    void SetUp() override {
        BootGame();
        PassFirstSession();
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }

    /// Plays the files one after the other in one run of the game.
    void Play(const std::vector<std::string>& names) {
        std::string script;
        for (const std::string& name : names) {
            // The line feed keeps a file's last command apart from the next file's first.
            script += Files::ReadText(SourcePath("tests/plays/program/" + name + ".play")) + "\n";
        }
        Files::WriteText(UserFolder() + "/joined.play", script);
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(),
                              "--size", "540x960", "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play",
                              UserFolder() + "/joined.play", "--headless"},
                             UserFolder() + "/output");
        // Returns nothing, so the tests ask HasFailure before they build on a run.
        EXPECT_EQ(process.Wait(), 0) << names.front() << "\n" << process.Output();
    }

    void ExpectTheFirstVenueOnDisk() {
        const Ref<IPlayerSaveData> onDisk =
            Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(GetParam().slot));
        ASSERT_TRUE(onDisk) << "the map saved the new game in its slot";
        Ref<ISeasonSaveData> season;
        Ref<IChapterSaveData> chapter;
        ASSERT_TRUE(onDisk->Progress()->TryGetSeason(SampleSeasonKey, season) && season->TryGetChapter("c01", chapter))
            << "the new game has the first venue";
        EXPECT_TRUE(chapter->HasLevel("l01")) << "and its first level, as a new player's first hub gives them";
    }
};

TEST_P(ProgramNewGameTest, OpensOnAMapWhoseFirstVenueIsOpenAndLeadsToItsHub) {
    Play({"quit-on-the-map"});
    ASSERT_FALSE(HasFailure());
    Play({GetParam().play, "a-new-game-on-the-map-goes-on"});
    ExpectTheFirstVenueOnDisk();
}

TEST_P(ProgramNewGameTest, StillOpensOnThatMapAfterARestart) {
    Play({"quit-on-the-map"});
    Play({GetParam().play});
    ASSERT_FALSE(HasFailure());
    // A new process, so the map has to come from what the run before saved.
    Play({"back-from-the-title", "a-new-game-on-the-map-goes-on"});
    ExpectTheFirstVenueOnDisk();
}

// The slot names the test; slots must differ, since test names have to be unique.
INSTANTIATE_TEST_SUITE_P(Slots, ProgramNewGameTest,
                         testing::Values(NewGame{"new-game-in-the-second-slot", 1},
                                         NewGame{"new-game-in-the-third-slot", 2},
                                         NewGame{"new-game-by-deleting-the-first-slot", 0}),
                         [](const testing::TestParamInfo<NewGame>& info) { return std::to_string(info.param.slot); });

} // namespace

} // namespace Quill::Testing
