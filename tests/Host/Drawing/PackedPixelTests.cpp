#include "Host/Drawing/PackedPixel.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace Quill::Testing {
namespace {

using Host::PackedPixel;

/// Two rows of a box, from the second pixel of rows two longer than it, with pixels of every kind: clear, opaque and
/// between, and each channel alone.
std::vector<PackedPixel> SourceRows(int width) {
    const std::vector<PackedPixel> kinds{0x00000000, 0xFFFFFFFF, 0x80402010, 0x01020304, 0xA0B0C0D0,
                                         0x7F00FF00, 0x00FF0000, 0xFF0000FF, 0x12345678, 0xDEADBEEF};
    std::vector<PackedPixel> rows;
    for (int index = 0; index < (width + 2) * 2; ++index) {
        rows.push_back(kinds[static_cast<size_t>(index) % kinds.size()] ^
                       static_cast<uint32_t>(index / 10) * 0x01010101);
    }
    return rows;
}

TEST(PackedPixelTest, ACopyForTheWindowMatchesSdlsConversionForEachUsualFormat) {
    // Three pixels a row, and eleven: two groups of four and three left.
    for (const int width : {3, 11}) {
        for (const uint32_t format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
            const std::vector<PackedPixel> source = SourceRows(width);
            const int sourceStride = width + 2;
            const int destinationStride = width + 1;
            // The pixels between and after the rows show whether the copy stays within its box, and their top bytes
            // whether it keeps a surface's padding.
            std::vector<uint32_t> expected(static_cast<size_t>(destinationStride) * 2 + 1, 0x5A5A5A5A);
            std::vector<uint32_t> copied = expected;
            ASSERT_EQ(SDL_ConvertPixels(width, 2, SDL_PIXELFORMAT_RGBA32, source.data() + 1,
                                        sourceStride * int{sizeof(PackedPixel)}, format, expected.data(),
                                        destinationStride * int{sizeof(uint32_t)}),
                      0);
            Host::CopyWithRedAndBlueExchanged(source.data() + 1, sourceStride, copied.data(), destinationStride, width,
                                              2, format == SDL_PIXELFORMAT_ARGB8888);
            EXPECT_EQ(copied, expected) << SDL_GetPixelFormatName(format) << ", " << width << " a row";
        }
    }
}

TEST(PackedPixelTest, PremultiplyingRoundsEachChannelTimesItsAlphaToTheNearest) {
    // Every channel with every alpha, and a picture of 7 by 1 whose pixels do not come in fours.
    for (const int width : {256, 7}) {
        const int height = width == 256 ? 256 : 1;
        Engine::Bitmap picture(width, height);
        for (int index = 0; index < width * height; ++index) {
            const auto value = static_cast<uint8_t>(index % 256);
            picture.Data()[index] = {value, static_cast<uint8_t>(255 - value), static_cast<uint8_t>(value ^ 0x5A),
                                     static_cast<uint8_t>(width == 256 ? index / 256 : 40 * index)};
        }
        const std::vector<PackedPixel> premultiplied = Host::Premultiply(picture);
        int wrong = 0;
        for (int index = 0; index < width * height; ++index) {
            const Engine::Color32 color = picture.Data()[index];
            const auto times = [&color](uint32_t channel) { return (channel * color.a * 2 + 255) / 510; };
            const PackedPixel expected =
                times(color.r) | times(color.g) << 8 | times(color.b) << 16 | uint32_t{color.a} << 24;
            wrong += premultiplied[static_cast<size_t>(index)] == expected ? 0 : 1;
        }
        EXPECT_EQ(wrong, 0) << width << " by " << height;
        Engine::Bitmap inPlace = picture;
        Host::PremultiplyInPlace(inPlace);
        EXPECT_EQ(std::memcmp(inPlace.Data(), premultiplied.data(), premultiplied.size() * sizeof(PackedPixel)), 0)
            << "premultiplying a picture's own pixels gives what a copy holds, " << width << " by " << height;
    }
}

} // namespace
} // namespace Quill::Testing
