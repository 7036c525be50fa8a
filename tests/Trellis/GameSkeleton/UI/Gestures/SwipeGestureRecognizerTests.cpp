/*
 * Feeds timed strokes to a swipe recognizer and checks which state events it raises and in which
 * direction. Points are given in centimetres and turned into pixels by the screen's density, so
 * the strokes keep their physical length on any screen. SetUp subscribes to four events and logs
 * them in order as text; Stroke plays a press, moves and a release through At, and TakeCalls
 * returns the log and empties it for the next stroke. The last tests check the direction
 * arithmetic directly, and the component that wraps a recognizer.
 */
#include "Engine/Core/Strings/Format.h"
#include "Support/EngineTest.h"
#include "Trellis/GameSkeleton/UI/Gestures/GestureBehaviour.h"
#include "Trellis/Utilities/ScreenUtility.h"

namespace Quill::Testing {

using namespace Trellis;
using namespace Trellis::Gestures;
using SwipeGestureDirectionExtensions::ToNormalizedDirection;

/// Strokes written as a list of (centimetres, seconds) points, fed straight to a recognizer.
class SwipeGestureRecognizerTest : public EngineTest {
protected:
    // The seconds are a point in time on a common clock, not the time since the point before.
    struct Point {
        Vec2 centimeters;
        float seconds = 0.0f;
    };

    void SetUp() override {
        LoadScene("{}");
        _recognizer = New<SwipeGestureRecognizer>();
        // Builds one logger per state. The inner lambda copies the state name, because the
        // argument is gone by the time an event arrives. An event that is no swipe event is logged
        // by its state alone.
        const auto note = [this](const std::string& state) {
            return [this, state](const Ref<GestureRecognizerEvent>& event) {
                const Ref<SwipeGestureRecognizerEvent> swipe = event.As<SwipeGestureRecognizerEvent>();
                _calls.push_back(swipe ? state + " " + EnumName(swipe->SwipeDirection()) : state);
            };
        };
        _recognizer->OnPossibleAsObservable().Subscribe(this, note("Possible"));
        _recognizer->OnBeganAsObservable().Subscribe(this, note("Began"));
        _recognizer->OnFailedAsObservable().Subscribe(this, note("Failed"));
        _recognizer->OnRecognizedAsObservable().Subscribe(this, note("Recognized"));
    }

    GesturePointerData At(const Point& point, int pointerId = 0) {
        PointerEventData event;
        event.pointerId = pointerId;
        GesturePointerData data(event);
        data.SetPosition(Vec2(300, 300) + point.centimeters * ScreenUtility::PixelsPerCentimeter());
        data.SetTime(point.seconds);
        // Each sample gets a frame of its own, so no two of them look simultaneous.
        data.SetFrameCount(++_frame);
        return data;
    }

    /// The first point presses, the last releases.
    void Stroke(const std::vector<Point>& points, int pointerId = 0) {
        // Needs at least two points, the press and the release. With exactly two, the loop does
        // not run and no move is sent.
        _recognizer->OnPointerBegan(At(points.front(), pointerId));
        for (std::size_t index = 1; index + 1 < points.size(); ++index) {
            _recognizer->OnPointerMoved(At(points[index], pointerId));
        }
        _recognizer->OnPointerEnded(At(points.back(), pointerId));
    }

    std::vector<std::string> TakeCalls() { return std::exchange(_calls, {}); }

    Ref<SwipeGestureRecognizer> _recognizer;
    std::vector<std::string> _calls;
    int _frame = 0;
};

TEST_F(SwipeGestureRecognizerTest, AQuickStraightStrokeIsASwipe) {
    Stroke({{{0, 0}, 0.0f}, {{1.5f, 0}, 0.1f}, {{3, 0}, 0.2f}});
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Began", "Recognized Right", "Possible"}));
    EXPECT_EQ(_recognizer->State(), GestureRecognizerState::Possible);
    // Recognizing ends with a return to Possible, and the directions found are cleared with it.
    EXPECT_EQ(_recognizer->RecognizedDirections(), SwipeGestureDirection::None);
}

TEST_F(SwipeGestureRecognizerTest, StrokesThatAreNoSwipesFail) {
    // In the slow stroke the window reaches back from 0.6 to 0.35, so it covers 3 to 3.5, half a
    // centimetre. The detour's path is about 4.2 centimetres long for 3 in a straight line.
    const std::vector<std::vector<Point>> strokes = {
        // Up and to the right is no cardinal direction.
        {{{0, 0}, 0.0f}, {{2, 2}, 0.1f}, {{3, 3}, 0.2f}},
        // Too short.
        {{{0, 0}, 0.0f}, {{1.5f, 0}, 0.1f}},
        // Slow: only the last quarter second counts, and it covers too little.
        {{{0, 0}, 0.0f}, {{2, 0}, 0.3f}, {{3, 0}, 0.5f}, {{3.5f, 0}, 0.6f}},
        // A detour.
        {{{0, 0}, 0.0f}, {{1.5f, 1.5f}, 0.05f}, {{3, 0}, 0.1f}},
    };
    for (const std::vector<Point>& stroke : strokes) {
        Stroke(stroke);
        EXPECT_EQ(_recognizer->State(), GestureRecognizerState::Failed);
        EXPECT_EQ(TakeCalls().back(), "Failed");
    }
}

TEST_F(SwipeGestureRecognizerTest, AStrokeThatTurnsBackCountsFromTheTurn) {
    // From the start to the end is just 1 centimetre, but from the turn at -2 it is 3, in a tenth
    // of a second.
    Stroke({{{0, 0}, 0.0f}, {{-2, 0}, 0.1f}, {{-0.5f, 0}, 0.15f}, {{1, 0}, 0.2f}});
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Began", "Recognized Right", "Possible"}));
}

TEST_F(SwipeGestureRecognizerTest, ARestBeforeTheReleaseKeepsTheSwipe) {
    // The release sample does not move, so it is dropped and the window is not measured against it.
    Stroke({{{0, 0}, 0.0f}, {{3, 0}, 0.1f}, {{3, 0}, 2.0f}});
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Began", "Recognized Right", "Possible"}));
}

TEST_F(SwipeGestureRecognizerTest, ACanceledPointerChangesNothing) {
    _recognizer->OnPointerBegan(At({{0, 0}, 0.0f}));
    _recognizer->OnPointerCanceled(At({{3, 0}, 0.1f}));
    // The pointer is already forgotten, so its release neither recognizes the swipe nor fails it.
    _recognizer->OnPointerEnded(At({{3, 0}, 0.2f}));
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"Began"});
    EXPECT_EQ(_recognizer->State(), GestureRecognizerState::Began);
}

TEST_F(SwipeGestureRecognizerTest, SeveralPointersMustSwipeTogether) {
    _recognizer->SetMinPointersRequired(2);
    Stroke({{{0, 0}, 0.0f}, {{-3, 0}, 0.1f}}, 0);
    // One finished stroke of the two required is kept waiting, and does not fail.
    EXPECT_EQ(_recognizer->State(), GestureRecognizerState::Began);
    Stroke({{{0, 0}, 0.1f}, {{-3, 0}, 0.2f}}, 1);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Began", "Recognized Left", "Possible"}));

    // Too far apart, the second starts a count of its own.
    Stroke({{{0, 0}, 1.0f}, {{-3, 0}, 1.1f}}, 0);
    Stroke({{{0, 0}, 1.2f}, {{-3, 0}, 1.3f}}, 1);
    // The second pointer starts 0.1 seconds after the first was released, whereas above it started
    // at that very moment. The state is already Began, so the new count raises no second event.
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"Began"});
}

TEST_F(SwipeGestureRecognizerTest, DirectionsBySectorAndTurns) {
    // Angles grow clockwise from the right, in sectors of 45 degrees centred on their direction. A
    // border belongs to the sector that starts there, as 22.5 does to DownRight, except that
    // UpRight holds both of its borders, 292.5 and 337.5.
    const std::pair<float, SwipeGestureDirection> angles[] = {
        {0.0f, SwipeGestureDirection::Right},     {22.5f, SwipeGestureDirection::DownRight},
        {90.0f, SwipeGestureDirection::Down},     {202.5f, SwipeGestureDirection::UpLeft},
        {292.5f, SwipeGestureDirection::UpRight}, {337.5f, SwipeGestureDirection::UpRight},
        {337.6f, SwipeGestureDirection::Right},
    };
    for (const auto& [angle, direction] : angles) {
        EXPECT_EQ(SwipeGestureRecognizer::SwipeDetector::GetDirection(angle), direction) << angle;
    }
    EXPECT_EQ(SwipeGestureRecognizer::SwipeDetector::GetDirection({0, 0}, {0, 10}), SwipeGestureDirection::Up);
    using Detector = SwipeGestureRecognizer::SwipeDetector;
    EXPECT_TRUE(Detector::FlippedDirection(ToNormalizedDirection(SwipeGestureDirection::Down),
                                           ToNormalizedDirection(SwipeGestureDirection::Up)));
    // This pair and the next are both 90 degrees apart. Here the vertical part changes its sign,
    // which counts as a turn; between Left and Up no part does.
    EXPECT_TRUE(Detector::FlippedDirection(ToNormalizedDirection(SwipeGestureDirection::UpRight),
                                           ToNormalizedDirection(SwipeGestureDirection::DownRight)));
    EXPECT_FALSE(Detector::FlippedDirection(ToNormalizedDirection(SwipeGestureDirection::Left),
                                            ToNormalizedDirection(SwipeGestureDirection::Up)));
}

TEST_F(SwipeGestureRecognizerTest, TheWrapperReadsDisabledWhileItsComponentIsOff) {
    LoadScene(R"({"/Swipe": {"SwipeGestureBehaviour": {"gestureRecognizer": {"minPointersRequired": 2}}}})");
    const Handle<SwipeGestureBehaviour> behaviour = Find<SwipeGestureBehaviour>("Swipe");
    EXPECT_EQ(behaviour->GestureRecognizer()->MinPointersRequired(), 2);
    EXPECT_TRUE(behaviour->IsEnabled());
    // The component and the recognizer each have a switch, and the wrapper reads enabled when both
    // are on. The qualified call sets the component's own.
    behaviour->Component::SetEnabled(false);
    EXPECT_FALSE(behaviour->IsEnabled());
    EXPECT_TRUE(behaviour->GestureRecognizer()->IsEnabled());
    // What it is fed still reaches the recognizer.
    behaviour->OnPointerBegan(At({{0, 0}, 0.0f}));
    EXPECT_EQ(behaviour->State(), GestureRecognizerState::Began);

    // The component goes back on first, so the recognizer's switch alone accounts for the result
    // below.
    behaviour->Component::SetEnabled(true);
    behaviour->SetEnabled(false);
    EXPECT_FALSE(behaviour->IsEnabled());
    EXPECT_TRUE(behaviour->Component::IsEnabled());
}

} // namespace Quill::Testing
