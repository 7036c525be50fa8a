#include "Engine/Graphics/Screen.h"
#include "FW2/Core/Widgets/ColorApplicator.h"
#include "FW2/Core/Widgets/Graphics/GradientRect.h"
#include "FW2/Core/Widgets/Graphics/RectangleScalers.h"
#include "FW2/Core/Widgets/Graphics/RendererSilhouetteEffect.h"
#include "FW2/Core/Widgets/Graphics/ShapeColorChanger.h"
#include "FW2/Core/Widgets/Popups/SimplePopup.h"
#include "Host/Support/DrawingTest.h"

namespace Quill::Testing {

using namespace FW2;

/// The widgets that draw, in one picture: a vignette behind everything, a darkened potion, a gradient banner, a
/// dimmed panel and a recoloured glow.
class WidgetDrawingTest : public DrawingTest {
protected:
    void SetUp() override {
        Screen::SetSize(360, 640);
        LoadScene(
            R"({"/Camera": {"position": [0, 0, -10], "Camera": {"main": true, "size": 3.2, "background": "#000000"}},
          "/Vignette": {"RectangleShape": {"order": -10, "fill": "Radial", "startColor": "#5d4a9c",
                                           "endColor": "#1d1533"},
                        "RadialRectangleScaler": {"rectangle": "."}},
          "/Potion": {"position": [-0.9, 1.2], "scale": 1.5, "SpriteRenderer": "@gallery/art/potion.svg",
                      "RendererSilhouetteEffect": {"renderers": ["."]}},
          "/Bright": {"position": [0.9, 1.2], "scale": 1.5, "SpriteRenderer": "@gallery/art/potion.svg"},
          "/Glow": {"position": [0, -2.75], "DiscShape": {"radius": 0.35, "colorMode": "Radial"},
                    "ShapeColorChanger": {"shapes": [{"targetRenderers": ["."],
                        "targetColors": {"colorStart": "#40ff40", "colorEnd": "#ffffff"}}]}},
          "/Canvas": {"Canvas": {}, "CanvasScaler": {"referenceResolution": [360, 640]},
            "/Banner": {"anchor": "center", "position": [0, -60], "size": [300, 60],
              "GradientRect": {"gradient": ["#ff0000", "#ffff00", "#0000ff"]}},
            "/Panel": {"anchor": "center", "position": [0, -180], "size": [300, 100], "Image": {"color": "#ffffff"},
              "ColorApplicator": {"color": [0.5, 0.5, 0.5, 1], "images": ["."], "invokeOn": "FirstFrame"}}}})");
        Find<RendererSilhouetteEffect>("Potion")->Darken();
        Find<ShapeColorChanger>("Glow")->ChangeToTarget();
        Step();
    }
};

TEST_F(WidgetDrawingTest, DrawsEachWidget) {
    const Frame frame = Frame::Draw();
    frame.Save("widgets-drawing");
    // The banner: red on the left, yellow in the middle, blue on the right.
    EXPECT_THAT(frame.At(35, 260), IsColor("#ff0d00", 12));
    EXPECT_THAT(frame.At(180, 260), IsColor("#ffff00", 12));
    EXPECT_THAT(frame.At(325, 260), IsColor("#0d0df2", 16));
    // The panel is dimmed to grey.
    EXPECT_THAT(frame.At(180, 140), IsColor("#808080"));
    // The glow is green at its heart and white at its rim.
    EXPECT_THAT(frame.At(180, 45), IsColor("#40ff40", 12));
    EXPECT_GT(frame.At(180, 45 + 31).r, 200);
    // The vignette is lighter in the middle than in the corner.
    EXPECT_GT(frame.At(180, 400).b, frame.At(2, 2).b);
    // The silhouette is black where the other potion has colour.
    const Rect bright = frame.BoundsOf(Hex("#000000"));
    EXPECT_GT(bright.size.x, 0.0f);
    EXPECT_LT(bright.Center().x, 180.0f);
}

} // namespace Quill::Testing

namespace Quill::Testing {

TEST_F(DrawingTest, APopupAndASwitchLookTheirPart) {
    Screen::SetSize(540, 960);
    LoadScene(
        R"({"/Canvas": {"Canvas": {}, "CanvasScaler": {}, "/Back": {"anchor": "fill", "Image": {"color": "#386641"}},
        "/Music": {"template": "@templates/widgets/ToggleSwitch", "anchor": "top", "position": [0, -200]},
        "/Version": {"template": "@templates/widgets/VersionLabel"},
        "/Message": {"template": "@templates/widgets/SimplePopup"}}})");
    Find<SimplePopup>("Message")->SetDetails("label.failed.ad", "label.failed.ad.description");
    Step(2);
    const Frame frame = Frame::Draw();
    frame.Save("widgets-popup");
    // The panel is in the middle, over the dimmed screen.
    EXPECT_THAT(frame.At(100, 340), IsColor("#fbf1dc")) << "the fill of the panel that every popup shares";
    EXPECT_FALSE(AreAlike(frame.At(10, 480), Hex("#386641"), 3));
}

} // namespace Quill::Testing
