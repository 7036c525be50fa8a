#include "Engine/UI/Text/BoxFace.h"

#include <algorithm>

namespace Quill::Engine {

// Size 40 without outline gives 16 by 28 pixels and a stroke of 2, so the hole is 12 by 24.
GlyphImage BoxFace::Rasterize(char32_t, int pixelSize, int outline) {
    const int width = std::max(1, pixelSize * 4 / 10) + 2 * outline;
    const int height = std::max(1, pixelSize * 7 / 10) + 2 * outline;
    const int stroke = std::max(1, pixelSize / 16) + 2 * outline;

    Bitmap pixels(width, height, {255, 255, 255, 255});
    // A box too small to have a hole stays solid.
    if (std::min(width, height) > 2 * stroke) {
        pixels.Paste(Bitmap(width - 2 * stroke, height - 2 * stroke), stroke, stroke);
    }
    return {.pixels = std::move(pixels), .left = pixelSize / 20 - outline, .top = height - outline};
}

} // namespace Quill::Engine
