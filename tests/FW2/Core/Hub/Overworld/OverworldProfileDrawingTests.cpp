#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/TextInk.h"
#include "Host/Support/DrawingTest.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Testing {

namespace {

/// The overworld as the game ships it, drawn on an upright phone.
class OverworldProfileDrawingTest : public WithGame<DrawingTest> {
protected:
    void OpenMap() {
        Screen::SetSize(540, 960);
        BootGame();
        ChapterSave("c01");
        const Handle<GameSceneInstance> map =
            GameSceneManager::Instance()
                ->LoadGameScene(GameScene::Overworld, GameSceneLoadMode::Additive,
                                {{std::string(OverworldSceneOptions::ParamKey),
                                  AnyValue(New<OverworldSceneOptions>(
                                      Config()->Content()->Seasons()->GetSeason(SampleSeasonKey)))}})
                ->Owner();
        ASSERT_TRUE(StepUntil([&] { return map->IsInitialized(); })) << "The map did not load.";
        // The first venue's celebration and the bar's fill have come to rest.
        StepSeconds(2.0f);
    }
};

TEST_F(OverworldProfileDrawingTest, TheProfileBarsLevelNumberStandsOutFromItsBadge) {
    OpenMap();
    const Handle<Text> number = Find<Text>("Map/View/Profile/Avatar/Level");
    ASSERT_EQ(number->GetText(), "1");
    // Dark letters on a light badge stand out; on a badge of their own darkness they vanish.
    const TextInk ink = InkOf(*number, [this] { Step(); });
    ASSERT_GT(ink.letters, 20) << "the number was drawn on its badge";
    EXPECT_LT(ink.faint * 10, ink.letters) << ink.faint << " of the " << ink.letters
                                           << " pixels of the level's number hardly differ from its badge beneath them";
    Frame::Draw().Save("map-profile-level");
}

} // namespace

} // namespace Quill::Testing
