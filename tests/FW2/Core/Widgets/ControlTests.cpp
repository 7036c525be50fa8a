/*
 * Drives the switch, the interface toggle, the resource widget and the click-resolving helpers in
 * small JSON scenes, and checks the version parser on plain strings. The ControlTest scene reports
 * handler runs by activating objects under /Notes, so an event is read from an active flag. Clicks
 * are built by hand around one resolver and passed straight to the handlers, then frames are
 * stepped to see when the click resolves. The two later switch tests load scenes of their own: one
 * taps a template on a canvas, the other measures a layout.
 */
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Widgets/Controls/UIToggle.h"
#include "FW2/Core/Widgets/Controls/UIToggleButton.h"
#include "FW2/Core/Widgets/Resources/UIProgressableResource.h"
#include "FW2/Core/Widgets/StringExtensions.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "FW2/Core/Widgets/WidgetTest.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIResolver.h"

namespace Quill::Testing {

using namespace FW2;

namespace {

// Outlasts a single Step, so a click that waits on it can be seen unresolved first and resolved
// later.
Routine TwoFrames() {
    co_await WaitFrames(2);
}

} // namespace

class ControlTest : public WidgetTest {
protected:
    // The switch starts on, so the first click turns it off. Both feedbacks pause for one second,
    // long enough to be caught playing. The notes start inactive, so an active one proves that its
    // handler ran. The two canvas groups start with different flaws, alpha 0.5 and not
    // interactable, to show what a later restore writes.
    void SetUp() override {
        LoadScene(
            R"json({"/Switch": {"UIToggleButton": {"state": true, "toggleOnFeedback": "On", "toggleOffFeedback": "Off",
              "onToggledOn": "/Notes/IsOn:SetActive(true)", "onToggledOff": "/Notes/IsOff:SetActive(true)"},
            "/On": {"FeedbackPlayer": {"effects": [{"$type": "PauseEffect", "duration": 1}]}},
            "/Off": {"FeedbackPlayer": {"effects": [{"$type": "PauseEffect", "duration": 1}]}}},
          "/Notes": {"/IsOn": {"active": false}, "/IsOff": {"active": false}},
          "/Root": {"UIResolver": {}},
          "/Hud": {"UIToggle": {"uiCanvasGroupList": ["/Hud/Top", "/Hud/Bottom"], "rootController": "/Root",
                                "invisibleOverlay": "/Hud/Overlay"},
            "/Top": {"CanvasGroup": {"alpha": 0.5}}, "/Bottom": {"CanvasGroup": {"interactable": false}},
            "/Overlay": {}},
          "/Coins": {"active": false, "UIProgressableResource": {"onShow": "/Notes/IsOn:SetActive(true)",
                                                                  "onHide": "/Notes/IsOff:SetActive(true)"}}})json");
    }

    // Gives a click that waits for this one resolver and comes from no button.
    Ref<UIButtonClickEvent> ClickFor(const Handle<IUIResolver>& resolver) {
        const Ref<UIButtonClickEvent> click = New<UIButtonClickEvent>(nullptr);
        click->SetResolvers({resolver});
        return click;
    }

    // The handlers only ever activate a note, so it tells that an event was raised at some time,
    // not how often.
    bool IsNoted(const std::string& name) const { return Find("Notes/" + name)->IsActiveSelf(); }
    bool IsPlaying(const std::string& name) const { return Find<FeedbackPlayer>(name)->IsPlaying(); }
};

TEST_F(ControlTest, AClickFlipsTheSwitchAndResolvesAFrameLater) {
    const Handle<UIToggleButton> toggle = Find<UIToggleButton>("Switch");
    const Ref<UIButtonClickEvent> click = ClickFor(toggle);
    toggle->OnToggleSwitchClicked(click);
    EXPECT_FALSE(toggle->State());
    EXPECT_TRUE(IsPlaying("Off"));
    EXPECT_FALSE(IsPlaying("On"));
    EXPECT_TRUE(IsNoted("IsOff"));
    // State, feedback and event have all changed within the call; the click alone is left for the
    // next frame.
    EXPECT_FALSE(click->IsResolved());
    Step();
    EXPECT_TRUE(click->IsResolved());

    // A known state is set without a word, and a click that waits for nobody is only a flip.
    toggle->SetState(true);
    // SetState plays the feedback of the new state but does not raise onToggledOn, so the IsOn
    // note stays inactive.
    EXPECT_TRUE(IsPlaying("On"));
    EXPECT_FALSE(IsNoted("IsOn"));
    toggle->OnToggleSwitchClicked(New<UIButtonClickEvent>(nullptr));
    EXPECT_FALSE(toggle->State());
}

TEST_F(ControlTest, HidingTheInterfaceRaisesTheOverlayAndShowingRestoresEveryGroup) {
    const Handle<UIToggle> toggle = Find<UIToggle>("Hud");
    // The scene leaves the overlay active by default, so it is the toggle that has put it away by
    // now.
    EXPECT_FALSE(Find("Hud/Overlay")->IsActiveSelf());
    // The click waits for /Root, the same resolver that the toggle has as its rootController.
    const Ref<UIButtonClickEvent> hide = ClickFor(Find<UIResolver>("Root"));
    toggle->OnHideUIPressed(hide);
    EXPECT_TRUE(Find("Hud/Overlay")->IsActiveSelf());
    for (const char* name : {"Hud/Top", "Hud/Bottom"}) {
        EXPECT_EQ(Find<CanvasGroup>(name)->Alpha(), 0.0f);
        EXPECT_FALSE(Find<CanvasGroup>(name)->IsInteractable());
    }
    Step();
    EXPECT_TRUE(hide->IsResolved());

    toggle->OnShowUIPressed(ClickFor(Find<UIResolver>("Root")));
    EXPECT_FALSE(Find("Hud/Overlay")->IsActiveSelf());
    // Showing writes full values instead of the earlier ones: Top comes back at 1 although it was
    // loaded at 0.5, and Bottom becomes interactable although it was not before.
    for (const char* name : {"Hud/Top", "Hud/Bottom"}) {
        EXPECT_EQ(Find<CanvasGroup>(name)->Alpha(), 1.0f);
        EXPECT_TRUE(Find<CanvasGroup>(name)->IsInteractable());
    }
}

TEST_F(ControlTest, AResourceWidgetIsActiveBeforeItsShowHandlersRun) {
    const Handle<UIProgressableResource> coins = Find<UIProgressableResource>("Coins");
    // The widget is already inactive here, yet Hide still raises onHide.
    coins->Hide();
    EXPECT_TRUE(IsNoted("IsOff"));
    EXPECT_FALSE(Find("Coins")->IsActiveSelf());
    coins->Show();
    EXPECT_TRUE(Find("Coins")->IsActiveSelf());
    EXPECT_TRUE(IsNoted("IsOn"));
}

TEST_F(ControlTest, ResolverExtensionsResolveOnlyWaitingClicks) {
    const Handle<UIResolver> resolver = Find<UIResolver>("Root");
    const Ref<UIButtonClickEvent> done = ClickFor(resolver);
    // Resolved in advance, so the routine started on it has nothing left to wait for and must end
    // without an error.
    done->ResolveAll();
    resolver->StartRoutine(UIResolverExtensions::ResolveAfterFrame(resolver, done));

    const Ref<UIButtonClickEvent> later = ClickFor(resolver);
    resolver->StartRoutine(UIResolverExtensions::ResolveAfterEnumerator(resolver, later, TwoFrames()));
    // One frame is less than the two that the inner routine waits. The two further steps leave
    // room for the frame in which the click is resolved.
    Step();
    EXPECT_FALSE(later->IsResolved());
    Step(2);
    EXPECT_TRUE(later->IsResolved());

    // Each click hears its own completion of the shared feedback.
    const Handle<FeedbackPlayer> feedback = Find<FeedbackPlayer>("On");
    const Ref<UIButtonClickEvent> first = ClickFor(resolver);
    // Nothing else plays this feedback, so the call starts it as well as waiting for it. Its pause
    // lasts 1 second, and 1.1 seconds carry the test past its end.
    UIResolverExtensions::ResolveAfterFeedback(resolver, first, feedback);
    StepSeconds(1.1f);
    EXPECT_TRUE(first->IsResolved());
    const Ref<UIButtonClickEvent> second = ClickFor(resolver);
    UIResolverExtensions::ResolveAfterFeedback(resolver, second, feedback);
    // The feedback has completed once already. Had that earlier completion counted for this click,
    // it would be resolved here.
    EXPECT_FALSE(second->IsResolved());
    StepSeconds(1.1f);
    EXPECT_TRUE(second->IsResolved());

    // Without a click the call returns before it starts the feedback.
    UIResolverExtensions::ResolveAfterFeedback(resolver, nullptr, Find<FeedbackPlayer>("Off"));
    EXPECT_FALSE(IsPlaying("Off"));
}

TEST_F(ControlTest, WhatFollowsAResolutionAfterAFrameWaitsForIt) {
    const Handle<UIResolver> resolver = Find<UIResolver>("Root");
    std::string transcript;
    const Ref<UIButtonClickEvent> waiting = ClickFor(resolver);
    // The callback writes "R" if the click is resolved by the time it runs and "-" if not, so the
    // transcript shows the order as well as the call.
    resolver->StartRoutine(UIResolverExtensions::ResolveAfterFrame(
        resolver, waiting, [&transcript, waiting] { transcript += waiting->IsResolved() ? "R" : "-"; }));
    EXPECT_EQ(transcript, "");
    Step();
    EXPECT_EQ(transcript, "R") << "It follows on the next frame, once the click is resolved.";

    const Ref<UIButtonClickEvent> done = ClickFor(resolver);
    done->ResolveAll();
    resolver->StartRoutine(
        UIResolverExtensions::ResolveAfterFrame(resolver, done, [&transcript] { transcript += "x"; }));
    // Two frames, so that a callback which came late would still show up in the transcript.
    Step(2);
    EXPECT_EQ(transcript, "R") << "A click that waits for nobody is left alone, and so is what would follow it.";
}

TEST(StringExtensionsTest, VersionsCompareAsNumbers) {
    EXPECT_EQ(StringExtensions::ToVersionInt("0.1.2"), 1002);
    EXPECT_EQ(StringExtensions::ToVersionInt("0.00.00"), 0);
    EXPECT_EQ(StringExtensions::ToVersionInt("1.4.2.512"), 1004002);
    // 2010007 against 2009099. Compared as text, "2.9.99" would come out higher.
    EXPECT_GT(StringExtensions::ToVersionInt("2.10.7"), StringExtensions::ToVersionInt("2.9.99"));
    // Three parts are required, and a missing one counts as out of range, not as a format error.
    EXPECT_THROW(StringExtensions::ToVersionInt("1.4"), OutOfRangeError);
    EXPECT_THROW(StringExtensions::ToVersionInt("1.x.0"), FormatError);
    // 3000 * 1000000 does not fit into a 32-bit int, so it throws instead of wrapping round.
    EXPECT_THROW(StringExtensions::ToVersionInt("3000.0.0"), OutOfRangeError);
}

} // namespace Quill::Testing

namespace Quill::Testing {

TEST_F(WidgetTest, TheSwitchTemplateSlidesItsKnobAndUnlocksAFrameLater) {
    LoadScene(R"({"/Events": {"EventSystem": {}}, "/Canvas": {"Canvas": {}, "GraphicRaycaster": {},
        "/Music": {"template": "@templates/widgets/ToggleSwitch"}}})");
    Step();
    const Handle<FW2::UIToggleButton> toggle = Find<FW2::UIToggleButton>("Music");
    Watch(Find<UIButton>("Music")->OnResolveAsObservable(), "resolved");
    Hand(*this).Tap("Music");
    EXPECT_FALSE(toggle->State());
    // Gives the knob time to slide between its two ends, x = -48 for off and 48 for on. The second
    // tap takes effect only if the button has been unlocked after the first.
    StepSeconds(0.3f);
    EXPECT_EQ(TakeCalls(), Calls{"resolved"});
    EXPECT_NEAR(Find<Transform>("Music/Knob")->LocalPosition().x, -48.0f, 0.5f);
    Hand(*this).Tap("Music");
    StepSeconds(0.3f);
    EXPECT_TRUE(toggle->State());
    EXPECT_NEAR(Find<Transform>("Music/Knob")->LocalPosition().x, 48.0f, 0.5f);
}

} // namespace Quill::Testing

namespace Quill::Testing {

TEST_F(WidgetTest, ASwitchRelaysOutTheFittersAboveTheElementItResized) {
    LoadScene(R"({"/Canvas": {"Canvas": {}, "/Panel": {"size": [120, 0], "ContentSizeFitter": {"height": "Preferred"},
        "VerticalLayoutGroup": {"controlWidth": true, "controlHeight": true},
        "/Details": {"VerticalLayoutGroup": {"controlWidth": true, "controlHeight": true},
                     "/Label": {"Text": {"text": "short", "fontSize": 20}}}},
      "/Switch": {"UIToggleButton": {}}}})");
    Step();
    // One line of text at this font size is 25 high. The longer text wraps within the panel's
    // width of 120 and needs twice that.
    EXPECT_EQ(Find<RectTransform>("Panel")->Size().y, 25.0f);
    Find<Text>("Label")->SetText("three lines of words");
    // The call names Details, but the height checked belongs to its parent Panel, so the relayout
    // has to climb to the fitter above. No frame is stepped in between, so it has to happen within
    // the call.
    Find<FW2::UIToggleButton>("Switch")->RebuildLayout(Find<RectTransform>("Details"));
    EXPECT_EQ(Find<RectTransform>("Panel")->Size().y, 50.0f);
}

} // namespace Quill::Testing
