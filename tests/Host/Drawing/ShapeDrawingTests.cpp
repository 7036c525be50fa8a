/*
 * Draws shapes from small JSON scenes in software and checks the pixels that come out. One test
 * sums pixel coverage and compares it with areas worked out by geometry; the others read single
 * pixels whose colours follow from an angle or a distance. Rows of a frame count upwards from the
 * bottom, so a higher row is higher in the world.
 */
#include "Engine/Graphics/Shapes/DiscShape.h"
#include "Host/Support/DrawingTest.h"

#include <numbers>

namespace Quill::Testing {
namespace {

constexpr float HalfTurn = std::numbers::pi_v<float>;

/// A black screen of 100 by 100 pixels with a camera at its middle, one world unit to the pixel.
class ShapeDrawingTest : public DrawingTest {
public:
    ShapeDrawingTest() {
        Screen::SetSize(100, 100);
        LoadScene(R"({"/Camera": {"Camera": {"size": 50}}})");
    }

    /// The area that white shapes cover, with partly covered pixels counted in part.
    static float WhiteArea() {
        const Frame frame = Frame::Draw();
        float area = 0.0f;
        for (int pixel = 0; pixel < 100 * 100; ++pixel) {
            area += frame.At(pixel % 100, pixel / 100).ToColor().g;
        }
        return area;
    }
};

TEST_F(ShapeDrawingTest, EachFigureCoversItsTrueArea) {
    // A ring's thickness straddles its radius: 10 at radius 30 runs from 25 to 35, and 1225 - 625
    // gives 600. A rectangle's outline lies inside its size, leaving a hole of 56 by 16. The
    // corner radius of 50 is held to 10, half the shorter side.
    const std::pair<std::string, float> figures[] = {
        {R"("DiscShape": {"radius": 30})", HalfTurn * 900},
        {R"("DiscShape": {"radius": 30, "endAngle": -2})", 900},
        {R"("DiscShape": {"radius": 30, "thickness": 10})", HalfTurn * 600},
        {R"("DiscShape": {"radius": 30, "thickness": 0.25})", HalfTurn * 15},
        {R"("DiscShape": {"radius": 30, "endAngle": 0})", 0},
        {R"("RectangleShape": {"size": [60, 20], "cornerRadius": 50})", 800 + HalfTurn * 100},
        {R"("RectangleShape": {"size": [60, 20], "thickness": 2})", 1200 - 56 * 16},
        {R"("LineShape": {"end": [30, 40], "thickness": 4})", 200},
        {R"("LineShape": {"end": [0, 0], "thickness": 4, "roundCaps": true})", 0},
        {R"("scale": 0, "DiscShape": {"radius": 30})", 0},
    };
    for (const auto& [figure, area] : figures) {
        LoadScene(R"({"/Figure": {)" + figure + "}}");
        // The tolerance is a share of the area, so a figure of area 0 must leave every pixel
        // without any green.
        EXPECT_NEAR(WhiteArea(), area, area * 0.03f) << figure;
        DestroyImmediately(Find("Figure"));
    }
}

TEST_F(ShapeDrawingTest, AnArcGrowsCounterClockwiseAndFollowsItsSetters) {
    LoadScene(R"({"/Timer": {"DiscShape": {"radius": 30, "thickness": 10, "endAngle": 1.57}}})");
    const Handle<DiscShape> timer = Find<DiscShape>("Timer");
    EXPECT_THAT(Frame::Draw().At(71, 71), IsColor("#ffffff"));
    EXPECT_THAT(Frame::Draw().At(28, 71), IsColor("#000000"));

    timer->SetEndAngle(HalfTurn);
    timer->SetColorMode(DiscColorMode::Angular);
    timer->SetAngularColors({1, 0, 0}, {0, 0, 1});
    // This pixel lies at 135 degrees, three quarters of the way round the half turn, so a quarter
    // of the red and three quarters of the blue remain.
    EXPECT_THAT(Frame::Draw().At(28, 71), IsColor("#4000bf"));

    timer->SetColor(timer->Color().WithAlpha(0.5f));
    EXPECT_THAT(Frame::Draw().At(28, 71), IsColor("#200060"));
}

TEST_F(ShapeDrawingTest, RectangleFillsRunBetweenTheirPoints) {
    LoadScene(R"({
        "/Vignette": {"RectangleShape": {"size": [100, 100], "fill": "Radial", "fillRadius": 40, "endColor": "#ff0000"}},
        "/Shade": {"active": false,
            "RectangleShape": {"size": [100, 100], "fill": "Linear", "fillEnd": [0, -100], "endColor": "#000000"}}
    })");
    // The pixel's middle is 19.5 units from the centre, and 19.5 / 40 of the way from white to red
    // leaves 0x83 of green and blue.
    EXPECT_THAT(Frame::Draw().At(50, 30), IsColor("#ff8383"));
    EXPECT_THAT(Frame::Draw().At(2, 2), IsColor("#ff0000"));

    Find("Shade")->SetActive(true);
    EXPECT_THAT(Frame::Draw().At(20, 80), IsColor("#ffffff"));
    // The fill starts at the centre and runs down 100 units, so the lowest row, 49.5 down, is not
    // quite half black. Row 80 lies before the start and keeps the first colour.
    EXPECT_THAT(Frame::Draw().At(20, 0), IsColor("#818181"));
}

} // namespace
} // namespace Quill::Testing
