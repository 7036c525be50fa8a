/*
 * Checks small components that change how a tool or item looks: reports of movement, a drifting
 * animation, parts of an item's look, and a lock. Each test loads its own scene from text, drives
 * it by moving objects, stepping frames or calling a component directly, and then reads positions,
 * active flags or the probe's notes. No game is booted, so there is no tool catalog or level
 * behind these objects.
 */
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/InLevel/Tools/ToolPresentation.h"
#include "FW2/Core/InLevel/Tools/ToolProbe.h"
#include "FW2/Core/Items/Views/ItemView.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::ToolProbe;

class ToolPresentationTest : public Testing::EngineTest {
protected:
    Handle<ToolProbe> Probe() { return Find<ToolProbe>("Probe"); }
};

TEST_F(ToolPresentationTest, ADirectionIsReportedWhenAMoveSetsOffThatWay) {
    LoadScene(R"json({"/Probe": {"ToolProbe": {}}, "/Ladle": {"OnWorldTransformChanged": {
        "onLeft": "/Probe:Note('left')", "onRight": "/Probe:Note('right')", "onUp": "/Probe:Note('up')",
        "initialUp": "/Probe:Note('initially up')"}}})json");
    const Handle<SceneObject> ladle = Find<SceneObject>("Ladle");
    Step();
    // A frame follows each move, so the component sees one step at a time; a zero step is a frame
    // at rest.
    const auto moveBy = [&](Vec3 step, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            ladle->GetTransform()->SetLocalPosition(ladle->GetTransform()->LocalPosition() + step);
            Step();
        }
    };
    moveBy({1.0f, 0.0f, 0.0f}, 3);
    moveBy({0.0f, 0.0f, 0.0f}, 2);
    moveBy({1.0f, 0.0f, 0.0f}, 2);
    moveBy({1.0f, 1.0f, 0.0f}, 2);
    EXPECT_THAT(Probe()->TakeNotes(), ElementsAre("right", "right")) << "Stopping and a diagonal say nothing.";

    moveBy({0.0f, 2.0f, 0.0f}, 1);
    ladle->SetActive(false);
    ladle->SetActive(true);
    Step();
    EXPECT_THAT(Probe()->TakeNotes(), ElementsAre("up", "initially up"));
}

TEST_F(ToolPresentationTest, ADriftMovesForItsDurationAndRestsUntilItsIntervalEnds) {
    // Each minimum equals its maximum, which leaves one possible value. The target height of -5
    // differs from 7 so that the check on y can tell that affectY is off.
    LoadScene(R"json({"/Bubble": {"position": [0, 7], "TransformAnimator": {
        "target": ".", "duration": 1, "minInterval": 3, "maxInterval": 3, "affectY": false,
        "overrideInitial": true, "minInitial": [0, 7], "maxInitial": [0, 7],
        "minTarget": [2, -5], "maxTarget": [2, -5], "motionCurve": "Linear"}}})json");
    const Handle<Transform> bubble = Find<SceneObject>("Bubble")->GetTransform();
    Step(2, 0.25f);
    // The first frame sets the move off, so after two frames a quarter of the one-second move is
    // done: 0.25 × 2 = 0.5.
    EXPECT_NEAR(bubble->LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(bubble->LocalPosition().y, 7.0f) << "The height is left alone.";
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(bubble->LocalPosition().x, 2.0f);

    // The next move begins three seconds after this one did; it goes back to where it is.
    bubble->SetLocalPosition({0.0f, 7.0f, 0.0f});
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(bubble->LocalPosition().x, 0.0f) << "Resting.";
    // This is the sixteenth frame. Had the interval been counted from the end of the move, the
    // bubble would still rest; half a move, 1 of 2, shows that it runs from the start.
    Step(6, 0.25f);
    EXPECT_NEAR(bubble->LocalPosition().x, 1.0f, 1e-4f) << "Moving again, from where it rested.";
}

TEST_F(ToolPresentationTest, PartsOfAnItemsLookStayOnlyWhereTheyBelong) {
    LoadScene(R"json({"/Probe": {"ToolProbe": {}},
        "/Look": {"ItemView": {},
                  "/Steam": {"ItemViewGameplayOnly": {"onInstantiate": "/Probe:Note('steam')"}},
                  "/Label": {"ItemViewViewOnly": {"onInstantiate": "/Probe:Note('label')"}}}})json");
    const Handle<ItemView> look = Find<ItemView>("Look");
    // Called directly with a view that was given no item: both parts go inactive and neither
    // raises its event.
    Find<ItemViewGameplayOnly>("Steam")->OnInstantiate(look);
    Find<ItemViewViewOnly>("Label")->OnInstantiate(look);
    EXPECT_FALSE(Find<SceneObject>("Steam")->IsActiveSelf()) << "A picture of an item has no item.";
    EXPECT_FALSE(Find<SceneObject>("Label")->IsActiveSelf()) << "Nor is it in a bubble or the recipe book.";
    EXPECT_THAT(Probe()->TakeNotes(), IsEmpty());
}

TEST_F(ToolPresentationTest, WithoutAToolCatalogTheLockedPartsStay) {
    LoadScene(R"json({"/Lock": {"ToolUniversalLockedDestroy": {"toolKey": "cauldron"}}})json");
    // Without a catalog the lock reports an error and keeps its object instead of destroying it.
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre("No active tool catalog"));
    EXPECT_TRUE(Find<SceneObject>("Lock"));
}

} // namespace

} // namespace Quill::FW2
