/*
 * Checks clicks that stay open until their resolvers answer, and the locks that block the
 * interface meanwhile. A tap raises a click event, a trait on the button sends a lock message, and
 * the handler on the screen or on the button itself switches off interaction until the resolve
 * releases it. The fixture keeps the latest click in a shared field so that a test can resolve it
 * by hand, and notes clicks and resolves in order. A second group of tests covers how an event is
 * passed on to objects behind or above the one that was hit.
 */
#include "Engine/Input/InputFeed.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIResolver.h"
#include "Trellis/GameSkeleton/UI/Propagators/UIEventSystemPropagator.h"
#include "Trellis/GameSkeleton/UI/Signals/UIButtonEventPublisher.h"
#include "Trellis/GameSkeleton/UI/Traits/LockTraits.h"
#include "Trellis/GameSkeleton/UI/ViewTest.h"

namespace Quill::Testing {

class UIButtonTest : public ViewTest {
protected:
    /// "Play" locks the whole screen, with "Other" on it, and "Buy" only itself.
    void SetUp() override {
        LoadScene(R"({"/Events": {"EventSystem": {}}, "/First": {"UIResolver": {}}, "/Second": {"UIResolver": {}},
          "/Screen": {"Canvas": {}, "GraphicRaycaster": {}, "CanvasGroup": {},
            "SetsCanvasGroupInteractablePropertyOnUILockMessages": {"canvasGroup": ".", "listenToBroadcasts": true,
                                                                    "channelMask": 1},
            "UIButtonEventPublisher": {"runtimeBind": "OnResolve", "runtimeBindButtons": ["Play"]},
            "/Play": {"anchor": "center", "size": [200, 100], "GraphicRaycastTarget": {}, "Button": {},
              "UIButton": {"onClick": {"isResolvable": true, "resolvers": ["/First", "/Second", "/First"]}},
              "LocksOnClickUntilOnResolve": {"view": ".", "subscribesOnEnable": true, "broadcastMessage": true}},
            "/Other": {"anchor": "top", "size": [200, 100], "GraphicRaycastTarget": {}, "Button": {},
              "UIButton": {"onClick": {"resolvers": ["/First"]}}},
            "/Buy": {"anchor": "bottom", "size": [200, 100], "GraphicRaycastTarget": {}, "Button": {},
              "UIButton": {"onClick": {"isResolvable": true, "resolvers": ["/First"], "event": "/First:ResolveLater"}},
              "LocksOnClickUntilOnResolve": {"view": ".", "subscribesOnEnable": true},
              "SetsViewEnabledPropertyOnUILockMessages": {"view": "."}}}})");
        // The name is a string of its own, which the click subscription captures by value because
        // it outlives the loop.
        for (const std::string name : {"Play", "Other", "Buy"}) {
            Find<UIButton>(name)->OnClickAsObservable().Subscribe(this,
                                                                  [this, name](const Ref<UIButtonClickEvent>& click) {
                                                                      _click = click;
                                                                      Note(name + " clicked");
                                                                  });
            Watch(Find<UIButton>(name)->OnResolveAsObservable(), name + " resolved");
        }
        Step();
    }

    Handle<UIResolver> Resolver(std::string_view name) const { return Find<UIResolver>(name); }
    // The lock shows only in the canvas group, which the lock handler makes non-interactable.
    bool IsScreenLocked() const { return !Find<CanvasGroup>("Screen")->IsInteractable(); }

    // The latest click of any of the three buttons, overwritten by the next one and null before
    // the first.
    Ref<UIButtonClickEvent> _click;
};

TEST_F(UIButtonTest, AClickLocksTheScreenUntilItsLastResolverAnswers) {
    Hand(*this).Tap("Play").Tap("Play").Tap("Other");
    // The first tap locks the screen, so neither the second tap on "Play" nor the one on "Other"
    // gets through.
    EXPECT_EQ(TakeCalls(), Calls{"Play clicked"});
    Resolver("First")->Resolve(_click);
    // Answering twice does not make up for the second resolver: the click waits for distinct
    // resolvers, although "First" is listed twice.
    Resolver("First")->Resolve(_click);
    EXPECT_TRUE(IsScreenLocked());
    EXPECT_TRUE(_click->IsResolvable());

    Resolver("Second")->Resolve(_click);
    // The click is already resolved, so this must not raise a second "Play resolved".
    _click->ResolveAll();
    EXPECT_TRUE(_click->IsResolved());
    Hand(*this).Tap("Other");
    EXPECT_EQ(TakeCalls(), (Calls{"Play resolved", "Other clicked"}));
}

TEST_F(UIButtonTest, AButtonThatGoesBeforeItsClickIsResolvedUnlocksTheScreen) {
    // A copy of a button, made for a moment and clicked, goes before its resolvers answer.
    Hand(*this).Tap("Play");
    ASSERT_TRUE(IsScreenLocked());
    Destroy(Find("Play"));
    // Destroy takes effect with the frame, and with the button goes the trait that would have
    // released the lock. It has to do so on its way out, or the screen would stay locked for good.
    Step();
    EXPECT_FALSE(IsScreenLocked());
    Hand(*this).Tap("Other");
    EXPECT_THAT(TakeCalls(), testing::Contains("Other clicked"));
}

TEST_F(UIButtonTest, AButtonSwitchedOffBeforeItsClickIsResolvedUnlocksTheScreenWhenItIs) {
    // The work's end replaces the display that holds the button, and the click is resolved a frame later.
    Hand(*this).Tap("Play");
    // The inactive button still has to hear the resolve, as no other object would release its
    // lock.
    Find("Play")->SetActive(false);
    Resolver("First")->Resolve(_click);
    EXPECT_TRUE(IsScreenLocked()) << "still waiting for the second resolver";
    Resolver("Second")->Resolve(_click);
    EXPECT_FALSE(IsScreenLocked());

    Find("Play")->SetActive(true);
    Hand(*this).Tap("Play");
    // Going off and on while the click is open passes through the trait's subscribing on enable
    // again, and the pending lock must survive that without being left over.
    Find("Play")->SetActive(false);
    Find("Play")->SetActive(true);
    Resolver("First")->Resolve(_click);
    Resolver("Second")->Resolve(_click);
    EXPECT_FALSE(IsScreenLocked()) << "switched on again meanwhile, it hears the resolve once";
    Hand(*this).Tap("Other");
    EXPECT_THAT(TakeCalls(), testing::Contains("Other clicked"));
}

TEST_F(UIButtonTest, AButtonCanLockOnlyItself) {
    Hand(*this).Tap("Buy").Tap("Buy");
    // This trait does not broadcast its lock message, so only the handler on "Buy" reacts and the
    // second tap is lost.
    EXPECT_FALSE(IsScreenLocked());
    // The button's own event has already called ResolveLater with the click, and a resolver holds
    // just one pending click at a time.
    EXPECT_THAT([&] { Resolver("First")->ResolveLater(_click); },
                testing::ThrowsMessage<InvalidOperationError>("Already has pending resolvable."));
    Resolver("First")->ResolvePendingResolvableNextFrame();
    // The pending place is free at once, though the resolve itself is raised only in the next
    // frame, as the calls before and after the Step show.
    EXPECT_FALSE(Resolver("First")->HasPendingResolvable());
    EXPECT_EQ(TakeCalls(), Calls{"Buy clicked"});
    Step();
    Hand(*this).Tap("Buy");
    Resolver("First")->ResolvePendingResolvable();
    EXPECT_EQ(TakeCalls(), (Calls{"Buy resolved", "Buy clicked", "Buy resolved"}));
}

TEST_F(UIButtonTest, AClickWithoutResolversNeverResolves) {
    Hand(*this).Tap("Other");
    // "Other" lists a resolver but is not marked as resolvable, so its click never waits and both
    // attempts to resolve it stay silent.
    EXPECT_FALSE(_click->IsResolvable());
    _click->ResolveAll();
    Resolver("First")->Resolve(_click);
    EXPECT_EQ(TakeCalls(), Calls{"Other clicked"});
}

TEST_F(UIButtonTest, WaitsForTheResolversThatItHadAtTheClick) {
    UIResolverList& resolvers = Find<UIButton>("Play")->OnClick();
    // "First" is in the list twice and one call removes one entry, so it is still registered
    // afterwards.
    resolvers.RemoveResolver(Resolver("First"));
    EXPECT_TRUE(resolvers.IsRegisteredResolver(Resolver("First")));
    // A destroyed resolver can no longer answer, so a later click must not wait for it.
    DestroyImmediately(Find("Second"));
    Hand(*this).Tap("Play");
    // Added after the click, this resolver is not among those the click waits for, and its answer
    // changes nothing. The one from "First" is enough.
    resolvers.AddResolver(Find("Screen")->AddComponent<UIResolver>());
    Resolver("Screen")->Resolve(_click);
    EXPECT_FALSE(_click->IsResolved());
    Resolver("First")->Resolve(_click);
    EXPECT_TRUE(_click->IsResolved());
}

TEST_F(UIButtonTest, AClickThatIsResolvedOnTheSpotLeavesNoLock) {
    // Enabled anew, the trait hears the click after the resolver.
    Find<UITrait>("Play")->SetEnabled(false);
    // Subscribed while the trait is off, this runs before the trait's own handler, but after the
    // one from the set-up that stores the click. The trait then meets a click whose resolve has
    // already passed; a lock taken now would never be released.
    Find<UIButton>("Play")->OnClickAsObservable().Subscribe(this, [this] { _click->ResolveAll(); });
    Find<UITrait>("Play")->SetEnabled(true);
    Hand(*this).Tap("Play");
    EXPECT_EQ(TakeCalls(), (Calls{"Play clicked", "Play resolved"}));
    EXPECT_FALSE(IsScreenLocked());
}

TEST_F(UIButtonTest, IgnoresTheOtherMouseButtons) {
    Hand::Mouse(*this).MoveTo("Other");
    // A full press and release of the right button over "Other" must leave no click, so the only
    // one noted comes from the tap that follows.
    InputFeed::PressMouse(MouseButton::Right);
    Step();
    InputFeed::ReleaseMouse(MouseButton::Right);
    Step();
    Hand::Mouse(*this).Tap("Other");
    EXPECT_EQ(TakeCalls(), Calls{"Other clicked"});
}

TEST_F(UIButtonTest, ALockCountsTheMessagesOfItsChannel) {
    const Handle<InvokesOnUILockMessages> handler = Find<InvokesOnUILockMessages>("Screen");
    // None of these three calls may count: the release has no retain before it, the next differs
    // in its first argument, and the mask 0b110 shares no bit with the handler's mask of 1.
    handler->Release(0, 1);
    handler->Retain(1, 1);
    handler->Retain(0, 0b110);
    EXPECT_FALSE(IsScreenLocked());
    // The mask 0b011 shares the lowest bit, so this locks, and the next call raises the count to
    // 2. Had the early release taken the count to -1, the first release below would already
    // unlock.
    handler->Retain(0, 0b011);
    handler->Retain(0, 1);
    // Switching the handler off and on keeps the count at 2. One release leaves 1 and the screen
    // locked, the second unlocks it.
    handler->SetEnabled(false);
    handler->SetEnabled(true);
    handler->Release(0, 1);
    EXPECT_TRUE(IsScreenLocked());
    handler->Release(0, 1);
    EXPECT_FALSE(IsScreenLocked());
}

TEST_F(UIButtonTest, PublishedClicksReachTraitsInOtherScenes) {
    // The second scene is loaded beside the first, and its trait listens to broadcasts instead of
    // its own button.
    LoadScene(R"({"/Far": {"Button": {}, "UIButton": {}, "SetsViewHiddenPropertyOnUILockMessages": {"view": "."},
                  "LocksOnClickUntilOnResolve": {"view": ".", "subscribesOnEnable": true, "scope": "Broadcast"}}})");
    Hand(*this).Tap("Play");
    // The publisher is bound at run time only to the resolve of "Play", so the click itself is not
    // broadcast until OnClick is called by hand.
    EXPECT_TRUE(View("Far")->IsShown());
    Find<UIButtonEventPublisher>("Screen")->OnClick(_click);
    EXPECT_TRUE(View("Far")->IsHidden());
    _click->ResolveAll();
    EXPECT_TRUE(View("Far")->IsShown());

    UIViewEventBroadcaster::Subscribe<OnUIButtonResolveEvent>(
        this, [](const OnUIButtonResolveEvent& signal) { Note("heard " + NameOfOwner(signal.Button())); });
    // "Buy" is not among the buttons named in the scene. After this assignment and a switch of the
    // screen off and on, its resolve is published as well.
    Find<UIButtonEventPublisher>("Screen")->AssignAllSceneButtons(true);
    Find("Screen")->SetActive(false);
    Find("Screen")->SetActive(true);
    Hand(*this).Tap("Buy");
    TakeCalls();
    _click->ResolveAll();
    // Whether the button's own subscribers or the broadcast come first is left open.
    EXPECT_THAT(TakeCalls(), testing::UnorderedElementsAre("Buy resolved", "heard Buy"));
}

namespace {

/// Notes each click, and passes it on.
class ClickRelay final : public UIEventSystemPropagator, public IPointerClickHandler {
    // Notes its name before passing the click on, so the list shows the order in which the objects
    // were reached.
    void OnPointerClick(PointerEventData& eventData) override {
        ViewTest::Note(GetObject()->Name());
        Propagate(eventData, &IPointerClickHandler::OnPointerClick);
    }
};

// Takes the click and does not pass it on, which makes it the end of a chain.
class ClickSink final : public Component, public IPointerClickHandler {
    void OnPointerClick(PointerEventData&) override { ViewTest::Note(GetObject()->Name()); }
};

} // namespace

// Registration with the base type lets the scene JSON below create these components by name.
QUILL_REGISTER(ClickRelay, UIEventSystemPropagator);
QUILL_REGISTER(ClickSink, Component);

using UIPropagationTest = ViewTest;

TEST_F(UIPropagationTest, PassesAnEventOnByItsStyle) {
    struct Case {
        std::string style;
        std::string middle;
        Calls receivers;
    };
    // "Next" tries only the object directly behind: with a CanvasGroup there, which handles no
    // clicks, the event stops and does not skip to "Back". "Hierarchy" climbs the parents instead,
    // past the panel to the canvas. In the last case "Middle" relays with its default style to
    // "Front" and "Back"; "Front" notes the click again but does not send it round a second time.
    const Case cases[] = {
        {"BubbleUpAll", "ClickSink", {"Front", "Middle", "Back"}},
        {"BubbleUpNext", "ClickSink", {"Front", "Middle"}},
        {"BubbleUpNext", "CanvasGroup", {"Front"}},
        {"BubbleUpHierarchy", "ClickSink", {"Front", "Canvas"}},
        {"BubbleUpNext", "ClickRelay", {"Front", "Middle", "Front", "Back"}},
    };
    for (const Case& test : cases) {
        Restart();
        // The component of "Middle" and the style of "Front" are spliced into the JSON. The three
        // objects fill the same panel, so a tap hits all of them, with the last one in front.
        LoadScene(R"({"/Canvas": {"EventSystem": {}, "Canvas": {}, "GraphicRaycaster": {}, "ClickSink": {}, "/Panel": {
            "anchor": "fill", "/Back": {"anchor": "fill", "RaycastTarget": {}, "ClickSink": {}},
            "/Middle": {"anchor": "fill", "RaycastTarget": {}, ")" +
                  test.middle + R"(": {}},
            "/Front": {"anchor": "fill", "RaycastTarget": {}, "ClickRelay": {"propagationStyle": ")" +
                  test.style + "\"}}}}}");
        Step();
        Hand(*this).Tap("Front");
        EXPECT_EQ(TakeCalls(), test.receivers) << test.style << " over " << test.middle;
    }
}

} // namespace Quill::Testing
