#include "Host/Drawing/Rasterizer.h"
#include "Support/EngineTest.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace Quill::Testing {
namespace {

using Engine::BlendMode;
using Engine::Color32;
using Engine::DeviceVertex;
using Host::PackedPixel;
using Host::PixelSurface;
using Host::RowFill;

/// A picture of five by three texels, no two neighbours alike, some of them see-through.
Engine::Ref<PixelSurface> Picture() {
    std::vector<PackedPixel> texels;
    for (uint32_t index = 0; index < 15; ++index) {
        const uint32_t alpha = index % 4 == 0 ? 255 : 40 + 13 * index;
        texels.push_back((37 * index % alpha) | (91 * index % alpha) << 8 | (index * index % alpha) << 16 |
                         alpha << 24);
    }
    return Engine::New<PixelSurface>(5, 3, texels);
}

/// A word that changes with any pixel of the surface, so that a row drawn otherwise than before shows.
uint32_t Checksum(const PixelSurface& surface) {
    uint32_t hash = 2166136261;
    for (const PackedPixel pixel : surface.pixels) {
        hash = (hash ^ pixel) * 16777619;
    }
    return hash;
}

struct PictureCase {
    const char* name;
    /// Radians; an unturned picture reads the same two rows of texels all along a row of pixels.
    float turn;
    Color32 tint;
    uint32_t drawnBefore;
};

using RasterizerTest = EngineTest;

TEST_F(RasterizerTest, APictureIsSampledAsBeforeWhetherTurnedOrNotAndTintedOrNot) {
    // What the rasteriser drew before unturned pictures had their rows of texels looked up once a row.
    const std::array<PictureCase, 4> cases{{
        {"unturned", 0.0f, {255, 255, 255, 255}, 2931229280},
        {"unturned and tinted", 0.0f, {200, 120, 255, 180}, 1659114821},
        {"turned", 0.3f, {255, 255, 255, 255}, 3719022018},
        {"turned and tinted", -0.2f, {200, 120, 255, 180}, 1915710478},
    }};
    const Engine::Ref<PixelSurface> picture = Picture();
    for (const PictureCase& test : cases) {
        const Engine::Ref<PixelSurface> target =
            Engine::New<PixelSurface>(24, 20, std::vector<PackedPixel>(24 * 20, 0xFF402010));
        // Scaled up unevenly, at fractions of a pixel, and past the target's left and bottom edges.
        const std::array<std::array<float, 4>, 4> corners{
            {{-1.3f, 2.6f, 0, 0}, {17.2f, 2.6f, 1, 0}, {17.2f, 21.4f, 1, 1}, {-1.3f, 21.4f, 0, 1}}};
        std::array<DeviceVertex, 4> vertices;
        for (size_t index = 0; index < 4; ++index) {
            const float x = corners[index][0] - 8;
            const float y = corners[index][1] - 12;
            vertices[index] = {8 + x * std::cos(test.turn) - y * std::sin(test.turn),
                               12 + x * std::sin(test.turn) + y * std::cos(test.turn), test.tint, corners[index][2],
                               corners[index][3]};
        }
        const std::array<int, 6> indices{0, 1, 2, 2, 3, 0};
        for (const RowFill fill : {RowFill::Portable, RowFill::Wide, RowFill::Wider}) {
            const Engine::Ref<PixelSurface> drawn = Engine::New<PixelSurface>(24, 20, target->pixels);
            Host::Rasterize({.texture = picture.Get(), .clip = drawn->Area(), .vertices = vertices, .indices = indices},
                            *drawn, picture.Get(), fill);
            EXPECT_EQ(Checksum(*drawn), test.drawnBefore) << test.name << ", fill " << static_cast<int>(fill);
        }
    }
}

/// Premultiplied pixels that a seed decides, with runs of clear and of opaque ones as pictures have.
std::vector<PackedPixel> MixedPixels(int count, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<PackedPixel> pixels;
    for (int index = 0; index < count; ++index) {
        const uint32_t kind = random() % 8;
        const uint32_t alpha = kind < 2 ? 0 : kind < 5 ? 255 : random() % 256;
        uint32_t pixel = alpha << 24;
        for (int shift = 0; shift < 24; shift += 8) {
            pixel |= (alpha == 0 ? 0 : random() % (alpha + 1)) << shift;
        }
        // Neighbours alike, as in a picture's flat areas.
        pixels.push_back(kind == 7 && !pixels.empty() ? pixels.back() : pixel);
    }
    return pixels;
}

struct FillCase {
    std::string name;
    /// Corners of a quad in pixels, with their texture positions.
    std::array<std::array<float, 4>, 4> corners;
    std::array<Color32, 4> colors;
    /// A picture of 9 by 6 texels, or one of 60 by 45 to be scaled down; none for colours alone.
    int textureWidth;
    Engine::PixelBox clip;
    /// The side of the squares of alike texels that the picture is made of, as a picture's flat areas are.
    int texelsAlike = 1;
    /// Whether the texels outside an ellipse within the picture are clear, as those around a logo are.
    bool isClearAround = false;
};

/// Premultiplied texels in squares of `side` alike, of every kind that `MixedPixels` gives, clear outside the ellipse
/// that the picture's sides touch if `isClearAround`.
std::vector<PackedPixel> PictureTexels(int width, int height, int side, bool isClearAround) {
    const std::vector<PackedPixel> kinds = MixedPixels(width * height, 7);
    std::vector<PackedPixel> texels;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const float across = (static_cast<float>(column) + 0.5f) / static_cast<float>(width) * 2 - 1;
            const float down = (static_cast<float>(row) + 0.5f) / static_cast<float>(height) * 2 - 1;
            const bool isClear = isClearAround && across * across + down * down > 0.8f;
            texels.push_back(isClear ? 0 : kinds[static_cast<size_t>(row / side * width + column / side)]);
        }
    }
    return texels;
}

/// The wide fills against the portable one over the same triangles, each blend mode, and what a difference looks like.
/// The wider fill is that of eight pixels at a time only where the processor has AVX2, and the wide one elsewhere.
class RowFillTest : public EngineTest {
protected:
    void ExpectFillsAlike(const FillCase& test) {
        const std::array<int, 6> indices{0, 1, 2, 2, 3, 0};
        std::array<DeviceVertex, 4> vertices;
        for (size_t index = 0; index < 4; ++index) {
            const auto& [x, y, u, v] = test.corners[index];
            vertices[index] = {x, y, test.colors[index], u, v};
        }
        const int textureHeight = test.textureWidth * 2 / 3;
        const Engine::Ref<PixelSurface> texture = Engine::New<PixelSurface>(
            test.textureWidth, textureHeight,
            PictureTexels(test.textureWidth, textureHeight, test.texelsAlike, test.isClearAround));
        for (const BlendMode blend :
             {BlendMode::Alpha, BlendMode::Additive, BlendMode::Multiply, BlendMode::KeepCovered, BlendMode::Erase}) {
            const std::array<RowFill, 3> fills{RowFill::Portable, RowFill::Wide, RowFill::Wider};
            std::array<Engine::Ref<PixelSurface>, 3> drawn;
            for (size_t index = 0; index < fills.size(); ++index) {
                const RowFill fill = fills[index];
                Engine::Ref<PixelSurface>& target = drawn[index];
                target =
                    Engine::New<PixelSurface>(TargetWidth, TargetHeight, MixedPixels(TargetWidth * TargetHeight, 11));
                const PixelSurface* picture = test.textureWidth > 0 ? texture.Get() : nullptr;
                Host::Rasterize({.texture = texture.Get(),
                                 .blend = blend,
                                 .clip = test.clip,
                                 .vertices = vertices,
                                 .indices = indices},
                                *target, picture, fill);
            }
            for (size_t index = 1; index < fills.size(); ++index) {
                const auto mismatch = std::ranges::mismatch(drawn[0]->pixels, drawn[index]->pixels);
                EXPECT_TRUE(mismatch.in1 == drawn[0]->pixels.end())
                    << test.name << ", blend " << static_cast<int>(blend) << ": pixel "
                    << mismatch.in1 - drawn[0]->pixels.begin() << " is " << std::hex << *mismatch.in1
                    << " one at a time and " << *mismatch.in2 << (index == 1 ? " four" : " eight") << " at a time";
            }
        }
    }

    static constexpr int TargetWidth = 37;
    static constexpr int TargetHeight = 29;
    static constexpr Engine::PixelBox Whole{0, 0, TargetWidth, TargetHeight};
};

constexpr Color32 White{255, 255, 255, 255};
constexpr Color32 Tint{200, 120, 255, 180};
/// Brighter than its alpha, so that sums pass 255 and are held there.
constexpr Color32 Glow{255, 40, 230, 90};

std::array<std::array<float, 4>, 4> Turned(float left, float top, float right, float bottom, float turn) {
    const float middleX = (left + right) / 2;
    const float middleY = (top + bottom) / 2;
    const std::array<std::array<float, 2>, 4> flat{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    const std::array<std::array<float, 2>, 4> uvs{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    std::array<std::array<float, 4>, 4> corners{};
    for (size_t index = 0; index < 4; ++index) {
        const float x = flat[index][0] - middleX;
        const float y = flat[index][1] - middleY;
        corners[index] = {middleX + x * std::cos(turn) - y * std::sin(turn),
                          middleY + x * std::sin(turn) + y * std::cos(turn), uvs[index][0], uvs[index][1]};
    }
    return corners;
}

TEST_F(RowFillTest, FourOrEightPixelsAtATimeDrawTheSameBytesAsOneAtATime) {
    const std::array<Color32, 4> white{White, White, White, White};
    const std::array<Color32, 4> tinted{Tint, Tint, Tint, Tint};
    const std::array<Color32, 4> shaded{White, Tint, Glow, Color32{0, 0, 0, 0}};
    const std::vector<FillCase> cases{
        {"scaled up", Turned(1.3f, 0.6f, 35.2f, 27.9f, 0), white, 9, Whole},
        {"scaled up and tinted", Turned(1.3f, 0.6f, 35.2f, 27.9f, 0), tinted, 9, Whole},
        {"scaled up and glowing", Turned(1.3f, 0.6f, 35.2f, 27.9f, 0), {Glow, Glow, Glow, Glow}, 9, Whole},
        {"scaled up and shaded", Turned(1.3f, 0.6f, 35.2f, 27.9f, 0), shaded, 9, Whole},
        {"scaled down", Turned(2.5f, 3.5f, 33.1f, 24.2f, 0), white, 60, Whole},
        {"scaled down and shaded", Turned(2.5f, 3.5f, 33.1f, 24.2f, 0), shaded, 60, Whole},
        {"turned", Turned(4.2f, 3.1f, 32.7f, 25.3f, 0.45f), white, 9, Whole},
        {"turned, scaled down and tinted", Turned(4.2f, 3.1f, 32.7f, 25.3f, -0.8f), tinted, 60, Whole},
        {"turned and shaded", Turned(4.2f, 3.1f, 32.7f, 25.3f, 2.0f), shaded, 9, Whole},
        {"mirrored", {{{35, 2, 0, 1}, {2, 2, 1, 1}, {2, 27, 1, 0}, {35, 27, 0, 0}}}, tinted, 9, Whole},
        {"past the target's edges", Turned(-9.7f, -6.2f, 44.4f, 33.8f, 0.1f), white, 9, Whole},
        {"clipped", Turned(0.5f, 0.5f, 36.5f, 28.5f, 0), shaded, 9, {5, 3, 30, 21}},
        {"clipped to less than four pixels a row", Turned(0.5f, 0.5f, 36.5f, 28.5f, 0), tinted, 9, {9, 4, 12, 20}},
        {"past the texture's edges",
         {{{1, 1, -0.3f, -0.2f}, {36, 1, 1.4f, -0.2f}, {36, 28, 1.4f, 1.25f}, {1, 28, -0.3f, 1.25f}}},
         white,
         9,
         Whole},
        {"on the texture's last column and row",
         {{{1, 1, 0.8f, 0.7f}, {36, 1, 1, 0.7f}, {36, 28, 1, 1}, {1, 28, 0.8f, 1}}},
         tinted,
         9,
         Whole},
        {"at its size, past the target's edges",
         {{{-11.3f, -5.6f, 0, 0}, {48.7f, -5.6f, 1, 0}, {48.7f, 34.4f, 1, 1}, {-11.3f, 34.4f, 0, 1}}},
         white,
         60,
         Whole},
        {"a little smaller than its size, tinted",
         {{{-8.2f, -3.1f, 0, 0}, {44.8f, -3.1f, 1, 0}, {44.8f, 32.2f, 1, 1}, {-8.2f, 32.2f, 0, 1}}},
         tinted,
         60,
         Whole},
        {"shaded without a texture", Turned(3.3f, 2.2f, 34.4f, 26.6f, 0.3f), shaded, 0, Whole},
        {"a translucent colour", Turned(3.3f, 2.2f, 34.4f, 26.6f, 0), tinted, 0, Whole},
        {"flat areas scaled down a little", Turned(0.7f, 0.4f, 36.1f, 27.7f, 0), white, 60, Whole, 6},
        {"flat areas scaled down, tinted and clipped",
         Turned(2.5f, 3.5f, 33.1f, 24.2f, 0),
         tinted,
         60,
         {3, 2, 31, 25},
         4},
        {"flat areas scaled up and clipped to less than four pixels a row",
         Turned(1.3f, 0.6f, 35.2f, 27.9f, 0),
         white,
         9,
         {6, 1, 9, 27},
         3},
        {"flat areas turned and shaded", Turned(4.2f, 3.1f, 32.7f, 25.3f, 0.6f), shaded, 60, Whole, 5},
        {"flat areas on the texture's last column and row",
         {{{1, 1, 0.5f, 0.5f}, {36, 1, 1, 0.5f}, {36, 28, 1, 1}, {1, 28, 0.5f, 1}}},
         tinted,
         60,
         Whole,
         8},
        {"clear around, scaled down a little", Turned(0.7f, 0.4f, 36.1f, 27.7f, 0), white, 60, Whole, 1, true},
        {"clear around, scaled up and tinted", Turned(1.3f, 0.6f, 35.2f, 27.9f, 0), tinted, 9, Whole, 1, true},
        {"clear around in flat areas, clipped",
         Turned(0.5f, 0.5f, 36.5f, 28.5f, 0),
         white,
         60,
         {7, 2, 33, 26},
         4,
         true},
        {"clear around, clipped to less than four pixels a row",
         Turned(0.5f, 0.5f, 36.5f, 28.5f, 0),
         tinted,
         60,
         {2, 3, 5, 25},
         1,
         true},
        {"clear around and shaded", Turned(2.5f, 3.5f, 33.1f, 24.2f, 0), shaded, 60, Whole, 1, true},
        {"clear around and past the texture's edges",
         {{{1, 1, -0.4f, -0.2f}, {36, 1, 1.3f, -0.2f}, {36, 28, 1.3f, 1.25f}, {1, 28, -0.4f, 1.25f}}},
         white,
         60,
         Whole,
         1,
         true},
        {"clear around, on the texture's last columns",
         {{{1, 1, 0.6f, 0.1f}, {36, 1, 1, 0.1f}, {36, 28, 1, 0.9f}, {1, 28, 0.6f, 0.9f}}},
         tinted,
         60,
         Whole,
         1,
         true},
        {"clear around and mirrored",
         {{{35, 2, 0, 1}, {2, 2, 1, 1}, {2, 27, 1, 0}, {35, 27, 0, 0}}},
         white,
         60,
         Whole,
         1,
         true},
    };
    for (const FillCase& test : cases) {
        ExpectFillsAlike(test);
    }
}

TEST_F(RowFillTest, APictureDrawnInBoxesGivesThePixelsOfItDrawnWhole) {
    // A frame that redraws only what changed draws a picture cut to the changed boxes, which begin at any column; each
    // pixel must come out as the whole frame drawn again gives it, in every width of fill. A picture scaled far up and
    // unevenly has texture positions that a sum stepped along the row would give otherwise at each start.
    constexpr int Width = 541;
    constexpr int Height = 9;
    const Engine::Ref<PixelSurface> texture = Engine::New<PixelSurface>(60, 40, PictureTexels(60, 40, 1, false));
    const std::array<int, 6> indices{0, 1, 2, 2, 3, 0};
    for (const float turn : {0.0f, 0.01f}) {
        const auto corners = Turned(-3.37f, -0.71f, 537.9f, 9.6f, turn);
        std::array<DeviceVertex, 4> vertices;
        for (size_t index = 0; index < 4; ++index) {
            const auto& [x, y, u, v] = corners[index];
            vertices[index] = {x, y, Tint, u * 0.3f + 0.011f, v * 0.8f};
        }
        for (const RowFill fill : {RowFill::Portable, RowFill::Wide, RowFill::Wider}) {
            const std::vector<PackedPixel> below = MixedPixels(Width * Height, 3);
            const auto draw = [&](PixelSurface& target, const Engine::PixelBox& clip) {
                Host::Rasterize({.texture = texture.Get(), .clip = clip, .vertices = vertices, .indices = indices},
                                target, texture.Get(), fill);
            };
            const Engine::Ref<PixelSurface> whole = Engine::New<PixelSurface>(Width, Height, below);
            draw(*whole, whole->Area());
            const Engine::Ref<PixelSurface> inBoxes = Engine::New<PixelSurface>(Width, Height, below);
            // Boxes side by side, wide and narrow, one a single column wide.
            const std::array<int, 7> edges{0, 13, 130, 131, 307, 498, Width};
            for (size_t box = 0; box + 1 < edges.size(); ++box) {
                draw(*inBoxes, {edges[box], 0, edges[box + 1], Height});
            }
            const auto mismatch = std::ranges::mismatch(whole->pixels, inBoxes->pixels);
            EXPECT_TRUE(mismatch.in1 == whole->pixels.end())
                << "turned " << turn << ", fill " << static_cast<int>(fill) << ": column "
                << (mismatch.in1 - whole->pixels.begin()) % Width << " of row "
                << (mismatch.in1 - whole->pixels.begin()) / Width << " is " << std::hex << *mismatch.in1
                << " drawn whole and " << *mismatch.in2 << " drawn in boxes";
        }
    }
}

TEST_F(RowFillTest, FourOrEightPixelsAtATimeDrawTheSameBytesOverRandomTriangles) {
    std::mt19937 random(5);
    const auto between = [&random](float low, float high) {
        return low + (high - low) * static_cast<float>(random() % 10000) / 10000.0f;
    };
    const auto color = [&random] {
        const auto alpha = static_cast<uint8_t>(random() % 2 == 0 ? 255 : random() % 256);
        return Color32{static_cast<uint8_t>(random() % 256), static_cast<uint8_t>(random() % 256),
                       static_cast<uint8_t>(random() % 256), alpha};
    };
    for (int index = 0; index < 60; ++index) {
        FillCase test{"random triangle " + std::to_string(index),
                      {},
                      {},
                      index % 3 == 0 ? 60 : 9,
                      Whole,
                      index % 4 == 1 ? 4 : 1,
                      index % 5 < 2};
        for (size_t corner = 0; corner < 4; ++corner) {
            test.corners[corner] = {between(-5, 42), between(-5, 34), between(-0.2f, 1.2f), between(-0.2f, 1.2f)};
            test.colors[corner] = index % 2 == 0 ? White : color();
        }
        ExpectFillsAlike(test);
    }
}

} // namespace
} // namespace Quill::Testing
