/*
 * Turns payment, patience and tutorial happenings in a level into events that content can wire.
 * The payment responders share a base that holds one subscription per slot, and each subclass
 * chooses which of the payment handler's signals to follow. Patience is polled by a routine once a
 * frame, a session's timeline is examined only when the session is handed in, and tutorial signals
 * are heard from the game-session broadcaster. Slots and sessions have to be handed over first,
 * whereas the tutorial responder subscribes by itself on enable.
 */
#include "FW2/Core/Events/Responders/InvokeOnPaymentEvents.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Items/Payment/PaymentHandler.h"
#include "FW2/Core/Level/IPatience.h"
#include "FW2/Core/Level/IPatron.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Session/LevelTimeline.h"
#include "FW2/Core/Level/TimelineMarkers.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"

#include <limits>

namespace Quill::FW2 {

QUILL_REGISTER(PaymentEventResponderBase, BaseBehaviour);
QUILL_REGISTER(InvokeOnPaymentCollected, PaymentEventResponderBase);
QUILL_REGISTER(InvokeOnPaymentPaid, PaymentEventResponderBase);
QUILL_REGISTER(InvokeOnActivePatronLostPatience, BaseBehaviour);
QUILL_REGISTER(InvokeOnSessionHasTutorial, BaseBehaviour);
QUILL_REGISTER(InvokeOnTutorialStateChanged, BaseBehaviour);

void PaymentEventResponderBase::Describe(TypeBuilder<PaymentEventResponderBase>& type) {
    using Self = PaymentEventResponderBase;
    // Binding the virtual Observe still reaches an override, so content that calls it on an
    // InvokeOnPaymentPaid gets the check made on observing. Unobserve is overloaded and its plain
    // address would be ambiguous, hence a lambda for each form.
    type.Method<&Self::Observe>("Observe")
        .Method<[](Self& self, const Handle<IVisitorSlot>& slot) { self.Unobserve(slot); }>("Unobserve")
        .Method<[](Self& self) { self.Unobserve(); }>("Unobserve");
}

void PaymentEventResponderBase::Observe(const Handle<IVisitorSlot>& slot) {
    const Handle<VisitorSlotBehaviour> visitorSlot = slot.As<VisitorSlotBehaviour>();
    if (!visitorSlot) {
        return;
    }
    // Observing a slot twice replaces its subscription. Without the dispose, the older one could
    // go on raising and content would hear one payment twice.
    if (Subscription* held = _disposableDict.Find(slot)) {
        held->Dispose();
    }
    // A slot without a payment handler gets an empty subscription. It is not tried again until
    // someone observes the slot anew.
    _disposableDict[slot] = ObservePayments(visitorSlot);
}

void PaymentEventResponderBase::Unobserve(const Handle<IVisitorSlot>& slot) {
    if (Subscription* held = _disposableDict.Find(slot)) {
        // The entry is emptied, not erased, so the overload without arguments can call this while
        // it walks the map's keys.
        held->Dispose();
        *held = {};
    }
}

void PaymentEventResponderBase::Unobserve() {
    for (const Handle<IVisitorSlot>& slot : _disposableDict.Keys()) {
        Unobserve(slot);
    }
}

void InvokeOnPaymentCollected::Describe(TypeBuilder<InvokeOnPaymentCollected>& type) {
    type.Field<&InvokeOnPaymentCollected::_onCollected>("onCollected");
}

Subscription InvokeOnPaymentCollected::ObservePayments(const Handle<VisitorSlotBehaviour>& slot) {
    const Handle<PaymentHandler> payments = slot->PaymentHandler();
    if (!payments) {
        return {};
    }
    return payments->OnCollectedAsObservable().Subscribe(
        this, [this, slot] { _onCollected.Raise(Handle<IVisitorSlot>(slot)); });
}

void InvokeOnPaymentPaid::Describe(TypeBuilder<InvokeOnPaymentPaid>& type) {
    type.Field<&InvokeOnPaymentPaid::_invokeOnObserve>("invokeOnObserve")
        .Field<&InvokeOnPaymentPaid::_onPaid>("onPaid")
        .Method<&InvokeOnPaymentPaid::InvokeOnPaid>("InvokeOnPaid");
}

void InvokeOnPaymentPaid::Observe(const Handle<IVisitorSlot>& slot) {
    PaymentEventResponderBase::Observe(slot);
    // Subscribing tells only of payments still to come. This reports one that was already waiting
    // when the slot was handed over.
    if (_invokeOnObserve && slot.As<VisitorSlotBehaviour>()) {
        InvokeOnPaid(slot);
    }
}

Subscription InvokeOnPaymentPaid::ObservePayments(const Handle<VisitorSlotBehaviour>& slot) {
    const Handle<PaymentHandler> payments = slot->PaymentHandler();
    if (!payments) {
        return {};
    }
    return payments->OnPaidAsObservable().Subscribe(this, [this, slot] { InvokeOnPaid(slot); });
}

void InvokeOnPaymentPaid::InvokeOnPaid(const Handle<IVisitorSlot>& slot) const {
    const Handle<VisitorSlotBehaviour> visitorSlot = slot.As<VisitorSlotBehaviour>();
    const Handle<PaymentHandler> payments = visitorSlot ? visitorSlot->PaymentHandler() : nullptr;
    // Guards all three ways in: the paid signal, the check on observing and a direct call from
    // content. A sum of exactly 0 raises nothing.
    if (payments && payments->Payments() > 0.0f) {
        _onPaid.Raise(slot);
    }
}

void InvokeOnActivePatronLostPatience::Describe(TypeBuilder<InvokeOnActivePatronLostPatience>& type) {
    using Self = InvokeOnActivePatronLostPatience;
    type.Field<&Self::_minLostPatience>("minLostPatience")
        .Field<&Self::_onLostPatience>("onLostPatience")
        .Method<[](Self& self, const Handle<ILevelSession>& session) { self.Observe(session); }>("Observe")
        .Method<[](Self& self) { self.Observe(); }>("Observe")
        .Method<&Self::UnObserve>("UnObserve");
}

void InvokeOnActivePatronLostPatience::Observe(const Handle<ILevelSession>& session) {
    // UnObserve leaves this in place, so Observe without a session can take up the same one again.
    _session = session;
    Observe();
}

void InvokeOnActivePatronLostPatience::Observe() {
    StartRoutine(WatchPatience());
}

Routine InvokeOnActivePatronLostPatience::WatchPatience() {
    co_await NextFrame();
    // The handle is tested anew each frame, so the routine ends by itself once the session is
    // gone, or after the first wait if none was given.
    while (_session) {
        // Sorting works on this own list, which leaves the session's order untouched.
        _activePatrons = _session->ActivePatrons();
        // Patrons without a patience come last; among equals the session's order stands.
        const auto hearts = [](const Handle<IPatron>& patron) {
            const Handle<IPatience> patience = patron ? patron->Patience() : nullptr;
            // Infinity sorts behind any real count: hearts of 3, none and 1.5 become 1.5, 3, none.
            // Such a patron comes first only when nobody has a patience, and the null check below
            // then keeps the event quiet.
            return patience ? patience->CurrentHearts() : std::numeric_limits<float>::infinity();
        };
        SortBy(_activePatrons, hearts);
        const Handle<IPatron> first = _activePatrons.empty() ? nullptr : _activePatrons.front();
        const Handle<IPatience> patience = first ? first->Patience() : nullptr;
        // Only the front patron is tested. With a minimum of 5, a patron at 1 heart who has lost 4
        // raises nothing, even if another at 2 hearts has lost 8.
        if (patience && patience->LostTime() >= _minLostPatience) {
            _onLostPatience.Raise(first);
        }
        co_await NextFrame();
    }
}

void InvokeOnSessionHasTutorial::Describe(TypeBuilder<InvokeOnSessionHasTutorial>& type) {
    type.Field<&InvokeOnSessionHasTutorial::_onSuccess>("onSuccess")
        .Field<&InvokeOnSessionHasTutorial::_onFailure>("onFailure")
        .Method<&InvokeOnSessionHasTutorial::OnSessionGet>("OnSessionGet");
}

void InvokeOnSessionHasTutorial::OnSessionGet(const Handle<ILevelSession>& session) const {
    const Handle<LevelTimeline> timeline = session ? session->Timeline() : nullptr;
    if (!timeline) {
        return;
    }
    const auto children = timeline->Children();
    // A missing session, a missing timeline and an empty one raise neither event. Failure
    // therefore means a timeline that has children, none of them a tutorial track.
    if (children.empty()) {
        return;
    }
    const bool hasTutorial = std::ranges::any_of(
        children, [](const auto& child) { return static_cast<bool>(child.template As<ITutorialQueueTrack>()); });
    (hasTutorial ? _onSuccess : _onFailure).Raise(session);
}

void InvokeOnTutorialStateChanged::Describe(TypeBuilder<InvokeOnTutorialStateChanged>& type) {
    type.Field<&InvokeOnTutorialStateChanged::_onStarted>("onStarted")
        .Field<&InvokeOnTutorialStateChanged::_onEnded>("onEnded");
}

void InvokeOnTutorialStateChanged::OnEnable() {
    _tutorialDisposables = Subscriptions();
    // Wiring is looked at only here, so an event wired while the component is enabled stays silent
    // until the next enable.
    if (_onStarted.IsWired()) {
        _tutorialDisposables += GameSessionEventBroadcaster::Subscribe<Ref<ITutorialStartedEventData>>(
            this, [this](const Ref<ITutorialStartedEventData>& record) { _onStarted.Raise(record); });
    }
    if (_onEnded.IsWired()) {
        _tutorialDisposables += GameSessionEventBroadcaster::Subscribe<Ref<ITutorialEndedEventData>>(
            this, [this](const Ref<ITutorialEndedEventData>& record) { _onEnded.Raise(record); });
    }
}

} // namespace Quill::FW2
