/*
 * Works out window sizes by arithmetic alone, holding no state. A density becomes a scale, the
 * usable area less the frame becomes the room, and those two give the smallest size, which
 * `FittedSize` takes together with the room to bound the size wanted.
 */
#include "Host/WindowFit.h"

#include "Engine/Graphics/Screen.h"

#include <algorithm>
#include <cmath>

namespace Quill::Host::WindowFit {

using namespace Engine;

float ScaleFor(float dpi) {
    // At 109 dots to the inch, 109 / 96 * 4 is about 4.54, which rounds to 5 and gives 1.25.
    const float scale = std::round(dpi / StandardDpi * 4.0f) / 4.0f;
    return std::isfinite(scale) && scale > 1.0f ? scale : 1.0f;
}

WindowSize Room(WindowSize usable, const WindowBorders& borders) {
    return {std::max(1, usable.width - borders.left - borders.right),
            std::max(1, usable.height - borders.top - borders.bottom)};
}

WindowSize SmallestSize(WindowSize room, float scale) {
    const auto least = [scale](int designSide) {
        return static_cast<int>(
            std::ceil(static_cast<double>(designSide) * ReadableFontPixels * scale / SmallestFontSize));
    };
    return {std::min(least(Screen::DesignWidth), room.width), std::min(least(Screen::DesignHeight), room.height)};
}

WindowSize FittedSize(WindowSize wanted, WindowSize room, WindowSize smallest) {
    WindowSize fitted = wanted;
    if (wanted.width > room.width || wanted.height > room.height) {
        const double scale =
            std::min(static_cast<double>(room.width) / wanted.width, static_cast<double>(room.height) / wanted.height);
        fitted = {std::max(1, static_cast<int>(wanted.width * scale)),
                  std::max(1, static_cast<int>(wanted.height * scale))};
    }
    // Applied last and to each side alone, so readability wins over the shape.
    return {std::max(fitted.width, smallest.width), std::max(fitted.height, smallest.height)};
}

} // namespace Quill::Host::WindowFit
