/*
 * Carries presses and releases between parts of the game that hold no reference to each other. A
 * bound handler calls the publisher, which wraps the handler in an event struct and sends it
 * through `GameSessionEventBroadcaster`. The responder listens there from `OnEnable` until
 * `OnDisable` and raises its own events for content.
 */
#include "FW2/Core/Widgets/UIPointerEventPublisher.h"

#include "FW2/Core/Widgets/UIPointerHandlers.h"

namespace Quill::FW2 {

QUILL_REGISTER(UIPointerEventPublisher, BaseBehaviour);
QUILL_REGISTER(UIPointerEventResponder, BaseBehaviour);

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

// The struct that each method takes decides which broadcasts reach it. Both subscriptions go into
// `_subscriptions`, which `OnDisable` clears, so enabling again does not leave two of each.
void UIPointerEventResponder::OnEnable() {
    _subscriptions += GameSessionEventBroadcaster::Subscribe(this, &UIPointerEventResponder::OnPointerDownEvent);
    _subscriptions += GameSessionEventBroadcaster::Subscribe(this, &UIPointerEventResponder::OnPointerUpEvent);
}

void UIPointerEventResponder::OnPointerDownEvent(const UIPointerDownEventData& signal) {
    // An unset `_pointerDown` excludes nothing, so every press raises the event. With it set to A,
    // a press of A stays silent and a press of B raises.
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
