#include "Trellis/GameSkeleton/UI/Gestures/GestureRecognizer.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Time/Time.h"

namespace Quill::Trellis::Gestures {

GesturePointerData::GesturePointerData(const PointerEventData& eventData)
    : _id(eventData.pointerId),
      _position(eventData.position),
      _deltaPosition(eventData.delta),
      _time(Time::Unscaled()),
      _startTime(_time),
      _frameCount(Time::FrameCount()),
      _startFrameCount(_frameCount) {}

void GesturePointerData::Ingest(const PointerEventData& eventData) {
    _position = eventData.position;
    _deltaPosition = eventData.delta;
    const float now = Time::Unscaled();
    _deltaTime = now - _time;
    _time = now;
    _frameCount = Time::FrameCount();
}

QUILL_REGISTER(Gestures::GestureRecognizer, Object);

void GestureRecognizer::Describe(TypeBuilder<GestureRecognizer>& type) {
    type.Field<&GestureRecognizer::_isEnabled>("isEnabled")
        .Field<&GestureRecognizer::_onPossible>("onPossible")
        .Field<&GestureRecognizer::_onBegan>("onBegan")
        .Field<&GestureRecognizer::_onChanged>("onChanged")
        .Field<&GestureRecognizer::_onEnded>("onEnded")
        .Field<&GestureRecognizer::_onCanceled>("onCanceled")
        .Field<&GestureRecognizer::_onFailed>("onFailed")
        .Field<&GestureRecognizer::_onRecognized>("onRecognized");
}

void GestureRecognizer::Reset() {
    SetState(GestureRecognizerState::Possible);
}

void GestureRecognizer::SetState(GestureRecognizerState state) {
    if (state == _state) {
        return;
    }
    _state = state;
    FireEventForCurrentState();
    if (_state == GestureRecognizerState::Recognized) {
        Reset();
    }
}

void GestureRecognizer::FireEventForCurrentState() {
    if (!_isEnabled) {
        return;
    }
    switch (_state) {
    case GestureRecognizerState::Possible:
        return InvokeOnPossibleEvent();
    case GestureRecognizerState::Began:
        return InvokeOnBeganEvent();
    case GestureRecognizerState::Changed:
        return InvokeOnChangedEvent();
    case GestureRecognizerState::Ended:
        return InvokeOnEndedEvent();
    case GestureRecognizerState::Canceled:
        return InvokeOnCanceledEvent();
    case GestureRecognizerState::Failed:
        return InvokeOnFailedEvent();
    case GestureRecognizerState::Recognized:
        return InvokeOnRecognizedEvent();
    }
    throw OutOfRangeError("Unknown gesture recognizer state.");
}

void GestureRecognizer::Invoke(const Event<Ref<GestureRecognizerEvent>>& event, Ref<GestureRecognizerEvent> record) {
    event.Raise(record ? record : New<GestureRecognizerEvent>(this));
}

} // namespace Quill::Trellis::Gestures
