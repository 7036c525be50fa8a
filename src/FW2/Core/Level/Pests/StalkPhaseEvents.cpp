/*
 * Turns the phases of a patron stalker, and the hits on it, into separate events that content can
 * bind to. A phase change reaches OnPhaseChanged, directly or through RelayPhase, and goes out
 * through RaiseFor with the held stalker as payload. The hittable variant adds a second set of
 * four events, chosen by the phase at the moment of the hit, and keeps its hit subscription in
 * step with being enabled and attached. The toggle finds a relay on a given component's object and
 * switches it.
 */
#include "FW2/Core/Level/Pests/StalkPhaseEvents.h"

#include "FW2/Core/Level/Pests/HittableBehaviour.h"
#include "FW2/Core/Level/Visitors/PatronStalkerBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(StalkPhaseEvents, AttachablePhaseEvents<PatronStalkerBehaviour>);
QUILL_REGISTER(HittableStalkPhaseEvents, StalkPhaseEvents);
QUILL_REGISTER(StalkPhaseEventToggle, BaseBehaviour);

namespace {

using PhaseEventRelay::RaiseFor;

} // namespace

// AttachTo is overloaded, so the casts pick the forms that take a plain Component, which content
// can call without knowing the stalker's type.
void StalkPhaseEvents::Describe(TypeBuilder<StalkPhaseEvents>& type) {
    type.Base<AttachablePhaseEvents<FW2::PatronStalkerBehaviour>>()
        .Field<&StalkPhaseEvents::_patronStalkerBehaviour>("patronStalkerBehaviour")
        .Field<&StalkPhaseEvents::_idle>("idle")
        .Field<&StalkPhaseEvents::_observe>("observe")
        .Field<&StalkPhaseEvents::_target>("target")
        .Field<&StalkPhaseEvents::_stalk>("stalk")
        .Method<static_cast<void (StalkPhaseEvents::*)(const Handle<Component>&)>(&StalkPhaseEvents::AttachTo)>(
            "AttachTo")
        .Method<static_cast<void (StalkPhaseEvents::*)(const Handle<Component>&)>(
            &StalkPhaseEvents::AttachToAndInvokeCurrentPhase)>("AttachToAndInvokeCurrentPhase")
        .Method<&StalkPhaseEvents::OnPhaseChanged>("OnPhaseChanged");
}

void StalkPhaseEvents::RelayPhase() {
    OnPhaseChanged(_patronStalkerBehaviour);
}

// The phase is read from the argument, which must not be empty, while listeners receive the held
// behaviour. The events are listed in the order idle, observe, target, stalk, the same order as in
// OnHit.
void StalkPhaseEvents::OnPhaseChanged(const Handle<IPatronStalker>& stalker) {
    RaiseFor(stalker->Phase(), _patronStalkerBehaviour, {&_idle, &_observe, &_target, &_stalk});
}

void HittableStalkPhaseEvents::Describe(TypeBuilder<HittableStalkPhaseEvents>& type) {
    type.Base<StalkPhaseEvents>()
        .Field<&HittableStalkPhaseEvents::_hitOnIdle>("hitOnIdle")
        .Field<&HittableStalkPhaseEvents::_hitOnObserve>("hitOnObserve")
        .Field<&HittableStalkPhaseEvents::_hitOnTarget>("hitOnTarget")
        .Field<&HittableStalkPhaseEvents::_hitOnStalk>("hitOnStalk")
        .Method<&HittableStalkPhaseEvents::OnHit>("OnHit");
}

void HittableStalkPhaseEvents::OnEnable() {
    AttachablePhaseEvents::OnEnable();
    ObserveHits();
}

// The hittable itself is kept, so that OnEnable can subscribe to it again without a new AttachTo.
void HittableStalkPhaseEvents::OnDisable() {
    AttachablePhaseEvents::OnDisable();
    _onHit.Clear();
}

// Clearing first makes this repeatable: enabling and then attaching leaves one subscription, so a
// hit is not raised twice.
void HittableStalkPhaseEvents::ObserveHits() {
    _onHit.Clear();
    if (_hittable) {
        _onHit += _hittable->OnHitAsObservable().Subscribe(this, &HittableStalkPhaseEvents::OnHit);
    }
}

void HittableStalkPhaseEvents::AttachTo(const Handle<FW2::PatronStalkerBehaviour>& stalker) {
    AttachablePhaseEvents::AttachTo(stalker);
    if (const Handle<IHittable> hittable = stalker ? stalker->GetComponent<IHittable>() : nullptr) {
        _hittable = hittable;
        ObserveHits();
    }
}

void HittableStalkPhaseEvents::OnHit(const Handle<IHittable>& /*hittable*/) {
    const Handle<FW2::PatronStalkerBehaviour> stalker = PatronStalkerBehaviour();
    if (!stalker) {
        return;
    }
    // What was hit is ignored: the stalker's phase now, not the one at attach time, picks the
    // event.
    RaiseFor(stalker->Phase(), stalker, {&_hitOnIdle, &_hitOnObserve, &_hitOnTarget, &_hitOnStalk});
}

void StalkPhaseEventToggle::Describe(TypeBuilder<StalkPhaseEventToggle>& type) {
    type.Base<BaseBehaviour>()
        .Method<&StalkPhaseEventToggle::SetEnabled>("SetEnabled")
        .Method<&StalkPhaseEventToggle::SetDisabled>("SetDisabled");
}

void StalkPhaseEventToggle::SetEnabled(const Handle<Component>& component) {
    // An empty component, or an object without a relay, is passed over silently.
    if (const Handle<StalkPhaseEvents> relay = component ? component->GetComponent<StalkPhaseEvents>() : nullptr) {
        relay->Component::SetEnabled(true);
    }
}

void StalkPhaseEventToggle::SetDisabled(const Handle<Component>& component) {
    if (const Handle<StalkPhaseEvents> relay = component ? component->GetComponent<StalkPhaseEvents>() : nullptr) {
        relay->Component::SetEnabled(false);
    }
}

} // namespace Quill::FW2
