#pragma once

#include "FW2/Core/Events/ScreenSignals.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Sends the presses and releases of the handlers bound to it across the game, while it is active and enabled.
class UIPointerEventPublisher final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<UIPointerEventPublisher>& type);

    void OnPointerDown(const Handle<UIPointerDownHandler>& handler);
    void OnPointerUp(const Handle<UIPointerUpHandler>& handler);
};

/// Answers presses and releases anywhere in the game, except those of its own handlers.
class UIPointerEventResponder final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<UIPointerEventResponder>& type);

    void OnPointerDownEvent(const UIPointerDownEventData& signal);
    void OnPointerUpEvent(const UIPointerUpEventData& signal);

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }

    Handle<UIPointerDownHandler> _pointerDown;
    Handle<UIPointerUpHandler> _pointerUp;
    Event<> _onUIPointerDown;
    Event<> _onUIPointerUp;
    Subscriptions _subscriptions;
};

} // namespace Quill::FW2
