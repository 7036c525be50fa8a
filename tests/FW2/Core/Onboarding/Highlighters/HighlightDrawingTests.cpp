/*
 * Draws a patron behind a dark, half-clear rectangle and compares pixels before, during and after
 * a highlight. The rectangle tests the stencil, which the highlighted materials write, so the
 * patron shows through it while the rest stays dark.
 */
#include "FW2/Core/Onboarding/Highlighters/RendererMeshGroupHighlighter.h"
#include "Host/Support/DrawingTest.h"

namespace Quill::Testing {

namespace {

using namespace FW2;

int Brightness(Color32 color) {
    return color.r + color.g + color.b;
}

/// The game's patron looks in front of a warm wall, under a tutorial's dimming.
class HighlightDrawingTest : public DrawingTest {
protected:
    void SetUp() override {
        Screen::SetSize(540, 540);
        LoadScene(R"({"/Camera": {"Camera": {"main": true, "size": 2.7, "background": "#f3e6d0"}},
                      "/Shelf": {"RectangleShape": {"size": [6, 0.6], "color": "#3f8f6b", "order": -1}},
                      "/Looks": {"template": "@templates/patrons/PatronView", "position": [0, -2.3]},
                      "/Dimming": {"RectangleShape": {"size": [20, 20], "color": "#000000b0", "order": 100,
                                                      "properties": {"_StencilTest": 1}}}})");
        StepSeconds(0.5f);
    }
};

TEST_F(HighlightDrawingTest, AHighlightedPatronIsDrawnThroughTheDimmingAndGoesBackUnderIt) {
    // The baseline for the later comparisons, so it has to be drawn before the highlight is set.
    const Frame dimmed = Frame::Draw();
    const Handle<RendererMeshGroupHighlighter> looks = Find<RendererMeshGroupHighlighter>("Looks");
    looks->SetHighlight();
    // The meshes change their materials at an update, so a frame drawn without this step would
    // still show the old look.
    Step();
    const Frame lit = Frame::Draw();
    lit.Save("patron-highlighted");

    // The patron's middle comes through bright, while the wall and the shelf beside it stay dimmed.
    const Vec2 patron{270, 130};
    // The sum of three channels runs from 0 to 765, so 150 means a rise of 50 a channel on
    // average.
    EXPECT_GT(Brightness(lit.At(patron)), Brightness(dimmed.At(patron)) + 150);
    EXPECT_THAT(lit.At(20, 500), IsColor("#433f39", 12));
    EXPECT_EQ(lit.At(20, 500), dimmed.At(20, 500));
    EXPECT_EQ(lit.At(20, 25), dimmed.At(20, 25));

    looks->ClearHighlight();
    Step();
    const Frame cleared = Frame::Draw();
    // No tolerance here: any trace of the highlight left on this pixel would fail the test.
    EXPECT_EQ(cleared.At(patron), dimmed.At(patron));
}

} // namespace

} // namespace Quill::Testing
