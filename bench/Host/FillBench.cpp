#include "Host/Drawing/Rasterizer.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

// What filling triangles costs a pixel, one pixel at a time against four: a logo scaled as the splash scales it,
// tinted as text is, turned or shaded, or drawn in flat colours as a logo's art is, and a backdrop of the game's size
// shown in a smaller window.
namespace Quill::Host {
namespace {

using namespace Engine;

constexpr int ScreenWidth = 540;
constexpr int ScreenHeight = 960;

/// A picture of 256 by 128 texels: an opaque disc on clear texels with a soft rim, as a logo is.
Ref<PixelSurface> Logo() {
    constexpr int width = 256;
    constexpr int height = 128;
    std::vector<PackedPixel> texels;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const float distance = std::hypot((column - width / 2) / 2.0f, static_cast<float>(row - height / 2));
            const auto alpha = static_cast<uint32_t>(std::fmin(std::fmax((60 - distance) * 32, 0), 255));
            const uint32_t red = alpha * static_cast<uint32_t>(column) / width;
            const uint32_t green = alpha * static_cast<uint32_t>(row) / height;
            texels.push_back(red | green << 8 | alpha / 2 << 16 | alpha << 24);
        }
    }
    return New<PixelSurface>(width, height, texels);
}

/// The same disc drawn as a logo's art is, in areas of one colour each: a dark ring, a pale body and a liquid in its
/// lower half, with a soft rim and clear texels around it.
Ref<PixelSurface> FlatLogo() {
    constexpr int width = 256;
    constexpr int height = 128;
    std::vector<PackedPixel> texels;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const float distance = std::hypot((column - width / 2) / 2.0f, static_cast<float>(row - height / 2));
            const auto alpha = static_cast<uint32_t>(std::fmin(std::fmax((60 - distance) * 32, 0), 255));
            const PackedPixel colour = distance > 52 ? 0x4a2a3b : row > height / 2 ? 0x9acf3f : 0xf2ecd8;
            texels.push_back(alpha == 255 ? colour | 0xFF000000 : (alpha * 0x3b / 255) << 16 | alpha << 24);
        }
    }
    return New<PixelSurface>(width, height, texels);
}

/// An opaque picture of the game's size, with no two neighbours alike.
Ref<PixelSurface> Backdrop() {
    std::vector<PackedPixel> texels;
    for (uint32_t index = 0; index < 540 * 960; ++index) {
        texels.push_back((index * 7 & 0xFF) | (index / 540 & 0xFF) << 8 | (index * 13 & 0xFF) << 16 | 0xFF000000);
    }
    return New<PixelSurface>(540, 960, texels);
}

/// Which picture is drawn how.
enum class Look { Plain, Tinted, Turned, Shaded, ColourAlone, FlatColours };

/// The logo over most of the screen's width, as the splash draws it as it grows.
void FillAPicture(benchmark::State& state, Look look, RowFill fill) {
    const Ref<PixelSurface> logo = look == Look::FlatColours ? FlatLogo() : Logo();
    const Ref<PixelSurface> screen =
        New<PixelSurface>(ScreenWidth, ScreenHeight, std::vector<PackedPixel>(ScreenWidth * ScreenHeight, 0xFF302010));
    const float turn = look == Look::Turned ? 0.2f : 0.0f;
    const Color32 tint = look == Look::Plain || look == Look::Turned || look == Look::FlatColours
                             ? Color32{255, 255, 255, 255}
                             : Color32{230, 200, 255, 210};
    const std::array<std::array<float, 4>, 4> corners{
        {{-230.3f, -115.4f, 0, 0}, {230.6f, -115.4f, 1, 0}, {230.6f, 115.2f, 1, 1}, {-230.3f, 115.2f, 0, 1}}};
    std::array<DeviceVertex, 4> vertices;
    for (size_t index = 0; index < 4; ++index) {
        const auto& [x, y, u, v] = corners[index];
        const Color32 color = look == Look::Shaded && index % 2 == 1 ? Color32{90, 140, 255, 255} : tint;
        vertices[index] = {270 + x * std::cos(turn) - y * std::sin(turn), 480 + x * std::sin(turn) + y * std::cos(turn),
                           color, u, v};
    }
    const std::array<int, 6> indices{0, 1, 2, 2, 3, 0};
    PixelSurface* texture = look == Look::ColourAlone ? nullptr : logo.Get();
    const DrawCall call{.texture = texture, .clip = screen->Area(), .vertices = vertices, .indices = indices};
    for (auto _ : state) {
        Rasterize(call, *screen, texture, fill);
        benchmark::DoNotOptimize(screen->pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * 461 * 230);
}

/// The backdrop over the whole of a window of 518 by 921 pixels, the size that the game opens on this display.
void FillABackdrop(benchmark::State& state, RowFill fill) {
    const Ref<PixelSurface> backdrop = Backdrop();
    const Ref<PixelSurface> screen = New<PixelSurface>(518, 921, std::vector<PackedPixel>(518 * 921));
    const Color32 white{255, 255, 255, 255};
    const std::array<DeviceVertex, 4> vertices{
        {{0, 0, white, 0, 0}, {518, 0, white, 1, 0}, {518, 921, white, 1, 1}, {0, 921, white, 0, 1}}};
    const std::array<int, 6> indices{0, 1, 2, 2, 3, 0};
    const DrawCall call{.texture = backdrop.Get(), .clip = screen->Area(), .vertices = vertices, .indices = indices};
    for (auto _ : state) {
        Rasterize(call, *screen, backdrop.Get(), fill);
        benchmark::DoNotOptimize(screen->pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * 518 * 921);
}

/// A sheet of 512 by 512 texels holding 64 glyphs of 64 by 64, each a ring with soft edges within clear texels.
Ref<PixelSurface> GlyphSheet() {
    std::vector<PackedPixel> texels;
    for (int row = 0; row < 512; ++row) {
        for (int column = 0; column < 512; ++column) {
            const float distance = std::hypot(static_cast<float>(column % 64 - 32), static_cast<float>(row % 64 - 32));
            const float coverage = std::fmin(std::fmax(6 - std::fabs(distance - 18), 0) / 2, 1);
            texels.push_back(static_cast<uint32_t>(coverage * 255) * 0x01010101u);
        }
    }
    return New<PixelSurface>(512, 512, texels);
}

/// Two lines of 24 glyphs in one call, tinted, each glyph scaled down to 38 by 38 pixels as a title's are.
void FillText(benchmark::State& state, RowFill fill) {
    const Ref<PixelSurface> sheet = GlyphSheet();
    const Ref<PixelSurface> screen =
        New<PixelSurface>(ScreenWidth, ScreenHeight, std::vector<PackedPixel>(ScreenWidth * ScreenHeight, 0xFF302010));
    const Color32 tint{246, 231, 200, 255};
    std::vector<DeviceVertex> vertices;
    std::vector<int> indices;
    for (int glyph = 0; glyph < 48; ++glyph) {
        const float left = 10.3f + static_cast<float>(glyph % 24) * 21.7f;
        const float top = 400.6f + static_cast<float>(glyph / 24) * 45.2f;
        const float u = static_cast<float>(glyph % 8) / 8;
        const float v = static_cast<float>(glyph / 8) / 8;
        const auto first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {{left, top, tint, u, v},
                                         {left + 38, top, tint, u + 0.125f, v},
                                         {left + 38, top + 38, tint, u + 0.125f, v + 0.125f},
                                         {left, top + 38, tint, u, v + 0.125f}});
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }
    const DrawCall call{.texture = sheet.Get(), .clip = screen->Area(), .vertices = vertices, .indices = indices};
    for (auto _ : state) {
        Rasterize(call, *screen, sheet.Get(), fill);
        benchmark::DoNotOptimize(screen->pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * 48 * 38 * 38);
}

void Register() {
    // Eight at a time only where the processor has AVX2.
    const std::array<std::pair<const char*, RowFill>, 3> fills{
        {{"OneAtATime", RowFill::Portable}, {"FourAtATime", RowFill::Wide}, {"EightAtATime", RowFill::Wider}}};
    const std::array<std::pair<const char*, Look>, 6> looks{{{"Plain", Look::Plain},
                                                             {"Tinted", Look::Tinted},
                                                             {"Turned", Look::Turned},
                                                             {"Shaded", Look::Shaded},
                                                             {"ColourAlone", Look::ColourAlone},
                                                             {"FlatColours", Look::FlatColours}}};
    for (const auto& [name, look] : looks) {
        for (const auto& [fillName, fill] : fills) {
            benchmark::RegisterBenchmark((std::string("FillAPicture/") + name + "/" + fillName).c_str(), FillAPicture,
                                         look, fill)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    for (const auto& [fillName, fill] : fills) {
        benchmark::RegisterBenchmark((std::string("FillABackdrop/") + fillName).c_str(), FillABackdrop, fill)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("FillText/") + fillName).c_str(), FillText, fill)
            ->Unit(benchmark::kMicrosecond);
    }
}

const bool registered = (Register(), true);

} // namespace
} // namespace Quill::Host
