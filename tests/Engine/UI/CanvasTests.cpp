/*
 * Tests where canvases and their children land on the screen, and which objects a pointer hits
 * there. Most checks turn a layout into pixel positions, or cast at a point and compare the names
 * of the hits, front first. The fixture's screen of 1000 by 1000 pixels puts the middle at (500,
 * 500), unless a test resizes it.
 */
#include "Engine/Core/Numeric.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Canvas/GraphicRaycaster.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/CanvasTest.h"

namespace Quill::Testing {
namespace {

// Joining the names in the order of the hits lets one comparison check both what was hit and what
// lies in front. No hits give an empty text.
std::string NamesOf(const std::vector<RaycastResult>& hits) {
    std::string names;
    for (const RaycastResult& hit : hits) {
        names += (names.empty() ? "" : " ") + hit.object->Name();
    }
    return names;
}

std::string NamesAt(Vec2 point) {
    return NamesOf(GraphicRaycaster::RaycastAll(point));
}

TEST_F(CanvasTest, ShowsItsWholeReferenceAreaOnAnyScreenEvenWhileHidden) {
    LoadScene(
        R"({"/Canvas": {"Canvas": {"enabled": false}, "CanvasScaler": {}, "/Corner": {"anchor": "top-right", "size": [200, 200]}}})");
    Screen::SetSize(540, 1200);
    // The reference is 1080 by 1920. A width of 540 gives a scale of 0.5, so the height of 1200
    // becomes 2400 units. The corner's centre, 100 units in from both edges, lies 50 pixels from
    // them at (490, 1150).
    EXPECT_EQ(SizeOf("Canvas"), Vec2(1080, 2400));
    EXPECT_EQ(CenterOf("Corner"), Vec2(490, 1150));

    // A screen wider than the reference's shape shows the reference's frame in its middle, so that a corner's
    // control stays by the rest rather than at the screen's far side.
    Screen::SetSize(1000, 480);
    // Here the height decides: 480 / 1920 is 0.25, so the frame is 270 pixels wide and spans 365
    // to 635. The corner's centre lies 25 pixels inside it, at x = 610 and y = 455.
    EXPECT_EQ(SizeOf("Canvas"), Vec2(1080, 1920));
    EXPECT_EQ(CenterOf("Corner"), Vec2(610, 455));
}

TEST_F(CanvasTest, FollowsItsCamera) {
    LoadScene(R"({"/Camera": {"Camera": {}},
                  "/Canvas": {"Canvas": {"mode": "Camera", "camera": "/Camera"}, "GraphicRaycaster": {},
                              "/Corner": {"anchor": "bottom-left", "size": [100, 100], "Image": {}}}})");
    // However the camera is placed, and in both projections, the canvas must cover its view, so
    // positions on the screen stay as if nothing had moved. The corner is 100 pixels wide, which
    // puts 98 inside it and 102 outside.
    for (const bool isOrthographic : {true, false}) {
        Find<Camera>("Camera")->SetOrthographic(isOrthographic);
        Find<Transform>("Camera")->SetPosition({30, -4, -10});
        Find<Transform>("Camera")->SetRotation({0, 0, 20});
        Step();
        EXPECT_LT(Distance(CenterOf("Corner"), Vec2(50, 50)), 0.01f);
        EXPECT_EQ(NamesAt({98, 98}), "Corner");
        EXPECT_EQ(NamesAt({102, 98}), "");
    }
    // Without its camera the canvas takes no pointers, even in the middle of the image.
    Find("Camera")->SetActive(false);
    EXPECT_EQ(NamesAt({50, 50}), "");
}

TEST_F(CanvasTest, FitsAgainWhenAnythingItFollowsChanges) {
    // A canvas made after each change is fitted afresh: the one that was there all along must lie as it does.
    constexpr std::string_view Fitted = R"({"Canvas": {"mode": "Camera", "camera": "/Camera"}, "CanvasScaler": {}})";
    LoadScene(R"({"/Camera": {"Camera": {}}, "/Second": {"Camera": {}}, "/Canvas": )" + std::string(Fitted) + "}");
    Step();
    struct Change {
        std::string name;
        Action<CanvasTest&> apply;
    };
    const Change changes[] = {
        {"the camera moved", [](CanvasTest& test) { test.Find<Transform>("Camera")->SetPosition({30, -4, -10}); }},
        {"the camera turned", [](CanvasTest& test) { test.Find<Transform>("Camera")->SetRotation({0, 0, 20}); }},
        {"the camera's view widened", [](CanvasTest& test) { test.Find<Camera>("Camera")->SetOrthographicSize(9.0f); }},
        {"the camera's viewport narrowed",
         [](CanvasTest& test) { test.Find<Camera>("Camera")->SetViewport({{0.25f, 0}, {0.5f, 1}}); }},
        {"the camera in perspective", [](CanvasTest& test) { test.Find<Camera>("Camera")->SetOrthographic(false); }},
        {"the screen resized", [](CanvasTest&) { Screen::SetSize(540, 1200); }},
        {"the scaler switched off", [](CanvasTest& test) { test.Find<CanvasScaler>("Canvas")->SetEnabled(false); }},
        {"the scaler switched on", [](CanvasTest& test) { test.Find<CanvasScaler>("Canvas")->SetEnabled(true); }},
        {"the canvas moved by someone",
         [](CanvasTest& test) { test.Find<Transform>("Canvas")->SetPosition({1, 2, 3}); }},
        {"the canvas resized by someone",
         [](CanvasTest& test) { test.Find<RectTransform>("Canvas")->SetSize({7, 7}); }},
        {"another camera",
         [](CanvasTest& test) { test.Find<Canvas>("Canvas")->SetWorldCamera(test.Find<Camera>("Second")); }},
    };
    // The changes add up, since none is undone: the scaler is switched off in one round and on
    // again in the next, and the screen keeps its new size. Their order therefore matters.
    for (const Change& change : changes) {
        change.apply(*this);
        Step();
        // Read before the twin is made, since a canvas that joins has every canvas fitted again.
        const Transform::Pose pose = Find<Transform>("Canvas")->WorldPose();
        const Vec2 size = SizeOf("Canvas");
        const Handle<SceneObject> twin = SceneObject::Create("Twin");
        twin->AddComponent<Canvas>()->SetMode(CanvasMode::Camera);
        twin->GetComponent<Canvas>()->SetWorldCamera(Find<Canvas>("Canvas")->WorldCamera());
        // The twin has to share the camera and the state of the scaler, or it would be fitted by
        // other rules and prove nothing.
        twin->AddComponent<CanvasScaler>()->SetEnabled(Find<CanvasScaler>("Canvas")->IsEnabled());
        twin->GetComponent<Canvas>()->FitToView();
        const Transform::Pose expected = twin->GetTransform()->WorldPose();
        EXPECT_LT(Distance(pose.position, expected.position), 1e-4f) << "after " << change.name;
        EXPECT_LT(Distance(pose.rotation, expected.rotation), 1e-4f) << "after " << change.name;
        // A pixel is a small part of a world unit here, so the scale is far below 1 and needs a
        // tighter bound than the position does.
        EXPECT_LT(Distance(pose.scale, expected.scale), 1e-7f) << "after " << change.name;
        EXPECT_EQ(size, twin->GetRectTransform()->Size()) << "after " << change.name;
        // The twin goes before the next change. Otherwise later rounds would run with several
        // canvases, and two objects of the same name.
        DestroyImmediately(twin);
    }
}

TEST_F(CanvasTest, LiesAsItWasAuthoredOnceItIsMovedIntoAnother) {
    LoadScene(R"({"/Host": {"Canvas": {}, "CanvasScaler": {}},
                  "/Popup": {"anchor": "fill", "margins": [10, 10, 10, 10], "Canvas": {}, "CanvasScaler": {}}})");
    Find("Popup")->SetParent(Find("Host"), Keep::LocalPlacement);
    // Once nested, the popup follows its own anchor again: margins of 10 on every side take 20
    // from each axis. Its scale of 1 shows that its scaler does not scale it a second time.
    EXPECT_EQ(SizeOf("Popup"), SizeOf("Host") - 20.0f);
    EXPECT_EQ(Find<Transform>("Popup")->LocalScale(), Vec3(1));
    EXPECT_LT(Distance(CenterOf("Popup"), Vec2(500, 500)), 0.01f);
}

TEST_F(CanvasTest, HitsComeFrontFirstAcrossCanvasesAndCameras) {
    LoadScene(R"({
        "/Overlay": {"Canvas": {"order": -5}, "GraphicRaycaster": {}, "Image": {},
                     "/Raised": {"anchor": "fill", "Canvas": {"overrideSorting": true}, "Image": {}},
                     "/Last": {"anchor": "fill", "RaycastTarget": {}, "/Label": {"anchor": "fill", "Text": {}}}},
        "/Base": {"Camera": {"main": true, "stack": ["/Stacked"]}},
        "/Stacked": {"Camera": {"type": "Overlay", "layers": "UI"}},
        "/OnStacked": {"Canvas": {"mode": "Camera", "camera": "/Stacked"}, "GraphicRaycaster": {}, "Image": {}},
        "/OnBase": {"Canvas": {"mode": "Camera", "camera": "/Base", "order": 9}, "GraphicRaycaster": {}, "Image": {}},
        "/Sign": {"size": [2, 2], "Canvas": {"mode": "World"}, "GraphicRaycaster": {}, "Image": {}}})");
    // The overlay canvas comes before those seen by cameras, whatever their order: -5 still beats
    // 9. Raised sorts for itself and so passes its later sibling Last. The stacked camera draws
    // over its base, so OnStacked precedes OnBase. Label is not hit, though the bare target that
    // holds it is.
    EXPECT_EQ(NamesAt({500, 500}), "Raised Last Overlay OnStacked OnBase Sign");
    // 110 pixels above the middle lies beyond the sign, which is 2 world units in size, but still
    // within the canvases that fill the screen.
    EXPECT_EQ(NamesAt({500, 610}), "Raised Last Overlay OnStacked OnBase");
    // Asked directly, a raycaster answers for its own canvas alone, without the others at that
    // point.
    EXPECT_EQ(NamesOf(Find<GraphicRaycaster>("OnBase")->Raycast({500, 500})), "OnBase");
}

TEST_F(CanvasTest, MasksGroupsAndSwitchesKeepPointersOut) {
    ShowOnCanvas(R"("/Panel": {"size": [100, 100], "RectMask": {}, "CanvasGroup": {"alpha": 0},
        "/Inner": {"size": [400, 400], "Canvas": {}, "GraphicRaycaster": {}, "Image": {}}})");
    // The panel spans 450 to 550 and Inner 300 to 700, so 560 lies on Inner but outside the mask.
    // An alpha of 0 hides the panel and still lets pointers through to Inner.
    EXPECT_EQ(NamesAt({540, 500}), "Inner");
    EXPECT_EQ(NamesAt({560, 500}), "");

    const Action<bool> switches[] = {
        [this](bool isOn) { Find<CanvasGroup>("Panel")->SetBlocksRaycasts(isOn); },
        [this](bool isOn) { Find<GraphicRaycaster>("Inner")->SetEnabled(isOn); },
        [this](bool isOn) { Find<Canvas>("Inner")->SetEnabled(isOn); },
        [this](bool isOn) { Find<Canvas>("Canvas")->SetEnabled(isOn); },
        [this](bool isOn) { Find<Transform>("Inner")->SetLocalScale({isOn, isOn, 0}); },
    };
    // Each switch is turned back on before the next is tried, so every one of them has to keep the
    // pointer out by itself. The last one scales Inner to nothing in width and height; its depth
    // is 0 in both states, and that alone does not prevent a hit.
    for (const Action<bool>& set : switches) {
        set(false);
        EXPECT_EQ(NamesAt({500, 500}), "");
        set(true);
        EXPECT_EQ(NamesAt({500, 500}), "Inner");
    }
}

} // namespace
} // namespace Quill::Testing
