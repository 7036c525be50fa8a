#include "Host/Drawing/Rasterizer.h"
#include "Support/EngineTest.h"

#include <array>
#include <cmath>

namespace Quill::Testing {
namespace {

using Engine::Color32;
using Engine::DeviceVertex;
using Host::PackedPixel;
using Host::PixelSurface;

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
        Host::Rasterize({.texture = picture.Get(), .clip = target->Area(), .vertices = vertices, .indices = indices},
                        *target, picture.Get());
        EXPECT_EQ(Checksum(*target), test.drawnBefore) << test.name;
    }
}

} // namespace
} // namespace Quill::Testing
