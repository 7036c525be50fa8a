/*
 * Sends a visitor along waypoints: in to its slot, out to the slot's exit and, for the roamer,
 * round a list of points in between. A request picks a target, raises a flag and wraps the walk in
 * an action, which a delegate may take over; otherwise it runs at once and hands the target to the
 * WaypointMover. The arrival comes back through OnWaypointReached, which lowers the flags and may
 * raise a completion event. Session and visitor must be set first, as a walk in or out asked for
 * without them is dropped, not remembered.
 */
#include "FW2/Core/Level/Visitors/VisitorSlotMover.h"

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Visitors/WaypointBehaviour.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"
#include "Vellum/Core/Visitors/IVisitorSlot.h"

#include <limits>

namespace Quill::FW2 {

QUILL_REGISTER(VisitorSlotMover, BaseBehaviour);
QUILL_REGISTER(VisitorSlotRoamer, VisitorSlotMover);

void VisitorSlotMover::Describe(TypeBuilder<VisitorSlotMover>& type) {
    type.Field<&VisitorSlotMover::_waypointMover>("waypointMover")
        .Field<&VisitorSlotMover::_onMovementBegan>("onMovementBegan")
        .Field<&VisitorSlotMover::_onMovementCompleted>("onMovementCompleted")
        .Field<&VisitorSlotMover::_onExitBegan>("onExitBegan")
        .Field<&VisitorSlotMover::_onExitCompleted>("onExitCompleted")
        .Method<&VisitorSlotMover::SetSession>("SetSession")
        .Method<&VisitorSlotMover::AttachTo>("AttachTo")
        .Method<&VisitorSlotMover::MoveToVisitorSlot>("MoveToVisitorSlot")
        .Method<&VisitorSlotMover::ExitFromVisitorSlot>("ExitFromVisitorSlot")
        .Method<&VisitorSlotMover::Stop>("Stop");
}

// Delegate and owner are replaced together. The owner defaults to null, so passing only nullptr
// clears both.
void VisitorSlotMover::SetMovementDelegate(WalkDelegate delegate, const Handle<Object>& owner) {
    _movementDelegate = std::move(delegate);
    _movementDelegateOwner = owner;
}

void VisitorSlotMover::SetExitDelegate(WalkDelegate delegate, const Handle<Object>& owner) {
    _exitDelegate = std::move(delegate);
    _exitDelegateOwner = owner;
}

Handle<IVisitorSlot> VisitorSlotMover::VisitorSlot() const {
    return _visitor ? _visitor->Slot() : nullptr;
}

Handle<IWaypoint> VisitorSlotMover::VisitorSlotAsWaypoint() const {
    return VisitorSlot().As<IWaypoint>();
}

// Drops the subscription to the earlier visitor before looking at the new one, so that a speed
// change of the old visitor no longer restarts this mover's walk. A visitor that is not moddable
// simply leaves the subscription empty.
void VisitorSlotMover::AttachTo(const Handle<IVisitor>& visitor) {
    _visitor = visitor;
    _visitorAsMovable = visitor.As<IWaypointMovable>();
    _onMovementSpeedModified.Dispose();
    if (const Handle<IModdableWaypointMovable> moddable = visitor.As<IModdableWaypointMovable>()) {
        _onMovementSpeedModified = moddable->OnMovementSpeedModifiedAsObservable().Subscribe(
            this, [this](const Handle<IModdableWaypointMovable>& movable) { OnMovementSpeedModified(movable); });
    }
}

void VisitorSlotMover::MoveToVisitorSlot() {
    if (!_session || !_visitor) {
        return;
    }
    // The flag goes up before the delegate is asked, so a walk that is held back already counts as
    // moving. The old value is kept to announce the beginning only once when a walk under way is
    // asked for again.
    const bool wasMoving = std::exchange(_isMoving, true);
    _isExiting = false;
    _moveWaypoint = GetMoveWaypoint();
    if (!_moveWaypoint) {
        return;
    }
    // The action carries its own copy of the target, so a walk run later goes to the waypoint
    // chosen now, whatever _moveWaypoint holds by then.
    const Handle<IWaypoint> target = _moveWaypoint;
    const Action<> walk = WhileAlive(this, [this, target, wasMoving] {
        if (Walk(target) && !wasMoving) {
            _onMovementBegan.Raise(this);
        }
    });
    // A delegate that returns true has taken the walk over; running it here as well would start it
    // twice.
    if (_movementDelegate && _movementDelegate(walk)) {
        return;
    }
    walk();
}

void VisitorSlotMover::ExitFromVisitorSlot() {
    if (!_session || !_visitor) {
        return;
    }
    const bool wasExiting = std::exchange(_isExiting, true);
    _isMoving = false;
    const Handle<IVisitorSlot> slot = VisitorSlot();
    // A visitor without a slot, or a slot without an exit point, gives no target, and no walk
    // starts.
    _exitWaypoint = slot ? slot->PreferredExitPoint() : nullptr;
    if (!_exitWaypoint) {
        return;
    }
    const Handle<IWaypoint> target = _exitWaypoint;
    const Action<> walk = WhileAlive(this, [this, target, wasExiting] {
        if (Walk(target) && !wasExiting) {
            _onExitBegan.Raise(this);
        }
    });
    if (_exitDelegate && _exitDelegate(walk)) {
        return;
    }
    walk();
}

// Touches no flag, so a MoveToVisitorSlot after a stopped walk in starts it again without a second
// began event.
void VisitorSlotMover::Stop() {
    _waypointMover->Stop();
}

void VisitorSlotMover::OnEnable() {
    // Letting go of an earlier subscription first keeps one arrival from being handled twice.
    _onWaypointReached.Dispose();
    _onWaypointReached = _waypointMover->OnWaypointMovementCompletedAsObservable().Subscribe(
        this, [this](const IWaypointMovementEvent& e) { OnWaypointReached(e); });
}

// An arrival at a waypoint other than the current target still lowers both flags, but raises no
// completion event.
void VisitorSlotMover::OnWaypointReached(const IWaypointMovementEvent& e) {
    const bool wasMoving = std::exchange(_isMoving, false);
    const bool wasExiting = std::exchange(_isExiting, false);
    // The flags are down before anyone hears of the arrival, so a listener may start the next walk.
    if (wasMoving && e.waypoint == _moveWaypoint) {
        _onMovementCompleted.Raise(this);
    } else if (wasExiting && e.waypoint == _exitWaypoint) {
        _onExitCompleted.Raise(this);
    }
}

Handle<IWaypoint> VisitorSlotMover::GetMoveWaypoint() {
    return VisitorSlotAsWaypoint();
}

// Asks for the walk under way anew, which also offers it to the delegate again. The calls are
// virtual, so a subclass's own version runs.
void VisitorSlotMover::OnMovementSpeedModified(const Handle<IModdableWaypointMovable>& /*movable*/) {
    if (_isMoving) {
        MoveToVisitorSlot();
    } else if (_isExiting) {
        ExitFromVisitorSlot();
    }
}

bool VisitorSlotMover::Walk(const Handle<IWaypoint>& waypoint) {
    // The movable is checked apart from the visitor, because a visitor that is no IWaypointMovable
    // leaves it null. On false the callers raise no began event.
    if (!_session || !_visitorAsMovable || !waypoint) {
        return false;
    }
    _waypointMover->Move(_session->MovementTimer(), _visitorAsMovable, waypoint);
    return true;
}

// The roam method is bound through a lambda because a default argument is not part of a method
// pointer; called this way, it goes to the next point.
void VisitorSlotRoamer::Describe(TypeBuilder<VisitorSlotRoamer>& type) {
    type.Field<&VisitorSlotRoamer::_roamPoints>("roamPoints")
        .Field<&VisitorSlotRoamer::_onRoamBegan>("onRoamBegan")
        .Field<&VisitorSlotRoamer::_onRoamCompleted>("onRoamCompleted")
        .Method<[](VisitorSlotRoamer& roamer) { roamer.RoamAroundVisitorSlot(); }>("RoamAroundVisitorSlot");
}

void VisitorSlotRoamer::SetRoamDelegate(WalkDelegate delegate, const Handle<Object>& owner) {
    _roamDelegate = std::move(delegate);
    _roamDelegateOwner = owner;
}

void VisitorSlotRoamer::MoveToVisitorSlot() {
    StopRoaming();
    ++_roamLeg;
    // Forgetting the old target makes GetMoveWaypoint choose the nearest point afresh. The points
    // must be brought to the slot before that, since the choice depends on where they lie.
    _roamWaypoint = nullptr;
    AttachRoamPoints();
    VisitorSlotMover::MoveToVisitorSlot();
}

void VisitorSlotRoamer::ExitFromVisitorSlot() {
    // A leg that is held back or waits for the next frame is not taken any more.
    StopRoaming();
    // The flag alone would not do, as it goes up again with the next leg. If leg 4 is held and the
    // number becomes 5, the held action finds 4 against 5 and returns, even when roaming has
    // resumed.
    ++_roamLeg;
    VisitorSlotMover::ExitFromVisitorSlot();
}

// Measures from this component's own position, not from the slot's. Squared lengths give the same
// order as real ones and need no root, and the strict comparison lets the earlier point in the
// list win a tie.
Handle<IWaypoint> VisitorSlotRoamer::GetNearestRoamPointFromVisitorSlot() const {
    const Vec3 from = GetTransform()->Position();
    Handle<IWaypoint> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Handle<WaypointBehaviour>& point : _roamPoints) {
        if (!point || !point->IsActiveAndEnabled()) {
            continue;
        }
        const Vec3 offset = point->GetTransform()->Position() - from;
        const float distance = glm::dot(offset, offset);
        if (distance < nearestDistance) {
            nearest = point;
            nearestDistance = distance;
        }
    }
    return nearest ? nearest : VisitorSlotAsWaypoint();
}

// Without a current target it begins at the front of the list. A target that is not in the list,
// such as the slot used for want of points, has no successor, so roaming ends there.
Handle<IWaypoint> VisitorSlotRoamer::GetNextRoamPoint() const {
    if (!_roamWaypoint) {
        return _roamPoints.empty() ? nullptr : Handle<IWaypoint>(_roamPoints.front());
    }
    const int index = IndexOf(_roamPoints, _roamWaypoint.As<WaypointBehaviour>());
    if (!_roamWaypoint.Is<WaypointBehaviour>() || index < 0) {
        return nullptr;
    }
    // The remainder closes the round: with three points, index 2 leads to (2 + 1) % 3 = 0. A
    // single point follows itself.
    return _roamPoints[(index + 1) % Count(_roamPoints)];
}

void VisitorSlotRoamer::AttachRoamPoints() {
    // A slot that is not a component has no object to hang the points under, so they stay where
    // they are.
    const Handle<Component> slot = VisitorSlot().As<Component>();
    if (!slot) {
        return;
    }
    for (const Handle<WaypointBehaviour>& point : _roamPoints) {
        if (point) {
            point->GetObject()->SetParent(slot->GetObject(), Keep::LocalPlacement);
        }
    }
}

void VisitorSlotRoamer::RoamAroundVisitorSlot(const Handle<IWaypoint>& roamPoint) {
    const Handle<IWaypoint> target = roamPoint ? roamPoint : GetNextRoamPoint();
    if (!target) {
        return;
    }
    // Stored before the walk starts, because an arrival is compared with it and may come while the
    // walk is starting.
    _roamWaypoint = target;
    const bool wasRoaming = std::exchange(_isRoaming, true);
    const int leg = ++_roamLeg;
    const Action<> walk = WhileAlive(this, [this, target, wasRoaming, leg] {
        // A leg held back while the visitor was sent elsewhere is dropped.
        if (!_isRoaming || leg != _roamLeg) {
            return;
        }
        // Raised only around Walk, so that OnWaypointReached can tell an arrival from inside this
        // call from a later one.
        _isStartingLeg = true;
        const bool isWalking = Walk(target);
        _isStartingLeg = false;
        if (isWalking && !wasRoaming) {
            _onRoamBegan.Raise(this);
        }
    });
    if (_roamDelegate && _roamDelegate(walk)) {
        return;
    }
    walk();
}

void VisitorSlotRoamer::OnDestroy() {
    VisitorSlotMover::OnDestroy();
    // The list is emptied before the first object is destroyed, so it never holds points that are
    // already gone.
    for (const Handle<WaypointBehaviour>& point : std::exchange(_roamPoints, {})) {
        if (point) {
            Destroy(point->GetObject());
        }
    }
}

void VisitorSlotRoamer::OnWaypointReached(const IWaypointMovementEvent& e) {
    // Read before the base method lowers the flag; afterwards a finished exit would look like a
    // finished walk in, and the visitor would start to roam.
    const bool wasExiting = IsExiting();
    const bool wasRoaming = _isRoaming;
    StopRoaming();
    if (wasRoaming && e.waypoint == _roamWaypoint) {
        _onRoamCompleted.Raise(this);
    }
    VisitorSlotMover::OnWaypointReached(e);
    // Both a finished walk in and a finished leg lead on to the next point, an exit does not.
    // Listeners have run by now and may have destroyed this component, hence the second test.
    if (!wasExiting && IsAlive()) {
        // A leg that takes no time arrives while it starts: the next waits a frame, so that roaming never recurses.
        if (_isStartingLeg) {
            StartRoutine(RoamOnNextFrame(_roamLeg));
        } else {
            RoamAroundVisitorSlot();
        }
    }
}

Routine VisitorSlotRoamer::RoamOnNextFrame(int leg) {
    co_await NextFrame();
    // A frame has passed, so the leg is taken only if no other walk was asked for in the meantime.
    if (leg == _roamLeg && !_isRoaming && !IsMoving() && !IsExiting()) {
        RoamAroundVisitorSlot();
    }
}

Handle<IWaypoint> VisitorSlotRoamer::GetMoveWaypoint() {
    // The nearest point is remembered as the roam target, so the first leg after the walk in goes
    // on from it: arriving at point 1 leads to point 2.
    if (!_roamWaypoint) {
        _roamWaypoint = GetNearestRoamPointFromVisitorSlot();
    }
    return _roamWaypoint;
}

void VisitorSlotRoamer::OnMovementSpeedModified(const Handle<IModdableWaypointMovable>& /*movable*/) {
    if (IsMoving()) {
        MoveToVisitorSlot();
    } else if (IsExiting()) {
        ExitFromVisitorSlot();
    } else if (_isRoaming) {
        // Passing the current target repeats this leg; without it the visitor would turn to the
        // next point halfway.
        RoamAroundVisitorSlot(_roamWaypoint);
    }
}

// Lowers the flag only and does not halt the WaypointMover.
void VisitorSlotRoamer::StopRoaming() {
    _isRoaming = false;
}

} // namespace Quill::FW2
