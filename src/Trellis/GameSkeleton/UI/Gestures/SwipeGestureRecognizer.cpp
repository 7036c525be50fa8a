/*
 * Turns pointer presses, moves and releases into swipe results. A press gives the pointer its own
 * detector, set up from the configured template; moves add samples to it, and the release takes it
 * out of the map and asks it for a direction. No direction means Failed. Otherwise one swipe is
 * enough when a single pointer is required, while for more the swipes are counted per direction
 * within a short interval. The directions found are stored before the state changes, because the
 * Recognized event is built from them.
 */
#include "Trellis/GameSkeleton/UI/Gestures/SwipeGestureRecognizer.h"

#include "Trellis/Utilities/ScreenUtility.h"

#include <vector>

namespace Quill::Trellis::Gestures {

namespace {

/// Samples closer than this, squared in pixels, are one.
constexpr float SameSampleSqr = 0.01f;

float SquaredDistance(Vec2 first, Vec2 second) {
    const Vec2 difference = second - first;
    return glm::dot(difference, difference);
}

using SwipeGestureDirectionExtensions::ToNormalizedDirection;

} // namespace

// None, and any value that is not one of the eight cases, gives zero on both axes, which
// `FlippedDirection` never takes for a turn.
Vec2 SwipeGestureDirectionExtensions::ToNormalizedDirection(SwipeGestureDirection direction) {
    switch (direction) {
    case SwipeGestureDirection::Left:
        return {-1, 0};
    case SwipeGestureDirection::Right:
        return {1, 0};
    case SwipeGestureDirection::Up:
        return {0, 1};
    case SwipeGestureDirection::Down:
        return {0, -1};
    case SwipeGestureDirection::UpLeft:
        return {-1, 1};
    case SwipeGestureDirection::DownLeft:
        return {-1, -1};
    case SwipeGestureDirection::UpRight:
        return {1, 1};
    case SwipeGestureDirection::DownRight:
        return {1, -1};
    default:
        return {0, 0};
    }
}

void SwipeGestureRecognizer::SwipeDetector::Describe(TypeBuilder<SwipeDetector>& type) {
    type.Field<&SwipeDetector::_minSwipeDistance>("minSwipeDistance")
        .Field<&SwipeDetector::_maxSwipeDuration>("maxSwipeDuration")
        .Field<&SwipeDetector::_contiguous>("contiguous")
        .Field<&SwipeDetector::_maxSamples>("maxSamples")
        .Field<&SwipeDetector::_frameThreshold>("frameThreshold")
        .Field<&SwipeDetector::_directions>("directions");
}

// The cached square is left empty along with the samples, so the copy works it out from its own
// distance on first use.
SwipeGestureRecognizer::SwipeDetector SwipeGestureRecognizer::SwipeDetector::From(const SwipeDetector& original) {
    SwipeDetector copy;
    copy._minSwipeDistance = original._minSwipeDistance;
    copy._maxSwipeDuration = original._maxSwipeDuration;
    copy._contiguous = original._contiguous;
    copy._maxSamples = original._maxSamples;
    copy._frameThreshold = original._frameThreshold;
    copy._directions = original._directions;
    return copy;
}

// Both values change together, since `MinSwipeDistanceSqr` would otherwise go on returning the
// square of the old distance.
void SwipeGestureRecognizer::SwipeDetector::SetMinSwipeDistance(float distance) {
    _minSwipeDistance = distance;
    _minSwipeDistanceSqr = distance * distance;
}

// Filled on first use because the distance can also be set through its described field, which
// bypasses the setter. The default of 2 gives 4.
float SwipeGestureRecognizer::SwipeDetector::MinSwipeDistanceSqr() {
    if (!_minSwipeDistanceSqr) {
        _minSwipeDistanceSqr = _minSwipeDistance * _minSwipeDistance;
    }
    return *_minSwipeDistanceSqr;
}

void SwipeGestureRecognizer::SwipeDetector::Reset() {
    _samples.clear();
    _lastSample.reset();
    _lastDirection = SwipeGestureDirection::None;
}

// Old samples are dropped before the last one is read, because emptying the window also clears the
// last sample. The new position then opens a fresh window and has nothing to be compared with.
void SwipeGestureRecognizer::SwipeDetector::AddSample(Vec2 position, float time, int frameNumber) {
    // The limit is a squared distance, so a move of 0.05 pixels (0.0025) is ignored and one of 0.2
    // pixels (0.04) is kept.
    if (_lastSample && SquaredDistance(_lastSample->position, position) < SameSampleSqr) {
        return;
    }
    if (!_contiguous) {
        // With a limit of 0.25 seconds, a sample from 1.00 is dropped when one arrives at 1.30.
        while (!_samples.empty() && time - _samples.front().time > _maxSwipeDuration) {
            DropOldest();
        }
        // Makes room for the sample about to be added: with 128 held and a limit of 128, one goes.
        // The empty check ends the loop when the limit is zero or less.
        while (!_samples.empty() && std::ssize(_samples) + 1 > _maxSamples) {
            DropOldest();
        }
    }
    if (_lastSample) {
        // Time and frame must both advance, so of several samples in one frame the first is kept.
        if (time <= _lastSample->time || frameNumber <= _lastSample->frameNumber) {
            return;
        }
        const SwipeGestureDirection direction = GetDirection(_lastSample->position, position);
        SwipeGestureDirection next = direction;
        if (_lastDirection != SwipeGestureDirection::None &&
            FlippedDirection(ToNormalizedDirection(_lastDirection), ToNormalizedDirection(direction))) {
            next = SwipeGestureDirection::None;
        }
        // A stroke that turns back starts again from where it turned.
        if (!_contiguous && next == SwipeGestureDirection::None) {
            // After a move right, a move left leaves the turning point and the new position in the
            // window, with left as the direction. A contiguous stroke keeps its samples and has
            // None as its last direction instead.
            _samples = {*_lastSample};
            next = direction;
        }
        _lastDirection = next;
    }
    _samples.push_back({position, time, frameNumber});
    _lastSample = _samples.back();
}

void SwipeGestureRecognizer::SwipeDetector::DropOldest() {
    _samples.pop_front();
    // Without this, the next sample would be measured against one that has already left the
    // window.
    if (_samples.empty()) {
        _lastSample.reset();
    }
}

SwipeGestureDirection SwipeGestureRecognizer::SwipeDetector::DetectSwipe() {
    if (_samples.size() < 2) {
        return SwipeGestureDirection::None;
    }
    const PositionInTime& first = _samples.front();
    const PositionInTime& last = _samples.back();
    // A sliding window has already shed samples this old, so it is contiguous strokes that get
    // here. With a threshold of 1, a stroke from frame 10 to frame 11 that took 0.4 seconds still
    // passes, without the distance and shape test below.
    if (last.time - first.time > _maxSwipeDuration) {
        // A stroke stretched by one slow frame still counts, on its direction alone.
        if (last.frameNumber - first.frameNumber <= _frameThreshold) {
            return _lastDirection & _directions;
        }
        return SwipeGestureDirection::None;
    }
    std::vector<Vec2> points;
    for (const PositionInTime& sample : _samples) {
        points.push_back(sample.position);
    }
    const Vec2 pixelsPerCentimeter(ScreenUtility::PixelsPerCentimeterX(), ScreenUtility::PixelsPerCentimeterY());
    if (!SwipeGeometry::IsSwipe(points, pixelsPerCentimeter, MinSwipeDistanceSqr())) {
        return SwipeGestureDirection::None;
    }
    // The direction runs from the window's first point to its last, and the mask turns one that is
    // not allowed into None.
    return GetDirection(first.position, last.position) & _directions;
}

SwipeGestureDirection SwipeGestureRecognizer::SwipeDetector::GetDirection(Vec2 fromPoint, Vec2 toPoint) {
    return SwipeGeometry::DirectionBetween(fromPoint, toPoint);
}

SwipeGestureDirection SwipeGestureRecognizer::SwipeDetector::GetDirection(float degreeAngle) {
    return SwipeGeometry::DirectionFromAngle(degreeAngle);
}

// An axis counts only if both directions move along it: up-right to up is no turn, up-right to
// up-left is one on x.
bool SwipeGestureRecognizer::SwipeDetector::FlippedDirection(Vec2 first, Vec2 second) {
    const bool turnsOnX = first.x != 0.0f && second.x != 0.0f && (first.x > 0.0f) != (second.x > 0.0f);
    const bool turnsOnY = first.y != 0.0f && second.y != 0.0f && (first.y > 0.0f) != (second.y > 0.0f);
    return turnsOnX || turnsOnY;
}

QUILL_REGISTER(Gestures::SwipeGestureRecognizer, Gestures::GestureRecognizer);

void SwipeGestureRecognizer::Describe(TypeBuilder<SwipeGestureRecognizer>& type) {
    type.Field<&SwipeGestureRecognizer::_minPointersRequired>("minPointersRequired")
        .Field<&SwipeGestureRecognizer::_maxSimultaneousSwipeInterval>("maxSimultaneousSwipeInterval")
        .Field<&SwipeGestureRecognizer::_swipeDetector>("swipeDetector");
}

void SwipeGestureRecognizer::OnPointerBegan(const GesturePointerData& input) {
    if (!IsEnabled()) {
        return;
    }
    // An entry can already exist if the pointer's earlier release came while the recognizer was
    // disabled. It keeps its settings, and the reset below clears the old stroke.
    auto [entry, isNew] = _swipeDetectors.try_emplace(input.Id());
    if (isNew) {
        entry->second = SwipeDetector::From(_swipeDetector);
    }
    entry->second.Reset();
    entry->second.AddSample(input.Position(), input.Time(), input.FrameCount());
    SetState(GestureRecognizerState::Began);
}

void SwipeGestureRecognizer::OnPointersBegan(GesturePointers inputs) {
    for (const GesturePointerData& input : inputs) {
        OnPointerBegan(input);
    }
}

void SwipeGestureRecognizer::OnPointerMoved(const GesturePointerData& input) {
    if (!IsEnabled()) {
        return;
    }
    // A pointer pressed while the recognizer was disabled has no detector, and its moves are
    // ignored.
    if (const auto entry = _swipeDetectors.find(input.Id()); entry != _swipeDetectors.end()) {
        entry->second.AddSample(input.Position(), input.Time(), input.FrameCount());
    }
}

void SwipeGestureRecognizer::OnPointersMoved(GesturePointers inputs) {
    for (const GesturePointerData& input : inputs) {
        OnPointerMoved(input);
    }
}

void SwipeGestureRecognizer::OnPointerEnded(const GesturePointerData& input) {
    if (!IsEnabled()) {
        return;
    }
    const auto entry = _swipeDetectors.find(input.Id());
    if (entry == _swipeDetectors.end()) {
        return;
    }
    // The detector leaves the map before any state event is raised, so listeners run with this
    // pointer already gone. The release position is added as the last sample before detection.
    SwipeDetector detector = std::move(entry->second);
    _swipeDetectors.erase(entry);
    detector.AddSample(input.Position(), input.Time(), input.FrameCount());
    const SwipeGestureDirection direction = detector.DetectSwipe();
    if (direction == SwipeGestureDirection::None) {
        SetState(GestureRecognizerState::Failed);
        return;
    }
    if (_minPointersRequired <= 1) {
        _recognizedDirections |= direction;
        SetState(GestureRecognizerState::Recognized);
        return;
    }
    CountSwipe(direction, input.Time());
}

void SwipeGestureRecognizer::OnPointerCanceled(const GesturePointerData& input) {
    if (!IsEnabled()) {
        return;
    }
    _swipeDetectors.erase(input.Id());
}

void SwipeGestureRecognizer::OnPointersCanceled(GesturePointers inputs) {
    for (const GesturePointerData& input : inputs) {
        OnPointerCanceled(input);
    }
}

// Later swipes are merged into the directions with `|=`, so they must go back to None here or old
// ones would be reported again.
void SwipeGestureRecognizer::Reset() {
    GestureRecognizer::Reset();
    _recognizedDirections = SwipeGestureDirection::None;
}

// Passes a record of its own, so that listeners to Recognized get the directions as well as the
// recognizer.
void SwipeGestureRecognizer::InvokeOnRecognizedEvent() {
    Invoke(OnRecognizedEvent(), New<SwipeGestureRecognizerEvent>(this, _recognizedDirections));
}

// Needing 2 pointers within 0.125 seconds, a left swipe at 1.00 and another at 1.10 are recognized
// together; had the second come at 1.20, it would start a new count of one. The interval runs from
// the first swipe counted and later ones do not extend it.
void SwipeGestureRecognizer::CountSwipe(SwipeGestureDirection direction, float time) {
    SwipeDirectionData record{time, 1};
    if (const auto tracked = _trackedDirections.find(direction); tracked != _trackedDirections.end()) {
        record = tracked->second;
        if (time > record.startTime + _maxSimultaneousSwipeInterval) {
            record = {time, 1};
        } else {
            ++record.pointerCount;
        }
    }
    _trackedDirections[direction] = record;
    if (record.pointerCount < _minPointersRequired) {
        return;
    }
    // The count is removed before the event is raised, so the next swipe this way starts a new
    // group.
    _trackedDirections.erase(direction);
    _recognizedDirections |= direction;
    SetState(GestureRecognizerState::Recognized);
}

} // namespace Quill::Trellis::Gestures
