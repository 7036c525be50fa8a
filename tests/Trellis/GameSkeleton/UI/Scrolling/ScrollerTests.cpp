/*
 * Checks how a scroller turns pointer input into offsets of its content and in which order it
 * reports tracking, dragging and control. Some tests play whole gestures through the event system
 * with a Hand, while others feed the scroller hand-made drag events, which leaves out the drag
 * threshold and makes the distances exact. In the latter the order is fixed: tracked, starting,
 * then moved. The noted reports show that content grabbed at the press is handed back at the end
 * of the gesture, also when something is disabled halfway.
 */
#include "Engine/Core/Strings/Format.h"
#include "Engine/Input/InputFeed.h"
#include "Trellis/GameSkeleton/UI/Scrolling/ScrollViewTest.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollerEventSystemAdapter.h"

namespace Quill::Testing {

namespace {

// Builds the event data for calls that go straight to the scroller, bypassing the event system.
UIScrollerDragEventData PointerAt(Vec2 position, int pointerId = 0) {
    return {.pointerId = pointerId, .pointerPosition = position};
}

} // namespace

class ScrollerTest : public ScrollViewTest {};

TEST_F(ScrollerTest, ADragMovesTheContentWithThePointerAndHandsItBack) {
    LoadList();
    WatchReports();
    // The drag starts once the pointer is past the event system's threshold, and goes from there.
    float startY = 0.0f;
    // The position at which the drag starts is taken from the event, because the pixels spent on
    // the threshold do not move the content.
    Scroller()->OnDragStartingAsObservable().Subscribe(
        this, [&startY](const UIScrollerDragEvent& event) { startY = event.data.pointerPosition.y; });
    Hand(*this).Press(ListPoint()).SlideTo(ListPoint({0, 150})).Release();
    EXPECT_NEAR(Offset().y, ListPoint().y + 150.0f - startY, 0.01f);
    // A gesture that became a drag finishes with "ended" and has no "untracked", which belongs to
    // a press that never turned into a drag.
    EXPECT_EQ(TakeCalls(), (Calls{"lost", "tracked", "starting", "ended", "returned"}));
    EXPECT_FALSE(Scroller()->IsTracking());

    // Five drags of 360 pixels ask for up to 1800, well beyond the maximum of 800, so the content
    // is sure to be pulled past its end.
    for (int drag = 0; drag < 5; ++drag) {
        Hand(*this).Drag(ListPoint({0, -180}), ListPoint({0, 180}));
    }
    // Pulled past its end, the content springs back to it.
    StepWhileMoving();
    EXPECT_EQ(Offset(), Vec2(0, 800));
}

TEST_F(ScrollerTest, ATapTracksAndUntracksWithoutMoving) {
    LoadList();
    WatchReports();
    Hand(*this).Tap(ListPoint());
    EXPECT_EQ(TakeCalls(), (Calls{"lost", "tracked", "returned", "untracked"}));
    EXPECT_EQ(Offset(), Vec2());
}

TEST_F(ScrollerTest, ASecondFingerIsIgnoredForTheWholeGesture) {
    LoadList();
    WatchReports();
    Hand first(*this, 0);
    first.Press(ListPoint());
    // This finger slides far enough for a drag, yet the offset stays at 0 and the first finger's
    // tracking goes on.
    Hand(*this, 1).Press(ListPoint({40, 0})).SlideTo(ListPoint({40, 150})).Release();
    EXPECT_EQ(Offset(), Vec2());
    EXPECT_TRUE(Scroller()->IsTracking());

    // The second finger's release must not have used up the first one's.
    first.Release();
    EXPECT_EQ(TakeCalls(), (Calls{"lost", "tracked", "returned", "untracked"}));
    EXPECT_FALSE(Content()->IsControlled());
}

TEST_F(ScrollerTest, DisablingItMidDragLetsGoOfTheContent) {
    LoadList();
    WatchReports();
    Hand hand(*this);
    hand.Press(ListPoint()).SlideTo(ListPoint({0, 100}));
    // Disabling the scroller gives back control at once but reports no "ended", and the later
    // release of the hand adds nothing to the list.
    Scroller()->SetEnabled(false);
    EXPECT_FALSE(Scroller()->IsTracking());
    EXPECT_FALSE(Content()->IsControlled());
    hand.Release();
    EXPECT_EQ(TakeCalls(), (Calls{"lost", "tracked", "starting", "returned"}));

    Scroller()->SetEnabled(true);
    const float before = Offset().y;
    Hand(*this).Drag(ListPoint(), ListPoint({0, 120}));
    // The slide is 120 pixels, of which the first 20 pass before the drag starts, so 100 reach the
    // offset. This also shows that the interrupted gesture left nothing behind that blocks a new
    // one.
    EXPECT_NEAR(Offset().y, before + 100.0f, 0.01f);
}

TEST_F(ScrollerTest, DisablingTheAdapterMidDragEndsTheDrag) {
    LoadList();
    WatchReports();
    Hand hand(*this);
    hand.Press(ListPoint()).SlideTo(ListPoint({0, 100}));
    // Here the scroller itself stays enabled, so the drag is finished in the regular way, with
    // "ended" before "returned". The release that follows must not end it a second time.
    Find<UIScrollerEventSystemAdapter>("List")->Component::SetEnabled(false);
    EXPECT_EQ(TakeCalls(), (Calls{"lost", "tracked", "starting", "ended", "returned"}));
    EXPECT_FALSE(Scroller()->IsTracking());
    hand.Release();
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(ScrollerTest, ScaleAndInversionShapeTheRequestedOffset) {
    struct Case {
        std::string scroller;
        Vec2 requested;
    };
    const Case cases[] = {
        {R"({"viewport": ".", "content": "Content", "dragScale": [2, 0.5]})", {20, 5}},
        {R"({"viewport": ".", "content": "Content", "dragInvertY": true})", {10, -10}},
        {R"({"viewport": ".", "content": "Content", "dragInvertX": true, "dragScale": [3, 1]})", {-30, 10}},
    };
    for (const Case& testCase : cases) {
        LoadList({.scroller = testCase.scroller});
        Vec2 requested;
        // The hook takes the place of the one from the dynamics and sees the offset as requested,
        // before any limit. That matters for x, where the 300 wide list has no room to scroll.
        Content()->SetContentOffsetDelegate([&requested](const Handle<UIScrollable>&, Vec2 offset, bool) {
            requested = offset;
            return offset;
        });
        Scroller()->OnDragTracked(PointerAt(ListPoint()));
        Scroller()->OnDragStarting(PointerAt(ListPoint()));
        // The content starts at 0, so the request equals the scaled drag: (10, 10) times (2, 0.5)
        // is (20, 5), and an inverted x with scale 3 gives -30.
        Scroller()->OnDragMoved(PointerAt(ListPoint({10, 10})));
        EXPECT_EQ(requested, testCase.requested) << testCase.scroller;
        Restart();
    }
}

TEST_F(ScrollerTest, MovesOutsideTheViewportCountOnlyWhenAllowed) {
    for (const bool allowed : {false, true}) {
        // The doubled braces are literal ones for Format, and {0} receives the JSON boolean.
        LoadList({.scroller = Format(R"({{"viewport": ".", "content": "Content", "allowDragBeyondViewport": {0}}})",
                                     allowed ? "true" : "false")});
        int moves = 0;
        Scroller()->OnDragMovedAsObservable().Subscribe(this, [&moves] { ++moves; });
        Scroller()->OnDragTracked(PointerAt(ListPoint()));
        Scroller()->OnDragStarting(PointerAt(ListPoint()));
        Scroller()->OnDragMoved(PointerAt(ListPoint({0, 100})));
        // The list ends at 520 on the screen. The move before went to 320 + 100 = 420, inside,
        // while this one goes to 620. When it is not allowed it is dropped whole, so the offset
        // stays at 100 instead of stopping at the edge.
        Scroller()->OnDragMoved(PointerAt(ListPoint({0, 300})));
        EXPECT_EQ(moves, allowed ? 2 : 1);
        EXPECT_EQ(Offset().y, allowed ? 300.0f : 100.0f);
        Restart();
    }
}

TEST_F(ScrollerTest, OnlyTheLeftButtonDragsButAnyWheelTurnIsReported) {
    LoadList();
    WatchReports();
    PointerEventData right;
    right.button = PointerButton::Right;
    right.position = ListPoint();
    // The event is handed to the adapter directly, as the press that would begin a drag if the
    // button were the left one.
    Find<UIScrollerEventSystemAdapter>("List")->OnInitializePotentialDrag(right);
    EXPECT_FALSE(Scroller()->IsTracking());

    Hand::Mouse(*this).MoveTo(ListPoint());
    InputFeed::TurnWheel({0, 1});
    Step();
    EXPECT_EQ(TakeCalls(), Calls{"scrolled"});
    // The wheel turn is only reported here; the offset remains where it was.
    EXPECT_EQ(Offset(), Vec2());
}

} // namespace Quill::Testing
