/*
 * Refreshes one finger's record from each new touch, taking its start only from a touch that
 * begins.
 */
#include "Vellum/Core/Touch/Gestures/TouchData.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/Time.h"

namespace Quill::Vellum {

void TouchData::IngestTouch(const Touch& touch) {
    id = touch.fingerId;
    position = touch.position;
    rawPosition = touch.rawPosition;
    deltaPosition = touch.deltaPosition;
    deltaTime = touch.deltaTime;
    tapCount = touch.tapCount;
    phase = touch.phase;
    frameCount = Time::FrameCount();
    // One record serves every touch with the same finger id, so each `Began` must overwrite the
    // start; later phases leave it alone.
    if (phase == TouchPhase::Began) {
        startPosition = position;
        startTime = Time::Now();
        startFrameCount = frameCount;
    }
}

std::string TouchData::ToString() const {
    return Format("[TouchData] id: {0}, phase: {1}, position: {2}", id, EnumName(phase),
                  Format("({0:F2}, {1:F2})", position.x, position.y));
}

} // namespace Quill::Vellum
