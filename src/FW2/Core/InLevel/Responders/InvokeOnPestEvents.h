#pragma once

#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/InLevel/Responders/InvokeOnTargetBase.h"

namespace Quill::FW2 {

/// Tells content that a pest has come: any pest the channel names, or an observed one that has taken its place.
class InvokeOnPestEntered final : public InvokeOnTargetBase<IPest, OnPestEventResponder> {
public:
    static void Describe(TypeBuilder<InvokeOnPestEntered>& type);

private:
    Subscription ObserveBroadcasts() override;
    Subscription ObserveLocalizedEvents(const Handle<IPest>& pest) override;
    void InvokeOnObserve(const Handle<IPest>& pest) override { RaiseIfPresent(pest); }
    void RaiseIfPresent(const Handle<IPest>& pest) const;

    Event<Handle<IPest>> _onEntered;
};

/// Tells content that an observed pest can be hit.
class InvokeOnPestVulnerable final : public InvokeOnTargetBase<IPest, OnPestEventResponder> {
public:
    static void Describe(TypeBuilder<InvokeOnPestVulnerable>& type);

private:
    Subscription ObserveLocalizedEvents(const Handle<IPest>& pest) override;
    void InvokeOnObserve(const Handle<IPest>& pest) override { RaiseIfVulnerable(pest); }
    void RaiseIfVulnerable(const Handle<IPest>& pest) const;

    Event<Handle<IPest>> _onVulnerable;
};

/// Tells content of the phases of an observed pest from its arrival on.
class InvokeOnPestPhaseChanged final : public OnPestEventResponder {
public:
    static void Describe(TypeBuilder<InvokeOnPestPhaseChanged>& type);

    virtual void InvokeEventOnCurrentPhase(const Handle<IPest>& pest);

private:
    Subscription ObserveLocalizedEvents(const Handle<IPest>& pest) override;

    Event<Handle<IPest>> _onInvulnerable;
    Event<Handle<IPest>> _onVulnerable;
    Event<Handle<IPest>> _onEliminated;
    Event<Handle<IPest>> _onEscaped;
};

/// Tells content that a pest was pestered: any pest the channel names, and each observed one when it is the one.
class InvokeOnPestPestered final : public OnPestEventResponder {
public:
    static void Describe(TypeBuilder<InvokeOnPestPestered>& type);

private:
    Subscription ObserveBroadcasts() override;
    Subscription ObserveLocalizedEvents(const Handle<IPest>& pest) override;
    /// Every pestering, or only that pest's.
    Subscription ObservePestering(const Handle<IPest>& pest, bool onlyThatPest);

    Event<Handle<IPest>> _onPestered;
};

/// Hands content each effect that an observed pest's ability puts into the level.
class InvokeOnPestAbilityInstantiated final : public OnPestEventResponder {
public:
    static void Describe(TypeBuilder<InvokeOnPestAbilityInstantiated>& type);

private:
    Subscription ObserveLocalizedEvents(const Handle<IPest>& pest) override;

    Event<Handle<IPestEffect>> _onInstantiatedEffect;
    Event<Handle<PestEffectBehaviour>> _onInstantiatedEffectAsBehaviour;
};

} // namespace Quill::FW2
