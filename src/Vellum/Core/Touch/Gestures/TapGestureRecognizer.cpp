#include "Vellum/Core/Touch/Gestures/TapGestureRecognizer.h"

#include "Engine/Core/Time/Time.h"

namespace Quill::Vellum {

void TapGestureRecognizer::TouchesEnded(const TouchDataList& touches) {
    if (!isEnabled || State() != GestureRecognizerState::Possible) {
        return;
    }
    for (const Ref<TouchData>& touch : touches) {
        // A listener may have removed it after an earlier finger's tap.
        if (TouchRecognizer() && MeetsTapRequirements(*touch)) {
            SetState(GestureRecognizerState::Recognized);
        }
    }
}

bool TapGestureRecognizer::MeetsTapRequirements(const TouchData& touch) const {
    const Vec2 travel = glm::abs(touch.position - touch.startPosition) / PixelsPerCentimeter();
    if (travel.x > maxDeltaDistance || travel.y > maxDeltaDistance) {
        return false;
    }
    if (Time::Now() <= touch.startTime + maxTapDuration) {
        return true;
    }
    // One slow frame must not spoil a tap.
    return touch.BeganInPreviousFrame() && Time::UnscaledDelta() > maxTapDuration;
}

} // namespace Quill::Vellum
