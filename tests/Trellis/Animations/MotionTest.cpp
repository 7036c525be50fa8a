/*
 * Checks the motion curves behind scrolling against values worked out by hand: a fling that slows
 * down, a spring that returns to rest at zero, and a rubber band that resists beyond its limits.
 * Durations and positions are checked against each other, since a duration is the time at which
 * the curve comes within a threshold of its end.
 */
#include "Support/EngineTest.h"
#include "Trellis/Animations/UIDecelerationAnimation.h"
#include "Trellis/Animations/UIRubberBand.h"
#include "Trellis/Animations/UISpringAnimation.h"

namespace Quill::Trellis {

namespace {

using MotionTest = Testing::EngineTest;

TEST_F(MotionTest, FlingSettlesWithinTheThresholdOfItsDestination) {
    const UIDecelerationAnimation1D fling{10.0f, -1000.0f, UIDecelerationAnimation1D::NormalDecelerationRate, 0.5f};
    EXPECT_NEAR(fling.Coefficient(), -2.004f, 0.001f);
    // The start less the velocity over the coefficient: 10 - 1000 / 2.004 is about -489.
    EXPECT_NEAR(fling.Destination(), -489.0f, 0.05f);
    EXPECT_NEAR(fling.ProjectValue(), fling.Destination(), 0.01f);
    // The duration ends at the threshold and not at the destination, so the value is still 0.5
    // short, about -488.5.
    EXPECT_NEAR(fling.GetValue(fling.Duration()), fling.Destination() + 0.5f, 0.01f);
    EXPECT_NEAR(fling.GetValue(fling.GetDuration(-200.0f).value()), -200.0f, 0.3f);

    // Starts at 1 so that the 0 written by the failed query can be seen.
    float duration = 1.0f;
    EXPECT_FALSE(fling.TryGetDuration(10.5f, duration));
    EXPECT_EQ(duration, 0.0f);
    EXPECT_THAT(Infos(), testing::ElementsAre(testing::EndsWith("- 0.5 and max: 10 + 0.5")));

    const UIDecelerationAnimation1D still{10.0f, 0.0f, 0.5f, 0.5f};
    // A thousand times the natural logarithm of the rate: 1000 * ln 0.5 is about -693.1.
    EXPECT_NEAR(still.Coefficient(), -693.1f, 0.1f);
    EXPECT_EQ(still.Duration(), 0.0f);
    EXPECT_EQ(still.GetValue(3.0f), 10.0f);
}

TEST_F(MotionTest, FlingOnTwoAxesPassesOnlyPointsNearItsLine) {
    const UIDecelerationAnimation2D fling{{0, 0}, {300, 400}, 0.99f, 0.5f};
    // The velocity (300, 400) has length 500, so one axis can stand for the slanted line. The
    // point (15, 20) lies 25 along it, while (15, 22) lies 1.2 beside it, more than the threshold
    // of 0.5.
    const UIDecelerationAnimation1D alongTheLine{0.0f, 500.0f, 0.99f, 0.5f};
    EXPECT_FLOAT_EQ(fling.Duration(), alongTheLine.Duration());
    EXPECT_FLOAT_EQ(fling.GetDuration({15, 20}).value(), alongTheLine.GetDuration(25.0f).value());
    EXPECT_FALSE(fling.GetDuration({15, 22}));
}

TEST_F(MotionTest, SpringStartsAsGivenAndHasSettledAfterItsDuration) {
    for (const float ratio : {0.3f, 1.0f}) {
        const UISpringAnimation2D spring{{.dampingRatio = ratio}, {100, 0}, {0, -400}, 0.5f};
        EXPECT_EQ(spring.GetValue(0.0f), Vec2(100, 0));
        // The y value starts at 0, so dividing it by a very short time gives nearly the starting
        // velocity.
        EXPECT_NEAR(spring.GetValue(0.0001f).y / 0.0001f, -400.0f, 1.0f);
        EXPECT_LT(glm::length(spring.GetValue(spring.Duration())), 0.5f);
        // Still unsettled at a third of the time, which shows that the duration is not far too
        // long.
        EXPECT_GT(glm::length(spring.GetValue(spring.Duration() / 3)), 0.5f);
        EXPECT_EQ((UISpringAnimation1D{{.dampingRatio = ratio}, 0, 0, 0.5f}.Duration()), 0.0f);
    }
    // Ratios of 0 and above 1 give no motion: the spring is at rest at once, in spite of its
    // offset of 100.
    for (const float ratio : {0.0f, 1.5f}) {
        const UISpringAnimation1D spring{{.dampingRatio = ratio}, 100, 0, 0.5f};
        EXPECT_EQ(spring.Duration(), 0.0f);
        EXPECT_EQ(spring.GetValue(0.0f), 0.0f);
    }
}

TEST_F(MotionTest, RubberBandResistsOnBothSidesAndCanBeUndone) {
    const UIRubberBand band{0.55f, 100.0f, 20.0f, 50.0f};
    // The range is 20 to 50. Dragging to 60 is 10 too far, which shows as 100 * (1 - 1 / (10 *
    // 0.55 / 100 + 1)), about 5.213, and so 55.213; 10 is the mirror image below 20.
    const std::pair<float, float> cases[] = {{30.0f, 30.0f}, {60.0f, 55.213f}, {10.0f, 14.787f}};
    for (const auto& [dragged, shown] : cases) {
        EXPECT_NEAR(band.Clamp(dragged), shown, 0.001f);
        EXPECT_NEAR(band.ReverseClamp(band.Clamp(dragged)), dragged, 0.001f);
    }
    EXPECT_EQ((UIRubberBand{0.0f, 100.0f, 20.0f, 50.0f}.ReverseClamp(70.0f)), 70.0f);
}

} // namespace

} // namespace Quill::Trellis
