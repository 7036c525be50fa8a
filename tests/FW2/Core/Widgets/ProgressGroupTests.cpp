/*
 * Lays out two stretch bars and a level display in a market scene and checks the widths, texts and
 * icons they show for given values. Fill widths are read back from the rect transforms, so the
 * tests see what is drawn as well as the stored progress. One bar has a one-second effect to
 * animate it and the other has none, which sets apart an animated change from an immediate one.
 */
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Widgets/ProgressGroup.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

class ProgressGroupTest : public GameTest {
protected:
    // The game is booted first because the scene loads into it. "Bar" runs from 20 to 400 wide and
    // has a feedback player on its fill; "Plain" has the same maximum but no animator. The level
    // group borrows "Plain" as its progress bar.
    void SetUp() override {
        BootGame();
        LoadGameScene(GameScene::Market, R"json({"/Canvas": {"Canvas": {},
          "/Bar": {"anchor": "left", "size": [400, 40],
            "StretchBar": {"minValue": 20, "maxValue": 400, "root": "Fill", "animator": "Fill"},
            "ProgressGroup": {"progressBar": ".", "barText": "Label"},
            "/Fill": {"anchor": "left", "size": [20, 40],
              "FeedbackPlayer": {"effects": [{"$type": "PropertyEffect", "property": "StretchBar.animatedProgress",
                                              "target": "..", "duration": 1}]}},
            "/Label": {"Text": {}}},
          "/Plain": {"anchor": "left", "size": [400, 40], "StretchBar": {"maxValue": 400, "root": "Fill"},
            "/Fill": {"anchor": "left", "size": [0, 40]}},
          "/Level": {"LevelProgressGroup": {"progressBar": "../Plain", "levelText": "Number", "maxLevelGauge": "Gauge",
                                            "maxLevelIcon": "Crown", "commonLevelIcon": "Star"},
            "/Number": {"Text": {}}, "/Gauge": {"Image": {}}, "/Crown": {"Image": {}}, "/Star": {"Image": {}}}}})json");
    }

    float Width(const std::string& fill) const { return Find(fill)->GetRectTransform()->Size().x; }
};

TEST_F(ProgressGroupTest, TheFillIsClampedButTheProgressIsKept) {
    const Handle<StretchBar> bar = Find<StretchBar>("Bar");
    // A progress of 1.7 would overrun the bar, so the fill stops at 400 while Progress() still
    // answers 1.7.
    bar->SetProgress(1.7f);
    EXPECT_FLOAT_EQ(Width("Bar/Fill"), 400.0f);
    EXPECT_FLOAT_EQ(bar->Progress(), 1.7f);
    // Below zero the fill stops at minValue, 20, and not at 0.
    bar->SetProgress(-0.2f);
    EXPECT_FLOAT_EQ(Width("Bar/Fill"), 20.0f);
}

TEST_F(ProgressGroupTest, AValueOverAMaximumFillsItsShare) {
    const Handle<ProgressGroup> group = Find<ProgressGroup>("Bar");
    group->SetMaxValue(10);
    group->SetMinValue(3);
    // 3 of 10 gives 0.3.
    EXPECT_FLOAT_EQ(group->Progress(), 0.3f);
    EXPECT_EQ(Find<Text>("Bar/Label")->GetText(), "3/10");
    // A maximum of 0 has no share to work out: the progress is 0, though the text still shows both
    // numbers.
    group->SetMaxValue(0);
    EXPECT_FLOAT_EQ(group->Progress(), 0.0f);
    EXPECT_EQ(Find<Text>("Bar/Label")->GetText(), "3/0");
}

TEST_F(ProgressGroupTest, AnAnimationRunsTheFillUnlessItWaitsForAFlier) {
    const Handle<StretchBar> plain = Find<StretchBar>("Plain");
    plain->AnimateProgress(0.2f, 0.8f);
    // 0.8 of 400 is 320, reached without a step of time.
    EXPECT_FLOAT_EQ(Width("Plain/Fill"), 320.0f) << "without an effect it ends at once";

    const Handle<StretchBar> bar = Find<StretchBar>("Bar");
    // While the flag is set, the call leaves the fill at its minimum, so the animation has to be
    // asked for again once the flag is cleared.
    bar->isWaitingForFlier = true;
    bar->AnimateProgress(0.0f, 1.0f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Width("Bar/Fill"), 20.0f);
    bar->isWaitingForFlier = false;
    bar->AnimateProgress(0.0f, 1.0f);
    StepSeconds(0.5f);
    EXPECT_GT(Width("Bar/Fill"), 20.0f);
    EXPECT_LT(Width("Bar/Fill"), 400.0f);
    // 0.5 + 0.7 is 1.2 seconds, past the effect's duration of 1, so the fill has reached its end.
    StepSeconds(0.7f);
    EXPECT_FLOAT_EQ(Width("Bar/Fill"), 400.0f);
}

TEST_F(ProgressGroupTest, TheHighestWorkerLevelHasALookOfItsOwn) {
    // The limit is read from the config, so the test holds when the number of levels changes.
    const int maxLevel = Config()->Progression()->MaxWorkerLevel();
    const Handle<LevelProgressGroup> group = Find<LevelProgressGroup>("Level");
    group->SetProgress(maxLevel, 1.0f, "done");
    EXPECT_EQ(Find<Text>("Level/Number")->GetText(), std::to_string(maxLevel));
    EXPECT_TRUE(Find("Level/Crown")->IsActiveSelf());
    EXPECT_FALSE(Find<Image>("Level/Star")->IsEnabled());
    // One level below the highest brings the common look back, which shows that the switch works
    // both ways. The crown and gauge are switched as objects, the star by its image component.
    group->SetProgress(maxLevel - 1, 0.5f, "");
    EXPECT_FALSE(Find("Level/Gauge")->IsActiveSelf());
    EXPECT_TRUE(Find<Image>("Level/Star")->IsEnabled());
}

} // namespace

} // namespace Quill::Testing
