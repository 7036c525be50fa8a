/*
 * Draws one picture of Ember at work beside a counter and checks that it greets while its ability
 * is active. The worker and its figure are separate objects in a small scene written here, so the
 * test joins them by hand before it shows the figure, asks for the abilities and activates the
 * first.
 */
#include "Engine/Animation/Skeleton/TrackEntry.h"
#include "FW2/Core/InLevel/Workers/WorkerAbilities.h"
#include "FW2/Support/GameTest.h"
#include "Host/Drawing/DrawingPorts.h"
#include "Host/Support/DrawingTest.h"

namespace Quill::Testing {

namespace {

/// Ember in its slot beside the counter, with its bellows.
class WorkerPlayTest : public WithGame<DrawingTest> {};

TEST_F(WorkerPlayTest, EmberGreetsAndWorksWhileItsBellowsGoOff) {
    Screen::SetSize(320, 320);
    BootGame();
    Host::ProvideDrawingPorts();
    LoadGameScene(GameScene::VenueGameplay, R"({
      "/Camera": {"position": [0, 0, -10], "Camera": {"main": true, "size": 2.4, "background": "#f3e6d0"}},
      "/Counter": {"position": [0, -2], "RectangleShape": {"size": [6, 0.6], "color": "#3f8f6b", "order": 10}},
      "/Ember": {"template": "@templates/workers/ember"},
      "/Slot": {"position": [0, -1.7], "/Look": {"template": "@templates/workers/EmberLook"}}})");
    const Handle<WorkerBehaviour> ember = Find<WorkerBehaviour>("Ember");
    const Handle<WorkerView> look = Find<WorkerView>("Look");
    // There is no row of places in this scene to give the worker its figure, so the test hands it
    // over itself, before the figure is shown.
    ember->SetView(look);
    look->Show(WorkerView::WorkerState::Ok);
    ember->InstantiateAbilities();
    ASSERT_TRUE(StepUntil([&] { return !ember->Abilities().empty(); }));
    ember->Abilities()[0]->Activate();
    // Short enough that the greeting is still the current animation on track 0.
    StepSeconds(0.3f);

    const Ref<TrackEntry> playing = look->SkeletonAnimation()->Tracks()->Current(0);
    ASSERT_TRUE(playing);
    EXPECT_EQ(playing->AnimationName(), "wave") << "It greets once its figure is built.";
    EXPECT_TRUE(ember->Abilities()[0]->IsActive());
    const Frame frame = Frame::Draw();
    frame.Save("worker_at_work");
    // The colour looked for is the counter's, so this shows that the scene was drawn; the figure
    // itself is checked through its animation above.
    EXPECT_GT(frame.BoundsOf(Hex("#3f8f6b")).Width(), 0.0f);
}

} // namespace

} // namespace Quill::Testing
