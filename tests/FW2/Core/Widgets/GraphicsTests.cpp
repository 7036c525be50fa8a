/*
 * Loads graphics widgets from JSON scenes, calls them, and reads back what they leave behind: mesh
 * vertices, a renderer property, colours and transforms. The gradient and silhouette fixtures each
 * have a loader that fits varying settings into a fixed scene, while the other tests write out
 * their own. Effects that take time are moved on by StepSeconds, partly with the time scale at 0,
 * and their completion events are collected as notes. Several tests repeat a call or undo it, to
 * show whether its effect adds up, is held back or is fully reversed.
 */
#include "Engine/Core/Time/Time.h"
#include "Engine/Graphics/Shapes/DiscShape.h"
#include "Engine/Graphics/Shapes/LineShape.h"
#include "Engine/Graphics/Sprites/SpriteRenderer.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Widgets/ColorApplicator.h"
#include "FW2/Core/Widgets/Graphics/AngledSceneElement.h"
#include "FW2/Core/Widgets/Graphics/GradientRect.h"
#include "FW2/Core/Widgets/Graphics/RendererSilhouetteEffect.h"
#include "FW2/Core/Widgets/Graphics/ShapeColorChanger.h"
#include "FW2/Core/Widgets/WidgetTest.h"
#include "Host/Support/DrawingTest.h"

namespace Quill::Testing {

using namespace FW2;

namespace {

// Keeps the order of the mesh, which the edge test relies on when it compares vertex by vertex.
std::vector<float> VertexXs(const Mesh& mesh) {
    std::vector<float> xs;
    for (const Vertex& vertex : mesh.Vertices()) {
        xs.push_back(vertex.position.x);
    }
    return xs;
}

} // namespace

class GradientTest : public WidgetTest {
protected:
    // `gradientFields` is the component's JSON, set among the object's other fields. The rectangle
    // is centred and 100 by 40, so x runs from -50 to 50 and y from -20 to 20. A test that loads
    // several needs a new name for each, since earlier scenes remain.
    Handle<GradientRect> Load(const std::string& gradientFields, const std::string& name = "Band") {
        LoadScene(R"({"/Canvas": {"Canvas": {}, "/)" + name + R"(": {"anchor": "center", "size": [100, 40], )" +
                  gradientFields + "}}}");
        return Find<GradientRect>(name);
    }
};

TEST_F(GradientTest, EachKeyTimeOfEitherListBecomesOneEdge) {
    struct Case {
        std::string colors;
        std::string alphas;
        std::vector<float> edges;
    };
    // The key times of both lists are merged and shared ones are taken once: 0, 0.3, 1 with 0,
    // 0.5, 1 gives 0, 0.3, 0.5, 1. In the last case neither list reaches 1, yet the band still
    // ends there with an edge of its own.
    const Case cases[] = {
        {R"([[0, "#ff0000"], [1, "#0000ff"]])", "[[0, 1], [1, 1]]", {0, 1}},
        {R"([[0, "#ff0000"], [0.3, "#00ff00"], [1, "#0000ff"]])", "[[0, 1], [0.5, 0.5], [1, 1]]", {0, 0.3f, 0.5f, 1}},
        {R"([[0, "#ff0000"], [0.2, "#0000ff"]])", "[[0, 1], [0.5, 0.5], [0.9, 1]]", {0, 0.2f, 0.5f, 0.9f, 1}},
    };
    for (const Case& test : cases) {
        // The address difference is the index of the case, which makes the names Band0, Band1 and
        // Band2.
        const Handle<GradientRect> band =
            Load(R"("GradientRect": {"gradient": {"colors": )" + test.colors + R"(, "alphas": )" + test.alphas + "}}",
                 "Band" + std::to_string(&test - cases));
        const Mesh& mesh = band->CurrentMesh();
        std::vector<float> expected;
        // Each pair of neighbouring edges makes a quad of its own with two vertices on either
        // side, so an inner edge occurs four times. Time 0.3 lies at -50 + 100 * 0.3 = -20.
        for (size_t index = 1; index < test.edges.size(); ++index) {
            for (const float time :
                 {test.edges[index - 1], test.edges[index - 1], test.edges[index], test.edges[index]}) {
                expected.push_back(-50.0f + 100.0f * time);
            }
        }
        EXPECT_THAT(VertexXs(mesh), testing::Pointwise(testing::FloatNear(1e-4f), expected)) << test.colors;
        // Two triangles for each quad: four edges make three quads and 18 indices.
        EXPECT_EQ(mesh.IndicesOf(mesh.Parts()[0]).size(), 6 * (test.edges.size() - 1));
    }
}

TEST_F(GradientTest, TheDirectionDecidesWhereTimeZeroLies) {
    // The component's colour is multiplied into the gradient, so its alpha of 0x80 turns up as 128
    // in every vertex checked.
    const Handle<GradientRect> band = Load(R"("GradientRect": {"color": "#ffffff80", "direction": "RightToLeft",
        "gradient": ["#ff0000", "#0000ff"]})");
    const std::span<const Vertex> right = band->CurrentMesh().Vertices();
    // Vertex 0 belongs to time zero, which this direction puts at the right edge, and vertex 2 to
    // the other end.
    EXPECT_EQ(right[0].position.x, 50.0f);
    EXPECT_EQ(right[0].color, (Color32{255, 0, 0, 128}));
    EXPECT_EQ(right[2].color, (Color32{0, 0, 255, 128}));

    band->SetDirection(GradientDirection::BottomToTop);
    // Fetched again after the change, because a span merely views the vertices of the mesh it was
    // taken from.
    const std::span<const Vertex> up = band->CurrentMesh().Vertices();
    EXPECT_EQ(up[0].position.y, -20.0f);
    // In a vertical gradient vertices 0 and 1 lie at opposite ends, where in the horizontal one it
    // was 0 and 2.
    EXPECT_EQ(up[1].position.y, 20.0f);
    EXPECT_EQ(up[0].color, (Color32{255, 0, 0, 128}));
    EXPECT_EQ(up[1].color, (Color32{0, 0, 255, 128}));

    // Without a gradient nothing is drawn at all, not even a band in the plain colour.
    band->SetGradient(std::nullopt);
    EXPECT_TRUE(band->CurrentMesh().IsEmpty());
}

TEST_F(GradientTest, ATextureGradientMapsItsRectangleOntoTheUVRect) {
    // The rectangle is given as x, y, width and height, so the far corner is (0.5 + 0.5, 0 + 1) =
    // (1, 1).
    const Handle<GradientRect> band = Load(R"("GradientTexture": {"uvRect": [0.5, 0, 0.5, 1],
        "gradient": ["#ff0000", "#0000ff"]})");
    const std::span<const Vertex> vertices = band->CurrentMesh().Vertices();
    EXPECT_EQ(vertices[0].uv, Vec2(0.5f, 0.0f));
    EXPECT_EQ(vertices[2].uv, Vec2(1.0f, 1.0f));
}

class SilhouetteTest : public WidgetTest {
protected:
    // The effect notes "done" on its own object for each completion. Three renderers are listed,
    // so the notes show whether it reports once or for each of them.
    void Load(bool interpolate, float duration) {
        LoadScene(R"json({"/Patron": {"NoteTaker": {}, "RendererSilhouetteEffect": {"renderers": ["Body", "Hat", "Bag"],
              "onCompleted": ".:Note('done')",
              "interpolate": )json" +
                  std::string(interpolate ? "true" : "false") + R"(, "duration": )" + std::to_string(duration) + R"(},
            "/Body": {"SpriteRenderer": {}}, "/Hat": {"SpriteRenderer": {}}, "/Bag": {"SpriteRenderer": {}}}})");
        _effect = Find<RendererSilhouetteEffect>("Patron");
    }

    // Reads the value that the effect sets on the renderer's properties: 1 is fully light, 0 fully
    // dark.
    float Brightness(const std::string& name) {
        return Find<Renderer>(name)->Properties().GetFloat(RendererSilhouetteEffect::Brightness);
    }

    Handle<RendererSilhouetteEffect> _effect;
};

TEST_F(SilhouetteTest, WithoutInterpolationEveryRendererDarkensAtOnceAndEachReports) {
    for (const bool interpolate : {false, true}) {
        // With a duration of 0, interpolation ends before its first frame.
        Load(interpolate, 0.0f);
        _effect->Darken();
        for (const char* name : {"Body", "Hat", "Bag"}) {
            EXPECT_EQ(Brightness(name), 0.0f);
        }
        // No frame has been stepped, so in both modes the reports come from within Darken itself.
        EXPECT_EQ(TakeCalls(), (Calls{"done", "done", "done"}));
        // The next round loads another Patron, and Find must not come upon this one.
        DestroyImmediately(Find("Patron"));
    }
}

TEST_F(SilhouetteTest, InterpolationBlendsByTheElapsedSeconds) {
    Load(true, 3.0f);
    _effect->Darken();
    // An interpolated darken changes nothing in the call itself; the first change comes with a
    // later frame.
    EXPECT_EQ(Brightness("Body"), 1.0f);
    StepSeconds(0.2f);
    const float early = Brightness("Body");
    EXPECT_LT(early, 1.0f);
    StepSeconds(0.8f);
    // From one second on the blend takes the rest of the way in each frame, long before the three seconds end.
    EXPECT_NEAR(Brightness("Body"), 0.0f, 1e-4f);
    // The renderers are dark after one second, but the reports wait for the full duration: 0.2 +
    // 0.8 + 2.1 is just past 3.
    EXPECT_EQ(TakeCalls(), Calls{});
    StepSeconds(2.1f);
    EXPECT_EQ(TakeCalls(), (Calls{"done", "done", "done"}));
    _effect->Lighten();
    StepSeconds(0.25f);
    // Disabling stops both the darken and the lighten where they are.
    _effect->SetEnabled(false);
    // Stopped 0.25 seconds into the lighten. The 4 seconds that follow are longer than the whole
    // duration, so an effect still running would have moved the value.
    const float halted = Brightness("Body");
    StepSeconds(4.0f);
    EXPECT_EQ(Brightness("Body"), halted);
    EXPECT_LT(halted, 1.0f);
}

TEST_F(SilhouetteTest, TheInvokerFindsTheEffectOnAComponentsObject) {
    Load(false, 0.0f);
    // Adds to the scene loaded before, so Patron and its effect are still there.
    LoadScene(R"({"/Invoker": {"RendererSilhouetteEffectInvoker": {}}})");
    const Handle<RendererSilhouetteEffectInvoker> invoker = Find<RendererSilhouetteEffectInvoker>("Invoker");
    invoker->Darken(Find<Transform>("Patron"));
    EXPECT_EQ(Brightness("Hat"), 0.0f);
    // Hat's own object carries no effect, and the call has to get along with that. The next call
    // passes the effect itself, which is a component of Patron.
    invoker->Lighten(Find<Transform>("Hat"));
    invoker->Lighten(_effect);
    EXPECT_EQ(Brightness("Hat"), 1.0f);
}

TEST_F(WidgetTest, ResetTransformPutsBackNeutralValues) {
    LoadScene(R"({"/Thing": {"position": [1, 2, 3], "rotation": [10, 20, 30], "scale": 4,
        "ResetTransform": {"transform": "."}}, "/Loose": {"ResetTransform": {}}})");
    const Handle<ResetTransform> reset = Find<ResetTransform>("Thing");
    reset->ResetLocalScale();
    reset->ResetLocalRotation();
    reset->ResetPosition();
    const Handle<Transform> transform = Find<Transform>("Thing");
    EXPECT_EQ(transform->LocalScale(), Vec3(1.0f));
    EXPECT_EQ(transform->LocalRotation(), Vec3(0.0f));
    EXPECT_EQ(transform->Position(), Vec3(0.0f));
    // No transform is assigned here, so the call has nothing to reset and must simply return.
    Find<ResetTransform>("Loose")->ResetLocalScale();
}

TEST_F(WidgetTest, ShapesTakeTheColoursOfTheirOwnMode) {
    LoadScene(R"({"/Glow": {"ShapeColorChanger": {"shapes": [{"targetRenderers": ["Box", "Disc", "Line"],
          "initialColors": {"color": "#101010", "colorStart": "#202020", "colorEnd": "#303030"},
          "targetColors": {"color": "#ff0000", "colorStart": "#00ff00", "colorEnd": "#0000ff"}}]},
        "/Box": {"RectangleShape": {"color": "#808080"}},
        "/Disc": {"DiscShape": {"colorMode": "Radial"}},
        "/Line": {"LineShape": {}}, "/Extra": {"LineShape": {"colorMode": "Double"}}}})");
    const Handle<ShapeColorChanger> changer = Find<ShapeColorChanger>("Glow");
    // The changer has a single entry in its list, so index 1 does not exist and the call is
    // ignored. Index 0 then adds the shape.
    changer->AddTargetRenderer(1, Find<Shape>("Extra"));
    changer->AddTargetRenderer(0, Find<Shape>("Extra"));
    changer->ChangeToTarget();
    // The rectangle is listed among the targets but keeps its own 0x80 grey, while the disc and
    // the lines are recoloured.
    EXPECT_EQ(Find<Shape>("Box")->Color(), Color::FromBytes(128, 128, 128));
    // A radial disc takes colorStart on the inside and colorEnd on the outside, and leaves the
    // plain colour unused.
    EXPECT_EQ(Find<DiscShape>("Disc")->CornerColors().innerStart, Color::FromBytes(0, 255, 0));
    EXPECT_EQ(Find<DiscShape>("Disc")->CornerColors().outerEnd, Color::FromBytes(0, 0, 255));
    // A line in its default mode takes the plain colour; the one in Double mode takes the start
    // and end colours.
    EXPECT_EQ(Find<Shape>("Line")->Color(), Color::FromBytes(255, 0, 0));
    EXPECT_EQ(Find<LineShape>("Extra")->EndColor(), Color::FromBytes(0, 0, 255));
    changer->ChangeToInitial();
    EXPECT_EQ(Find<Shape>("Line")->Color(), Color::FromBytes(16, 16, 16));
}

TEST_F(WidgetTest, AFadeRunsOnGameTimeAndAnotherStartsFromItsOwnEnd) {
    LoadScene(R"({"/Glow": {"DiscShape": {"color": "#ff000080"},
        "ShapeFader": {"shape": ".", "fadeInSeconds": 1, "fadeOutSeconds": 2}}})");
    const Handle<ShapeFader> fader = Find<ShapeFader>("Glow");
    const Handle<Shape> shape = Find<Shape>("Glow");
    Watch(fader->OnFadeInAsObservable(), "in");
    Watch(fader->OnFadeOutAsObservable(), "out");
    // A duration of 0 ends within the call: the event is raised and alpha goes from 0x80 to full,
    // with the red kept.
    fader->FadeIn(0.0f);
    EXPECT_EQ(TakeCalls(), Calls{"in"});
    EXPECT_EQ(shape->Color(), Color::FromBytes(255, 0, 0, 255));

    // Without an argument the configured 1 second applies. The fade starts from alpha 0 although
    // the shape is opaque by now, so half the time gives 0.5.
    fader->FadeIn();
    StepSeconds(0.5f);
    EXPECT_NEAR(shape->Color().a, 0.5f, 0.02f);
    fader->FadeOut();
    // The fade out starts from full alpha, not from the 0.5 that the broken-off fade in had
    // reached. That fade never raises "in", as the empty list below shows.
    EXPECT_EQ(shape->Color().a, 1.0f);
    Time::SetScale(0.0f);
    StepSeconds(5.0f);
    EXPECT_EQ(TakeCalls(), Calls{});
    Time::SetScale(1.0f);
    // Game time stood still during the 5 seconds before, so the whole 2 seconds of the fade out
    // are still to come.
    StepSeconds(2.1f);
    EXPECT_EQ(TakeCalls(), Calls{"out"});
    EXPECT_EQ(shape->Color().a, 0.0f);
}

TEST_F(WidgetTest, ATintIsTakenOutByItsInverse) {
    LoadScene(R"({"/Slot": {"ColorApplicator": {"color": [0.5, 0.5, 0.5, 1], "images": ["Back"],
          "spriteRenderers": ["Figure"], "textLabels": ["Label"]},
        "/Back": {"Image": {}}, "/Figure": {"SpriteRenderer": {}}, "/Label": {"Text": {}}},
      "/Once": {"ColorApplicator": {"color": [0.5, 0.5, 0.5, 1], "applicatorMode": "PreventMultipleApplications",
                                    "invokeOn": "FirstFrame"},
        "/Back": {"active": false, "Image": {}}}})");
    const Handle<ColorApplicator> slot = Find<ColorApplicator>("Slot");
    slot->ApplyColor();
    EXPECT_EQ(Find<Image>("Slot/Back")->Color(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Find<Text>("Label")->Color().r, 0.5f);
    // In the default mode each call multiplies again: 0.5 * 0.5 = 0.25. Two inverse calls, each a
    // factor of 2, lead back to 1.
    slot->ApplyColor();
    EXPECT_EQ(Find<SpriteRenderer>("Figure")->Color(), Color(0.25f, 0.25f, 0.25f, 1.0f));
    slot->ApplyInverseColor();
    slot->ApplyInverseColor();
    EXPECT_EQ(Find<Image>("Slot/Back")->Color(), Color::White());

    const Handle<ColorApplicator> once = Find<ColorApplicator>("Once");
    once->ApplyInverseColor();
    // No images are listed for this applicator, so they have to be gathered first, the inactive
    // Back among them.
    once->FindImages();
    Step();
    // This applicator also applies its colour by itself on the first frame. Whichever comes first,
    // the tint lands once: 0.5 and not 0.25.
    once->ApplyColor();
    EXPECT_EQ(Find<Image>("Once/Back")->Color(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    once->ApplyInverseColor();
    // The tint is already out, so the second inverse is held back and white is not doubled.
    once->ApplyInverseColor();
    EXPECT_EQ(Find<Image>("Once/Back")->Color(), Color::White());
    // The inverse is 1 divided by each component, so 0.5 and 2 change places. A 0 has no inverse
    // and stays 0.
    EXPECT_EQ(ColorApplicator::GetInverseColor({0.0f, 0.5f, 2.0f, 1.0f}), Color(0.0f, 2.0f, 0.5f, 1.0f));
}

TEST_F(WidgetTest, AnAngledElementTurnsOnceAndBack) {
    LoadScene(R"({"/Floor": {"rotation": [10, 20, 0], "scale": [1, 2, 1], "AngledHorizontalParent": {}},
        "/Sign": {"AngledVerticalGraphic": {}}})");
    const Handle<AngledSceneElement> floor = Find<AngledSceneElement>("Floor");
    floor->ToggleOn();
    // The second call finds the element already turned and must not add another 90 degrees.
    floor->ToggleOn();
    EXPECT_TRUE(floor->IsToggled);
    // 10 + 90 degrees. The height is stretched by the square root of 2 as well: 2 * 1.414214 =
    // 2.828428.
    EXPECT_FLOAT_EQ(Find<Transform>("Floor")->Rotation().x, 100.0f);
    EXPECT_FLOAT_EQ(Find<Transform>("Floor")->LocalScale().y, 2.828428f);
    // Takes back both the turn and the stretch, to the values that the scene gave and not to
    // neutral ones.
    floor->ToggleOff();
    EXPECT_FLOAT_EQ(Find<Transform>("Floor")->Rotation().x, 10.0f);
    EXPECT_FLOAT_EQ(Find<Transform>("Floor")->LocalScale().y, 2.0f);

    Find<AngledSceneElement>("Sign")->ToggleOn();
    // The vertical kind turns the other way, from 0 to -90.
    EXPECT_FLOAT_EQ(Find<Transform>("Sign")->Rotation().x, -90.0f);
}

} // namespace Quill::Testing
