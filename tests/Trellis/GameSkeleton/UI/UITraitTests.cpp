/*
 * Loads small JSON scenes in which components beside a view react to its transitions or lifecycle,
 * and checks the effect on subviews, canvases, cameras and the objects themselves. A test calls a
 * transition on one view with another as the argument, and traits bound to the latter respond.
 * Watches are set before the transition, so the compared lists hold the reactions in their order.
 */
#include "Engine/Core/Strings/Format.h"
#include "Trellis/GameSkeleton/UI/Traits/CanvasTraits.h"
#include "Trellis/GameSkeleton/UI/Traits/LockTraits.h"
#include "Trellis/GameSkeleton/UI/ViewTest.h"

namespace Quill::Testing {

using UITraitTest = ViewTest;

TEST_F(UITraitTest, CascadesToEverySubviewOrToTheMarkedOnes) {
    struct Case {
        std::string trait;
        std::string mark;
        void (IUIView::*transition)(const Handle<IUIView>&, const UIViewCompletion&, const UIOptions&);
        Observable<UIViewTransitionEvent> (IUIView::*event)() const;
    };
    const Case cases[] = {
        {"PresentsSubviewsOnDirectPresent", "PresentsWithSuperview", &IUIView::Present,
         &IUIView::OnPresentAsObservable},
        {"DismissesSubviewsOnDirectDismiss", "DismissesWithSuperview", &IUIView::Dismiss,
         &IUIView::OnDismissAsObservable},
        {"ShowsSubviewsOnDirectShow", "ShowsWithSuperview", &IUIView::Show, &IUIView::OnShowAsObservable},
        {"HidesSubviewsOnDirectHide", "HidesWithSuperview", &IUIView::Hide, &IUIView::OnHideAsObservable},
    };
    for (const Case& test : cases) {
        for (const bool forceAll : {true, false}) {
            SCOPED_TRACE(test.trait);
            // The eight rounds reuse the same object names, so the previous scene has to go before
            // the next is loaded.
            Restart();
            LoadScene(R"({"/P": {"UIView": {}}, "/A": {"UIView": {}}, "/B": {"UIView": {}, ")" + test.mark + R"(": {}},
                "/C": {"UIView": {}}, "/V": {"UIView": {}, ")" +
                      test.trait + R"(": {"view": ".",
                "subscribesOnEnable": true, "forceAll": )" +
                      (forceAll ? "true" : "false") + "}}}");
            for (const char* name : {"A", "B", "C"}) {
                View("V")->AddSubview(View(name));
                Watch(((*View(name)).*test.event)(), name);
            }
            ((*View("P")).*test.transition)(View("V"), {}, {});
            // With forceAll the transition reaches A, B and C in the order they were added;
            // without it, only B, which carries the mark.
            EXPECT_EQ(TakeCalls(), (forceAll ? Calls{"A", "B", "C"} : Calls{"B"}));
        }
    }
}

TEST_F(UITraitTest, ADirectTraitListensOnlyWhenToldToAndWhileEnabled) {
    // Deaf's trait isn't told to subscribe, Off's subscribes but is switched off below, and
    // Bound's is reached through the view's own onDismiss binding. Viewless has nothing to listen
    // to and only has to load.
    LoadScene(R"({"/Deaf": {"UIView": {}, "DestroysOnDirectDismiss": {"view": "."}},
        "/Off": {"UIView": {}, "DestroysOnDirectDismiss": {"view": ".", "subscribesOnEnable": true}},
        "/Bound": {"UIView": {"onDismiss": ".:OnDismiss"}, "DestroysOnDirectDismiss": {}},
        "/Viewless": {"DestroysOnDirectDismiss": {"subscribesOnEnable": true}}})");
    Find<UITrait>("Off")->SetEnabled(false);
    // The handles are taken before the dismissal because that of a destroyed view prints as none,
    // which a later lookup by name couldn't show.
    const UIViewList views = {View("Deaf"), View("Off"), View("Bound")};
    for (const Handle<IUIView>& view : views) {
        view->Dismiss(view);
    }
    Step();
    EXPECT_EQ(Names(views), "DeafOffnone");
}

TEST_F(UITraitTest, ViewsThatSharePanelsTakeTurns) {
    // Panels are shared when two masks have a bit in common: Low and Popup do (1 & 3 = 1), Apart
    // and Popup don't (4 & 3 = 0). Silent overlaps with Low but has nothing that broadcasts.
    // Popup's "events" names only OnShow, so its hiding goes out through the onHide binding
    // instead.
    LoadScene(R"({
        "/Low": {"UIView": {"panelMask": 1}, "HidesWhenSharingPanelsOnBroadcastShow": {"view": "."},
                 "ShowsWhenSharingPanelsOnBroadcastHide": {"view": "."}},
        "/Apart": {"UIView": {"panelMask": 4}, "HidesWhenSharingPanelsOnBroadcastShow": {"view": "."}},
        "/Silent": {"UIView": {"panelMask": 1}},
        "/Popup": {"UIView": {"panelMask": 3, "onHide": ".:UIViewEventPublisher.OnHide"}, "UIViewEventPublisher": {},
                   "BroadcastsOnUIViewEvents": {"view": ".", "subscribesOnEnable": true, "events": "OnShow"}}})");
    Watch(View("Low")->OnHideAsObservable(), "Low hidden");
    Watch(View("Low")->OnShowAsObservable(), "Low shown");
    Watch(View("Apart")->OnHideAsObservable(), "Apart hidden");
    View("Silent")->Show(View("Silent"));
    View("Popup")->Show(View("Popup"));
    View("Popup")->Hide(View("Popup"));
    EXPECT_EQ(TakeCalls(), (Calls{"Low hidden", "Low shown"}));
}

TEST_F(UITraitTest, AViewThatAnswersItsOwnBroadcastsComesToRest) {
    LoadScene(R"({"/V": {"UIView": {"panelMask": 1}, "HidesWhenSharingPanelsOnBroadcastShow": {"view": "."},
        "ShowsWhenSharingPanelsOnBroadcastHide": {"view": "."},
        "BroadcastsOnUIViewEvents": {"view": ".", "subscribesOnEnable": true, "events": "All"}}})");
    Watch(View("V")->OnHideAsObservable(), "hidden");
    // The show is broadcast and makes V hide; that hiding is broadcast too and could show V again.
    // A single "hidden" means the chain stops after one turn.
    View("V")->Show(View("V"));
    EXPECT_EQ(TakeCalls(), Calls{"hidden"});
}

TEST_F(UITraitTest, LifecycleTraitsFollowTheirObject) {
    // V starts inactive so that the watches are in place before its awake and enable steps run.
    LoadScene(R"({"/V": {"active": false, "UIView": {}, "HiddenOnAwake": {"assignViewOnAwake": true},
        "DisabledOnAwake": {"view": "."}, "ShowsOnEnable": {"view": "."}, "ShowsOnStart": {"view": "."},
        "HidesOnDisable": {"view": "."}, "DismissesOnDestroy": {"view": "."}}})");
    Watch(View("V")->OnShowAsObservable(), "shown");
    Watch(View("V")->OnHideAsObservable(), "hidden");
    Watch(View("V")->OnDismissAsObservable(), "dismissed");
    Find("V")->SetActive(true);
    // ShowsOnEnable has announced a show by now, but announcing doesn't undo the hidden state set
    // on awake.
    EXPECT_TRUE(View("V")->IsHidden());
    EXPECT_TRUE(View("V")->IsDisabled());
    Step(2);
    DestroyImmediately(Find("V"));
    // One "shown" comes from enable, one from start. Destroying an active object disables it
    // first, hence "hidden" before "dismissed".
    EXPECT_EQ(TakeCalls(), (Calls{"shown", "shown", "hidden", "dismissed"}));
}

TEST_F(UITraitTest, SortsACanvasAboveItsPresenters) {
    LoadScene(R"({"/Screen": {"Canvas": {"order": 5}, "UICanvasView": {}}, "/Panel": {"UIView": {}},
        "/Popup": {"Canvas": {"order": 40}, "UIView": {},
            "StacksCanvasSortingOrderOnDirectPresent": {"view": ".", "canvas": ".", "subscribesOnEnable": true},
            "EnablesCanvasOnDirectShow": {"view": ".", "canvas": ".", "subscribesOnEnable": true}},
        "/Tip": {"Canvas": {}, "UIView": {}, "StacksCanvasSortingOrderOnDirectPresent": {"view": ".", "canvas": ".",
            "subscribesOnEnable": true, "stackCount": 3, "useStackCountWhenNoAncestorCanvas": true}}})");
    const Handle<Canvas> popup = Find<Canvas>("Popup");
    // No canvas lies above Panel yet, so Popup keeps its 40, while Tip is told to fall back on its
    // stack count of 3.
    View("Panel")->Present(View("Popup"));
    View("Panel")->Present(View("Tip"));
    EXPECT_EQ(popup->SortingOrder(), 40);
    EXPECT_EQ(Find<Canvas>("Tip")->SortingOrder(), 3);

    View("Screen")->Present(View("Panel"));
    // Popup presents itself to be stacked again without moving in the tree: Screen's 5 + 1 = 6.
    // Tip builds on that with 6 + 3 = 9, so Popup has to come first.
    View("Popup")->Present(View("Popup"));
    View("Popup")->Present(View("Tip"));
    EXPECT_EQ(popup->SortingOrder(), 6);
    EXPECT_EQ(Find<Canvas>("Tip")->SortingOrder(), 9);

    EXPECT_FALSE(popup->IsEnabled());
    View("Panel")->Show(View("Popup"));
    EXPECT_TRUE(popup->IsEnabled());
}

TEST_F(UITraitTest, StacksACameraOnABaseCameraOnly) {
    const std::string screen = R"({"/Eye": {"Camera": {}}, "Canvas": {"mode": "Camera", "camera": "Eye"}, "UIView": {},
        "StacksCanvasCameraOnDirectPresent": {"view": ".", "canvas": ".", "subscribesOnEnable": true}})";
    // Doubled braces in the pattern come out single; those inside screen need no doubling because
    // it is an argument.
    LoadScene(Format("{{\"/A\": {0}, \"/B\": {0}, \"/C\": {0}}}", screen));
    const Handle<Camera> base = Find<Camera>("A/Eye");
    View("A")->Present(View("B"));
    // Presenting B again must not stack its camera twice. B's camera is now an overlay and can't
    // carry a stack, so C's stays a base camera.
    View("A")->Present(View("B"));
    View("B")->Present(View("C"));
    EXPECT_EQ(base->Stack(), std::vector{Find<Camera>("B/Eye")});
    EXPECT_EQ(Find<Camera>("B/Eye")->Type(), CameraType::Overlay);
    EXPECT_EQ(Find<Camera>("C/Eye")->Type(), CameraType::Base);
    DestroyImmediately(Find("B"));
    EXPECT_TRUE(base->Stack().empty());
}

TEST_F(UITraitTest, ReachesItsMembersByName) {
    LoadScene(R"({"/V": {"UIView": {}, "LocksOnClickUntilOnResolve": {"channel": 4}}})");
    const Handle<UITrait> trait = Find<UITrait>("V");
    EXPECT_EQ(trait->GetValue<int>("channel"), 4);
    EXPECT_EQ(trait->GetValue("channel").Get<Json>(), Json(4));
    // An unknown name yields the default value, but a known one read as the wrong type throws,
    // even an int read as bool.
    EXPECT_EQ(trait->GetValue<int>("absent"), 0);
    EXPECT_THROW(trait->GetValue<bool>("channel"), InvalidCastError);
    EXPECT_FALSE(trait->Invoke("Absent"));
    // The scene gives the trait no view, so the invoked method has to find the one on its own
    // object.
    EXPECT_TRUE(trait->Invoke("FindAndAssignView"));
    EXPECT_EQ(trait->GetValue<Handle<IUIView>>("view"), View("V"));
}

} // namespace Quill::Testing
