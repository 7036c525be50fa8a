/*
 * Keeps one subscription per patron and, if content asks for it, one to a broadcast channel. What
 * is listened to comes from the two virtual hooks that derived classes override; this base handles
 * the lifetimes. A disable ends the subscriptions but keeps the patrons as keys, from which the
 * next enable builds them anew.
 */
#include "FW2/Core/InLevel/Responders/OnPatronEventResponder.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Mechanics/IPatron.h"

namespace Quill::FW2 {

QUILL_REGISTER(OnPatronEventResponder, BaseBehaviour);

namespace {

void DisposeHeld(std::optional<Subscription>& held) {
    if (held) {
        held->Dispose();
    }
}

} // namespace

void OnPatronEventResponder::Describe(TypeBuilder<OnPatronEventResponder>& type) {
    type.Field<&OnPatronEventResponder::_listenToBroadcasts>("listenToBroadcasts")
        .Method<&OnPatronEventResponder::Observe>("Observe")
        .Method<&OnPatronEventResponder::Unobserve>("Unobserve");
}

void OnPatronEventResponder::Observe(const Handle<IPatron>& patron) {
    if (!patron) {
        return;
    }
    // The former subscription ends before the new one is made, so observing a patron twice does
    // not deliver its events twice.
    if (std::optional<Subscription>* held = _patronDisposables.Find(patron)) {
        DisposeHeld(*held);
    }
    Subscription subscription = ObserveLocalizedEvents(patron);
    if (subscription.IsActive()) {
        _patronDisposables[patron] = std::move(subscription);
    }
}

void OnPatronEventResponder::Unobserve(const Handle<IPatron>& patron) {
    // Two kinds of nothing meet here: a null pointer means the patron is unknown, an empty
    // optional means it is known but unsubscribed, as after a disable. The second still has to be
    // removed.
    std::optional<Subscription>* held = patron ? _patronDisposables.Find(patron) : nullptr;
    if (!held) {
        return;
    }
    DisposeHeld(*held);
    _patronDisposables.Remove(patron);
}

void OnPatronEventResponder::OnEnable() {
    for (const Handle<IPatron>& patron : _patronDisposables.Keys()) {
        // A patron that has gone since has nothing left to observe.
        if (patron) {
            Observe(patron);
        }
    }
    if (!_listenToBroadcasts) {
        return;
    }
    DisposeHeld(_broadcastDisposables);
    _broadcastDisposables.reset();
    Subscription subscription = ObserveBroadcasts();
    if (subscription.IsActive()) {
        _broadcastDisposables = std::move(subscription);
    }
}

void OnPatronEventResponder::OnDisable() {
    DisposeHeld(_broadcastDisposables);
    _broadcastDisposables.reset();
    // Entries are emptied, not removed, because `OnEnable` goes through these keys.
    for (const Handle<IPatron>& patron : _patronDisposables.Keys()) {
        std::optional<Subscription>& held = _patronDisposables.At(patron);
        DisposeHeld(held);
        held.reset();
    }
}

} // namespace Quill::FW2
