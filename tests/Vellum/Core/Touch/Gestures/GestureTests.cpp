/*
 * Feeds finger and mouse input to a touch recognizer and checks which taps and swipes come out.
 * The fixture attaches one recognizer of each kind, and their callbacks append to a shared list
 * that Heard() returns and empties. Distances are in pixels at a fixed density, so 100 of them
 * make a centimetre in these tests. The mapping from angle to swipe direction is tested apart,
 * without a scene.
 */
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Input/InputFeed.h"
#include "Support/EngineTest.h"
#include "Support/Hand.h"
#include "Trellis/Utilities/ScreenUtility.h"
#include "Vellum/Core/Touch/Gestures/SwipeGestureRecognizer.h"
#include "Vellum/Core/Touch/Gestures/TapGestureRecognizer.h"
#include "Vellum/Core/Touch/Gestures/TouchRecognizer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Quill::Testing {

namespace {

using namespace Vellum;
using testing::ElementsAre;
using testing::IsEmpty;

class GestureTest : public EngineTest {
protected:
    void SetUp() override {
        // 100 pixels to the centimetre.
        Screen::SetDpi(254);
        LoadScene(R"({"/Camera": {"Camera": {}, "TouchRecognizer": {"enableMultiTouch": true}}})");
        _touches = Find<TouchRecognizer>("Camera");
        _touches->Initialize(Find<Camera>("Camera"));
        _touches->ObserveTouches();
        _touches->AddGestureRecognizer(_tap);
        _touches->AddGestureRecognizer(_swipe);
        _tap->Recognized().Subscribe(this, [this] { _heard.emplace_back("tap"); });
        // The directions are read inside the callback because they are back at None once the swipe
        // is over.
        _swipe->Recognized().Subscribe(this, [this] { _heard.push_back(EnumName(_swipe->RecognizedDirections())); });
    }

    // Adds id, phase and horizontal movement of a touch to the same list that takes the gesture
    // names. Events before the call go unrecorded, so the place of the call in a test decides what
    // is heard.
    void NotePhases() {
        for (const auto& phase :
             {_touches->TouchBeganEvent(), _touches->TouchMovedEvent(), _touches->TouchStationaryEvent(),
              _touches->TouchEndedEvent(), _touches->TouchCanceledEvent()}) {
            phase.Subscribe(this, [this](const Ref<TouchData>& touch) {
                _heard.push_back(fmt::format("{} {} {}", touch->id, EnumName(touch->phase), touch->deltaPosition.x));
            });
        }
    }

    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

    Handle<TouchRecognizer> _touches;
    Ref<TapGestureRecognizer> _tap = New<TapGestureRecognizer>();
    Ref<SwipeGestureRecognizer> _swipe = New<SwipeGestureRecognizer>();
    std::vector<std::string> _heard;
};

TEST_F(GestureTest, TheMouseStandsInForAFinger) {
    NotePhases();
    Hand::Mouse(*this).Press(Vec2(10, 0)).MoveTo(Vec2(10, 0)).MoveTo(Vec2(50, 0)).Release();
    Step();
    EXPECT_THAT(Heard(), ElementsAre("-1 Began 0", "-1 Stationary 0", "-1 Moved 40", "-1 Ended 0"));

    // Press and release fall into one frame, and both phases must still be reported along with the
    // tap.
    InputFeed::PressMouse();
    InputFeed::ReleaseMouse();
    Step();
    EXPECT_THAT(Heard(), ElementsAre("-1 Began 0", "-1 Ended 0", "tap"));
}

TEST_F(GestureTest, StoppingCancelsRestingFingersAndThenMovingOnes) {
    Hand moving(*this, 0);
    moving.Press(Vec2(0, 0));
    Hand(*this, 1).Press(Vec2(0, 0));
    moving.MoveTo(Vec2(5, 0));
    NotePhases();
    // The notes show the phase that a touch last had, not Canceled. Finger 1 comes first because
    // it rests, although finger 0 was pressed earlier.
    _touches->StopObservingTouches();
    Step(2);
    EXPECT_THAT(Heard(), ElementsAre("1 Stationary 0", "0 Moved 5"));
}

TEST_F(GestureTest, ATapIsShortAndCloseOnEachAxis) {
    const auto hold = [this](int frames, float secondsEach) {
        Hand(*this).Press(Vec2(0, 0));
        Step(frames - 1, secondsEach);
        InputFeed::ReleaseFinger(0);
        Step(1, secondsEach);
        return Heard();
    };
    // Both calls last 0.2 seconds after the press, as 1 x 0.2 and 2 x 0.1, but only the one-frame
    // hold is a tap.
    EXPECT_THAT(hold(1, 0.2f), ElementsAre("tap"));
    EXPECT_THAT(hold(2, 0.1f), IsEmpty());

    // This is 0.15 cm on each axis and is accepted; the 0.25 cm on one axis below is not.
    Hand(*this).Press(Vec2(0, 0)).MoveTo(Vec2(15, 15)).Release();
    EXPECT_THAT(Heard(), ElementsAre("tap"));
    Hand(*this).Press(Vec2(0, 0)).MoveTo(Vec2(25, 0)).Release();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(GestureTest, ASwipeIsLongQuickAndStraight) {
    Hand finger(*this);
    finger.Drag(Vec2(0, 0), Vec2(0, 300)).Drag(Vec2(300, 300), Vec2(0, 0));
    EXPECT_THAT(Heard(), ElementsAre("Up", "DownLeft"));
    EXPECT_EQ(_swipe->RecognizedDirections(), SwipeDirection::None);

    // Three swipes that fail in different ways: 1.9 cm is too short, the slide in 20 steps is too
    // slow, and the detour through x 60 makes a path of about 323 pixels for a distance of 300.
    finger.Drag(Vec2(0, 0), Vec2(0, 190));
    finger.Press(Vec2(0, 0)).SlideTo(Vec2(0, 300), 20).Release();
    finger.Press(Vec2(0, 0)).MoveTo(Vec2(60, 150)).MoveTo(Vec2(0, 300)).Release();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(GestureTest, SeveralFingersMustSwipeTogether) {
    _swipe->SetMinTouchesRequired(2);
    const auto swipeLeft = [this](int finger) { Hand(*this, finger).Press(Vec2(300, 0)).MoveTo(Vec2(0, 0)).Release(); };
    swipeLeft(0);
    // The wait keeps fingers 0 and 1 from counting together. Fingers 2 and 3 follow without one,
    // and a single Left is heard.
    StepSeconds(0.2f);
    swipeLeft(1);
    EXPECT_THAT(Heard(), IsEmpty());
    swipeLeft(2);
    swipeLeft(3);
    EXPECT_THAT(Heard(), ElementsAre("Left"));
}

TEST_F(GestureTest, APerspectiveCameraIsRefused) {
    const Vec2 before = _touches->PixelsToPoints();
    EXPECT_FLOAT_EQ(before.y, 10.0f / Screen::Height());
    Find<Camera>("Camera")->SetOrthographic(false);
    _touches->Initialize(Find<Camera>("Camera"));
    EXPECT_TRUE(TookError("non-orthographic camera"));
    EXPECT_EQ(_touches->PixelsToPoints(), before);
}

TEST_F(GestureTest, AScreenThatReportsNoDensityHasTheDefault) {
    Restart();
    // 78.74 pixels per centimetre are 200 per inch (200 / 2.54).
    EXPECT_NEAR(ScreenUtility::PixelsPerCentimeterX(), 78.74f, 0.01f);
}

TEST(SwipeGeometryTest, ABoundaryBelongsToTheSectorAfterItExceptTheLast) {
    using enum SwipeDirection;
    // Angles grow clockwise from Right in sectors of 45 degrees. 22.5 already belongs to
    // DownRight, but 337.5, the last boundary, stays with UpRight, and Right resumes after it.
    const std::pair<float, SwipeDirection> cases[] = {{0, Right},     {22.5f, DownRight}, {67.5f, Down},
                                                      {157.5f, Left}, {292.5f, UpRight},  {337.5f, UpRight},
                                                      {337.6f, Right}};
    for (const auto& [degrees, direction] : cases) {
        EXPECT_EQ(SwipeGeometry::DirectionFromAngle(degrees), direction) << degrees;
    }
}

} // namespace

} // namespace Quill::Testing
