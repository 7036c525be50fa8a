/*
 * Passes the events of a HittableBehaviour on to events that content can bind to. HittableEvents
 * relays the four events as they are, while HittableMoverEvents sorts hits and reached limits by
 * whether the mover is moving at that moment. Both remember what they were attached to and
 * subscribe again when enabled. Both also drop their earlier subscriptions before adding new ones,
 * so that attaching and then enabling does not deliver one hit twice.
 */
#include "FW2/Core/Level/Pests/HittableEvents.h"

#include "FW2/Core/Level/Pests/HittableBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(HittableEvents, BaseBehaviour);
QUILL_REGISTER(HittableMoverEvents, VisitorSlotMoverEvents);

namespace {

using PhaseEventRelay::Renew;

} // namespace

void HittableEvents::Describe(TypeBuilder<HittableEvents>& type) {
    type.Base<BaseBehaviour>()
        .Field<&HittableEvents::_hittable>("hittable")
        .Field<&HittableEvents::_onHit>("onHit")
        .Field<&HittableEvents::_onHitLimitReached>("onHitLimitReached")
        .Field<&HittableEvents::_onHittable>("onHittable")
        .Field<&HittableEvents::_onUnhittable>("onUnhittable")
        .Method<static_cast<void (HittableEvents::*)(const Handle<Component>&)>(&HittableEvents::AttachTo)>("AttachTo")
        .Method<static_cast<void (HittableEvents::*)(const Handle<Component>&)>(
            &HittableEvents::AttachToAndInvokeCurrentPhase)>("AttachToAndInvokeCurrentPhase");
}

void HittableEvents::OnEnable() {
    // Has to come before Observe, which dereferences the optional that OnDisable empties.
    Renew(_disposables);
    if (_hittable) {
        Observe(_hittable);
    }
}

void HittableEvents::Observe(const Handle<HittableBehaviour>& hittable) {
    // The target is captured by reference. It is bound to an event member of this object, not to a
    // local, so it outlives the call to Observe.
    const auto relay = [this](const Observable<Handle<HittableBehaviour>>& source,
                              const Event<Handle<IHittable>>& target) {
        *_disposables += source.Subscribe(this, [&target](const Handle<HittableBehaviour>& hit) { target.Raise(hit); });
    };
    relay(hittable->OnHitAsObservable(), _onHit);
    relay(hittable->OnHitLimitReachedAsObservable(), _onHitLimitReached);
    relay(hittable->OnHittableAsObservable(), _onHittable);
    relay(hittable->OnUnhittableAsObservable(), _onUnhittable);
}

void HittableEvents::AttachTo(const Handle<Component>& component) {
    // A null component, or one without a HittableBehaviour beside it, leaves the present
    // attachment as it was. Passing a null hittable to the other overload detaches instead.
    if (const Handle<HittableBehaviour> hittable = component ? component->GetComponent<HittableBehaviour>() : nullptr) {
        AttachTo(hittable);
    }
}

void HittableEvents::AttachToAndInvokeCurrentPhase(const Handle<Component>& component) {
    if (const Handle<HittableBehaviour> hittable = component ? component->GetComponent<HittableBehaviour>() : nullptr) {
        AttachToAndInvokeCurrentPhase(hittable);
    }
}

void HittableEvents::AttachTo(const Handle<HittableBehaviour>& hittable) {
    // Drops the old subscriptions even when the new hittable is null, which is how a caller
    // detaches.
    Renew(_disposables);
    _hittable = hittable;
    if (hittable) {
        Observe(hittable);
    }
}

void HittableEvents::AttachToAndInvokeCurrentPhase(const Handle<HittableBehaviour>& hittable) {
    AttachTo(hittable);
    if (!hittable) {
        return;
    }
    // Raises this object's own event rather than calling OnHittable on the pest, so other
    // observers of the pest are not told again.
    if (hittable->IsEnabled()) {
        _onHittable.Raise(hittable);
    } else {
        _onUnhittable.Raise(hittable);
    }
}

void HittableMoverEvents::Describe(TypeBuilder<HittableMoverEvents>& type) {
    type.Base<VisitorSlotMoverEvents>()
        .Field<&HittableMoverEvents::_hitOnMoving>("hitOnMoving")
        .Field<&HittableMoverEvents::_hitOnNotMoving>("hitOnNotMoving")
        .Field<&HittableMoverEvents::_hitLimitOnMoving>("hitLimitOnMoving")
        .Field<&HittableMoverEvents::_hitLimitOnNotMoving>("hitLimitOnNotMoving")
        .Method<&HittableMoverEvents::OnHit>("OnHit")
        .Method<&HittableMoverEvents::OnHitLimit>("OnHitLimit");
}

void HittableMoverEvents::OnEnable() {
    VisitorSlotMoverEvents::OnEnable();
    if (_hittable) {
        Observe(_hittable);
    } else {
        _hittableDisposables.Clear();
    }
}

void HittableMoverEvents::AttachTo(const Handle<FW2::VisitorSlotMover>& mover) {
    // The base attaches first, because OnHit and OnHitLimit get the mover from it.
    VisitorSlotMoverEvents::AttachTo(mover);
    if (const Handle<IHittable> hittable = mover ? mover->GetComponent<IHittable>() : nullptr) {
        _hittable = hittable;
        Observe(hittable);
    }
}

void HittableMoverEvents::Observe(const Handle<IHittable>& hittable) {
    // OnEnable and AttachTo both lead here, so the earlier pair of subscriptions must go first.
    _hittableDisposables.Clear();
    _hittableDisposables += hittable->OnHitAsObservable().Subscribe(this, &HittableMoverEvents::OnHit);
    _hittableDisposables += hittable->OnHitLimitReachedAsObservable().Subscribe(this, &HittableMoverEvents::OnHitLimit);
}

void HittableMoverEvents::OnHit(const Handle<IHittable>& /*hittable*/) {
    // Without a mover the hit is dropped. The type is written with FW2:: because the inherited
    // accessor of the same name hides it within the class.
    if (const Handle<FW2::VisitorSlotMover> mover = VisitorSlotMover()) {
        (mover->IsMoving() ? _hitOnMoving : _hitOnNotMoving).Raise(mover);
    }
}

void HittableMoverEvents::OnHitLimit(const Handle<IHittable>& /*hittable*/) {
    if (const Handle<FW2::VisitorSlotMover> mover = VisitorSlotMover()) {
        (mover->IsMoving() ? _hitLimitOnMoving : _hitLimitOnNotMoving).Raise(mover);
    }
}

} // namespace Quill::FW2
