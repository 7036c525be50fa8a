/*
 * Checks that the fitter sizes an orthographic camera so that a content area of a given shape and
 * unit height stays in view. The tests set the screen size, load a scene with one camera and
 * compare its size, which is half the visible height in units, with a value worked out by hand. A
 * fit is started by a direct call, by the autoFit field or by a ScreenResizeRefitter that follows
 * the screen.
 */
#include "Engine/Graphics/Screen.h"
#include "Support/EngineTest.h"
#include "Trellis/Graphics/OrthographicAspectFitter.h"
#include "Trellis/Graphics/ScreenResizeRefitter.h"

namespace Quill::Testing {

using namespace Trellis;

class OrthographicAspectFitterTest : public EngineTest {
protected:
    // `fields` is pasted between the component's braces, so it must be a list of JSON members
    // without braces of its own.
    Handle<OrthographicAspectFitter> Load(const std::string& fields) {
        LoadScene(R"({"/Camera": {"Camera": {"main": true}, "OrthographicAspectFitter": {)" + fields + "}}}");
        return Find<OrthographicAspectFitter>("Camera");
    }

    float Size() const { return Find<Camera>("Camera")->OrthographicSize(); }
};

TEST_F(OrthographicAspectFitterTest, KeepsTheContentAreaInViewOnEveryShape) {
    struct Case {
        int width;
        int height;
        std::string area;
        float size;
        float scaledDepth;
    };
    const Case cases[] = {
        // A tall phone sees more above and below the 9:16 area: 192 pixels to the unit, 12.1875 units high.
        {1080, 2340, R"({"aspectRatio": {"aspectWidth": 9, "aspectHeight": 16}, "unitHeight": 10})", 6.09375f,
         12.1875f},
        // A wide screen sees more at the sides, at 108 pixels to the unit.
        {2340, 1080, R"({"aspectRatio": {"aspectWidth": 16, "aspectHeight": 9}, "unitHeight": 10})", 5.0f, 10.0f},
        {1920, 1080, R"({"aspectRatio": {"aspectWidth": 16, "aspectHeight": 9}, "unitHeight": 10})", 5.0f, 10.0f},
    };
    for (const Case& test : cases) {
        Screen::SetSize(test.width, test.height);
        const Handle<OrthographicAspectFitter> fitter =
            Load(R"("universalAspectRatio": )" + test.area + R"(, "cameraAngle": [90, 0, 0])");
        fitter->FitToAspectRatio();
        EXPECT_FLOAT_EQ(Size(), test.size) << test.width << "x" << test.height;
        EXPECT_FLOAT_EQ(fitter->GetScaledDepth(), test.scaledDepth);
        EXPECT_FALSE(fitter->IsScreenSizeDirty());
        // The next case loads a camera under the same path, so this one goes at once and Find
        // cannot return it.
        DestroyImmediately(Find("Camera"));
    }
    Screen::SetSize(1080, 1920);
}

TEST_F(OrthographicAspectFitterTest, ARefitterFitsAgainAsTheScreenChangesAndOnceEnabledAfterAChangeUnseen) {
    Screen::SetSize(1080, 1920);
    LoadScene(R"({"/Camera": {"Camera": {"main": true}, "OrthographicAspectFitter": {
        "universalAspectRatio": {"aspectRatio": {"aspectWidth": 9, "aspectHeight": 16}, "unitHeight": 10}},
        "ScreenResizeRefitter": {}}})");
    EXPECT_FLOAT_EQ(Size(), 5.0f) << "it has never fitted for this screen";
    Screen::SetSize(1080, 2340);
    EXPECT_FLOAT_EQ(Size(), 6.09375f);

    // While the refitter is off, the size stays that of 1080x2340. Turning it on has to catch up:
    // 1920 pixels at 192 to the unit are 10 units, half of which is 5.
    Find<ScreenResizeRefitter>("Camera")->SetEnabled(false);
    Screen::SetSize(1080, 1920);
    EXPECT_FLOAT_EQ(Size(), 6.09375f);
    Find<ScreenResizeRefitter>("Camera")->SetEnabled(true);
    EXPECT_FLOAT_EQ(Size(), 5.0f);
}

TEST_F(OrthographicAspectFitterTest, TheTableRowNearestTheScreenWinsAndTiesKeepTheFirst) {
    // The screen is 9:20, or 0.45. The outer ratios of the rows are 0.5625, 0.4615 and 0.4615
    // again, so the last two tie and the earlier one wins with its 13 units; the 99 of the last
    // row is there to make a wrong choice show. No call to FitToAspectRatio follows, so the fit
    // has to come from autoFit.
    Screen::SetSize(1080, 2400);
    const Handle<OrthographicAspectFitter> fitter = Load(R"("universalAspectFit": false, "autoFit": "Created",
        "aspectRatioContainmentMap": [
          {"outerAspectRatio": {"aspectWidth": 9, "aspectHeight": 16},
           "innerAspectRatio": {"aspectRatio": {"aspectWidth": 9, "aspectHeight": 16}, "unitHeight": 10}},
          {"outerAspectRatio": {"aspectWidth": 9, "aspectHeight": 19.5},
           "innerAspectRatio": {"aspectRatio": {"aspectWidth": 9, "aspectHeight": 19.5}, "unitHeight": 13}},
          {"outerAspectRatio": {"aspectWidth": 18, "aspectHeight": 39},
           "innerAspectRatio": {"aspectRatio": {"aspectWidth": 9, "aspectHeight": 16}, "unitHeight": 99}}])");
    // On 9:20 the area of 9:19.5 spans the width, 2340 pixels high for its 13 units: 180 pixels to the unit.
    EXPECT_NEAR(Size(), 2400.0f / 180.0f / 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(fitter->GetScaledInnerDepth(), 2340.0f / 180.0f / 0.0f);
    Screen::SetSize(1080, 1920);
}

TEST_F(OrthographicAspectFitterTest, TheAnchorPlacesTheCamera) {
    Screen::SetSize(1000, 1000);
    const Handle<OrthographicAspectFitter> fitter = Load(R"(
        "universalAspectRatio": {"aspectRatio": {"aspectWidth": 1, "aspectHeight": 1}, "unitHeight": 10},
        "anchor": [0, 0], "cameraOffset": [1, 2, -10])");
    // At 100 pixels to the unit the screen shows 10 by 10 units, so its centre is 5 right of and 5
    // above the corner: 1 + 5 and 2 + 5, with the depth left at -10.
    fitter->FitToAspectRatio();
    // The offset lies at the lower left corner of the screen.
    EXPECT_EQ(Find<Transform>("Camera")->Position(), Vec3(6.0f, 7.0f, -10.0f));
    Screen::SetSize(1080, 1920);
    EXPECT_TRUE(fitter->IsScreenSizeDirty());
}

TEST(OrthographicAspectFitterMath, RoundsAndDividesWithPrecision) {
    // The float 0.825f is stored a little below 0.825, so 0.82 is the nearer value.
    EXPECT_EQ(OrthographicAspectFitter::RoundWithPrecision(0.825f, 2), 0.82f);
    EXPECT_EQ(OrthographicAspectFitter::RoundWithPrecision(19.5f, 0), 20.0f);
    // 2340 is 13 times 180 and 1080 is 6 times 180. Two zeros, or a NaN, give 0 instead of a
    // divisor.
    EXPECT_FLOAT_EQ(OrthographicAspectFitter::GCDWithPrecision(2340.0f, 1080.0f, 5), 180.0f);
    EXPECT_EQ(OrthographicAspectFitter::GCDWithPrecision(0.0f, 0.0f, 2), 0.0f);
    EXPECT_EQ(OrthographicAspectFitter::GCDWithPrecision(-5.0f, std::nanf(""), 2), 0.0f);
    // The point lies 1 to the right of the pivot, and a quarter turn about z puts it 1 above, at
    // (1, 2). The sine and cosine are rounded, hence the tolerance.
    const Vec3 turned = OrthographicAspectFitter::RotatePointAroundPivot({2, 1, 0}, {1, 1, 0}, {0, 0, 90});
    EXPECT_NEAR(turned.x, 1.0f, 1e-6f);
    EXPECT_NEAR(turned.y, 2.0f, 1e-6f);
}

} // namespace Quill::Testing
