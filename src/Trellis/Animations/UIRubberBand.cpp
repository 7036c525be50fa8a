/*
 * Maps a dragged position to the resisted one and back. Both directions share one helper, which
 * leaves positions within the bounds alone and bends only the part beyond.
 */
#include "Trellis/Animations/UIRubberBand.h"

#include "Engine/Core/Numeric.h"

#include <cmath>

namespace Quill::Trellis {

namespace {

float StretchBeyondBounds(const UIRubberBand& band, float value, float (*stretch)(float, float, float)) {
    const float bound = Engine::Clamp(value, band.boundsMin, band.boundsMax);
    if (value == bound) {
        return value;
    }
    // The stretch functions take a distance without sign; the side is restored afterwards.
    const float offset = stretch(std::abs(value - bound), band.coefficient, band.size);
    return value < bound ? bound - offset : bound + offset;
}

} // namespace

// With coefficient 0.5 and size 100, a drag of 200 shows as (1 - 1/2) * 100 = 50, and the inverse
// turns 50 back into 200.
float UIRubberBand::RubberBandClamp(float value, float coefficient, float size) {
    return (1.0f - 1.0f / (value * coefficient / size + 1.0f)) * size;
}

float UIRubberBand::ReverseRubberBandClamp(float value, float coefficient, float size) {
    return coefficient > 0.0f ? -(value * size) / ((value - size) * coefficient) : 0.0f;
}

float UIRubberBand::Clamp(float value) const {
    return StretchBeyondBounds(*this, value, RubberBandClamp);
}

float UIRubberBand::ReverseClamp(float value) const {
    return coefficient > 0.0f ? StretchBeyondBounds(*this, value, ReverseRubberBandClamp) : value;
}

} // namespace Quill::Trellis
