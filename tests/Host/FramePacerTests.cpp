#include "Host/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace Quill::Testing {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr int Rate = 20;
constexpr double Period = 1.0 / Rate;

/// A clock that stands still but for the pacer's sleeps and the work that a test says a frame took.
class SteppedClock final : public Host::PacerClock {
public:
    TimePoint Now() const override { return _now; }
    void SleepUntil(TimePoint when) override { _now = std::max(_now, when); }

    void Pass(double seconds) { _now += std::chrono::duration_cast<TimePoint::duration>(Seconds(seconds)); }

private:
    TimePoint _now;
};

class FramePacerTest : public testing::Test {
protected:
    /// The seconds that the next frame took to come.
    double SecondsToFrame(bool mayHurry) {
        const Host::PacerClock::TimePoint start = clock.Now();
        pacer.AwaitFrame(Rate, mayHurry);
        return Seconds(clock.Now() - start).count();
    }

    SteppedClock clock;
    Host::FramePacer pacer{clock};
};

TEST_F(FramePacerTest, HurriedFramesStartAtOnceForAWhileAndPacedOnesWaitTheirTurn) {
    EXPECT_DOUBLE_EQ(SecondsToFrame(false), Period);

    double hurried = 0.0;
    for (int frame = 0; frame < Host::FramePacer::MostHurriedFrames; ++frame) {
        hurried += SecondsToFrame(true);
    }
    EXPECT_EQ(hurried, 0.0);
    // A game that waits a frame at a time for good is held to the rate once it has had its hurried frames,
    EXPECT_DOUBLE_EQ(SecondsToFrame(true), Period);
    EXPECT_DOUBLE_EQ(SecondsToFrame(true), Period);
    // until a frame that may not hurry counts them again.
    EXPECT_DOUBLE_EQ(SecondsToFrame(false), Period);
    EXPECT_EQ(SecondsToFrame(true), 0.0);
}

TEST_F(FramePacerTest, AFrameAfterAHurriedOneGivesTheTimeThatPassedAndWaitsAWholePeriod) {
    pacer.AwaitFrame(Rate, false);
    clock.Pass(0.01);
    EXPECT_FLOAT_EQ(pacer.AwaitFrame(Rate, true), 0.01f);
    EXPECT_FLOAT_EQ(pacer.AwaitFrame(Rate, false), static_cast<float>(Period));
}

TEST_F(FramePacerTest, AFrameWaitsWhatItsWorkLeftOfThePeriodAndOneThatOverranIsNotMadeUpFor) {
    pacer.AwaitFrame(Rate, false);
    clock.Pass(0.03);
    EXPECT_DOUBLE_EQ(SecondsToFrame(false), Period - 0.03) << "Oversleeping does not add up.";
    clock.Pass(0.12);
    EXPECT_EQ(SecondsToFrame(false), 0.0) << "A frame that overran starts the next at once.";
    EXPECT_DOUBLE_EQ(SecondsToFrame(false), Period) << "The frames that it lost are not hurried through.";
}

TEST_F(FramePacerTest, AWaitOfItsOwnSleepsToTheFrameOrUntilItIsCutShortAndThenTheFrameStartsAtOnce) {
    constexpr int HiddenRate = 4;
    std::vector<double> asked;
    double cutAfter = -1.0;
    const auto wait = [&](Host::PacerClock::TimePoint until) {
        asked.push_back(Seconds(until - clock.Now()).count());
        if (cutAfter >= 0.0) {
            clock.Pass(cutAfter);
        } else {
            clock.SleepUntil(until);
        }
    };
    pacer.AwaitFrame(HiddenRate, false, wait);
    pacer.AwaitFrame(HiddenRate, false, wait);
    EXPECT_EQ(asked, (std::vector<double>{0.25, 0.25})) << "a frame a quarter of a second";
    cutAfter = 0.1;
    EXPECT_FLOAT_EQ(pacer.AwaitFrame(HiddenRate, false, wait), 0.1f) << "an event cut the wait short";
    EXPECT_DOUBLE_EQ(SecondsToFrame(false), Period) << "shown again, at the window's rate from that frame on";
}

} // namespace
} // namespace Quill::Testing
