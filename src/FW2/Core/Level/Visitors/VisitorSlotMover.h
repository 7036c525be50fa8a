#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Level/Visitors/WaypointMover.h"
#include "FW2/Core/Mechanics/Visitors/Fwd.h"

#include <vector>

namespace Quill::FW2 {

/// Takes over a walk before it starts, and says whether it did. Whoever holds the walk runs it later, or never.
using WalkDelegate = Function<bool(Action<>)>;

/// Walks a visitor to its slot and out to the slot's exit, on the level's movement clock, and tells when each walk
/// begins and ends. Another component may hold a walk back before it starts.
class VisitorSlotMover : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<VisitorSlotMover>& type);

    // A delegate names its owner, so that the owner can tell whether the mover still uses it.
    const WalkDelegate& MovementDelegate() const { return _movementDelegate; }
    void SetMovementDelegate(WalkDelegate delegate, const Handle<Object>& owner = nullptr);
    const Handle<Object>& MovementDelegateOwner() const { return _movementDelegateOwner; }
    const WalkDelegate& ExitDelegate() const { return _exitDelegate; }
    void SetExitDelegate(WalkDelegate delegate, const Handle<Object>& owner = nullptr);
    const Handle<Object>& ExitDelegateOwner() const { return _exitDelegateOwner; }

    Handle<WaypointMover> Mover() const { return _waypointMover; }
    Handle<ILevelSession> Session() const { return _session; }
    void SetSession(const Handle<ILevelSession>& session) { _session = session; }
    Handle<IVisitor> Visitor() const { return _visitor; }
    Handle<IWaypointMovable> VisitorAsMovable() const { return _visitorAsMovable; }
    /// The visitor's, or none without a visitor.
    Handle<IVisitorSlot> VisitorSlot() const;
    Handle<IWaypoint> VisitorSlotAsWaypoint() const;
    bool IsMoving() const { return _isMoving; }
    bool IsExiting() const { return _isExiting; }

    virtual void AttachTo(const Handle<IVisitor>& visitor);
    /// Nothing without a session and a visitor.
    virtual void MoveToVisitorSlot();
    virtual void ExitFromVisitorSlot();
    /// Halts the walk where it is; the mover still counts as walking.
    void Stop();

    Observable<Handle<VisitorSlotMover>> OnMovementBeganAsObservable() const { return _onMovementBegan; }
    Observable<Handle<VisitorSlotMover>> OnMovementCompletedAsObservable() const { return _onMovementCompleted; }
    Observable<Handle<VisitorSlotMover>> OnExitBeganAsObservable() const { return _onExitBegan; }
    Observable<Handle<VisitorSlotMover>> OnExitCompletedAsObservable() const { return _onExitCompleted; }

protected:
    void OnEnable() override;
    void OnDisable() override { _onWaypointReached.Dispose(); }
    void OnDestroy() override { _onMovementSpeedModified.Dispose(); }

    virtual void OnWaypointReached(const IWaypointMovementEvent& e);
    /// Where the walk in goes: for this mover, the slot itself.
    virtual Handle<IWaypoint> GetMoveWaypoint();
    virtual void OnMovementSpeedModified(const Handle<IModdableWaypointMovable>& movable);

    /// A walk to `waypoint` on the level's movement clock, or false without a session, visitor or waypoint.
    bool Walk(const Handle<IWaypoint>& waypoint);

private:
    Handle<WaypointMover> _waypointMover;
    Event<Handle<VisitorSlotMover>> _onMovementBegan;
    Event<Handle<VisitorSlotMover>> _onMovementCompleted;
    Event<Handle<VisitorSlotMover>> _onExitBegan;
    Event<Handle<VisitorSlotMover>> _onExitCompleted;
    WalkDelegate _movementDelegate;
    Handle<Object> _movementDelegateOwner;
    WalkDelegate _exitDelegate;
    Handle<Object> _exitDelegateOwner;
    Handle<ILevelSession> _session;
    Handle<IVisitor> _visitor;
    Handle<IWaypointMovable> _visitorAsMovable;
    Subscription _onWaypointReached;
    Subscription _onMovementSpeedModified;
    Handle<IWaypoint> _moveWaypoint;
    Handle<IWaypoint> _exitWaypoint;
    bool _isMoving = false;
    bool _isExiting = false;
};

/// Walks a visitor to the nearest of the points around its slot, then from point to point until it leaves.
class VisitorSlotRoamer final : public VisitorSlotMover {
public:
    static void Describe(TypeBuilder<VisitorSlotRoamer>& type);

    const WalkDelegate& RoamDelegate() const { return _roamDelegate; }
    void SetRoamDelegate(WalkDelegate delegate, const Handle<Object>& owner = nullptr);
    const Handle<Object>& RoamDelegateOwner() const { return _roamDelegateOwner; }
    bool IsRoaming() const { return _isRoaming; }

    /// To the nearest roam point, which it brings along to the slot.
    void MoveToVisitorSlot() override;
    /// Ends the roaming, and drops a leg that a delegate still holds.
    void ExitFromVisitorSlot() override;

    /// Among the roam points that are active and enabled; the slot itself when there are none.
    virtual Handle<IWaypoint> GetNearestRoamPointFromVisitorSlot() const;
    /// The one after the current target, round the list.
    virtual Handle<IWaypoint> GetNextRoamPoint() const;
    /// Moves the roam points, authored around the visitor, to lie around its slot.
    virtual void AttachRoamPoints();
    /// To that point, or to the next one without it.
    virtual void RoamAroundVisitorSlot(const Handle<IWaypoint>& roamPoint = nullptr);

    Observable<Handle<VisitorSlotRoamer>> OnRoamBeganAsObservable() const { return _onRoamBegan; }
    Observable<Handle<VisitorSlotRoamer>> OnRoamCompletedAsObservable() const { return _onRoamCompleted; }

protected:
    /// The roam points hang under the slot by now, and go with the visitor.
    void OnDestroy() override;
    void OnWaypointReached(const IWaypointMovementEvent& e) override;
    Handle<IWaypoint> GetMoveWaypoint() override;
    void OnMovementSpeedModified(const Handle<IModdableWaypointMovable>& movable) override;

private:
    void StopRoaming();
    Routine RoamOnNextFrame(int leg);

    std::vector<Handle<WaypointBehaviour>> _roamPoints;
    Event<Handle<VisitorSlotRoamer>> _onRoamBegan;
    Event<Handle<VisitorSlotRoamer>> _onRoamCompleted;
    WalkDelegate _roamDelegate;
    Handle<Object> _roamDelegateOwner;
    Handle<IWaypoint> _roamWaypoint;
    bool _isRoaming = false;
    /// Tells a held leg whether it is still the one wanted.
    int _roamLeg = 0;
    bool _isStartingLeg = false;
};

} // namespace Quill::FW2
