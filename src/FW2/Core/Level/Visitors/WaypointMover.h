#pragma once

#include "Engine/Core/Curve.h"
#include "FW2/Core/Mechanics/Timers/Tick.h"
#include "FW2/Core/Mechanics/Visitors/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Visitors/IWaypoint.h"

namespace Quill::FW2 {

/// Something that walks between waypoints: a patron or a pest.
class IWaypointMovable : public virtual Object {
public:
    virtual Handle<Engine::Transform> Transform() const = 0;
    /// World units a second.
    virtual float MovementSpeed() const = 0;
    /// Bends the progress of each walk; a curve without keys walks evenly.
    virtual Curve MovementCurve() const = 0;
};

/// A walker whose speed effects can change.
class IModdableWaypointMovable : public virtual IWaypointMovable {
public:
    virtual void AddMovementSpeedModifier(float modValue) = 0;
    virtual void AddMovementSpeedMultiplier(float modValue) = 0;
    virtual Observable<Handle<IModdableWaypointMovable>> OnMovementSpeedModifiedAsObservable() const = 0;
};

/// How long one walk lasts.
class IWaypointMovement : public virtual Object {
public:
    /// One walk, a step a frame. `t` is what the rule reads: a speed or a duration. The first step runs when the
    /// routine is started; `moved` follows each step and `completed` the arrival.
    virtual Routine WalkTo(Ref<IElapsedTimeProvider> timeProvider, Handle<Engine::Transform> movingTransform,
                           Handle<Engine::Transform> targetTransform, float t, Curve curve, Action<> moved,
                           Action<> completed) = 0;
};

/// A straight walk in the plane, timed by a level clock so that it pauses and speeds up with the level. The rules
/// differ only in how long it lasts.
class WaypointMovementBase : public virtual IWaypointMovement {
public:
    Routine WalkTo(Ref<IElapsedTimeProvider> timeProvider, Handle<Engine::Transform> movingTransform,
                   Handle<Engine::Transform> targetTransform, float t, Curve curve, Action<> moved,
                   Action<> completed) final;

protected:
    virtual float LegDuration(Vec2 start, Vec2 target, float t) const = 0;
};

/// Walks at `t` world units a second.
class WaypointSpeedMovement final : public WaypointMovementBase {
protected:
    float LegDuration(Vec2 start, Vec2 target, float t) const override;
};

/// Takes `t` seconds, however far it goes.
class WaypointDurationMovement final : public WaypointMovementBase {
protected:
    float LegDuration(Vec2 /*start*/, Vec2 /*target*/, float t) const override { return t; }
};

/// Walks its object to one waypoint at a time, and tells when a walk starts, steps and arrives.
class WaypointMover final : public BaseBehaviour {
public:
    /// All notifications of one walk carry the same three.
    struct MovementEvent {
        Handle<IElapsedTimeProvider> timeProvider;
        Handle<IWaypointMovable> movable;
        Handle<IWaypoint> waypoint;
    };

    static void Describe(TypeBuilder<WaypointMover>& type);

    /// From where the walker stands, replacing any walk under way, which then completes never. The speed is read once.
    void Move(const Ref<IElapsedTimeProvider>& timeProvider, const Handle<IWaypointMovable>& movable,
              const Handle<IWaypoint>& waypoint);
    /// The walker stays where it is, and nothing is told.
    void Stop();
    bool IsMoving() const { return _movementRoutine.IsRunning(); }

    const Ref<IWaypointMovement>& Movement() const { return _movement; }
    void SetMovement(const Ref<IWaypointMovement>& movement) { _movement = movement; }

    Observable<MovementEvent> OnWaypointMovementStartedAsObservable() const { return _onStarted; }
    Observable<MovementEvent> OnWaypointMovementMovedAsObservable() const { return _onMoved; }
    Observable<MovementEvent> OnWaypointMovementCompletedAsObservable() const { return _onCompleted; }

private:
    void OnDestroy() override { Stop(); }

    Ref<IWaypointMovement> _movement;
    Event<MovementEvent> _onStarted;
    Event<MovementEvent> _onMoved;
    Event<MovementEvent> _onCompleted;
    RoutineHandle _movementRoutine;
    int _legCount = 0;
};

using IWaypointMovementEvent = WaypointMover::MovementEvent;

/// Base of the components that act on a mover's walks. It follows the mover while enabled.
class WaypointMovementResponder : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<WaypointMovementResponder>& type);

protected:
    void OnEnable() override;
    void OnDisable() override { _moverDisposables.Clear(); }

    virtual void OnWaypointMovementStarted(const IWaypointMovementEvent& /*e*/) {}
    virtual void OnWaypointMovementMoved(const IWaypointMovementEvent& /*e*/) {}
    virtual void OnWaypointMovementCompleted(const IWaypointMovementEvent& /*e*/) {}

    Handle<WaypointMover> _mover;

private:
    Subscriptions _moverDisposables;
};

/// Tells of the walks that lead to a visitor slot, and of no others.
class VisitorSlotMovementNotifier final : public WaypointMovementResponder {
public:
    static void Describe(TypeBuilder<VisitorSlotMovementNotifier>& type);

    Observable<Handle<IVisitorSlot>> OnSlotMovementStartedAsObservable() const { return _onSlotMovementStarted; }
    Observable<Handle<IVisitorSlot>> OnSlotMovementMovedAsObservable() const { return _onSlotMovementMoved; }
    Observable<Handle<IVisitorSlot>> OnSlotMovementCompletedAsObservable() const { return _onSlotMovementCompleted; }

private:
    void OnWaypointMovementStarted(const IWaypointMovementEvent& e) override;
    void OnWaypointMovementMoved(const IWaypointMovementEvent& e) override;
    void OnWaypointMovementCompleted(const IWaypointMovementEvent& e) override;

    Event<Handle<IVisitorSlot>> _onSlotMovementStarted;
    Event<Handle<IVisitorSlot>> _onSlotMovementMoved;
    Event<Handle<IVisitorSlot>> _onSlotMovementCompleted;
};

} // namespace Quill::FW2
