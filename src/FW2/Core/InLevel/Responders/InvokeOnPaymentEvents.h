#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Fwd.h"

namespace Quill::FW2 {

class PaymentHandler;
class VisitorSlotBehaviour;

/// Base of the responders of the payments left at visitor slots, which content hands over through `Observe`. A
/// disable forgets nothing but ends every subscription, and the slots must be observed anew.
class PaymentEventResponderBase : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PaymentEventResponderBase>& type);

    /// Ignores anything but a visitor slot of the level.
    virtual void Observe(const Handle<IVisitorSlot>& slot);
    void Unobserve(const Handle<IVisitorSlot>& slot);
    void Unobserve();

protected:
    void OnDisable() override { Unobserve(); }

    /// Called only for a slot that takes payments.
    virtual Subscription ObservePayments(const Handle<VisitorSlotBehaviour>& slot, PaymentHandler& payments) = 0;

private:
    OrderedMap<Handle<IVisitorSlot>, Subscription> _disposableDict;
};

/// Tells content each time the payment at an observed slot is collected.
class InvokeOnPaymentCollected final : public PaymentEventResponderBase {
public:
    static void Describe(TypeBuilder<InvokeOnPaymentCollected>& type);

private:
    Subscription ObservePayments(const Handle<VisitorSlotBehaviour>& slot, PaymentHandler& payments) override;

    Event<Handle<IVisitorSlot>> _onCollected;
};

/// Tells content each time a payment is left at an observed slot.
class InvokeOnPaymentPaid final : public PaymentEventResponderBase {
public:
    static void Describe(TypeBuilder<InvokeOnPaymentPaid>& type);

    void Observe(const Handle<IVisitorSlot>& slot) override;
    /// Raises when something is left to collect there.
    void InvokeOnPaid(const Handle<IVisitorSlot>& slot) const;

private:
    Subscription ObservePayments(const Handle<VisitorSlotBehaviour>& slot, PaymentHandler& payments) override;

    bool _invokeOnObserve = false;
    Event<Handle<IVisitorSlot>> _onPaid;
};

} // namespace Quill::FW2
