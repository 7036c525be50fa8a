#include "Host/Drawing/PackedPixel.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Quill::Host {

namespace {

PackedPixel PremultiplyOne(const Engine::Color32& color) {
    const uint32_t alpha = color.a;
    const uint32_t red = (color.r * alpha + 127) / 255;
    const uint32_t green = (color.g * alpha + 127) / 255;
    const uint32_t blue = (color.b * alpha + 127) / 255;
    return red | green << 8 | blue << 16 | alpha << 24;
}

#if defined(__SSE2__)
/// Two pixels with each channel in a 16-bit lane, times their alphas, divided by 255 as `PremultiplyOne` divides:
/// (x + 1 + x / 256) / 256 is x / 255 for every product of two channels with 127 added. The alphas stay as they were.
inline __m128i PremultiplyPair(__m128i pair) {
    const __m128i alphas = _mm_shufflehi_epi16(_mm_shufflelo_epi16(pair, 0xFF), 0xFF);
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(pair, alphas), _mm_set1_epi16(127));
    const __m128i divided =
        _mm_srli_epi16(_mm_add_epi16(product, _mm_add_epi16(_mm_srli_epi16(product, 8), _mm_set1_epi16(1))), 8);
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    return _mm_or_si128(_mm_andnot_si128(alphaLanes, divided), _mm_and_si128(alphaLanes, pair));
}
#endif

/// Premultiplies `count` pixels from `source` into `pixel`, which may be the same memory: each group of pixels is read
/// whole before it is written.
void PremultiplyInto(const Engine::Color32* source, PackedPixel* pixel, size_t count) {
    PackedPixel* const end = pixel + count;
#if defined(__SSE2__)
    // Four at a time, as pictures are premultiplied while the program starts.
    for (; end - pixel >= 4; pixel += 4, source += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
        const __m128i zero = _mm_setzero_si128();
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel),
                         _mm_packus_epi16(PremultiplyPair(_mm_unpacklo_epi8(four, zero)),
                                          PremultiplyPair(_mm_unpackhi_epi8(four, zero))));
    }
#endif
    for (; pixel != end; ++pixel, ++source) {
        *pixel = PremultiplyOne(*source);
    }
}

size_t CountOf(const Engine::Bitmap& picture) {
    return static_cast<size_t>(picture.Width()) * static_cast<size_t>(picture.Height());
}

/// The rows of `CopyWithRedAndBlueExchanged`, made for each kind of surface so that its loops test nothing else.
template <bool KeepsAlpha>
void CopyRows(const PackedPixel* source, ptrdiff_t sourceStride, uint32_t* destination, ptrdiff_t destinationStride,
              int width, int height) {
    constexpr uint32_t fromSource = KeepsAlpha ? 0xFF00FF00 : 0x0000FF00;
    constexpr uint32_t fromDestination = KeepsAlpha ? 0 : 0xFF000000;
    for (int row = 0; row < height; ++row) {
        const PackedPixel* from = source + row * sourceStride;
        uint32_t* to = destination + row * destinationStride;
        int column = 0;
#if defined(__SSE2__)
        // Eight at a time, red and blue exchanged as the two halves of the pixel's red and blue alone, which takes
        // fewer operations than the shifts that the compiler makes of the loop below.
        const auto copyFour = [](const PackedPixel* four, uint32_t* into) __attribute__((always_inline)) {
            const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(four));
            const __m128i redAndBlue = _mm_and_si128(pixels, _mm_set1_epi32(0x00FF00FF));
            const __m128i exchanged = _mm_shufflehi_epi16(_mm_shufflelo_epi16(redAndBlue, 0xB1), 0xB1);
            __m128i copied =
                _mm_or_si128(exchanged, _mm_and_si128(pixels, _mm_set1_epi32(static_cast<int>(fromSource))));
            if constexpr (!KeepsAlpha) {
                const __m128i held = _mm_loadu_si128(reinterpret_cast<const __m128i*>(into));
                copied = _mm_or_si128(copied, _mm_and_si128(held, _mm_set1_epi32(static_cast<int>(fromDestination))));
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(into), copied);
        };
        for (; column + 8 <= width; column += 8) {
            copyFour(from + column, to + column);
            copyFour(from + column + 4, to + column + 4);
        }
#endif
        for (; column < width; ++column) {
            const uint32_t pixel = from[column];
            to[column] =
                (to[column] & fromDestination) | (pixel & fromSource) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
        }
    }
}

} // namespace

void PremultiplyInto(std::span<const Engine::Color32> source, PackedPixel* destination) {
    PremultiplyInto(source.data(), destination, source.size());
}

std::vector<PackedPixel> Premultiply(const Engine::Bitmap& picture) {
    std::vector<PackedPixel> result(CountOf(picture));
    PremultiplyInto(picture.Data(), result.data(), result.size());
    return result;
}

void PremultiplyInPlace(Engine::Bitmap& picture) {
    if (!picture.IsEmpty()) {
        PremultiplyInto(picture.Data(), reinterpret_cast<PackedPixel*>(picture.Data()), CountOf(picture));
    }
}

Engine::Bitmap Unpremultiply(std::span<const PackedPixel> pixels, int width, int height) {
    Engine::Bitmap result(width, height);
    // A surface that has handed its pixels over has none, and no memory to copy from.
    if (pixels.empty()) {
        return result;
    }
    std::memcpy(static_cast<void*>(result.Data()), pixels.data(), pixels.size_bytes());
    UnpremultiplyInPlace(result);
    return result;
}

void UnpremultiplyInPlace(Engine::Bitmap& picture) {
    Engine::Color32* const end =
        picture.Data() + static_cast<ptrdiff_t>(picture.Width()) * static_cast<ptrdiff_t>(picture.Height());
    for (Engine::Color32* pixel = picture.Data(); pixel != end; ++pixel) {
        const int alpha = pixel->a;
        if (alpha == 0 || alpha == 255) {
            continue;
        }
        for (uint8_t* channel : {&pixel->r, &pixel->g, &pixel->b}) {
            *channel = static_cast<uint8_t>(std::min((*channel * 255 + alpha / 2) / alpha, 255));
        }
    }
}

void CopyWithRedAndBlueExchanged(const PackedPixel* source, ptrdiff_t sourceStride, uint32_t* destination,
                                 ptrdiff_t destinationStride, int width, int height, bool keepsAlpha) {
    if (keepsAlpha) {
        CopyRows<true>(source, sourceStride, destination, destinationStride, width, height);
    } else {
        CopyRows<false>(source, sourceStride, destination, destinationStride, width, height);
    }
}

} // namespace Quill::Host
