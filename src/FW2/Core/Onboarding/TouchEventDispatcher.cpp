/*
 * Turns touches that begin into an event for content, and offers calls that switch a touchable on
 * or off. The dispatcher observes touches between OnEnable and OnDisable; TouchesBegan asks
 * IsIgnoredAt about a touch before it raises the event. The toggle keeps no state: its component
 * overloads find the touchable and pass it on to the overloads that take one.
 */
#include "FW2/Core/Onboarding/TouchEventDispatcher.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/UI/Canvas/GraphicRaycaster.h"
#include "Engine/UI/Pointer/EventSystem.h"
#include "Vellum/Core/Touch/TouchableBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(TouchEventDispatcher, TouchBehaviour);
QUILL_REGISTER(TouchableToggle, BaseBehaviour);

void TouchEventDispatcher::Describe(TypeBuilder<TouchEventDispatcher>& type) {
    type.Field<&TouchEventDispatcher::_onTouchDown>("onTouchDown")
        .Field<&TouchEventDispatcher::_graphicRaycasters>("graphicRaycasters")
        .Field<&TouchEventDispatcher::_eventSystem>("eventSystem")
        .Field<&TouchEventDispatcher::_ignoredObjects>("ignoredObjects");
}

TouchEventDispatcher::TouchEventDispatcher() = default;
TouchEventDispatcher::~TouchEventDispatcher() = default;

void TouchEventDispatcher::OnEnable() {
    // The current event system is fetched only when there are objects to ignore and content has
    // set none.
    if (!_ignoredObjects.empty() && !_eventSystem) {
        _eventSystem = EventSystem::Current();
    }
    ObserveTouches();
}

void TouchEventDispatcher::OnDisable() {
    StopObservingTouches();
}

bool TouchEventDispatcher::IsIgnoredAt(Vec2 screenPosition) const {
    for (const Handle<GraphicRaycaster>& raycaster : _graphicRaycasters) {
        if (!raycaster) {
            continue;
        }
        for (const RaycastResult& hit : raycaster->Raycast(screenPosition)) {
            // Each hit returned is compared, not just the first, so an ignored object behind
            // another still counts. The match is on the hit object itself, so a child of an
            // ignored object has to be listed too.
            if (Contains(_ignoredObjects, hit.object)) {
                return true;
            }
        }
    }
    return false;
}

void TouchEventDispatcher::TouchesBegan(const std::vector<Touch>& touches) {
    // Without ignored objects or an event system, each touch is told and no raycast is made.
    const bool checksIgnored = !_ignoredObjects.empty() && _eventSystem;
    for (const Touch& touch : touches) {
        if (checksIgnored && IsIgnoredAt(touch.position)) {
            // Of three touches with the second on an ignored object, the first is told and the
            // other two are not.
            return;
        }
        _onTouchDown.Raise(this);
    }
}

void TouchableToggle::Describe(TypeBuilder<TouchableToggle>& type) {
    using Touchable = void (TouchableToggle::*)(const Handle<TouchableBehaviour>&);
    using AnyComponent = void (TouchableToggle::*)(const Handle<Component>&);
    // The casts choose between overloads that share a name, which a bare member pointer could not
    // do here.
    type.Method<static_cast<Touchable>(&TouchableToggle::Enable)>("Enable")
        .Method<static_cast<Touchable>(&TouchableToggle::Disable)>("Disable")
        .Method<static_cast<AnyComponent>(&TouchableToggle::Enable)>("Enable")
        .Method<static_cast<AnyComponent>(&TouchableToggle::Disable)>("Disable");
}

void TouchableToggle::Enable(const Handle<TouchableBehaviour>& touchable) {
    if (touchable) {
        touchable->SetEnabled(true);
    }
}

void TouchableToggle::Disable(const Handle<TouchableBehaviour>& touchable) {
    if (touchable) {
        touchable->SetEnabled(false);
    }
}

void TouchableToggle::Enable(const Handle<Component>& component) {
    if (component) {
        // The object may have no touchable; the overload called here checks for that.
        Enable(component->GetComponent<TouchableBehaviour>());
    }
}

void TouchableToggle::Disable(const Handle<Component>& component) {
    if (component) {
        Disable(component->GetComponent<TouchableBehaviour>());
    }
}

} // namespace Quill::FW2
