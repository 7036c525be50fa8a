/*
 * Checks the deceleration and spring routines, which compute a value and a velocity from frame to
 * frame. Each test starts a routine on a host behaviour and drives it with Tick, which advances a
 * private clock and then runs one engine frame. Update callbacks collect the values on the way,
 * and completion callbacks write to the shared list of calls, which also ends the frame loops.
 * Because time comes only from that clock, the results do not depend on the speed of the machine.
 */
#include "Engine/Core/Strings/Format.h"
#include "Support/EngineTest.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIAnimationDynamics.h"
#include "Trellis/GameSkeleton/UI/UIBehaviour.h"

#include <cmath>

namespace Quill::Testing {

using namespace Trellis;
using namespace Trellis::UIAnimationDynamics;

/// Runs the routines on a clock of its own, which moves only when told.
class UIAnimationDynamicsTest : public EngineTest {
protected:
    void SetUp() override { LoadScene(R"({"/Host": {"UIBehaviour": {}}})"); }

    RoutineHandle Run(Routine routine) { return Find<UIBehaviour>("Host")->StartRoutine(std::move(routine)); }
    // The returned function reads the time anew at each call, so a routine that is already running
    // sees later ticks. It refers to the fixture, which must outlive the routine.
    TimeSource Clock() {
        return [this] { return _now; };
    }
    /// One frame, `seconds` later.
    void Tick(float seconds) {
        // The clock has to move before the frame runs, or the routine would still read the old
        // time in that frame.
        _now += seconds;
        Step();
    }

    float _now = 0.0f;
    std::vector<std::string> _calls;
};

TEST_F(UIAnimationDynamicsTest, ADecelerationWithoutVelocityEndsOnItsSecondStep) {
    // The two null callbacks show that the limit notice and the updates are optional.
    Run(DecelerationRoutine1D(5.0f, 0.0f, 0.998f, 0.1f, {0, 10}, Clock(), nullptr, nullptr,
                              [this](bool exceedsMin, bool exceedsMax, float value, float velocity) {
                                  _calls.push_back(Format("{0} {1} {2} {3}", exceedsMin, exceedsMax, value, velocity));
                              }));
    // Even with nothing to do, the routine does not complete inside the call that starts it, so a
    // caller can store the handle first.
    EXPECT_TRUE(_calls.empty());
    Tick(0.1f);
    EXPECT_EQ(_calls, std::vector<std::string>{"False False 5 0"});
}

TEST_F(UIAnimationDynamicsTest, ADecelerationStopsAtTheLimitItWouldPass) {
    std::vector<float> values;
    bool notified = false;
    float arrival = 0.0f;
    Run(DecelerationRoutine1D(
        0.0f, 1000.0f, 0.998f, 0.1f, {-100, 100}, Clock(),
        [&notified](bool exceedsMin, bool exceedsMax) { notified = !exceedsMin && exceedsMax; },
        [&values](float value, float) { values.push_back(value); },
        [&arrival, this](bool, bool exceedsMax, float value, float velocity) {
            EXPECT_TRUE(exceedsMax);
            EXPECT_EQ(value, 100.0f);
            arrival = velocity;
            _calls.push_back("completed");
        }));
    // The notice comes during the start, before the first tick: the routine works out in advance
    // that a velocity of 1000 carries the value beyond 100.
    EXPECT_TRUE(notified);
    // The loop gives up after 60 frames, one second on the clock, so a routine that never
    // completes fails the test instead of hanging it.
    for (int frame = 0; frame < 60 && _calls.empty(); ++frame) {
        Tick(1.0f / 60);
    }
    ASSERT_EQ(_calls, std::vector<std::string>{"completed"});
    // The value arrives with most of its 1000 left, and that velocity is passed on, for example to
    // a spring that takes over.
    EXPECT_GT(arrival, 700.0f);
    // The limit itself goes only to the completion callback; the last update is still short of it.
    EXPECT_LT(values.back(), 100.0f);
    EXPECT_TRUE(std::ranges::is_sorted(values));
}

TEST_F(UIAnimationDynamicsTest, ASpringEndsExactlyAtRest) {
    std::vector<float> values;
    Run(SpringRoutine1D(
        {.mass = 1, .stiffness = 100, .dampingRatio = 1}, 0.0f, 0.0f, 0.1f, 50.0f, Clock(),
        [&values](float value, float) { values.push_back(value); },
        [this](float value, float velocity) { _calls.push_back(Format("{0} {1}", value, velocity)); }));
    for (int frame = 0; frame < 120 && _calls.empty(); ++frame) {
        Tick(1.0f / 60);
    }
    // Completion delivers the exact target and a velocity of 0, not the last computed
    // approximation, which the updates show to be below 50.
    EXPECT_EQ(_calls, std::vector<std::string>{"50 0"});
    ASSERT_FALSE(values.empty());
    EXPECT_GT(values.front(), 0.0f);
    EXPECT_LT(values.back(), 50.0f);
}

TEST_F(UIAnimationDynamicsTest, ASpringThatCannotSwingRestsOnTheNextFrame) {
    // A damping ratio of 0 would swing forever and 1.5 is above critical damping. For both the
    // routine skips the motion and completes with the target.
    for (const float dampingRatio : {0.0f, 1.5f}) {
        int updates = 0;
        Run(SpringRoutine2D(
            {.mass = 1, .stiffness = 100, .dampingRatio = dampingRatio}, Vec2(0, 0), Vec2(0, 0), 0.1f,
            UIBounds{{10, 10}, {20, 20}}, Clock(), [&updates](Vec2, Vec2) { ++updates; },
            [this](Vec2 value, Vec2) { _calls.push_back(Format("{0} {1}", value.x, value.y)); }));
        Tick(0.1f);
        EXPECT_EQ(updates, 0);
    }
    EXPECT_EQ(_calls, (std::vector<std::string>{"10 10", "10 10"}));
}

TEST_F(UIAnimationDynamicsTest, TwoFramesAtOneTimeKeepTheVelocity) {
    std::vector<Vec2> velocities;
    Run(SpringRoutine2D(
        {.mass = 1, .stiffness = 100, .dampingRatio = 1}, Vec2(0, 0), Vec2(3, 4), 0.1f, Vec2(100, 0), Clock(),
        [&velocities](Vec2, Vec2 velocity) { velocities.push_back(velocity); }, nullptr));
    // No time passes in this frame, so the update repeats the initial velocity (3, 4). The third
    // tick does the same with the velocity of the second.
    Tick(0.0f);
    Tick(0.05f);
    Tick(0.0f);
    ASSERT_EQ(velocities.size(), 3u);
    EXPECT_EQ(velocities[0], Vec2(3, 4));
    EXPECT_GT(velocities[1].x, 0.0f);
    EXPECT_EQ(velocities[2], velocities[1]);
}

TEST_F(UIAnimationDynamicsTest, AStoppedRoutineNeverCompletes) {
    const RoutineHandle running =
        Run(SpringRoutine1D({.mass = 1, .stiffness = 100, .dampingRatio = 1}, 0.0f, 0.0f, 0.1f, 50.0f, Clock(), nullptr,
                            [this](float, float) { _calls.push_back("completed"); }));
    Tick(0.1f);
    running.Stop();
    // Ten seconds are far more than this spring needs to come to rest, so a routine that was still
    // alive would have completed by now.
    Tick(10.0f);
    EXPECT_TRUE(_calls.empty());
}

} // namespace Quill::Testing
