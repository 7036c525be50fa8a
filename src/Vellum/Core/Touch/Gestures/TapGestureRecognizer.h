#pragma once

#include "Vellum/Core/Touch/Gestures/GestureRecognizer.h"

namespace Quill::Vellum {

/// Recognizes each finger that lifts soon after it landed, and close to where it did.
class TapGestureRecognizer final : public GestureRecognizer {
public:
    static constexpr float MAX_TAP_DURATION_DEFAULT = 0.125f;
    static constexpr float MAX_DELTA_DISTANCE_DEFAULT = 0.2f;

    explicit TapGestureRecognizer(float duration = MAX_TAP_DURATION_DEFAULT,
                                  float distance = MAX_DELTA_DISTANCE_DEFAULT)
        : maxTapDuration(duration), maxDeltaDistance(distance) {}

    void TouchesEnded(const TouchDataList& touches) override;
    bool MeetsTapRequirements(const TouchData& touch) const;

    /// In seconds of game time.
    float maxTapDuration;
    /// In centimetres, on each axis by itself.
    float maxDeltaDistance;
};

} // namespace Quill::Vellum
