/*
 * Checks how a pest's health bar and the segmented variant turn remaining health into lines,
 * blocks and separators. The fixture loads a pest that can be hit and several bars, and ties the
 * main bar to the pest with SetProgress. Hit then drives both by hand, while Shown reads back
 * which line is active. Display time is tested by stepping the clock, and a listener collects the
 * effects the bar asks for.
 */
#include "Engine/Graphics/Shapes/LineShape.h"
#include "FW2/Core/Level/Pests/HittableBehaviour.h"
#include "FW2/Core/Level/Pests/PestHealthBarView.h"
#include "FW2/Core/Level/Pests/PestLooks.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;

/// A bar 1.2 long over a pest that takes three hits, with bands above two thirds, a third and nothing, and a segment
/// with three blocks.
class PestHealthBarTest : public GameTest {
protected:
    void SetUp() override {
        // The breakpoints run from high to low, matching the sequence of progressLine, "Mid" and
        // "Low" in the scene and of the segment's blocks. The first one exceeded wins, so their
        // order matters.
        AddFile(
            "HealthSettings.json",
            R"({"$type": "PestHealthBarSettingsData", "healthDisplayTime": 2, "healthSegmentBreakpoints": [0.66, 0.33, 0]})");
        BootGame();
        LoadGameScene(GameScene::VenueGameplay, R"({
          "/Pest": {"HittableBehaviour": {"hitLimit": 3}},
          "/Bar": {"PestHealthBarView": {"rootRect": ".", "progressLine": "Line", "progressMarkers": ["Mid", "Low"],
                                         "separatorLine": "Cut", "maxBarSize": 1.2, "healthSettings": "@HealthSettings"},
                   "RectangleShape": {"size": [1.3, 0.2]},
                   "/Line": {"LineShape": {"end": [1.2, 0]}}, "/Mid": {"LineShape": {}}, "/Low": {"LineShape": {}},
                   "/Cut": {"active": false, "LineShape": {}}},
          "/Segment": {"PestHealthBarSegment": {"block": ["A", "B", "C"], "settings": "@HealthSettings"},
                       "/A": {}, "/B": {}, "/C": {}},
          "/Plain": {"active": false, "PestHealthBarView": {"progressLine": "Line"}, "/Line": {"LineShape": {}}}})");
        hittable = Find<HittableBehaviour>("Pest");
        bar = Find<PestHealthBarView>("Bar");
        // Sizes the bar to the pest's hit limit: three hits give three sections and two separators
        // between them.
        bar->SetProgress(hittable);
        GameSessionEventBroadcaster::Subscribe<VFXPoolEventData>(
            this, [this](const VFXPoolEventData& e) { effects.push_back(e.vfxID); });
    }

    // The hit is counted before the bar is told, so the bar shows the health left after it. The
    // scene does not connect the two, so a test that called only OnHit would leave the bar as it
    // was.
    void Hit() {
        hittable->OnHit();
        bar->OnHitEvent(hittable);
    }

    /// Which of the bar's lines shows.
    std::string Shown() const {
        // Looks at each line's own active flag, so the answer does not depend on whether the bar
        // itself is hidden. If several were active, the first in this order would be returned.
        for (const char* name : {"Line", "Mid", "Low"}) {
            if (Find<SceneObject>(std::string("Bar/") + name)->IsActiveSelf()) {
                return name;
            }
        }
        return "none";
    }

    Handle<HittableBehaviour> hittable;
    Handle<PestHealthBarView> bar;
    std::vector<std::string> effects;
};

TEST_F(PestHealthBarTest, ASectionForEachHitAndTheHealthLeftAfterEach) {
    EXPECT_EQ(bar->MaxProgress(), 3);
    ASSERT_EQ(bar->SeparatorInstances().size(), 2u);
    // A bar of 1.2 in three sections has cuts 0.4 and 0.8 from its left end. Measured from the
    // middle that is -0.6 + 0.4 = -0.2 and -0.6 + 0.8 = 0.2. The height of 0.1 is half of the
    // rectangle's 0.2.
    EXPECT_FLOAT_EQ(bar->SeparatorInstances()[0]->Start().x, -0.2f);
    EXPECT_FLOAT_EQ(bar->SeparatorInstances()[1]->End().x, 0.2f);
    EXPECT_FLOAT_EQ(bar->SeparatorInstances()[1]->Start().y, 0.1f);

    Hit();
    EXPECT_TRUE(bar->GetObject()->IsActiveSelf());
    EXPECT_EQ(Shown(), "Line");
    // Two of three hits are left, so the line ends at 1.2 * 2/3 = 0.8. The share of about 0.667 is
    // just above 0.66 and keeps the first band; after the next hit 0.333 is just above 0.33 and
    // gives "Mid".
    EXPECT_FLOAT_EQ(Find<LineShape>("Bar/Line")->End().x, 0.8f);
    Hit();
    EXPECT_EQ(Shown(), "Mid");
    // The last hit hides the bar, with no effect of its own.
    Hit();
    EXPECT_FALSE(bar->GetObject()->IsActiveSelf());
    EXPECT_THAT(effects, ElementsAre("hit", "hit"));
}

TEST_F(PestHealthBarTest, BandsAreChosenByTheFirstBreakpointExceeded) {
    // The value 0.66 equals the first breakpoint and falls to "Mid", because a breakpoint has to
    // be exceeded, not just reached.
    const std::vector<std::pair<float, std::string>> cases = {
        {0.7f, "Line"}, {0.5f, "Mid"}, {0.2f, "Low"}, {0.66f, "Mid"}};
    const Handle<PestHealthBarSegment> segment = Find<PestHealthBarSegment>("Segment");
    const std::vector<std::string> blocks = {"A", "B", "C"};
    for (const auto& [health, line] : cases) {
        bar->SetPercentage(health);
        EXPECT_EQ(Shown(), line) << health;
        segment->SetPercentage(health);
        const std::string block = line == "Line" ? "A" : line == "Mid" ? "B" : "C";
        for (const std::string& name : blocks) {
            EXPECT_EQ(Find<SceneObject>("Segment/" + name)->IsActiveSelf(), name == block) << health << name;
        }
    }
    // Above no breakpoint the bar shows no line, and the segment its first block.
    bar->SetPercentage(0.0f);
    EXPECT_EQ(Shown(), "none");
    segment->SetPercentage(0.0f);
    EXPECT_TRUE(Find<SceneObject>("Segment/A")->IsActiveSelf());
}

TEST_F(PestHealthBarTest, EachHitKeepsTheBarUpForItsDisplayTime) {
    Hit();
    StepSeconds(1.0f);
    Hit();
    // 2.5 seconds after the first hit but only 1.5 after the second, the bar is still up: each hit
    // starts the two seconds anew. Another 0.75 makes 2.25 since the last hit, and the bar goes.
    StepSeconds(1.5f);
    EXPECT_TRUE(bar->GetObject()->IsActiveSelf());
    StepSeconds(0.75f);
    EXPECT_FALSE(bar->GetObject()->IsActiveSelf());
}

TEST_F(PestHealthBarTest, ABarWithoutMarkersNeverShows) {
    const Handle<PestHealthBarView> plain = Find<PestHealthBarView>("Plain");
    // This bar starts inactive and has a line but no markers. At half health a complete bar would
    // show, so staying hidden comes from the missing markers.
    plain->SetPercentage(0.5f);
    EXPECT_FALSE(plain->GetObject()->IsActiveSelf());
}

} // namespace

} // namespace Quill::Testing
