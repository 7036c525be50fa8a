/*
 * Times a press from pointer down to click and reports it as long when it lasted at least
 * `_longPressDuration`. While the press is tracked, a routine raises `_onHeld` every frame, and a
 * listener can read `RemainingTime` from the handler it is given.
 */
#include "FW2/Core/Widgets/UIPointerLongPressHandler.h"

#include "Engine/Core/Time/Time.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(UIPointerLongPressHandler, UIBehaviour);

void UIPointerLongPressHandler::Describe(TypeBuilder<UIPointerLongPressHandler>& type) {
    type.Field<&UIPointerLongPressHandler::_longPressDuration>("longPressDuration")
        .Field<&UIPointerLongPressHandler::_onHeld>("onHeld")
        .Field<&UIPointerLongPressHandler::_onPointerLongPress>("onPointerLongPress");
}

float UIPointerLongPressHandler::LongPressTime() const {
    return Time::Now() - _lastPointerDownTime;
}

float UIPointerLongPressHandler::RemainingTime() const {
    return std::max(_longPressDuration - LongPressTime(), 0.0f);
}

void UIPointerLongPressHandler::OnPointerDown(PointerEventData& /*eventData*/) {
    _isTracking = true;
    _lastPointerDownTime = Time::Now();
    // A second press without a release in between would otherwise leave two routines raising
    // `_onHeld` in the same frame.
    _updateRoutine.Stop();
    _updateRoutine = StartRoutine(Track());
}

void UIPointerLongPressHandler::OnPointerUp(PointerEventData& /*eventData*/) {
    StopTracking();
}

void UIPointerLongPressHandler::OnPointerClick(PointerEventData& /*eventData*/) {
    // A press is long only once it is over: nothing fires while the finger is still down.
    if (LongPressTime() >= _longPressDuration) {
        // With a duration of 1.0, a press at 5.0 and a click at 6.2 give 1.2 and raise the event.
        // `StopTracking` leaves the press time alone, so the result is the same if `OnPointerUp`
        // ran first.
        _onPointerLongPress.Raise(this);
    }
    StopTracking();
}

void UIPointerLongPressHandler::StopTracking() {
    _isTracking = false;
    _updateRoutine.Stop();
    _updateRoutine = {};
}

Routine UIPointerLongPressHandler::Track() {
    while (_isTracking) {
        _onHeld.Raise(this);
        co_await NextFrame();
    }
}

} // namespace Quill::FW2
