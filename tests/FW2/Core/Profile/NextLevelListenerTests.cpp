/*
 * Opens the venue hub on a chosen chapter and reads the number that its Play button shows for the
 * next level. GiveStars writes a win straight into the chapter's save, and OpenHub loads the hub
 * and returns the label's text. A win given before the hub opens is read as it loads; one given
 * afterwards also needs the level-completed event.
 */
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/Screens/VenueHubSceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Testing {

namespace {

/// The number on the hub's Play, as the hub of the first venue shows it.
class NextLevelListenerTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        PassTodaysLoginCalendar();
    }

    // Passes the season and chapter as scene options, waits for the hub to finish initializing,
    // then gives it two more steps before reading the label.
    std::string OpenHub(const std::string& chapterKey) {
        const Ref<VenueHubSceneOptions> options = New<VenueHubSceneOptions>();
        options->SetSeason(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey));
        options->SetChapter(Chapter(chapterKey));
        const Handle<GameSceneInstance> hub =
            GameSceneManager::Instance()
                ->LoadGameScene(GameScene::VenueHub, GameSceneLoadMode::Additive,
                                {{std::string(VenueHubSceneOptions::ParamKey), AnyValue(options)}})
                ->Owner();
        EXPECT_TRUE(StepUntil([&] { return hub->IsInitialized(); })) << "The hub did not load.";
        Step(2);
        return Find<Text>("Hub/View/Buttons/Play/Next/Number")->GetText();
    }

    static void GiveStars(const std::string& levelKey, int stars) {
        Ref<IChapterStandardLevelData> level;
        // InitializeLevel hands back the level's record through its last argument, and the stars
        // are then set on that record.
        ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel(levelKey), level);
        level->SetTotalStars(stars);
    }
};

TEST_F(NextLevelListenerTest, ANewChapterNamesItsFirstLevel) {
    EXPECT_EQ(OpenHub("c01"), "1");
}

TEST_F(NextLevelListenerTest, NamesTheLevelAfterTheOnesWon) {
    GiveStars("l01", 3);
    EXPECT_EQ(OpenHub("c01"), "2");
}

TEST_F(NextLevelListenerTest, ALevelWonWhileTheHubWaitsUnderItMovesTheNumberOnAtOnce) {
    ASSERT_EQ(OpenHub("c01"), "1");
    GiveStars("l01", 1);
    // The save is written before the event goes out, so whoever hears it can already read the win.
    // One step is allowed for the number to move from 1 to 2.
    GameSessionEventBroadcaster::Publish(FW2::OnLevelCompletedEventData{});
    Step(1);
    EXPECT_EQ(Find<Text>("Hub/View/Buttons/Play/Next/Number")->GetText(), "2") << "as the map and the list say";
}

TEST_F(NextLevelListenerTest, AChapterWithoutARecordShowsOne) {
    // No save record is set up for c02, and the label must still read 1 rather than stay empty.
    EXPECT_EQ(OpenHub("c02"), "1");
}

} // namespace

} // namespace Quill::Testing
