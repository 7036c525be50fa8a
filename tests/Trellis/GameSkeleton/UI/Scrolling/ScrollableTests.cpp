/*
 * Checks the content side of a scroll view on the 300 by 400 list: how offset, bounds and limits
 * follow from sizes, anchors and insets, how control passes between holders, and how viewports
 * convert points. The tests call the content and the viewports directly instead of playing a
 * pointer, then compare the result with worked values or count the reports that reach a
 * subscription. The scrolling range is content size minus bounds size, which for the unchanged
 * list is 1200 - 400 = 800.
 */
#include "Trellis/GameSkeleton/UI/Scrolling/ScrollViewTest.h"

namespace Quill::Testing {

class ScrollableTest : public ScrollViewTest {};

TEST_F(ScrollableTest, TakesItsBoundsFromTheViewport) {
    LoadList();
    EXPECT_EQ(Content()->BoundsSize(), Vec2(300, 400));
    EXPECT_EQ(Content()->BoundsAnchor(), Vec2(0.5f, 1.0f));
    EXPECT_EQ(Content()->ContentOffset(), Vec2());
    // The anchor (0.5, 1) is the middle of the top edge, so the bounds reach 150 to either side of
    // it and 400 down.
    EXPECT_EQ(Content()->ContentBounds(), (UIBounds{{-150, -400}, {150, 0}}));

    int layouts = 0;
    Content()->OnBoundsLayoutChangedAsObservable().Subscribe(this, [&layouts] { ++layouts; });
    Find<UIViewport>("List")->SetViewportSize({300, 500});
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(Content()->BoundsSize(), Vec2(300, 500));
    // The taller viewport leaves less to scroll: 1200 - 500 = 700.
    EXPECT_EQ(Content()->ContentOffsetMax(), Vec2(0, 700));
}

TEST_F(ScrollableTest, ANewBoundsAnchorLeavesTheContentWhereItIs) {
    LoadList();
    Content()->SetContentOffset({0, 250});
    const Vec3 before = Content()->GetTransform()->Position();
    int moves = 0;
    Content()->OnContentOffsetChangedAsObservable().Subscribe(this, [&moves] { ++moves; });
    Content()->SetBoundsAnchor({0.5f, 0.5f});
    EXPECT_EQ(Content()->GetTransform()->Position(), before);
    // Its top is now measured from the middle of the viewport, 200 below the viewport's top.
    EXPECT_EQ(Content()->ContentOffset(), Vec2(0, 450));
    // Subscribers hear of the step from 250 to 450 even though the content stays in place on the
    // screen.
    EXPECT_EQ(moves, 1);
}

TEST_F(ScrollableTest, OffsetLimitsFollowSizeInsetAndInversion) {
    struct Case {
        std::string content;
        Vec2 size;
        UIBounds limits;
    };
    // In the third case the 200 by 200 content may rest off 0: x is centred, (200 - 300) / 2 =
    // -50, and y is 200 - 400 = -200, so the minimum lies above the maximum. In the fourth the
    // insets widen the range to 800 + 50 = 850 and 0 + 10 = 10. Inverting y turns the range 0 to
    // 800 into -800 to 0.
    const Case cases[] = {
        {R"({"viewport": ".."})", {300, 1200}, {{0, 0}, {0, 800}}},
        // Content smaller than its bounds rests at 0.
        {R"({"viewport": ".."})", {200, 200}, {{0, 0}, {0, 0}}},
        {R"({"viewport": "..", "allowNonZeroOffsetBounds": true})", {200, 200}, {{50, 0}, {-50, -200}}},
        {R"({"viewport": "..", "contentInset": {"bottom": 50, "left": 10}})", {300, 1200}, {{0, 0}, {10, 850}}},
        {R"({"viewport": "..", "invertY": true, "offsetAffectsAnchor": false})", {300, 1200}, {{0, -800}, {0, 0}}},
    };
    for (const Case& testCase : cases) {
        LoadList({.content = testCase.content});
        // Without the rubber band of the dynamics.
        Content()->SetContentOffsetDelegate(nullptr);
        Content()->SetContentSize(testCase.size);
        EXPECT_EQ(Content()->ContentOffsetBounds(), testCase.limits) << testCase.content;
        // The request lies beyond or inside the range depending on the case: (500, 500) becomes
        // (0, 500) in the first, (-50, -200) in the third and (10, 500) in the fourth.
        Content()->SetContentOffset({500, 500}, true);
        EXPECT_EQ(Content()->ContentOffset(), glm::min(Vec2(500), testCase.limits.max)) << testCase.content;
        Restart();
    }
}

TEST_F(ScrollableTest, MovesOnlyAlongItsAxesEvenThroughAHook) {
    LoadList({.content = R"({"viewport": "..", "scrollAxis": "Horizontal", "allowNonZeroOffsetBounds": true})"});
    // Without the second argument the offset is set even across the scroll axis, which gives the y
    // of 30 that the next call has to preserve.
    Content()->SetContentOffset({0, 30});
    Vec2 seen;
    Content()->SetContentOffsetDelegate([&seen](const Handle<UIScrollable>&, Vec2 offset, bool) {
        seen = offset;
        return offset;
    });
    Content()->SetContentOffset({5, 100}, true);
    // The hook is handed an offset already reduced to the horizontal axis: x is the new 5, y the
    // old 30 and not the requested 100. What it returns is then taken as it is.
    EXPECT_EQ(seen, Vec2(5, 30));
    EXPECT_EQ(Content()->ContentOffset(), Vec2(5, 30));
}

TEST_F(ScrollableTest, ControlIsLostOnceAndReturnedByTheLastRelease) {
    LoadList();
    WatchReports();
    const Ref<Object> first = New<Object>();
    const Ref<Object> second = New<Object>();
    // A release by an object that holds nothing must not be reported, nor count against the grabs
    // that follow.
    Content()->OnControlReleasedBy(first);
    Content()->OnControlGrabbedBy(first);
    // Holders are kept by identity and not counted, so the two grabs by the first object are
    // undone by its single release. The second object still holds the content then, and only
    // "lost" has been noted.
    Content()->OnControlGrabbedBy(first);
    Content()->OnControlGrabbedBy(second);
    Content()->OnControlReleasedBy(first);
    EXPECT_EQ(TakeCalls(), Calls{"lost"});
    Content()->OnControlReleasedBy(second);
    EXPECT_EQ(TakeCalls(), Calls{"returned"});
}

TEST_F(ScrollableTest, ReportsEachLayoutChangeOnce) {
    LoadList();
    int layouts = 0;
    Content()->OnContentLayoutChangedAsObservable().Subscribe(this, [&layouts] { ++layouts; });
    Content()->SetContentSize({300, 1200});
    EXPECT_EQ(layouts, 1);
    Content()->SetContentSize({300, 900});
    EXPECT_EQ(layouts, 2);

    int moves = 0;
    Content()->OnContentOffsetChangedAsObservable().Subscribe(this, [&moves] { ++moves; });
    Content()->SetContentOffset({0, 300});
    Content()->SetContentSize({300, 500});
    Content()->ClampContentOffset();
    EXPECT_EQ(Content()->ContentOffset(), Vec2(0, 100));
    // The shorter content lowers the maximum to 500 - 400 = 100, which pulls the offset of 300
    // down. The three calls above make three reports in all, so a further one would mean that a
    // change was announced twice.
    EXPECT_EQ(moves, 3);
}

TEST_F(ScrollableTest, IsNotScrollableWhileDisabled) {
    LoadList();
    EXPECT_TRUE(Content()->IsScrollableAxis(UIScrollAxis::All));
    Content()->SetScrollAxis(UIScrollAxis::Vertical);
    // Asking for All requires both axes, so a content that scrolls only vertically does not
    // qualify.
    EXPECT_FALSE(Content()->IsScrollableAxis(UIScrollAxis::All));
    // The qualified name calls the SetEnabled of Component itself, whatever a derived class
    // declares under that name.
    Content()->Component::SetEnabled(false);
    EXPECT_FALSE(Content()->IsScrollable());
}

TEST_F(ScrollableTest, ViewportsWithAndWithoutARectangle) {
    LoadList();
    LoadScene(R"({"/Plain": {"position": [100, 100, 0], "UIViewport": {"viewportSize": [100, 50],
                                                                         "viewportPivot": [0.5, 0.5]}}})");
    const Handle<UIViewport> list = Find<UIViewport>("List");
    const Handle<UIViewport> plain = Find<UIViewport>("Plain");
    // The list spans 30 to 330 and 120 to 520 on the screen.
    EXPECT_TRUE(list->ContainsWorldPoint({30, 120, 0}));
    // The list's rectangle includes its lower edges, 30 and 120, but not the upper one at 330. The
    // plain viewport, which spans 50 to 150 and 75 to 125, includes its upper corner.
    EXPECT_FALSE(list->ContainsWorldPoint({330, 300, 0}));
    EXPECT_TRUE(plain->ContainsWorldPoint({150, 125, 0}));
    EXPECT_FALSE(plain->ContainsWorldPoint({151, 125, 0}));

    // The list clamps normal points to 0 to 1, so (2, -1) becomes its corner (1, 0). The plain
    // viewport extrapolates instead: (2 - 0.5) * 100 = 150 and (-1 - 0.5) * 50 = -75.
    EXPECT_EQ(list->NormalPointToLocalPointInViewport({2, -1}), Vec2(150, -200));
    EXPECT_EQ(plain->NormalPointToLocalPointInViewport({2, -1}), Vec2(150, -75));
    EXPECT_EQ(list->LocalPointToNormalPointInViewport({0, 100}), Vec2(0.5f, 0.75f));
    EXPECT_EQ(plain->WorldPointToNormalPointInViewport({125, 100, 0}), Vec2(0.75f, 0.5f));
    EXPECT_EQ(list->ScreenPointToLocalPointInViewport({180, 420}, nullptr), Vec2(0, 100));
    // A viewport without a rectangle cannot convert a screen point and answers with zero.
    EXPECT_EQ(plain->ScreenPointToLocalPointInViewport({180, 420}, nullptr), Vec2());

    plain->SetViewportSize({0, 50});
    // A width of 0 would mean a division by zero, so that axis yields 0 while the other is still
    // converted.
    EXPECT_EQ(plain->LocalPointToNormalPointInViewport({10, 0}), Vec2(0, 0.5f));
}

} // namespace Quill::Testing
