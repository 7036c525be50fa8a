#include "Host/Drawing/PackedPixel.h"

#include <algorithm>
#include <cstring>

namespace Quill::Host {

std::vector<PackedPixel> Premultiply(const Engine::Bitmap& picture) {
    std::vector<PackedPixel> result(static_cast<size_t>(picture.Width()) * static_cast<size_t>(picture.Height()));
    const Engine::Color32* source = picture.Data();
    PackedPixel* const end = result.data() + result.size();
    for (PackedPixel* pixel = result.data(); pixel != end; ++pixel, ++source) {
        const uint32_t alpha = source->a;
        const uint32_t red = (source->r * alpha + 127) / 255;
        const uint32_t green = (source->g * alpha + 127) / 255;
        const uint32_t blue = (source->b * alpha + 127) / 255;
        *pixel = red | green << 8 | blue << 16 | alpha << 24;
    }
    return result;
}

Engine::Bitmap Unpremultiply(std::span<const PackedPixel> pixels, int width, int height) {
    Engine::Bitmap result(width, height);
    Engine::Color32* const end = result.Data() + pixels.size();
    std::memcpy(static_cast<void*>(result.Data()), pixels.data(), pixels.size_bytes());
    for (Engine::Color32* pixel = result.Data(); pixel != end; ++pixel) {
        const int alpha = pixel->a;
        if (alpha == 0 || alpha == 255) {
            continue;
        }
        for (uint8_t* channel : {&pixel->r, &pixel->g, &pixel->b}) {
            *channel = static_cast<uint8_t>(std::min((*channel * 255 + alpha / 2) / alpha, 255));
        }
    }
    return result;
}

void CopyWithRedAndBlueExchanged(const PackedPixel* source, ptrdiff_t sourceStride, uint32_t* destination,
                                 ptrdiff_t destinationStride, int width, int height, bool keepsAlpha) {
    const uint32_t fromSource = keepsAlpha ? 0xFF00FF00 : 0x0000FF00;
    const uint32_t fromDestination = keepsAlpha ? 0 : 0xFF000000;
    for (int row = 0; row < height; ++row) {
        const PackedPixel* from = source + row * sourceStride;
        uint32_t* to = destination + row * destinationStride;
        // Plain word operations, so that the compiler copies many pixels at a time.
        for (int column = 0; column < width; ++column) {
            const uint32_t pixel = from[column];
            to[column] =
                (to[column] & fromDestination) | (pixel & fromSource) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
        }
    }
}

} // namespace Quill::Host
