#include "Host/Drawing/PackedPixel.h"

#include <SDL.h>
#include <gtest/gtest.h>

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

} // namespace
} // namespace Quill::Testing
