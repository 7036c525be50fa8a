/*
 * Evaluates curves and gradients at points whose results can be worked out by hand: the ends of
 * each easing, times outside the keys, and inputs with unsorted, coinciding or too few keys.
 */
#include "Engine/Core/Curve.h"

#include "Engine/Core/Gradient.h"

#include <gtest/gtest.h>

namespace Quill::Engine {
namespace {

TEST(Curve, EasingsEndExactlyAndHoldBeyond) {
    for (const Easing easing : EnumValues<Easing>()) {
        const Curve curve = easing;
        // Pulse comes back to where it started; the other easings finish at 1.
        const float end = easing == Easing::Pulse ? 0 : 1;
        EXPECT_EQ(curve.Evaluate(0), 0) << EnumName(easing);
        EXPECT_EQ(curve.Evaluate(1), end) << EnumName(easing);
        EXPECT_EQ(curve.Evaluate(1.3f), end) << EnumName(easing);
    }
    EXPECT_FLOAT_EQ(Curve(Easing::EaseIn).Evaluate(0.5f), 0.25f);
    EXPECT_NEAR(Curve(Easing::BackOut).Evaluate(0.58f), 1.1f, 1e-3f);
    // 6/11 is where two arcs of the usual bounce formula meet, at 0.75.
    EXPECT_NEAR(Curve(Easing::BounceOut).Evaluate(6.0f / 11), 0.75f, 1e-5f);
}

TEST(Curve, WrapsEachSideByItsOwnMode) {
    // The line rises by 5 per unit of time from 1 to 3. Time 0.5 mirrors to 1.5 and gives 2.5;
    // time 4.5 loops to 2.5 and gives 7.5. Time 3 itself does not wrap.
    const Curve curve(Curve::Linear(1, 0, 3, 10).Keys(), CurveWrap::PingPong, CurveWrap::Loop);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3), 10);
    EXPECT_FLOAT_EQ(curve.Evaluate(4.5f), 7.5f);
}

TEST(Curve, CopesWithStepsWeightsAndTooFewKeys) {
    // The keys are out of order, and the two at time 1 form a step from 2 to 5.
    EXPECT_EQ(Curve({{1, 2}, {1, 5}, {0, 2}}).Evaluate(0.99f), 2);
    // Handles at times 0.9 and 2/3 put the middle of the rise at (3 * 0.9 + 3 * 2/3 + 1) / 8.
    EXPECT_NEAR(Curve({{.weightedMode = WeightedMode::Out, .outWeight = 0.9f}, {1, 1}}).Evaluate(0.7125f), 0.5f, 1e-5f);
    // A single key spans no time, so there is no length to loop over.
    EXPECT_EQ(Curve({Keyframe{1, 7}}, CurveWrap::Loop, CurveWrap::Loop).Evaluate(4), 7);
    EXPECT_EQ(Curve().Evaluate(0.5f), 0);
}

TEST(Gradient, BlendsColourAndAlphaApart) {
    const Gradient gradient({{1, Color::White()}, {0, Color::Black()}}, {{0.5f, 0}, {1, 1}});
    // Alpha has its first key at 0.5 and holds 0 before it, though the colour is already blending.
    EXPECT_EQ(gradient.Evaluate(0.25f), (Color{0.25f, 0.25f, 0.25f, 0}));
    EXPECT_EQ(gradient.Evaluate(0.75f), (Color{0.75f, 0.75f, 0.75f, 0.5f}));
    EXPECT_EQ(Gradient().Evaluate(0.5f), Color::White());
}

} // namespace
} // namespace Quill::Engine
