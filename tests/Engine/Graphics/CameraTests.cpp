/*
 * Checks the mapping between world points and pixels, the choice of the main camera, and the frame
 * that a game of fixed shape gets on a wider screen. Scenes are loaded from JSON text and their
 * cameras found by name. Screen points count pixels from the lower left corner, with the distance
 * ahead of the camera as the third number.
 */
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "Support/EngineTest.h"

namespace Quill::Testing {
namespace {

using CameraTest = EngineTest;

MATCHER_P(IsNearPoint, expected, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) < 0.01f;
}

TEST_F(CameraTest, MapsBetweenWorldAndScreenAsItDraws) {
    // With size 5, half the height of 1920 pixels covers 5 units, so a unit is 192 pixels and one
    // unit right of the middle is 540 + 192 = 732. The scale of 3 changes nothing, and a quarter
    // turn brings world up to the right. The half viewport has its centre at 810, 480 with 96
    // pixels to a unit, hence 906. In perspective at 90 degrees the half height equals the
    // distance of 8, so a unit is 120 pixels.
    const struct {
        std::string camera;
        Vec3 world;
        Vec3 screen;
    } cases[] = {
        {R"("position": [1, 0, -10], "Camera": {"size": 5})", {2, 5, 0}, {732, 1920, 10}},
        {R"("scale": 3, "Camera": {"size": 5})", {0, -5, 0}, {540, 0, 0}},
        {R"("rotation": 90, "Camera": {"size": 5})", {0, 1, 2}, {732, 960, 2}},
        {R"("Camera": {"size": 5, "viewport": [0.5, 0, 0.5, 0.5]})", {1, 5, 1}, {906, 960, 1}},
        {R"("position": [0, 0, -4], "Camera": {"orthographic": false, "fieldOfView": 90})", {1, 2, 4}, {660, 1200, 8}},
    };
    for (const auto& [text, world, screen] : cases) {
        SCOPED_TRACE(text);
        LoadScene(R"({"/Eye": {)" + text + "}}");
        const Handle<Camera> camera = Find<Camera>("Eye");
        EXPECT_THAT(camera->WorldToScreenPoint(world), IsNearPoint(screen));
        EXPECT_THAT(camera->ScreenToWorldPoint(screen), IsNearPoint(world));

        // The same point through the matrix used for drawing: divided by w it runs from -1 to 1,
        // which half the pixel rectangle scales around its centre. Depth is not compared here, as
        // the expected one is put in.
        const Vec4 drawn = camera->ViewProjection() * Vec4(world, 1.0f);
        const Vec2 pixel = camera->PixelRect().Center() + Vec2(drawn) / drawn.w * camera->PixelRect().size / 2.0f;
        EXPECT_THAT(Vec3(pixel, screen.z), IsNearPoint(screen));
        // The next case loads another object of this name, and Find must not meet the old one.
        DestroyImmediately(Find("Eye"));
    }
}

TEST_F(CameraTest, TheMainCameraIsTheFirstMarkedOneThatIsOn) {
    LoadScene(R"({"/Ui": {"Camera": {}}, "/Hub": {"Camera": {"main": true}}, "/Level": {"Camera": {"main": true}}})");
    EXPECT_EQ(Camera::Main(), Find<Camera>("Hub"));
    Find("Hub")->SetActive(false);
    EXPECT_EQ(Camera::Main(), Find<Camera>("Level"));
    DestroyImmediately(Find("Level"));
    // The unmarked camera is still on but does not stand in for a main one.
    EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, OnAScreenWiderThanTheGamesFrameACameraShowsOnlyTheFrameInTheMiddle) {
    LoadScene(R"({"/Eye": {"Camera": {"size": 5}}, "/Inset": {"Camera": {"viewport": [0.5, 0, 0.5, 0.5]}}})");
    const Handle<Camera> eye = Find<Camera>("Eye");
    Screen::SetSize(1280, 720);
    EXPECT_EQ(eye->PixelRect(), (Rect{{0, 0}, {1280, 720}})) << "a game without a frame's shape has the whole screen";

    // Only the proportion matters, 9 to 16. At 720 pixels high the frame is 405 wide and starts at
    // 437, half of the remaining 875 rounded down. A screen narrower than the shape is used whole.
    Screen::SetFrameShape(Vec2(1080, 1920));
    const struct {
        int width;
        int height;
        Rect frame;
    } cases[] = {
        {1280, 720, {{437, 0}, {405, 720}}},
        // 607.5 pixels wide, rounded to whole pixels.
        {1920, 1080, {{656, 0}, {608, 1080}}},
        {540, 960, {{0, 0}, {540, 960}}},
        {1080, 2400, {{0, 0}, {1080, 2400}}},
    };
    for (const auto& [width, height, frame] : cases) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Screen::SetSize(width, height);
        EXPECT_EQ(Screen::Frame(), frame);
        EXPECT_EQ(eye->PixelRect(), frame);
        // A viewport is a share of the frame and not of the screen: at 1280 by 720 the inset
        // begins at 437 + 202.5.
        EXPECT_EQ(Find<Camera>("Inset")->PixelRect(),
                  (Rect{frame.position + frame.size * Vec2(0.5f, 0.0f), frame.size * 0.5f}));
        // The view's edges are the frame's, so what it shows keeps its shape.
        EXPECT_THAT(eye->WorldToScreenPoint({eye->HalfViewAt(1.0f).x, 5, 0}), IsNearPoint(Vec3(frame.Max(), 0)));
    }
}

TEST_F(CameraTest, TheScreenTellsOfARealResizeOnly) {
    int resizes = 0;
    Screen::Resized().Subscribe(this, [&resizes] { ++resizes; });
    Screen::SetSize(800, 600);
    // Setting the size it already has is not announced.
    Screen::SetSize(800, 600);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::SafeArea(), (Rect{{0, 0}, {800, 600}}));
}

} // namespace
} // namespace Quill::Testing
