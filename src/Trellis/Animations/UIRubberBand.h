#pragma once

#include "Trellis/Fwd.h"

namespace Quill::Trellis {

/// The resistance of content that is dragged beyond its bounds: it follows ever less, and never as far as `size`.
struct UIRubberBand {
    float coefficient = 0.0f;
    float size = 0.0f;
    float boundsMin = 0.0f;
    float boundsMax = 0.0f;

    /// How far the content shows beyond a bound when it is dragged `value` beyond it.
    static float RubberBandClamp(float value, float coefficient, float size);
    /// The inverse; 0 without a positive coefficient.
    static float ReverseRubberBandClamp(float value, float coefficient, float size);

    /// Where content dragged to `value` shows.
    float Clamp(float value) const;
    /// Where content that shows at `value` was dragged to; `value` itself without a positive coefficient.
    float ReverseClamp(float value) const;
};

} // namespace Quill::Trellis
