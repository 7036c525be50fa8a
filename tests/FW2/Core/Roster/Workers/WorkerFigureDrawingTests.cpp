/*
 * Draws the level-up scene for one worker and finds her figure in the picture by a colour of her
 * flame. The fixture sets a small screen, boots the game and supplies the drawing ports before a
 * scene is loaded. The test then waits for the scene, lets it run on, and compares the flame's
 * bounds with the window's name and banner.
 */
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/ScreenPoints.h"
#include "FW2/Core/AppServices/Screens/LevelUpUISceneOptions.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Roster/LevelUps/CharacterSequenceSceneController.h"
#include "FW2/Support/GameTest.h"
#include "Host/Drawing/DrawingPorts.h"
#include "Host/Support/DrawingTest.h"

namespace Quill::Testing {

namespace {

/// The screens' worker figures as the game ships them, drawn.
class WorkerFigureDrawingTest : public WithGame<DrawingTest> {
protected:
    void SetUp() override {
        Screen::SetSize(270, 480);
        BootGame();
        Host::ProvideDrawingPorts();
        AcquireSampleWorker("ember");
    }

    Vec2 CenterOf(std::string_view path) const { return ScreenCenterOf(*Find<RectTransform>(path)); }
};

TEST_F(WorkerFigureDrawingTest, AWorkerWhoLevelsUpStandsInHerWindowsFrame) {
    const Ref<LevelUpUISceneOptions> options = New<LevelUpUISceneOptions>();
    options->SetWorkerLevelUps({{.worker = Config()->Content()->Workers()->GetWorker("ember")}});
    bool loaded = false;
    CharacterSequenceSceneController::LoadScene(options, [&loaded] { loaded = true; });
    ASSERT_TRUE(StepUntil([&loaded] { return loaded; }));
    StepSeconds(1.5f);

    const Frame frame = Frame::Draw();
    // Saved before the assertions on the picture, so a run that fails them leaves its picture too.
    frame.Save("worker-level-up");
    // Her flame's yellow stands over her name, in the middle of the window, and below its banner.
    const Rect flame = frame.BoundsOf(Hex("#ffd24a"), 8);
    // Guards the checks below: without enough matching pixels the bounds would say nothing about
    // the figure.
    ASSERT_GT(flame.Width(), 10.0f);
    EXPECT_GT(flame.position.y, CenterOf("Screen/Worker/Panel/Name").y);
    EXPECT_LT(flame.position.y + flame.size.y, CenterOf("Screen/Worker/Panel/Banner").y);
    // The screen is 270 wide, so the flame's centre must lie within 115 to 155.
    EXPECT_NEAR(flame.Center().x, Screen::Width() / 2.0f, 20.0f);
}

} // namespace

} // namespace Quill::Testing
