/*
 * Resizes the screen and steps time to check which changes ScreenManager reports in its two
 * monitoring modes. RectSize waits until a burst of changes has settled, while PollInterval looks
 * at the screen at fixed intervals. Start boots the kernel in one mode and records each report as
 * a pair of previous and current values for the tests to examine.
 */
#include "Engine/Scene/RectTransform.h"
#include "FW2/Core/AppServices/ScreenManager.h"
#include "Trellis/Support/KernelTest.h"

namespace Quill::Testing {

namespace {

using namespace FW2;

class ScreenManagerTest : public KernelTest {
protected:
    // The size is set before booting so that the manager starts from 600 by 800. The subscriptions
    // can only follow the boot, so reports raised during it are not recorded.
    void Start(const std::string& mode) {
        Screen::SetSize(600, 800);
        BootKernel({.subsystems = {R"({"ScreenManager": {"orientationMonitoringMode": ")" + mode + R"("}})"}});
        const Handle<ScreenManager> screens = ScreenManager::Instance();
        screens->OnScreenOrientationChangedAsObservable().Subscribe(this, [this](const auto& change) {
            orientations.push_back({change.previousOrientation, change.currentOrientation});
        });
        screens->OnScreenResolutionChangedAsObservable().Subscribe(this, [this](const auto& change) {
            resolutions.push_back({change.previousResolution, change.currentResolution});
        });
    }

    std::vector<std::pair<ScreenOrientation, ScreenOrientation>> orientations;
    std::vector<std::pair<Vec2, Vec2>> resolutions;
};

TEST_F(ScreenManagerTest, ABurstOfResizesIsReportedOnceItHasSettled) {
    Start("RectSize");
    EXPECT_EQ(ScreenManager::Instance()->GetScreenOrientation(), ScreenOrientation::Unknown);
    // The canvas taking the screen's size is its first change.
    Step(30);
    ASSERT_EQ(resolutions.size(), 1u);
    EXPECT_EQ(resolutions[0].first, Vec2(0, 0));
    // Drops the start-up reports so that the counts below cover the burst alone.
    orientations.clear();
    resolutions.clear();
    const Vec2 before = ScreenManager::Instance()->GetScreenResolution();

    // Each change within the delay pushes the report back.
    for (const auto& [width, height] : {std::pair{900, 700}, {1000, 700}, {1000, 1000}}) {
        Screen::SetSize(width, height);
        // Six steps make 0.1 s, too short for a report, so the delay starts afresh with each of
        // the three sizes.
        Step(6);
    }
    EXPECT_TRUE(resolutions.empty()) << "0.1 s after the last change the screen has not settled yet";
    StepSeconds(0.2f);
    ASSERT_EQ(resolutions.size(), 1u);
    // The single report spans the whole burst, from the size before it to the last one; 900 by 700
    // and 1000 by 700 never appear.
    EXPECT_EQ(resolutions[0].first, before);
    EXPECT_EQ(resolutions[0].second, ScreenManager::Instance()->GetRectTransform()->Size());
    EXPECT_TRUE(orientations.empty()) << "a square screen is portrait, as the first one was";

    // A report of what is already known raises nothing; a turned screen raises both.
    ScreenManager::Instance()->SimulateResolution(resolutions[0].second + Vec2(0.000001f, 0.000001f));
    // The simulated offset of a millionth counts as no change, so this resize alone takes the
    // count from 1 to 2.
    Screen::SetSize(1200, 700);
    StepSeconds(0.5f);
    EXPECT_EQ(resolutions.size(), 2u);
    EXPECT_EQ(orientations.back().second, ScreenOrientation::LandscapeLeft);
}

TEST_F(ScreenManagerTest, PollingReportsTheScreenAtStartAndThenOnlyItsChanges) {
    Start("PollInterval");
    // Both came while it started, before anyone here listened: they leave what they found behind.
    EXPECT_EQ(ScreenManager::Instance()->GetScreenOrientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(ScreenManager::Instance()->GetScreenResolution(), Vec2(600, 800));

    // Looks at 2 s and 4 s find the same screen. After the resize at 4.5 s, nothing is reported by
    // 5.5 s, and the look at 6 s has reported it by 6.5 s.
    StepSeconds(4.5f);
    EXPECT_TRUE(orientations.empty() && resolutions.empty()) << "an unchanged screen is not reported again";
    Screen::SetSize(800, 600);
    StepSeconds(1.0f);
    EXPECT_TRUE(resolutions.empty()) << "the next look comes 2 s after the last";
    StepSeconds(1.0f);
    ASSERT_EQ(resolutions.size(), 1u);
    EXPECT_EQ(resolutions[0], std::pair(Vec2(600, 800), Vec2(800, 600)));
    EXPECT_EQ(orientations.size(), 1u);
}

} // namespace

} // namespace Quill::Testing
