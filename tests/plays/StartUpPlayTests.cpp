/*
 * Runs the game as a headless child process on a written script of waits, taps and looks at the
 * screen, then judges it by its exit code and by the text it printed. Play is the one way in: it
 * writes the script, starts the game, waits for its end and returns both results. The tests differ
 * in their scripts and in the paths they search for, or expect to be absent, in that text.
 */
#include "Engine/IO/Files.h"
#include "Support/ChildProcess.h"
#include "Support/EngineTest.h"
#include "Support/SourceTree.h"

#include <gmock/gmock.h>

namespace Quill::Testing {

namespace {

using testing::HasSubstr;

/// Plays the game's own start: the logos, the title and the save slots, on the content that ships.
class StartUpPlayTest : public EngineTest {
protected:
    struct Outcome {
        int exitCode = 0;
        std::string output;
    };

    Outcome Play(const std::string& script) {
        // The script must be on disk before the process starts, since the game is given its path.
        // The player's data goes to a folder beside it, under the test's own user folder.
        Files::WriteText(UserFolder() + "/start.play", script);
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir",
                              UserFolder() + "/player", "--size", "540x960", "--seed", "1", "--play",
                              UserFolder() + "/start.play", "--headless"},
                             UserFolder() + "/output");
        // Waiting first means that the output is read once the game has ended and holds the whole
        // run.
        const int exitCode = process.Wait();
        return {exitCode, process.Output()};
    }
};

TEST_F(StartUpPlayTest, TheBootShowsTheLoadingBarUntilTheSplashHasLoaded) {
    // The raw string is closed and reopened around UserFolder() to splice the screenshot's path
    // into the script. The tree is asked for twice, during loading and after the splash, so the
    // output holds both moments in order.
    const Outcome outcome = Play(R"(
        wait-for Loading/Percent 3
        wait 0.1
        screenshot ")" + UserFolder() +
                                 R"(/loading.png"
        tree
        wait-for Studio/Name 3
        wait 0.3
        tree
    )");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_TRUE(Files::Exists(UserFolder() + "/loading.png"));
    // The bar is carried over the scene change under the game system, and goes once it has been seen full.
    const std::size_t splash = outcome.output.find("Canvas/Studio/Name");
    // This must be fatal: npos is the largest value, so without a splash the order check below
    // could pass for any bar found.
    ASSERT_NE(splash, std::string::npos) << outcome.output;
    const std::size_t bar = outcome.output.find("GameSystem/Loading/Message \"Loading\"");
    // A bar that was never printed fails here as well, as npos is not less than the splash's
    // position.
    EXPECT_LT(bar, splash) << outcome.output;
    // Searching from the splash onwards leaves out the bar's earlier lines, which are expected.
    EXPECT_EQ(outcome.output.find("GameSystem/Loading", splash), std::string::npos) << outcome.output;
}

TEST_F(StartUpPlayTest, TheLogosLeadToTheTitleAndItsSaveSlots) {
    // Slot objects count from zero and their titles from one, so Slot2 reads "Slot 3". The tree
    // comes after Back, to show the title without the slots' panel.
    const Outcome outcome = Play(R"(
        wait-for Studio/Name 3
        expect-text Studio/Name "Quill Works"
        wait-for Title/Play 8
        wait 0.5
        tap Title/Saves
        wait-for Slot2/Empty/Label 5
        wait 0.5
        expect-text Slot0/Title "Slot 1"
        expect-text Slot2/Title "Slot 3"
        tap Slots/Panel/Back
        wait 1
        tree
    )");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("Title/Play/Label \"Play\""));
    EXPECT_THAT(outcome.output, testing::Not(HasSubstr("Slots/Panel")));
}

TEST_F(StartUpPlayTest, AfterTheFirstSessionTheHubsCarpetTakesTheLookThePlayerKeeps) {
    // The first session ends in the level list, over the hub.
    const Outcome outcome = Play("play " + SourcePath("tests/plays/first_level.play") + R"(
        tap List/Frame/Panel/Back
        wait-for c01_venue(Clone)/Name 10
        expect-text c01_venue(Clone)/Name "The Tipsy Cauldron"
        wait 1
        tap Buttons/Decorate
        wait-for Picker/Carpet 3
        tap Picker/Carpet
        wait-for Confirm/Panel/Keep 3
        wait 0.5
        tap Confirm/Panel/Keep
        wait 0.5
        tap Picker/Done
        wait-for Buttons/Play 3
        tree
    )");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("c01_venue(Clone)/Carpet/carpet_rose(Clone)"));
    EXPECT_THAT(outcome.output, testing::Not(HasSubstr("Confirm/Panel/Keep")));
}

TEST_F(StartUpPlayTest, ANewPlayersPlayLeadsThroughTheOpeningStoryToTheFirstLevelOverTheHub) {
    const Outcome outcome = Play("play " + SourcePath("tests/plays/first_story.play") + R"(
        wait-for HUD/Sign/Board 10
        wait 0.5
        tree
    )");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("\"Level 1-1\""));
    // The line breaks on both sides match a line that is "Hub" alone, so a longer path such as
    // "Hub/View" does not satisfy it.
    EXPECT_THAT(outcome.output, HasSubstr("\nHub\n")) << "the level plays over the hub";
    EXPECT_THAT(outcome.output, testing::Not(HasSubstr("Hub/View/Buttons"))) << "which hides while it plays";
    EXPECT_THAT(outcome.output, testing::Not(HasSubstr("DailyLoginPopup"))) << "the day's reward waits for the hub";
}

} // namespace

} // namespace Quill::Testing
