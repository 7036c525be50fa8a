/*
 * Records draws into frames and checks two things: which boxes a frame reports as changed since
 * another, and that drawing piecewise gives the pixels of drawing whole. A frame is first filled
 * in draw order by the helpers and is then either compared through `ChangedSince` or replayed into
 * a surface through `DrawInto`. Most cases compare the boxes as text as well as the pixels, since
 * boxes that are too large would still give the right picture. The last test leaves comparison
 * aside and sets drawing with threads against drawing without them.
 */
#include "Host/Drawing/ScreenFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Quill::Testing {
namespace {

using Engine::Color32;
using Engine::DeviceVertex;
using Engine::PixelBox;
using Host::PackedPixel;
using Host::PixelSurface;
using Host::ScreenFrame;

// Begins at 0, 0, so its right and bottom also serve as the width and height of the surfaces. Nine
// dots reach column 170, so all of them fit.
constexpr PixelBox WholeScreen{0, 0, 200, 40};
// Two triangles that share the diagonal from corner 0 to corner 2, so corners must be given in
// order around the quad.
constexpr std::array<int, 6> QuadIndices{0, 1, 2, 2, 3, 0};

/// A rectangle of `texture` between the texture positions given, or of `color` alone without one.
void DrawRect(ScreenFrame& frame, const PixelBox& box, Color32 color, const PixelSurface* texture = nullptr,
              const PixelBox& texels = {0, 0, 1, 1});

/// Draws dots along a row, 10 pixels square and 10 apart, the first `moved` a pixel lower than the rest, over a
/// square of red if one is given.
void DrawDots(ScreenFrame& frame, int count, int moved, std::optional<PixelBox> square = std::nullopt) {
    frame.AddClear(WholeScreen, {0, 0, 0, 255});
    if (square) {
        // Added between the clear and the dots, so every dot comes one place later in the list
        // than in a frame without the square.
        DrawRect(frame, *square, {200, 0, 0, 255});
    }
    for (int dot = 0; dot < count; ++dot) {
        const auto left = static_cast<float>(20 * dot);
        const float top = dot < moved ? 11.0f : 10.0f;
        const Color32 color{200, 100, 50, 200};
        const std::array<DeviceVertex, 4> corners{DeviceVertex{left, top, color},
                                                  {left + 10, top, color},
                                                  {left + 10, top + 10, color},
                                                  {left, top + 10, color}};
        frame.AddDraw({.clip = WholeScreen, .vertices = corners, .indices = QuadIndices});
    }
}

void DrawRect(ScreenFrame& frame, const PixelBox& box, Color32 color, const PixelSurface* texture,
              const PixelBox& texels) {
    // Texture positions are fractions of the picture's size: texel 16 of 32 becomes 0.5. Without a
    // texture the divisor is 1, which also keeps a division by a null picture's size from arising.
    const auto at = [&](int x, int y, int u, int v) {
        const auto width = static_cast<float>(texture != nullptr ? texture->width : 1);
        const auto height = static_cast<float>(texture != nullptr ? texture->height : 1);
        return DeviceVertex{static_cast<float>(x), static_cast<float>(y), color, static_cast<float>(u) / width,
                            static_cast<float>(v) / height};
    };
    const std::array<DeviceVertex, 4> corners{
        at(box.left, box.top, texels.left, texels.top), at(box.right, box.top, texels.right, texels.top),
        at(box.right, box.bottom, texels.right, texels.bottom), at(box.left, box.bottom, texels.left, texels.bottom)};
    frame.AddDraw({.texture = const_cast<PixelSurface*>(texture),
                   .clip = WholeScreen,
                   .vertices = corners,
                   .indices = QuadIndices});
}

/// A picture of 32 by 32 texels in shades of one colour, with the alpha given.
Engine::Ref<PixelSurface> Picture(uint32_t alpha) {
    std::vector<PackedPixel> texels(32 * 32);
    for (size_t index = 0; index < texels.size(); ++index) {
        // Scaled by alpha so that no colour exceeds it, as premultiplied pixels require: the
        // largest shade, 199, becomes 156 at alpha 200. The product is taken before the division,
        // which would otherwise round to 0 for any alpha below 255.
        const auto shade = static_cast<uint32_t>(index * 7 % 200) * alpha / 255;
        texels[index] = alpha << 24 | shade << 8 | shade;
    }
    return Engine::New<PixelSurface>(32, 32, texels);
}

/// Draws `frame` over what `shown` drew in the boxes that have changed since, and expects the pixels that `frame`
/// draws whole on a blank screen.
std::vector<PixelBox> ExpectBoxesHoldEveryChange(const ScreenFrame& shown, const ScreenFrame& frame) {
    PixelSurface kept(WholeScreen.right, WholeScreen.bottom);
    shown.DrawInto(kept, WholeScreen);
    // The boxes are returned as well, because equal pixels only show that nothing was missed; the
    // caller checks that the boxes are no larger than they need be.
    const std::vector<PixelBox> boxes = frame.ChangedSince(shown, WholeScreen);
    for (const PixelBox& box : boxes) {
        frame.DrawInto(kept, box);
    }
    PixelSurface whole(WholeScreen.right, WholeScreen.bottom);
    frame.DrawInto(whole, WholeScreen);
    EXPECT_TRUE(std::ranges::equal(kept.pixels, whole.pixels)) << "the boxes missed a change";
    return boxes;
}

// Writes each box as left, top, right, bottom and a closing space, so no boxes give an empty text.
// The order of the boxes counts in a comparison.
std::string TextOf(const std::vector<PixelBox>& boxes) {
    std::string text;
    for (const PixelBox& box : boxes) {
        text += std::to_string(box.left) + "," + std::to_string(box.top) + "," + std::to_string(box.right) + "," +
                std::to_string(box.bottom) + " ";
    }
    return text;
}

TEST(ScreenFrameTest, ChangesFarApartKeepAFewBoxesThatDoNotOverlapAndHoldThemAll) {
    ScreenFrame shown;
    DrawDots(shown, 9, 0);
    for (const int moved : {1, 3, 4, 5, 9}) {
        ScreenFrame frame;
        DrawDots(frame, 9, moved);
        const std::vector<PixelBox> boxes = frame.ChangedSince(shown, WholeScreen);
        // Up to four changes keep a box each; with 5 or 9 dots moved there are still four, so some
        // boxes must hold several dots.
        EXPECT_EQ(boxes.size(), static_cast<size_t>(std::min(moved, 4))) << moved << " dots moved";
        for (size_t index = 0; index < boxes.size(); ++index) {
            for (size_t other = index + 1; other < boxes.size(); ++other) {
                EXPECT_TRUE(boxes[index].Intersection(boxes[other]).IsEmpty()) << moved << " dots moved";
            }
        }
        for (int dot = 0; dot < moved; ++dot) {
            // Covers both where the dot was, rows 10 to 20, and where it is now, rows 11 to 21,
            // since the row it left must be redrawn too. For dot 2 that is 40,10,50,21.
            const PixelBox change{20 * dot, 10, 20 * dot + 10, 21};
            // One box must hold the whole change; a change split between two boxes would not pass.
            const auto holds = [&change](const PixelBox& box) { return box.Intersection(change) == change; };
            EXPECT_TRUE(std::ranges::any_of(boxes, holds)) << "dot " << dot << " of " << moved << " moved";
        }
    }
}

TEST(ScreenFrameTest, ADrawThatOneFrameHasAndTheOtherLacksChangesOnlyWhatItCovers) {
    ScreenFrame shown;
    DrawDots(shown, 9, 0);
    ScreenFrame added;
    // The square lies in rows 30 to 34, clear of the dots in rows 10 to 20. Were draws matched by
    // their place in the list alone, the dots after it would count as changed too.
    DrawDots(added, 9, 0, PixelBox{3, 30, 7, 34});
    EXPECT_EQ(TextOf(ExpectBoxesHoldEveryChange(shown, added)), "3,30,7,34 ") << "a draw slipped in beneath the rest";
    EXPECT_EQ(TextOf(ExpectBoxesHoldEveryChange(added, shown)), "3,30,7,34 ") << "a draw taken out from beneath";
}

TEST(ScreenFrameTest, AChangeThatAnOpaquePictureDrawnAlikeInBothFramesHidesChangesNothing) {
    const Color32 white{255, 255, 255, 255};
    const Color32 translucent{128, 128, 128, 128};
    const Engine::Ref<PixelSurface> opaque = Picture(255);
    const Engine::Ref<PixelSurface> seeThrough = Picture(200);
    struct Case {
        const PixelSurface* backdrop;
        Color32 tint;
        const char* boxes;
    };
    // The second dot stays hidden only if both the picture and its tint are opaque. Either one
    // being translucent lets the dot show through, and its box 20,10,30,21 is expected as well.
    for (const Case& test : {Case{opaque.Get(), white, ""}, Case{opaque.Get(), translucent, "20,10,30,21 "},
                             Case{seeThrough.Get(), white, "20,10,30,21 "}}) {
        ScreenFrame shown;
        ScreenFrame moved;
        for (ScreenFrame* frame : {&shown, &moved}) {
            DrawDots(*frame, 2, frame == &moved ? 2 : 0);
            // Over the second dot and not the first.
            DrawRect(*frame, {15, 0, 100, 40}, test.tint, test.backdrop, {0, 0, 32, 32});
        }
        // The first dot lies left of the picture, which begins at column 15, so its box is
        // expected in every case.
        EXPECT_EQ(TextOf(ExpectBoxesHoldEveryChange(shown, moved)), std::string("0,10,10,21 ") + test.boxes)
            << "over a picture of alpha " << (test.backdrop->pixels[0] >> 24) << ", tinted " << int{test.tint.a};
    }
}

TEST(ScreenFrameTest, ADrawIsDrawnAgainOnlyWhenTheTexelsItReadsChange) {
    // The two draws read columns 0 to 8 and 16 to 24 of this one page, at one texel to a pixel.
    // `NoteChange` is called without altering a texel, so the pixels agree throughout and the text
    // of the boxes is what tells the cases apart.
    const Engine::Ref<PixelSurface> page = Picture(180);
    const auto draw = [&page](ScreenFrame& frame) {
        frame.AddClear(WholeScreen, {0, 0, 0, 255});
        DrawRect(frame, {10, 10, 18, 18}, {255, 255, 255, 255}, page.Get(), {0, 0, 8, 8});
        DrawRect(frame, {40, 10, 48, 18}, {255, 255, 255, 255}, page.Get(), {16, 0, 24, 8});
    };
    ScreenFrame shown;
    draw(shown);
    // Columns 9 to 14 change, which leaves column 8 beside the first picture and column 15 beside
    // the second untouched.
    page->NoteChange({9, 0, 15, 8});
    ScreenFrame between;
    draw(between);
    EXPECT_EQ(TextOf(ExpectBoxesHoldEveryChange(shown, between)), "")
        << "texels between the two pictures, and a texel's width from each, are read by neither";
    // Column 8 touches the first picture's edge but is far from the second, which begins at 16, so
    // one box is expected.
    page->NoteChange({8, 2, 9, 3});
    ScreenFrame beside;
    draw(beside);
    EXPECT_EQ(TextOf(ExpectBoxesHoldEveryChange(shown, beside)), "10,10,18,18 ")
        << "the first picture reads the texel beside its edge";
    for (int change = 0; change < 20; ++change) {
        page->NoteChange({30, 30, 31, 31});
    }
    // Neither frame has been recorded anew, yet the answer grows from one box to two: the
    // comparison depends on the changes the page still keeps when it is asked. The 20 later
    // changes at texel 30, 30 touch neither picture themselves.
    EXPECT_EQ(TextOf(beside.ChangedSince(shown, WholeScreen)), "10,10,18,18 40,10,48,18 ")
        << "changes older than those that the picture keeps may lie anywhere";
}

TEST(ScreenFrameTest, ALargeAreaDrawnInBandsSideBySideHasThePixelsOfOneDrawnWhole) {
    // Large enough for the threads to be woken and a band on each: an opaque backdrop over part of it, and tilted,
    // blended pictures that cross the bands' edges.
    constexpr PixelBox screen{0, 0, 400, 400};
    const Engine::Ref<PixelSurface> opaque = Picture(255);
    const Engine::Ref<PixelSurface> seeThrough = Picture(120);
    ScreenFrame frame;
    frame.AddClear(screen, {10, 20, 30, 255});
    const auto draw = [&](const PixelSurface& texture, std::array<DeviceVertex, 4> corners, Engine::BlendMode blend) {
        frame.AddDraw({.texture = const_cast<PixelSurface*>(&texture),
                       .blend = blend,
                       .clip = screen,
                       .vertices = corners,
                       .indices = QuadIndices});
    };
    const Color32 white{255, 255, 255, 255};
    draw(*opaque,
         {DeviceVertex{0, 50, white, 0, 0}, {400, 50, white, 1, 0}, {400, 350, white, 1, 1}, {0, 350, white, 0, 1}},
         Engine::BlendMode::Alpha);
    // Each picture overlaps the next, and the blend modes alternate, so a band that drew them in
    // another order could give other pixels. The first reaches past the left edge of the screen
    // and the last past the bottom.
    for (int picture = 0; picture < 6; ++picture) {
        const float left = 13.3f + 55.7f * static_cast<float>(picture);
        const float top = 7.9f + 61.3f * static_cast<float>(picture);
        draw(*seeThrough,
             {DeviceVertex{left, top, white, 0, 0},
              {left + 97.4f, top + 23.1f, {200, 150, 100, 230}, 1, 0},
              {left + 71.2f, top + 131.6f, white, 1, 1},
              {left - 26.2f, top + 108.5f, white, 0, 1}},
             picture % 2 == 0 ? Engine::BlendMode::Alpha : Engine::BlendMode::Additive);
    }
    PixelSurface whole(screen.right, screen.bottom);
    frame.DrawInto(whole, screen);

    Host::FillThreads threads(3);
    // Together the areas cover the screen with no gap or overlap, as the comparison with the whole
    // needs. Their border at row 330 cuts through the opaque backdrop, which spans rows 50 to 350.
    const std::vector<PixelBox> areas{{0, 0, 400, 330}, {0, 330, 400, 400}};
    PixelSurface banded(screen.right, screen.bottom);
    frame.DrawInto(banded, areas, threads);
    EXPECT_TRUE(std::ranges::equal(banded.pixels, whole.pixels));
}

} // namespace
} // namespace Quill::Testing
