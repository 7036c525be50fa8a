/*
 * Collects the points of each touch by id and, when the touch ends, decides whether they form a
 * swipe. Swipes of the same direction are counted within a set interval, and the gesture is
 * recognized once enough touches agree.
 */
#include "Vellum/Core/Touch/Gestures/SwipeGestureRecognizer.h"

#include "Engine/Core/Time/Time.h"

namespace Quill::Vellum {

void SwipeGestureRecognizer::Reset() {
    // SetState calls this right after the event, so listeners have to read the directions while it
    // is raised.
    _recognizedDirections = SwipeDirection::None;
    GestureRecognizer::Reset();
}

void SwipeGestureRecognizer::TouchesBegan(const TouchDataList& touches) {
    if (!isEnabled) {
        return;
    }
    for (const Ref<TouchData>& touch : touches) {
        _touchPoints[touch->id] = {touch->position};
    }
}

void SwipeGestureRecognizer::TouchesMoved(const TouchDataList& touches) {
    if (!isEnabled) {
        return;
    }
    for (const Ref<TouchData>& touch : touches) {
        TryAddPoint(*touch);
    }
}

void SwipeGestureRecognizer::TouchesEnded(const TouchDataList& touches) {
    if (!isEnabled) {
        return;
    }
    for (const Ref<TouchData>& touch : touches) {
        if (!TryAddPoint(*touch)) {
            continue;
        }
        if (const SwipeDirection direction = DetectSwipe(*touch); direction != SwipeDirection::None) {
            CountSwipe(direction);
        }
        _touchPoints[touch->id].clear();
    }
}

SwipeDirection SwipeGestureRecognizer::DetectSwipe(const TouchData& touch) const {
    const auto stroke = _touchPoints.find(touch.id);
    if (stroke == _touchPoints.end() || !TouchRecognizer()) {
        return SwipeDirection::None;
    }
    const bool isLate = Time::Now() > touch.startTime + _maxSwipeDuration;
    // A hitch must not cost a swipe: with a limit of 0.5 s, a touch begun in the previous frame
    // still counts if the frame took 0.7 s.
    const bool tookOneSlowFrame = touch.BeganInPreviousFrame() && Time::UnscaledDelta() >= _maxSwipeDuration;
    if (isLate && !tookOneSlowFrame) {
        return SwipeDirection::None;
    }
    const std::vector<Vec2>& points = stroke->second;
    if (!SwipeGeometry::IsSwipe(points, PixelsPerCentimeter(), _minSwipeDistance * _minSwipeDistance)) {
        return SwipeDirection::None;
    }
    return SwipeGeometry::DirectionBetween(points.front(), points.back());
}

bool SwipeGestureRecognizer::TryAddPoint(const TouchData& touch) {
    const auto stroke = _touchPoints.find(touch.id);
    if (stroke == _touchPoints.end()) {
        return false;
    }
    stroke->second.push_back(touch.position);
    return true;
}

void SwipeGestureRecognizer::CountSwipe(SwipeDirection direction) {
    SwipeDirectionData& tracked = _trackedDirections[direction];
    // The interval runs from the first swipe and is not extended. With two touches required and
    // 0.2 s allowed, swipes at 1.0 and 1.1 are recognized; at 1.0 and 1.3 the second starts a new
    // count.
    if (tracked.touchCount == 0 || Time::Now() > tracked.startTime + _maxSimultaneousSwipeInterval) {
        tracked = {.startTime = Time::Now()};
    }
    if (++tracked.touchCount < _minTouchesRequired) {
        return;
    }
    _trackedDirections.erase(direction);
    // Must be set before SetState, which raises the event and then clears it.
    _recognizedDirections |= direction;
    SetState(GestureRecognizerState::Recognized);
}

} // namespace Quill::Vellum
