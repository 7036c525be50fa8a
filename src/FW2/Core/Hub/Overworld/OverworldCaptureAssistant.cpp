/*
 * Moves the scrollable content from its minimum to its maximum offset over _panTime, holding
 * control of the scrolling meanwhile. Control is released once for each grab: by Pan when it
 * finishes, or by StopPanning when it is cut short, with _isPanning telling which is due.
 */
#include "FW2/Core/Hub/Overworld/OverworldCaptureAssistant.h"

#include "Engine/Core/Time/Time.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(OverworldCaptureAssistant, BaseBehaviour);

void OverworldCaptureAssistant::Describe(TypeBuilder<OverworldCaptureAssistant>& type) {
    type.Field<&OverworldCaptureAssistant::_content>("content")
        .Field<&OverworldCaptureAssistant::_panTime>("panTime")
        .Method<&OverworldCaptureAssistant::StartPanning>("StartPanning")
        .Method<&OverworldCaptureAssistant::StopPanning>("StopPanning");
}

void OverworldCaptureAssistant::StartPanning() {
    StopPanning();
    // Set before the routine starts, since Pan clears the flag itself and with a pan time of 0
    // ends without waiting a frame.
    _isPanning = true;
    GrabControl(Content());
    _panRoutine = StartRoutine(Pan());
}

void OverworldCaptureAssistant::StopPanning() {
    if (!_isPanning) {
        return;
    }
    _panRoutine.Stop();
    _isPanning = false;
    ReleaseControl(Content());
}

void OverworldCaptureAssistant::GrabControl(const Handle<IUIScrollable>& content) {
    if (content) {
        content->OnControlGrabbedBy(this);
    }
}

void OverworldCaptureAssistant::ReleaseControl(const Handle<IUIScrollable>& content) {
    if (content) {
        content->OnControlReleasedBy(this);
    }
}

Routine OverworldCaptureAssistant::Pan() {
    float elapsed = 0.0f;
    while (elapsed < _panTime) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // With a pan time of 2, 0.5 seconds give t = 0.25; a last frame reaching 2.1 is clamped to
        // 1, exactly the far end.
        const float t = std::clamp(elapsed / _panTime, 0.0f, 1.0f);
        if (_content) {
            const Vec2 minimum = _content->ContentOffsetMin();
            const Vec2 maximum = _content->ContentOffsetMax();
            _content->SetContentOffset(minimum + (maximum - minimum) * t);
        }
    }
    // Also at once for a pan time of 0 or less, which moves nothing.
    _isPanning = false;
    ReleaseControl(Content());
}

} // namespace Quill::FW2
