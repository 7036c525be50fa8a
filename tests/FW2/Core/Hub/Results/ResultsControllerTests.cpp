/*
 * Checks the results controller's exits, the coin popup's count and the tooltip lines. An exit is
 * wired to an action that activates an object, so the tests read from active flags which exits
 * ran. The controller holds back a click that lists it as a resolver until that click is resolved,
 * and lets a plain click through at once. The popup waits for its delay, moves an amount from its
 * own text to the card's, signals the end of the count, and hands over when its closing is
 * reported.
 */
#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/Hub/Results/ResultsCoinPopup.h"
#include "FW2/Core/Hub/Results/ResultsController.h"
#include "FW2/Core/Hub/Results/ResultsTooltipContentView.h"
#include "Support/EngineTest.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

namespace {

class ResultsControllerTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        LoadScene(R"json({"/Results": {"ResultsController": {"onRetry": "/Heard/Retry:SetActive(true)",
            "onHome": "/Heard/Home:SetActive(true)", "onWinOutroDone": "/Heard/Outro:SetActive(true)"}},
          "/Heard": {"/Retry": {"active": false}, "/Home": {"active": false}, "/Outro": {"active": false}}})json");
        _controller = Find<ResultsController>("Results");
    }

    // Makes a click by hand. With the controller among its resolvers the exit waits for the
    // resolution; without resolvers it runs inside the call.
    Ref<UIButtonClickEvent> Click(bool waitsForController) {
        const Ref<UIButtonClickEvent> click = New<UIButtonClickEvent>(nullptr);
        if (waitsForController) {
            click->SetResolvers({Handle<IUIResolver>(_controller)});
        }
        return click;
    }

    bool Heard(std::string_view exit) { return Find(Format("Heard/{0}", exit))->IsActiveSelf(); }

    Handle<ResultsController> _controller;
};

TEST_F(ResultsControllerTest, AResolvableClickLeavesAFrameLaterAndAPlainOneAtOnce) {
    const Ref<UIButtonClickEvent> retry = Click(true);
    _controller->OnClickButtonRetry(retry);
    EXPECT_FALSE(Heard("Retry"));
    EXPECT_FALSE(retry->IsResolved());
    Step();
    EXPECT_TRUE(retry->IsResolved());
    EXPECT_TRUE(Heard("Retry"));

    _controller->OnClickButtonHome(Click(false));
    EXPECT_TRUE(Heard("Home"));
    // The outro's end is an exit of its own, which leaving for home doesn't fire.
    EXPECT_FALSE(Heard("Outro"));
    _controller->OnWinOutroDone();
    EXPECT_TRUE(Heard("Outro"));
}

TEST_F(ResultsControllerTest, ACallbackRunsAfterTheClickIsResolved) {
    const Ref<UIButtonClickEvent> click = Click(true);
    bool resolvedWhenCalled = false;
    int calls = 0;
    // The callback takes the place of the configured exits, so Retry and Home stay silent below.
    _controller->OnClickButtonCallback(click, [&] {
        resolvedWhenCalled = click->IsResolved();
        ++calls;
    });
    EXPECT_EQ(calls, 0);
    // Three frames rather than one, so that a callback running again on a later frame would show
    // as a second call.
    Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(resolvedWhenCalled);
    EXPECT_FALSE(Heard("Retry"));
    EXPECT_FALSE(Heard("Home"));

    // No step is needed before the count is checked, because a click without resolvers runs its
    // callback before the call returns.
    _controller->OnClickButtonCallback(Click(false), [&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

class ResultsCoinPopupTest : public Testing::EngineTest {
protected:
    Handle<ResultsCoinPopup> MakePopup(float delay, float duration) {
        LoadScene(
            Format(R"json({{"/Popup": {{"ResultsCoinPopup": {{"coinToAddText": "Amount", "delayAnimateDuration": {0},
            "addAnimateDuration": {1}, "onTextAnimationFinish": "/Finished:SetActive(true)"}},
            "/Amount": {{"Text": {{}}}}}}, "/Card": {{"Text": {{}}}}, "/Finished": {{"active": false}}}})json",
                   delay, duration));
        return Find<ResultsCoinPopup>("Popup");
    }

    /// Steps frames of the given length until the condition holds, at most `maxFrames` of them.
    bool StepUntilEvery(float seconds, const Function<bool()>& condition, int maxFrames) {
        // The condition is tested before each step, so one that already holds steps no frame; the
        // return tests it once more after the last step.
        for (int frame = 0; frame < maxFrames && !condition(); ++frame) {
            Step(1, seconds);
        }
        return condition();
    }

    std::string Card() { return Find<Text>("Card")->GetText(); }
    std::string Amount() { return Find<Text>("Popup/Amount")->GetText(); }
    bool Finished() { return Find("Finished")->IsActiveSelf(); }
};

TEST_F(ResultsCoinPopupTest, CountsTheCardUpAndItsOwnNumberDownToNothing) {
    const Handle<ResultsCoinPopup> popup = MakePopup(0.5f, 1.0f);
    int closings = 0;
    // The card isn't written here: it stays empty through the popup's wait and gets its first
    // number when the count begins.
    popup->Initialize(Find<Text>("Card"), 100, 40, [&] { ++closings; });
    EXPECT_EQ(Amount(), "+40");
    popup->StartAnimating();
    Step(1, 0.25f);
    EXPECT_EQ(Card(), "");
    // Half way, 20 of the 40 have moved: the card reads 100 + 20 and the popup 40 - 20. The 0.5 s
    // wait and half of the 1 s count fit well within 8 frames of 0.25 s.
    EXPECT_TRUE(StepUntilEvery(0.25f, [&] { return Card() == "120"; }, 8));
    EXPECT_EQ(Amount(), "20");
    EXPECT_TRUE(StepUntilEvery(0.25f, [&] { return Finished(); }, 8));
    EXPECT_EQ(Card(), "140");
    EXPECT_EQ(Amount(), "0");

    popup->OnPopupClosing();
    // Closing may be reported twice, but the hand-over is spent by the first report.
    popup->OnPopupClosing();
    EXPECT_EQ(closings, 1);
}

TEST_F(ResultsCoinPopupTest, HalfwayValuesGoToTheEvenNumber) {
    struct Case {
        int current;
        std::string half;
    };
    const Handle<ResultsCoinPopup> popup = MakePopup(0.25f, 0.5f);
    // With 1 to add, the halfway values are 12.5 and 13.5, which go to the even neighbours 12 and
    // 14. The popup's own 0.5 goes to 0 in the same way.
    for (const Case& tally : {Case{12, "12"}, Case{13, "14"}}) {
        // Cleared so that the wait below sees this case's first count and not the text left by the
        // case before.
        Find<Text>("Card")->SetText("");
        popup->Initialize(Find<Text>("Card"), tally.current, 1, nullptr);
        popup->StartAnimating();
        // The first count comes a quarter second after the wait, half way through the count.
        ASSERT_TRUE(StepUntilEvery(0.25f, [&] { return !Card().empty(); }, 4));
        EXPECT_EQ(Card(), tally.half) << tally.current;
        EXPECT_EQ(Amount(), "0") << tally.current;
    }
}

TEST_F(ResultsCoinPopupTest, WithoutADurationItJumpsToTheEndAndDisablingDropsTheHandOver) {
    const Handle<ResultsCoinPopup> popup = MakePopup(0.0f, 0.0f);
    int closings = 0;
    popup->Initialize(Find<Text>("Card"), 7, 5, [&] { ++closings; });
    popup->StartAnimating();
    EXPECT_TRUE(StepUntil([&] { return Finished(); }, 3));
    EXPECT_EQ(Card(), "12");
    EXPECT_EQ(Amount(), "0");
    // Disabling the popup drops its callback, so the closing reported afterwards calls nothing.
    Find("Popup")->SetActive(false);
    popup->OnPopupClosing();
    EXPECT_EQ(closings, 0);
}

TEST_F(ResultsCoinPopupTest, TooltipLinesWriteTheirCounts) {
    LoadScene(
        R"json({"/Line": {"active": false, "ResultsTooltipContentView": {"onCountChanged": "/Label:Text.SetText"}},
        "/Label": {"Text": {}}})json");
    const Handle<ResultsTooltipContentView> line = Find<ResultsTooltipContentView>("Line");
    // The text is written while the line is still inactive. A count with a total reads 4/10 and a
    // count alone reads 7; SetCountAndEnable also activates the line.
    line->SetCount(4, 10);
    EXPECT_EQ(Find<Text>("Label")->GetText(), "4/10");
    line->SetCountAndEnable(7);
    EXPECT_EQ(Find<Text>("Label")->GetText(), "7");
    EXPECT_TRUE(Find("Line")->IsActiveSelf());
}

} // namespace

} // namespace Quill::FW2
