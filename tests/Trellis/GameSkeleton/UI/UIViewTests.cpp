/*
 * Tests views as a tree of superviews and subviews, along with the transitions, traits, templates
 * and registry that build on it. A present or dismiss runs one animation, changes the tree, runs a
 * second and then calls the completion and raises the event. Held animations stop at each stage
 * until EndAnimation, which returns the calls recorded since the last look, including those made
 * before it.
 */
#include "Trellis/GameSkeleton/UI/Traits/MarkerTraits.h"
#include "Trellis/GameSkeleton/UI/ViewTest.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"
#include "Trellis/GameSkeleton/UI/Views/UIViewExtensions.h"
#include "Trellis/GameSkeleton/UI/Views/UIViewRegistryService.h"

namespace Quill::Testing {

class UIViewTest : public ViewTest {
protected:
    void LoadPlainViews() {
        LoadScene(R"({"/P": {"UIView": {}}, "/Q": {"UIView": {}}, "/A": {"UIView": {"id": "a", "tags": ["card"]}},
                      "/B": {"UIView": {"tags": ["card"]}}, "/C": {"UIView": {}}, "/D": {"UIView": {}}})");
    }

    void LoadAnimatedViews() {
        // P's controller plays the first half of a transition, such as AnimatePresent, and V's the
        // second, such as AnimateOnPresent.
        LoadScene(R"({"/P": {"UIView": {"animationController": "."}, "HeldViewAnimation": {}},
                      "/V": {"UIView": {"animationController": "."}, "HeldViewAnimation": {}}})");
    }

    void WatchTree(const std::string& name) {
        Watch(View(name)->OnAddedSubviewAsObservable(), name + " gained");
        Watch(View(name)->OnRemovedSubviewAsObservable(), name + " lost");
        Watch(View(name)->OnAddedToSuperviewAsObservable(), name + " joined");
        Watch(View(name)->OnRemovedFromSuperviewAsObservable(), name + " left");
    }
};

TEST_F(UIViewTest, EitherSideLinksAndUnlinksBothOnce) {
    LoadPlainViews();
    for (const char* name : {"P", "Q", "A"}) {
        WatchTree(name);
    }
    View("P")->AddSubview(View("A"));
    View("P")->AddSubview(View("A"));
    EXPECT_EQ(TakeCalls(), (Calls{"P gained", "A joined"}));
    View("A")->AddToSuperview(View("Q"));
    EXPECT_EQ(TakeCalls(), (Calls{"A left", "P lost", "A joined", "Q gained"}));
    // Present announces P's gain before A has left Q, so a listener to "gained" can't assume that
    // the old link is gone. AddToSuperview above leaves first and joins afterwards.
    View("P")->Present(View("A"));
    EXPECT_EQ(TakeCalls(), (Calls{"P gained", "A left", "Q lost", "A joined"}));
    EXPECT_EQ(View("A")->GetDepth(), 1);
    EXPECT_TRUE(View("P")->IsAncestorOf(*View("A")));

    // A is not its own superview, so this leaves it in place; the same call from P unlinks it.
    View("A")->Dismiss(View("A"));
    EXPECT_TRUE(View("A")->IsPresented());
    View("P")->Dismiss(View("A"));
    EXPECT_EQ(TakeCalls(), (Calls{"P lost", "A left"}));
    EXPECT_TRUE(View("A")->IsDismissed());
}

TEST_F(UIViewTest, OrdersAndFindsItsSubviews) {
    LoadPlainViews();
    const Handle<UIView> parent = View("P");
    WatchTree("P");
    parent->AddSubview(View("A"));
    parent->InsertSubviewAt(View("B"), 0);
    parent->InsertSubviewAfter(View("C"), View("B"));
    // The list has grown from A to BA and BCA, and D before A makes it BCDA.
    parent->InsertSubviewBefore(View("D"), View("A"));
    EXPECT_EQ(Names(parent->Subviews()), "BCDA");
    EXPECT_EQ(TakeCalls().size(), 3u);
    EXPECT_EQ(View("D")->Superview(), parent);

    // The front is the end of the list: BCDA becomes CDAB, then ACDB, and the exchange gives ADCB.
    // Q is no subview, so sending it back changes nothing.
    parent->BringSubviewToFront(View("B"));
    parent->SendSubviewToBack(View("A"));
    parent->SendSubviewToBack(View("Q"));
    parent->ExchangeSubviews(View("C"), View("D"));
    EXPECT_EQ(Names(parent->Subviews()), "ADCB");

    EXPECT_EQ(parent->FindFirstSubviewWithId("a"), View("A"));
    EXPECT_FALSE(parent->FindFirstSubviewWithTag("other"));
    EXPECT_EQ(Names(parent->FindAllSubviewsWithTag("card")), "AB");
    // Finding the first match demands a unique one: no match gives an empty handle, but A and B
    // both being cards throws.
    EXPECT_THROW(parent->FindFirstSubviewWithTag("card"), InvalidOperationError);

    DestroyImmediately(Find("D"));
    // D gave up its place when it was destroyed, so 0 and 1 now mean A and C in ACB.
    parent->ExchangeSubviewsAt(0, 1);
    EXPECT_EQ(Names(parent->Subviews()), "CAB");
}

TEST_F(UIViewTest, RefusesViewsThatDoNotFit) {
    LoadPlainViews();
    const Handle<UIView> parent = View("P");
    parent->AddSubview(View("A"));
    // Five refusals share one message: null, a view already in the list, an anchor that is no
    // subview, a view as its own anchor and an exchange with an outsider. An index past the end
    // throws instead.
    parent->AddSubview(nullptr);
    parent->InsertSubviewAt(View("A"), 0);
    parent->InsertSubviewAfter(View("B"), View("C"));
    parent->InsertSubviewBefore(View("A"), View("A"));
    parent->ExchangeSubviews(View("A"), View("B"));
    EXPECT_EQ(TakeErrors(), Calls(5, "Tried to operate on non-component view."));
    EXPECT_THROW(parent->InsertSubviewAt(View("B"), 2), OutOfRangeError);
    EXPECT_EQ(Names(parent->Subviews()), "A");
}

TEST_F(UIViewTest, NeverEndsUpBelowItself) {
    LoadPlainViews();
    View("P")->Present(View("A"));
    // Presenting itself or its ancestor would close a loop in the tree, so the links stay as they
    // are. The completion still runs, so a caller waiting for it isn't left hanging.
    View("A")->Present(View("A"), Done());
    View("A")->Present(View("P"), Done());
    View("P")->AddToSuperview(View("A"));
    EXPECT_EQ(TakeCalls(), (Calls{"done A A -", "done A P -"}));
    EXPECT_EQ(View("A")->GetDepth(), 1);
    EXPECT_TRUE(View("A")->Subviews().empty());
}

TEST_F(UIViewTest, PresentsAndDismissesThroughBothAnimations) {
    LoadAnimatedViews();
    const Handle<UIView> view = View("V");
    Watch(view->OnPresentAsObservable(), "presented");
    Watch(view->OnDismissAsObservable(), "dismissed");

    View("P")->Present(view, Done(), {7});
    EXPECT_EQ(TakeCalls(), Calls{"AnimatePresent V 7"});
    EXPECT_FALSE(view->IsPresented());
    EXPECT_EQ(EndAnimation(), Calls{"AnimateOnPresent V 7"});
    // The view counts as presented once the first animation ends, while completion and event wait
    // for the second. Dismissing mirrors this.
    EXPECT_TRUE(view->IsPresented());
    EXPECT_EQ(EndAnimation(), (Calls{"done P V 7", "presented"}));

    View("P")->Dismiss(view, Done(), {8});
    EXPECT_TRUE(view->IsPresented());
    EXPECT_EQ(EndAnimation(), (Calls{"AnimateDismiss V 8", "AnimateOnDismiss V 8"}));
    EXPECT_FALSE(view->IsPresented());
    EXPECT_EQ(EndAnimation(), (Calls{"done P V 8", "dismissed"}));
}

TEST_F(UIViewTest, ShowAndHideOnlyAnnounce) {
    LoadAnimatedViews();
    Watch(View("V")->OnShowAsObservable(), "shown");
    Watch(View("V")->OnHideAsObservable(), "hidden");
    View("P")->Show(View("V"), Done());
    EXPECT_EQ(EndAnimation(), (Calls{"AnimateShow V -", "AnimateOnShow V -"}));
    EXPECT_EQ(EndAnimation(), (Calls{"done P V -", "shown"}));
    View("P")->Hide(View("V"), [] { Note("no arguments"); });
    EXPECT_EQ(EndAnimation(), (Calls{"AnimateHide V -", "AnimateOnHide V -"}));
    EXPECT_EQ(EndAnimation(), (Calls{"no arguments", "hidden"}));
    // Hide has run to its end, yet the view still counts as shown: these transitions play and
    // report but leave the state alone.
    EXPECT_TRUE(View("V")->IsShown());
    EXPECT_FALSE(View("V")->IsPresented());
}

TEST_F(UIViewTest, DropsATransitionWhoseViewIsDestroyedMeanwhile) {
    LoadAnimatedViews();
    View("P")->Present(View("V"), Done());
    // Clears the AnimatePresent entry, so the empty list below means that neither the second
    // animation nor the completion follows.
    TakeCalls();
    Destroy(Find("V"));
    Step();
    EXPECT_EQ(EndAnimation(), Calls{});
}

TEST_F(UIViewTest, ACanvasViewSwitchesItsCanvas) {
    LoadScene(R"({"/V": {"Canvas": {}, "UICanvasView": {"panelMask": 6}}})");
    const Handle<UIView> view = View("V");
    view->SetHidden(true);
    EXPECT_TRUE(view->IsHidden());
    EXPECT_FALSE(Find<Canvas>("V")->IsEnabled());
    EXPECT_FALSE(view->IsEnabled());
    Find("V")->SetActive(false);
    // An inactive object is not reported as hidden, although nothing has shown the view again.
    EXPECT_FALSE(view->IsHidden());
    Find("V")->SetActive(true);
    view->SetHidden(false);
    EXPECT_TRUE(view->IsEnabled());
    view->SetEnabled(false);
    EXPECT_FALSE(view->IsActiveAndEnabled());
    EXPECT_FALSE(Find<Canvas>("V")->IsEnabled());

    // The mask 6 is 0b0110: it has bit 1 in common with 0b0011, so panels are shared, but it lacks
    // bit 0, so they aren't all contained.
    EXPECT_TRUE(view->SharesPanelsWith(0b0011));
    EXPECT_FALSE(view->ContainsPanels(0b0011));
    EXPECT_EQ(view->GetCombinedPanels(0b1000), 0b1110u);
}

TEST_F(UIViewTest, LooksUpTraitsAndRemembersTheAnswers) {
    LoadScene(R"({"/V": {"UIView": {"traits": ["/T:HidesWithSuperview", "/T:ShowsWithSuperview"]}, "CanvasGroup": {},
                         "AllowsMultiTouch": {"assignViewOnAwake": true}},
                  "/T": {"HidesWithSuperview": {}, "ShowsWithSuperview": {}, "AllowsMultiTouch": {}}})");
    const Handle<UIView> view = View("V");
    EXPECT_TRUE(view->ContainsTrait(Find<AllowsMultiTouch>("V")));
    // V already has its own AllowsMultiTouch, and a second trait of the same type is refused.
    EXPECT_FALSE(view->AddTrait(Find<AllowsMultiTouch>("T")));

    Handle<CascadesWithSuperview> mark;
    // A base type is enough for a lookup; here it finds HidesWithSuperview, the first in the list.
    ASSERT_TRUE(view->TryGetTrait(mark));
    EXPECT_TRUE(mark.Is<HidesWithSuperview>());
    EXPECT_TRUE(view->RemoveTrait(mark));
    EXPECT_FALSE(view->HasTrait<HidesWithSuperview>());
    EXPECT_FALSE(view->TryGetTrait(mark));

    Handle<Transform> noTrait;
    // Transform is no trait: HasTrait still finds it on the object, TryGetTrait doesn't.
    EXPECT_TRUE(view->HasTrait<Transform>());
    EXPECT_FALSE(view->TryGetTrait(noTrait));

    // This "no" is remembered, so the component added next goes unnoticed until AddTrait.
    EXPECT_FALSE(view->HasTrait<CoversTheWholeScreen>());
    const Handle<CoversTheWholeScreen> late = Find("V")->AddComponent<CoversTheWholeScreen>();
    EXPECT_FALSE(view->HasTrait<CoversTheWholeScreen>());
    EXPECT_TRUE(view->AddTrait(late));
    EXPECT_TRUE(view->HasTrait(*late));
}

TEST_F(UIViewTest, LoadsATemplateAndReleasesItWithItsObject) {
    AddFile("templates/Popup.json", R"({"UIView": {"animationController": "."}, "HeldViewAnimation": {}})");
    AddFile("templates/Bare.json", "{}");
    LoadPlainViews();
    // Parent and presenter are separate: the clone sits under Q, but P presents it. P has no
    // controller here, so only the clone's animation plays, and the await returns while that is
    // still held.
    const Handle<IUIView> popup = Await(UIViewExtensions::LoadAndPresentAsync(
        View("P"), AssetReference("templates/Popup"), {.parent = Find("Q")}, Done(), {3}));
    EXPECT_EQ(popup, View("Q/Popup(Clone)"));
    EXPECT_EQ(TakeCalls(), Calls{"AnimateOnPresent Popup(Clone) 3"});
    EXPECT_EQ(EndAnimation(), Calls{"done P Popup(Clone) 3"});
    EXPECT_EQ(AssetOperation::CountUnreleased("templates/Popup"), 1);
    DestroyImmediately(Find("Popup(Clone)"));
    EXPECT_EQ(AssetOperation::CountUnreleased("templates/Popup"), 0);

    // The missing view is noticed only after the template has been instantiated, and the clone
    // stays in the scene.
    EXPECT_THAT([&] { Await(UIViewExtensions::LoadAndPresentAsync(View("P"), AssetReference("templates/Bare"))); },
                testing::ThrowsMessage<MissingComponentError>(
                    "Cannot present GameObject Bare(Clone) because it does not have a IUIView component."));
    EXPECT_TRUE(Find("Bare(Clone)"));
    EXPECT_ANY_THROW(Await(UIViewExtensions::LoadAndPresentAsync(View("P"), AssetReference())));
    EXPECT_TRUE(TookError("Could not load"));
}

TEST_F(UIViewTest, TheRegistryKeepsViewsForAsLongAsTheyLive) {
    // The service has to be up before the scene loads, because the views register as they awake.
    BootKernel({.services = {R"({"UIViewRegistryService": {}})"}});
    LoadGameScene(GameScene::Title, R"({
        "/A": {"UIView": {"id": "shop", "tags": ["card", "rare"]}, "RegistersWithUIViewRegistryOnAwake": {"view": "."}},
        "/B": {"UIView": {"id": "shop", "tags": ["card"]}, "RegistersWithUIViewRegistryOnAwake": {"view": "."}},
        "/C": {"UIView": {}}})");
    const Ref<UIViewRegistryController> registry = UIViewRegistryController::Instance();
    UIViewList cards;
    EXPECT_TRUE(registry->TryGetRegisteredUIViewsByTag("card", cards));
    EXPECT_EQ(Names(cards), "AB");
    // C has neither id nor tags, so there is nothing to register it under.
    EXPECT_FALSE(registry->RegisterUIViewById(View("C")));
    EXPECT_FALSE(registry->RegisterUIViewByTags(View("C")));

    // A and B share the id "shop". Losing B must leave A reachable, and the id and tag disappear
    // only with the last view that has them.
    DestroyImmediately(Find("B"));
    Handle<IUIView> shop;
    EXPECT_TRUE(registry->TryGetRegisteredUIViewById("shop", shop));
    EXPECT_EQ(shop, View("A"));
    DestroyImmediately(Find("A"));
    EXPECT_FALSE(registry->HasRegisteredUIViewWithId("shop"));
    EXPECT_FALSE(registry->HasRegisteredUIViewWithTag("card"));
}

} // namespace Quill::Testing
