/*
 * Checks that a worker gauge picks between its plain and its top look afresh at each level it is
 * given. A small scene wires both variants of bar, text and icon to one gauge, with the variants
 * hidden at first. The tests call SetLevel, then SetValues where the bar matters, and read which
 * parts are active and how full the bar is.
 */
#include "Engine/Animation/Feedback/ProgressBar.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Widgets/PatronTokenGauge.h"
#include "Support/EngineTest.h"

#include <vector>

namespace Quill::FW2 {

using Testing::EngineTest;

namespace {

/// A gauge with a level label and both looks of icon, text and bar, as a pooled card passes it from worker to worker.
class WorkerProficiencyGaugeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene(R"({
          "/Gauge": {
            "anchor": "center", "size": [200, 40],
            "WorkerProficiencyGauge": {
              "gaugeObject": "Bar", "gaugeObjectVariant": "MaxBar", "textObject": "Count", "textObjectVariant": "MaxText",
              "iconObject": "Icon", "iconObjectVariant": "IconVariant", "progressBar": ".", "levelTextObject": "Level"
            },
            "ProgressBar": {"foreground": "Bar"},
            "/Bar": {"anchor": "fill"}, "/MaxBar": {"anchor": "fill", "active": false},
            "/Count": {"Text": {}}, "/MaxText": {"active": false, "Text": {}},
            "/Icon": {}, "/IconVariant": {"active": false}, "/Level": {"Text": {}}
          }
        })");
        Step();
        gauge = Find<WorkerProficiencyGauge>("Gauge");
    }

    // Lists the active parts in a fixed order, so the plain look reads "Bar Count Icon" and a part
    // left on from the other look shows up in the string.
    std::string Looks() const {
        std::string looks;
        for (const char* part : {"Bar", "MaxBar", "Count", "MaxText", "Icon", "IconVariant"}) {
            if (Find(std::string("Gauge/") + part)->IsActiveSelf()) {
                looks += (looks.empty() ? "" : " ") + std::string(part);
            }
        }
        return looks;
    }

    Handle<WorkerProficiencyGauge> gauge;
};

TEST_F(WorkerProficiencyGaugeTest, TheLookFollowsTheLevelShownEachTimeSoALowerLevelDoesNotKeepTheTopLook) {
    struct Case {
        int level;
        bool variant;
        const char* looks;
    };
    // One gauge runs through the rows, so their order matters: 4 after 10 must undo the top look.
    // 11 has the plain look, so the top look belongs to level 10 itself and not to the level above
    // it.
    for (const Case& c : std::vector<Case>{{3, false, "Bar Count Icon"},
                                           {10, true, "MaxBar MaxText IconVariant"},
                                           {4, false, "Bar Count Icon"},
                                           {11, false, "Bar Count Icon"},
                                           {10, true, "MaxBar MaxText IconVariant"}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(gauge->SetLevel(c.level), c.variant);
        EXPECT_EQ(Looks(), c.looks);
        EXPECT_EQ(Find<Text>("Gauge/Level")->GetText(), std::to_string(c.level));
        EXPECT_EQ(gauge->IsMaxLevel(), c.variant) << "the variant bar is the always-full one";
    }
}

TEST_F(WorkerProficiencyGaugeTest, TheTopLookKeepsItsBarFullWhateverTheValues) {
    gauge->SetLevel(10);
    // 3 of 20 would fill 0.15 of the bar, but the top look holds it at 1. Once level 2 is set, 5
    // of 20 gives 0.25.
    gauge->SetValues(3, 20);
    EXPECT_FLOAT_EQ(Find<ProgressBar>("Gauge")->Progress(), 1.0f);
    gauge->SetLevel(2);
    gauge->SetValues(5, 20);
    EXPECT_FLOAT_EQ(Find<ProgressBar>("Gauge")->Progress(), 0.25f);
}

} // namespace

} // namespace Quill::FW2
