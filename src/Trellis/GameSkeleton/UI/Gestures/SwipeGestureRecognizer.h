#pragma once

#include "Trellis/GameSkeleton/UI/Gestures/GestureRecognizer.h"
#include "Trellis/GameSkeleton/UI/Gestures/SwipeEventData.h"

#include <deque>
#include <map>
#include <optional>

namespace Quill::Trellis::Gestures {

namespace SwipeGestureDirectionExtensions {

/// A direction as a step of one on each axis it goes along; diagonals are not shortened.
Vec2 ToNormalizedDirection(SwipeGestureDirection direction);

} // namespace SwipeGestureDirectionExtensions

/// Told when a swipe is recognized, with its directions.
class SwipeGestureRecognizerEvent final : public GestureRecognizerEvent {
public:
    SwipeGestureRecognizerEvent(Handle<IGestureRecognizer> recognizer, SwipeGestureDirection direction)
        : GestureRecognizerEvent(std::move(recognizer)), _swipeDirection(direction) {}

    SwipeGestureDirection SwipeDirection() const { return _swipeDirection; }

private:
    SwipeGestureDirection _swipeDirection;
};

/// Recognizes a quick, straight stroke in the UI, of one pointer or of several that go the same way at about the same
/// time. It watches each pointer over a sliding window of its latest samples, which starts again where a stroke turns
/// back.
class SwipeGestureRecognizer final : public GestureRecognizer {
public:
    static constexpr float MAX_SIMULTANEOUS_SWIPE_INTERVAL_DEFAULT = 0.125f;

    /// A sample of a stroke: pixels, unscaled seconds and the frame.
    struct PositionInTime {
        Vec2 position;
        float time = 0.0f;
        int frameNumber = 0;
    };

    /// Follows one pointer's stroke and tells what swipe it makes.
    class SwipeDetector {
    public:
        static constexpr float FUZZINESS_FACTOR = 10.0f;
        static constexpr float FUZZINESS_MULTIPLIER = SwipeGeometry::FUZZINESS_MULTIPLIER;
        static constexpr float MAX_SWIPE_DURATION_DEFAULT = 0.25f;
        static constexpr float MIN_SWIPE_DISTANCE_DEFAULT = 2.0f;
        static constexpr int MAX_SAMPLES_DEFAULT = 128;
        static constexpr int FRAME_THRESHOLD_DEFAULT = 1;

        static void Describe(TypeBuilder<SwipeDetector>& type);

        SwipeDetector() = default;
        /// The template's settings, without its samples.
        static SwipeDetector From(const SwipeDetector& original);

        /// In centimetres.
        float MinSwipeDistance() const { return _minSwipeDistance; }
        void SetMinSwipeDistance(float distance);
        float MinSwipeDistanceSqr();
        float MaxSwipeDuration() const { return _maxSwipeDuration; }
        void SetMaxSwipeDuration(float seconds) { _maxSwipeDuration = seconds; }
        /// Whether every sample of the stroke counts, rather than the latest ones.
        bool Contiguous() const { return _contiguous; }
        void SetContiguous(bool contiguous) { _contiguous = contiguous; }
        int MaxSamples() const { return _maxSamples; }
        void SetMaxSamples(int count) { _maxSamples = count; }
        int FrameThreshold() const { return _frameThreshold; }
        void SetFrameThreshold(int frames) { _frameThreshold = frames; }
        SwipeGestureDirection Directions() const { return _directions; }
        void SetDirections(SwipeGestureDirection directions) { _directions = directions; }

        void Reset();
        void AddSample(Vec2 position, float time, int frameNumber);
        /// None unless the window makes a swipe in an allowed direction.
        SwipeGestureDirection DetectSwipe();

        static SwipeGestureDirection GetDirection(Vec2 fromPoint, Vec2 toPoint);
        /// `degreeAngle` grows clockwise from the right.
        static SwipeGestureDirection GetDirection(float degreeAngle);
        /// Whether the second direction turns back on the first along either axis.
        static bool FlippedDirection(Vec2 first, Vec2 second);

    private:
        void DropOldest();

        float _minSwipeDistance = MIN_SWIPE_DISTANCE_DEFAULT;
        std::optional<float> _minSwipeDistanceSqr;
        float _maxSwipeDuration = MAX_SWIPE_DURATION_DEFAULT;
        bool _contiguous = false;
        int _maxSamples = MAX_SAMPLES_DEFAULT;
        int _frameThreshold = FRAME_THRESHOLD_DEFAULT;
        SwipeGestureDirection _directions = SwipeGestureDirection::Cardinal;
        std::deque<PositionInTime> _samples;
        SwipeGestureDirection _lastDirection = SwipeGestureDirection::None;
        std::optional<PositionInTime> _lastSample;
    };

    static void Describe(TypeBuilder<SwipeGestureRecognizer>& type);

    int MinPointersRequired() const { return _minPointersRequired; }
    void SetMinPointersRequired(int count) { _minPointersRequired = count; }
    bool HasMultiplePointers() const { return _minPointersRequired > 1; }
    float MaxSimultaneousSwipeInterval() const { return _maxSimultaneousSwipeInterval; }
    void SetMaxSimultaneousSwipeInterval(float seconds) { _maxSimultaneousSwipeInterval = seconds; }
    /// Set only while Recognized is raised.
    SwipeGestureDirection RecognizedDirections() const { return _recognizedDirections; }
    SwipeDetector& Detector() { return _swipeDetector; }

    void OnPointerBegan(const GesturePointerData& input) override;
    void OnPointersBegan(GesturePointers inputs) override;
    void OnPointerMoved(const GesturePointerData& input) override;
    void OnPointersMoved(GesturePointers inputs) override;
    void OnPointerEnded(const GesturePointerData& input) override;
    void OnPointerCanceled(const GesturePointerData& input) override;
    void OnPointersCanceled(GesturePointers inputs) override;

    void Reset() override;

private:
    /// The pointers that have lately swiped one way.
    struct SwipeDirectionData {
        float startTime = 0.0f;
        int pointerCount = 0;
    };

    void InvokeOnRecognizedEvent() override;
    void CountSwipe(SwipeGestureDirection direction, float time);

    int _minPointersRequired = 1;
    float _maxSimultaneousSwipeInterval = MAX_SIMULTANEOUS_SWIPE_INTERVAL_DEFAULT;
    SwipeDetector _swipeDetector;
    std::map<int, SwipeDetector> _swipeDetectors;
    std::map<SwipeGestureDirection, SwipeDirectionData> _trackedDirections;
    SwipeGestureDirection _recognizedDirections = SwipeGestureDirection::None;
};

} // namespace Quill::Trellis::Gestures
