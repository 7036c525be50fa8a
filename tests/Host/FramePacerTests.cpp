#include "Host/FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace Quill::Testing {
namespace {

using Clock = std::chrono::steady_clock;

/// The seconds that a frame took to come.
double SecondsToFrame(Host::FramePacer& pacer, int framesPerSecond, bool mayHurry) {
    const Clock::time_point start = Clock::now();
    pacer.AwaitFrame(framesPerSecond, mayHurry);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(FramePacerTest, HurriedFramesStartAtOnceForAWhileAndPacedOnesWaitTheirTurn) {
    constexpr int Rate = 20;
    constexpr double Period = 1.0 / Rate;
    Host::FramePacer pacer;
    SecondsToFrame(pacer, Rate, false);
    EXPECT_GE(SecondsToFrame(pacer, Rate, false), Period * 0.9);

    double hurried = 0.0;
    for (int frame = 0; frame < Host::FramePacer::MostHurriedFrames; ++frame) {
        hurried += SecondsToFrame(pacer, Rate, true);
    }
    EXPECT_LT(hurried, Period);
    // A game that waits a frame at a time for good is held to the rate once it has had its hurried frames,
    EXPECT_GE(SecondsToFrame(pacer, Rate, true), Period * 0.9);
    EXPECT_GE(SecondsToFrame(pacer, Rate, true), Period * 0.9);
    // until a frame that may not hurry counts them again.
    EXPECT_GE(SecondsToFrame(pacer, Rate, false), Period * 0.9);
    EXPECT_LT(SecondsToFrame(pacer, Rate, true), Period * 0.5);
}

TEST(FramePacerTest, AFrameAfterAHurriedOneGivesTheTimeThatPassedAndWaitsAWholePeriod) {
    constexpr int Rate = 20;
    Host::FramePacer pacer;
    pacer.AwaitFrame(Rate, false);
    const float hurried = pacer.AwaitFrame(Rate, true);
    EXPECT_LT(hurried, 0.5f / Rate);
    const float paced = pacer.AwaitFrame(Rate, false);
    EXPECT_GE(paced, 0.9f / Rate);
    EXPECT_LT(paced, 3.0f / Rate);
}

} // namespace
} // namespace Quill::Testing
