/*
 * Checks how a vertical list and a horizontal pager inside it share one stream of drags and
 * swipes. Both scrollers name the list's dispatcher as their proxy, and the dispatcher picks the
 * one whose axis fits the gesture, going by the order of its hierarchy when both fit. The tests
 * send input through a simulated hand or call the dispatcher directly, then read content offsets,
 * tracking and control to see who received it. They also cover disabled scrollers, a button lying
 * on the list, and a scroller that is moved under the dispatcher at run time.
 */
#include "Engine/Graphics/Screen.h"
#include "Support/EngineTest.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Propagators/UIEventSystemPropagators.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UINestedScrollerEventDispatcher.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollerEventSystemAdapter.h"

namespace Quill::Testing {

using namespace Trellis;

namespace {

/// A vertical list 300 by 400 whose first 200 are a horizontal pager of three pages; the pager comes first in the
/// list's dispatcher. Below the pager lies a button that passes its presses and releases on to the list.
constexpr const char* NestedScene = R"({"/Events": {"EventSystem": {}},
  "/Canvas": {"Canvas": {}, "GraphicRaycaster": {},
    "/Outer": {"anchor": "center", "size": [300, 400], "Image": {"color": "#20242c"}, "RectMask": {}, "UIViewport": {},
      "UINestedScrollerEventDispatcher": {"scrollerHierarchy": ["Content/Pager", "."]},
      "UIScroller": {"viewport": ".", "content": "Content", "proxy": ".", "canSwipe": true},
      "UIScrollerEventSystemAdapter": {"scroller": "."},
      "/Content": {"anchor": "top", "size": [300, 1200], "UIScrollable": {"viewport": "..", "scrollAxis": "Vertical"},
        "/Pager": {"anchor": "top", "size": [300, 200], "Image": {"color": "#e76f51"}, "RectMask": {}, "UIViewport": {},
          "UIScroller": {"viewport": ".", "content": "Pages", "proxy": "/Canvas/Outer", "canSwipe": true},
          "UIScrollerEventSystemAdapter": {"scroller": "."},
          "/Pages": {"anchor": "left", "size": [900, 200], "Image": {"color": "#f4a261"},
                     "UIScrollable": {"viewport": "..", "scrollAxis": "Horizontal"}}},
        "/Buy": {"anchor": "top", "position": [0, -250], "size": [200, 80], "Image": {"color": "#2a9d8f"},
                 "Button": {}, "UIButton": {}, "UIPointerEventSystemPropagator": {"propagationStyle": "BubbleUpHierarchy",
                                                                   "events": ["OnPointerDown", "OnPointerUp"]}}}},
    "/Loose": {"anchor": "bottom", "size": [100, 50], "UIViewport": {},
      "UIScroller": {"viewport": ".", "content": "Inside"}, "UIScrollerEventSystemAdapter": {"scroller": "."},
      "NestsScrollerOnTransformParentChanged": {"removeEventSystemAdapter": true},
      "/Inside": {"anchor": "fill", "UIScrollable": {"viewport": ".."}}}}})";

} // namespace

// On the 360 by 640 screen the list covers 30 to 330 across and 120 to 520 up, and the pager its
// upper part from 320 to 520. The scene has no dynamics controllers, so offsets come from the
// drags themselves, with no coasting afterwards.
class NestedScrollTest : public EngineTest {
protected:
    void SetUp() override {
        Screen::SetSize(360, 640);
        LoadScene(NestedScene);
        Step();
        // Read after the first step and before any input, since PagerMoved measures from here.
        _pagerStart = PagerOffset();
    }

    Handle<UINestedScrollerEventDispatcher> Dispatcher() const {
        return Find<UINestedScrollerEventDispatcher>("Outer");
    }
    // The path includes the parent because the offset wanted is that of the list's content, which
    // moves as a whole with the pager inside it.
    Vec2 OuterOffset() const { return Find<UIScrollable>("Outer/Content")->ContentOffset(); }
    Vec2 PagerOffset() const { return Find<UIScrollable>("Pages")->ContentOffset(); }
    /// The middle of the pager, which is the upper half of the list.
    static Vec2 PagerPoint(Vec2 delta = {}) { return Vec2(180, 420) + delta; }
    /// How far the pages have moved to the left.
    float PagerMoved() const { return _pagerStart.x - PagerOffset().x; }

    /// Its bounds anchor is where the content's start stands at its least offset, so the first page shows at 600.
    Vec2 _pagerStart;
};

// The first drag goes 150 left and 10 up, so it belongs to the pager and must leave the list at
// exactly zero. The second goes 10 right and 150 up from the pager's lower edge, so the list takes
// it although the finger is on the pager. Control and tracking must both be given up after the
// release, or the next gesture would start from a stale state.
TEST_F(NestedScrollTest, EachDragGoesToTheScrollerOfItsDirection) {
    Hand(*this).Drag(PagerPoint(), PagerPoint({-150, 10}));
    EXPECT_GT(PagerMoved(), 100.0f);
    EXPECT_EQ(OuterOffset(), Vec2());
    EXPECT_FALSE(Find<UIScrollable>("Outer/Content")->IsControlled());

    Hand(*this).Drag(PagerPoint({0, -100}), PagerPoint({10, 50}));
    EXPECT_GT(OuterOffset().y, 100.0f);
    // The pager has to keep the distance from the first drag while the list scrolls.
    EXPECT_GT(PagerMoved(), 100.0f);
    EXPECT_FALSE(Dispatcher()->IsTracking());
}

// The drag goes 120 left and 120 up, which fits both axes equally. The pager wins because it
// stands first in the dispatcher's hierarchy. Both ends, at heights 360 and 480, lie on the pager.
TEST_F(NestedScrollTest, ADragAtFortyFiveDegreesGoesToThePager) {
    Hand(*this).Drag(PagerPoint({60, -60}), PagerPoint({-60, 60}));
    EXPECT_GT(PagerMoved(), 60.0f);
    EXPECT_EQ(OuterOffset(), Vec2());
}

TEST_F(NestedScrollTest, ADisabledScrollerNeverSeesTheGesture) {
    Find<UIScroller>("Pager")->SetEnabled(false);
    int tracked = 0;
    Find<UIScroller>("Pager")->OnDragTrackedAsObservable().Subscribe(this, [&tracked] { ++tracked; });
    // The list takes the drag although it goes the other way, being the only one that tracks it.
    Hand(*this).Drag(PagerPoint(), PagerPoint({-150, -40}));
    // An unmoved offset alone would not prove this: the pager could have tracked the drag and then
    // lost it to the list.
    EXPECT_EQ(tracked, 0);
    EXPECT_EQ(PagerMoved(), 0.0f);
    EXPECT_FALSE(Dispatcher()->IsTracking());
}

// The drag is vertical and would scroll the list if it were enabled. With nobody to take it, the
// dispatcher must not be left tracking.
TEST_F(NestedScrollTest, WithNoScrollerEnabledADragMovesNothing) {
    Find<UIScroller>("Pager")->SetEnabled(false);
    Find<UIScroller>("Outer")->SetEnabled(false);
    Hand(*this).Drag(PagerPoint(), PagerPoint({0, 150}));
    EXPECT_EQ(OuterOffset(), Vec2());
    EXPECT_FALSE(Dispatcher()->IsTracking());
}

TEST_F(NestedScrollTest, SwipesGoToTheScrollerOfTheirAxis) {
    std::vector<std::string> swipes;
    for (const std::string name : {"Outer", "Pager"}) {
        // The name is captured by value because the loop variable ends with each pass, while the
        // list of swipes lives as long as the test body and is captured by reference.
        Find<UIScroller>(name)->OnSwipedAsObservable().Subscribe(
            this, [&swipes, name](const UIScrollerSwipeEvent& event) {
                swipes.push_back(name + " " + EnumName(event.data.swipeDirection));
            });
    }
    // The pager is named as the source each time, so an "Outer Up" in the result shows that the
    // axis decides and not the scroller that reported the swipe.
    const Handle<UIScroller> source = Find<UIScroller>("Pager");
    for (const SwipeDirection direction : {SwipeDirection::Left, SwipeDirection::Right, SwipeDirection::Up}) {
        Dispatcher()->OnSwipeGestureRecognized(source, {direction});
    }
    EXPECT_EQ(swipes, (std::vector<std::string>{"Pager Left", "Pager Right", "Outer Up"}));

    // After a drag the swipe goes to whoever dragged, and only that way.
    swipes.clear();
    Hand(*this).Drag(PagerPoint(), PagerPoint({-150, 0}));
    // Up does not fit the pager's axis and is dropped instead of being passed to the list. UpLeft
    // has a horizontal part, so the pager accepts it.
    Dispatcher()->OnSwipeGestureRecognized(source, {SwipeDirection::Up});
    Dispatcher()->OnSwipeGestureRecognized(source, {SwipeDirection::UpLeft});
    EXPECT_EQ(swipes, (std::vector<std::string>{"Pager UpLeft"}));
    // A failed swipe ends the tie to the scroller that dragged, so the next Up is again matched by
    // axis and reaches the list.
    Dispatcher()->OnSwipeGestureFailed(source, {});
    Dispatcher()->OnSwipeGestureRecognized(source, {SwipeDirection::Up});
    EXPECT_EQ(swipes.back(), "Outer Up");
}

// The button handles the pointer itself, so its propagator has to bubble the press and release up
// to the list. The first tap must click once and still leave the list neither tracking nor in
// control of its content.
TEST_F(NestedScrollTest, AButtonInTheListHandsItsReleaseToTheList) {
    int clicks = 0;
    Find<UIButton>("Buy")->OnClickAsObservable().Subscribe(this, [&clicks] { ++clicks; });
    Hand(*this).Tap("Buy");
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Find<UIScroller>("Outer")->IsTracking());
    EXPECT_FALSE(Find<UIScrollable>("Outer/Content")->IsControlled());

    // The qualified name calls Component's own SetEnabled. The second tap still clicks, so the
    // propagator matters to the list and not to the button.
    Find<UIPointerEventSystemPropagator>("Buy")->Component::SetEnabled(false);
    Hand(*this).Tap("Buy");
    EXPECT_EQ(clicks, 2);
    // Without it the list never hears that the pointer went up, and keeps hold of its content.
    EXPECT_TRUE(Find<UIScrollable>("Outer/Content")->IsControlled());
}

// The new proxy and the place at the front of the hierarchy, ahead of the pager, are expected at
// once after SetParent. The removal of the scroller's own adapter is checked a step later.
TEST_F(NestedScrollTest, AScrollerMovedUnderADispatcherJoinsIt) {
    const Handle<SceneObject> loose = Find<SceneObject>("Loose");
    loose->SetParent(Find<SceneObject>("Outer/Content"));
    EXPECT_EQ(Find<UIScroller>("Loose")->Proxy(), Handle<UIScrollerEventProxy>(Dispatcher()));
    EXPECT_EQ(Dispatcher()->ScrollerHierarchy().front(), Find<UIScroller>("Loose"));
    Step();
    EXPECT_FALSE(loose->GetComponent<UIScrollerEventSystemAdapter>());
}

// These are static functions, so no scene is needed. For a scroll delta the larger part decides
// and a tie fits: {1, -1} matches the horizontal axis, {1, -2} does not.
TEST(ScrollAxisMatchTest, DiagonalsMatchEitherAxis) {
    using Dispatcher = UINestedScrollerEventDispatcher;
    EXPECT_TRUE(Dispatcher::ScrollAxisMatchesGestureDirection(UIScrollAxis::Horizontal, SwipeDirection::DownLeft));
    EXPECT_TRUE(Dispatcher::ScrollAxisMatchesGestureDirection(UIScrollAxis::Vertical, SwipeDirection::DownLeft));
    EXPECT_FALSE(Dispatcher::ScrollAxisMatchesGestureDirection(UIScrollAxis::Vertical, SwipeDirection::Left));
    EXPECT_TRUE(Dispatcher::ScrollAxisMatchesScrollDelta(UIScrollAxis::Horizontal, {1, -1}));
    EXPECT_FALSE(Dispatcher::ScrollAxisMatchesScrollDelta(UIScrollAxis::Horizontal, {1, -2}));
}

} // namespace Quill::Testing
