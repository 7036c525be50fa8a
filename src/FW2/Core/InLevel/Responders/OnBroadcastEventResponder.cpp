/*
 * Manages the subscriptions behind the responders: one for the channel and one for each observed
 * target. Enabling renews the targets and then the channel, and disabling ends both. Targets stay
 * as keys with an empty subscription, which is how the next enable knows what to observe again.
 */
#include "FW2/Core/InLevel/Responders/OnBroadcastEventResponder.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Mechanics/IPest.h"

namespace Quill::FW2 {

QUILL_REGISTER(OnBroadcastEventResponder, BaseBehaviour);
QUILL_REGISTER(LocalizedEventResponderBase, OnBroadcastEventResponder);
QUILL_REGISTER(OnPestEventResponder, OnLocalizedEventResponder<IPest>);

void OnBroadcastEventResponder::Describe(TypeBuilder<OnBroadcastEventResponder>& type) {
    type.Field<&OnBroadcastEventResponder::_listenToBroadcast>("listenToBroadcast");
}

void OnBroadcastEventResponder::OnEnable() {
    if (!_listenToBroadcast) {
        return;
    }
    // Disposing first keeps a repeated enable from leaving two channel subscriptions.
    _broadcastDisposable.Dispose();
    _broadcastDisposable = ObserveBroadcasts();
}

void OnBroadcastEventResponder::OnDisable() {
    Unobserve();
}

void OnBroadcastEventResponder::Unobserve() {
    _broadcastDisposable.Dispose();
    _broadcastDisposable = {};
}

void LocalizedEventResponderBase::Describe(TypeBuilder<LocalizedEventResponderBase>& /*type*/) {}

bool LocalizedEventResponderBase::IsLivingComponent(const Handle<Object>& target) {
    return static_cast<bool>(target.As<Component>());
}

void LocalizedEventResponderBase::ObserveTarget(const Handle<Object>& target) {
    if (Subscription* held = _localizedEventDisposables.Find(target)) {
        held->Dispose();
    }
    // The target is remembered even when there was nothing to subscribe to.
    _localizedEventDisposables[target] = ObserveLocalizedEventsOf(target);
}

// An unknown target is ignored. A known one keeps its key, so the next enable observes it again if
// it is a component.
void LocalizedEventResponderBase::UnobserveTarget(const Handle<Object>& target) {
    if (Subscription* held = _localizedEventDisposables.Find(target)) {
        held->Dispose();
        *held = {};
    }
}

void LocalizedEventResponderBase::Unobserve() {
    for (const Handle<Object>& target : _localizedEventDisposables.Keys()) {
        UnobserveTarget(target);
    }
    OnBroadcastEventResponder::Unobserve();
}

void LocalizedEventResponderBase::OnEnable() {
    for (const Handle<Object>& target : _localizedEventDisposables.Keys()) {
        if (IsLivingComponent(target)) {
            ObserveAgain(target);
        }
    }
    OnBroadcastEventResponder::OnEnable();
}

// With one component and one other object observed, only the component's key is left afterwards.
void LocalizedEventResponderBase::OnDisable() {
    for (const Handle<Object>& target : _localizedEventDisposables.Keys()) {
        if (IsLivingComponent(target)) {
            UnobserveTarget(target);
            continue;
        }
        // A target that is no component is not observed again, so nothing may go on raising for it.
        UnobserveTarget(target);
        _localizedEventDisposables.Remove(target);
    }
    // The base calls the virtual Unobserve, which goes over the remaining targets again; their
    // subscriptions are already empty by then.
    OnBroadcastEventResponder::OnDisable();
}

} // namespace Quill::FW2
