/*
 * Brings a save to the level in the test's own process, then runs the program as a child on a
 * virtual display and judges it by its exit code, its output and the save it leaves. The two games
 * meet only in the user folder, so the save, the settings and the play file must all be written
 * there before the child starts. The first level skips the road and starts from an emptied folder
 * instead.
 */
#include "FW2/Support/PersonsPaceWindow.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Core/Time/DateTime.h"
#include "Engine/IO/Files.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "Platform/StandIns.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"
#include "Support/VirtualDisplay.h"

#include <gmock/gmock.h>

#include <chrono>
#include <iostream>
#include <string_view>

namespace Quill::Testing {

using testing::HasSubstr;
using testing::Not;

void PrintTo(const WindowPlay& play, std::ostream* out) {
    *out << play.chapter << " " << play.level << " in " << play.locale << " at " << play.size;
}

// Any locale but "en" gets the French ending, and the size takes no part: c01, l04 and "fr" give
// "c01l04InFrenchSideways". GoogleTest needs unique names, so two plays of one level in a suite
// must differ in this ending.
std::string NameOfWindowPlay(const testing::TestParamInfo<WindowPlay>& info) {
    const bool isEnglish = std::string_view(info.param.locale) == "en";
    return std::string(info.param.chapter) + info.param.level + (isEnglish ? "InEnglishUpright" : "InFrenchSideways");
}

bool IsTheFirstLevel(const WindowPlay& play) {
    return std::string_view(play.chapter) == "c01" && std::string_view(play.level) == "l01";
}

void PersonsPaceWindowTest::SetUp() {
    SeasonRoad::SetUp();
    LevelPlayer::Pace pace;
    pace.seconds = 1.2f;
    SetPace(pace);
    // With one try the first loss ends the road: WinTheChapter goes on after a loss only while the
    // attempt is below the limit, and 1 < 1 is false.
    SetMostTries(1);
}

// Writes the copy under the same name in the test's own user folder and returns its path for
// `--play`. A dropped line leaves no blank line behind, and only a line that begins with
// "screenshot " is dropped.
std::string PersonsPaceWindowTest::PlayWithoutScreenshots(const std::string& name) const {
    std::string lines;
    for (const std::string& line : SplitLines(Files::ReadText(SourcePath("tests/plays/PersonsPace/" + name)))) {
        lines += line.starts_with("screenshot ") ? "" : line + "\n";
    }
    const std::string play = UserFolder() + "/" + name;
    Files::WriteText(play, lines);
    return play;
}

void PersonsPaceWindowTest::SetLocale(const std::string& locale) const {
    const std::string settings = UserFolder() + "/settings.json";
    // Only the locale is replaced, so the other settings survive. After EmptyUserFolder there may
    // be no file yet, and the settings then start as an empty object.
    Json stored = Files::Exists(settings) ? Json::Parse(Files::ReadText(settings)) : Json::MakeObject();
    stored.Set("game-locale", Json(locale));
    Files::WriteText(settings, stored.Dump(true));
}

// Reads the save from disk, not the progress this process holds in memory, because the child
// process is the one that recorded the win. Null if the save, the season or the chapter is
// missing.
Ref<IChapterStandardLevelData> PersonsPaceWindowTest::LevelOnDisk(const std::string& chapter,
                                                                  const std::string& level) {
    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    Ref<ISeasonSaveData> season;
    Ref<IChapterSaveData> record;
    if (!onDisk || !onDisk->Progress()->TryGetSeason(SampleSeasonKey, season) ||
        !season->TryGetChapter(chapter, record)) {
        return nullptr;
    }
    return record->GetLevel(level);
}

void PersonsPaceWindowTest::PlayTheLevel() {
    const WindowPlay& window = GetParam();
    if (IsTheFirstLevel(window)) {
        // Nobody has played before: the game starts as it does on a machine where it never ran.
        EmptyUserFolder();
    } else {
        // The road ends at the hub when the list's next choice is this level and it has no stars
        // yet, so the child finds it still to be won.
        SetStopBefore(window.chapter, window.level);
        PlayTheRoad();
        // An ASSERT inside PlayTheRoad returns only from the function it stands in, so the failure
        // has to be asked for here. HasStopped then rules out a road that ran to the season's end
        // without coming to the level.
        ASSERT_FALSE(HasFatalFailure()) << Road();
        ASSERT_TRUE(HasStopped()) << Road();
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }
    // Comes after EmptyUserFolder, which would otherwise take the language away with the rest.
    SetLocale(window.locale);
    // An hour after the road, on its day, whose login calendar it has claimed.
    const DateTime later = DateTime::UtcNow().AddHours(1);
    // Nine o'clock on 4 March 2030 on the road's clock becomes "2030-03-04T10:00:00Z".
    const std::string now = later.ToString("yyyy-MM-dd") + "T" + later.ToString("HH:mm:ss") + "Z";

    // Declared before the child process, so it is destroyed after it and the window keeps its
    // display for as long as the game object lives.
    const VirtualDisplay display(UserFolder() + "/display");
    ASSERT_TRUE(display.IsOpen());
    ChildProcess game({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(), "--size",
                       window.size, "--seed", "1", "--now", now, "--play", PlayWithoutScreenshots(window.play)},
                      UserFolder() + "/output");
    ASSERT_EQ(game.Wait(std::chrono::minutes(6)), 0) << game.Output();
    // Without its first letter the word matches both "Error" and "error".
    EXPECT_THAT(game.Output(), Not(HasSubstr("rror")));
    EXPECT_THAT(game.Output(), Not(HasSubstr("overflows"))) << "every line fits";
    // The line break ties the match to a line that ends with the panel itself; a line for
    // something beneath it, such as its figures, does not count.
    EXPECT_THAT(game.Output(), HasSubstr("Root/Panels/WinPanel(Clone)\n"));
    // The lines that the play read, and the results' figures, which docs/level.md gives for each window play; the
    // results count no coins, which the display's goal, under them, still shows.
    for (const std::string& line : SplitLines(game.Output())) {
        const bool isFigure =
            (line.starts_with("Root/Panels/WinPanel(Clone)/Figures/") && line.find("/Count [") != std::string::npos) ||
            line.starts_with("HUD/Top/Goal/Counter [");
        // These lines are only printed for whoever reads the test's log; none of them can fail the
        // test.
        if (line.starts_with("read ") || isFigure) {
            std::cout << testing::PrintToString(window) << ": " << line << "\n";
        }
    }

    if (IsTheFirstLevel(window)) {
        // The game that ran here read nothing of the folder that the window's game began: a new one reads its save.
        Restart();
        Platform::InstallStandIns();
        App().Boot();
        ASSERT_TRUE(WaitFor("Title/Play")) << Screen();
    }
    const Ref<IChapterStandardLevelData> level = LevelOnDisk(window.chapter, window.level);
    ASSERT_TRUE(level) << game.Output();
    EXPECT_GT(level->TotalStars(), 0) << "the win is saved";
}

} // namespace Quill::Testing
