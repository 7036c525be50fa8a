/*
 * Exercises three kinds of timed widget: views whose hooks can hold a transition until it is
 * consumed, a countdown that reveals a canvas group, and a player that reports the end of a clip.
 * Each fixture loads a small scene from JSON and moves time on by hand. Callbacks are noted as
 * named calls, and taking the calls also empties the list, so each check covers only what came
 * since the one before.
 */
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Widgets/Animation/AnimationClipPlayer.h"
#include "FW2/Core/Widgets/Animation/OnAfterDurationInvoker.h"
#include "FW2/Core/Widgets/Animation/UIViewAnimationEvent.h"
#include "FW2/Core/Widgets/Animation/UIViewInvoker.h"
#include "FW2/Core/Widgets/WidgetTest.h"
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"
#include "Trellis/GameSkeleton/UI/Navigation/UIStackableContainer.h"

namespace Quill::Testing {

using namespace FW2;

class ViewAnimationTest : public WidgetTest {
protected:
    void SetUp() override {
        // Card holds both its present and its show, but its own onShow event consumes the show
        // again. It also has a half-second feedback. Plain has the same components without flags
        // or effects, and of the two invokers only RootInvoker names a performer.
        LoadScene(R"({"/Root": {"UIView": {}, "UINavigationStack": {"viewStack": ["."]}},
          "/Card": {"UIView": {"animationController": "."},
                    "UIViewAnimationEvent": {"deferOnPresent": true, "deferOnShow": true,
                                             "onShow": ".:ConsumeDeferredOnShow"},
                    "UIStackableContainer": {"view": ".", "animationController": "."},
                    "UIStackableContainerFeedbackController": {"showFeedback": "Feedback"},
                    "/Feedback": {"FeedbackPlayer": {"effects": [{"$type": "PauseEffect", "duration": 0.5}]}}},
          "/Plain": {"UIView": {"animationController": "."}, "UIViewAnimationEvent": {},
                     "UIStackableContainer": {"view": ".", "animationController": "."},
                     "UIStackableContainerFeedbackController": {}},
          "/Invoker": {"UIViewInvoker": {}}, "/RootInvoker": {"UIViewInvoker": {"invoker": "/Root"}}})");
        _animation = Find<UIViewAnimationEvent>("Card");
    }

    // The name is captured by value because the callback may run long after the argument is gone.
    auto Done(const std::string& call) {
        return [call] { Note(call); };
    }

    Handle<UIViewAnimationEvent> _animation;
};

TEST_F(ViewAnimationTest, AHeldPresentWaitsForItsConsumeAndOnlyTheLatestGoesOn) {
    Find<UIView>("Root")->Present(Find<UIView>("Card"), Done("first presented"));
    Find<UIView>("Root")->Present(Find<UIView>("Card"), Done("second presented"));
    EXPECT_EQ(TakeCalls(), Calls{});
    // The second present replaces the first one still held, so the first callback is dropped. The
    // second consume finds nothing left and must not raise the callback again.
    _animation->ConsumeDeferredOnPresent();
    _animation->ConsumeDeferredOnPresent();
    EXPECT_EQ(TakeCalls(), Calls{"second presented"});
}

TEST_F(ViewAnimationTest, EachHookRaisesItsEventAndAHandlerMayConsumeAtOnce) {
    // The handler wired in the scene consumes the show from inside the hook itself, so the
    // callback has run by the time Show returns.
    Find<UIView>("Root")->Show(Find<UIView>("Card"), Done("shown"), {AnyValue(7)});
    EXPECT_EQ(TakeCalls(), Calls{"shown"});

    // Without flags it is the framework's own controller.
    const Handle<UIView> plain = Find<UIView>("Plain");
    plain->Present(plain, Done("presented"));
    plain->Hide(plain, Done("hidden"));
    plain->Dismiss(plain, Done("dismissed"));
    EXPECT_EQ(TakeCalls(), (Calls{"presented", "hidden", "dismissed"}));
}

TEST_F(ViewAnimationTest, TheInvokerUsesItsOwnPerformerOrTheViewItself) {
    const Handle<UIView> card = Find<UIView>("Plain");
    Watch(card->OnHideAsObservable(), "hidden");
    // Invoker names no performer, so the view performs its own hide. RootInvoker puts Root in that
    // place, which shows up as the presenting view.
    Find<UIViewInvoker>("Invoker")->Hide(card);
    Find<UIViewInvoker>("RootInvoker")->Present(card);
    EXPECT_EQ(TakeCalls(), Calls{"hidden"});
    EXPECT_EQ(card->PresentingView(), Find<UIView>("Root"));
    Find<UIViewInvoker>("RootInvoker")->Dismiss(card);
    EXPECT_FALSE(card->IsPresented());
}

TEST_F(ViewAnimationTest, APushWaitsForItsOwnFeedbackOnly) {
    const Handle<UINavigationStack> stack = Find<UINavigationStack>("Root");
    // Nothing is held at this point. The push that follows is still given a consume of its own.
    _animation->ConsumeDeferredOnPresent();
    stack->Push(Find<UIStackableContainer>("Card"), Done("first pushed"));
    _animation->ConsumeDeferredOnPresent();
    // The feedback lasts 0.5 seconds: at 0.3 the push is still waiting, at 0.6 it is through.
    StepSeconds(0.3f);
    EXPECT_EQ(TakeCalls(), Calls{});
    StepSeconds(0.3f);
    EXPECT_EQ(TakeCalls(), Calls{"first pushed"});

    // After the pop the same container goes in again, and only the new push's callback may come;
    // the first one was used up by its own feedback.
    stack->Pop();
    stack->Push(Find<UIStackableContainer>("Card"), Done("second pushed"));
    _animation->ConsumeDeferredOnPresent();
    StepSeconds(0.7f);
    EXPECT_EQ(TakeCalls(), Calls{"second pushed"});

    // Without a feedback a container goes on at once.
    stack->Push(Find<UIStackableContainer>("Plain"), Done("plain pushed"));
    EXPECT_EQ(TakeCalls(), Calls{"plain pushed"});
}

class CountdownTest : public WidgetTest {
protected:
    void Load(const std::string& trigger, int countdown) {
        AddFile("strings/en/countdown.json", R"({"label.skip": "Skip "})");
        // The last literal has its own delimiter because it contains SetActive(false) followed by
        // a quote, which would end a plain raw string early. The callback switches Group off, and
        // that is how the tests see the end; the reveal is seen by the group becoming
        // interactable.
        LoadScene(R"({"/Invoker": {"OnAfterDurationInvoker": {"trigger": ")" + trigger + R"(", "countdown": )" +
                  std::to_string(countdown) + R"json(, "countdownText": "Label",
              "countdownTextReference": {"key": "label.skip", "table": "countdown"},
              "canvasGroupToReveal": "Group", "onAfterDurationCallback": "Group:SetActive(false)"},
            "/Label": {"Text": {}}, "/Group": {"CanvasGroup": {}}}})json");
    }

    std::string Label() const { return Find<Text>("Label")->GetText(); }
    bool IsRevealed() const { return Find<CanvasGroup>("Group")->IsInteractable(); }
    bool HasEnded() const { return !Find("Group")->IsActiveSelf(); }
};

TEST_F(CountdownTest, CountsTheSecondsDownThenReveals) {
    Load("Created", 3);
    EXPECT_EQ(Label(), "Skip (3)");
    EXPECT_FALSE(IsRevealed());
    // The extra hundredth puts each later check just past a whole second: 1.01, 2.01 and 3.01.
    StepSeconds(1.01f);
    EXPECT_EQ(Label(), "Skip (2)");
    StepSeconds(1.0f);
    EXPECT_EQ(Label(), "Skip (1)");
    EXPECT_FALSE(HasEnded());
    StepSeconds(1.0f);
    EXPECT_TRUE(IsRevealed());
    EXPECT_TRUE(HasEnded());
}

TEST_F(CountdownTest, DisablingStopsItAndEnablingStartsItOver) {
    Load("Enabled", 2);
    // Three quarters of the countdown are gone when it is disabled. If time ran on while disabled
    // it would end during the next 2 seconds, and if it merely resumed it would end 0.5 seconds
    // after enabling. It lasts beyond another 1.5 and is over at 2.1, so it started afresh.
    StepSeconds(1.5f);
    Find<OnAfterDurationInvoker>("Invoker")->SetEnabled(false);
    StepSeconds(2.0f);
    EXPECT_FALSE(HasEnded());
    Find<OnAfterDurationInvoker>("Invoker")->SetEnabled(true);
    EXPECT_EQ(Label(), "Skip (2)");
    StepSeconds(1.5f);
    EXPECT_FALSE(HasEnded());
    StepSeconds(0.6f);
    EXPECT_TRUE(HasEnded());
}

TEST_F(CountdownTest, ANonPositiveCountdownEndsAfterOneSecond) {
    // With the manual trigger nothing runs until OnTrigger is called, hence the 2 idle seconds
    // first. A countdown of 0 then still takes a second: not over at 0.9, over at 1.1.
    Load("Manual", 0);
    StepSeconds(2.0f);
    EXPECT_FALSE(HasEnded());
    Find<OnAfterDurationInvoker>("Invoker")->OnTrigger();
    StepSeconds(0.9f);
    EXPECT_FALSE(HasEnded());
    StepSeconds(0.2f);
    EXPECT_TRUE(HasEnded());
}

class ClipPlayerTest : public WidgetTest {
protected:
    void SetUp() override {
        // The clip lasts 2 seconds, and its keys are deliberately usable out of order: the one at
        // 2 stands before the one at 0.
        AddFile("Wave.json", R"({"$type": "KeyframeClip", "curves": {"position": [[2, 8], [0, 0]]}})");
        LoadScene(R"({"/Figure": {"Animator": {}, "AnimationClipPlayer": {"animationClip": "@Wave",
            "reportStatus": true}}})");
        _player = Find<AnimationClipPlayer>("Figure");
        Watch(_player->OnEndAsObservable(), "ended");
    }

    Handle<AnimationClipPlayer> _player;
};

TEST_F(ClipPlayerTest, ReportsTheEndOnceWhenTheClipHasRun) {
    _player->PlayAnimation();
    StepSeconds(1.0f);
    // Playing again after 1 second starts the clip over, so the end is due at 3 seconds and not at
    // 2. Nothing is reported at 2.9, and there is one report by 3.1, not one for each call.
    _player->PlayAnimation();
    StepSeconds(1.9f);
    EXPECT_EQ(TakeCalls(), Calls{});
    StepSeconds(0.2f);
    EXPECT_EQ(TakeCalls(), Calls{"ended"});
    StepSeconds(1.0f);
    EXPECT_EQ(TakeCalls(), Calls{});

    // Disabled, it stops the clip and says nothing.
    _player->PlayAnimation();
    _player->SetEnabled(false);
    StepSeconds(3.0f);
    EXPECT_EQ(TakeCalls(), Calls{});
}

} // namespace Quill::Testing
