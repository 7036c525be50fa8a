#include "Engine/Graphics/Screen.h"
#include "Support/EngineTest.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/UI/Gestures/GestureEventSystemAdapter.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollerEventSystemAdapter.h"
#include "Trellis/Utilities/ScreenUtility.h"

namespace Quill::Testing {

using namespace Trellis;
using namespace Trellis::Gestures;

namespace {

/// A strip across the screen that a swipe runs over, with a scroller that hears of swipes; its parent hears of them
/// too, if they reach it.
std::string StripScene(const std::string& events) {
    return R"({"/Events": {"EventSystem": {}}, "/Canvas": {"Canvas": {}, "GraphicRaycaster": {}, "SwipeNoter": {},
      "/Strip": {"anchor": "center", "size": [360, 300], "Image": {"color": "#444444"}, "UIViewport": {},
        "UIScroller": {"viewport": ".", "content": "Pages", "canSwipe": true},
        "UIScrollerEventSystemAdapter": {"scroller": "."},
        "SwipeGestureBehaviour": {"gestureRecognizer": {"swipeDetector": {"directions": "Horizontal"}}},
        "SwipeGestureEventSystemAdapter": {"gestureRecognizer": ".", "events": )" +
           events + R"(},
        "/Pages": {"anchor": "left", "size": [1080, 300], "UIScrollable": {"viewport": ".."}}}}})";
}

/// Notes the swipes that reach its object.
class SwipeNoter final : public Component, public ISwipeHandler {
public:
    void OnSwipeGestureRecognized(SwipeEventData& eventData) override {
        swipes.push_back(EnumName(eventData.SwipeDirection()));
    }
    void OnSwipeGestureFailed(SwipeEventData&) override {}
    void OnPotentialSwipeGestureBegan(SwipeEventData&) override {}

    std::vector<std::string> swipes;
};

} // namespace

QUILL_REGISTER(SwipeNoter, Component);

class SwipeAdapterTest : public EngineTest {
protected:
    void Load(const std::string& events = R"("Drag")") {
        Screen::SetSize(360, 640);
        LoadScene(StripScene(events));
        Step();
        Find<UIScroller>("Strip")->OnSwipedAsObservable().Subscribe(this, [this](const UIScrollerSwipeEvent& event) {
            _swipes.push_back(EnumName(event.data.swipeDirection));
        });
    }

    /// Three centimetres across the strip in a tenth of a second.
    void Flick(float direction) {
        const float half = 1.5f * ScreenUtility::PixelsPerCentimeter() * direction;
        Hand(*this).Press(Vec2(180 - half, 320)).SlideTo(Vec2(180 + half, 320), 6).Release();
    }

    Handle<SwipeGestureBehaviour> Gesture() const { return Find<SwipeGestureBehaviour>("Strip"); }

    std::vector<std::string> _swipes;
};

TEST_F(SwipeAdapterTest, AFlickReachesTheHandlersOnItsOwnObjectOnly) {
    Load();
    Flick(-1);
    Flick(1);
    EXPECT_EQ(_swipes, (std::vector<std::string>{"Left", "Right"}));
    EXPECT_TRUE(Find<SwipeNoter>("Canvas")->swipes.empty());

    // A slow drag is no swipe.
    Hand(*this).Press(Vec2(60, 320)).SlideTo(Vec2(300, 320), 60).Release();
    EXPECT_EQ(_swipes.size(), 2u);
    EXPECT_EQ(Gesture()->State(), GestureRecognizerState::Failed);
}

TEST_F(SwipeAdapterTest, WhichNoticesFeedTheGesture) {
    Load();
    std::vector<GestureRecognizerState> began;
    Gesture()->OnBeganAsObservable().Subscribe(this, [&began, this] { began.push_back(Gesture()->State()); });
    // By default only drags feed it; notices of presses and releases change nothing.
    auto& adapter = *Find<SwipeGestureEventSystemAdapter>("Strip");
    PointerEventData press;
    press.position = {180, 320};
    adapter.OnPointerDown(press);
    adapter.OnPointerUp(press);
    EXPECT_EQ(Gesture()->State(), GestureRecognizerState::Possible);
    adapter.OnInitializePotentialDrag(press);
    EXPECT_EQ(Gesture()->State(), GestureRecognizerState::Began);
    EXPECT_EQ(began.size(), 1u);
}

TEST_F(SwipeAdapterTest, WithAllNoticesAPressStartsTheStrokeTwice) {
    Load(R"("All")");
    Flick(-1);
    // The second start replaced the first, and the release that ends it leaves nothing for the click.
    EXPECT_EQ(_swipes, std::vector<std::string>{"Left"});
}

TEST_F(SwipeAdapterTest, ADisabledAdapterStopsTellingOfSwipes) {
    Load();
    Find<SwipeGestureEventSystemAdapter>("Strip")->Component::SetEnabled(false);
    Flick(-1);
    EXPECT_TRUE(_swipes.empty());
}

} // namespace Quill::Testing
