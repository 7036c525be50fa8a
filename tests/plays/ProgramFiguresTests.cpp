/*
 * Plays the same play files in four sittings, pairing two window sizes with two languages, so that
 * each figure is checked in portrait and landscape, in English and French. SetUp fixes the purse
 * on top of the base class's preparation, and each test adds what it needs before Play. Most
 * checks live in the play files: the exit code carries their verdict, and the output is shown when
 * it fails.
 */
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Tasks/QuestConfig.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Support/ProgramSittingTest.h"

#include <gmock/gmock.h>

namespace Quill::Testing {

namespace {

/// The figures that the screens show, in the game itself, for a player of 120 coins and 25 gems who has played the
/// first session, played by play files.
class ProgramFiguresTest : public ProgramSittingTest {
protected:
    void SetUp() override {
        // The base must run first, as the lines below use the save and the config.
        ProgramSittingTest::SetUp();
        Save()->Inventory()->SetCoinsForSeason(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey), 120);
        Save()->Inventory()->SetResource(Config()->Content()->UniversalGem(), 25);
    }
};

TEST_P(ProgramFiguresTest, TheHubAndTheLevelListShowTheCoinsAndGemsHeldAndCountWhatIsSpent) {
    const Outcome outcome = Play("purse-in-hub-and-list");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
}

TEST_P(ProgramFiguresTest, TheLeaderboardsSayThatTheirFiguresAreTheSamples) {
    const Outcome outcome = Play("leaderboards-sample");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    // Only the start of the text is matched, with no closing quote, in the sitting's language.
    EXPECT_THAT(outcome.output, testing::HasSubstr(InFrench() ? "Leaderboards/Panel/Sample \"Exemple : ces noms"
                                                              : "Leaderboards/Panel/Sample \"Sample figures"));
}

TEST_P(ProgramFiguresTest, TheQuestsShowTheCoinsTheyPayAndCountAClaimOfThemIn) {
    const Ref<QuestDefinition> regulars = Chapter()->Config()->Quests()->GetQuest("regulars");
    Ref<IChapterQuestData> quest;
    ChapterSave()->InitializeQuest(regulars, quest);
    // Progress is set before Play, so the run starts with the quest at 5.
    quest->SetTotalProgress(5);
    GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
    const Outcome outcome = Play("quests-counters");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
}

// Four sittings by three tests give twelve runs.
INSTANTIATE_TEST_SUITE_P(Sittings, ProgramFiguresTest,
                         testing::Values(Sitting{"540x960", "en"}, Sitting{"1280x720", "en"}, Sitting{"540x960", "fr"},
                                         Sitting{"1280x720", "fr"}));

} // namespace

} // namespace Quill::Testing
