/*
 * Walks an object in a straight line from where it stands to a waypoint, a step a frame, and
 * reports the start, the steps and the arrival. WaypointMover::Move raises the started event and
 * then runs the routine of its movement rule, whose two callbacks raise the moved and completed
 * events. The rules share WalkTo and differ in LegDuration alone. Responders subscribe to a mover
 * while they are enabled, and VisitorSlotMovementNotifier narrows those events to walks whose
 * waypoint is a visitor slot.
 */
#include "FW2/Core/Level/Visitors/WaypointMover.h"

#include "Engine/Scene/Transform.h"
#include "FW2/Core/Level/Visitors/WaypointBehaviour.h"
#include "Vellum/Core/Visitors/IVisitorSlot.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(WaypointBehaviour, BaseBehaviour);
QUILL_REGISTER(WaypointSpeedMovement, Object);
QUILL_REGISTER(WaypointDurationMovement, Object);
QUILL_REGISTER(WaypointMover, BaseBehaviour);
QUILL_REGISTER(WaypointMovementResponder, BaseBehaviour);
QUILL_REGISTER(VisitorSlotMovementNotifier, WaypointMovementResponder);

namespace {

// Depth is dropped, so it neither lengthens a walk timed by speed nor takes part in the steps.
Vec2 Planar(Vec3 position) {
    return {position.x, position.y};
}

} // namespace

Routine WaypointMovementBase::WalkTo(Ref<IElapsedTimeProvider> timeProvider, Handle<Engine::Transform> movingTransform,
                                     Handle<Engine::Transform> targetTransform, float t, Curve curve, Action<> moved,
                                     Action<> completed) {
    const Vec2 start = Planar(movingTransform->Position());
    const Vec2 target = Planar(targetTransform->Position());
    // Zero arrives at once under either rule; as a speed it would otherwise be a divisor of zero
    // in LegDuration. No frame is awaited, so both callbacks run before StartRoutine returns to
    // Move.
    if (t == 0.0f) {
        movingTransform->SetPosition(targetTransform->Position());
        moved.InvokeIfSet();
        completed.InvokeIfSet();
        co_return;
    }
    // A negative or empty walk ends no later than it starts, so it arrives on the next frame without a step.
    const float duration = LegDuration(start, target, t);
    // Infinite for an empty walk, but the loop that reads it is then skipped, since endTime equals
    // startTime.
    const float inverseDuration = 1.0f / duration;
    const float startTime = timeProvider->ElapsedTime();
    float lastEvaluatedTime = startTime;
    const float endTime = startTime + duration;
    co_await NextFrame();
    // Tests the time of the last step, not the present one, so the step that reaches the end is
    // still shown for a frame before the arrival. With a start at 10 and a duration of 2, a frame
    // at 11 gives progress 0.5, one at 12.1 gives 1.05, cut to 1, and the frame after that
    // completes.
    while (lastEvaluatedTime < endTime) {
        lastEvaluatedTime = timeProvider->ElapsedTime();
        float progress = (lastEvaluatedTime - startTime) * inverseDuration;
        if (curve) {
            progress = curve.Evaluate(progress);
        }
        // Clamped after the curve, so neither a late frame nor a curve that overshoots can carry
        // the walker past either end of the line.
        progress = std::clamp(progress, 0.0f, 1.0f);
        // From (2, 0) to (6, 0), a progress of 0.25 gives (3, 0).
        const Vec2 position = start + (target - start) * progress;
        // Steps run at depth zero; the arrival below takes over the waypoint's own depth.
        movingTransform->SetPosition(Vec3(position, 0.0f));
        moved.InvokeIfSet();
        co_await NextFrame();
    }
    // The target is met where it is now, even if it moved during the walk.
    movingTransform->SetPosition(targetTransform->Position());
    // The arrival is no step: a walk by speed to the spot where the walker already stands raises
    // this without any moved before it.
    completed.InvokeIfSet();
}

// From (0, 0) to (3, 4) is 5 units, which at a speed of 2 lasts 2.5 seconds. A negative speed
// gives a negative duration, which WalkTo ends on the next frame.
float WaypointSpeedMovement::LegDuration(Vec2 start, Vec2 target, float t) const {
    return glm::distance(start, target) / t;
}

void WaypointMover::Describe(TypeBuilder<WaypointMover>& type) {
    type.Field<&WaypointMover::_movement>("movement")
        .Field<&WaypointMover::_onStarted>("onStarted")
        .Field<&WaypointMover::_onMoved>("onMoved")
        .Field<&WaypointMover::_onCompleted>("onCompleted");
}

void WaypointMover::Move(const Ref<IElapsedTimeProvider>& timeProvider, const Handle<IWaypointMovable>& movable,
                         const Handle<IWaypoint>& waypoint) {
    // Curve and speed are read ahead of the started event, so a change made by one of its handlers
    // does not reach this walk. The speed is passed on as `t` whichever rule is set;
    // WaypointDurationMovement takes the same number as seconds.
    const Curve curve = movable->MovementCurve();
    const float speed = movable->MovementSpeed();
    Stop();
    const MovementEvent movement{.timeProvider = timeProvider, .movable = movable, .waypoint = waypoint};
    _onStarted.Raise(movement);
    // A handler may have destroyed the mover; the walk is then not started.
    if (!IsAlive()) {
        return;
    }
    // Both callbacks hold a copy of the event, since the walk goes on after this call, whose
    // arguments come by reference.
    const Action<> moved = WhileAlive(this, [this, movement] { _onMoved.Raise(movement); });
    const Action<> completed = WhileAlive(this, [this, movement] { _onCompleted.Raise(movement); });
    // A walk that arrives at once may start the next one from its completion, which is then the one to keep.
    const int leg = ++_legCount;
    const RoutineHandle routine = StartRoutine(
        _movement->WalkTo(timeProvider, movable->Transform(), waypoint->Transform(), speed, curve, moved, completed));
    // If this is leg 1 and its completion called Move, that inner call raised the count to 2 and
    // stored its own routine. 1 no longer matches, so the finished routine does not overwrite the
    // running one.
    if (leg == _legCount) {
        _movementRoutine = routine;
    }
}

void WaypointMover::Stop() {
    // Also runs ahead of the first walk, when the handle has no routine yet.
    _movementRoutine.Stop();
}

void WaypointMovementResponder::Describe(TypeBuilder<WaypointMovementResponder>& type) {
    type.Field<&WaypointMovementResponder::_mover>("mover");
}

void WaypointMovementResponder::OnEnable() {
    // Dropped first, so that enabling again leaves one subscription for each event.
    _moverDisposables.Clear();
    if (!_mover) {
        return;
    }
    // The lambdas call the virtual handlers, so a derived class overrides those it needs and the
    // rest stay empty.
    _moverDisposables += _mover->OnWaypointMovementStartedAsObservable().Subscribe(
        this, [this](const IWaypointMovementEvent& e) { OnWaypointMovementStarted(e); });
    _moverDisposables += _mover->OnWaypointMovementMovedAsObservable().Subscribe(
        this, [this](const IWaypointMovementEvent& e) { OnWaypointMovementMoved(e); });
    _moverDisposables += _mover->OnWaypointMovementCompletedAsObservable().Subscribe(
        this, [this](const IWaypointMovementEvent& e) { OnWaypointMovementCompleted(e); });
}

void VisitorSlotMovementNotifier::Describe(TypeBuilder<VisitorSlotMovementNotifier>& type) {
    type.Field<&VisitorSlotMovementNotifier::_onSlotMovementStarted>("onSlotMovementStarted")
        .Field<&VisitorSlotMovementNotifier::_onSlotMovementMoved>("onSlotMovementMoved")
        .Field<&VisitorSlotMovementNotifier::_onSlotMovementCompleted>("onSlotMovementCompleted");
}

void VisitorSlotMovementNotifier::OnWaypointMovementStarted(const IWaypointMovementEvent& e) {
    // The cast comes back empty for a waypoint that is no slot, such as a WaypointBehaviour, and
    // the event ends here.
    if (const Handle<IVisitorSlot> slot = e.waypoint.As<IVisitorSlot>()) {
        _onSlotMovementStarted.Raise(slot);
    }
}

void VisitorSlotMovementNotifier::OnWaypointMovementMoved(const IWaypointMovementEvent& e) {
    if (const Handle<IVisitorSlot> slot = e.waypoint.As<IVisitorSlot>()) {
        _onSlotMovementMoved.Raise(slot);
    }
}

void VisitorSlotMovementNotifier::OnWaypointMovementCompleted(const IWaypointMovementEvent& e) {
    if (const Handle<IVisitorSlot> slot = e.waypoint.As<IVisitorSlot>()) {
        _onSlotMovementCompleted.Raise(slot);
    }
}

} // namespace Quill::FW2
