#pragma once

#include "FW2/Core/Level/Patrons/PhaseEvents.h"
#include "FW2/Core/Level/Pests/Fwd.h"
#include "FW2/Core/Level/Visitors/VisitorSlotMoverEvents.h"

namespace Quill::FW2 {

/// Tells of the hits on a pest and of whether it can be hit.
class HittableEvents final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<HittableEvents>& type);

    void AttachTo(const Handle<Component>& component);
    void AttachToAndInvokeCurrentPhase(const Handle<Component>& component);
    void AttachTo(const Handle<HittableBehaviour>& hittable);
    /// The same, and tells at once whether it can be hit now.
    void AttachToAndInvokeCurrentPhase(const Handle<HittableBehaviour>& hittable);

private:
    void OnEnable() override;
    void OnDisable() override { _disposables.reset(); }
    void Observe(const Handle<HittableBehaviour>& hittable);

    Handle<HittableBehaviour> _hittable;
    Event<Handle<IHittable>> _onHit;
    Event<Handle<IHittable>> _onHitLimitReached;
    Event<Handle<IHittable>> _onHittable;
    Event<Handle<IHittable>> _onUnhittable;
    std::optional<Subscriptions> _disposables;
};

/// Tells of the hits on a pest apart by whether it is walking.
class HittableMoverEvents final : public VisitorSlotMoverEvents {
public:
    static void Describe(TypeBuilder<HittableMoverEvents>& type);

    using VisitorSlotMoverEvents::AttachTo;
    /// Also follows the hits of what can be hit on the mover's object.
    void AttachTo(const Handle<FW2::VisitorSlotMover>& mover) override;
    void OnHit(const Handle<IHittable>& hittable);
    void OnHitLimit(const Handle<IHittable>& hittable);

private:
    void OnEnable() override;
    void Observe(const Handle<IHittable>& hittable);

    Handle<IHittable> _hittable;
    Event<Handle<FW2::VisitorSlotMover>> _hitOnMoving;
    Event<Handle<FW2::VisitorSlotMover>> _hitOnNotMoving;
    Event<Handle<FW2::VisitorSlotMover>> _hitLimitOnMoving;
    Event<Handle<FW2::VisitorSlotMover>> _hitLimitOnNotMoving;
    Subscriptions _hittableDisposables;
};

} // namespace Quill::FW2
