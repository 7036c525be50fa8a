#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

#include <gmock/gmock.h>

namespace Quill::Testing {

namespace {

using testing::HasSubstr;
using testing::Not;

/// The second venue in the game itself, played from the title by play files, on the save of a player who has won the
/// first venue's levels and the second venue's first, and had the lessons that they bring: the elixir's, the thief's,
/// the honey biscuits', the goal of hearts' and the head start's.
class ProgramSecondVenueTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        PassFirstSession();
        for (const char* lesson :
             {"first_elixir", "first_pest", "first_appetizer", "first_hearts", "first_head_start"}) {
            Save()->Onboarding()->TryCompleteTutorial(lesson);
        }
        EarnStar("c01", {"l01", "l02", "l03", "l04"});
        EarnStar("c02", {"l01"});
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c02");
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }

    /// Gives each level of the chapter a star, as if it had been won.
    static void EarnStar(const std::string& chapter, const std::vector<std::string>& levels) {
        for (const std::string& key : levels) {
            Ref<IChapterStandardLevelData> level;
            ChapterSave(chapter)->InitializeLevel(Chapter(chapter)->Config()->GetLevel(key), level);
            level->SetTotalStars(1);
        }
    }

    struct Outcome {
        int exitCode = 0;
        std::string output;
    };

    /// A play of `tests/plays/venue/`, without a window; the clock starts at a fixed morning.
    Outcome Play(const std::string& name) {
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(),
                              "--size", "540x960", "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play",
                              SourcePath("tests/plays/venue/" + name + ".play"), "--headless"},
                             UserFolder() + "/output");
        const int exitCode = process.Wait();
        return {exitCode, process.Output()};
    }
};

TEST_F(ProgramSecondVenueTest, TheSecondLevelIsWonAtAReadingPaceWithItsGoldenHeartsExplainedFirst) {
    const Outcome outcome = Play("second-level-reading");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, Not(HasSubstr("rror"))) << "nothing went wrong on the way";
    EXPECT_THAT(outcome.output, HasSubstr("Root/Panels/WinPanel(Clone)\n")) << "won on the first try";

    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(onDisk);
    Ref<ISeasonSaveData> season;
    Ref<IChapterSaveData> chapter;
    ASSERT_TRUE(onDisk->Progress()->TryGetSeason(SampleSeasonKey, season) && season->TryGetChapter("c02", chapter));
    ASSERT_TRUE(chapter->GetLevel("l02"));
    EXPECT_GT(chapter->GetLevel("l02")->TotalStars(), 0) << "the win is saved";
    EXPECT_TRUE(onDisk->Onboarding()->IsTutorialCompleted("first_golden_hearts"));
}

} // namespace

} // namespace Quill::Testing
