#pragma once

#include "FW2/Core/Level/Fwd.h"
#include "FW2/Core/Level/Pests/Fwd.h"
#include "FW2/Core/Level/Visitors/Fwd.h"
#include "FW2/Core/Level/Visitors/VisitorSlotMoverEvents.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <optional>

namespace Quill::FW2 {

class PatronBehaviour;

/// Raises one event for each mood of its patron, so that content can play what goes with it.
class PatronMoodEvents final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PatronMoodEvents>& type);

    void OnMoodChanged(const Handle<IPatron>& patron);

private:
    void OnEnable() override;
    void OnDisable() override { _disposables.reset(); }

    Handle<PatronBehaviour> _patronBehaviour;
    Event<Handle<PatronBehaviour>> _happy;
    Event<Handle<PatronBehaviour>> _bored;
    Event<Handle<PatronBehaviour>> _angry;
    std::optional<Subscriptions> _disposables;
};

/// Raises one event for each phase of its patron.
class PatronPhaseEvents final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PatronPhaseEvents>& type);

    void OnPhaseChanged(const Handle<IPatron>& patron);

private:
    void OnEnable() override;
    void OnDisable() override { _disposables.reset(); }

    Handle<PatronBehaviour> _patronBehaviour;
    Event<Handle<PatronBehaviour>> _queued;
    Event<Handle<PatronBehaviour>> _entering;
    Event<Handle<PatronBehaviour>> _waiting;
    Event<Handle<PatronBehaviour>> _fulfilled;
    Event<Handle<PatronBehaviour>> _unfulfilled;
    Event<Handle<PatronBehaviour>> _exiting;
    Event<Handle<PatronBehaviour>> _exited;
    std::optional<Subscriptions> _disposables;
};

/// Base of a relay that follows the phases of one thing, which content may swap for another. A relay keeps the thing
/// it follows in a field of its own name, and hands it over by `Source`.
template <class TSource>
class AttachablePhaseEvents : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<AttachablePhaseEvents>& type) { type.template Base<BaseBehaviour>(); }

    /// The `TSource` on the component's object; nothing when it has none.
    virtual void AttachTo(const Handle<Component>& component) {
        if (const Handle<TSource> source = component ? component->template GetComponent<TSource>() : nullptr) {
            AttachTo(source);
        }
    }

    virtual void AttachToAndInvokeCurrentPhase(const Handle<Component>& component) {
        if (const Handle<TSource> source = component ? component->template GetComponent<TSource>() : nullptr) {
            AttachToAndInvokeCurrentPhase(source);
        }
    }

    /// Follows that one in place of the one before, even while disabled.
    virtual void AttachTo(const Handle<TSource>& source) {
        _disposables.emplace();
        Source() = source;
        Observe();
    }

    /// The same, and tells of its phase at once.
    virtual void AttachToAndInvokeCurrentPhase(const Handle<TSource>& source) {
        AttachTo(source);
        if (source) {
            RelayPhase();
        }
    }

protected:
    virtual Handle<TSource>& Source() = 0;
    /// Raises the event of the source's phase.
    virtual void RelayPhase() = 0;

    void OnEnable() override {
        _disposables.emplace();
        Observe();
    }

    void OnDisable() override { _disposables.reset(); }

private:
    void Observe() {
        if (const Handle<TSource> source = Source()) {
            *_disposables += source->OnPhaseChangedAsObservable().Subscribe(this, [this] { RelayPhase(); });
        }
    }

    std::optional<Subscriptions> _disposables;
};

/// Raises one event for each phase of its pest.
class PestPhaseEvents final : public AttachablePhaseEvents<PestBehaviour> {
public:
    static void Describe(TypeBuilder<PestPhaseEvents>& type);

    void OnPhaseChanged(const Handle<IPest>& pest);

private:
    Handle<PestBehaviour>& Source() override { return _pestBehaviour; }
    void RelayPhase() override;

    Handle<PestBehaviour> _pestBehaviour;
    Event<Handle<PestBehaviour>> _queued;
    Event<Handle<PestBehaviour>> _assigned;
    Event<Handle<PestBehaviour>> _invlunerable;
    Event<Handle<PestBehaviour>> _vulnerable;
    Event<Handle<PestBehaviour>> _eliminated;
    Event<Handle<PestBehaviour>> _escaped;
};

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

/// Raises one event for each phase of a thief, and on a success what it took.
class TheftPhaseEvents final : public AttachablePhaseEvents<StealerBehaviour> {
public:
    static void Describe(TypeBuilder<TheftPhaseEvents>& type);

    void OnPhaseChanged(const Handle<StealerBehaviour>& thief);

private:
    Handle<StealerBehaviour>& Source() override { return _stealerBehaviour; }
    void RelayPhase() override;

    Handle<StealerBehaviour> _stealerBehaviour;
    Event<Handle<StealerBehaviour>> _idle;
    Event<Handle<StealerBehaviour>> _lurk;
    Event<Handle<StealerBehaviour>> _sneak;
    Event<Handle<StealerBehaviour>> _snatch;
    Event<Handle<StealerBehaviour>> _success;
    Event<Handle<StealerBehaviour>> _foiled;
    Event<Handle<StealerBehaviour>> _fumbled;
    Event<float> _onStolenAmount;
    Event<float> _onStolenPayments;
    Event<float> _onStolenTips;
};

/// Raises one event for each phase of a pest's order.
class OrderPhaseEvents final : public AttachablePhaseEvents<OrderPlacerBehaviour> {
public:
    static void Describe(TypeBuilder<OrderPhaseEvents>& type);

    void OnPhaseChanged(const Handle<OrderPlacerBehaviour>& orderPlacer);

private:
    Handle<OrderPlacerBehaviour>& Source() override { return _orderPlacerBehaviour; }
    void RelayPhase() override;

    Handle<OrderPlacerBehaviour> _orderPlacerBehaviour;
    Event<Handle<OrderPlacerBehaviour>> _undecided;
    Event<Handle<OrderPlacerBehaviour>> _decided;
    Event<Handle<OrderPlacerBehaviour>> _placed;
    Event<Handle<OrderPlacerBehaviour>> _fulfilled;
};

/// Switches the theft relay of an object on or off.
class TheftPhaseEventToggle final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TheftPhaseEventToggle>& type);

    void Enable(const Handle<Component>& component);
    void Disable(const Handle<Component>& component);
};

/// Switches the stalk relay of an object on or off.
class StalkPhaseEventToggle final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<StalkPhaseEventToggle>& type);

    void SetEnabled(const Handle<Component>& component);
    void SetDisabled(const Handle<Component>& component);
};

} // namespace Quill::FW2
