/*
 * Tests which level and chapter the overworld's button names for the player. The tests write
 * stars, locks and the last unlocked chapter into the save, open the map and read the two texts.
 * The button fills them as the scene starts. Later changes to the save show only after
 * UpdateNextLevelText, which the tests therefore call themselves.
 */
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Hub/Overworld/OverworldNextLevelButton.h"
#include "FW2/Core/Hub/Overworld/OverworldSceneController.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

/// The sample's first chapter: lock 1 on l03 asks for l02, lock 2 sits on l04.
class OverworldNextLevelButtonTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
    }

    void OpenMap() {
        const Ref<ISeasonDefinition> season = Config()->Content()->Seasons()->GetSeason(SampleSeasonKey);
        // Both texts start as a question mark, so a text that the button never touched can be told
        // from one it has set.
        LoadGameScene(GameScene::Overworld, R"json({
            "/Controller": {"OverworldSceneController": {"gameSceneKey": "Overworld",
                                                         "initializationSequence": ["OnObjectsLoaded"]}},
            "/Next": {"OverworldNextLevelButton": {"nextLevelText": "Level", "latestChapterText": "Chapter"},
                      "/Level": {"Text": {"text": "?"}}, "/Chapter": {"Text": {"text": "?"}}}})json",
                      {{std::string(OverworldSceneOptions::ParamKey), AnyValue(New<OverworldSceneOptions>(season))}});
        Step(2);
    }

    // Creates the level's record in the first chapter's save from its config, then sets the stars
    // on it.
    static void GiveStars(const std::string& levelKey, int stars) {
        Ref<IChapterStandardLevelData> level;
        ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel(levelKey), level);
        level->SetTotalStars(stars);
    }

    static void ReachChapter(const std::string& chapterKey) {
        // Comes first because it creates the chapter's record and with it that of the season,
        // which the lookup below needs: its result is not checked before the season is used.
        ChapterSave(chapterKey);
        Ref<ISeasonSaveData> season;
        Save()->Progress()->TryGetSeason(SampleSeasonKey, season);
        season->SetLastUnlockedChapter(chapterKey);
    }

    std::string Text(const std::string& path) { return Find<Engine::Text>(path)->GetText(); }
};

TEST_F(OverworldNextLevelButtonTest, NamesTheLevelTheNextLockAsksForBeforeTheFirstWithoutStars) {
    ReachChapter("c01");
    GiveStars("l01", 1);
    GiveStars("l02", 2);
    OpenMap();
    // Both l01 and l02 have stars, so the first level without any would be l03. The next lock
    // still asks for l02, and that wins.
    EXPECT_EQ(Text("Next/Level"), "2");
    EXPECT_EQ(Text("Next/Chapter"), "The Tipsy Cauldron");
}

TEST_F(OverworldNextLevelButtonTest, NamesTheFirstLevelWithoutStarsOrElseTheLast) {
    ReachChapter("c01");
    // With lock 2 open no lock is left to ask for a level, so the choice falls to the first one
    // without stars: l03.
    ChapterSave()->SetHighestUnlockedLevelLockNumber(2);
    GiveStars("l01", 1);
    GiveStars("l02", 1);
    OpenMap();
    EXPECT_EQ(Text("Next/Level"), "3");

    // Every level has stars, whatever its availability: the last one.
    GiveStars("l03", 1);
    GiveStars("l04", 3);
    Find<OverworldNextLevelButton>("Next")->UpdateNextLevelText();
    EXPECT_EQ(Text("Next/Level"), "4");
}

TEST_F(OverworldNextLevelButtonTest, FollowsTheSeasonsLastUnlockedChapterAndLeavesTheTextsWithoutOne) {
    OpenMap();
    // No record of the season: nothing to name.
    EXPECT_EQ(Text("Next/Level"), "?");

    // The save changes while the map is open, and the button turns to c02, whose first level has
    // no stars yet.
    ReachChapter("c02");
    Find<OverworldNextLevelButton>("Next")->UpdateNextLevelText();
    EXPECT_EQ(Text("Next/Level"), "1");
    EXPECT_EQ(Text("Next/Chapter"), "Lantern Wharf");
}

} // namespace

} // namespace Quill::Testing
