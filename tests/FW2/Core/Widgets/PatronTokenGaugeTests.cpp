/*
 * Tests a gauge that shows a count against a target as a bar, a text and an icon, with a second
 * form of each. SetValues writes bar and text at once, while AnimateGauge moves them over time,
 * and the toggles choose which form is shown. The fixture puts the gauge and its progress bar on
 * the same object, with short swap animations and a long idle one. Values set earlier carry over:
 * later fills start from them, and the plain bar returns to them.
 */
#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Animation/Feedback/ProgressBar.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Widgets/PatronTokenGauge.h"
#include "Support/EngineTest.h"

#include <vector>

namespace Quill::FW2 {

using Testing::EngineTest;

namespace {

/// A gauge with both forms of icon, text and bar, a bar that takes a second to fill, and swap and idle animations.
class PatronTokenGaugeTest : public EngineTest {
protected:
    void SetUp() override {
        // The override hides the base's SetUp, so it is called by hand before a scene is loaded.
        EngineTest::SetUp();
        LoadScene(R"({
          "/Gauge": {
            "anchor": "center", "size": [200, 40],
            "PatronTokenGauge": {
              "gaugeObject": "Bar", "gaugeObjectVariant": "MaxBar", "textObject": "Count", "textObjectVariant": "MaxText",
              "iconObject": "Icon", "iconObjectVariant": "IconVariant", "progressBar": ".",
              "swapInPlayer": "SwapIn", "swapOutPlayer": "SwapOut", "idlePlayer": "Idle"
            },
            "ProgressBar": {"foreground": "Bar", "increaseDuration": 1, "decreaseDuration": 1},
            "/Bar": {"anchor": "fill"}, "/MaxBar": {"anchor": "fill", "active": false},
            "/Count": {"Text": {}}, "/MaxText": {"active": false, "Text": {}},
            "/Icon": {}, "/IconVariant": {"active": false, "scale": [2, 2, 1]},
            "/SwapOut": {"FeedbackPlayer": {"effects": [{"$type": "ScaleEffect", "target": "../IconVariant", "from": [2, 2, 1], "to": [0, 0, 1], "duration": 0.1}]}},
            "/SwapIn": {"FeedbackPlayer": {"effects": [{"$type": "ScaleEffect", "target": "../IconVariant", "from": [0, 0, 1], "to": [3, 3, 1], "duration": 0.1}]}},
            "/Idle": {"FeedbackPlayer": {"effects": [{"$type": "ScaleEffect", "target": "../IconVariant", "from": [2, 2, 1], "to": [2.5, 2.5, 1], "duration": 5}]}}
          }
        })");
        Step();
        gauge = Find<PatronTokenGauge>("Gauge");
        bar = Find<ProgressBar>("Gauge");
    }

    std::string Count() const { return Find<Text>("Count")->GetText(); }
    // Reads the object's own active flag, whatever its parents' flags are.
    bool Shown(const std::string& path) const { return Find(path)->IsActiveSelf(); }

    Handle<PatronTokenGauge> gauge;
    Handle<ProgressBar> bar;
};

TEST_F(PatronTokenGaugeTest, SetValuesShowsTheUncappedCountAndTellsWhetherItIsFull) {
    struct Case {
        int left;
        int right;
        float fraction;
        bool full;
        std::string text;
    };
    // The bar stops at 1 while the text keeps the real count: 12 of 10 gives "12/10", a ValueLeft
    // of 10 and a TrueValueLeft of 12. A target of 0 counts as full, yet 0 of 0 leaves the bar
    // empty.
    for (const Case& c : std::vector<Case>{{3, 10, 0.3f, false, "3/10"},
                                           {12, 10, 1.0f, true, "12/10"},
                                           {5, 5, 1.0f, true, "5/5"},
                                           {4, 0, 1.0f, true, "4/0"},
                                           {0, 0, 0.0f, true, "0/0"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(gauge->SetValues(c.left, c.right), c.full);
        EXPECT_FLOAT_EQ(bar->Progress(), c.fraction);
        EXPECT_EQ(Count(), c.text);
        EXPECT_EQ(gauge->ValueLeft(), std::min(c.left, c.right));
        EXPECT_EQ(gauge->TrueValueLeft(), c.left);
    }
}

TEST_F(PatronTokenGaugeTest, AnimateGaugeFillsByTheAmountWhileTheTextCountsToIt) {
    gauge->SetValues(3, 10);
    // The same 5 means two things: the bar gains five tenths, from 0.3 to 0.8, while the text
    // counts from 3 to 5, not to 8.
    gauge->AnimateGauge(5);
    std::vector<std::string> counts;
    // The loop ends when the bar stops, after about 20 steps of 0.05 s; the limit of 80 keeps a
    // bar that does not stop from hanging the test.
    for (int frame = 0; frame < 80 && bar->IsMoving(); ++frame) {
        Step(1, 0.05f);
        counts.push_back(Count());
    }
    EXPECT_FLOAT_EQ(bar->Progress(), 0.8f);
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(counts.front(), "3 / 10");
    EXPECT_TRUE(std::find(counts.begin(), counts.end(), "4 / 10") != counts.end());
    // The text may reach its last value just after the bar has stopped, so it gets two more steps.
    Step(2, 0.05f);
    EXPECT_EQ(Count(), "5 / 10") << "It ends on the value passed, with the spaced form.";
}

TEST_F(PatronTokenGaugeTest, ACountBeyondTheTargetLastsLongerAndANewValueStopsIt) {
    gauge->SetValues(3, 10);
    // 25 of 10 makes the count last 2.5 s, so it is still running at 2.0 s and done at 2.7 s.
    gauge->AnimateGauge(25);
    StepSeconds(2.0f);
    EXPECT_NE(Count(), "25 / 10") << "2.5 times the bar's one second.";
    StepSeconds(0.7f);
    EXPECT_EQ(Count(), "25 / 10");

    gauge->AnimateText(8, 1.0f);
    StepSeconds(0.3f);
    gauge->SetValues(1, 2);
    // Long enough for the stopped count to have reached 8, had it gone on.
    StepSeconds(1.0f);
    EXPECT_EQ(Count(), "1/2") << "The values stop a count that was under way.";
}

TEST_F(PatronTokenGaugeTest, TheVariantBarIsAlwaysFullAndEachToggleShowsOneForm) {
    gauge->SetValues(1, 10);
    gauge->ToggleGaugeDisplayed(true);
    EXPECT_TRUE(gauge->IsMaxLevel());
    EXPECT_TRUE(Shown("MaxBar"));
    EXPECT_FALSE(Shown("Bar"));
    EXPECT_FLOAT_EQ(bar->Progress(), 1.0f);
    // The progress bar is handed the other object to fill, so both forms share one ProgressBar.
    EXPECT_EQ(bar->Foreground(), Find("MaxBar"));

    gauge->ToggleTextDisplayed(true);
    gauge->ToggleIconDisplayed(true);
    EXPECT_TRUE(Shown("MaxText"));
    EXPECT_FALSE(Shown("Count"));
    EXPECT_TRUE(Shown("IconVariant"));
    EXPECT_FALSE(Shown("Icon"));

    gauge->ToggleGaugeDisplayed(false);
    // Going back works the fraction out again from the values kept, 1 of 10.
    EXPECT_FLOAT_EQ(bar->Progress(), 0.1f);
    EXPECT_EQ(bar->Foreground(), Find("Bar"));
}

TEST_F(PatronTokenGaugeTest, AFillThatEndsFullRaisesTheFullEvent) {
    int fulls = 0;
    gauge->OnAnimateBarFull().Subscribe(this, [&fulls] { ++fulls; });
    gauge->SetValues(2, 10);
    // The gauge's handler is called directly. At 2 of 10 the bar is not full, so nothing is
    // raised.
    gauge->OnProgressBarMovementIncreasingStop();
    EXPECT_EQ(fulls, 0);
    // 2 and 8 make the full 10, and 1.5 s covers the bar's one second of filling.
    gauge->AnimateGauge(8);
    StepSeconds(1.5f);
    gauge->OnProgressBarMovementIncreasingStop();
    EXPECT_EQ(fulls, 1);
}

TEST_F(PatronTokenGaugeTest, TheIconSwapShowsTheVariantThenIdlesFromItsOwnScale) {
    gauge->AnimateToggleIconDisplayed(true);
    EXPECT_TRUE(Shown("Icon")) << "The old form shows while it swaps out.";
    // Each swap lasts 0.1 s: at 0.15 s the old icon is out and the variant on its way in, and at
    // 0.35 s the idle has taken over.
    StepSeconds(0.15f);
    EXPECT_FALSE(Shown("Icon"));
    EXPECT_TRUE(Shown("IconVariant"));
    StepSeconds(0.2f);
    EXPECT_TRUE(Find<FeedbackPlayer>("Idle")->IsPlaying());
    // The swap ends at scale 3, so a value under 2.5 shows that the idle began from the variant's
    // own scale of 2.
    EXPECT_LT(Find("IconVariant")->GetTransform()->LocalScale().x, 2.5f) << "The idle starts from the recorded scale.";

    // Switching the gauge off stops the idle and puts the variant back to 2, so a scale left
    // halfway does not stay.
    Find("Gauge")->SetActive(false);
    EXPECT_FALSE(Find<FeedbackPlayer>("Idle")->IsPlaying());
    EXPECT_FLOAT_EQ(Find("IconVariant")->GetTransform()->LocalScale().x, 2.0f);
}

} // namespace

} // namespace Quill::FW2
