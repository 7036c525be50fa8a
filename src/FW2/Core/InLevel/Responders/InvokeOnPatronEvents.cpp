/*
 * Raises content events when patrons enter, leave, order, are served, change phase or wait. Two
 * sources feed the responders: broadcast signals, which can name any patron, and the phase stream
 * of one observed patron; the waiting responder listens to the patron's patience instead. Shared
 * helpers subscribe to either source and raise an event if the patron is in a given phase at that
 * moment. The phase-change responder raises events without an argument, while the others pass the
 * patron along.
 */
#include "FW2/Core/InLevel/Responders/InvokeOnPatronEvents.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/IPatience.h"
#include "FW2/Core/Mechanics/IPatron.h"

namespace Quill::FW2 {

QUILL_REGISTER(InvokeOnPatronEntered, InvokeOnTargetBase<IPatron>);
QUILL_REGISTER(InvokeOnPatronExited, InvokeOnTargetBase<IPatron>);
QUILL_REGISTER(InvokeOnPatronOrderPlaced, OnPatronEventResponder);
QUILL_REGISTER(InvokeOnPatronOrderFulfilled, OnPatronEventResponder);
QUILL_REGISTER(InvokeOnPatronPhaseChanged, OnPatronEventResponder);
QUILL_REGISTER(InvokeOnPatronWaited, OnPatronEventResponder);

using Constants::PatronPhase;

namespace {

/// Runs `handle` with the patron of each `TSignal`.
template <class TSignal, class Handler>
Subscription OnEachPatronSignal(const Handle<Object>& owner, Handler handle) {
    // The handler is captured by value because the callback lives on after this function has
    // returned.
    return GameSessionEventBroadcaster::Subscribe<TSignal>(owner,
                                                           [handle](const TSignal& signal) { handle(signal.patron); });
}

/// Runs `handle` with the patron on each of its phase changes.
template <class Handler>
Subscription OnEachPhase(const Handle<Object>& owner, const Handle<IPatron>& patron, Handler handle) {
    // The patron is used without a test, so callers must pass a non-null one.
    return patron->OnPhaseChangedAsObservable().Subscribe(owner, handle);
}

// Compares the phase the patron has now, not the one it had when a signal was sent. A null patron
// raises nothing.
void RaiseInPhase(const Event<Handle<IPatron>>& event, const Handle<IPatron>& patron, PatronPhase phase) {
    if (patron && patron->Phase() == phase) {
        event.Raise(patron);
    }
}

} // namespace

void InvokeOnPatronEntered::Describe(TypeBuilder<InvokeOnPatronEntered>& type) {
    type.Field<&InvokeOnPatronEntered::_onEntered>("onEntered")
        .Method<&InvokeOnPatronEntered::InvokeCurrentPhase>("InvokeCurrentPhase");
}

void InvokeOnPatronEntered::InvokeCurrentPhase(const Handle<IPatron>& patron) const {
    RaiseInPhase(_onEntered, patron, PatronPhase::Entering);
}

Subscription InvokeOnPatronEntered::ObserveBroadcasts() {
    if (!_onEntered.IsWired()) {
        return {};
    }
    // The signal alone is not enough, since InvokeCurrentPhase tests the phase again. A patron
    // that is already Waiting when the signal is delivered raises nothing.
    return OnEachPatronSignal<IOnPatronEnteredEventData>(
        this, [this](const Handle<IPatron>& patron) { InvokeCurrentPhase(patron); });
}

Subscription InvokeOnPatronEntered::ObserveLocalizedEvents(const Handle<IPatron>& patron) {
    if (!_onEntered.IsWired()) {
        return {};
    }
    // Each phase change of the patron arrives here, and the phase test lets through just the one
    // to Entering.
    return OnEachPhase(this, patron, [this](const Handle<IPatron>& changed) { InvokeCurrentPhase(changed); });
}

void InvokeOnPatronExited::Describe(TypeBuilder<InvokeOnPatronExited>& type) {
    type.Field<&InvokeOnPatronExited::_onExited>("onExited")
        .Method<&InvokeOnPatronExited::InvokeCurrentPhase>("InvokeCurrentPhase");
}

void InvokeOnPatronExited::InvokeCurrentPhase(const Handle<IPatron>& patron) const {
    // A patron tells of its exit while it is still on its way out.
    RaiseInPhase(_onExited, patron, PatronPhase::Exiting);
}

Subscription InvokeOnPatronExited::ObserveBroadcasts() {
    if (!_onExited.IsWired()) {
        return {};
    }
    return OnEachPatronSignal<IOnPatronExitedEventData>(
        this, [this](const Handle<IPatron>& patron) { InvokeCurrentPhase(patron); });
}

Subscription InvokeOnPatronExited::ObserveLocalizedEvents(const Handle<IPatron>& patron) {
    if (!_onExited.IsWired()) {
        return {};
    }
    // A change from Fulfilled to Exiting raises the event; the later change from Exiting to Exited
    // does not.
    return OnEachPhase(this, patron, [this](const Handle<IPatron>& changed) { InvokeCurrentPhase(changed); });
}

void InvokeOnPatronOrderPlaced::Describe(TypeBuilder<InvokeOnPatronOrderPlaced>& type) {
    type.Field<&InvokeOnPatronOrderPlaced::_onPatronOrderPlaced>("onPatronOrderPlaced")
        .Method<&InvokeOnPatronOrderPlaced::InvokeCurrentState>("InvokeCurrentState");
}

// Waiting stands for an order that is placed and still open, so a patron that is already Fulfilled
// raises nothing here.
void InvokeOnPatronOrderPlaced::InvokeCurrentState(const Handle<IPatron>& patron) const {
    RaiseInPhase(_onPatronOrderPlaced, patron, PatronPhase::Waiting);
}

Subscription InvokeOnPatronOrderPlaced::ObserveBroadcasts() {
    if (!_onPatronOrderPlaced.IsWired()) {
        return {};
    }
    // The signal is taken at its word: the event is raised whatever phase the patron is in, unlike
    // on the observed path, which requires Waiting.
    return OnEachPatronSignal<IOnPatronOrderedEventData>(
        this, [this](const Handle<IPatron>& patron) { _onPatronOrderPlaced.Raise(patron); });
}

Subscription InvokeOnPatronOrderPlaced::ObserveLocalizedEvents(const Handle<IPatron>& patron) {
    if (!_onPatronOrderPlaced.IsWired()) {
        return {};
    }
    return OnEachPhase(this, patron, [this](const Handle<IPatron>& changed) { InvokeCurrentState(changed); });
}

void InvokeOnPatronOrderFulfilled::Describe(TypeBuilder<InvokeOnPatronOrderFulfilled>& type) {
    type.Field<&InvokeOnPatronOrderFulfilled::_onPatronServed>("onPatronServed");
}

// Subscribes whether or not the event is wired, and passes on the signal's patron without a phase
// test.
Subscription InvokeOnPatronOrderFulfilled::ObserveBroadcasts() {
    return OnEachPatronSignal<IOnPatronServedEventData>(
        this, [this](const Handle<IPatron>& patron) { _onPatronServed.Raise(patron); });
}

Subscription InvokeOnPatronOrderFulfilled::ObserveLocalizedEvents(const Handle<IPatron>& patron) {
    // An observed patron has no served signal of its own here, so reaching Fulfilled is what
    // counts as served.
    return OnEachPhase(this, patron, [this](const Handle<IPatron>& changed) {
        RaiseInPhase(_onPatronServed, changed, PatronPhase::Fulfilled);
    });
}

void InvokeOnPatronPhaseChanged::Describe(TypeBuilder<InvokeOnPatronPhaseChanged>& type) {
    using Self = InvokeOnPatronPhaseChanged;
    // The strings are separate from the member names, so renaming a member leaves the registered
    // name as it was.
    type.Field<&Self::_onPatronEntering>("onPatronEntering")
        .Field<&Self::_onPatronWaiting>("onPatronWaiting")
        .Field<&Self::_onPatronFulfilled>("onPatronFulfilled")
        .Field<&Self::_onPatronUnfullfilled>("onPatronUnfullfilled")
        .Field<&Self::_onPatronExiting>("onPatronExiting")
        .Field<&Self::_onPatronExited>("onPatronExited")
        .Method<&Self::InvokeEventForCurrentPhase>("InvokeEventForCurrentPhase")
        .Method<&Self::InvokeEvent>("InvokeEvent");
}

Subscription InvokeOnPatronPhaseChanged::ObserveLocalizedEvents(const Handle<IPatron>& patron) {
    return OnEachPhase(this, patron, [this](const Handle<IPatron>& changed) { InvokeEventForCurrentPhase(changed); });
}

// The patron serves only to look up the phase. Listeners learn which phase was reached, but not by
// whom.
void InvokeOnPatronPhaseChanged::InvokeEventForCurrentPhase(const Handle<IPatron>& patron) {
    if (patron) {
        InvokeEvent(patron->Phase());
    }
}

// Also registered by itself, so the event of a phase can be raised with no patron at hand.
void InvokeOnPatronPhaseChanged::InvokeEvent(PatronPhase phase) {
    switch (phase) {
    // Queued has no event of its own, so a patron in the queue goes unreported.
    case PatronPhase::Queued:
        return;
    case PatronPhase::Entering:
        _onPatronEntering.Raise();
        return;
    case PatronPhase::Waiting:
        _onPatronWaiting.Raise();
        return;
    case PatronPhase::Fulfilled:
        _onPatronFulfilled.Raise();
        return;
    case PatronPhase::Unfulfilled:
        _onPatronUnfullfilled.Raise();
        return;
    // Exiting and Exited are told apart here, whereas InvokeOnPatronExited raises on Exiting.
    case PatronPhase::Exiting:
        _onPatronExiting.Raise();
        return;
    case PatronPhase::Exited:
        _onPatronExited.Raise();
        return;
    }
}

void InvokeOnPatronWaited::Describe(TypeBuilder<InvokeOnPatronWaited>& type) {
    type.Field<&InvokeOnPatronWaited::_onWaited>("onWaited");
}

Subscription InvokeOnPatronWaited::ObserveLocalizedEvents(const Handle<IPatron>& patron) {
    // The patience is looked up once, when observing starts. A patron without one gets an empty
    // subscription, and a patience it gains later is not picked up.
    const Handle<IPatience> patience = patron->Patience();
    if (!_onWaited.IsWired() || !patience) {
        return {};
    }
    // The callback has no argument, so the patron is captured to be raised with the event.
    return patience->OnWaitedAsObservable().Subscribe(this, [this, patron] { _onWaited.Raise(patron); });
}

} // namespace Quill::FW2
