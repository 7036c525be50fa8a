#include "Engine/Core/Json.h"
#include "Engine/IO/Files.h"
#include "Engine/Text/Localization.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Tasks/QuestConfig.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

#include <gmock/gmock.h>

#include <ostream>

namespace Quill::Testing {

namespace {

/// A window size and the language that the game speaks.
struct Sitting {
    const char* size;
    const char* locale;
};

void PrintTo(const Sitting& sitting, std::ostream* out) {
    *out << sitting.size << " " << sitting.locale;
}

/// The figures that the screens show, in the game itself, for a player of 120 coins and 25 gems who has played the
/// first session, played by play files.
class ProgramFiguresTest : public GameTest, public testing::WithParamInterface<Sitting> {
protected:
    void SetUp() override {
        BootGame();
        PassFirstSession();
        Save()->Inventory()->SetCoinsForSeason(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey), 120);
        Save()->Inventory()->SetResource(Config()->Content()->UniversalGem(), 25);
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
        const std::string path = UserFolder() + "/settings.json";
        Json settings = Files::Exists(path) ? Json::Parse(Files::ReadText(path)) : Json::MakeObject();
        settings.Set(Localization::LocaleSettingKey, Json(GetParam().locale));
        Files::WriteText(path, settings.Dump(true));
    }

    bool InFrench() const { return std::string_view(GetParam().locale) == "fr"; }

    struct Outcome {
        int exitCode = 0;
        std::string output;
    };

    Outcome Play(const std::string& name) {
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(),
                              "--size", GetParam().size, "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play",
                              SourcePath("tests/plays/program/" + name + ".play"), "--headless"},
                             UserFolder() + "/output");
        const int exitCode = process.Wait();
        return {exitCode, process.Output()};
    }
};

TEST_P(ProgramFiguresTest, TheHubAndTheLevelListShowTheCoinsAndGemsHeldAndCountWhatIsSpent) {
    const Outcome outcome = Play("purse-in-hub-and-list");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
}

TEST_P(ProgramFiguresTest, TheLeaderboardsSayThatTheirFiguresAreTheSamples) {
    const Outcome outcome = Play("leaderboards-sample");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, testing::HasSubstr(InFrench() ? "Leaderboards/Panel/Sample \"Exemple : ces noms"
                                                              : "Leaderboards/Panel/Sample \"Sample figures"));
}

TEST_P(ProgramFiguresTest, TheQuestsShowTheCoinsTheyPayAndCountAClaimOfThemIn) {
    const Ref<QuestDefinition> regulars = Chapter()->Config()->Quests()->GetQuest("regulars");
    Ref<IChapterQuestData> quest;
    ChapterSave()->InitializeQuest(regulars, quest);
    quest->SetTotalProgress(5);
    GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    const Outcome outcome = Play("quests-counters");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
}

INSTANTIATE_TEST_SUITE_P(Sittings, ProgramFiguresTest,
                         testing::Values(Sitting{"540x960", "en"}, Sitting{"1280x720", "en"}, Sitting{"540x960", "fr"},
                                         Sitting{"1280x720", "fr"}));

} // namespace

} // namespace Quill::Testing
