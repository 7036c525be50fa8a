/*
 * Loads small scenes, draws whole frames and checks which colour ends up on top, or which pixels a
 * colour covers. The scenes settle the order through sorting layers, orders, distance, groups,
 * camera depth and overlays. Most tests read one pixel in the middle, switch something on or off
 * and read it again; since each reading draws a new frame, the change shows at once.
 */
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Rendering.h"
#include "Engine/Graphics/SortingGroup.h"
#include "Engine/Graphics/Sprites/SpriteRenderer.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Host/Support/DrawingTest.h"

namespace Quill::Testing {
namespace {

/// Leaves a clip and a mask open, and throws.
class FailingDrawable final : public Drawable {
    void Draw(DrawContext& context) override {
        // An empty clip would hide whatever is drawn after it, and the open mask would swallow it,
        // if either outlived the exception.
        context.PushClip({}, Matrix(1.0f));
        context.BeginMasked();
        throw InvalidOperationError("out of ink");
    }
};

/// Stands for a canvas that covers the screen.
class OverlayRoot final : public Drawable {
    bool IsOverlay() const override { return true; }
    void Draw(DrawContext&) override {}
};

class DrawOrderTest : public DrawingTest {
public:
    // Sets the size on which the pixel read by Middle is the centre.
    DrawOrderTest() { Screen::SetSize(20, 20); }

    static Color32 Middle() { return Frame::Draw().At(10, 10); }
};

TEST_F(DrawOrderTest, LayerBeatsOrderWhichBeatsDistanceWhichBeatsAge) {
    // The camera stands at -10, so Layer is 13 away and Order 12, farther than the rest, and both
    // still come out in front. Layer even has the lowest order. Near is 9 away, Old and Young both
    // 10, which leaves only age between those two.
    LoadScene(R"({
        "/Camera": {"position": [0, 0, -10], "Camera": {"size": 0.5}},
        "/Layer": {"position": [0, 0, 3], "RectangleShape": {"color": "#ff0000", "sortingLayer": "UI", "order": -5}},
        "/Order": {"position": [0, 0, 2], "RectangleShape": {"color": "#00ff00", "order": 1}},
        "/Near": {"position": [0, 0, -1], "RectangleShape": {"color": "#0000ff"}},
        "/Old": {"RectangleShape": {"color": "#ffffff"}},
        "/Young": {"RectangleShape": {"color": "#ffff00"}}
    })");
    // Being switched on again does not make it younger.
    Find("Old")->SetActive(false);
    Find("Old")->SetActive(true);

    for (const auto& [front, color] : {std::pair{"Layer", "#ff0000"},
                                       {"Order", "#00ff00"},
                                       {"Near", "#0000ff"},
                                       {"Young", "#ffff00"},
                                       {"Old", "#ffffff"}}) {
        EXPECT_THAT(Middle(), IsColor(color)) << front;
        // Taking away the front shape uncovers the next, so the list is checked from front to back
        // until the background is left.
        Find(front)->SetActive(false);
    }
    EXPECT_THAT(Middle(), IsColor("#000000"));
}

TEST_F(DrawOrderTest, AGroupSortsAsOneUntilItIsDisabledOrBreaksOut) {
    LoadScene(R"({
        "/Camera": {"Camera": {"size": 0.5}},
        "/Counter": {"RectangleShape": {"color": "#00ff00", "order": 5}},
        "/Patron": {"SortingGroup": {"order": 1},
            "/Hand": {"SortingGroup": {"order": 9}, "RectangleShape": {"color": "#0000ff", "order": -3}},
            "/Body": {"RectangleShape": {"color": "#ff0000", "order": 50}}}
    })");
    // Patron counts as 1 against the Counter's 5. The orders 9 and 50 inside it matter only among
    // its own children.
    EXPECT_THAT(Middle(), IsColor("#00ff00"));

    // Now Hand competes with its own 9 against the Counter's 5, while Body stays within Patron.
    Find<SortingGroup>("Hand")->SetSortAtRoot(true);
    EXPECT_THAT(Middle(), IsColor("#0000ff"));

    // Without its group Body sorts by its own 50, ahead of Hand's 9.
    Find<SortingGroup>("Patron")->SetEnabled(false);
    EXPECT_THAT(Middle(), IsColor("#ff0000"));
}

TEST_F(DrawOrderTest, CamerasDrawTheirLayersByDepthAndOverlaysOnlyInAStack) {
    LoadScene(R"({
        "/Inset": {"Camera": {"depth": 1, "viewport": [0, 0, 0.25, 0.5], "layers": [], "background": "#0000ff"}},
        "/World": {"Camera": {"size": 0.5, "layers": "Default"}},
        "/Popups": {"Camera": {"size": 0.5, "layers": "UI", "type": "Overlay"}},
        "/Shop": {"RectangleShape": {"color": "#ff0000", "order": 9}},
        "/Popup": {"layer": "UI", "RectangleShape": {"color": "#00ff00"}}
    })");
    // Popups is an overlay camera in no stack yet, so its layer is not drawn.
    EXPECT_THAT(Middle(), IsColor("#ff0000"));

    Find<Camera>("World")->AddToStack(Find<Camera>("Popups"));
    EXPECT_THAT(Middle(), IsColor("#00ff00"));
    // A quarter of 20 pixels by half of 20. The greater depth keeps the inset in front of World
    // and its stack.
    EXPECT_EQ(Frame::Draw().BoundsOf(Hex("#0000ff")), (Rect{{0, 0}, {5, 10}}));

    const Bitmap inset = Rendering::Capture(*Find<Camera>("Inset"));
    EXPECT_EQ(Vec2(inset.Width(), inset.Height()), Vec2(5, 10));
    EXPECT_THAT(inset.At(4, 0), IsColor("#0000ff"));

    // World's stack still named this camera, and drawing has to go on without it.
    DestroyImmediately(Find("Popups"));
    EXPECT_THAT(Middle(), IsColor("#ff0000"));
}

TEST_F(DrawOrderTest, WhatLiesBelowAnOverlayIsDrawnLastAndInPixels) {
    LoadScene(R"({
        "/Camera": {"Camera": {"size": 0.5}},
        "/Shop": {"RectangleShape": {"color": "#ff0000", "order": 9}},
        "/Hud": {"/Mark": {"position": [4, 16], "RectangleShape": {"color": "#00ff00", "size": [4, 2]}}}
    })");
    Find("Hud")->AddComponent<OverlayRoot>();
    // The mark is centred on its position: 4 - 2 = 2 and 16 - 1 = 15. Through the camera, which
    // shows one unit across the screen, it would lie far outside.
    EXPECT_EQ(Frame::Draw().BoundsOf(Hex("#00ff00")), (Rect{{2, 15}, {4, 2}}));
}

TEST_F(DrawOrderTest, BesideTheFrameOfAWideScreenNothingIsDrawnAndWhatDimsTheFrameCoversAllOfIt) {
    Screen::SetFrameShape(Vec2(9, 16));
    Screen::SetSize(40, 16);
    LoadScene(R"({
        "/Camera": {"position": [0, 0, -10], "Camera": {"size": 8, "background": "#00ff00"}},
        "/Floor": {"RectangleShape": {"color": "#ff0000", "size": [30, 10]}},
        "/Dim": {"Canvas": {"enabled": false}, "/Shade": {"anchor": "fill", "Image": {"color": "#0000ff"}}}
    })");
    // At 9 to 16 a height of 16 leaves a width of 9. The margin of (40 - 9) / 2 = 15.5 comes out
    // as 15 on the left.
    const Rect frame{{15, 0}, {9, 16}};
    // A camera size of 8 is half the height in units, so a unit is a pixel here. The floor would
    // run from 5 to 35 and is cut to 15 to 24; upwards it keeps its 10 rows, from 3 on.
    EXPECT_EQ(Frame::Draw().BoundsOf(Hex("#ff0000")), (Rect{{15, 3}, {9, 10}}))
        << "the floor runs to the frame's edges";
    EXPECT_EQ(Frame::Draw().BoundsOf(Hex("#00ff00")), frame) << "and the camera's background fills the frame only";
    EXPECT_THAT(Frame::Draw().At(2, 8), IsColor("#000000"));
    EXPECT_THAT(Frame::Draw().At(37, 8), IsColor("#000000"));

    Find<Canvas>("Dim")->SetEnabled(true);
    EXPECT_EQ(Frame::Draw().BoundsOf(Hex("#0000ff")), frame);
    EXPECT_EQ(Frame::Draw().BoundsOf(Hex("#ff0000")), Rect()) << "nothing of the floor stays undimmed";
}

TEST_F(DrawOrderTest, ADrawableThatThrowsSpoilsNothingAfterIt) {
    LoadScene(
        R"({"/Camera": {"Camera": {"size": 0.5}}, "/Shop": {"RectangleShape": {"color": "#ff0000", "order": 1}}})");
    // With no order of its own the failing drawable comes before the shop, whose order is 1, so
    // the shop is drawn after the exception.
    Find("Camera")->AddComponent<FailingDrawable>();
    EXPECT_THAT(Middle(), IsColor("#ff0000"));
    EXPECT_TRUE(TookError("out of ink"));
}

} // namespace
} // namespace Quill::Testing
