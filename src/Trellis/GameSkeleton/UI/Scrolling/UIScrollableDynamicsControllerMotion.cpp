/*
 * Runs timed motion on a scrollable's content: deceleration and bouncing have a routine per axis,
 * snapping has a single routine for both. A start method first stops motions it would clash with,
 * then sets a flag, raises an event and hands its routine two callbacks, one for steps and one for
 * completion. Those callbacks write offset and velocity back, so the next motion can carry on from
 * there. A deceleration that passes an elastic edge becomes a bounce on that axis. The stop
 * methods clear the flags without raising the completion events.
 */
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollableDynamicsController.h"

#include "Engine/Core/Time/Time.h"
#include "Trellis/Animations/UIDecelerationAnimation.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIAnimationDynamics.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quill::Trellis {

namespace {

UIFloatRange RangeOn(const UIBounds& bounds, int axis) {
    return {bounds.min[axis], bounds.max[axis]};
}

} // namespace

void UIScrollableDynamicsController::StartDeceleratingX() {
    StartDecelerating(X);
}

void UIScrollableDynamicsController::StartDeceleratingY() {
    StartDecelerating(Y);
}

void UIScrollableDynamicsController::StartBouncingX() {
    StartBouncing(X);
}

void UIScrollableDynamicsController::StartBouncingY() {
    StartBouncing(Y);
}

void UIScrollableDynamicsController::StartDecelerating(int axis) {
    // An axis with no velocity starts nothing and raises nothing, so a purely vertical fling
    // leaves X alone.
    if (_velocity[axis] == 0.0f || !_enableDragMomentum || !_scrollable) {
        return;
    }
    StopDecelerating(axis);
    StopBouncing(axis);
    // The stop above has cleared the flag unless the other axis is still decelerating. A fling on
    // both axes thus raises the event once: X raises it, and Y finds the flag set.
    if (!_isDecelerating) {
        _isDecelerating = true;
        Raise(_onDecelerating);
    }
    // Read once and captured by value, so the run keeps these limits even if the content's bounds
    // change meanwhile.
    const UIFloatRange limits = RangeOn(_scrollable->ContentOffsetBounds(), axis);
    const auto step = [this, axis, limits](float value, float velocity) {
        SetOffsetOn(axis, std::clamp(value, limits.min, limits.max));
        SetVelocityOn(axis, velocity);
    };
    const auto completed = [this, axis, limits](bool exceedsMin, bool exceedsMax, float finalValue,
                                                float finalVelocity) {
        SetOffsetOn(axis, std::clamp(finalValue, limits.min, limits.max));
        // Velocity left over at an edge is kept as the starting speed of a bounce; a run that ends
        // within the limits is brought to rest. With limits 0 to 100, a run that ends past the
        // maximum at 104 with velocity 300 puts the offset at 100 and leaves 300 for
        // StartBouncing.
        SetVelocityOn(axis, exceedsMin || exceedsMax ? finalVelocity : 0.0f);
        // Emptied so that the other axis, if it completes later, does not take this run for a live
        // one and hold back the shared event.
        DecelerationRoutine(axis) = {};
        if (!DecelerationRoutine(1 - axis).IsRunning()) {
            _isDecelerating = false;
            Raise(_onDecelerated);
        }
        // Comes after the decelerated event, so when this was the last axis running, listeners
        // hear the end of one motion before the start of the next.
        if ((exceedsMin && IsElasticEdge(ElasticEdgeBelow(axis))) ||
            (exceedsMax && IsElasticEdge(ElasticEdgeAbove(axis)))) {
            StartBouncing(axis);
        }
    };
    DecelerationRoutine(axis) = StartRoutine(UIAnimationDynamics::DecelerationRoutine1D(
        _scrollable->ContentOffset()[axis], _velocity[axis] * _velocityScale[axis], _decelerationRate,
        _decelerationThreshold, limits, Clock(), nullptr, WhileAlive(this, step), WhileAlive(this, completed)));
}

// Unlike StartDecelerating, this needs no velocity: a zero one still starts the spring from the
// current offset.
void UIScrollableDynamicsController::StartBouncing(int axis) {
    if (!_scrollable) {
        return;
    }
    StopDecelerating(axis);
    StopBouncing(axis);
    if (!_isBouncing) {
        _isBouncing = true;
        Raise(_onBouncing);
    }
    // The spring's values are written unclamped, so the content may lie beyond its bounds while it
    // bounces.
    const auto step = [this, axis](float value, float velocity) {
        SetOffsetOn(axis, value);
        SetVelocityOn(axis, velocity);
    };
    const auto completed = [this, axis](float value, float velocity) {
        SetOffsetOn(axis, value);
        SetVelocityOn(axis, velocity);
        BounceRoutine(axis) = {};
        // The bounced event waits for the slower axis: if X settles while Y still runs, the flag
        // stays set and Y raises the event when it completes.
        if (!BounceRoutine(1 - axis).IsRunning()) {
            _isBouncing = false;
            Raise(_onBounced);
        }
    };
    const UISpring spring{_bounceSpringMass, _bounceSpringStiffness, _bounceSpringDampingRatio};
    BounceRoutine(axis) = StartRoutine(
        UIAnimationDynamics::SpringRoutine1D(spring, _scrollable->ContentOffset()[axis], _velocity[axis],
                                             _bounceThreshold, RangeOn(_scrollable->ContentOffsetBounds(), axis),
                                             Clock(), WhileAlive(this, step), WhileAlive(this, completed)));
}

// With momentum, the anchor is the one nearest to where a deceleration would have come to rest,
// not the one nearest to the current offset. At offset 100 with a projected rest of 340, the
// anchor is sought around 340, yet the spring still starts from 100.
void UIScrollableDynamicsController::StartSnapping(bool fromCurrentMomentum) {
    if (!_scrollable) {
        return;
    }
    const Vec2 offset = _scrollable->ContentOffset();
    Vec2 reference = offset;
    Vec2 startVelocity;
    if (fromCurrentMomentum) {
        const UIDecelerationAnimation2D projection{
            .initialValue = offset,
            .initialVelocity = _velocity,
            .decelerationRate = _decelerationRate,
            .threshold = _decelerationThreshold,
        };
        reference = projection.Destination();
        startVelocity = _velocity;
    }
    StopDecelerating();
    StopBouncing();
    StopSnapping();
    _isSnapping = true;
    Raise(_onSnapping);
    // Chosen after the snapping event, so whatever its listeners change about the anchors counts
    // here; the reference point was fixed before it.
    const Vec2 rest = GetNearestAnchorPoint(reference);
    const auto step = [this](Vec2 value, Vec2 velocity) {
        _scrollable->SetContentOffset(value);
        SetVelocity(velocity);
    };
    const auto completed = [this](Vec2 value, Vec2 velocity) {
        _scrollable->SetContentOffset(value);
        SetVelocity(velocity);
        _snapRoutine = {};
        // The exchange clears the flag before listeners run, and raises nothing if the flag was
        // already cleared.
        if (std::exchange(_isSnapping, false)) {
            Raise(_onSnapped);
        }
    };
    const UISpring spring{_snapSpringMass, _snapSpringStiffness, _snapSpringDampingRatio};
    _snapRoutine =
        StartRoutine(UIAnimationDynamics::SpringRoutine2D(spring, offset, startVelocity, _snapThreshold, rest, Clock(),
                                                          WhileAlive(this, step), WhileAlive(this, completed)));
}

// With drag momentum off, this and the per-axis form return at once and leave routines and flag as
// they are.
void UIScrollableDynamicsController::StopDecelerating() {
    if (!_enableDragMomentum) {
        return;
    }
    StopDecelerating(X);
    StopDecelerating(Y);
    _isDecelerating = false;
}

void UIScrollableDynamicsController::StopDeceleratingX() {
    StopDecelerating(X);
}

void UIScrollableDynamicsController::StopDeceleratingY() {
    StopDecelerating(Y);
}

void UIScrollableDynamicsController::StopDecelerating(int axis) {
    if (!_enableDragMomentum) {
        return;
    }
    // The handle is moved out of the member before Stop runs, so the member is already empty by
    // then. The velocity is not touched, which lets StartBouncing and StartSnapping go on using
    // it.
    std::exchange(DecelerationRoutine(axis), {}).Stop();
    if (!DecelerationRoutine(1 - axis).IsRunning()) {
        _isDecelerating = false;
    }
}

void UIScrollableDynamicsController::StopBouncing() {
    StopBouncing(X);
    StopBouncing(Y);
    _isBouncing = false;
}

void UIScrollableDynamicsController::StopBouncingX() {
    StopBouncing(X);
}

void UIScrollableDynamicsController::StopBouncingY() {
    StopBouncing(Y);
}

void UIScrollableDynamicsController::StopBouncing(int axis) {
    std::exchange(BounceRoutine(axis), {}).Stop();
    if (!BounceRoutine(1 - axis).IsRunning()) {
        _isBouncing = false;
    }
}

void UIScrollableDynamicsController::StopSnapping() {
    std::exchange(_snapRoutine, {}).Stop();
    _isSnapping = false;
}

// Returns a reference because callers assign to it and empty it. Callers reach the other axis as 1
// - axis, which needs X and Y to be 0 and 1.
RoutineHandle& UIScrollableDynamicsController::DecelerationRoutine(int axis) {
    return axis == X ? _decelerationRoutineX : _decelerationRoutineY;
}

RoutineHandle& UIScrollableDynamicsController::BounceRoutine(int axis) {
    return axis == X ? _bounceRoutineX : _bounceRoutineY;
}

// Reads the whole offset and replaces one component, so routines running on both axes at once do
// not overwrite each other's progress.
void UIScrollableDynamicsController::SetOffsetOn(int axis, float value) {
    Vec2 offset = _scrollable->ContentOffset();
    offset[axis] = value;
    _scrollable->SetContentOffset(offset);
}

void UIScrollableDynamicsController::SetVelocityOn(int axis, float value) {
    Vec2 velocity = _velocity;
    velocity[axis] = value;
    SetVelocity(velocity);
}

// The routine keeps this function, so it captures a handle and tests it at each call: once the
// controller is gone, the time comes from the unscaled clock.
UIAnimationDynamics::TimeSource UIScrollableDynamicsController::Clock() {
    const Handle<UIScrollableDynamicsController> self = this;
    return [self] { return self ? self->GetTime() : Time::Unscaled(); };
}

// While the timer runs, this is the time since its start: started at 10.0 and read at 10.25, it
// gives 0.25. Once stopped, it gives the stored duration.
float UIScrollableDynamicsController::Elapsed() const {
    return _velocityTimer.isRunning ? GetTime() - _velocityTimer.startTime : _velocityTimer.stoppedAt;
}

} // namespace Quill::Trellis
