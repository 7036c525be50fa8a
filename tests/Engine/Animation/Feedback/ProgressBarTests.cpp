/*
 * Moves a progress bar and checks the size, fill or scale it gives its foreground, and the events
 * it raises on the way. The fixture writes these events into one list, so that their order can be
 * compared as well as their number. Setting a value acts at once and silently, while MoveTo takes
 * time and reports.
 */
#include "Engine/Animation/Feedback/ProgressBar.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Image.h"
#include "Support/AllocationCount.h"
#include "Support/EngineTest.h"

#include <limits>

namespace Quill::Testing {

namespace {

using testing::ElementsAre;

class ProgressBarTest : public EngineTest {
public:
    void SetUp() override {
        LoadScene(R"({"/Bar": {"size": [200, 20], "ProgressBar": {"foreground": "Fill"},
                               "/Fill": {"anchor": "fill"}, "/Gold": {"anchor": "fill"}}})");
        bar = Find<ProgressBar>("Bar");
        bar->OnIncreaseStarted().Subscribe(this, [this] { events.emplace_back("started"); });
        bar->OnIncreaseStopped().Subscribe(this, [this] { events.emplace_back("increased"); });
        bar->OnDecreaseStopped().Subscribe(this, [this] { events.emplace_back("decreased"); });
        bar->OnFull().Subscribe(this, [this] { events.emplace_back("full"); });
    }

    Handle<ProgressBar> bar;
    std::vector<std::string> events;
};

TEST_F(ProgressBarTest, SettingShowsAtOnceAndRaisesNothing) {
    // (15 - 10) / (30 - 10) = 0.25 of the bar's width of 200 makes 50.
    bar->SetValue(15.0f, 10.0f, 30.0f);
    EXPECT_EQ(Find<RectTransform>("Fill")->Size().x, 50.0f);
    bar->SetForeground(Find("Gold"));
    EXPECT_EQ(Find<RectTransform>("Gold")->Size().x, 50.0f);

    bar->SetProgress(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(bar->Progress(), 0.0f);
    // Clamped to 1, so the move to 1 that follows has no way to go and raises nothing.
    bar->SetProgress(7.0f);
    bar->MoveTo(1.0f);
    StepSeconds(1.0f);
    EXPECT_TRUE(events.empty());
}

TEST_F(ProgressBarTest, ARedirectedMoveEndsOnceAndExactlyEvenWhileHidden) {
    bar->MoveTo(0.3f);
    Step(5);
    EXPECT_GT(bar->Progress(), 0.0f);
    EXPECT_LT(bar->Progress(), 0.3f);
    // Still upwards, so the running move is redirected without a second start event. The target is
    // clamped to 1, which the bar must reach even though its object is switched off.
    bar->MoveTo(1.2f);
    Find("Bar")->SetActive(false);
    StepSeconds(1.0f);
    EXPECT_EQ(bar->Progress(), 1.0f);
    EXPECT_THAT(events, ElementsAre("started", "increased", "full"));
}

TEST_F(ProgressBarTest, AListenerMayStartTheNextMove) {
    bar->OnFull().Subscribe(this, [this] { bar->MoveTo(0.25f); });
    bar->MoveTo(1.0f);
    StepSeconds(2.0f);
    EXPECT_EQ(bar->Progress(), 0.25f);
    EXPECT_THAT(events, ElementsAre("started", "increased", "full", "decreased"));
}

TEST_F(ProgressBarTest, FillsAnImageOrScalesAWorldObject) {
    LoadScene(R"({"/Ring": {"Image": {}, "ProgressBar": {"foreground": ".", "mode": "Fill", "progress": 0.5}},
                  "/Plank": {"scale": 2, "ProgressBar": {"foreground": ".", "progress": 0.5}}})");
    EXPECT_EQ(Find<Image>("Ring")->FillAmount(), 0.5f);
    // Without a rectangle the progress becomes the x scale itself, 0.5 rather than half of 2, and
    // y keeps its 2.
    EXPECT_EQ(Find<Transform>("Plank")->LocalScale(), Vec3(0.5f, 2.0f, 1.0f));
}

TEST_F(ProgressBarTest, ABarThatMovesAgainAndAgainTakesNoMemory) {
    bar->MoveTo(0.5f);
    StepSeconds(1.0f);
    // Room for the recorded events is made before counting, so that a growing list isn't taken for
    // the bar's own memory.
    events.reserve(32);
    const size_t before = AllocationCount();
    for (int move = 0; move < 4; ++move) {
        bar->MoveTo(move % 2 == 0 ? 0.75f : 0.25f);
        StepSeconds(1.0f);
    }
    EXPECT_EQ(AllocationCount() - before, 0U) << "as the goal's bar moves at each order served";
    EXPECT_EQ(bar->Progress(), 0.25f);
    EXPECT_THAT(events, ElementsAre("started", "increased", "started", "increased", "decreased", "started", "increased",
                                    "decreased"));
}

} // namespace

} // namespace Quill::Testing
