/*
 * Draws rectangles and meshes into a small texture and checks the pixels they leave, for clips,
 * masks, off-screen figures, blending, shared edges and extreme numbers. The fixture's context
 * writes into its target and the tests read that same target back, so drawings in one test pile up
 * on each other. Clips and masks nest: the one opened last is closed first.
 */
#include "Engine/Graphics/DrawContext.h"
#include "Host/Support/DrawingTest.h"

#include <glm/ext/matrix_transform.hpp>

#include <limits>

namespace Quill::Testing {
namespace {

/// Draws into a transparent texture of 20 by 20 pixels, one world unit to the pixel.
class DrawContextTest : public DrawingTest {
public:
    void Fill(const Rect& area, const std::string& color, const DrawStyle& style = {}) {
        Mesh mesh;
        mesh.AddRect(area, WholeTexture, Hex(color));
        context.Draw(mesh, Matrix(1.0f), style);
    }

    Frame Result() const { return Frame(target->ReadPixels()); }

    const Rect everything{{0, 0}, {20, 20}};
    // Stands before the context because members are initialised in the order they are declared,
    // and the context is built from this texture.
    Ref<RenderTexture> target = New<RenderTexture>(20, 20);
    DrawContext context{target};
};

TEST_F(DrawContextTest, ClipsNestAndFollowTheirTransform) {
    context.PushClip({{2, 2}, {10, 10}}, Matrix(1.0f));
    // Doubled by its matrix, this clip spans 6 to 24 across and 0 to 6 up. What it shares with the
    // outer one, 2 to 12 both ways, is 6 to 12 by 2 to 6.
    context.PushClip({{3, 0}, {9, 3}}, glm::scale(Matrix(1.0f), Vec3(2.0f)));
    Fill(everything, "#ff0000");
    context.PopClip();
    EXPECT_EQ(Result().BoundsOf(Hex("#ff0000")), (Rect{{6, 2}, {6, 4}}));

    Fill(everything, "#00ff00");
    context.PopClip();
    EXPECT_EQ(Result().BoundsOf(Hex("#00ff00")), (Rect{{2, 2}, {10, 10}}));
    EXPECT_THROW(context.PopClip(), InvalidOperationError);
}

TEST_F(DrawContextTest, MasksNestAndFollowTheAlphaOfTheirShape) {
    context.BeginMasked();
    context.BeginMasked();
    Fill(everything, "#ff0000");
    // Ends the inner mask, which cuts away the columns 0 to 4. The outer one then keeps 0 to 10 by
    // 0 to 8 of the rest, so solid red is left from 5 to 10.
    context.EndMasked(MaskInteraction::VisibleOutside, [this] { Fill({{0, 0}, {5, 20}}, "#ffffff"); });
    context.EndMasked(MaskInteraction::VisibleInside, [this] {
        // Black shapes show that a mask goes by alpha and not by brightness; the half clear one
        // lets half of the red through.
        Fill({{0, 0}, {10, 8}}, "#000000");
        Fill({{15, 15}, {5, 5}}, "#00000080");
    });

    EXPECT_EQ(Result().BoundsOf(Hex("#ff0000")), (Rect{{5, 0}, {5, 8}}));
    EXPECT_THAT(Result().At(17, 17), IsColor("#ff000080"));
    EXPECT_EQ(Result().At(12, 12).a, 0);
}

TEST_F(DrawContextTest, AFigureDrawnOffScreenFadesAsOneAndStaysUpright) {
    const Ref<RenderTexture> figure = RenderTexture::Borrow(20, 20);
    Mesh parts;
    parts.AddRect({{0, 0}, {20, 10}}, WholeTexture, Hex("#0000ff"));
    parts.AddRect({{0, 0}, {10, 10}}, WholeTexture, Hex("#ff0000"));
    parts.AddRect({{0, 10}, {20, 10}}, WholeTexture, Hex("#00ff0080"));
    DrawContext(figure).Draw(parts, Matrix(1.0f));

    Mesh quad;
    quad.UseTexture(figure);
    quad.AddRect(everything);
    context.Clear(Color::White());
    context.Draw(quad, Matrix(1.0f), {.tint = Color::White().WithAlpha(0.5f)});

    // Red at half strength over white. Had the parts faded one by one, the blue beneath the red
    // would show here.
    EXPECT_THAT(Result().At(5, 5), IsColor("#ff8080"));
    EXPECT_THAT(Result().At(5, 15), IsColor("#bfffbf"));
}

TEST_F(DrawContextTest, BlendModes) {
    for (const auto& [blend, expected] :
         {std::pair{BlendMode::Alpha, "#c06080"}, {BlendMode::Additive, "#ffc0b0"}, {BlendMode::Multiply, "#80604e"}}) {
        Material material;
        material.SetBlend(blend);
        Fill(everything, "#80c060");
        // The alpha of 0x80 is about 0.502. For green that gives 192 * 0.498 = 96 (0x60) with
        // Alpha and Multiply, while Additive adds nothing to it; its red, 128 + 128, stops at 255.
        Fill(everything, "#ff00a080", {.material = &material});
        EXPECT_THAT(Result().At(3, 9), IsColor(expected)) << EnumName(blend);
    }
}

TEST_F(DrawContextTest, TrianglesThatShareAnEdgeCoverEachPixelOnce) {
    Mesh fan;
    const Color32 color = Hex("#ffffff80");
    // The first vertex is the hub. It lies on the centre of a pixel, and four of the six spokes
    // run level, upright or at 45 degrees, so they pass exactly through pixel centres, where two
    // triangles could both claim a pixel or both leave it out.
    for (const Vec2 corner : {Vec2(9.5f, 10.5f), Vec2(-5.5f, -4.5f), Vec2(9.5f, -9), Vec2(33.3f, -1), Vec2(40, 10.5f),
                              Vec2(24.5f, 25.5f), Vec2(-7.1f, 29)}) {
        fan.AddVertex({{corner, 0}, {}, color});
    }
    for (int corner = 1; corner <= 6; ++corner) {
        fan.AddTriangle(0, corner, corner % 6 + 1);
    }
    context.Draw(fan, Matrix(1.0f));

    const Frame frame = Result();
    for (int pixel = 0; pixel < 400; ++pixel) {
        // A pixel drawn twice would come to about 192, and one left out to 0.
        ASSERT_EQ(frame.At(pixel % 20, pixel / 20).a, 128) << "pixel " << pixel;
    }
}

TEST_F(DrawContextTest, AbsurdGeometryIsHarmless) {
    const Ref<Texture> texture = BitmapTexture::Placeholder();
    for (const float wild :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e30f, -1e30f, 1e-30f}) {
        Mesh mesh;
        mesh.UseTexture(texture);
        // One rectangle is wild in its width, the next in its place and the last in its texture
        // coordinates only.
        mesh.AddRect({{1, 1}, {wild, 8}});
        mesh.AddRect({{1, wild}, {8, 8}});
        mesh.AddRect(everything, {{wild, 0}, {1, wild}});
        context.PushClip({{0, 0}, {wild, wild}}, Matrix(1.0f));
        context.Draw(mesh, Matrix(1.0f));
        context.PopClip();
        context.Draw(mesh, Matrix(1.0f));
    }
    // An opaque fill that reaches every pixel shows that no clip was left behind and that the
    // context still draws.
    Fill(everything, "#ff0000");
    EXPECT_EQ(Result().BoundsOf(Hex("#ff0000")), everything);
}

} // namespace
} // namespace Quill::Testing
