#include "FW2/Core/Widgets/UIPointerHandlers.h"

#include "Engine/Core/Time/Time.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(UIPointerDownHandler, UIBehaviour);
QUILL_REGISTER(UIPointerUpHandler, UIBehaviour);
QUILL_REGISTER(UIBeginDragHandler, BaseBehaviour);
QUILL_REGISTER(UIHoverable, UIBehaviour);
QUILL_REGISTER(UIPointerLongPressHandler, UIBehaviour);
QUILL_REGISTER(UIPointerEventPublisher, BaseBehaviour);
QUILL_REGISTER(UIPointerEventResponder, BaseBehaviour);

void UIPointerDownHandler::Describe(TypeBuilder<UIPointerDownHandler>& type) {
    type.Field<&UIPointerDownHandler::_onPointerDown>("onPointerDown");
}

void UIPointerDownHandler::OnPointerDown(PointerEventData& /*eventData*/) {
    _onPointerDown.Raise(this);
}

void UIPointerUpHandler::Describe(TypeBuilder<UIPointerUpHandler>& type) {
    type.Field<&UIPointerUpHandler::_onPointerUp>("onPointerUp");
}

void UIPointerUpHandler::OnPointerUp(PointerEventData& /*eventData*/) {
    _onPointerUp.Raise(this);
}

void UIBeginDragHandler::Describe(TypeBuilder<UIBeginDragHandler>& type) {
    type.Field<&UIBeginDragHandler::_onBeginDrag>("onBeginDrag");
}

void UIBeginDragHandler::OnBeginDrag(PointerEventData& /*eventData*/) {
    _onBeginDrag.Raise(this);
}

void UIHoverable::Describe(TypeBuilder<UIHoverable>& type) {
    type.Field<&UIHoverable::_onHover>("onHover").Field<&UIHoverable::_onUnhover>("onUnhover");
}

void UIHoverable::OnPointerEnter(PointerEventData& eventData) {
    OnHover(eventData);
}

void UIHoverable::OnPointerExit(PointerEventData& eventData) {
    OnUnhover(eventData);
}

void UIHoverable::OnHover(PointerEventData& /*eventData*/) {
    if (IsActiveAndEnabled()) {
        _onHover.Raise(New<UIHoverEvent>(this));
    }
}

void UIHoverable::OnUnhover(PointerEventData& /*eventData*/) {
    if (IsActiveAndEnabled()) {
        _onUnhover.Raise(New<UIHoverEvent>(this));
    }
}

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
    _updateRoutine.Stop();
    _updateRoutine = StartRoutine(Track());
}

void UIPointerLongPressHandler::OnPointerUp(PointerEventData& /*eventData*/) {
    StopTracking();
}

void UIPointerLongPressHandler::OnPointerClick(PointerEventData& /*eventData*/) {
    // A press is long only once it is over: nothing fires while the finger is still down.
    if (LongPressTime() >= _longPressDuration) {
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

void UIPointerEventPublisher::Describe(TypeBuilder<UIPointerEventPublisher>& type) {
    type.Method<&UIPointerEventPublisher::OnPointerDown>("OnPointerDown")
        .Method<&UIPointerEventPublisher::OnPointerUp>("OnPointerUp");
}

void UIPointerEventPublisher::OnPointerDown(const Handle<UIPointerDownHandler>& handler) {
    if (IsActiveAndEnabled()) {
        GameSessionEventBroadcaster::Publish(UIPointerDownEventData{.pointerDownHandler = handler});
    }
}

void UIPointerEventPublisher::OnPointerUp(const Handle<UIPointerUpHandler>& handler) {
    if (IsActiveAndEnabled()) {
        GameSessionEventBroadcaster::Publish(UIPointerUpEventData{.pointerUpHandler = handler});
    }
}

void UIPointerEventResponder::Describe(TypeBuilder<UIPointerEventResponder>& type) {
    type.Field<&UIPointerEventResponder::_pointerDown>("pointerDown")
        .Field<&UIPointerEventResponder::_pointerUp>("pointerUp")
        .Field<&UIPointerEventResponder::_onUIPointerDown>("onUIPointerDown")
        .Field<&UIPointerEventResponder::_onUIPointerUp>("onUIPointerUp");
}

void UIPointerEventResponder::OnEnable() {
    _subscriptions += GameSessionEventBroadcaster::Subscribe(this, &UIPointerEventResponder::OnPointerDownEvent);
    _subscriptions += GameSessionEventBroadcaster::Subscribe(this, &UIPointerEventResponder::OnPointerUpEvent);
}

void UIPointerEventResponder::OnPointerDownEvent(const UIPointerDownEventData& signal) {
    if (!_pointerDown || _pointerDown != signal.pointerDownHandler) {
        _onUIPointerDown.Raise();
    }
}

void UIPointerEventResponder::OnPointerUpEvent(const UIPointerUpEventData& signal) {
    if (!_pointerUp || _pointerUp != signal.pointerUpHandler) {
        _onUIPointerUp.Raise();
    }
}

} // namespace Quill::FW2
