#pragma once

#include "Engine/UI/Pointer/EventDelivery.h"
#include "Engine/UI/Pointer/EventSystem.h"
#include "Trellis/GameSkeleton/UI/UIBehaviour.h"

#include <utility>
#include <vector>

namespace Quill::Trellis {

enum class UIEventSystemPropagationStyle {
    /// To every other object under the pointer, front to back.
    BubbleUpAll,
    /// To the front-most other object under the pointer, even if that has no handler.
    BubbleUpNext,
    /// To the nearest ancestor that has a handler.
    BubbleUpHierarchy,
};
QUILL_ENUM(UIEventSystemPropagationStyle, BubbleUpAll, BubbleUpNext, BubbleUpHierarchy);

/// Base of the components that pass a pointer event on, so that their own object does not swallow it.
class UIEventSystemPropagator : public UIBehaviour {
public:
    static void Describe(TypeBuilder<UIEventSystemPropagator>& type);

    /// The one that content names, or else the current one, which it then keeps.
    Handle<EventSystem> GetEventSystem();

protected:
    using HandlerTest = bool (*)(const Handle<SceneObject>& object);

    UIEventSystemPropagator() = default;

    /// `Propagate(eventData, &IDragHandler::OnDrag)`. Does nothing unless it is active and enabled.
    template <class Handler>
    void Propagate(PointerEventData& eventData, void (Handler::*eventFunction)(PointerEventData&)) {
        PropagateAt<Handler>(eventData.position, eventFunction, eventData);
    }

    /// The same for an event of any other shape, which happened at that point of the screen.
    template <class Handler, class EventFunction, class EventData>
    void PropagateAt(Vec2 screenPoint, EventFunction eventFunction, EventData& eventData) {
        PassOn(screenPoint, &HandlesEvent<Handler>,
               [&](const Handle<SceneObject>& receiver) { DeliverEvent<Handler>(receiver, eventFunction, eventData); });
    }

    /// The objects that get the event, in order.
    virtual std::vector<Handle<SceneObject>> FindReceivers(Vec2 screenPoint, HandlerTest hasHandler);

private:
    void PassOn(Vec2 screenPoint, HandlerTest hasHandler, const Action<const Handle<SceneObject>&>& deliver);

    Handle<EventSystem> _eventSystem;
    UIEventSystemPropagationStyle _propagationStyle = UIEventSystemPropagationStyle::BubbleUpAll;
    bool _isPropagating = false;
};

} // namespace Quill::Trellis
