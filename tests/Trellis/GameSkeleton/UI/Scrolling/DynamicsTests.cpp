#include "Trellis/GameSkeleton/UI/Scrolling/ScrollViewTest.h"

#include "Engine/Input/InputFeed.h"

namespace Quill::Testing {

namespace {

constexpr const char* WithMomentum = R"({"scroller": ".", "scrollable": "Content", "enableDragMomentum": true})";

} // namespace

class DynamicsTest : public ScrollViewTest {
protected:
    /// Up by `distance` in three frames, and let go.
    void Fling(float distance) {
        Hand(*this).Press(ListPoint({0, -100})).SlideTo(ListPoint({0, -100 + distance}), 3).Release();
    }
};

TEST_F(DynamicsTest, AFlingCoastsToAStop) {
    LoadList({.dynamics = WithMomentum});
    WatchReports();
    Fling(45);
    const float released = Offset().y;
    EXPECT_GT(Dynamics()->Velocity().y, 500.0f);
    StepWhileMoving();
    EXPECT_GT(Offset().y, released + 100.0f);
    EXPECT_LT(Offset().y, 800.0f);
    EXPECT_EQ(Dynamics()->Velocity(), Vec2());
    // The dynamics hear that control returned before this test does.
    EXPECT_EQ(TakeCalls(), (Calls{"lost", "tracked", "starting", "ended", "decelerating", "returned", "decelerated"}));
}

TEST_F(DynamicsTest, AFlingPastTheEndStopsThereAndBounces) {
    LoadList({.dynamics = WithMomentum});
    WatchReports();
    Fling(120);
    Dynamics()->OnDeceleratedAsObservable().Subscribe(this, [this] {
        EXPECT_EQ(Offset().y, 800.0f);
        EXPECT_GT(Dynamics()->Velocity().y, 0.0f);
    });
    StepWhileMoving();
    EXPECT_EQ(Offset(), Vec2(0, 800));
    const Calls calls = TakeCalls();
    EXPECT_EQ(std::vector(calls.end() - 3, calls.end()), (Calls{"decelerated", "bouncing", "bounced"}));
}

TEST_F(DynamicsTest, WithoutMomentumTheContentStaysWhereItWasLeft) {
    LoadList();
    Fling(120);
    const Vec2 released = Offset();
    Step(30);
    EXPECT_EQ(Offset(), released);
}

TEST_F(DynamicsTest, TheContentStretchesPastAnElasticEdgeAndSpringsBack) {
    LoadList({.dynamics = WithMomentum});
    WatchReports();
    Hand hand(*this);
    hand.Press(ListPoint({0, 100})).SlideTo(ListPoint({0, -100}), 10);
    // The rubber band shows less than was pulled, and never a whole viewport.
    EXPECT_LT(Offset().y, -20.0f);
    EXPECT_GT(Offset().y, -100.0f);
    hand.Release();
    StepWhileMoving();
    EXPECT_EQ(Offset(), Vec2());
    const Calls calls = TakeCalls();
    EXPECT_EQ(std::vector(calls.end() - 3, calls.end()), (Calls{"bouncing", "returned", "bounced"}));
}

TEST_F(DynamicsTest, AnEdgeThatIsNotElasticStopsTheContentHard) {
    LoadList({.dynamics = R"({"scroller": ".", "scrollable": "Content", "enableDragMomentum": true,
                              "elasticEdges": "Bottom"})"});
    Hand(*this).Press(ListPoint({0, 100})).SlideTo(ListPoint({0, -100}), 10);
    EXPECT_EQ(Offset(), Vec2());
}

TEST_F(DynamicsTest, ATapPausesAMovingListAndTheLiftResumesIt) {
    LoadList({.dynamics = WithMomentum});
    Fling(120);
    Step(2);
    Hand hand(*this);
    hand.Press(ListPoint());
    const Vec2 held = Offset();
    const Vec2 velocity = Dynamics()->Velocity();
    Step(5);
    EXPECT_EQ(Offset(), held);
    EXPECT_FALSE(Dynamics()->IsDecelerating());
    hand.Release();
    EXPECT_TRUE(Dynamics()->IsDecelerating());
    EXPECT_EQ(Dynamics()->Velocity(), velocity);
    StepWhileMoving();
    EXPECT_GT(Offset().y, held.y);
}

TEST_F(DynamicsTest, VelocityKeepsToTheScrollableAxes) {
    struct Case {
        std::string content;
        Vec2 velocity;
        Vec2 kept;
    };
    const Case cases[] = {
        {R"({"viewport": "..", "isAxisLocked": true})", {300, -100}, {300, 0}},
        {R"({"viewport": "..", "isAxisLocked": true})", {100, 100}, {100, 100}},
        {R"({"viewport": "..", "scrollAxis": "Vertical"})", {300, -100}, {0, -100}},
    };
    for (const Case& testCase : cases) {
        LoadList({.content = testCase.content});
        Dynamics()->SetVelocity(testCase.velocity);
        EXPECT_EQ(Dynamics()->Velocity(), testCase.kept) << testCase.content;
        Restart();
    }
}

TEST_F(DynamicsTest, TheWheelScrollsAFifthOfTheViewANotchAndStopsAtTheEnds) {
    LoadList({.dynamics = WithMomentum});
    // Up and right are positive, as a mouse gives them.
    const std::pair<Vec2, Vec2> turns[] = {
        {{0, -1}, {0, 80}},    // down: the rows below come up
        {{0, -20}, {0, 800}},  // no further than the last row, with nothing stretched to spring back
        {{0, 3}, {0, 560}},    // up
        {{2, 0}, {0, 560}},    // a list that scrolls up and down takes no turn sideways
        {{0, 0.5f}, {0, 520}}, // half a notch, as a touchpad turns it
    };
    for (const auto& [notches, offset] : turns) {
        InputFeed::MoveMouse(ListPoint());
        InputFeed::TurnWheel(notches);
        Step();
        StepWhileMoving();
        EXPECT_EQ(Offset(), offset) << notches.x << ", " << notches.y;
    }
}

TEST_F(DynamicsTest, ItSnapsToTheNearestAnchor) {
    LoadList({.dynamics = R"({"scroller": ".", "scrollable": "Content", "snapToAnchors": true,
                              "anchorPoints": [[0, 0], [0, 500], [0, 2000]]})"});
    WatchReports();
    // Of two equally near points the first wins; points are kept within the limits.
    EXPECT_EQ(Dynamics()->GetNearestAnchorPoint({0, 250}), Vec2(0, 0));
    EXPECT_EQ(Dynamics()->GetNearestAnchorPoint({0, 1900}), Vec2(0, 800));

    Hand(*this).Press(ListPoint({0, -150})).SlideTo(ListPoint({0, 150}), 10).Release();
    StepWhileMoving();
    EXPECT_NEAR(Offset().y, 500.0f, 0.01f);
    const Calls calls = TakeCalls();
    EXPECT_EQ(std::vector(calls.end() - 3, calls.end()), (Calls{"snapping", "returned", "snapped"}));
}

TEST_F(DynamicsTest, WithoutAnchorsItRestsWithinTheLimits) {
    // Named as its own provider, it does not ask itself.
    LoadList({.dynamics = R"({"scroller": ".", "scrollable": "Content", "snapToAnchors": true,
                              "useAnchorProvider": true, "anchorProvider": "."})"});
    EXPECT_FALSE(Dynamics()->AnchorProvider());
    EXPECT_EQ(Dynamics()->GetNearestAnchorPoint({0, 900}), Vec2(0, 800));
    EXPECT_EQ(Dynamics()->GetNearestAnchorPoint({0, 300}), Vec2(0, 300));
    Hand(*this).Press(ListPoint({0, 100})).SlideTo(ListPoint({0, -100}), 10).Release();
    StepWhileMoving();
    EXPECT_NEAR(Offset().y, 0.0f, 0.01f);
}

TEST(VelocityCalculatorTest, MeasuresTheLastTenthOfASecond) {
    UIScrollableDynamicsController::VelocityCalculator calculator;
    EXPECT_EQ(calculator.Velocity(), Vec2());
    calculator.AddSample({0, 0}, 0.0f);
    calculator.AddSample({100, 0}, 0.0625f);
    calculator.AddSample({110, 0}, 0.125f);
    calculator.AddSample({130, 0}, 0.15625f);
    // The first sample is too old; a sample at the time of the one before it moves nothing.
    calculator.AddSample({500, 0}, 0.15625f);
    EXPECT_EQ(calculator.Velocity(), Vec2(320, 0));
    calculator.Reset();
    calculator.AddSample({0, 0}, 1.0f);
    EXPECT_EQ(calculator.Velocity(), Vec2());
}

} // namespace Quill::Testing
