#include "Host/Drawing/PackedPixel.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace Quill::Testing {
namespace {

using Host::PackedPixel;

// A box three pixels wide and two high, inside rows of five, copied into rows of four.
constexpr int SourceStride = 5;
constexpr int DestinationStride = 4;
constexpr int Width = 3;
constexpr int Height = 2;

std::vector<PackedPixel> SourceRows() {
    return {0x00000000, 0xFFFFFFFF, 0x80402010, 0x01020304, 0xA0B0C0D0,
            0x7F00FF00, 0x00FF0000, 0xFF0000FF, 0x12345678, 0xDEADBEEF};
}

TEST(PackedPixelTest, ACopyForTheWindowMatchesSdlsConversionForEachUsualFormat) {
    for (const uint32_t format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        const std::vector<PackedPixel> source = SourceRows();
        // The pixels between and after the rows show whether the copy stays within its box.
        std::vector<uint32_t> expected(DestinationStride * Height + 1, 0x5A5A5A5A);
        std::vector<uint32_t> copied = expected;
        ASSERT_EQ(SDL_ConvertPixels(Width, Height, SDL_PIXELFORMAT_RGBA32, source.data() + 1,
                                    SourceStride * int{sizeof(PackedPixel)}, format, expected.data(),
                                    DestinationStride * int{sizeof(uint32_t)}),
                  0);
        Host::CopyWithRedAndBlueExchanged(source.data() + 1, SourceStride, copied.data(), DestinationStride, Width,
                                          Height, format == SDL_PIXELFORMAT_ARGB8888);
        EXPECT_EQ(copied, expected) << SDL_GetPixelFormatName(format);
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
