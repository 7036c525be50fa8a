/*
 * Sets screen sizes and checks how cameras answer: a perspective camera follows the height that
 * its orthographic twin fits, and a limiter narrows the viewport when the screen is too wide or
 * too tall.
 */
#include "Engine/Graphics/Screen.h"
#include "FW2/Core/Widgets/Camera/PerspectiveAspectFitter.h"
#include "FW2/Core/Widgets/WidgetTest.h"

namespace Quill::Testing {

using namespace FW2;

class CameraFitTest : public WidgetTest {
protected:
    // The screen size outlives the scene, so it is put back for the tests that follow.
    void TearDown() override {
        Screen::SetSize(Screen::DesignWidth, Screen::DesignHeight);
        WidgetTest::TearDown();
    }
};

TEST_F(CameraFitTest, APerspectiveCameraWidensWithItsOrthographicTwin) {
    // This screen is taller than 9:16, so the fitted height grows to 10 * (2340 / 1080) / (16 / 9)
    // = 12.1875.
    Screen::SetSize(1080, 2340);
    LoadScene(R"({"/Flat": {"Camera": {}, "OrthographicAspectFitter": {
          "universalAspectRatio": {"aspectRatio": {"aspectWidth": 9, "aspectHeight": 16}, "unitHeight": 10}}},
        "/Deep": {"Camera": {"orthographic": false}, "PerspectiveAspectFitter": {"autoFit": "FirstFrame",
          "referenceUnitHeight": 10, "referenceFOV": 40, "orthographicAspectFitter": "/Flat"}}})");
    Step();
    // 12.1875 units where 10 were planned.
    const float expected = 2.0f * std::atan(12.1875f / 10.0f * std::tan(20.0f * 3.14159265f / 180.0f));
    // The tangent of half the angle scales with the height, not the angle itself: 40 degrees
    // become about 47.8.
    EXPECT_NEAR(Find<Camera>("Deep")->FieldOfView(), expected * 180.0f / 3.14159265f, 1e-3f);

    Screen::SetSize(1920, 1080);
    EXPECT_TRUE(Find<PerspectiveAspectFitter>("Deep")->IsScreenSizeDirty());
    Screen::SetSize(1080, 1920);
    // The automatic fit was for the first frame, so the test asks for this one. At exactly 9:16
    // the reference angle returns.
    Find<PerspectiveAspectFitter>("Deep")->FitToAspectRatio();
    EXPECT_NEAR(Find<Camera>("Deep")->FieldOfView(), 40.0f, 1e-3f);
}

TEST_F(CameraFitTest, TheLimiterLeavesBarsOutsideItsRatios) {
    struct Case {
        int width;
        int height;
        Rect viewport;
    };
    // The ratio is held between 1 and 1.78. At 2340 by 1080 the view is 0.82 of the width with
    // equal bars at the sides; at 1080 by 1920 it is a square, 0.5625 of the height; 1.5 fits
    // unchanged.
    const Case cases[] = {
        {2340, 1080, {{(1.0f - 1.78f * 1080.0f / 2340.0f) / 2.0f, 0.0f}, {1.78f * 1080.0f / 2340.0f, 1.0f}}},
        {1080, 1920, {{0.0f, (1.0f - 0.5625f) / 2.0f}, {1.0f, 0.5625f}}},
        {1500, 1000, {{0.0f, 0.0f}, {1.0f, 1.0f}}},
    };
    for (const Case& test : cases) {
        Screen::SetSize(test.width, test.height);
        LoadScene(R"({"/View": {"Camera": {}, "CameraViewRectAspectLimiter": {}}})");
        Step();
        const Rect viewport = Find<Camera>("View")->Viewport();
        EXPECT_NEAR(viewport.position.x, test.viewport.position.x, 1e-5f) << test.width;
        EXPECT_NEAR(viewport.position.y, test.viewport.position.y, 1e-5f) << test.width;
        EXPECT_NEAR(viewport.size.x, test.viewport.size.x, 1e-5f) << test.width;
        EXPECT_NEAR(viewport.size.y, test.viewport.size.y, 1e-5f) << test.width;
        // Each round loads another View, so the old one goes at once and Find can meet only the
        // new one.
        DestroyImmediately(Find("View"));
    }
}

} // namespace Quill::Testing
