/*
 * Turns drags, wheel turns and changes of control on a scroll view into a velocity, stretched
 * offsets and a choice between snapping, bouncing and coasting. Enabling subscribes to the
 * scroller and the content and installs an offset hook in the content; disabling takes these back.
 * During a drag, pointer samples feed the velocity calculator, while the content's offset requests
 * pass through the rubber band. The end of the drag turns the samples into `_velocity`, and the
 * return of control picks the motion from that velocity and the current offset, so the velocity
 * has to be set before control is released. The wheel goes its own way: it clears the velocity,
 * stops the motions and moves the content directly.
 */
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollableDynamicsController.h"

#include "Engine/Core/Time/Time.h"
#include "Trellis/Animations/UIDecelerationAnimation.h"
#include "Trellis/Animations/UIRubberBand.h"

#include <algorithm>
#include <cmath>

namespace Quill::Trellis {

namespace {

/// A direction shorter than this counts as none.
constexpr float ShortestDirection = 1e-5f;
/// How far one notch of the wheel moves the content, as a share of the view: five notches show a new view.
constexpr float WheelNotchShare = 0.2f;

// Gives zero for a very short vector, so that nothing is divided by a length of zero or close to
// it.
Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vec2();
}

// True for less than a right angle between the two: (0, 500) and (300, 400) give 0.8. If either
// vector is too short to have a direction the product is 0 and the answer false, so content at
// rest has no direction to share.
bool IsSameDirection(Vec2 first, Vec2 second) {
    return glm::dot(Normalized(first), Normalized(second)) > 0.0f;
}

} // namespace

QUILL_REGISTER(UIScrollableDynamicsController, UIBehaviour);

void UIScrollableDynamicsController::Describe(TypeBuilder<UIScrollableDynamicsController>& type) {
    using Self = UIScrollableDynamicsController;
    // The stop methods that have an overload for a single axis are wrapped in lambdas, because the
    // address of an overloaded method would be ambiguous as a template argument. `StopSnapping`
    // has no overload and is named directly.
    type.Field<&Self::_scroller>("scroller")
        .Field<&Self::_scrollable>("scrollable")
        .Field<&Self::_enableDragMomentum>("enableDragMomentum")
        .Field<&Self::_decelerationRate>("decelerationRate")
        .Field<&Self::_decelerationThreshold>("decelerationThreshold")
        .Field<&Self::_clampVelocity>("clampVelocity")
        .Field<&Self::_velocityScale>("velocityScale")
        .Field<&Self::_maxVelocity>("maxVelocity")
        .Field<&Self::_velocityStackingThreshold>("velocityStackingThreshold")
        .Field<&Self::_elasticEdges>("elasticEdges")
        .Field<&Self::_bounceSpringMass>("bounceSpringMass")
        .Field<&Self::_bounceSpringStiffness>("bounceSpringStiffness")
        .Field<&Self::_bounceSpringDampingRatio>("bounceSpringDampingRatio")
        .Field<&Self::_bounceThreshold>("bounceThreshold")
        .Field<&Self::_rubberBandStretchCoefficient>("rubberBandStretchCoefficient")
        .Field<&Self::_snapToAnchors>("snapToAnchors")
        .Field<&Self::_snapWithMomentum>("snapWithMomentum")
        .Field<&Self::_snapSpringMass>("snapSpringMass")
        .Field<&Self::_snapSpringStiffness>("snapSpringStiffness")
        .Field<&Self::_snapSpringDampingRatio>("snapSpringDampingRatio")
        .Field<&Self::_snapThreshold>("snapThreshold")
        .Field<&Self::_useAnchorProvider>("useAnchorProvider")
        .Field<&Self::_anchorProvider>("anchorProvider")
        .Field<&Self::_anchorPoints>("anchorPoints")
        .Field<&Self::_onDecelerating>("onDecelerating")
        .Field<&Self::_onDecelerated>("onDecelerated")
        .Field<&Self::_onBouncing>("onBouncing")
        .Field<&Self::_onBounced>("onBounced")
        .Field<&Self::_onSnapping>("onSnapping")
        .Field<&Self::_onSnapped>("onSnapped")
        .Method<&Self::SetDecelerationRateToNormal>("SetDecelerationRateToNormal")
        .Method<&Self::SetDecelerationRateToFast>("SetDecelerationRateToFast")
        .Method<&Self::StartSnapping>("StartSnapping")
        .Method<[](Self& controller) { controller.StopDecelerating(); }>("StopDecelerating")
        .Method<[](Self& controller) { controller.StopBouncing(); }>("StopBouncing")
        .Method<&Self::StopSnapping>("StopSnapping");
}

void UIScrollableDynamicsController::VelocityCalculator::AddSample(Vec2 position, float time) {
    _hasCalculatedVelocity = false;
    // The maximum keeps a sample that arrives with an earlier time from moving the end of the
    // window backwards.
    _latestTime = std::max(_latestTime, time);
    // Drops the oldest sample, so that a long drag does not grow the queue without end.
    if (std::ssize(_samples) > MaxSamples) {
        _samples.pop_front();
    }
    _samples.push_back({position, time});
}

Vec2 UIScrollableDynamicsController::VelocityCalculator::Velocity() {
    if (!_hasCalculatedVelocity) {
        _velocity = CalculateVelocity();
        _hasCalculatedVelocity = true;
    }
    return _velocity;
}

void UIScrollableDynamicsController::VelocityCalculator::Reset() {
    // Sample times start again from the new drag's start. A latest time left over from a longer
    // drag would make the new samples look too old and shut them out of the window.
    _latestTime = 0.0f;
    _velocity = {};
    _hasCalculatedVelocity = false;
    _samples.clear();
}

// Average velocity over the last `MaxThreshold` seconds: the distance covered, divided by the time
// from the oldest sample in the window to the latest. Samples at 0.02, 0.06 and 0.10 s with x at
// 0, 4 and 12 give 12 / 0.08 = 150 units a second. Fewer than two samples, in all or in the
// window, give zero; so a pointer that rests longer than the window and is then released does not
// fling the content.
Vec2 UIScrollableDynamicsController::VelocityCalculator::CalculateVelocity() const {
    if (_samples.size() < 2) {
        return {};
    }
    std::vector<PositionInTime> window;
    for (const PositionInTime& sample : _samples) {
        if (_latestTime - sample.time <= MaxThreshold) {
            window.push_back(sample);
        }
    }
    // Stable, so that samples with equal times stay in the order in which they arrived.
    std::ranges::stable_sort(window, {}, &PositionInTime::time);
    if (window.size() < 2) {
        return {};
    }
    const float span = _latestTime - window.front().time;
    // All samples of the window can share one time, which would make the division below one by
    // zero.
    if (span == 0.0f) {
        return {};
    }
    Vec2 distance;
    for (std::size_t index = 1; index < window.size(); ++index) {
        // A step between two samples of the same time is a jump without duration and is not
        // counted as distance.
        if (window[index].time - window[index - 1].time > 0.0f) {
            distance += window[index].position - window[index - 1].position;
        }
    }
    return distance / span;
}

void UIScrollableDynamicsController::SetDecelerationRateToNormal() {
    _decelerationRate = UIDecelerationAnimation1D::NormalDecelerationRate;
}

void UIScrollableDynamicsController::SetDecelerationRateToFast() {
    _decelerationRate = UIDecelerationAnimation1D::FastDecelerationRate;
}

Handle<IUIAnchorProvider> UIScrollableDynamicsController::AnchorProvider() const {
    // The cast turns `this` into its anchor provider base, so that both sides of the comparison
    // are pointers to the same type.
    if (_anchorProvider.Get() == static_cast<const IUIAnchorProvider*>(this)) {
        return nullptr;
    }
    return _anchorProvider;
}

// Anything that is not a component is ignored, and the provider set before stays.
void UIScrollableDynamicsController::SetAnchorProvider(const Handle<IUIAnchorProvider>& provider) {
    if (provider.Is<Component>()) {
        _anchorProvider = provider;
    }
}

bool UIScrollableDynamicsController::ValidateAnchorProvider(const Handle<Component>& anchorProvider,
                                                            std::string& errorMessage) {
    return ValidateComponent<IUIAnchorProvider>(anchorProvider, errorMessage);
}

// The order matters: axes that cannot scroll are zeroed first, so that the axis lock compares only
// what is left, and the clamp comes last. With both axes allowed and locked, (300, -200) becomes
// (300, 0), and a maximum of (250, 250) then makes it (250, 0). Without content only the clamp
// applies.
void UIScrollableDynamicsController::SetVelocity(Vec2 velocity) {
    if (_scrollable) {
        const UIScrollAxis axes = _scrollable->ScrollAxis();
        if (!HasFlag(axes, UIScrollAxis::Horizontal)) {
            velocity.x = 0.0f;
        }
        if (!HasFlag(axes, UIScrollAxis::Vertical)) {
            velocity.y = 0.0f;
        }
        if (_scrollable->IsAxisLocked()) {
            const Vec2 masked = velocity;
            // Equal strengths match neither branch, so an exact diagonal keeps both axes.
            if (std::abs(masked.x) < std::abs(masked.y)) {
                velocity.x = 0.0f;
            } else if (std::abs(masked.y) < std::abs(masked.x)) {
                velocity.y = 0.0f;
            }
        }
    }
    if (_clampVelocity) {
        // Clamps each axis by itself rather than the length, so the direction can change. The
        // components of `_maxVelocity` must not be negative, or the range would be upside down.
        velocity = glm::clamp(velocity, -_maxVelocity, _maxVelocity);
    }
    _velocity = velocity;
}

float UIScrollableDynamicsController::GetTime() const {
    return Time::Unscaled();
}

// The provider answers only when it is switched on and present; otherwise the content's own offset
// limits serve, or zero without content.
Vec2 UIScrollableDynamicsController::MinAnchorPoint() const {
    if (_useAnchorProvider && AnchorProvider()) {
        return AnchorProvider()->MinAnchorPoint();
    }
    return _scrollable ? _scrollable->ContentOffsetMin() : Vec2();
}

Vec2 UIScrollableDynamicsController::MaxAnchorPoint() const {
    if (_useAnchorProvider && AnchorProvider()) {
        return AnchorProvider()->MaxAnchorPoint();
    }
    return _scrollable ? _scrollable->ContentOffsetMax() : Vec2();
}

Vec2 UIScrollableDynamicsController::GetNearestAnchorPoint(Vec2 referencePoint) const {
    if (_useAnchorProvider && AnchorProvider()) {
        return AnchorProvider()->GetNearestAnchorPoint(referencePoint);
    }
    // With no points listed the content comes to rest at the nearest offset that its limits allow.
    Vec2 nearest = referencePoint;
    // Starts at infinity so that the first listed point is taken whatever its distance; the strict
    // comparison below then keeps the earlier of two equally near points.
    float nearestDistance = INFINITY;
    for (const Vec2 point : _anchorPoints) {
        const float distance = glm::distance(point, referencePoint);
        if (distance < nearestDistance) {
            nearest = point;
            nearestDistance = distance;
        }
    }
    // The limits have the last word: with points at x = 0, 100 and 200, a reference of 140 picks
    // 100, but limits of 0 to 80 bring it to 80. Should the limits cross, the maximum wins.
    return glm::min(glm::max(nearest, MinAnchorPoint()), MaxAnchorPoint());
}

void UIScrollableDynamicsController::OnEnable() {
    if (_scrollable) {
        _scrollable->SetContentOffsetDelegate(OffsetHook());
        _subscriptions += _scrollable->OnControlLostAsObservable().Subscribe(
            this, &UIScrollableDynamicsController::OnScrollableControlLost);
        _subscriptions += _scrollable->OnControlReturnedAsObservable().Subscribe(
            this, &UIScrollableDynamicsController::OnScrollableControlReturned);
    }
    if (_scroller) {
        _subscriptions += _scroller->OnDragStartingAsObservable().Subscribe(
            this, &UIScrollableDynamicsController::OnScrollerDragStarting);
        _subscriptions +=
            _scroller->OnDragMovedAsObservable().Subscribe(this, &UIScrollableDynamicsController::OnScrollerDragMoved);
        _subscriptions +=
            _scroller->OnDragEndedAsObservable().Subscribe(this, &UIScrollableDynamicsController::OnScrollerDragEnded);
        _subscriptions +=
            _scroller->OnScrolledAsObservable().Subscribe(this, &UIScrollableDynamicsController::OnScrollerScrolled);
    }
}

void UIScrollableDynamicsController::OnDisable() {
    // Another owner may have installed its own hook since, and that one must stay.
    if (_scrollable && _scrollable->ContentOffsetDelegate() == _offsetHook) {
        _scrollable->SetContentOffsetDelegate(nullptr);
    }
    _subscriptions.Clear();
    // The elapsed time is read while the stopwatch still counts as running, before the flag is
    // cleared.
    _velocityTimer.stoppedAt = Elapsed();
    _velocityTimer.isRunning = false;
}

void UIScrollableDynamicsController::OnScrollerDragStarting(const UIScrollerDragEvent& event) {
    // The stopwatch restarts before the first sample is taken, since samples are stamped with the
    // time elapsed on it. The calculator is emptied as well, because the last drag's samples were
    // counted from another start.
    _velocityTimer = {.startTime = GetTime(), .isRunning = true};
    _velocityCalculator.Reset();
    AddSample(event.data);
    if (!_scrollable) {
        return;
    }
    _dragStartContentOffset = _scrollable->ContentOffset();
    // Inside the limits the shown offset and the raw one are the same; they differ only when the
    // drag catches content that is already stretched past an edge.
    _dragStartContentOffsetRaw = _dragStartContentOffset;
    _dragStartedWithContentOffsetOutsideBounds = !_scrollable->IsContentOffsetWithinBounds();
    if (!_dragStartedWithContentOffsetOutsideBounds) {
        return;
    }
    // The offset that the band shows as the current one, so that the drag goes on from there without a jump.
    const UIBounds limits = _scrollable->ContentOffsetBounds();
    const Vec2 size = _scrollable->BoundsSize();
    for (const int axis : {X, Y}) {
        const UIRubberBand band{_rubberBandStretchCoefficient, size[axis], limits.min[axis], limits.max[axis]};
        _dragStartContentOffsetRaw[axis] = band.ReverseClamp(_dragStartContentOffset[axis]);
    }
}

// Only measures the pointer; the stretching is done in `ApplyRubberBand`, when the content asks
// for an offset.
void UIScrollableDynamicsController::OnScrollerDragMoved(const UIScrollerDragEvent& event) {
    AddSample(event.data);
}

void UIScrollableDynamicsController::OnScrollerDragEnded(const UIScrollerDragEvent& event) {
    // The release counts as a sample too, so that the window ends at the moment of release and not
    // at the last move.
    AddSample(event.data);
    // Time since this drag started, so only a drag no longer than `_velocityStackingThreshold` can
    // stack. With a threshold of 0.1, a flick of 0.08 s at (0, 800) over a velocity of (0, 500)
    // gives (0, 1300); a drag of 0.3 s gives (0, 800).
    const float elapsed = Elapsed();
    const Vec2 released = _velocityCalculator.Velocity();
    // A quick second flick the same way adds to the first.
    const bool stacks = elapsed <= _velocityStackingThreshold && IsSameDirection(_velocity, released);
    SetVelocity(stacks ? _velocity + released : released);
    _velocityTimer.stoppedAt = elapsed;
    _velocityTimer.isRunning = false;
}

void UIScrollableDynamicsController::OnScrollerScrolled(const UIScrollerScrollEvent& event) {
    // A content held by a drag or a jump is theirs to move.
    if (!_scrollable || _scrollable->IsControlled()) {
        return;
    }
    const Vec2 drag = DragOfWheel(event.data.scrollDelta);
    if (glm::length(drag) <= ShortestDirection) {
        return;
    }
    // The wheel's turn ends whatever the last fling or bounce was doing.
    SetVelocity({});
    StopDecelerating();
    StopBouncing();
    StopSnapping();
    // A content that rests on its pages turns a page a notch: a fifth of one would spring back to the page it left.
    const Vec2 move = _snapToAnchors ? Normalized(drag) * _scrollable->BoundsSize() : drag;
    // Within the limits only: the wheel has no release after which the content could spring back.
    const UIBounds limits = _scrollable->ContentOffsetBounds();
    const Vec2 offset = _scrollable->ContentOffset() + move;
    // The overload without the clamp flag moves the content as told and goes round the rubber
    // band. The inner maximum keeps the range valid if the limits cross; the content then goes to
    // the minimum.
    _scrollable->SetContentOffset(glm::clamp(offset, limits.min, glm::max(limits.min, limits.max)));
    if (_snapToAnchors) {
        // Comes after the move, so that snapping sets out from the new offset, and without
        // momentum, since the velocity was cleared above.
        StartSnapping(false);
    }
}

// Needs `_scrollable`, which the caller has checked. For content 500 wide that scrolls only
// sideways, one notch down is (0, -1): the pointer's x becomes -1 and the drag (-100, 0), the same
// as for one notch to the right, (1, 0).
Vec2 UIScrollableDynamicsController::DragOfWheel(Vec2 notches) const {
    const UIScrollAxis axes = _scrollable->ScrollAxis();
    const bool scrollsAcross = HasFlag(axes, UIScrollAxis::Horizontal);
    const bool scrollsUpAndDown = HasFlag(axes, UIScrollAxis::Vertical);
    // As the pointer would go to drag the content that way: up to see what lies below, left for what lies right.
    Vec2 pointerNotches{-notches.x, -notches.y};
    if (scrollsAcross && !scrollsUpAndDown) {
        // The vertical notch is added without a change of sign, unlike the horizontal one, so that
        // down and right both drag to the left.
        pointerNotches.x += notches.y;
    }
    const Vec2 step = _scrollable->BoundsSize() * WheelNotchShare;
    return {scrollsAcross ? pointerNotches.x * step.x : 0.0f, scrollsUpAndDown ? pointerNotches.y * step.y : 0.0f};
}

// Whoever grabs the content moves it from now on; a motion still running would pull against it.
void UIScrollableDynamicsController::OnScrollableControlLost() {
    StopDecelerating();
    StopBouncing();
    StopSnapping();
}

void UIScrollableDynamicsController::OnScrollableControlReturned() {
    if (!_scrollable) {
        return;
    }
    // Snapping takes both axes together and replaces the bounce and the coasting. It starts with
    // momentum only if drag momentum and snapping with momentum are both on.
    if (_snapToAnchors) {
        StartSnapping(_enableDragMomentum && _snapWithMomentum);
        return;
    }
    const UIBounds limits = _scrollable->ContentOffsetBounds();
    const Vec2 offset = _scrollable->ContentOffset();
    const Vec2 velocity = _velocity;
    // Each axis chooses for itself: content past its limit on x and within it on y, released at
    // (50, 300), has its velocity set to (0, 300), then bounces on x and coasts on y. An offset
    // exactly on a limit counts as inside.
    for (const int axis : {X, Y}) {
        if (offset[axis] < limits.min[axis] || offset[axis] > limits.max[axis]) {
            // A bounce starts from rest on its axis.
            Vec2 resting = velocity;
            resting[axis] = 0.0f;
            SetVelocity(resting);
            StartBouncing(axis);
        } else {
            StartDecelerating(axis);
        }
    }
}

// The body of the content's offset hook. `OnEnable` installs it only where `_scrollable` is set,
// which is why it is used here without a check. Requests that are not to be clamped pass
// unchanged.
Vec2 UIScrollableDynamicsController::ApplyRubberBand(Vec2 requested, bool clampToBounds) const {
    if (!clampToBounds) {
        return requested;
    }
    if (_dragStartedWithContentOffsetOutsideBounds) {
        // Shifts the request from the shown start of the drag to the raw one, as the band is about
        // to be applied again. If the drag began at a shown 120 that stands for a raw 160, a
        // request of 130 becomes 170; without the shift the stretch would be squeezed twice.
        requested = requested - _dragStartContentOffset + _dragStartContentOffsetRaw;
    }
    const UIBounds limits = _scrollable->ContentOffsetBounds();
    const Vec2 size = _scrollable->BoundsSize();
    Vec2 result = requested;
    for (const int axis : {Y, X}) {
        const UIRubberBand band{_rubberBandStretchCoefficient, size[axis], limits.min[axis], limits.max[axis]};
        if (requested[axis] > limits.max[axis]) {
            // Past an elastic edge the band decides how far the content follows; past any other
            // edge it stops dead. With limits of 0 to 200, a request of 250 on x goes through the
            // band if the left edge is elastic and gives 200 if not.
            result[axis] = IsElasticEdge(ElasticEdgeAbove(axis)) ? band.Clamp(requested[axis]) : limits.max[axis];
        } else if (requested[axis] < limits.min[axis]) {
            result[axis] = IsElasticEdge(ElasticEdgeBelow(axis)) ? band.Clamp(requested[axis]) : limits.min[axis];
        }
    }
    return result;
}

void UIScrollableDynamicsController::AddSample(const UIScrollerDragEventData& data) {
    if (!_scroller || !_scroller->Viewport()) {
        return;
    }
    // Measured in the viewport's own space, so that the velocity comes out in its units and not in
    // screen units. Without a scroller or viewport no sample is kept, and the release velocity is
    // zero.
    const Vec2 position = _scroller->Viewport()->ScreenPointToLocalPointInViewport(data.pointerPosition, data.camera);
    _velocityCalculator.AddSample(position, Elapsed());
}

// Built once and kept, because `OnDisable` compares the content's hook with this one to tell
// whether it is still its own to remove.
UIScrollable::OffsetHook UIScrollableDynamicsController::OffsetHook() {
    if (!_offsetHook) {
        // The content may outlive the controller, and keeps the hook until the controller is disabled.
        const Handle<UIScrollableDynamicsController> self = this;
        _offsetHook = [self](const Handle<UIScrollable>& /*scrollable*/, Vec2 requested, bool clampToBounds) {
            // Once the controller is gone the request passes through as it is, without stretch or
            // limits.
            return self ? self->ApplyRubberBand(requested, clampToBounds) : requested;
        };
    }
    return _offsetHook;
}

UIEdge UIScrollableDynamicsController::ElasticEdgeBelow(int axis) const {
    // An offset below its least has pulled the content's far edge inwards: its right edge, or its top.
    return axis == X ? UIEdge::Right : UIEdge::Top;
}

// The counterpart for an offset above its greatest, which pulls the near edge inwards: the left
// edge, or the bottom.
UIEdge UIScrollableDynamicsController::ElasticEdgeAbove(int axis) const {
    return axis == X ? UIEdge::Left : UIEdge::Bottom;
}

void UIScrollableDynamicsController::Raise(const Event<UIScrollableEvent>& event) {
    event.Raise({_scrollable});
}

} // namespace Quill::Trellis
