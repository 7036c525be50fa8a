/*
 * Tests drawing a figure into a texture and showing that texture as one picture, so that a fade
 * treats overlapping parts as a whole. The fader sets the renderer's color and switches it on and
 * off, the renderer draws into its target, and the target sizes the texture and gives it up when
 * it isn't needed. Most pixel tests load the two squares, start a fade, step so that the texture
 * is filled, and then check a drawn frame.
 */
#include "Engine/Scene/Transform.h"
#include "SpineExtensions/RenderTexture/SkeletonRenderTextureFaderEvents.h"
#include "SpineExtensions/RenderTexture/SkeletonRenderTextureRenderer.h"
#include "SpineExtensions/Support/FigureTest.h"

namespace Quill::Testing {
namespace {

/// A red square of 40 pixels half covers a blue one, whose lower left corner is at (80, 100) of a black screen.
class FlatFadeTest : public DrawingTest {
protected:
    using PixelSize = SkeletonRenderTextureTarget::PixelSize;

    // The drawing's origin (20, 60) falls on the middle of the screen, (100, 100), at one drawing
    // unit to a pixel. As y points down in the drawing and up on the screen, blue covers x 80 to
    // 120 and y 100 to 140, red x 100 to 140 and y 120 to 160.
    FlatFadeTest() {
        Screen::SetSize(200, 200);
        AddFile("tiles.svg", R"(<svg width="60" height="60"><rect id="blue" y="20" width="40" height="40" fill="#00f"/>
                                <rect id="red" x="20" width="40" height="40" fill="#f00"/></svg>)");
        AddFile("tiles.skeleton.json",
                R"({"drawing": "@tiles.svg", "origin": [20, 60], "slots": {"blue": {}, "red": {}},
                                           "animations": {"vanish": {"blue.show": null, "red.show": null}}})");
        LoadScene(
            R"({"/Camera": {"position": [0, 0, -10], "Camera": {"main": true, "size": 1, "background": "#000000"}}})");
    }

    // Gives members without outer braces, so that a caller can put them after others, such as a
    // size. The renderer begins disabled and is left for the fader to turn on.
    static std::string FadingMembers(const std::string& component) {
        return '"' + component + R"(": {"data": "@tiles.skeleton"}, "SkeletonRenderTextureRenderer": {"enabled": false},
                                    "SkeletonRenderTextureFader": {"renderers": ["."]})";
    }

    void LoadTiles() { LoadScene(R"({"/Tiles": {)" + FadingMembers("WorldSkeleton") + "}}"); }

    Handle<SkeletonRenderTextureFader> Fader() const { return Find<SkeletonRenderTextureFader>("Tiles"); }
    Handle<SkeletonRenderTextureRenderer> Flattener() const { return Find<SkeletonRenderTextureRenderer>("Tiles"); }
    Handle<SkeletonRenderTextureTarget> Target() const { return Find<SkeletonRenderTextureTarget>("RenderTarget"); }

    void ExpectHalfFadedAsOnePicture() {
        Fader()->FadeTo(0, 1, 0.5f);
        Step();
        const Frame faded = Frame::Draw();
        // This pixel lies in the overlap. Fading each square by itself would give about #800040
        // here, with blue showing through; as one picture it is plain half red.
        EXPECT_THAT(faded.At(110, 130), IsColor("#800000"));
        EXPECT_EQ(faded.BoundsOf(Hex("#800000")), (Rect{{100, 120}, {40, 40}}));
        EXPECT_EQ(faded.BoundsOf(Hex("#000080")), (Rect{{80, 100}, {40, 40}}));

        Fader()->EnableRenderers(false);
        EXPECT_THAT(Frame::Draw().At(110, 130), IsColor("#ff0000"));
        EXPECT_FALSE(Target()->RenderTexture());
    }

    void Map(Vec2 min, Vec2 max) {
        Target()->PrepareTextureMapping({Vec3(min, 1), Vec3(min.x, max.y, 1), Vec3(max.x, min.y, 1), Vec3(max, 1)});
    }
};

TEST_F(FlatFadeTest, AFigureInTheWorldFadesWithoutShowingThroughItself) {
    LoadTiles();
    ExpectHalfFadedAsOnePicture();
    // The second round needs a new texture, as the first one ended by giving its own up.
    ExpectHalfFadedAsOnePicture();
    EXPECT_EQ(Target()->RequireComponent<MeshRenderer>()->Mesh()->Name(), "RenderTexture Quad");
}

TEST_F(FlatFadeTest, SoDoesOneOnAnOverlay) {
    LoadScene(R"({"/Canvas": {"Canvas": {}, "/Tiles": {"size": [150, 150], )" + FadingMembers("CanvasSkeleton") +
              "}}}");
    ExpectHalfFadedAsOnePicture();
}

TEST_F(FlatFadeTest, SoDoesOneOnACamerasCanvas) {
    LoadScene(R"({"/Eye": {"Camera": {"size": 3}}, "/Canvas": {"Canvas": {"mode": "Camera", "camera": "/Eye"},
                  "/Tiles": {"size": [150, 150], )" +
              FadingMembers("CanvasSkeleton") + "}}}");
    Target()->SetTargetCamera(Find<Camera>("Eye"));
    ExpectHalfFadedAsOnePicture();
}

TEST_F(FlatFadeTest, AMirroredFigureKeepsItsPlaceWhenItsTextureIsCapped) {
    LoadScene(R"({"/Tiles": {"scale": [-1, 1, 1], "WorldSkeleton": {"data": "@tiles.skeleton"},
        "SkeletonRenderTextureRenderer": {"renderTargets": ["Quad"]},
        "/Quad": {"SkeletonRenderTextureTarget": {"maxRenderTextureSize": 32}}}})");
    Step();
    const Frame frame = Frame::Draw();
    // Mirroring moves red to x 60 to 100 and blue to x 80 to 120. The points sit near the corners
    // of a 60-pixel figure squeezed into at most 32 pixels, so a shift or a wrong stretch would
    // show.
    EXPECT_THAT(frame.At(65, 155), IsColor("#ff0000"));
    EXPECT_THAT(frame.At(115, 105), IsColor("#0000ff"));
    EXPECT_THAT(frame.At(115, 155), IsColor("#000000"));
}

TEST_F(FlatFadeTest, NothingIsDrawnForAFigureWithoutAreaOrBeforeTheFirstNewPicture) {
    LoadTiles();
    Fader()->EnableRenderers(true);
    Step();
    Fader()->EnableRenderers(false);
    // Turning the renderers back on must not bring up an earlier picture; nothing appears until
    // the next step draws one.
    Fader()->EnableRenderers(true);
    EXPECT_THAT(Frame::Draw().At(110, 130), IsColor("#000000"));

    Step();
    Find<WorldSkeleton>("Tiles")->SetAnimationName("vanish");
    Step();
    EXPECT_FALSE(Target()->RenderTexture());
    EXPECT_THAT(Frame::Draw().At(110, 130), IsColor("#000000"));
}

TEST_F(FlatFadeTest, TheTextureIsThePowerOfTwoAroundTheWholePixelsUpToTheCap) {
    LoadTiles();
    Target()->Initialize();
    // Rounding outwards gives 0 to 300 and 0 to 500, and both sides then grow to 512.
    Map({0.5f, 0.5f}, {299.2f, 499.2f});
    EXPECT_EQ(Target()->UsedRenderTextureSize(), PixelSize(300, 500));
    EXPECT_EQ(Target()->AllocatedRenderTextureSize(), PixelSize(512, 512));
    const Ref<RenderTexture> first = Target()->RenderTexture();
    // The width of 612 - 100 is exactly 512, so the same texture still fits.
    Map({100, 100}, {612, 400});
    EXPECT_EQ(Target()->RenderTexture(), first);

    // A width of 1500 would need 2048 and is held at 1024, so x shrinks by 1024 / 1500, while 800
    // fits into 1024 unscaled. The outgrown texture goes back to the pool, where the next borrower
    // of its size gets it.
    Map({0, 0}, {1500, 800});
    EXPECT_EQ(Target()->AllocatedRenderTextureSize(), PixelSize(1024, 1024));
    EXPECT_EQ(Target()->DownScaleFactor(), Vec2(1024.0f / 1500.0f, 1));
    EXPECT_EQ(RenderTexture::Borrow(512, 512), first);
}

TEST_F(FlatFadeTest, FadingInAndOutEndsWithTheRenderersOff) {
    LoadTiles();
    int ends = 0;
    Fader()->OnFadeInAsObservable().Merge(Fader()->OnFadeOutAsObservable()).Subscribe(this, [&] { ++ends; });
    Fader()->SetColor({1, 0, 0, 1});
    Fader()->FadeIn(2);
    EXPECT_EQ(Flattener()->Color(), (Color{1, 0, 0, 0}));
    StepSeconds(1);
    EXPECT_NEAR(Flattener()->Color().a, 0.5f, 0.02f);
    StepSeconds(1.05f);
    EXPECT_EQ(Flattener()->Color().a, 1);
    EXPECT_FALSE(Flattener()->IsEnabled());

    Fader()->FadeOut(0);
    EXPECT_EQ(Flattener()->Color().a, 0);
    EXPECT_FALSE(Flattener()->IsEnabled());
    EXPECT_EQ(ends, 2);
}

TEST_F(FlatFadeTest, ANewFadeSilencesTheOneThatRunsEvenIfAnInstantOneStartedIt) {
    LoadTiles();
    int ends = 0;
    Fader()->OnFadeToAsObservable().Subscribe(this, [&] { ++ends; });
    // This fade starts inside the callback of the instant FadeIn, which must not stop it or turn
    // the renderers off on its way out.
    Fader()->OnFadeInAsObservable().Subscribe(this, [this] { Fader()->FadeTo(1, 0.2f, 0.8f); });
    Fader()->FadeIn(0);
    StepSeconds(0.5f);
    // The arguments are the seconds, the first alpha and the last. This call replaces the running
    // fade halfway, so that one doesn't report its end and a single end is counted.
    Fader()->FadeTo(1, 0.8f, 0.2f);
    EXPECT_EQ(Flattener()->Color().a, 0.8f);
    StepSeconds(1.1f);
    EXPECT_EQ(Flattener()->Color().a, 0.2f);
    EXPECT_TRUE(Flattener()->IsEnabled());
    EXPECT_EQ(ends, 1);
}

TEST_F(FlatFadeTest, TheEventsComponentFollowsOnlyTheFaderItWasLastAttachedTo) {
    // The raw string needs a delimiter of its own, since the ")" and quote after SetActive(false
    // would end a plain one.
    LoadScene(
        R"json({"/First": {"SkeletonRenderTextureFader": {}}, "/Second": {"SkeletonRenderTextureFader": {}}, "/Lamp": {},
                  "/Ear": {"SkeletonRenderTextureFaderEvents": {"fader": "/First", "onFadeOut": "/Lamp:SetActive(false)"}}})json");
    const auto events = Find<SkeletonRenderTextureFaderEvents>("Ear");
    events->AttachTo(Find<Transform>("Second"));
    // The lamp has no fader, so this call leaves the component attached to Second.
    events->AttachTo(Find<Transform>("Lamp"));
    Find<SkeletonRenderTextureFader>("First")->FadeOut();
    EXPECT_TRUE(Find("Lamp")->IsActiveSelf());
    Find<SkeletonRenderTextureFader>("Second")->FadeOut();
    EXPECT_FALSE(Find("Lamp")->IsActiveSelf());
}

} // namespace
} // namespace Quill::Testing
