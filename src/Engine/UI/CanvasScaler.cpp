/*
 * Works out how many pixels a canvas unit takes on a screen, and from that the canvas's size in
 * units.
 */
#include "Engine/UI/CanvasScaler.h"

#include <algorithm>

namespace Quill::Engine {

QUILL_REGISTER(CanvasScaler, Component);

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Field<&CanvasScaler::_referenceResolution>("referenceResolution").Field<&CanvasScaler::_match>("match");
}

float CanvasScaler::ScaleFor(Vec2 pixelSize) const {
    // Both sizes are held to at least 1, so an empty screen or reference neither divides by zero
    // nor gives a scale of zero.
    const Vec2 scales = glm::max(pixelSize, 1.0f) / glm::max(_referenceResolution, 1.0f);
    if (_match == ScreenMatch::Expand) {
        return std::min(scales.x, scales.y);
    }
    return _match == ScreenMatch::Width ? scales.x : scales.y;
}

Vec2 CanvasScaler::SizeFor(Vec2 pixelSize) const {
    const Vec2 size = glm::max(pixelSize, 1.0f) / ScaleFor(pixelSize);
    // Matched on its width, the canvas is the reference's width already.
    if (_match == ScreenMatch::Width) {
        return size;
    }
    const Vec2 reference = glm::max(_referenceResolution, 1.0f);
    // For a 1000 by 2000 reference on a 2000 by 2000 screen, Expand scales by 1 and the width is
    // cut from 2000 to 1000.
    return {std::min(size.x, size.y * reference.x / reference.y), size.y};
}

} // namespace Quill::Engine
