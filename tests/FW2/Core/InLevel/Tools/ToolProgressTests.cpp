/*
 * Checks the two ways a tool shows its progress: a bar that advances by counted steps and a ring
 * that follows a timer. Both are loaded from one scene text, with their events bound to a probe,
 * and each passes its progress on to a view whose lines or arc the tests measure. A bar has to be
 * shown before its steps count, and the ring before its time runs. The notes are emptied whenever
 * they are taken, so each expectation covers what happened since the one before.
 */
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/InLevel/Tools/ToolProbe.h"
#include "FW2/Core/InLevel/Tools/ToolProgress.h"
#include "FW2/Core/InLevel/Tools/ToolTimer.h"
#include "Support/EngineTest.h"

#include <numbers>

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::ToolProbe;

/// A bar of 100 across a frame 10 high, with two stage lines, and a ring that runs for two seconds.
constexpr const char* Bench = R"json({
    "/Probe": {"ToolProbe": {}},
    "/Bar": {
        "ToolProgress": {
            "view": "View", "maxProgress": 3,
            "onStart": "/Probe:Note('start')", "onProgress": "/Probe:Note('step')", "onEnd": "/Probe:Note('end')"
        },
        "/View": {
            "ToolProgressView": {
                "rootRect": "Frame", "progressLine": "Frame/Fill", "progressMarkers": ["Frame/First", "Frame/Second"],
                "separatorLine": "Frame/Separator", "maxBarSize": 100
            },
            "/Frame": {
                "RectangleShape": {"size": [100, 10]},
                "/Fill": {"LineShape": {}}, "/First": {"LineShape": {}}, "/Second": {"LineShape": {}},
                "/Separator": {"active": false, "LineShape": {}}
            }
        }
    },
    "/Ring": {
        "ToolTimer": {"view": "View", "timer": {"duration": 2, "completion": "Stop"}},
        "/View": {
            "ToolTimerView": {"progressRenderer": ".", "progressAnimator": "Animator"},
            "DiscShape": {},
            "/Animator": {
                "ToolTimerProgressAnimator": {
                    "thresholds": [
                        {"progressValueTrigger": 0.5, "onProgressReached": "/Probe:Note('half')"},
                        {"progressValueTrigger": 0.25, "onProgressReached": "/Probe:Note('quarter')"}
                    ]
                }
            }
        }
    }
})json";

class ToolProgressTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        LoadScene(Bench);
        _bar = Find<ToolProgress>("Bar");
        _view = Find<ToolProgressView>("Bar/View");
        _probe = Find<ToolProbe>("Probe");
    }

    /// Which of the fill line and the stage lines shows.
    std::string ShownLine() {
        // The first active line in this order is named, so two lines showing at once would be
        // reported as one.
        for (const char* name : {"Fill", "First", "Second"}) {
            if (Find<SceneObject>(std::string("Frame/") + name)->IsActiveSelf()) {
                return name;
            }
        }
        return "none";
    }

    Handle<ToolProgress> _bar;
    Handle<ToolProgressView> _view;
    Handle<ToolProbe> _probe;
};

TEST_F(ToolProgressTest, StepsFillTheBarStageByStageAndTheLastEndsIt) {
    EXPECT_FALSE(_bar->InProgress()) << "Hidden until shown.";
    _bar->Modify();
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty());

    // The two stage lines and the fill line share the three steps: First shows at a count of 0,
    // Second at 1, and Fill at 2, for the last stage.
    _bar->Show();
    EXPECT_EQ(ShownLine(), "First");
    _bar->Modify();
    EXPECT_FLOAT_EQ(_bar->Progress(), 1.0f / 3.0f);
    EXPECT_EQ(ShownLine(), "Second");
    _bar->Show();
    EXPECT_EQ(_bar->CurrentProgress(), 1) << "Showing again keeps the count.";
    _bar->Modify();
    EXPECT_EQ(ShownLine(), "Fill");
    _bar->Modify();
    EXPECT_FLOAT_EQ(_bar->Progress(), 1.0f);
    EXPECT_FALSE(_bar->InProgress());
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("start", "step", "step", "step", "end"));

    _bar->Show();
    // One call of five steps raises onProgress once. The count stays at 5, beyond the maximum of
    // 3, and the fraction 5/3 is what gets cut to 1.
    _bar->Modify(5);
    EXPECT_EQ(_bar->CurrentProgress(), 5);
    EXPECT_FLOAT_EQ(_bar->Progress(), 1.0f) << "Clamped.";
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("start", "step", "end"));
}

TEST_F(ToolProgressTest, AMaximumBelowOneEndsAtTheFirstStep) {
    // A maximum of 0 leaves nothing to divide by, yet one step must still give a full bar and an
    // end.
    _bar->SetMaxProgress(0);
    _bar->Show();
    _bar->Modify();
    EXPECT_FLOAT_EQ(_bar->Progress(), 1.0f);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("start", "step", "end"));
}

TEST_F(ToolProgressTest, SeparatorsStandBetweenStepsAndANewMaximumReplacesThem) {
    _bar->SetMaxProgress(4);
    // Four steps on a bar of 100 are 25 wide, and the bar is centred on zero, from -50 to 50, so
    // three lines fall inside it. The frame's height of 10 puts their ends at 5 and -5.
    ASSERT_EQ(Count(_view->SeparatorInstances()), 3);
    std::vector<float> positions;
    for (const Handle<LineShape>& separator : _view->SeparatorInstances()) {
        positions.push_back(separator->Start().x);
        EXPECT_FLOAT_EQ(separator->Start().y, 5.0f);
        EXPECT_FLOAT_EQ(separator->End().y, -5.0f);
    }
    EXPECT_THAT(positions, ElementsAre(-25.0f, 0.0f, 25.0f));

    const Handle<SceneObject> frame = Find<SceneObject>("Frame");
    _bar->SetMaxProgress(1);
    // The old separators get a frame to go before the children are counted. The 4 that stay are
    // Fill, First, Second and the inactive Separator.
    Step();
    EXPECT_THAT(_view->SeparatorInstances(), IsEmpty());
    EXPECT_EQ(Count(frame->Children()), 4) << "The separators of the old maximum are gone from the bar.";
}

TEST_F(ToolProgressTest, AnInvertedBarEmptiesAsItProgresses) {
    // The line shows what is left to do: 10 × (1 − 0/2) = 10, then 5, then 0. This scene has its
    // own bar, so the fixture's handles are not used.
    LoadScene(R"json({"/Kettle": {"ToolProgress": {"view": "View", "inverted": true, "maxProgress": 2},
        "/View": {"ToolProgressView": {"progressLine": "Whole", "progressMarkers": ["Stage"], "maxBarSize": 10},
                  "/Whole": {"LineShape": {}}, "/Stage": {"LineShape": {}}}}})json");
    const Handle<ToolProgress> bar = Find<ToolProgress>("Kettle");
    bar->Show();
    EXPECT_FLOAT_EQ(Find<LineShape>("Whole")->End().x, 10.0f);
    bar->Modify();
    EXPECT_FLOAT_EQ(Find<LineShape>("Whole")->End().x, 5.0f);
    bar->Modify();
    EXPECT_FLOAT_EQ(Find<LineShape>("Whole")->End().x, 0.0f);
}

TEST_F(ToolProgressTest, TheRingFollowsItsTimerAndItsThresholdsFireOncePerShow) {
    const Handle<ToolTimer> ring = Find<ToolTimer>("Ring");
    const Handle<DiscShape> arc = Find<DiscShape>("Ring/View");
    EXPECT_FALSE(ring->IsActive());

    ring->Show();
    // Six frames of 0.2 are 1.2 of 2 seconds, a progress of 0.6, and a full turn of the arc is 2π
    // radians. Progress grows by 0.1 a frame, so the quarter is passed before the half although it
    // stands second in the list.
    Step(6, 0.2f);
    EXPECT_NEAR(arc->EndAngle(), 0.6f * 2.0f * std::numbers::pi_v<float>, 1e-3f);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("quarter", "half")) << "Each as it is passed, once.";
    ring->Show();
    EXPECT_GT(ring->Progress(), 0.5f) << "Showing it again while it runs does not restart it.";

    Step(6, 0.2f);
    EXPECT_FALSE(ring->IsActive()) << "Completion hides the ring, and this timer stops.";
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty());
    ring->Show();
    // 0.8 of 2 seconds is 0.4, past the quarter and short of the half.
    Step(4, 0.2f);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("quarter")) << "Shown again, it starts from nothing.";

    ring->Hide();
    const Handle<ToolTimerProgressAnimator> animator = Find<ToolTimerProgressAnimator>("Animator");
    // The animator is made active and fed by hand, without the timer. The jump to 0.6 passes both
    // thresholds in one call, and 0.7 passes nothing new.
    animator->SetActive(true);
    animator->UpdateProgress(0.6f);
    animator->UpdateProgress(0.7f);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("half", "quarter")) << "Passed at once, they fire in list order.";
}

TEST_F(ToolProgressTest, TheInvokerPausesAndCancelsOnlyToolTimers) {
    const Handle<ToolTimer> ring = Find<ToolTimer>("Ring");
    const Handle<ToolTimerInvoker> invoker = Find<SceneObject>("Probe")->AddComponent<ToolTimerInvoker>();
    // No timer has been set yet, so this pause has nothing to act on.
    invoker->Pause(true);
    invoker->SetToolTimer(Handle<IModdableTimer>(ring));
    invoker->Show();
    // Paused twice and released once, the ring runs again, so pauses are not counted. One second
    // of two then gives 0.5.
    invoker->Pause(true);
    invoker->Pause(true);
    Step(5, 0.2f);
    EXPECT_FLOAT_EQ(ring->Progress(), 0.0f);
    invoker->Pause(false);
    Step(5, 0.2f);
    EXPECT_NEAR(ring->Progress(), 0.5f, 1e-4f);
    invoker->Cancel();
    EXPECT_FALSE(ring->IsActive());
    EXPECT_FALSE(Find<SceneObject>("Ring/View")->IsActiveSelf());
}

} // namespace

} // namespace Quill::FW2
