#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"

#include <functional>

namespace Quill::Engine {

// `Handler` is any interface: one of the pointer handlers, or a kind that the game declares.

template <class Handler>
bool HandlesEvent(const Handle<SceneObject>& object) {
    for (const Ref<Component>& component : object->Components()) {
        if (component.Is<Handler>() && component->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

/// The object itself or its nearest ancestor with an enabled handler of that kind; empty if there is none.
template <class Handler>
Handle<SceneObject> FindEventHandler(Handle<SceneObject> object) {
    while (object && !HandlesEvent<Handler>(object)) {
        object = object->Parent();
    }
    return object;
}

/// Calls `function(handler, arguments...)` for each enabled handler on that one object, if there is an object:
/// `DeliverEvent<IDragHandler>(object, &IDragHandler::OnDrag, eventData)`. What a handler throws goes to the caller.
template <class Handler, class EventFunction, class... Arguments>
void DeliverEvent(const Handle<SceneObject>& object, const EventFunction& function, Arguments&&... arguments) {
    if (!object) {
        return;
    }
    // The handlers are chosen beforehand, so that one which disables another does not rob it of this event.
    std::vector<Handle<Handler>> handlers;
    for (const Ref<Component>& component : object->Components()) {
        if (component.Is<Handler>() && component->IsActiveAndEnabled()) {
            handlers.push_back(component.As<Handler>());
        }
    }
    for (const Handle<Handler>& handler : handlers) {
        if (handler) {
            std::invoke(function, *handler, arguments...);
        }
    }
}

} // namespace Quill::Engine
