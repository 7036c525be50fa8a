#pragma once

#include "Trellis/Utilities/SwipeGeometry.h"
#include "Vellum/Core/Touch/Gestures/GestureRecognizer.h"

#include <unordered_map>
#include <vector>

namespace Quill::Vellum {

/// Recognizes a quick, straight stroke of one finger, or of several that go the same way at about the same time.
class SwipeGestureRecognizer final : public GestureRecognizer {
public:
    static constexpr float MAX_SWIPE_DURATION_DEFAULT = 0.25f;
    static constexpr float MIN_SWIPE_DISTANCE_DEFAULT = 2.0f;
    static constexpr float MAX_SIMULTANEOUS_SWIPE_INTERVAL_DEFAULT = 0.125f;

    /// In centimetres.
    float MinSwipeDistance() const { return _minSwipeDistance; }
    void SetMinSwipeDistance(float distance) { _minSwipeDistance = distance; }
    float MaxSwipeDuration() const { return _maxSwipeDuration; }
    void SetMaxSwipeDuration(float seconds) { _maxSwipeDuration = seconds; }
    int MinTouchesRequired() const { return _minTouchesRequired; }
    void SetMinTouchesRequired(int count) { _minTouchesRequired = count; }
    float MaxSimultaneousSwipeInterval() const { return _maxSimultaneousSwipeInterval; }
    void SetMaxSimultaneousSwipeInterval(float seconds) { _maxSimultaneousSwipeInterval = seconds; }

    /// Those that its listeners care for. It reports the others as well.
    SwipeDirection Directions() const { return _directions; }
    void SetDirections(SwipeDirection directions) { _directions = directions; }

    /// Set only while `Recognized` is raised.
    SwipeDirection RecognizedDirections() const { return _recognizedDirections; }

    void Reset() override;
    void TouchesBegan(const TouchDataList& touches) override;
    void TouchesMoved(const TouchDataList& touches) override;
    void TouchesEnded(const TouchDataList& touches) override;

    SwipeDirection DetectSwipe(const TouchData& touch) const;
    static SwipeDirection GetSwipeDirectionFromAngle(float degrees) {
        return SwipeGeometry::DirectionFromAngle(degrees);
    }

private:
    /// The fingers that have lately swiped one way.
    struct SwipeDirectionData {
        float startTime = 0.0f;
        int touchCount = 0;
    };

    bool TryAddPoint(const TouchData& touch);
    void CountSwipe(SwipeDirection direction);

    float _minSwipeDistance = MIN_SWIPE_DISTANCE_DEFAULT;
    float _maxSwipeDuration = MAX_SWIPE_DURATION_DEFAULT;
    int _minTouchesRequired = 1;
    float _maxSimultaneousSwipeInterval = MAX_SIMULTANEOUS_SWIPE_INTERVAL_DEFAULT;
    SwipeDirection _directions = SwipeDirection::Cardinal;
    std::unordered_map<int, std::vector<Vec2>> _touchPoints;
    std::unordered_map<SwipeDirection, SwipeDirectionData> _trackedDirections;
    SwipeDirection _recognizedDirections = SwipeDirection::None;
};

} // namespace Quill::Vellum
