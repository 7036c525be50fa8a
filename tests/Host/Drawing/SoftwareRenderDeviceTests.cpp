/*
 * Checks the software device's redrawing of changed areas by drawing each scene on two devices,
 * one that redraws only what changed and one that draws everything, and demanding identical
 * pixels. The boxes that FinishFrame returns tell how much was redrawn, so a test fails both when
 * too little is drawn and when too much is. Each device remembers its last frame, so the order of
 * the Show calls within a test matters: each call is compared with the one before. Two further
 * tests use a device of their own to check how a target gives up its pixels and how a texture
 * update is cut to the texture's edges.
 */
#include "Engine/Graphics/Screen.h"
#include "Host/Drawing/PackedPixel.h"
#include "Host/Drawing/SoftwareRenderDevice.h"
#include "Support/EngineTest.h"

#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

namespace Quill::Testing {
namespace {

using Engine::Bitmap;
using Engine::BlendMode;
using Engine::Color32;
using Engine::DeviceTexture;
using Engine::DeviceVertex;
using Engine::DrawCall;
using Engine::PixelBox;
using Host::PixelSurface;
using Host::SoftwareRenderDevice;

using Boxes = std::vector<PixelBox>;

// Left, top, right and bottom, with right and bottom just past the last pixel, so that they also
// serve as the width and height.
constexpr PixelBox WholeScreen{0, 0, 64, 48};
// Two triangles that share the diagonal from corner 0 to corner 2. The corners must go round the
// rectangle in order, as Square and the panel list them.
constexpr std::array<int, 6> QuadIndices{0, 1, 2, 2, 3, 0};

/// A rectangle of one colour drawn over the clear, as a screen's backdrop is.
struct Panel {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    Color32 color{90, 60, 30, 255};
    // A case may join the same four corners differently, so that the bounds stay those of a
    // rectangle while the triangles no longer fill it.
    std::array<int, 6> indices = QuadIndices;
    bool isTextured = false;
};

/// What a frame of the small scene draws: a square of a picture where `squareLeft` says, a triangle above it, and
/// what else a case needs.
struct Scene {
    int squareLeft = 10;
    Color32 backdrop{20, 10, 40, 255};
    // When false, only the left 32 columns are cleared, and the rest keeps whatever the surface
    // held.
    bool clearsEverything = true;
    bool showsOffScreenTarget = false;
    std::optional<Panel> panel;
};

/// The same frames drawn twice: by a device that draws again only what changed, and by one that draws everything.
class SoftwareRenderDeviceTest : public EngineTest {
public:
    // The members are built before this body runs, so both devices exist before the screen gets
    // its size; nothing is drawn until it is set.
    SoftwareRenderDeviceTest() { Engine::Screen::SetSize(WholeScreen.right, WholeScreen.bottom); }

    /// The boxes that the device that draws only changes says it drew again. Both must show the same picture.
    Boxes Show(const Scene& scene) {
        Draw(_changesOnly, *_changesOnlyPicture, scene);
        const Boxes changed = _changesOnly.FinishFrame();
        Draw(_everything, *_everythingPicture, scene);
        // The packed pixels must match exactly, with no tolerance, so partly covered edges have to
        // come out the same whether or not the drawing was confined to a box.
        EXPECT_TRUE(std::ranges::equal(_changesOnly.ScreenSurface().pixels, _everything.ScreenSurface().pixels))
            << "after the square at " << scene.squareLeft;
        return changed;
    }

    /// Draws a frame on the device that draws only changes, and then forgets it rather than show it.
    bool TryDiscard(const Scene& scene) {
        // The result is false when the frame could not be forgotten because some of it had already
        // reached the screen.
        Draw(_changesOnly, *_changesOnlyPicture, scene);
        return _changesOnly.TryDiscardFrame();
    }

    // A copy, since the span looks into the device's own surface, which later frames draw over.
    std::vector<Host::PackedPixel> Shown() {
        const std::span<const Host::PackedPixel> pixels = _changesOnly.ScreenSurface().pixels;
        return {pixels.begin(), pixels.end()};
    }

    /// Paints a corner of the picture anew, in place, on both devices.
    void RepaintPicture() {
        // Covers columns and rows 1 and 2 of the four by four picture. Both devices must get it,
        // or Show would compare frames of different pictures.
        const Bitmap corner(2, 2, {255, 255, 0, 255});
        _changesOnly.Update(*_changesOnlyPicture, corner, 1, 1);
        _everything.Update(*_everythingPicture, corner, 1, 1);
    }

private:
    static Bitmap Picture() {
        // Each pixel differs from its neighbours, so a shifted sample shows, and the alpha of 180
        // lets what lies beneath show through, so pixels drawn twice or over a stale background
        // show too.
        Bitmap picture(4, 4);
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                picture.Set(column, row, {static_cast<uint8_t>(60 * column), static_cast<uint8_t>(60 * row), 200, 180});
            }
        }
        return picture;
    }

    static std::array<DeviceVertex, 4> Square(float left, float top, float side) {
        const Color32 white{255, 255, 255, 255};
        return {DeviceVertex{left, top, white, 0, 0},
                {left + side, top, white, 1, 0},
                {left + side, top + side, white, 1, 1},
                {left, top + side, white, 0, 1}};
    }

    static void Draw(SoftwareRenderDevice& device, DeviceTexture& picture, const Scene& scene) {
        // A null target means the screen.
        device.Clear(nullptr, scene.clearsEverything ? WholeScreen : PixelBox{0, 0, 32, 48}, scene.backdrop);
        if (const std::optional<Panel>& panel = scene.panel) {
            const std::array<DeviceVertex, 4> corners{DeviceVertex{panel->left, panel->top, panel->color, 0, 0},
                                                      {panel->right, panel->top, panel->color, 1, 0},
                                                      {panel->right, panel->bottom, panel->color, 1, 1},
                                                      {panel->left, panel->bottom, panel->color, 0, 1}};
            device.Draw({.texture = panel->isTextured ? &picture : nullptr,
                         .clip = WholeScreen,
                         .vertices = corners,
                         .indices = panel->indices});
        }
        // From 20.5 to 32.5 the square covers its first and last rows only by half. The changed
        // box is rounded outwards to whole pixels, hence rows 20 to 33 in the expected boxes.
        const auto square = Square(static_cast<float>(scene.squareLeft), 20.5f, 12.0f);
        device.Draw({.texture = &picture, .clip = WholeScreen, .vertices = square, .indices = QuadIndices});
        // The triangle is the same in every frame and lies above row 14, so it must never add to
        // the changed boxes.
        const std::array<DeviceVertex, 3> triangle{
            DeviceVertex{30, 2, {200, 40, 40, 255}}, {40, 12, {200, 40, 40, 255}}, {24, 14, {100, 20, 20, 128}}};
        const std::array<int, 3> order{0, 1, 2};
        device.Draw({.clip = WholeScreen, .vertices = triangle, .indices = order});
        if (scene.showsOffScreenTarget) {
            const Engine::Ref<DeviceTexture> target = device.CreateTarget(64, 48);
            device.Draw({.target = target.Get(), .clip = WholeScreen, .vertices = triangle, .indices = order});
            const auto whole = Square(0, 0, 48);
            device.Draw({.texture = target.Get(), .clip = WholeScreen, .vertices = whole, .indices = QuadIndices});
        }
    }

    SoftwareRenderDevice _changesOnly{true};
    SoftwareRenderDevice _everything;
    // Each texture is made by the device declared above it, so the devices must stay declared
    // first. Neither device is given the other's texture.
    Engine::Ref<DeviceTexture> _changesOnlyPicture = _changesOnly.CreateTexture(Picture());
    Engine::Ref<DeviceTexture> _everythingPicture = _everything.CreateTexture(Picture());
};

TEST_F(SoftwareRenderDeviceTest, AFrameIsDrawnAgainOnlyWhereItDiffersFromTheLast) {
    EXPECT_EQ(Show({}), Boxes{WholeScreen}) << "the first frame";
    EXPECT_TRUE(Show({}).empty()) << "a frame like the last";
    EXPECT_EQ(Show({.squareLeft = 30}), (Boxes{{10, 20, 22, 33}, {30, 20, 42, 33}}))
        << "where the square was and where it is, apart";
    // The old box spans columns 30 to 42 and the new one 26 to 38. They overlap, so one box from
    // 26 to 42 replaces them.
    EXPECT_EQ(Show({.squareLeft = 26}), (Boxes{{26, 20, 42, 33}}))
        << "where the square was and where it is, overlapping";
    EXPECT_EQ(Show({.squareLeft = 30, .backdrop = {0, 0, 0, 255}}), Boxes{WholeScreen}) << "another backdrop";
    // The draw calls stay exactly the same here, so the device has to notice that the texture's
    // content changed, not just compare the calls.
    RepaintPicture();
    EXPECT_EQ(Show({.squareLeft = 30, .backdrop = {0, 0, 0, 255}}), (Boxes{{30, 20, 42, 33}}))
        << "a picture painted anew in place";
}

TEST_F(SoftwareRenderDeviceTest, WhatMayLeaveEarlierPixelsShowingIsDrawnWhole) {
    const std::array<std::pair<const char*, Scene>, 2> cases{{
        {"a frame that clears only part of the screen", {.clearsEverything = false}},
        {"an off-screen target drawn to the screen, which may be drawn into again", {.showsOffScreenTarget = true}},
    }};
    for (const auto& [name, scene] : cases) {
        // An ordinary frame first, so that each case starts from the same known state whatever the
        // case before it left.
        Show({});
        EXPECT_EQ(Show(scene), Boxes{WholeScreen}) << name;
        // The scene equals the last one, yet nothing may be skipped: such a frame is no basis for
        // a comparison, neither for its own repeat nor for the plain frame after it.
        EXPECT_EQ(Show(scene), Boxes{WholeScreen}) << name << ", again";
        EXPECT_EQ(Show({}), Boxes{WholeScreen}) << "after " << name;
    }
    Show({});
    Engine::Screen::SetSize(40, 30);
    EXPECT_EQ(Show({}), (Boxes{{0, 0, 40, 30}})) << "a window of another size";
}

TEST_F(SoftwareRenderDeviceTest, AFrameForgottenLeavesTheLastOneOnTheScreenForTheNextToBeComparedWith) {
    Show({});
    const std::vector<Host::PackedPixel> last = Shown();
    EXPECT_TRUE(TryDiscard({.squareLeft = 30}));
    EXPECT_EQ(Shown(), last) << "the last frame still shows";
    // Had the forgotten frame become the basis, the square would already be at 30 and no box would
    // be returned. The box at 10 proves the comparison is with the frame last shown.
    EXPECT_EQ(Show({.squareLeft = 30}), (Boxes{{10, 20, 22, 33}, {30, 20, 42, 33}}))
        << "the next against the last shown";

    EXPECT_FALSE(TryDiscard({.showsOffScreenTarget = true})) << "a frame that has drawn to the screen already";
    EXPECT_EQ(Show({}), Boxes{WholeScreen}) << "it is finished";
}

TEST_F(SoftwareRenderDeviceTest, OnlyAnOpaqueRectangleOfOneColourHidesWhatWasDrawnBeneathIt) {
    // The square moves within the panel, so that a pixel that kept the last frame's square shows.
    const Panel covering{.left = 5.5f, .top = 0.25f, .right = 50.75f, .bottom = 40.5f};
    // Only the first two panels wholly hide the backdrop within the changed boxes. If any other
    // were treated as hiding it, the old square would show through and the comparison in Show
    // would fail. The boxes themselves are the same in all six cases.
    const std::array<std::pair<const char*, Panel>, 6> cases{{
        {"an opaque rectangle over all that changed", covering},
        {"one at whole pixels", {.left = 0, .top = 0, .right = 64, .bottom = 48}},
        {"a translucent one",
         {.left = 5.5f, .top = 0.25f, .right = 50.75f, .bottom = 40.5f, .color = {40, 20, 10, 128}}},
        {"one over part of what changed", {.left = 0, .top = 0, .right = 20, .bottom = 48}},
        {"two triangles that meet along a side, which leave a wedge of it undrawn",
         {.left = 5.5f, .top = 0.25f, .right = 50.75f, .bottom = 40.5f, .indices = {0, 1, 2, 0, 1, 3}}},
        {"a picture", {.left = 5.5f, .top = 0.25f, .right = 50.75f, .bottom = 40.5f, .isTextured = true}},
    }};
    for (const auto& [name, panel] : cases) {
        SCOPED_TRACE(name);
        Show({.panel = panel});
        EXPECT_EQ(Show({.squareLeft = 30, .panel = panel}), (Boxes{{10, 20, 22, 33}, {30, 20, 42, 33}}));
        EXPECT_EQ(Show({.squareLeft = 12, .panel = panel}), (Boxes{{12, 20, 24, 33}, {30, 20, 42, 33}}));
    }
}

TEST(SoftwareRenderDeviceTargetTest, ATargetThatIsDoneWithHandsOverItsPixelsAndIsDrawnOnNoMore) {
    SoftwareRenderDevice device;
    const Engine::Ref<DeviceTexture> target = device.CreateTarget(6, 4);
    // Clear takes premultiplied colour: 40 at alpha 128 reads back as 40 * 255 / 128, which is 80
    // with straight alpha.
    device.Clear(target.Get(), {0, 0, 6, 4}, {40, 20, 10, 128});
    device.Clear(target.Get(), {2, 1, 5, 3}, {200, 100, 50, 255});
    const Bitmap read = device.Read(*target);
    // Noted before TakePixels, which moves the memory out of the surface. The same address
    // afterwards shows that the pixels were turned to straight alpha in place.
    const auto* memory = static_cast<PixelSurface&>(*target).pixels.data();

    const Bitmap taken = device.TakePixels(*target);
    ASSERT_EQ(taken.Width(), 6);
    ASSERT_EQ(taken.Height(), 4);
    EXPECT_EQ(static_cast<const void*>(taken.Data()), static_cast<const void*>(memory)) << "handed over, not copied";
    EXPECT_EQ(std::memcmp(taken.Data(), read.Data(), 6 * 4 * sizeof(Color32)), 0) << "the pixels that Read gives";
    EXPECT_EQ(taken.At(0, 0), (Color32{80, 40, 20, 128})) << "with straight alpha";

    // Whatever is still sent to it lands nowhere.
    device.Clear(target.Get(), {0, 0, 6, 4}, {1, 2, 3, 255});
    EXPECT_EQ(device.Read(*target).Width(), 0);
}

TEST(SoftwareRenderDeviceTextureTest, AnUpdatePastesItsPicturePremultipliedWithinTheTextureAlone) {
    SoftwareRenderDevice device;
    const Engine::Ref<DeviceTexture> texture = device.CreateTexture(Bitmap(4, 3, Color32{0, 0, 0, 0}));
    // Three by two, from a column left of the texture's first and a row above it: only the last two pixels of the
    // picture's lower row land, at the texture's top left.
    Bitmap picture(3, 2, Color32{9, 9, 9, 255});
    picture.Set(1, 1, {200, 100, 50, 128});
    picture.Set(2, 1, {10, 20, 30, 255});
    // Column 1 of the lower row lands at column 0 and column 2 at column 1. The grey pixels of 9
    // all fall outside, so one of them in the texture betrays a wrong offset.
    device.Update(*texture, picture, -1, -1);

    const auto& surface = static_cast<PixelSurface&>(*texture);
    const auto packedOf = [](Color32 color) { return Host::Premultiply(Bitmap(1, 1, color)).front(); };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Zero is the packed form of the clear pixels the texture was made with, so this also
            // checks that the update touched nothing else.
            Host::PackedPixel expected = 0;
            if (row == 0 && column < 2) {
                expected = packedOf(picture.At(column + 1, 1));
            }
            EXPECT_EQ(surface.pixels[static_cast<size_t>(row * 4 + column)], expected) << column << ", " << row;
        }
    }
}

} // namespace
} // namespace Quill::Testing
