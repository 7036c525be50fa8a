#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Events/TutorialSignals.h"
#include "FW2/Core/Level/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Fwd.h"

#include <vector>

namespace Quill::FW2 {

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

    virtual Subscription ObservePayments(const Handle<VisitorSlotBehaviour>& slot) = 0;

private:
    OrderedMap<Handle<IVisitorSlot>, Subscription> _disposableDict;
};

/// Tells content each time the payment at an observed slot is collected.
class InvokeOnPaymentCollected final : public PaymentEventResponderBase {
public:
    static void Describe(TypeBuilder<InvokeOnPaymentCollected>& type);

private:
    Subscription ObservePayments(const Handle<VisitorSlotBehaviour>& slot) override;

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
    Subscription ObservePayments(const Handle<VisitorSlotBehaviour>& slot) override;

    bool _invokeOnObserve = false;
    Event<Handle<IVisitorSlot>> _onPaid;
};

/// Tells content, every frame, of the patron with the fewest hearts once its patience has run for long enough.
class InvokeOnActivePatronLostPatience final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<InvokeOnActivePatronLostPatience>& type);

    const Handle<ILevelSession>& Session() const { return _session; }
    void Observe(const Handle<ILevelSession>& session);
    /// Watches the session it was last given.
    void Observe();
    void UnObserve() { StopAllRoutines(); }

private:
    Routine WatchPatience();

    float _minLostPatience = 0.0f;
    Event<Handle<IPatron>> _onLostPatience;
    std::vector<Handle<IPatron>> _activePatrons;
    Handle<ILevelSession> _session;
};

/// Tells content whether a level's timeline holds a tutorial.
class InvokeOnSessionHasTutorial final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<InvokeOnSessionHasTutorial>& type);

    void OnSessionGet(const Handle<ILevelSession>& session) const;

private:
    Event<Handle<ILevelSession>> _onSuccess;
    Event<Handle<ILevelSession>> _onFailure;
};

/// Tells content when a level's tutorial starts and ends, while it is enabled.
class InvokeOnTutorialStateChanged final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<InvokeOnTutorialStateChanged>& type);

private:
    void OnEnable() override;
    void OnDisable() override { _tutorialDisposables.Clear(); }

    Event<Ref<ITutorialStartedEventData>> _onStarted;
    Event<Ref<ITutorialEndedEventData>> _onEnded;
    Subscriptions _tutorialDisposables;
};

} // namespace Quill::FW2
