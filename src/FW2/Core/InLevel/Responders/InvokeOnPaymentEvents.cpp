/*
 * Keeps one subscription per visitor slot and raises events when a payment there is made or
 * collected. The base class looks up the slot's payment handler and stores the subscription that a
 * derived class makes in ObservePayments; disabling the component ends them all.
 */
#include "FW2/Core/InLevel/Responders/InvokeOnPaymentEvents.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Level/Payment/PaymentHandler.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(PaymentEventResponderBase, BaseBehaviour);
QUILL_REGISTER(InvokeOnPaymentCollected, PaymentEventResponderBase);
QUILL_REGISTER(InvokeOnPaymentPaid, PaymentEventResponderBase);

void PaymentEventResponderBase::Describe(TypeBuilder<PaymentEventResponderBase>& type) {
    using Self = PaymentEventResponderBase;
    // Observe is virtual, so this registration also reaches the override in InvokeOnPaymentPaid.
    type.Method<&Self::Observe>("Observe")
        .Method<[](Self& self, const Handle<IVisitorSlot>& slot) { self.Unobserve(slot); }>("Unobserve")
        .Method<[](Self& self) { self.Unobserve(); }>("Unobserve");
}

void PaymentEventResponderBase::Observe(const Handle<IVisitorSlot>& slot) {
    const Handle<VisitorSlotBehaviour> visitorSlot = slot.As<VisitorSlotBehaviour>();
    if (!visitorSlot) {
        return;
    }
    // The old subscription ends before a new one is made, so observing a slot twice does not raise
    // its events twice.
    if (Subscription* held = _disposableDict.Find(slot)) {
        held->Dispose();
    }
    const Handle<PaymentHandler> payments = visitorSlot->PaymentHandler();
    // A slot without a payment handler is still entered, with an empty subscription.
    _disposableDict[slot] = payments ? ObservePayments(visitorSlot, *payments) : Subscription();
}

// The key stays in the map with an empty subscription, so the loop over the keys in the other
// overload does not change the map it walks.
void PaymentEventResponderBase::Unobserve(const Handle<IVisitorSlot>& slot) {
    if (Subscription* held = _disposableDict.Find(slot)) {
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

Subscription InvokeOnPaymentCollected::ObservePayments(const Handle<VisitorSlotBehaviour>& slot,
                                                       PaymentHandler& payments) {
    return payments.OnCollectedAsObservable().Subscribe(
        this, [this, slot] { _onCollected.Raise(Handle<IVisitorSlot>(slot)); });
}

void InvokeOnPaymentPaid::Describe(TypeBuilder<InvokeOnPaymentPaid>& type) {
    type.Field<&InvokeOnPaymentPaid::_invokeOnObserve>("invokeOnObserve")
        .Field<&InvokeOnPaymentPaid::_onPaid>("onPaid")
        .Method<&InvokeOnPaymentPaid::InvokeOnPaid>("InvokeOnPaid");
}

void InvokeOnPaymentPaid::Observe(const Handle<IVisitorSlot>& slot) {
    PaymentEventResponderBase::Observe(slot);
    // The cast repeats the base's test, so a slot the base ignored is not reported either.
    // Subscribing comes first, then a payment that is already there is reported.
    if (_invokeOnObserve && slot.As<VisitorSlotBehaviour>()) {
        InvokeOnPaid(slot);
    }
}

Subscription InvokeOnPaymentPaid::ObservePayments(const Handle<VisitorSlotBehaviour>& slot, PaymentHandler& payments) {
    return payments.OnPaidAsObservable().Subscribe(this, [this, slot] { InvokeOnPaid(slot); });
}

void InvokeOnPaymentPaid::InvokeOnPaid(const Handle<IVisitorSlot>& slot) const {
    const Handle<VisitorSlotBehaviour> visitorSlot = slot.As<VisitorSlotBehaviour>();
    const Handle<PaymentHandler> payments = visitorSlot ? visitorSlot->PaymentHandler() : nullptr;
    // A payment of 2.5 raises the event; 0 does not, nor does a slot without a handler.
    if (payments && payments->Payments() > 0.0f) {
        _onPaid.Raise(slot);
    }
}

} // namespace Quill::FW2
