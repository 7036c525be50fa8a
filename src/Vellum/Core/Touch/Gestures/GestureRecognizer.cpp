/*
 * Holds a gesture's state and link to its touch recognizer, and announces a recognized gesture
 * just before resetting for the next.
 */
#include "Vellum/Core/Touch/Gestures/GestureRecognizer.h"

#include "Vellum/Core/Touch/Gestures/TouchRecognizer.h"

namespace Quill::Vellum {

void GestureRecognizer::RemoveFrom(const Handle<Vellum::TouchRecognizer>& touchRecognizer) {
    if (_touchRecognizer == touchRecognizer) {
        _touchRecognizer = nullptr;
    }
}

void GestureRecognizer::SetState(GestureRecognizerState state) {
    _state = state;
    if (state == GestureRecognizerState::Recognized) {
        FireRecognizedEvent();
        Reset();
    }
}

void GestureRecognizer::FireRecognizedEvent() {
    // A disabled recognizer stays silent, but SetState still resets it.
    if (isEnabled) {
        _recognized.Raise(this);
    }
}

Vec2 GestureRecognizer::PixelsPerCentimeter() const {
    // Needs an attached touch recognizer; DetectSwipe checks for one first.
    return {_touchRecognizer->PixelsPerCentimeterX(), _touchRecognizer->PixelsPerCentimeterY()};
}

} // namespace Quill::Vellum
