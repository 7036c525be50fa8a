/*
 * Picks the other objects that should get a pointer event and delivers it to them in order. PassOn
 * is the entry: it checks that the component may act, blocks re-entry, and asks FindReceivers,
 * whose search depends on the propagation style.
 */
#include "Trellis/GameSkeleton/UI/Propagators/UIEventSystemPropagator.h"

namespace Quill::Trellis {

QUILL_REGISTER(UIEventSystemPropagator, UIBehaviour);

void UIEventSystemPropagator::Describe(TypeBuilder<UIEventSystemPropagator>& type) {
    type.Field<&UIEventSystemPropagator::_eventSystem>("eventSystem")
        .Field<&UIEventSystemPropagator::_propagationStyle>("propagationStyle");
}

Handle<EventSystem> UIEventSystemPropagator::GetEventSystem() {
    if (!_eventSystem) {
        _eventSystem = EventSystem::Current();
    }
    return _eventSystem;
}

std::vector<Handle<SceneObject>> UIEventSystemPropagator::FindReceivers(Vec2 screenPoint, HandlerTest hasHandler) {
    if (_propagationStyle == UIEventSystemPropagationStyle::BubbleUpHierarchy) {
        // Starts at the parent, so the object itself is never chosen.
        for (Handle<SceneObject> ancestor = GetObject()->Parent(); ancestor; ancestor = ancestor->Parent()) {
            if (hasHandler(ancestor)) {
                return {ancestor};
            }
        }
        return {};
    }
    std::vector<Handle<SceneObject>> receivers;
    for (const RaycastResult& hit : GetEventSystem()->RaycastAll(screenPoint)) {
        // Its own object has had the event already.
        if (hit.object == GetObject()) {
            continue;
        }
        // `hasHandler` is not asked here. For hits self, A, B, BubbleUpAll gives A and B, and
        // BubbleUpNext gives A alone.
        receivers.push_back(hit.object);
        if (_propagationStyle == UIEventSystemPropagationStyle::BubbleUpNext) {
            break;
        }
    }
    return receivers;
}

void UIEventSystemPropagator::PassOn(Vec2 screenPoint, HandlerTest hasHandler,
                                     const Action<const Handle<SceneObject>&>& deliver) {
    // Two propagators that overlap would otherwise hand an event to and fro for ever.
    if (!IsActiveAndEnabled() || _isPropagating) {
        return;
    }
    _isPropagating = true;
    // Clears the flag even if a delivery throws; otherwise this component would pass on nothing
    // more.
    const Finally reset([this] { _isPropagating = false; });
    for (const Handle<SceneObject>& receiver : FindReceivers(screenPoint, hasHandler)) {
        deliver(receiver);
    }
}

} // namespace Quill::Trellis
