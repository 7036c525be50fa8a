#include "Engine/Core/Json.h"
#include "Engine/IO/Files.h"
#include "Engine/Text/Localization.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

#include <algorithm>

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

    /// Starts the next run in that language, as the language window leaves it.
    void SpeakAtTheNextStart(const std::string& locale) const {
        const std::string path = UserFolder() + "/settings.json";
        Json settings = Files::Exists(path) ? Json::Parse(Files::ReadText(path)) : Json::MakeObject();
        settings.Set(Localization::LocaleSettingKey, Json(locale));
        Files::WriteText(path, settings.Dump(true));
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

TEST_F(ProgramStoryTest, TheShopsSignIsWrittenInThePlayersLanguage) {
    SpeakAtTheNextStart("fr");
    std::vector<std::string> commandLine = CommandLine();
    commandLine[std::ranges::find(commandLine, "--play") - commandLine.begin() + 1] =
        SourcePath("tests/plays/program/story-sign-in-french.play");
    ChildProcess process(commandLine, UserFolder() + "/output");
    EXPECT_EQ(process.Wait(), 0) << process.Output();
}

TEST_F(ProgramStoryTest, AStoryKilledMidwayLeavesASaveThatLoadsAndTheNextStorySavesAgain) {
    // The moments are the game's own changes to its user folder, spread over a whole run; the game is held before the
    // change and killed there, however slow the machine. They are counted on a run like the killed ones, which start
    // from a save: a new player's first run makes the keys as well.
    PlayToTheEnd();
    int changes = 0;
    {
        ChildProcess counted(CommandLine(), UserFolder() + "/counted", ChildProcess::Watch::FileChanges);
        changes = counted.CountFileChanges(UserFolder());
        ASSERT_EQ(counted.Wait(), 0) << counted.Output();
    }
    constexpr int Moments = 5;
    ASSERT_GT(changes, Moments);

    for (int moment = 1; moment <= Moments; ++moment) {
        const int change = changes * moment / (Moments + 1);
        SCOPED_TRACE("before change " + std::to_string(change) + " of " + std::to_string(changes));
        {
            ChildProcess game(CommandLine(), UserFolder() + "/killed", ChildProcess::Watch::FileChanges);
            ASSERT_TRUE(game.HoldBeforeFileChange(UserFolder(), change));
            ASSERT_TRUE(game.Kill());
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
