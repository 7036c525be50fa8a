#pragma once

#include "FW2/Core/Level/Patrons/PhaseEvents.h"
#include "FW2/Core/Level/Pests/Fwd.h"

namespace Quill::FW2 {

/// Raises one event for each phase of a pest's stalking.
class StalkPhaseEvents : public AttachablePhaseEvents<FW2::PatronStalkerBehaviour> {
public:
    static void Describe(TypeBuilder<StalkPhaseEvents>& type);

    Handle<FW2::PatronStalkerBehaviour> PatronStalkerBehaviour() const { return _patronStalkerBehaviour; }

    virtual void OnPhaseChanged(const Handle<IPatronStalker>& stalker);

private:
    Handle<FW2::PatronStalkerBehaviour>& Source() override { return _patronStalkerBehaviour; }
    void RelayPhase() override;

    Handle<FW2::PatronStalkerBehaviour> _patronStalkerBehaviour;
    Event<Handle<FW2::PatronStalkerBehaviour>> _idle;
    Event<Handle<FW2::PatronStalkerBehaviour>> _observe;
    Event<Handle<FW2::PatronStalkerBehaviour>> _target;
    Event<Handle<FW2::PatronStalkerBehaviour>> _stalk;
};

/// Tells of a stalker's hits apart by the phase that the stalking is in.
class HittableStalkPhaseEvents final : public StalkPhaseEvents {
public:
    static void Describe(TypeBuilder<HittableStalkPhaseEvents>& type);

    using AttachablePhaseEvents::AttachTo;
    /// Also follows the hits of what can be hit on the stalker's object.
    void AttachTo(const Handle<FW2::PatronStalkerBehaviour>& stalker) override;
    void OnHit(const Handle<IHittable>& hittable);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ObserveHits();

    Handle<IHittable> _hittable;
    Event<Handle<FW2::PatronStalkerBehaviour>> _hitOnIdle;
    Event<Handle<FW2::PatronStalkerBehaviour>> _hitOnObserve;
    Event<Handle<FW2::PatronStalkerBehaviour>> _hitOnTarget;
    Event<Handle<FW2::PatronStalkerBehaviour>> _hitOnStalk;
    Subscriptions _onHit;
};

/// Switches the stalk relay of an object on or off.
class StalkPhaseEventToggle final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<StalkPhaseEventToggle>& type);

    void SetEnabled(const Handle<Component>& component);
    void SetDisabled(const Handle<Component>& component);
};

} // namespace Quill::FW2
