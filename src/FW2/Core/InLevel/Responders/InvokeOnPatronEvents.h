#pragma once

#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/InLevel/Responders/InvokeOnTargetBase.h"
#include "FW2/Core/InLevel/Responders/OnPatronEventResponder.h"

namespace Quill::FW2 {

/// Tells content that a patron is entering: when the channel or the patron says its phase changed, and the patron
/// is then entering.
class InvokeOnPatronEntered final : public InvokeOnTargetBase<IPatron> {
public:
    static void Describe(TypeBuilder<InvokeOnPatronEntered>& type);

    void InvokeCurrentPhase(const Handle<IPatron>& patron) const;

private:
    Subscription ObserveBroadcasts() override;
    Subscription ObserveLocalizedEvents(const Handle<IPatron>& patron) override;
    void InvokeOnObserve(const Handle<IPatron>& patron) override { InvokeCurrentPhase(patron); }

    Event<Handle<IPatron>> _onEntered;
};

/// Tells content that a patron is leaving, in the same way.
class InvokeOnPatronExited final : public InvokeOnTargetBase<IPatron> {
public:
    static void Describe(TypeBuilder<InvokeOnPatronExited>& type);

    void InvokeCurrentPhase(const Handle<IPatron>& patron) const;

private:
    Subscription ObserveBroadcasts() override;
    Subscription ObserveLocalizedEvents(const Handle<IPatron>& patron) override;
    void InvokeOnObserve(const Handle<IPatron>& patron) override { InvokeCurrentPhase(patron); }

    Event<Handle<IPatron>> _onExited;
};

/// Tells content that a patron has ordered: any patron the channel names, or an observed one that now waits.
class InvokeOnPatronOrderPlaced final : public OnPatronEventResponder {
public:
    static void Describe(TypeBuilder<InvokeOnPatronOrderPlaced>& type);

    void InvokeCurrentState(const Handle<IPatron>& patron) const;

private:
    Subscription ObserveBroadcasts() override;
    Subscription ObserveLocalizedEvents(const Handle<IPatron>& patron) override;

    Event<Handle<IPatron>> _onPatronOrderPlaced;
};

/// Tells content that a patron was served: any patron the channel names, or an observed one now fulfilled.
class InvokeOnPatronOrderFulfilled final : public OnPatronEventResponder {
public:
    static void Describe(TypeBuilder<InvokeOnPatronOrderFulfilled>& type);

private:
    Subscription ObserveBroadcasts() override;
    Subscription ObserveLocalizedEvents(const Handle<IPatron>& patron) override;

    Event<Handle<IPatron>> _onPatronServed;
};

/// Tells content each phase that an observed patron reaches.
class InvokeOnPatronPhaseChanged final : public OnPatronEventResponder {
public:
    static void Describe(TypeBuilder<InvokeOnPatronPhaseChanged>& type);

    virtual void InvokeEventForCurrentPhase(const Handle<IPatron>& patron);
    virtual void InvokeEvent(Constants::PatronPhase phase);

private:
    Subscription ObserveLocalizedEvents(const Handle<IPatron>& patron) override;

    Event<> _onPatronEntering;
    Event<> _onPatronWaiting;
    Event<> _onPatronFulfilled;
    Event<> _onPatronUnfullfilled;
    Event<> _onPatronExiting;
    Event<> _onPatronExited;
};

/// Tells content of every tick of an observed patron's patience.
class InvokeOnPatronWaited final : public OnPatronEventResponder {
public:
    static void Describe(TypeBuilder<InvokeOnPatronWaited>& type);

private:
    Subscription ObserveLocalizedEvents(const Handle<IPatron>& patron) override;

    Event<Handle<IPatron>> _onWaited;
};

} // namespace Quill::FW2
