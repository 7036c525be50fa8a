#include "Engine/Graphics/Screen.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelCell.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsStarProgressPanel.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Host/Support/DrawingTest.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Testing {

namespace {

/// The level list as the game ships it, for a person to look at: the first level done with three stars, the second
/// with one, so that the hard twin of its second star is selected, and one key of the chest's two.
class VenueLevelsViewDrawingTest : public WithGame<DrawingTest> {
protected:
    void Open(int width, int height) {
        Screen::SetSize(width, height);
        BootGame();
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
        GiveStars("l01", 3);
        GiveStars("l02", 1);
        ChapterSave()->SetResource(Chapter()->Config()->UnlockKey(), 1);
        const Ref<LevelListSceneOptions> options =
            New<LevelListSceneOptions>(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey), Chapter());
        const Handle<GameSceneInstance> list =
            GameSceneManager::Instance()
                ->LoadGameScene(GameScene::LevelList, GameSceneLoadMode::Additive,
                                {{std::string(LevelListSceneOptions::ParamKey), AnyValue(options)}})
                ->Owner();
        ASSERT_TRUE(StepUntil([&] { return list->IsInitialized(); }));
        StepSeconds(1.0f);
    }

    static Ref<IChapterStandardLevelData> GiveStars(const std::string& levelKey, int stars) {
        Ref<IChapterStandardLevelData> level;
        ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel(levelKey), level);
        level->SetTotalStars(stars);
        return level;
    }
};

TEST_F(VenueLevelsViewDrawingTest, DrawsTheSelectedHardLevelWithItsPanelsOnAPhone) {
    Open(540, 960);
    const Frame frame = Frame::Draw();
    frame.Save("level-list-portrait");
    // The hard banner of the selected level, and the gold of earned stars.
    EXPECT_GT(frame.BoundsOf(Hex("#d9534f")).size.x, 0.0f);
    EXPECT_GT(frame.BoundsOf(Hex("#f5c542")).size.x, 0.0f);
    // The list's panel stays on the screen.
    EXPECT_LE(frame.BoundsOf(Hex("#5fd38d")).Max().x, 540.0f);
}

TEST_F(VenueLevelsViewDrawingTest, DrawsTheListAsAColumnOnAWideScreen) {
    Open(1280, 720);
    const Frame frame = Frame::Draw();
    frame.Save("level-list-landscape");
    const auto play = frame.BoundsOf(Hex("#5fd38d"));
    EXPECT_GT(play.size.y, 0.0f);
    EXPECT_LE(play.Max().y, 720.0f);
}

TEST_F(VenueLevelsViewDrawingTest, TheStarBarFillsHalfwayForTheThirdStarAndWhollyForTheExtraShift) {
    Open(540, 960);
    const Handle<VenueLevelsStarProgressPanel> stars = Find<VenueLevelsStarProgressPanel>("List/Frame/Panel/Stars");
    const Ref<IChapterStandardLevelDefinition> level =
        Chapter()->Config()->GetLevel("l01").Cast<IChapterStandardLevelDefinition>();
    struct Case {
        int stars;
        float width;
    };
    // The bar is 300 pixels long on this screen.
    for (const Case& entry : {Case{0, 0.0f}, Case{2, 150.0f}, Case{3, 300.0f}}) {
        stars->UpdateLevelStar(New<VenueLevelCell>(
            ChapterLevelListData(Constants::LevelAvailability::Available, level, GiveStars("l01", entry.stars)),
            false));
        Step(1);
        EXPECT_NEAR(Frame::Draw().BoundsOf(Hex("#ffd24a")).size.x, entry.width, 3.0f) << entry.stars << " stars";
    }
}

} // namespace

} // namespace Quill::Testing
